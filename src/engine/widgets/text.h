#pragma once

#include "engine/component.h"

namespace doors {

struct Vertex {
    Vec2 position;
    Color color;
};

/// A text's geometry: four vertices per character, clockwise from the top left, in the string's order.
using Mesh = std::vector<Vertex>;

/// Changes the geometry of the text on the same object each time that it is rebuilt.
class MeshEffect : public Component {
public:
    virtual void modifyMesh(Mesh& mesh) = 0;

protected:
    /// Asks for a rebuild.
    void markMeshDirty();
};

/// Shows a UTF-8 string in its object's rect, wrapped, and shrunk if it would not fit.
class Text : public Component {
public:
    Text();

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    float fontSize() const { return style_.size; }
    void setFontSize(float size);

    /// The geometry after every running effect, in the order in which they sit on the object.
    Mesh buildMesh();

private:
    void onDraw(Painter& painter) override;
    std::vector<MeshEffect*> effects() const;

    std::string text_;
    TextStyle style_;
};

}  // namespace doors
