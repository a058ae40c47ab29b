/*
 * Checks the helpers that face the desktop: the language read from locale names, the folders for
 * saves and cached data, links handed to a browser, and a cache bounded by cost. The language,
 * folder and opener cases work through real environment variables, which must be set before the
 * helper is called. Errors are read from the log, through a LogCapture or a sink set for one test.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>

#include "app/headless_game.h"
#include "platform/headless.h"
#include "platform/language.h"
#include "platform/links.h"
#include "platform/lru_cache.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/terminal_capture.h"
#include "support/variable.h"

namespace doors {
namespace {

using ::testing::ElementsAre;

TEST(Languages, LocalesMapByLanguageScriptAndRegion) {
    // The script outranks the region, so zh-Hant-CN is Traditional and zh-Hans-HK is Simplified.
    // In a colon list the first entry decides, and kok_IN must not pass for Korean by its first
    // two letters.
    const std::pair<Language, std::vector<std::string>> cases[] = {
        {Language::TraditionalChinese, {"zh_TW.UTF-8", "zh_HK", "zh-Hant", "zh-Hant-CN", "zh_TW:en"}},
        {Language::SimplifiedChinese, {"zh_CN.UTF-8", "zh", "zh-Hans-HK", "zh_CN:zh_TW"}},
        {Language::Japanese, {"ja", "ja_JP.eucJP"}},
        {Language::Korean, {"ko_KR.UTF-8"}},
        {Language::English, {"en_HK", "C.UTF-8"}},
        {Language::Other, {"kok_IN", "de_DE@euro", ""}},
    };
    for (const auto& [language, locales] : cases) {
        for (const std::string& locale : locales) EXPECT_EQ(languageOf(locale), language) << locale;
    }
}

TEST(Languages, ALanguageVariableThatIsNotUtf8GivesEnglishAndTheRoomsAreDrawn) {
    for (const char* variable : kLanguageVariables) {
        // A child process takes the changed environment with it, so the next variable starts from
        // the parent's own.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            logErrorsOnly();
            setenv(variable, "de_DE.\xe4", 1);
            HeadlessGame game;
            game.load("no17room1");
            const bool drawn = game.platform.graphics.capture(game.world.picture(), "/dev/null");
            // The exit status carries the result, as an expectation that failed in the child would
            // not count in the parent. _exit skips the exit handlers inherited from the test
            // program.
            _exit(drawn && systemLanguage() == Language::English ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << variable << " " << status;
    }
}

TEST(Folders, ARelativeXdgFolderIsIgnoredForTheDefaultUnderHome) {
    const Variable home("HOME", "/home/player");
    const std::string ours = kGameFolderName;
    // What counts is a leading slash: the tilde is not expanded, so "~/saves" is as relative as
    // "saves", and an empty value also gives the default.
    const struct {
        const char* given;
        std::string data, cache;
    } cases[] = {
        {"/elsewhere", "/elsewhere/" + ours, "/elsewhere/" + ours},
        {"saves", "/home/player/.local/share/" + ours, "/home/player/.cache/" + ours},
        {"~/saves", "/home/player/.local/share/" + ours, "/home/player/.cache/" + ours},
        {"", "/home/player/.local/share/" + ours, "/home/player/.cache/" + ours},
    };
    for (const auto& [given, data, cache] : cases) {
        const Variable dataHome("XDG_DATA_HOME", given);
        const Variable cacheHome("XDG_CACHE_HOME", given);
        EXPECT_EQ(userDataFolder(), data) << given;
        EXPECT_EQ(userCacheFolder(), cache) << given;
    }
}

TEST(Links, OnlyWebAddressesAreOpened) {
    LogCapture log;
    HeadlessPlatform platform({});
    for (const char* address :
         {"https://example.org/?a=$(b)", "file:///etc/passwd", "--help", "httpx://a", ""}) {
        platform.openLink(address);
    }
    EXPECT_THAT(platform.openedLinks, ElementsAre("https://example.org/?a=$(b)"));
    // One address of the five opens, with its $(b) left as it is, and the other four log one error
    // each.
    EXPECT_EQ(log.errors.size(), 4u);
}

TEST(Links, AnOpenerThatFindsNoBrowserGivesOneErrorAndNothingOnTheTerminal) {
    TempFolder programs;
    const auto opener = programs.write(
        "xdg-open", "#!/bin/sh\nfor i in $(seq 17); do echo \"no browser $i\" >&2; done\nexit 3\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // The script's folder comes first so that it is found before a real xdg-open, and the old PATH
    // stays because the script runs seq.
    const Variable path("PATH", programs.path.string() + ":" + std::getenv("PATH"));
    std::promise<std::string> error;
    // A promise takes one value, so a second logged line would throw here instead of passing
    // unnoticed.
    const LogSink previous = setLogSink([&](LogLevel, const std::string& line) { error.set_value(line); });
    auto logged = error.get_future();
    std::string printed;
    {
        TerminalCapture terminal;
        openWithDesktop("https://example.org/");
        // Waiting inside the capture means that the opener has reported its failure before the
        // terminal text is read.
        logged.wait();
        printed = terminal.text();
    }
    // Kept until the end, as the opener's thread may still be returning from it.
    const LogSink ours = setLogSink(previous);
    EXPECT_EQ(printed, "");
    EXPECT_THAT(logged.get(), ::testing::HasSubstr("ended with 3"));
}

TEST(LruCache, DropsTheLeastRecentlyUsedToStayWithinItsBudget) {
    LruCache<int> cache(10);
    const auto insert = [&](const char* key, int cost) { cache.insert(key, std::make_shared<int>(), cost); };
    insert("a", 4);
    insert("b", 4);
    // Inserting b again replaces it, so the total stays 8. Counted twice it would be 12, and a
    // would be dropped.
    insert("b", 4);
    EXPECT_TRUE(cache.find("a"));
    // The find above made a the more recent, so when c brings the total to 12, b goes and 8 is
    // left.
    insert("c", 4);
    EXPECT_FALSE(cache.find("b"));
    EXPECT_TRUE(cache.find("a"));
    // An entry dearer than the whole budget pushes out the others but is itself kept.
    insert("huge", 50);
    EXPECT_FALSE(cache.find("a") || cache.find("c"));
    EXPECT_TRUE(cache.find("huge"));
}

}  // namespace
}  // namespace doors
