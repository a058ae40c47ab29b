/*
 * Runs the consent step: Selectbutton marks it as done, then either opens the advertising question
 * or leaves at once. A yes also ends in leave(), which saves the flags, begins the fade to the
 * game select and starts the ad service. A no opens the quit dialog instead.
 */
#include "shell/consent/consent_screen.h"

#include "framework/settings.h"

namespace doors {
namespace {

/// As the country table spells them, leading blank included.
// clang-format off
constexpr std::string_view kEuropeanCountries[] = {
    " Iceland", " Ireland", " United Kingdom of Great Britain", " Italy", " Estonia", " Austria",
    " Netherlands", " Cyprus", " Greece", " Croatia", " Sweden", " Spain", " Slovakia", " Slovenia",
    " Czech Republic", " Denmark", " Germany", " Norway", " Hungary", " Finland", " France", " Bulgaria",
    " Belgium", " Poland", " Portugal", " Malta", " Latvia", " Lithuania", " Liechtenstein", " Romania",
    " Luxembourg",
};
// clang-format on

}  // namespace

ConsentScreen::ConsentScreen() {
    field("KUNI", country_);
    field("TANK", thanks_);
    field("APPEND", quitDialog_);
    field("GDAD", adDialog_);
    method("Selectbutton", [this] { Selectbutton(); });
    method("YesButton", [this] { YesButton(); });
    method("NoButton", [this] { quitDialog_->setActive(true); });
    method("AppYes", [this] { platform().system.quit(); });
    method("AppNo", [this] { quitDialog_->setActive(false); });
    method("PrivacyPolicyPUSH", [this] { openPrivacyPage(world()); });
    method("Save", [this] { globalFlags_->save(); });
}

void ConsentScreen::onStart() {
    globalFlags_->set(global_flag::kAdShowing, false);
}

void ConsentScreen::Selectbutton() {
    globalFlags_->set(global_flag::kConsentDone);
    // The whole text has to equal an entry: " Germany" opens the ad dialog, while "Germany" goes
    // straight to leave().
    if (std::ranges::count(kEuropeanCountries, country_->text()) > 0) {
        adDialog_->setActive(true);
    } else {
        leave();
    }
}

void ConsentScreen::YesButton() {
    // With this flag set, Placement's plain requests carry npa=1.
    globalFlags_->set(global_flag::kNonPersonalisedAds);
    leave();
}

void ConsentScreen::leave() {
    constexpr float kFadeSeconds = 3;
    thanks_->setActive(true);
    // Both callers have set their flags by now, so this one save stores them all.
    globalFlags_->save();
    fader_->LoadLevel("game", kFadeSeconds);
    ads_->start();
}

}  // namespace doors
