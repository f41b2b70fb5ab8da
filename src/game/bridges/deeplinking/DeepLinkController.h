#pragma once

#include <any>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Component.h"
#include "game/bridges/deeplinking/DeepLinkConvert.h"

namespace Quobblix::DeepLinking {

// A controller's scheme and authority: the key under which its routes are found.
struct DLControllerAttribute {
  std::string scheme = "stagixdl";
  std::string authority;

  bool operator==(const DLControllerAttribute&) const = default;
  static DLControllerAttribute FromUri(const Uri& uri) { return {uri.scheme, uri.authority}; }
};

struct DLRouteAttribute {
  std::string route;
};

// One parameter of a route's method: its name in the query, and how a value becomes an argument.
struct DeepLinkParameter {
  std::string name;
  std::string type_name;
  std::function<std::any(const std::string& value)> convert;
  // What the method gets when the link has no value for it.
  std::any default_value;
};

// A method that a link can call.
struct DeepLinkRoute {
  DLRouteAttribute route_attribute;
  std::vector<DeepLinkParameter> parameters;
  std::function<void(const std::vector<std::any>& arguments)> method;
};

// A component whose methods links reach. It names its scheme and authority, none when it has none, and lists its
// routes in order.
class DeepLinkController : public Component {
 public:
  virtual std::optional<DLControllerAttribute> Controller() const { return std::nullopt; }
  virtual std::vector<DeepLinkRoute> Routes() { return {}; }
  // How the log names it.
  virtual std::string TypeName() const { return "DeepLinkController"; }

 protected:
  // A route to a member function, its parameters named in order: Route("Feed", &Farm::Feed, {"kind", "count"}).
  template <class C, class... Args>
  static DeepLinkRoute Route(C* self, std::string route, void (C::*method)(Args...),
                             std::array<std::string, sizeof...(Args)> names = {}) {
    DeepLinkRoute made{{std::move(route)}, {}, nullptr};
    AddParameters<std::decay_t<Args>...>(made.parameters, names, std::index_sequence_for<Args...>());
    made.method = [self, method](const std::vector<std::any>& arguments) {
      Invoke(self, method, arguments, std::index_sequence_for<Args...>());
    };
    return made;
  }

 private:
  template <class... Args, size_t... I>
  static void AddParameters(std::vector<DeepLinkParameter>& into, const std::array<std::string, sizeof...(Args)>& names,
                            std::index_sequence<I...>) {
    (into.push_back({names[I], DeepLinking::TypeName<Args>(),
                     [](const std::string& value) { return std::any(ConvertParameter<Args>(value)); }, Args{}}),
     ...);
  }
  template <class C, class... Args, size_t... I>
  static void Invoke(C* self, void (C::*method)(Args...), const std::vector<std::any>& arguments,
                     std::index_sequence<I...>) {
    (self->*method)(std::any_cast<std::decay_t<Args>>(arguments[I])...);
  }
  DESIGNER_FIELDS(DeepLinkController, Component)
};

}  // namespace Quobblix::DeepLinking
