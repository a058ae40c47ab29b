#pragma once

#include "framework/flag_store.h"

namespace doors {

/// `Tenmetsu`, `NowNetwork` and `EndingMovieNo18`: switches the picture of a named object on and off.
class Blinker : public Component {
public:
    enum class When { Always, Offline };

    Blinker(std::string pictureName, float interval, When when);

private:
    void onStart() override;
    void onUpdate() override;

    std::string pictureName_;
    float interval_;
    When when_;
    double nextTime_ = 0;
    Singleton<FlagStore> globalFlags_{*this};
};

}  // namespace doors
