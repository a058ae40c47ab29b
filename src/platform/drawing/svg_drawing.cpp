#include "platform/drawing/svg_drawing.h"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace doors {
namespace {

/// Roughly what librsvg keeps for each element.
constexpr std::size_t kBytesPerElement = 2500;

[[noreturn]] void fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error ? error->message : "not a readable drawing");
}

Rect toRect(const RsvgRectangle& box) {
    return {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
            static_cast<float>(box.height)};
}

Rect boundsOf(const pugi::xml_node& svg) {
    Rect bounds{0, 0, svg.attribute("width").as_float(), svg.attribute("height").as_float()};
    if (std::string viewBox = svg.attribute("viewBox").value(); !viewBox.empty()) {
        std::ranges::replace(viewBox, ',', ' ');
        std::istringstream(viewBox) >> bounds.x >> bounds.y >> bounds.w >> bounds.h;
    }
    if (bounds.empty()) throw std::runtime_error("the <svg> needs a viewBox");
    return bounds;
}

std::size_t countElements(const pugi::xml_node& node) {
    std::size_t count = 1;
    for (const pugi::xml_node& child : node.children()) count += countElements(child);
    return count;
}

void indexIds(const pugi::xml_node& node, const std::string& layer, DrawingInfo& info) {
    if (std::string_view(node.name()) == "defs") return;
    const std::string id = node.attribute("id").value();
    if (!id.empty() && !info.layerOf.emplace(id, layer).second) {
        throw std::runtime_error("the id '" + id + "' is used twice");
    }
    for (const pugi::xml_node& child : node.children()) indexIds(child, layer, info);
}

void indexLayers(const pugi::xml_node& svg, DrawingInfo& info) {
    for (const pugi::xml_node& child : svg.children()) {
        const std::string name = child.name();
        if (child.type() != pugi::node_element || name == "defs" || name == "title") continue;
        const std::string id = child.attribute("id").value();
        if (name != "g" || id.empty()) {
            throw std::runtime_error("a <" + name + "> directly inside the <svg> is not a <g> with an id");
        }
        info.layers.push_back({id, std::string_view(child.attribute("class").value()) == "state"});
        indexIds(child, id, info);
    }
}

}  // namespace

SvgDrawing::SvgDrawing(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    const std::string xml = std::move(content).str();

    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
        const auto line = 1 + std::ranges::count(xml.substr(0, parsed.offset), '\n');
        throw std::runtime_error("line " + std::to_string(line) + ": " + parsed.description());
    }
    info_->bounds = boundsOf(document.child("svg"));
    indexLayers(document.child("svg"), *info_);
    elementCount_ = countElements(document);

    GError* error = nullptr;
    handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error));
    if (!handle_) fail(error);
}

std::size_t SvgDrawing::weight() const {
    return elementCount_ * kBytesPerElement;
}

RsvgRectangle SvgDrawing::viewport() const {
    const Rect& bounds = info_->bounds;
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}

const SvgDrawing::Extents& SvgDrawing::measure(const std::string& id) {
    if (const auto known = extents_.find(id); known != extents_.end()) return known->second;
    if (!info_->layerOf.contains(id)) throw std::runtime_error("there is no element '" + id + "'");

    const RsvgRectangle whole = viewport();
    RsvgRectangle ink{};
    RsvgRectangle outline{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle_.get(), ("#" + id).c_str(), &whole, &ink, &outline,
                                            &error)) {
        fail(error);
    }
    return extents_[id] = {toRect(outline), toRect(ink)};
}

void SvgDrawing::measureLayers() {
    for (const DrawingInfo::Layer& layer : info_->layers) measure(layer.id);
}

void SvgDrawing::paint(cairo_t* context, const std::vector<std::string>& layers, const Rect& camera) {
    const RsvgRectangle whole = viewport();
    const bool seesAll = camera.intersection(info_->bounds) == info_->bounds;
    for (const std::string& layer : layers) {
        if (!seesAll && !measure(layer).ink.overlaps(camera)) continue;
        GError* error = nullptr;
        if (!rsvg_handle_render_layer(handle_.get(), context, ("#" + layer).c_str(), &whole, &error))
            fail(error);
    }
}

}  // namespace doors
