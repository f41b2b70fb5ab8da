/*
 * Registers the link components' types and logs when the game's own link is opened.
 */
#include "game/bridges/deeplinking/DeepLinkHandler.h"

#include "engine/base/Log.h"

namespace Quobblix::DeepLinking {

REGISTER(DeepLinkController)
REGISTER(DeepLinkHandler)

void DeepLinkHandler::OnDeepLinkOpen() { Log::Info("Opened from deep link"); }

}  // namespace Quobblix::DeepLinking
