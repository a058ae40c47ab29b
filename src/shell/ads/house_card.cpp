/*
 * Picks the next room's card, reads its picture and title from that room's folder, and puts them
 * into a view.
 */
#include "shell/ads/house_card.h"

#include "engine/world.h"
#include "framework/room_names.h"

namespace doors {
namespace {

const char* textKey(Language language) {
    switch (language) {
        case Language::Japanese:
            return "ja";
        case Language::Korean:
            return "ko";
        case Language::TraditionalChinese:
            return "zh";
        // Any other language gets the English title.
        default:
            return "en";
    }
}

}  // namespace

HouseCard HouseCardDeck::deal(SceneObject& user) {
    World& world = user.world();
    int room = 0;
    do {
        // The counter moves on before the card is read, so a room with a faulty card costs one
        // deal and the next call goes on to the room after it.
        room = kFirstRoom + dealt_++ % (kLastRoom - kFirstRoom + 1);
    } while (world.sceneName().starts_with(roomName(room, "")));

    const std::string folder = "rooms/" + std::to_string(room);
    try {
        HouseCard card;
        Binder(SceneIndex{}, user).read(folder + "/card.svg", card.picture);
        const Data titles = world.scenes().file(folder + "/texts.yaml").require("title");
        card.title = titles.require(textKey(world.platform().system.language())).text();
        return card;
    } catch (const DataError& error) {
        throw OperationError(error.what());
    }
}

HouseCardView::HouseCardView() {
    field("picture", picture_);
    field("title", title_);
}

void HouseCardView::show(const HouseCard& card) {
    picture_->setSprite(card.picture);
    title_->setText(card.title);
    // The active object also serves as the sign that a card is showing: HouseVideos::ready reads
    // it.
    object().setActive(true);
}

}  // namespace doors
