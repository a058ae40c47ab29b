#pragma once

#include "framework/rule_component.h"

namespace doors {

/// Objects whose active state is a test of the room's flags, made again every frame. Flags are what a
/// saved game keeps, so what these objects show is the same after Continue as before it.
class FlagFollowers : public RuleComponent {
public:
    struct Follower {
        Ref<SceneObject> object;
        Guard guard;

        /// {object: Name, set: [flags], clear: [flags], any: false}.
        void read(const Binder& binder, const Data& data);
    };

    /// Registered once per room: "FlagFollowersNo17".
    static constexpr const char* kClassStem = "FlagFollowersNo";

    explicit FlagFollowers(int room);

private:
    void onUpdate() override;

    std::vector<Follower> followers_;
};

}  // namespace doors
