/*
 * Declares the call that adds the framework's component classes to a Registry.
 */
#pragma once

namespace doors {

class Registry;

void registerFramework(Registry& registry);

}  // namespace doors
