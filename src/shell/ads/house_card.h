#pragma once

#include "engine/widgets/picture.h"
#include "engine/widgets/text.h"

namespace doors {

/// What the house ads advertise: one of the game's own rooms.
struct HouseCard {
    Sprite picture;
    std::string title;
};

/// Deals the rooms' cards in turn, passing over the room that the player is in.
class HouseCardDeck {
public:
    /// Reads the card from the room's folder. A fault there ends the running operation.
    HouseCard deal(SceneObject& user);

private:
    int dealt_ = 0;
};

/// The place on screen of one kind of house ad. Its object is active while it shows a card.
class HouseCardView : public Component {
public:
    HouseCardView();

    void show(const HouseCard& card);
    void hide() { object().setActive(false); }

private:
    Ref<Picture> picture_;
    Ref<Text> title_;
};

}  // namespace doors
