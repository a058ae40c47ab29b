#pragma once

#include "engine/platform.h"
#include "platform/image.h"
#include "platform/viewport.h"

namespace doors {

/// Draws frames in memory, for the window and for the headless tools alike. Pictures are rasterised at
/// the size at which they show, and kept in caches of bounded size. Not to be shared between threads.
class Compositor final : public Graphics {
public:
    /// The language chooses among the regional forms of Chinese characters.
    Compositor(std::filesystem::path assets, Language language, PixelSize screen = kCanvasPixels);
    ~Compositor() override;

    /// The size of a capture.
    PixelSize screenSize() const { return screen_; }
    void setScreenSize(PixelSize size);

    /// Draws the `canvas` part of a frame on black, as large as fits the image. Each command is cut to its
    /// own clip, so one that lies outside the usual canvas needs a clip that does too.
    void draw(const DrawList& frame, Image& image, const Rect& canvas = kCanvas);
    /// Turns an image of `shown` into one of `frame`, and returns the pixels that had to be drawn again.
    Rect redraw(const DrawList& shown, const DrawList& frame, Image& image);
    /// Makes the next frame a cold one, for timing. Parsed drawings stay.
    void forgetRasters();

    std::shared_ptr<const DrawingInfo> inspect(const std::string& file) override;
    Rect elementBox(const std::string& file, const std::string& id) override;
    void forgetAll() override;
    void prepare(const std::vector<std::string>& files) override;
    std::vector<Rect> letterBoxes(const std::string& text, const TextStyle& style, Vec2 size) override;
    bool capture(const DrawList& frame, const std::filesystem::path& file) override;

private:
    struct Resources;

    /// Paints the area, in pixels, of the frame, and then lets the drawings give back what painting freed.
    void paint(const DrawList& frame, Image& image, const Viewport& viewport, const Rect& area);

    std::unique_ptr<Resources> resources_;
    PixelSize screen_;
};

}  // namespace doors
