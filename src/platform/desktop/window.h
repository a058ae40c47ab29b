#pragma once

#include <SDL.h>

#include <functional>

#include "platform/compositor.h"
#include "platform/owned.h"

namespace doors {

/// The game's window, with the canvas letterboxed in it. Frames are drawn in memory and copied over.
class Window {
public:
    /// Opens the window, and leaves the compositor alone until the first refresh. `sized` hears the size
    /// that the canvas is likely to have, before the window is there. Throws std::runtime_error if there
    /// is no display.
    explicit Window(Compositor& compositor, const std::function<void(PixelSize)>& sized = {});

    /// Draws and shows what differs from the frame before.
    void show(const DrawList& frame);
    /// Follows a new size, or restores a picture that the desktop has lost.
    void refresh();

    /// From the coordinates of a mouse event.
    Vec2 toCanvas(int x, int y) const;
    /// The size of the canvas as shown, without the bars around it.
    PixelSize canvasPixels() const { return compositor_.screenSize(); }
    /// Pixels per unit of the desktop's coordinates.
    float density() const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    void present(const SDL_Rect& area);

    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Compositor& compositor_;
    Image image_{{}};
    DrawList shown_;
};

}  // namespace doors
