/*
 * Turns the short calls of a room file into full "Class.method" calls and the components that make
 * them. buttonFor sorts words by their form and hands what is left to controllerMethod, which
 * settles the method name with the help of a sample of the room's MovesNo class.
 */
#include "roomfile/call_words.h"

#include <cctype>
#include <cstdio>

#include "framework/room_names.h"

namespace doors {

std::optional<CloseUp> closeUpNamed(const std::string& name) {
    CloseUp closeUp;
    // sscanf ignores whatever follows the second number and accepts leading zeros, so the name is
    // rebuilt and compared: "03_2" and "3_2x" both parse as 3 and 2, yet neither equals "3_2" and
    // both are refused.
    const bool parsed = std::sscanf(name.c_str(), "%2d_%2d", &closeUp.item, &closeUp.look) == 2;
    if (parsed && nameOf(closeUp) == name) return closeUp;
    return std::nullopt;
}

std::string nameOf(CloseUp closeUp) {
    return std::to_string(closeUp.item) + "_" + std::to_string(closeUp.look);
}

CallWords::CallWords(const Registry& registry, int room)
    : room_(room), controller_(registry.sample(roomClass("MovesNo", room))) {}

std::string CallWords::controllerMethod(const Data& word) const {
    const std::string& text = word.text();
    if (const auto closeUp = closeUpNamed(text)) return RoomGeometry::closeUpMethod(*closeUp);
    if (std::isdigit(static_cast<unsigned char>(text[0]))) return geometryOf(room_).stageMethod(word.toInt());
    return controller_->findMethod(text) ? text : text + roomName(room_, "");
}

Data::Map CallWords::buttonFor(const Data::List& words, bool feedback) const {
    Data::Map components;
    Data::List calls;
    int sounds = 0;
    for (const Data& word : words) {
        const std::string& text = word.text();
        const auto add = [&](const std::string& call) { calls.push_back(Data(call).at(word)); };
        // This test must come before the search for a dot or a space, because a sound word
        // contains a space itself and would otherwise be passed on as a complete call.
        if (text.starts_with("sound ")) {
            if (++sounds > 2) word.fail("a tap can play two sounds at most");
            const std::string variant = sounds == 1 ? "" : "2";
            components.emplace_back("Se_go" + variant, Data::map({{"noSE", Data(text.substr(6)).at(word)}}));
            add("Se_go" + variant + ".Sego" + variant);
        } else if (text == "close") {
            add(roomClass("ItemWakuNo", room_) + ".ITEM_CLOSE");
        } else if (text == "hide-banners") {
            add("AdmobHeader.HeaderHide");
            add("AdmobFooter.FooterHide");
        } else if (text.find_first_of(". ") != std::string::npos) {
            add(text);
        } else {
            add(controller_->className() + "." + controllerMethod(word));
        }
    }
    components.emplace_back("Button", Data::map({{"calls", Data::list(std::move(calls))},
                                                 {"feedback", feedback ? "true" : "false"}}));
    return components;
}

}  // namespace doors
