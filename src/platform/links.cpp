#include "platform/links.h"

#include "engine/log.h"

namespace doors {

bool mayOpenLink(const std::string& address) {
    if (address.starts_with("https://") || address.starts_with("http://")) return true;
    logError("'" + address + "' is not a web address");
    return false;
}

}  // namespace doors
