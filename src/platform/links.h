#pragma once

#include <string>

namespace doors {

/// Whether System::openLink may open this address. Logs an error if not.
bool mayOpenLink(const std::string& address);

/// Hands an address or a file to the user's own program for it, as one argument and without waiting. What
/// that program prints is kept off the terminal; if it fails, one error says so, from another thread.
void openWithDesktop(std::string target);

}  // namespace doors
