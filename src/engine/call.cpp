/*
 * Carries out a Call on whichever target it holds, a component's method or an object's visibility;
 * an empty reference is skipped.
 */
#include "engine/call.h"

#include "engine/component.h"

namespace doors {

void Call::run(float argument) const {
    if (component) component->call(method, argument);
    if (object) object->setActive(show);
}

}  // namespace doors
