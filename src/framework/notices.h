#pragma once

#include <array>

#include "framework/singleton.h"

namespace doors {

enum class Notice {
    SaveFailed,
    SavesDamaged,
    SavesUnreadable,
    ShareFailed,
    /// The saves can be neither read nor written, and this will not pass by itself.
    CannotSave,
    /// The saves are damaged and cannot be set aside: they read as empty and are never written.
    SavesDamagedKept,
    /// The player has asked to leave, and the game waits to save first.
    SavingBeforeClosing,
};

/// Tells the player that something went wrong, with a message that shows over any scene for a while.
class Notices : public SingletonComponent<Notices> {
public:
    static constexpr const char* kClassName = "Notices";

    Notices();

    void show(Notice notice);
    /// Takes the notice away if it is showing.
    void hide(Notice notice);

private:
    void onUpdate() override;

    std::array<Ref<SceneObject>, 7> messages_;
    Ref<SceneObject> showing_;
    double hideAt_ = 0;
    int timesToldSetAside_ = 0;
};

}  // namespace doors
