#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace doors {

/// A picture: some layers of an SVG drawing seen through a camera, or a whole PNG.
struct Sprite {
    /// Relative to the assets folder, or absolute. Empty for no picture.
    std::string file;
    /// The layers to paint, in order.
    std::vector<std::string> layers;
    /// The part of the drawing to show, in its own units.
    Rect camera;

    bool operator==(const Sprite&) const = default;
};

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Text wraps to the width of its box and shrinks until it fits the height.
struct TextStyle {
    float size = 40;
    Color color{255, 255, 255};
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool bold = false;
    bool serif = false;

    bool operator==(const TextStyle&) const = default;
};

/// A sprite, as large as fits its box without distortion, centred.
struct DrawPicture {
    Sprite sprite;
    /// The share of the width that shows, from the left.
    float fill = 1;
    /// Degrees anticlockwise about the centre.
    float rotation = 0;
    /// Darkened, as a button is while pressed.
    bool dimmed = false;

    bool operator==(const DrawPicture&) const = default;
};

struct DrawText {
    struct Letter {
        /// Relative to the top left of the text's box.
        Rect box;
        std::uint8_t alpha = 255;

        bool operator==(const Letter&) const = default;
    };

    std::string text;
    TextStyle style;
    /// When given, only these parts of the laid-out text are painted.
    std::optional<std::vector<Letter>> letters;

    bool operator==(const DrawText&) const = default;
};

/// A rounded box, shaded from top to bottom, with its border inside its edge.
struct DrawBox {
    Color top;
    Color bottom;
    float radius = 0;
    Color border{};
    float borderWidth = 0;

    bool operator==(const DrawBox&) const = default;
};

struct DrawCommand {
    using Shape = std::variant<DrawPicture, DrawText, DrawBox>;

    Shape shape;
    Rect box;
    Rect clip = kCanvas;

    bool operator==(const DrawCommand&) const = default;
};

/// One frame, back to front, in canvas coordinates. Equal lists make equal pictures.
using DrawList = std::vector<DrawCommand>;

/// Adds one object's shapes to a frame, and drops those that are off screen.
class Painter {
public:
    Painter(DrawList& list, Rect box, Rect clip) : list_(list), box_(box), clip_(clip) {}

    /// Where the object is on the canvas now.
    const Rect& box() const { return box_; }
    bool onScreen() const { return box_.overlaps(clip_); }

    void draw(DrawCommand::Shape shape) { draw(std::move(shape), box_); }
    void draw(DrawCommand::Shape shape, const Rect& box) {
        if (box.overlaps(clip_)) list_.push_back({std::move(shape), box, clip_});
    }
    /// A painter that cannot draw outside the object's box.
    Painter clipped() const { return {list_, box_, clip_.intersection(box_)}; }

private:
    DrawList& list_;
    Rect box_;
    Rect clip_;
};

}  // namespace doors
