#include "engine/data.h"

#include <gmock/gmock.h>

namespace doors {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Data, ErrorsNameTheFileAndLine) {
    const Data data = Data::parse("a: 1\nb: [1, 2]\nc: '#12'\nd: 1.5\n", "f.yaml");
    EXPECT_THAT([&] { data["b"].toRect(); }, ThrowsMessage<DataError>(StartsWith("f.yaml:2: ")));
    EXPECT_THAT([&] { data["c"].toColor(); }, ThrowsMessage<DataError>(StartsWith("f.yaml:3: ")));
    EXPECT_THAT([&] { data["d"].toInt(); }, ThrowsMessage<DataError>(StartsWith("f.yaml:4: ")));
    EXPECT_THAT([] { Data::parse("a: 1\na: 2", "f.yaml"); },
                ThrowsMessage<DataError>(StartsWith("f.yaml:2: ")));
    EXPECT_THAT([] { Data::parse("a: 1\nb: }", "f.yaml"); },
                ThrowsMessage<DataError>(StartsWith("f.yaml:2: ")));
}

}  // namespace
}  // namespace doors
