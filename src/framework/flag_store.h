#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/notices.h"
#include "framework/singleton.h"

namespace doors {

/// Flags of the global store. 11 to 36 are the clear marks, one per ending.
namespace global_flag {
inline constexpr int kConsentDone = 0;
inline constexpr int kNonPersonalisedAds = 1;
inline constexpr int kAdShowing = 2;
inline constexpr int kOffline = 3;
inline constexpr int kFirstClearMark = 11;
inline constexpr int kLastClearMark = 36;
}  // namespace global_flag

/// All game state: one store of numbered flags per room, and the global one, which is the default
/// for Instance and Singleton.
class FlagStore : public SingletonComponent<FlagStore> {
public:
    static constexpr const char* kClassName = "GdManager";
    static constexpr int kRoomFlagCount = 256;

    /// Sees every access, so that a tool can learn what a handler depends on.
    class Watcher {
    public:
        virtual void onRead(int flag, bool value) = 0;
        virtual void onWrite(int flag, bool value) = 0;

    protected:
        ~Watcher() = default;
    };

    /// Flags from `firstShared` up belong to all running copies of the game: one that another copy has saved
    /// as set is not cleared by this copy's save.
    FlagStore(std::string keyPrefix, int size, int firstShared = kRoomFlagCount);

    int size() const { return static_cast<int>(flags_.values.size()); }
    /// A flag number out of range ends the running operation.
    bool get(int flag) const;
    void set(int flag, bool value = true);
    void ResetFlags();

    /// Writes every flag in one transaction. If that fails, or if the last load failed, tells the player and
    /// returns false: a store that could not be read is not written over. A save that failed is tried again
    /// every few seconds, and before the game ends, until it works or a later save takes its place.
    bool save();
    /// Reads every flag at one moment, after a save that waits to be tried again. If the store cannot be
    /// read, the flags stay as they are, the player is told, and nothing is saved until a later load
    /// succeeds or a reset begins anew.
    bool load();
    bool isUnread() const { return unread_; }
    /// Whether the last load failed in a way that passes, as while another program holds the store.
    bool mayBeReadSoon() const;

    void watch(Watcher* watcher) { watcher_ = watcher; }

private:
    /// In a scene, the number of flags; they all start clear.
    struct Flags {
        std::vector<bool> values;
        void read(const Binder&, const Data& data);
    };
    /// The flags as one save writes them.
    struct Save {
        std::vector<bool> values;
        Preferences::Entries entries;
        std::set<std::string> keptIfSet;
    };

    void onUpdate() override;
    void onQuitRequest() override;
    /// While another program holds the store, the game waits to save before it ends.
    bool holdsQuit() const override;

    Save saveOfNow() const;
    bool write(const Save& save, bool waits);
    /// Tries the save that waits once more; while the game is closing, says that it waits for that save.
    void tryAgain(bool closing);
    /// Tells the player why the store failed, or else `otherwise`.
    void tell(Notice otherwise);

    std::size_t indexOf(int flag) const;
    std::string keyOf(int flag) const;

    std::string keyPrefix_;
    int firstShared_;
    Flags flags_;
    /// The flags as this copy last loaded or saved them; empty before that.
    std::vector<bool> stored_;
    bool unread_ = false;
    /// A save that failed, which is tried again.
    std::optional<Save> pending_;
    double lastTry_ = 0;
    StoreTrouble trouble_ = StoreTrouble::None;
    Watcher* watcher_ = nullptr;
    Singleton<Notices> notices_{*this};
};

}  // namespace doors
