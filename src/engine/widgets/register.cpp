/*
 * Puts the widget classes into the registry, each under a string name of its own.
 */
#include "engine/widgets/register.h"

#include "engine/registry.h"
#include "engine/widgets/audio_source.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace doors {

void registerWidgets(Registry& registry) {
    registry.add<AudioSource>("AudioSource");
    registry.add<Button>("Button");
    registry.add<Dropdown>("Dropdown");
    registry.add<OptionList>("OptionList");
    registry.add<Panel>("Panel");
    registry.add<Picture>("Picture");
    // The base class itself under another name. World::controlAt returns the topmost control, so
    // one of these takes touches from the controls beneath it.
    registry.add<Control>("Shield");
    registry.add<Slider>("Slider");
    registry.add<Text>("Text");
}

}  // namespace doors
