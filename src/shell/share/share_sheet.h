#pragma once

#include <filesystem>
#include <string>

#include "framework/singleton.h"

namespace doors {

struct ShareRequest {
    std::filesystem::path file;
    std::string subject;
    std::string text;
};

/// Offers a picture for sharing. A port with a sheet of its own registers that under this class name.
class ShareSheet : public SingletonComponent<ShareSheet> {
public:
    static constexpr const char* kClassName = "ShareSheet";

    /// Returns at once.
    virtual void open(const ShareRequest& request) = 0;
};

}  // namespace doors
