#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/SingleInstance.h"
#include "game/bridges/deeplinking/DeepLinkController.h"

namespace Quobblix::DeepLinking {

// A link that may open the game.
struct DeepLinkData {
  bool enabled = true;
  std::string scheme;
  std::string authority;
  std::string route;

  bool Matches(const Uri& uri) const;
  bool operator<(const DeepLinkData& other) const;
  RECORD_FIELDS(enabled, scheme, authority, route)
};

// The designers' list of the links that each platform takes.
class DeepLinkConfigObject : public Resource {
 public:
  struct PlatformDeepLinkData {
    bool enabled = true;
    std::string platform;
    std::vector<DeepLinkData> deep_links;
    RECORD_FIELDS(enabled, platform, deep_links)
  };

  std::string scheme = "stagixdl";
  std::string authority = "mylink";
  std::vector<PlatformDeepLinkData> platform_deep_link_data;
  DESIGNER_FIELDS(DeepLinkConfigObject, Resource, scheme, authority, platform_deep_link_data)
};

// Takes the links that open the game, at launch and while it runs, and calls the controller's method that a link's
// route names, its query values as the arguments. A link that is not enabled for this platform, or longer than
// 2,048 characters, is ignored without a word.
class DeepLinkingManager : public Component, public SingleInstance<DeepLinkingManager> {
 public:
  static constexpr size_t LONGEST_LINK = 2048;

  struct RouteMethodInstance {
    Ref<DeepLinkController> class_instance;
    DeepLinkRoute method;
    DLRouteAttribute route_attribute;
  };

  // A controller's routes, after those registered before.
  void RegisterController(Ref<DeepLinkController> controller);
  void OnDeepLinkActivated(const std::string& url);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Init();
  void RegisterAssignedControllers();
  void RegisterDeepLinkCallbacks();
  std::set<DeepLinkData> GetEnabledDeepLinks() const;
  void MapController(DeepLinkController& controller);
  void MapControllerMethods(DeepLinkController& controller, const DLControllerAttribute& attribute);
  bool IsUriActive(const Uri& uri) const;
  std::vector<std::any> GetMethodParameters(const DeepLinkRoute& route,
                                            const std::map<std::string, std::string, std::less<>>& query) const;

  OptionalAsset<DeepLinkConfigObject> deep_link_config;
  std::vector<Ref<DeepLinkController>> controllers;
  std::string current_platform;
  std::set<DeepLinkData> enabled_deep_links;
  std::vector<const DeepLinkController*> deep_link_controller_instances;
  std::vector<std::pair<DLControllerAttribute, std::vector<RouteMethodInstance>>> controller_routes;
  DESIGNER_FIELDS(DeepLinkingManager, Component, deep_link_config, controllers)
};

}  // namespace Quobblix::DeepLinking
