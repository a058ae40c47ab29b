/*
 * Draws a string, either plainly or letter by letter when running mesh effects sit on the same
 * object. With effects, buildMesh turns the platform's letter boxes into vertices and lets each
 * effect alter them in turn, and onDraw reads boxes and opacity back. The mesh is not stored, so
 * an effect whose output changes must call markMeshDirty to have onDraw run again.
 */
#include "engine/widgets/text.h"

#include "engine/world.h"

namespace doors {

void MeshEffect::markMeshDirty() {
    world().markChanged();
}

Text::Text() {
    field("text", text_);
    field("size", style_.size);
    field("color", style_.color);
    field("align", style_.align);
    field("verticalAlign", style_.verticalAlign);
    field("bold", style_.bold);
    field("serif", style_.serif);
}

void Text::setText(const std::string& text) {
    world().change(text_, text);
}

void Text::setFontSize(float size) {
    world().change(style_.size, size);
}

std::vector<MeshEffect*> Text::effects() const {
    std::vector<MeshEffect*> running;
    for (const auto& component : object().components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        if (effect && effect->running()) running.push_back(effect);
    }
    return running;
}

Mesh Text::buildMesh() {
    const Rect& rect = object().rect();
    Mesh mesh;
    for (const Rect& box : platform().graphics.letterBoxes(text_, style_, {rect.w, rect.h})) {
        // onDraw relies on this order: corner 0 is the top left and corner 2 the bottom right.
        for (const Vec2 corner : {Vec2{box.x, box.y}, Vec2{box.right(), box.y},
                                  Vec2{box.right(), box.bottom()}, Vec2{box.x, box.bottom()}}) {
            mesh.push_back({corner, {255, 255, 255}});
        }
    }
    for (MeshEffect* effect : effects()) effect->modifyMesh(mesh);
    return mesh;
}

void Text::onDraw(Painter& painter) {
    if (text_.empty()) return;
    DrawText shape{text_, style_, std::nullopt};
    if (!effects().empty()) {
        const Mesh mesh = buildMesh();
        shape.letters.emplace();
        // Written as i + 3 < size because size() - 3 would wrap round on an empty mesh. A leftover
        // group of under four vertices is skipped.
        for (std::size_t i = 0; i + 3 < mesh.size(); i += 4) {
            const Vec2 corner = mesh[i].position;
            const Vec2 size = mesh[i + 2].position - corner;
            // Only the first vertex's alpha is used; its red, green and blue are not read.
            shape.letters->push_back({{corner.x, corner.y, size.x, size.y}, mesh[i].color.a});
        }
    }
    painter.draw(std::move(shape));
}

}  // namespace doors
