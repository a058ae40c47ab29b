/*
 * Runs the app from its first scene through the splash and the consent screen, restarting it on
 * the same saves to see what was kept. Where the splash leads depends on the stored consent: to
 * the game select if there is one, otherwise to the country picker. Some tests lock or obstruct
 * the store first, and the picker is also checked by itself.
 */
#include <sys/stat.h>

#include "engine/widgets/dropdown.h"
#include "engine/widgets/picture.h"
#include "shell/consent/countries_flags.h"
#include "support/locked_store.h"
#include "support/pipe_unblocker.h"
#include "support/shell_fixture.h"

namespace doors {
namespace {

using namespace ::testing;
using Country = CountriesFlags::CountriesNames;

class StartUp : public ShellFixture {
protected:
    // The splash is still up at 3.9 seconds and has gone by 4.2. The caller checks which scene
    // came next.
    void startApp() {
        restart();
        load(kFirstScene);
        wait(3.9);
        EXPECT_EQ(world().sceneName(), "splash");
        wait(0.3);
    }

    /// Opens the list, turns the wheel until the name shows, and taps it.
    void pickByHand(const std::string& name) {
        tapOn("CountryList");
        const Rect list = object("CountryRows").boxOnCanvas();
        // One notch per country is enough to pass the whole list, so a name that is missing ends
        // in a failure, not an endless loop.
        for (int notch = 0; notch < CountriesFlags::kCount; ++notch) {
            for (const DrawCommand& command : world().picture()) {
                const auto* text = std::get_if<DrawText>(&command.shape);
                const Vec2 point = command.box.centre();
                // The name must lie inside the list's box, as a tap on text drawn elsewhere would
                // not choose a row.
                if (text && text->text == name && list.contains(point)) return tap(point);
            }
            world().scroll(list.centre(), -1);
        }
        FAIL() << name << " never came into view";
    }

    /// Whether a banner requested now would load.
    bool adsRun() {
        // A banner shows only if the ad service was started, so the result tells whether consent
        // took effect.
        loadYaml("[{use: parts/banners}]");
        wait(0.1);
        return showing("TopBanner");
    }

    Dropdown& countries() { return component<Dropdown>("Dropdown"); }
};

TEST_F(StartUp, OutsideEuropeConfirmingIsConsentAndTheNextStartSkipsIt) {
    startApp();
    ASSERT_EQ(world().sceneName(), "gdpr");
    EXPECT_EQ(textOf("CountryName"), " Japan, JP");
    press("gdprSystem.Selectbutton");
    // The button goes dead at once, so a second tap cannot confirm again during the change of
    // scene.
    EXPECT_FALSE(canPress("gdprSystem.Selectbutton"));
    wait(3.1);
    EXPECT_EQ(world().sceneName(), "game");

    startApp();
    EXPECT_EQ(world().sceneName(), "game");
    EXPECT_FALSE(globalFlags().get(global_flag::kNonPersonalisedAds));
}

TEST_F(StartUp, InEuropeOnlyYesIsSaved) {
    startApp();
    pickByHand(" Norway");
    press("gdprSystem.Selectbutton");
    press("gdprSystem.NoButton");
    // AppNo goes back to the question, where No can be pressed again; AppYes quits.
    press("gdprSystem.AppNo");
    press("gdprSystem.NoButton");
    press("gdprSystem.AppYes");
    EXPECT_TRUE(platform().hasQuit);

    startApp();
    // The picker is back, so refusing left nothing in the saves.
    ASSERT_EQ(world().sceneName(), "gdpr");
    pickByHand(" Czech Republic");
    press("gdprSystem.Selectbutton");
    press("gdprSystem.YesButton");
    wait(3.1);
    EXPECT_EQ(world().sceneName(), "game");

    startApp();
    EXPECT_EQ(world().sceneName(), "game");
    // Even a Yes in Europe leads to non-personalised ads, unlike confirming elsewhere, which
    // leaves this flag unset.
    EXPECT_TRUE(globalFlags().get(global_flag::kNonPersonalisedAds));
}

TEST_F(StartUp, WhileTheSavesAreLockedTheSplashWaitsAndThenKeepsConsentAndClearMarks) {
    // Saved before the lock is taken, so there is something to lose: had the splash treated the
    // locked store as empty, it would have gone on to gdpr.
    globalFlags().set(global_flag::kConsentDone);
    globalFlags().set(12);
    ASSERT_TRUE(globalFlags().save());
    {
        // The lock lasts to the end of this block. The splash is then still waiting and reads the
        // saves within the next 2.1 seconds.
        const LockedStore lock(data.path / SqlitePreferences::kFileName);
        restart();
        load(kFirstScene);
        wait(4.1);
        EXPECT_EQ(world().sceneName(), "splash");
        EXPECT_TRUE(showing("SavesUnreadableNotice"));
    }
    EXPECT_THAT(takeErrors(), Each(HasSubstr("cannot read")));
    wait(2.1);
    EXPECT_EQ(world().sceneName(), "game");
    EXPECT_TRUE(globalFlags().get(12));
}

TEST_F(StartUp, SavesThatCanNeverOpenAreNotWaitedForAndThePlayerIsToldTheGameCannotSave) {
    const std::filesystem::path store = data.path / SqlitePreferences::kFileName;
    const std::filesystem::path journal = store.string() + "-journal";
    globalFlags().set(global_flag::kConsentDone);
    ASSERT_TRUE(globalFlags().save());
    // A directory and then a pipe stand in for the journal, and after that for the store itself.
    // The order matters: the journal cases need the real store, which the third obstacle removes,
    // and the fourth removes the directory left by the third.
    const std::function<void()> obstacles[] = {
        [&] { std::filesystem::create_directory(journal); },
        [&] { mkfifo(journal.c_str(), 0600); },
        [&] {
            std::filesystem::remove(store);
            std::filesystem::create_directory(store);
        },
        [&] {
            std::filesystem::remove(store);
            mkfifo(store.c_str(), 0600);
        },
    };
    for (const auto& obstacle : obstacles) {
        obstacle();
        // Made after the obstacle, one for each path. If either had to open a pipe, the app was
        // stuck on it, which the check below reports.
        const Unblocker journalUnblocker(journal);
        const Unblocker storeUnblocker(store);
        restart();
        load(kFirstScene);
        wait(4.1);
        // Consent was saved, but it cannot be read here, so the player is asked again instead of
        // being held at the splash.
        EXPECT_EQ(world().sceneName(), "gdpr");
        EXPECT_TRUE(showing("CannotSaveNotice"));
        press("gdprSystem.Selectbutton");
        EXPECT_TRUE(showing("CannotSaveNotice"));
        EXPECT_FALSE(journalUnblocker.wasNeeded() || storeUnblocker.wasNeeded());
        EXPECT_THAT(takeErrors(), Each(AnyOf(HasSubstr("cannot read"), HasSubstr("not saved"))));
        // Frees the journal's path for the next obstacle; when nothing is there this does nothing.
        std::filesystem::remove(journal);
    }
}

TEST_F(StartUp, AdsStartOnlyWithConsent) {
    startApp();
    countries().setValue(static_cast<int>(Country::FR));
    // For France this only raises the question, and with no answer given the ads must stay off.
    press("gdprSystem.Selectbutton");
    EXPECT_FALSE(adsRun());

    load("gdpr");
    press("gdprSystem.Selectbutton");
    EXPECT_TRUE(adsRun());

    // Now consent is in the saves, so leaving the splash has to start the service without the
    // picker.
    restart();
    load(kFirstScene);
    log.infos.clear();
    call("splashMove.Go1");
    // Requested before the game select exists, whose AdReset would start the service too.
    loadYaml("[{AdmobEND: {}}]");
    EXPECT_THAT(log.infos, Contains(StartsWith("house ad requested")));
}

TEST_F(StartUp, EveryCountryHasAFlagAndThirtyOneAskAboutAds) {
    load("gdpr");
    const std::vector<Option> options = countries().options();
    ASSERT_EQ(options.size(), 249u);
    std::vector<std::string> asked;
    for (int index = 0; index < std::ssize(options); ++index) {
        EXPECT_FALSE(options[index].picture.file.empty()) << options[index].text;
        countries().setValue(index);
        // Put away before each country, so that finding it open means this country raised it and
        // not an earlier one.
        object("AdQuestion").setActive(false);
        call("gdprSystem.Selectbutton");
        if (showing("AdQuestion")) asked.push_back(CountriesFlags::code(static_cast<Country>(index)));
    }
    EXPECT_THAT(asked, AllOf(SizeIs(31), Contains("GB"), Not(Contains("CH"))));
    // The loop ended on the last country, so the name and flag show that the display follows the
    // chosen index.
    EXPECT_EQ(textOf("CountryName"), " Zimbabwe, ZW");
    EXPECT_THAT(object("Flag").find<Picture>()->sprite().file, EndsWith("/zw.png"));
}

TEST_F(StartUp, ThePickerWorksWithoutFlags) {
    // With no flag folder the sprite has no file, but the names must still be listed and
    // selectable.
    restartWithSettings("flagsFolder: nowhere");
    load("gdpr");
    pickByHand(" Andorra");
    EXPECT_EQ(textOf("CountryName"), " Andorra, AD");
    EXPECT_EQ(object("Flag").find<Picture>()->sprite().file, "");
}

}  // namespace
}  // namespace doors
