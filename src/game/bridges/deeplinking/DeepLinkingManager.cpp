/*
 * Turns an activated link into a call of a controller's method. At creation the manager gathers
 * the links enabled for the current platform, then the controllers' routes, and only then listens
 * for links. A link must pass both tables: the configuration has to enable it, and a registered,
 * living controller has to offer its route. Its query values are then converted to the method's
 * arguments.
 */
#include "game/bridges/deeplinking/DeepLinkingManager.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/platform/AppLinks.h"
#include "game/bridges/PlatformUtils.h"
#include "game/bridges/SDKDebug.h"

namespace Quobblix::DeepLinking {
namespace {

void Report(std::string message) { SDKDebug::Log(SDKDebug::ServiceName::DeepLinking, std::move(message)); }

// Puts a route written in the configuration or in code through the same Uri::Route as a link's own
// path, so that both sides compare in one form.
std::string Trimmed(const std::string& route) { return Uri{.path = route}.Route(); }

}  // namespace

REGISTER(DeepLinkConfigObject)
REGISTER(DeepLinkingManager)

bool DeepLinkData::Matches(const Uri& uri) const {
  return scheme == uri.scheme && authority == uri.authority && Trimmed(route) == uri.Route();
}

// The order for std::set, over all four fields, so that identical entries collapse into one.
// Routes are compared here as written, not trimmed.
bool DeepLinkData::operator<(const DeepLinkData& other) const {
  return std::tie(enabled, scheme, authority, route) <
         std::tie(other.enabled, other.scheme, other.authority, other.route);
}

// The order matters: Init clears the tables that registration fills, and RegisterDeepLinkCallbacks
// may handle the launch link at once, which needs the routes in place. A second manager that
// cannot claim the instance stops before it registers anything.
void DeepLinkingManager::OnCreate() {
  if (!ClaimInstance()) return;
  Init();
  RegisterAssignedControllers();
  RegisterDeepLinkCallbacks();
  Object().KeepAcrossScenes();
}

void DeepLinkingManager::OnDestroy() {
  // A manager that is not the current one never subscribed.
  if (Current() == this) AppLinks::Instance().linkActivated.Remove(this);
}

void DeepLinkingManager::Init() {
  SDKDebug::InitDebugService(SDKDebug::ServiceName::DeepLinking);
  deep_link_controller_instances.clear();
  controller_routes.clear();
  const std::string_view platform = PlatformUtils::GetCurrentPlatformName();
  current_platform = platform.empty() ? "unknown" : std::string(platform);
  // Comes last, as the choice of links compares against `current_platform`.
  enabled_deep_links = GetEnabledDeepLinks();
}

// Both the platform's entry and the link itself must be enabled. Several entries for one platform
// add up. Without a configuration the set is empty, and so no link is acted on.
std::set<DeepLinkData> DeepLinkingManager::GetEnabledDeepLinks() const {
  std::set<DeepLinkData> enabled;
  if (!deep_link_config) return enabled;
  for (const auto& platform : deep_link_config->platform_deep_link_data) {
    if (!platform.enabled || platform.platform != current_platform) continue;
    for (const DeepLinkData& link : platform.deep_links) {
      if (link.enabled) enabled.insert(link);
    }
  }
  return enabled;
}

void DeepLinkingManager::RegisterAssignedControllers() {
  for (const Ref<DeepLinkController> controller : controllers) RegisterController(controller);
}

void DeepLinkingManager::RegisterDeepLinkCallbacks() {
  AppLinks::Instance().linkActivated.Add(this, &DeepLinkingManager::OnDeepLinkActivated);
  // The link that started the game is handled here directly, after subscribing.
  const std::string& launch = AppLinks::LaunchLink();
  if (launch.empty()) return;
  try {
    OnDeepLinkActivated(launch);
  } catch (const std::exception& error) {
    // Caught here so that a bad launch link does not break off OnCreate before the object is kept
    // across scenes.
    Log::Warning("[DeepLinking] The launch link failed: {}", error.what());
  }
}

void DeepLinkingManager::RegisterController(Ref<DeepLinkController> controller) {
  if (!controller) return Report("[DeepLinking] Error! Cannot register a null controller");
  // Compares the object, not its type: two components of one class can both register.
  if (std::ranges::find(deep_link_controller_instances, &*controller) != deep_link_controller_instances.end()) {
    return Report(fmt::format("[DeepLinking] Warning! Deep link controller of type '{}' already registered",
                              controller->TypeName()));
  }
  deep_link_controller_instances.push_back(&*controller);
  MapController(*controller);
}

void DeepLinkingManager::MapController(DeepLinkController& controller) {
  const std::optional<DLControllerAttribute> attribute = controller.Controller();
  if (!attribute) {
    return Report(fmt::format("[DeepLinking] Error! Cannot register controller. Class '{}' is missing {}",
                              controller.TypeName(), "DLControllerAttribute"));
  }
  MapControllerMethods(controller, *attribute);
}

// Controllers with the same scheme and authority share one entry, their routes in order of
// registration. When two offer the same route, the earlier living one answers.
void DeepLinkingManager::MapControllerMethods(DeepLinkController& controller, const DLControllerAttribute& attribute) {
  auto entry = std::ranges::find_if(controller_routes, [&](const auto& each) { return each.first == attribute; });
  for (DeepLinkRoute& route : controller.Routes()) {
    // The entry is made at the first route, so a controller without routes leaves none. The
    // iterator is taken again after push_back, which may have moved the elements.
    if (entry == controller_routes.end()) {
      controller_routes.push_back({attribute, {}});
      entry = controller_routes.end() - 1;
    }
    // Copied before `route` is moved from, as the lookup needs the name later.
    const DLRouteAttribute route_attribute = route.route_attribute;
    entry->second.push_back({controller, std::move(route), route_attribute});
  }
}

bool DeepLinkingManager::IsUriActive(const Uri& uri) const {
  return std::ranges::any_of(enabled_deep_links, [&](const DeepLinkData& link) { return link.Matches(uri); });
}

// A link that is too long, malformed, not enabled or without a matching route is dropped without a
// log line.
void DeepLinkingManager::OnDeepLinkActivated(const std::string& url) {
  if (url.size() > LONGEST_LINK) return;
  const std::optional<Uri> uri = Uri::Parse(url);
  if (!uri || !IsUriActive(*uri)) return;
  const auto entry = std::ranges::find_if(
      controller_routes, [&](const auto& each) { return each.first == DLControllerAttribute::FromUri(*uri); });
  if (entry == controller_routes.end()) return;
  const std::string route = uri->Route();
  // A controller that has been destroyed keeps its place in the list, and the next one with the route answers.
  const auto found = std::ranges::find_if(entry->second, [&](const RouteMethodInstance& each) {
    return each.class_instance && Trimmed(each.route_attribute.route) == route;
  });
  if (found == entry->second.end()) return;
  const auto query = UriExtensions::ParseQueryString(*uri);
  if (!query) return;
  const std::vector<std::any> arguments = GetMethodParameters(found->method, *query);
  try {
    // A handler's exception ends here and does not reach whoever raised the link event.
    found->method.method(arguments);
  } catch (const std::exception& error) {
    Log::Warning("[DeepLinking] The handler of {} failed: {}", route, error.what());
  }
}

// Gives one argument for each parameter, in the parameters' order, because the route's method
// reads them by position. Query names that match no parameter are ignored.
std::vector<std::any> DeepLinkingManager::GetMethodParameters(
    const DeepLinkRoute& route, const std::map<std::string, std::string, std::less<>>& query) const {
  std::vector<std::any> arguments;
  for (const DeepLinkParameter& parameter : route.parameters) {
    // The default goes in first and stays if the value is missing or does not convert. For an int
    // parameter "count", count=3 gives 3, while count=abc is reported and leaves 0.
    arguments.push_back(parameter.default_value);
    const auto value = query.find(parameter.name);
    if (value == query.end()) continue;
    try {
      arguments.back() = parameter.convert(value->second);
    } catch (const ConversionError& error) {
      Report(fmt::format("[DeepLinking] Error! Provided parameter {} cannot be converted to {}. \nFull message: {}",
                         parameter.name, parameter.type_name, error.what()));
    }
  }
  return arguments;
}

}  // namespace Quobblix::DeepLinking
