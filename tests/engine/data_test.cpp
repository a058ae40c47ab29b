/*
 * Checks which faults in YAML text come back as a DataError whose message opens with the file
 * name, mostly with the line too. Some faults surface in parse, others only when a value is
 * converted. The tests on aliases and nesting feed in texts that would grow far beyond their size,
 * and the alias tests end with a modest use that must still be accepted.
 */
#include "engine/data.h"

#include <gmock/gmock.h>

namespace doors {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Data, ErrorsNameTheFileAndLine) {
    const Data data = Data::parse("a: 1\nb: [1, 2]\nc: '#12'\nd: 1.5\n", "f.yaml");
    // The parse itself succeeds and the conversion fails afterwards, so a value must still know
    // its line by then.
    EXPECT_THAT([&] { data["b"].toRect(); }, ThrowsMessage<DataError>(StartsWith("f.yaml:2: ")));
    EXPECT_THAT([&] { data["c"].toColor(); }, ThrowsMessage<DataError>(StartsWith("f.yaml:3: ")));
    EXPECT_THAT([&] { data["d"].toInt(); }, ThrowsMessage<DataError>(StartsWith("f.yaml:4: ")));
    EXPECT_THAT([] { Data::parse("a: 1\na: 2", "f.yaml"); },
                ThrowsMessage<DataError>(StartsWith("f.yaml:2: ")));
    EXPECT_THAT([] { Data::parse("a: 1\nb: }", "f.yaml"); },
                ThrowsMessage<DataError>(StartsWith("f.yaml:2: ")));
}

TEST(Data, AliasesThatHoldThemselvesOrRepeatWithoutBoundAreErrorsOfTheirLine) {
    std::string bomb = "a0: &a0 [x, x, x, x, x, x, x, x, x]\n";
    // Level 0 holds 9 values and each level lists the one below 9 times, so a9 would stand for
    // 9^10, about 3.5 billion values.
    for (int level = 1; level <= 9; ++level) {
        const std::string below = "*a" + std::to_string(level - 1);
        bomb += "a" + std::to_string(level) + ": &a" + std::to_string(level) + " [" + below;
        for (int i = 1; i < 9; ++i) bomb += ", " + below;
        bomb += "]\n";
    }
    // The second text holds itself through a map and a list. For the bomb the line is left open,
    // since it depends on where the limit is met.
    const std::pair<std::string, std::string> cases[] = {
        {"a: 1\nx: &x [*x]\n", "f.yaml:2: "},
        {"a: &a {b: [1, *a]}\n", "f.yaml:1: "},
        {bomb, "f.yaml:"},
    };
    for (const auto& [yaml, start] : cases) {
        EXPECT_THAT([&] { Data::parse(yaml, "f.yaml"); }, ThrowsMessage<DataError>(StartsWith(start)))
            << yaml;
    }
    EXPECT_EQ(Data::parse("a: &a [1, 2]\nb: *a\n", "f.yaml")["b"].items().size(), 2u);
}

TEST(Data, TheWorkOfReadingIsBoundedByTheSizeOfTheFile) {
    // A large value repeated by aliases, and brackets that never close.
    std::string repeated = "big: &big " + std::string(1 << 20, 'x') + "\nmany: [*big";
    // 90,001 references to 1 MiB would come to some 88 GiB if written out, from a text of about
    // 1.5 MiB.
    for (int i = 0; i < 90'000; ++i) repeated += ", *big";
    repeated += "]\n";
    const std::pair<std::string, std::string> cases[] = {
        {repeated, "f.yaml:2: its aliases repeat too many values"},
        {"a: " + std::string(100'000, '['), "f.yaml:1: values are nested too deeply"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&] { Data::parse(yaml, "f.yaml"); }, ThrowsMessage<DataError>(message)) << message;
    }
    // As many repeats as a file of the game could want.
    std::string some = "a: &a [" + std::string(1000, 'x') + "]\nb: [*a";
    // 51 references to a list of 1000 characters: growth from about 1.2 kB to 51 kB must pass.
    for (int i = 0; i < 50; ++i) some += ", *a";
    EXPECT_EQ(Data::parse(some + "]\n", "f.yaml")["b"].items().size(), 51u);
}

}  // namespace
}  // namespace doors
