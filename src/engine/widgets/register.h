/*
 * Declares the widget registration; Registry is only named, so its header is not needed.
 */
#pragma once

namespace doors {

class Registry;

void registerWidgets(Registry& registry);

}  // namespace doors
