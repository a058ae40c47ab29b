#pragma once

// Everything the game needs from the machine it runs on. A port implements these interfaces, and
// drives a World with frames, pointer events, the back key and pauses.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw_list.h"

namespace doors {

enum class Language { English, Japanese, Korean, TraditionalChinese, SimplifiedChinese, Other };

class System {
public:
    virtual ~System() = default;

    virtual Language language() const = 0;
    virtual bool isAndroid() const = 0;
    /// Asked every frame, so it must be cheap.
    virtual bool networkReachable() = 0;
    /// Seconds since the app started; keeps running while the game is paused.
    virtual double realTime() const = 0;

    /// In pixels, and the pixels per device-independent unit.
    virtual Vec2 screenSize() const = 0;
    virtual Rect safeArea() const = 0;
    virtual float deviceScale() const = 0;

    /// The user's own folder for files that may be lost. It is made if it is missing.
    virtual std::filesystem::path cacheFolder() const = 0;

    /// Only http and https addresses are opened; anything else logs an error.
    virtual void openLink(const std::string& address) = 0;
    virtual void openFile(const std::filesystem::path& file) = 0;
    virtual void copyText(const std::string& text) = 0;
    virtual void quit() = 0;
};

/// What a picture file holds. A PNG has a size and nothing else.
struct DrawingInfo {
    struct Layer {
        std::string id;
        /// Hidden unless asked for (class="state").
        bool state = false;
    };

    Rect bounds;
    std::vector<Layer> layers;
    /// For each id outside <defs>, the layer that it is in; a layer is in itself.
    std::map<std::string, std::string, std::less<>> layerOf;
};

/// Files are named as in Sprite::file.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Throws std::runtime_error, saying why, if the file is missing or damaged.
    virtual std::shared_ptr<const DrawingInfo> inspect(const std::string& file) = 0;
    /// The bounding box of an element, without strokes, in the drawing's units.
    virtual Rect elementBox(const std::string& file, const std::string& id) = 0;
    /// Frees what was kept for the scene that is ending. Whatever is asked for again is read again.
    virtual void forgetAll() = 0;
    /// Says that these files are about to be needed, so that they can be read side by side.
    virtual void prepare(const std::vector<std::string>& files) = 0;

    /// One box per Unicode character, spaces and line breaks included, relative to the text's box.
    virtual std::vector<Rect> letterBoxes(const std::string& text, const TextStyle& style, Vec2 size) = 0;

    /// Draws a frame at the screen's size into an opaque PNG. False if the file was not written.
    virtual bool capture(const DrawList& frame, const std::filesystem::path& file) = 0;
};

/// Files are relative to the assets folder. A missing or damaged one logs one error and stays silent.
class Audio {
public:
    /// Plays until it ends or is dropped.
    class Stream {
    public:
        virtual ~Stream() = default;
        virtual void setVolume(float volume) = 0;
    };

    virtual ~Audio() = default;

    /// Starts at once and overlaps whatever is sounding.
    virtual void playOnce(const std::string& file, float volume) = 0;
    /// Two streams can sound together: the music and a room's water.
    virtual std::unique_ptr<Stream> play(const std::string& file, float volume, bool loop) = 0;
};

/// What kept the last read or save of the preferences from working.
enum class StoreTrouble {
    None,
    /// Another program holds the store for now.
    Locked,
    /// Something that may pass, such as a full disk.
    Failed,
    /// Something that does not pass by itself, such as a folder in the store's place or a folder that cannot
    /// be written.
    Unusable,
    /// The store is damaged and cannot be moved aside: it reads as empty and is never written.
    Damaged,
};

/// Integers that outlive the app. No call waits for more than about five seconds.
class Preferences {
public:
    using Entries = std::vector<std::pair<std::string, int>>;

    virtual ~Preferences() = default;

    /// The values of all of the keys at one moment, 0 for a key that was never written. Empty if the store
    /// cannot be read, as while another program holds it locked.
    virtual std::optional<std::vector<int>> read(const std::vector<std::string>& keys) = 0;
    /// Stores all of the entries durably, or none of them and returns false. Other keys are untouched. A key
    /// of `keptIfSet` that is stored as nonzero keeps that value where its entry says 0. Unless `waits`, it
    /// gives up at once on a store that is locked.
    [[nodiscard]] virtual bool write(const Entries& entries, const std::set<std::string>& keptIfSet,
                                     bool waits) = 0;
    [[nodiscard]] bool write(const Entries& entries, const std::set<std::string>& keptIfSet) {
        return write(entries, keptIfSet, true);
    }
    [[nodiscard]] bool write(const Entries& entries) { return write(entries, {}, true); }
    /// Why the last read or save did not work; None if it did.
    virtual StoreTrouble trouble() const = 0;
    /// How many times the store was found damaged, or laid out otherwise than the game lays it out, and was
    /// moved aside and begun afresh.
    virtual int timesSetAside() const = 0;
};

struct Platform {
    std::filesystem::path assets;
    System& system;
    Graphics& graphics;
    Audio& audio;
    Preferences& preferences;
};

}  // namespace doors
