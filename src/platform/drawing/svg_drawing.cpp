#include "platform/drawing/svg_drawing.h"

#include <cairo-tee.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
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
/// A raster is painted in bands of at least this many pixels, by up to kMostPainters threads that take the
/// bands in turn: with smaller bands, starting the threads takes about as long as the painting they share.
/// Some bands take far longer than others, so there are more bands than threads. Over every view of every
/// room at 1080 x 1920, the slowest in a hundred took 27-32 ms with 8 bands and 22-23 ms with 24.
constexpr int kPixelsPerBand = 32 * 1024;
constexpr int kMostBands = 24;
constexpr int kMostPainters = 8;
/// A layer that shows at least twice this many elements, counting what its <use>s repeat, is recorded in
/// tiers across the drawing, one for each this many and up to kMostTiers; each band then replays only the
/// tiers that it crosses, and copies only those. One copy of a whole large layer took up to 1.7 ms, and a
/// layer's copies are made one after another.
constexpr int kElementsPerTier = 40;
constexpr int kMostTiers = 8;
/// How far past its own rows, as a share of the drawing's height, each tier keeps what is drawn. The pixels
/// along the edge of a tier come out just as in one pass while a pixel is no taller than twice that, as in
/// any picture of the drawing more than 32 pixels tall.
constexpr float kTierMargin = 1.0f / 64;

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

/// Replays the commands within `pixels`, which are those of the context's target.
void replay(cairo_t* context, cairo_surface_t* commands, const cairo_rectangle_int_t& pixels,
            cairo_operator_t how) {
    cairo_save(context);
    clipTo(context, pixels);
    cairo_transform(context, &kUnseenSkew);
    cairo_set_operator(context, how);
    cairo_set_source_surface(context, commands, 0, 0);
    cairo_paint(context);
    cairo_restore(context);
}

void indexById(const pugi::xml_node& node, std::map<std::string_view, pugi::xml_node>& byId) {
    if (const char* id = node.attribute("id").value(); *id) byId.emplace(id, node);
    for (const pugi::xml_node& child : node.children()) indexById(child, byId);
}

/// Whether the element is drawn through a picture of its own, which the tiers would share: a group, an
/// image or a pattern. Styles are not read, and count as one.
bool drawnThroughAPicture(const pugi::xml_node& node,
                          const std::map<std::string_view, pugi::xml_node>& byId) {
    if (std::string_view(node.name()) == "image") return true;
    for (const char* grouping : {"opacity", "filter", "mask", "clip-path", "mix-blend-mode", "isolation",
                                 "style", "marker-start", "marker-mid", "marker-end"}) {
        if (node.attribute(grouping)) return true;
    }
    for (const char* paint : {"fill", "stroke"}) {
        const std::string_view value = node.attribute(paint).value();
        if (!value.starts_with("url(#")) continue;
        const auto found = byId.find(value.substr(5, value.find(')') - 5));
        if (found != byId.end() && std::string_view(found->second.name()) == "pattern") return true;
    }
    return false;
}

/// How many elements the node shows, counting those that its <use>s repeat; none if any of them is drawn
/// through a picture of its own.
std::optional<int> weightOf(const pugi::xml_node& node,
                            const std::map<std::string_view, pugi::xml_node>& byId, int depth = 0) {
    if (drawnThroughAPicture(node, byId)) return std::nullopt;
    int weight = 1;
    if (std::string_view(node.name()) == "use") {
        std::string_view target = node.attribute("href").value();
        if (target.empty()) target = node.attribute("xlink:href").value();
        const auto found = target.starts_with('#') ? byId.find(target.substr(1)) : byId.end();
        if (found == byId.end() || depth > 8) return std::nullopt;
        const std::optional<int> shown = weightOf(found->second, byId, depth + 1);
        if (!shown) return std::nullopt;
        weight += *shown;
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::optional<int> inside = weightOf(child, byId, depth);
        if (!inside) return std::nullopt;
        weight += *inside;
    }
    return weight;
}

/// Into how many tiers to record each large layer.
std::map<std::string, int> tiersFor(const pugi::xml_node& svg) {
    std::map<std::string_view, pugi::xml_node> byId;
    indexById(svg, byId);
    std::map<std::string, int> tiers;
    for (const pugi::xml_node& layer : svg.children("g")) {
        if (const std::optional<int> weight = weightOf(layer, byId);
            weight && *weight >= 2 * kElementsPerTier) {
            tiers[layer.attribute("id").value()] = std::min(kMostTiers, *weight / kElementsPerTier);
        }
    }
    return tiers;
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
    tiers_ = tiersFor(document.child("svg"));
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

const std::vector<SvgDrawing::Tier>& SvgDrawing::record(const std::string& layer) {
    if (const auto known = recordings_.find(layer); known != recordings_.end()) return known->second;

    // Each tier is a recording bounded to its rows and a margin, which keeps only the commands that show
    // there; the drawing is walked once, its commands sent to all the tiers at once.
    const Rect& bounds = info_->bounds;
    const auto found = tiers_.find(layer);
    const int count = found == tiers_.end() ? 1 : found->second;
    const float margin = bounds.h * kTierMargin;
    std::vector<Tier> tiers;
    for (int tier = 0; tier < count; ++tier) {
        const float top = bounds.y + bounds.h * tier / count;
        const float bottom = bounds.y + bounds.h * (tier + 1) / count;
        Tier made{.top = tier == 0 ? -kNoEdge : top, .bottom = tier + 1 == count ? kNoEdge : bottom};
        if (count == 1) {
            made.commands = Surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
        } else {
            // Past the drawing's edges, as far again as its size.
            const double above = tier == 0 ? bounds.y - bounds.h : top - margin;
            const double below = tier + 1 == count ? bounds.bottom() + bounds.h : bottom + margin;
            const cairo_rectangle_t extents{bounds.x - bounds.w, above, 3.0 * bounds.w, below - above};
            made.commands = Surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
        }
        tiers.push_back(std::move(made));
    }
    cairo_surface_t* first = tiers.front().commands.get();
    const Surface all(count == 1 ? cairo_surface_reference(first) : cairo_tee_surface_create(first));
    for (int tier = 1; tier < count; ++tier) cairo_tee_surface_add(all.get(), tiers[tier].commands.get());
    {
        const Context context(cairo_create(all.get()));
        // Kept with each recorded curve, and applied in the pixels of whatever it is replayed on.
        cairo_set_tolerance(context.get(), kCurveTolerance);
        const RsvgRectangle whole = viewport();
        GError* error = nullptr;
        if (!rsvg_handle_render_layer(tree(), context.get(), ("#" + layer).c_str(), &whole, &error)) {
            fail(error);
        }
    }
    for (Tier& tier : tiers) {
        double x = 0;
        double y = 0;
        double w = 0;
        double h = 0;
        cairo_recording_surface_ink_extents(tier.commands.get(), &x, &y, &w, &h);
        tier.ink = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                    static_cast<float>(h)};
    }
    std::erase_if(tiers, [](const Tier& tier) { return tier.ink.empty(); });
    return recordings_[layer] = std::move(tiers);
}

void SvgDrawing::measureLayers() {
    for (const DrawingInfo::Layer& layer : info_->layers) record(layer.id);
}

void SvgDrawing::paint(cairo_t* context, const std::vector<std::string>& layers, const Rect& camera) {
    // What each tier paints: the pixels around its ink, within its own rows. A row belongs to the tier
    // that holds its middle.
    const auto rowOf = [&](float y) {
        if (std::isinf(y))
            return y < 0 ? std::numeric_limits<int>::min() / 2 : std::numeric_limits<int>::max() / 2;
        double x = 0;
        double row = y;
        cairo_user_to_device(context, &x, &row);
        return static_cast<int>(std::lround(row));
    };
    struct Shown {
        cairo_surface_t* commands;
        cairo_rectangle_int_t pixels;
        cairo_operator_t how;
    };
    std::vector<Shown> seen;
    std::size_t firstShown = 0;
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        for (const Tier& tier : record(layers[layer])) {
            if (!tier.ink.overlaps(camera)) continue;
            cairo_rectangle_int_t pixels = pixelsAround(context, tier.ink);
            const int top = std::max(pixels.y, rowOf(tier.top));
            const int bottom = std::min(pixels.y + pixels.height, rowOf(tier.bottom));
            if (bottom <= top) continue;
            pixels.y = top;
            pixels.height = bottom - top;
            // Onto a clear surface the two agree, and with SOURCE cairo replays the commands straight onto
            // the target instead of through a copy; the tiers of one layer do not meet.
            if (seen.empty()) firstShown = layer;
            seen.push_back({tier.commands.get(), pixels,
                            layer == firstShown ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER});
        }
    }
    if (seen.empty()) return;

    cairo_surface_t* target = cairo_get_target(context);
    const int bands = bandsFor(target);
    if (bands == 1) {
        for (const Shown& shown : seen) replay(context, shown.commands, shown.pixels, shown.how);
        return;
    }

    // The rows are cut into bands, painted on several threads at once. Replaying a recording changes it, so
    // each band but the first to show a tier replays a copy of its own, made and dropped here: the copies
    // of one tier one after another, and the tiers side by side.
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    const auto topOf = [&](int band) { return height * band / bands; };
    std::vector<std::vector<Surface>> copies(seen.size());
    std::vector<std::vector<cairo_surface_t*>> commands(bands, std::vector<cairo_surface_t*>(seen.size()));
    inParallel(seen.size(), kMostPainters, [&](std::size_t shown) {
        const cairo_rectangle_int_t& pixels = seen[shown].pixels;
        cairo_surface_t* original = seen[shown].commands;
        for (int band = 0; band < bands; ++band) {
            if (pixels.y >= topOf(band + 1) || pixels.y + pixels.height <= topOf(band)) continue;
            commands[band][shown] = original ? std::exchange(original, nullptr)
                                             : copies[shown].emplace_back(copyOf(seen[shown].commands)).get();
        }
    });

    cairo_matrix_t toDevice;
    cairo_get_matrix(context, &toDevice);
    cairo_surface_flush(target);
    unsigned char* const data = cairo_image_surface_get_data(target);
    const cairo_format_t format = cairo_image_surface_get_format(target);
    const int stride = cairo_image_surface_get_stride(target);
    inParallel(bands, kMostPainters, [&](std::size_t band) {
        const int top = topOf(band);
        const Surface rows(cairo_image_surface_create_for_data(data + top * stride, format, width,
                                                               topOf(band + 1) - top, stride));
        const Context painter(cairo_create(rows.get()));
        cairo_translate(painter.get(), 0, -top);
        cairo_transform(painter.get(), &toDevice);
        for (std::size_t shown = 0; shown < seen.size(); ++shown) {
            if (!commands[band][shown]) continue;
            cairo_rectangle_int_t pixels = seen[shown].pixels;
            pixels.y -= top;
            replay(painter.get(), commands[band][shown], pixels, seen[shown].how);
        }
    });
    cairo_surface_mark_dirty(target);
}

std::shared_ptr<void> SvgDrawing::releaseMeasurer() {
    if (!tree_ || recordings_.size() < info_->layers.size()) return nullptr;
    return std::shared_ptr<void>(tree_.release(), g_object_unref);
}

}  // namespace doors
