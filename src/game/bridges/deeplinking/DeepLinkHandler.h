#pragma once

#include "game/bridges/deeplinking/DeepLinkController.h"

namespace Quobblix::DeepLinking {

// The game's own links: derivozo://deeplink/Game opens the game, as any launch does, and says so in the log.
class DeepLinkHandler : public DeepLinkController {
 public:
  std::optional<DLControllerAttribute> Controller() const override {
    return DLControllerAttribute{"derivozo", "deeplink"};
  }
  std::vector<DeepLinkRoute> Routes() override { return {Route(this, "Game", &DeepLinkHandler::OnDeepLinkOpen)}; }
  std::string TypeName() const override { return "DeepLinkHandler"; }

  void OnDeepLinkOpen();

 private:
  DESIGNER_FIELDS(DeepLinkHandler, DeepLinkController)
};

}  // namespace Quobblix::DeepLinking
