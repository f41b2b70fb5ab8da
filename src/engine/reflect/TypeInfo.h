#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/routines/Owner.h"
#include "engine/reflect/Fields.h"

// Every component and asset class ends with this line, which names its base and the fields that content sets.
// What follows it in the class is public. REGISTER(Class) goes into its .cpp file, where the fields' types are
// complete.
#define DESIGNER_FIELDS(Class, Base, ...)   \
  REFLECTED_CLASS(Class, Base, __VA_ARGS__) \
  static const TypeInfo& StaticType();

#define REGISTER(Class)                                                       \
  const TypeInfo& Class::StaticType() { return TypeInfo::Of<Class>(#Class); } \
  [[maybe_unused]] static const bool registered##Class = Class::StaticType().Register();

// Both in one, for a class template or a class that lives in one .cpp file. Content cannot name such a class, only
// registered ones derived from it.
#define INLINE_DESIGNER_FIELDS(Class, Base, ...) \
  REFLECTED_CLASS(Class, Base, __VA_ARGS__)      \
  static const TypeInfo& StaticType() { return TypeInfo::Of<Class>(#Class); }

// Run-time state that plays and `tree` may read: fields, or calls of const accessors.
#define SHOWN_STATE(...)                    \
 public:                                    \
  template <class Visitor>                  \
  void VisitState(Visitor& visitor) const { \
    visitor(#__VA_ARGS__, __VA_ARGS__);     \
  }

// Methods that content may call, from a DesignerEvent or an animation, as `&Class::Method`. Each takes at most one
// argument.
#define DESIGNER_ACTIONS(...)                 \
 public:                                      \
  template <class Visitor>                    \
  void VisitActions(Visitor& visitor) const { \
    visitor(#__VA_ARGS__, __VA_ARGS__);       \
  }

#define REFLECTED_CLASS(Class, Base, ...)                          \
  template <class>                                                 \
  friend struct ::OwnHooks;                                        \
                                                                   \
 public:                                                           \
  using ReflectedClass = Class;                                    \
  using ReflectedBase = Base;                                      \
  const TypeInfo& TypeOf() const override { return StaticType(); } \
  template <class Visitor>                                         \
  void VisitOwnFields(Visitor& visitor) {                          \
    visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);              \
  }

class Reflected;
struct TypeInfo;
// Calls a component class's own overrides of the frame hooks (see Component.h). Every reflected class lets it reach
// them, wherever they are declared.
template <class T>
struct OwnHooks;

// One of a class's DESIGNER_ACTIONS.
struct ActionInfo {
  std::string_view name;
  std::function<void(Reflected& target, const Node& argument)> call;
};

// An action with its target, as content asked for it.
struct ActionCall {
  Ref<Reflected> target;
  ActionInfo action;
  Node argument;

  // The fallback is passed where content gave no argument.
  void Run(const Node& fallback = {}) const;
};

// An object that content can create and fill in: a component or an asset.
class Reflected : public Owner {
 public:
  virtual const TypeInfo& TypeOf() const = 0;
  // Called once the fields are read (a component's: those of its whole tree), whether or not the object is active.
  // Derive what follows from them here, and throw BadContent to report a bad set-up. Touch nothing else.
  virtual void OnLoaded() {}

  // The class's own fields first, then its bases'.
  FieldList DesignerFields();
  // The designer fields and the shown state, as a map. A reference reads as its target's path.
  Node Inspect() const;
  std::optional<ActionInfo> FindAction(std::string_view name) const;
};

struct TypeInfo {
  std::string_view name;
  const TypeInfo* base = nullptr;
  std::unique_ptr<Reflected> (*create)() = nullptr;  // Null for an abstract class.
  void (*listFields)(Reflected&, FieldList&) = nullptr;
  void (*showState)(const Reflected&, Node&) = nullptr;
  void (*listActions)(const Reflected&, std::vector<ActionInfo>&) = nullptr;
  unsigned frameHooks = 0;
  // For each frame hook that the class overrides, a call of its override that reads no table of virtual methods. It
  // stands for the virtual call only on an object whose class is `exact` itself, not a class derived from it.
  std::array<void (*)(Reflected&), 4> hookCalls{};
  const std::type_info* exact = nullptr;
  int executionOrder = 0;

  // Whether this is that class or derives from it.
  bool Is(const TypeInfo& other) const;
  bool Is(std::string_view className) const;

  bool Register() const;
  // Null for a name that no class registered.
  static const TypeInfo* Find(std::string_view className);
  // Whether a registered class has this name or a base of this name.
  static bool IsKnown(std::string_view className);

  template <class T>
  static const TypeInfo& Of(std::string_view className) {
    static const TypeInfo type = Make<T>(className);
    return type;
  }

 private:
  struct StateVisitor {
    Node& map;
    template <class... Ts>
    void operator()(std::string_view names, const Ts&... values) {
      (map.Set(std::string(TakeFieldName(names)), ShowField(values)), ...);
    }
  };

  struct ActionVisitor {
    std::vector<ActionInfo>& actions;
    template <class... Methods>
    void operator()(std::string_view names, Methods... methods) {
      (Add(TakeFieldName(names), methods), ...);
    }
    template <class T, class Result, class... Argument>
    void Add(std::string_view name, Result (T::*method)(Argument...)) {
      actions.push_back({name, [method](Reflected& target, [[maybe_unused]] const Node& argument) {
                           (static_cast<T&>(target).*method)(ReadAs<std::decay_t<Argument>>(argument)...);
                         }});
    }
  };

  // True when T declares the method itself and does not merely inherit it.
  template <class T, class Method>
  static constexpr bool IS_OWN = false;
  template <class T, class Signature>
  static constexpr bool IS_OWN<T, Signature T::*> = true;

  template <class T>
  static TypeInfo Make(std::string_view className) {
    using Base = typename T::ReflectedBase;
    static_assert(std::is_same_v<typename T::ReflectedClass, T> && std::is_base_of_v<Base, T>);
    TypeInfo type{.name = className};
    if constexpr (!std::is_same_v<Base, Reflected>) type.base = &Base::StaticType();
    if constexpr (std::is_default_constructible_v<T>) {
      type.create = []() -> std::unique_ptr<Reflected> { return std::make_unique<T>(); };
    }
    type.exact = &typeid(T);
    type.listFields = [](Reflected& object, FieldList& list) { static_cast<T&>(object).VisitOwnFields(list); };
    if constexpr (requires { requires IS_OWN<T, decltype(&T::template VisitState<StateVisitor>)>; }) {
      type.showState = [](const Reflected& object, Node& map) {
        StateVisitor visitor{map};
        static_cast<const T&>(object).VisitState(visitor);
      };
    }
    if constexpr (requires { requires IS_OWN<T, decltype(&T::template VisitActions<ActionVisitor>)>; }) {
      type.listActions = [](const Reflected& object, std::vector<ActionInfo>& actions) {
        ActionVisitor visitor{actions};
        static_cast<const T&>(object).VisitActions(visitor);
      };
    }
    if constexpr (requires { T::template DescribeHooks<T>(type); }) T::template DescribeHooks<T>(type);
    return type;
  }
};
