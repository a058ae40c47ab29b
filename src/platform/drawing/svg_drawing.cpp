#include "platform/drawing/svg_drawing.h"

#include <cmath>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/drawing/in_parallel.h"

namespace doors {
namespace {

/// Roughly what librsvg keeps for each element, and about what its recorded commands take.
constexpr std::size_t kBytesPerElement = 2500;
/// In pixels: how far a curve may stray when it is flattened.
constexpr double kCurveTolerance = 0.25;
/// Cairo replays a recording under a bare scale with the scale rounded to 1/256, which moves shapes by up to
/// a few pixels; under any skew it transforms each point exactly. This one moves nothing by a millionth of a
/// pixel.
constexpr cairo_matrix_t kUnseenSkew{1, 0, 1e-12, 1, 0, 0};
/// A raster is painted in bands of at least this many pixels, each on a thread of its own: with smaller ones,
/// starting the threads takes about as long as the painting they share. Over every view of every room at
/// 1080 x 1920, the slowest in a hundred took 24-29 ms with four threads and 21 ms with eight.
constexpr int kPixelsPerBand = 32 * 1024;
constexpr int kMostBands = 8;

/// How many bands of rows to paint the surface in.
int bandsFor(cairo_surface_t* target) {
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return 1;
    const int pixels = cairo_image_surface_get_width(target) * cairo_image_surface_get_height(target);
    return std::clamp(pixels / kPixelsPerBand, 1,
                      std::min(kMostBands, cairo_image_surface_get_height(target)));
}

/// A copy of the recording, to replay alongside it. Painting it takes a snapshot, which becomes a copy of its
/// own when the recording is flushed.
Surface copyOf(cairo_surface_t* commands) {
    Surface copy(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    const Context context(cairo_create(copy.get()));
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(context.get(), commands, 0, 0);
    cairo_paint(context.get());
    cairo_surface_flush(commands);
    return copy;
}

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

std::string readFile(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(content).str();
}

Owned<RsvgHandle, g_object_unref> parse(const std::string& xml) {
    GError* error = nullptr;
    Owned<RsvgHandle, g_object_unref> tree(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error));
    if (!tree) fail(error);
    return tree;
}

/// The device's whole pixels that cover `box`, which is in the units of the context.
cairo_rectangle_int_t pixelsAround(cairo_t* context, const Rect& box) {
    double left = box.x;
    double top = box.y;
    double right = box.right();
    double bottom = box.bottom();
    cairo_user_to_device(context, &left, &top);
    cairo_user_to_device(context, &right, &bottom);
    const int x = static_cast<int>(std::floor(std::min(left, right)));
    const int y = static_cast<int>(std::floor(std::min(top, bottom)));
    return {x, y, static_cast<int>(std::ceil(std::max(left, right))) - x,
            static_cast<int>(std::ceil(std::max(top, bottom))) - y};
}

void clipTo(cairo_t* context, const cairo_rectangle_int_t& pixels) {
    cairo_save(context);
    cairo_identity_matrix(context);
    cairo_rectangle(context, pixels.x, pixels.y, pixels.width, pixels.height);
    cairo_restore(context);
    cairo_clip(context);
}

void replay(cairo_t* context, cairo_surface_t* commands, const Rect& ink, cairo_operator_t how) {
    cairo_save(context);
    clipTo(context, pixelsAround(context, ink));
    cairo_transform(context, &kUnseenSkew);
    cairo_set_operator(context, how);
    cairo_set_source_surface(context, commands, 0, 0);
    cairo_paint(context);
    cairo_restore(context);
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

SvgDrawing::SvgDrawing(const std::filesystem::path& file) : file_(file) {
    const std::string xml = readFile(file);
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
        const auto line = 1 + std::ranges::count(xml.substr(0, parsed.offset), '\n');
        throw std::runtime_error("line " + std::to_string(line) + ": " + parsed.description());
    }
    info_->bounds = boundsOf(document.child("svg"));
    indexLayers(document.child("svg"), *info_);
    elementCount_ = countElements(document);
    tree_ = parse(xml);
}

std::size_t SvgDrawing::weight() const {
    return elementCount_ * kBytesPerElement;
}

RsvgHandle* SvgDrawing::tree() {
    if (!tree_) tree_ = parse(readFile(file_));
    return tree_.get();
}

RsvgRectangle SvgDrawing::viewport() const {
    const Rect& bounds = info_->bounds;
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}

Rect SvgDrawing::elementBox(const std::string& id) {
    if (const auto known = outlines_.find(id); known != outlines_.end()) return known->second;
    if (!info_->layerOf.contains(id)) throw std::runtime_error("there is no element '" + id + "'");

    const RsvgRectangle whole = viewport();
    RsvgRectangle ink{};
    RsvgRectangle outline{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(tree(), ("#" + id).c_str(), &whole, &ink, &outline, &error)) {
        fail(error);
    }
    return outlines_[id] = toRect(outline);
}

const SvgDrawing::Recording& SvgDrawing::record(const std::string& layer) {
    if (const auto known = recordings_.find(layer); known != recordings_.end()) return known->second;

    Surface commands(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    {
        const Context context(cairo_create(commands.get()));
        // Kept with each recorded curve, and applied in the pixels of whatever it is replayed on.
        cairo_set_tolerance(context.get(), kCurveTolerance);
        const RsvgRectangle whole = viewport();
        GError* error = nullptr;
        if (!rsvg_handle_render_layer(tree(), context.get(), ("#" + layer).c_str(), &whole, &error))
            fail(error);
    }
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    cairo_recording_surface_ink_extents(commands.get(), &x, &y, &w, &h);
    const Rect ink{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                   static_cast<float>(h)};
    return recordings_[layer] = {std::move(commands), ink};
}

void SvgDrawing::measureLayers() {
    for (const DrawingInfo::Layer& layer : info_->layers) record(layer.id);
}

void SvgDrawing::paint(cairo_t* context, const std::vector<std::string>& layers, const Rect& camera) {
    std::vector<const Recording*> seen;
    for (const std::string& layer : layers) {
        const Recording& recording = record(layer);
        if (recording.ink.overlaps(camera)) seen.push_back(&recording);
    }
    if (seen.empty()) return;
    // Onto a clear surface the two agree, and with SOURCE cairo replays the commands straight onto the
    // target instead of through a copy.
    const auto operatorFor = [&](std::size_t layer) {
        return layer == 0 ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER;
    };

    cairo_surface_t* target = cairo_get_target(context);
    const int bands = bandsFor(target);
    if (bands == 1) {
        for (std::size_t layer = 0; layer < seen.size(); ++layer) {
            replay(context, seen[layer]->commands.get(), seen[layer]->ink, operatorFor(layer));
        }
        return;
    }

    // The rows are cut into bands, painted on several threads at once. Replaying a recording changes it, so
    // each band but the first to show a layer replays a copy of its own, made and dropped here.
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    const auto topOf = [&](int band) { return height * band / bands; };
    std::vector<Surface> copies;
    std::vector<std::vector<cairo_surface_t*>> commands(bands, std::vector<cairo_surface_t*>(seen.size()));
    for (std::size_t layer = 0; layer < seen.size(); ++layer) {
        const cairo_rectangle_int_t pixels = pixelsAround(context, seen[layer]->ink);
        cairo_surface_t* original = seen[layer]->commands.get();
        for (int band = 0; band < bands; ++band) {
            if (pixels.y >= topOf(band + 1) || pixels.y + pixels.height <= topOf(band)) continue;
            commands[band][layer] = original ? std::exchange(original, nullptr)
                                             : copies.emplace_back(copyOf(seen[layer]->commands.get())).get();
        }
    }

    cairo_matrix_t toDevice;
    cairo_get_matrix(context, &toDevice);
    cairo_surface_flush(target);
    unsigned char* const data = cairo_image_surface_get_data(target);
    const cairo_format_t format = cairo_image_surface_get_format(target);
    const int stride = cairo_image_surface_get_stride(target);
    inParallel(bands, kMostBands, [&](std::size_t band) {
        const int top = topOf(band);
        const Surface rows(cairo_image_surface_create_for_data(data + top * stride, format, width,
                                                               topOf(band + 1) - top, stride));
        const Context painter(cairo_create(rows.get()));
        cairo_translate(painter.get(), 0, -top);
        cairo_transform(painter.get(), &toDevice);
        for (std::size_t layer = 0; layer < seen.size(); ++layer) {
            if (commands[band][layer]) {
                replay(painter.get(), commands[band][layer], seen[layer]->ink, operatorFor(layer));
            }
        }
    });
    cairo_surface_mark_dirty(target);
}

std::shared_ptr<void> SvgDrawing::releaseMeasurer() {
    if (!tree_ || recordings_.size() < info_->layers.size()) return nullptr;
    return std::shared_ptr<void>(tree_.release(), g_object_unref);
}

}  // namespace doors
