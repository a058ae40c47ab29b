/*
 * Reads rules that tie objects to room flags and applies every rule in each update.
 */
#include "framework/flag_followers.h"

namespace doors {

void FlagFollowers::Follower::read(const Binder& binder, const Data& data) {
    data.allowOnly({"object", "set", "clear", "any"});
    binder.read(data.require("object"), object);
    for (const char* key : {"set", "clear"}) {
        for (const Data& flag : data[key].items()) {
            const int number = flag.toInt();
            if (number < 0 || number >= FlagStore::kRoomFlagCount)
                flag.fail("there is no room flag " + flag.text());
            // A set of [3] and a clear of [5] give the tests (3, true) and (5, false).
            guard.tests.emplace_back(number, std::string_view(key) == "set");
        }
    }
    // The key may be left out, which means false.
    guard.any = data["any"] && data["any"].toBool();
}

FlagFollowers::FlagFollowers(int room) : RuleComponent(room) {
    optionalField("followers", followers_);
}

void FlagFollowers::onUpdate() {
    // Written anew at each update, so a setActive on a follower from elsewhere lasts only until
    // the next one.
    for (const Follower& follower : followers_) follower.object->setActive(holds(follower.guard));
}

}  // namespace doors
