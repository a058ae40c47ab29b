#pragma once

#include <SDL.h>

#include <filesystem>

#include "platform/compositor.h"
#include "platform/owned.h"

namespace doors {

/// The game's window, with the canvas letterboxed in it. Frames are drawn in memory and copied over.
class Window {
public:
    /// Takes over a window that start/video.h opened. The first frame that it shows is kept in
    /// `firstPicture`, if that is given, for the next start to show at once.
    Window(Compositor& compositor, SDL_Window* window, std::filesystem::path firstPicture = {});

    /// Draws and shows what differs from the frame before.
    void show(const DrawList& frame);
    /// Shows a frame whole: after a change of size, or when the desktop has lost the picture. False if the
    /// window has no pixels to draw in, as when it has grown too large: it is then made smaller.
    bool refresh(const DrawList& frame);

    /// While the game waits, as for a lock on its saves: takes in the desktop's events, which answers its
    /// pings, and shows the last frame again in case the desktop lost it. The events are handled later.
    void keepAnswering();

    /// From the coordinates of a mouse event.
    Vec2 toCanvas(int x, int y) const;
    /// The size of the canvas as shown, without the bars around it.
    PixelSize canvasPixels() const { return compositor_.screenSize(); }
    /// Pixels per unit of the desktop's coordinates.
    float density() const;

private:
    void present(const SDL_Rect& area);

    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Compositor& compositor_;
    std::filesystem::path firstPicture_;
    Image image_{{}};
    /// Whether image_ holds the window's own pixels, which it then gives up at each refresh.
    bool drawnInPlace_ = false;
    bool toldTooLarge_ = false;
    DrawList shown_;
};

}  // namespace doors
