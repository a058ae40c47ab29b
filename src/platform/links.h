#pragma once

#include <string>

namespace doors {

/// Whether System::openLink may open this address. Logs an error if not.
bool mayOpenLink(const std::string& address);

}  // namespace doors
