#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "platform/drawing/drawing.h"
#include "platform/lru_cache.h"

namespace doors {

/// The picture files and their rasters. A file that has changed on disk is read again.
class DrawingLibrary {
public:
    DrawingLibrary(std::filesystem::path assets, PixelSize screen);

    /// Throws std::runtime_error if the file is missing or damaged.
    std::shared_ptr<Drawing> open(const std::string& file);
    /// Reads the files on several threads. Faults are left for `open` to report.
    void prepare(const std::vector<std::string>& files);

    /// The sprite's camera; the whole drawing if it has none. Throws like `open`.
    Rect cameraOf(const Sprite& sprite);
    /// What the camera sees, stretched to the size. Throws like `open`.
    std::shared_ptr<cairo_surface_t> raster(const Sprite& sprite, PixelSize size);
    void forgetRasters() { rasters_.clear(); }
    /// Gives back, on a thread of its own, what painting the rasters made since the last call has freed.
    void giveBackAfterPainting();
    /// Forgets the rasters, and from now on keeps as many as a screen of this size needs.
    void fitRastersTo(PixelSize screen);
    void forgetAll();

private:
    /// A name for the file's present content.
    std::string versionOf(const std::string& file) const;
    void finishMeasuring();
    /// Does the work on a thread of its own, and then gives back the memory that is free.
    void freeAside(std::function<void()> work);

    std::filesystem::path assets_;
    LruCache<Drawing> drawings_;
    LruCache<cairo_surface_t> rasters_;
    /// Read by `prepare` and being measured, until the first raster.
    std::vector<std::weak_ptr<Drawing>> measuring_;
    bool painted_ = false;
    /// Whether the last work given to `freeing_` is done.
    std::atomic<bool> freed_ = true;
    /// Frees what measuring and painting needed. Last, so that it is done before the rest goes.
    std::jthread freeing_;
};

}  // namespace doors
