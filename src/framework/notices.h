#pragma once

#include <array>

#include "framework/singleton.h"

namespace doors {

enum class Notice { SaveFailed, SavesDamaged, SavesUnreadable, ShareFailed };

/// Tells the player that something went wrong, with a message that shows over any scene for a while.
class Notices : public SingletonComponent<Notices> {
public:
    static constexpr const char* kClassName = "Notices";

    Notices();

    void show(Notice notice);

private:
    void onUpdate() override;

    std::array<Ref<SceneObject>, 4> messages_;
    Ref<SceneObject> showing_;
    double hideAt_ = 0;
    int timesToldSetAside_ = 0;
};

}  // namespace doors
