/*
 * Registers EventTrigger, whose methods are all inline in its header.
 */
#include "game/devtools/EventTrigger.h"

namespace Quobblix::Utils::Debug {

REGISTER(EventTrigger)

}  // namespace Quobblix::Utils::Debug
