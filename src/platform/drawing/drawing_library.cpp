#include "platform/drawing/drawing_library.h"

#include <malloc.h>

#include <set>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/drawing/in_parallel.h"

namespace doors {
namespace {

/// More than the largest room needs.
constexpr std::size_t kDrawingBudget = 48 << 20;

/// More than any one frame needs: with less, a fade would rasterise everything again in every frame. The
/// busiest frames of a whole playthrough, and of a storm of taps over every scene, show two and a half.
std::size_t rasterBudget(PixelSize screen) {
    constexpr std::size_t kScreensKept = 3;
    return kScreensKept * sizeof(std::uint32_t) * screen.width * screen.height;
}

/// Readers of drawings share a lock inside librsvg: past about six, more threads only wait on each other.
/// Over several runs, reading the largest room's drawings took 46-54 ms on four threads, 39-43 ms on six and
/// 41 ms on eight; loading that room took 136-160 ms on 15 threads.
constexpr std::size_t kMostReaders = 6;

std::unique_ptr<Drawing> readAhead(const std::filesystem::path& file) {
    try {
        auto drawing = Drawing::read(file);
        drawing->measureLayers();
        return drawing;
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

void giveBackFreedMemory() {
#ifdef __GLIBC__
    // Drawings are countless small blocks, which the allocator would otherwise never give back.
    malloc_trim(0);
#endif
}

}  // namespace

DrawingLibrary::DrawingLibrary(std::filesystem::path assets, PixelSize screen)
    : assets_(std::move(assets)), drawings_(kDrawingBudget), rasters_(rasterBudget(screen)) {}

void DrawingLibrary::fitRastersTo(PixelSize screen) {
    rasters_ = LruCache<cairo_surface_t>(rasterBudget(screen));
}

void DrawingLibrary::forgetAll() {
    drawings_.clear();
    rasters_.clear();
    measuring_.clear();
    giveBackFreedMemory();
}

void DrawingLibrary::finishMeasuring() {
    if (measuring_.empty()) return;
    // A scene measures its elements while it is built, and paints only when it is done.
    std::vector<std::shared_ptr<void>> unneeded;
    for (const std::weak_ptr<Drawing>& drawing : std::exchange(measuring_, {})) {
        const auto kept = drawing.lock();
        if (auto measurer = kept ? kept->releaseMeasurer() : nullptr) unneeded.push_back(std::move(measurer));
    }
    // Freeing them takes a few milliseconds, which the room's first picture need not wait for.
    freeAside([unneeded = std::move(unneeded)]() mutable { unneeded.clear(); });
}

void DrawingLibrary::freeAside(std::function<void()> work) {
    freed_ = false;
    freeing_ = std::jthread([this, work = std::move(work)] {
        work();
        giveBackFreedMemory();
        freed_ = true;
    });
}

std::string DrawingLibrary::versionOf(const std::string& file) const {
    const std::filesystem::path path = assets_ / file;
    std::error_code missing;
    const auto written = std::filesystem::last_write_time(path, missing).time_since_epoch().count();
    return file + '@' + std::to_string(written) + '+' +
           std::to_string(std::filesystem::file_size(path, missing));
}

std::shared_ptr<Drawing> DrawingLibrary::open(const std::string& file) {
    const std::string version = versionOf(file);
    if (auto known = drawings_.find(version)) return known;
    if (!std::filesystem::is_regular_file(assets_ / file)) throw std::runtime_error("there is no such file");
    std::shared_ptr<Drawing> drawing = Drawing::read(assets_ / file);
    drawings_.insert(version, drawing, drawing->weight());
    return drawing;
}

void DrawingLibrary::prepare(const std::vector<std::string>& files) {
    struct Job {
        std::filesystem::path file;
        std::string version;
        std::uintmax_t size;
        std::shared_ptr<Drawing> drawing;
    };
    std::vector<Job> jobs;
    for (const std::string& file : std::set(files.begin(), files.end())) {
        const std::string version = versionOf(file);
        std::error_code missing;
        const std::filesystem::path path = assets_ / file;
        if (!drawings_.find(version))
            jobs.push_back({path, version, std::filesystem::file_size(path, missing)});
    }
    // The largest first, so that no thread starts on one late and holds up the rest.
    std::ranges::sort(jobs, std::greater(), &Job::size);
    inParallel(jobs.size(), kMostReaders, [&](std::size_t i) { jobs[i].drawing = readAhead(jobs[i].file); });
    for (const Job& job : jobs) {
        if (!job.drawing) continue;
        drawings_.insert(job.version, job.drawing, job.drawing->weight());
        measuring_.push_back(job.drawing);
    }
}

Rect DrawingLibrary::cameraOf(const Sprite& sprite) {
    return sprite.camera.empty() ? open(sprite.file)->info()->bounds : sprite.camera;
}

std::shared_ptr<cairo_surface_t> DrawingLibrary::raster(const Sprite& sprite, PixelSize size) {
    const Rect camera = cameraOf(sprite);
    std::ostringstream key;
    key << versionOf(sprite.file) << ' ' << size.width << ' ' << size.height << ' ' << camera.x << ' '
        << camera.y << ' ' << camera.w << ' ' << camera.h;
    for (const std::string& layer : sprite.layers) key << '#' << layer;
    if (auto known = rasters_.find(key.str())) return known;
    finishMeasuring();

    const std::shared_ptr<cairo_surface_t> surface =
        Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
    // Entered while still blank, so that older rasters are freed before this one's memory is touched.
    rasters_.insert(key.str(), surface, sizeof(std::uint32_t) * size.width * size.height);
    const Context context(cairo_create(surface.get()));
    cairo_scale(context.get(), size.width / double{camera.w}, size.height / double{camera.h});
    cairo_translate(context.get(), -camera.x, -camera.y);
    open(sprite.file)->paint(context.get(), sprite.layers, camera);
    painted_ = true;
    return surface;
}

void DrawingLibrary::giveBackAfterPainting() {
    // A large raster is painted on several threads, from copies of the drawing's recordings; what they
    // leave freed lies scattered over the heaps, where it would stay. Not while the last is still being
    // given back: this frame would wait for it.
    if (painted_ && freed_) {
        painted_ = false;
        freeAside([] {});
    }
}

}  // namespace doors
