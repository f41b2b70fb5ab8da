#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "engine/base/documents/Node.h"
#include "engine/base/maths/Color.h"
#include "engine/base/maths/Math.h"

// Makes a plain struct loadable, inspectable and storable as JSON. Content gives it as a map, as a list of its fields
// in order, or as just its first field. If it has an OnLoaded(), that is called after reading.
#define RECORD_FIELDS(...)                            \
  template <class Visitor>                            \
  void VisitFields(Visitor&& visitor) {               \
    visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                   \
  template <class Visitor>                            \
  void VisitFields(Visitor&& visitor) const {         \
    visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

// Takes the first name off a visitor's list of names: "a" from "a, b", "State" from "State(), b".
std::string_view TakeFieldName(std::string_view& names);

struct ActionCall;

// What surrounds the fields that are being read. Outside a scene or a template there is nothing to refer to.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // The named object if it is accepted, else its first component that is.
  virtual Tracked& FindReference(const Node& path, bool (*accepts)(Tracked&), const std::type_info& type) const;
  virtual ActionCall FindAction(const Node& call) const;
};

// Gives the copy of what lies inside a cloned tree, and anything else as it is.
using CloneMap = std::function<Tracked*(Tracked*)>;

// How one type is read, shown and copied as a field. A type of your own needs RECORD_FIELDS, or a member
// `void Read(const Node&)` or `void Read(const Node&, const FieldContext&)`; it may add `Node Show() const`,
// `void Remap(const CloneMap&)` and `static constexpr bool REQUIRED`.
template <class T>
struct FieldType;

template <class T>
void ReadField(const Node& node, T& value, const FieldContext& context = {}) {
  node.Blame([&] { FieldType<T>::Read(node, value, context); });
}

template <class T>
T ReadAs(const Node& node, const FieldContext& context = {}) {
  T value{};
  ReadField(node, value, context);
  return value;
}

template <class T>
Node ShowField(const T& value) {
  return FieldType<T>::Show(value);
}

// Points the references in a copied value at the copies of their targets.
template <class T>
void RemapField(T& value, const CloneMap& copies) {
  if constexpr (requires { FieldType<T>::Remap(value, copies); }) FieldType<T>::Remap(value, copies);
}

// The fields of one object or record, with their types forgotten so that the work on them is compiled once.
class FieldList {
 public:
  template <class... Ts>
  void operator()(std::string_view names, Ts&... values) {
    (fields.push_back({TakeFieldName(names), &values, &OPERATIONS<Ts>}), ...);
  }

  // Fails on an unknown key and on a required field that is not given.
  void Read(const Node& node, const FieldContext& context) const;
  Node Show() const;
  void CopyFrom(const FieldList& original) const;
  void Remap(const CloneMap& copies) const;

 private:
  struct Operations {
    void (*read)(const Node&, void*, const FieldContext&);
    Node (*show)(const void*);
    void (*copy)(void*, const void*);
    void (*remap)(void*, const CloneMap&);
    bool (*lacksRequired)(void*);
  };
  struct Field {
    std::string_view name;
    void* value;
    const Operations* operations;
  };

  template <class T>
  static bool LacksRequired(void* value) {
    if constexpr (requires { requires FieldType<T>::REQUIRED; }) {
      return !*static_cast<T*>(value);
    } else if constexpr (requires(T& record, FieldList& list) { record.VisitFields(list); }) {
      FieldList list;
      static_cast<T*>(value)->VisitFields(list);
      return list.FirstUnbound() != nullptr;
    } else {
      return false;
    }
  }

  template <class T>
  static constexpr Operations OPERATIONS = {
      [](const Node& node, void* value, const FieldContext& context) {
        FieldType<T>::Read(node, *static_cast<T*>(value), context);
      },
      [](const void* value) { return ShowField(*static_cast<const T*>(value)); },
      [](void* value, const void* original) {
        if constexpr (std::is_copy_assignable_v<T>) *static_cast<T*>(value) = *static_cast<const T*>(original);
      },
      [](void* value, const CloneMap& copies) { RemapField(*static_cast<T*>(value), copies); },
      &LacksRequired<T>,
  };

  const Field& Named(const Node& entry) const;
  const Field* FirstUnbound() const;

  std::vector<Field> fields;
};

#include "engine/reflect/FieldTypes.h"
