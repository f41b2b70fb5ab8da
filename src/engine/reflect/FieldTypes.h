/*
 * Chooses at compile time how a field's type is read, shown and pointed at cloned objects.
 * ReadField, ShowField and RemapField in Fields.h land in a FieldType here, and containers and
 * records call back into them for their parts, so nested types work to any depth. Fields.h
 * includes this at its end and is included here in turn, so its declarations come first whichever
 * header is asked for. Specializations cover references, optionals, lists and maps; the primary
 * template takes the rest.
 */
#pragma once

// The types that can be fields. Included by Fields.h.
#include "engine/reflect/Fields.h"

// A vector is a list of numbers. One number fills it, and a Vec3 given two keeps its z.
// A colour is "#RRGGBB", "#RRGGBBAA" or a list of three or four channels. A rectangle is [x, y, width, height].
namespace PlainFields {

void Read(const Node& node, bool& value);
void Read(const Node& node, std::string& value);
void Read(const Node& node, Vec2& value);
void Read(const Node& node, Vec2i& value);
void Read(const Node& node, Vec3& value);
void Read(const Node& node, Vec4& value);
void Read(const Node& node, Rect& value);
void Read(const Node& node, Color& value);
void Read(const Node& node, Node& value);
int ReadEnum(const Node& node, const EnumTable& table);

Node Show(Vec2 value);
Node Show(Vec2i value);
Node Show(Vec3 value);
Node Show(Vec4 value);
Node Show(const Rect& value);
Node Show(const Color& value);
Node Show(const Tracked* target);

}  // namespace PlainFields

template <class T>
concept Record = requires(T& record, FieldList& list) { record.VisitFields(list); };

template <class T>
struct FieldType {
  // False both when T has no REQUIRED and when it sets it to false.
  static constexpr bool REQUIRED = requires { requires T::REQUIRED; };

  // The first branch that fits wins, so a type's own Read goes before its RECORD_FIELDS. A bool
  // skips the integer branch and is read by PlainFields.
  static void Read(const Node& node, T& value, const FieldContext& context) {
    if constexpr (requires { value.Read(node, context); }) {
      value.Read(node, context);
    } else if constexpr (requires { value.Read(node); }) {
      value.Read(node);
    } else if constexpr (Record<T>) {
      FieldsOf(value).Read(node, context);
      // FieldList::Read has checked the required fields by now, so OnLoaded can count on them.
      if constexpr (requires { value.OnLoaded(); }) value.OnLoaded();
    } else if constexpr (NamedEnum<T>) {
      value = static_cast<T>(PlainFields::ReadEnum(node, EnumTable::Of<T>()));
    } else if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<T>(node.Double());
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      // Checked before the cast, which would wrap: 300 for a std::uint8_t fails here instead of
      // becoming 44.
      if (!std::in_range<T>(node.Integer())) node.Fail(node.Text() + " is out of range");
      value = static_cast<T>(node.Integer());
    } else {
      PlainFields::Read(node, value);
    }
  }

  static Node Show(const T& value) {
    if constexpr (requires { value.Show(); }) {
      return value.Show();
    } else if constexpr (Record<T>) {
      // FieldList keeps plain void pointers, which cannot be taken from a const record. Showing
      // only reads through them.
      return FieldsOf(const_cast<T&>(value)).Show();
    } else if constexpr (NamedEnum<T>) {
      return EnumName(value);
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(value);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      return std::to_string(value);
    } else if constexpr (std::is_convertible_v<T, Node>) {
      return value;
    } else if constexpr (requires { PlainFields::Show(value); }) {
      return PlainFields::Show(value);
    } else {
      // Lets a type that can be read but not shown still compile as a field.
      return "...";
    }
  }

  static void Remap(T& value, const CloneMap& copies) {
    if constexpr (requires { value.Remap(copies); }) {
      value.Remap(copies);
    } else if constexpr (Record<T>) {
      FieldsOf(value).Remap(copies);
    }
  }

 private:
  // The list points into `record`, so it must not outlive it.
  static FieldList FieldsOf(T& record) {
    FieldList list;
    record.VisitFields(list);
    return list;
  }
};

template <class T>
struct FieldType<Ref<T>> {
  // FieldList tests the value itself for this, so a reference that is still null after reading is
  // an error.
  static constexpr bool REQUIRED = true;

  static void Read(const Node& node, Ref<T>& value, const FieldContext& context) {
    // Captures nothing, because FindReference takes a plain function pointer.
    const auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    value = dynamic_cast<T*>(&context.FindReference(node, accepts, typeid(T)));
  }
  static Node Show(const Ref<T>& value) { return PlainFields::Show(value.template As<Tracked>().Get()); }
  static void Remap(Ref<T>& value, const CloneMap& copies) {
    // The target is passed on without a null check, so the clone map has to accept null.
    value = dynamic_cast<T*>(copies(value.template As<Tracked>().Get()));
  }
};

template <class T>
struct FieldType<OptionalRef<T>> : FieldType<Ref<T>> {
  static constexpr bool REQUIRED = false;

  static void Read(const Node& node, Ref<T>& value, const FieldContext& context) {
    // A null node leaves the reference as it was; it does not clear it.
    if (!node.IsNull()) FieldType<Ref<T>>::Read(node, value, context);
  }
};

template <class T>
struct FieldType<std::optional<T>> {
  static void Read(const Node& node, std::optional<T>& value, const FieldContext& context) {
    // Unlike an OptionalRef, null empties this one. Any other node is read into a new T, so keys
    // that a record leaves out get T's defaults, not the values held before.
    value = node.IsNull() ? std::nullopt : std::optional<T>(ReadAs<T>(node, context));
  }
  static Node Show(const std::optional<T>& value) { return value ? ShowField(*value) : Node(); }
  static void Remap(std::optional<T>& value, const CloneMap& copies) {
    if (value) RemapField(*value, copies);
  }
};

template <class List, class T = typename List::value_type>
struct ListFieldType {
  static Node Show(const List& list) {
    Node node = Node::List();
    // T is named because a std::vector<bool> can yield proxies, which then convert to bool.
    for (const auto& item : list) node.Add(ShowField<T>(item));
    return node;
  }
  static void Remap(List& list, const CloneMap& copies) {
    // Numbers, bools and enums hold no references. The check also keeps `T&` from being compiled
    // for std::vector<bool>, whose items it cannot bind to.
    if constexpr (std::is_class_v<T>) {
      for (T& item : list) RemapField(item, copies);
    }
  }
};

template <class T>
struct FieldType<std::vector<T>> : ListFieldType<std::vector<T>> {
  static void Read(const Node& node, std::vector<T>& list, const FieldContext& context) {
    // What content gives replaces a default list and is not added to it.
    list.clear();
    for (const Node& item : node.Items()) list.push_back(ReadAs<T>(item, context));
  }
};

template <class T, size_t COUNT>
struct FieldType<std::array<T, COUNT>> : ListFieldType<std::array<T, COUNT>> {
  static void Read(const Node& node, std::array<T, COUNT>& list, const FieldContext& context) {
    if (node.Items().size() != COUNT) node.Fail("expected a list of " + std::to_string(COUNT));
    // Read in place, so a record in the array keeps its defaults for keys that its item leaves
    // out.
    for (size_t i = 0; i < COUNT; ++i) ReadField(node.Items()[i], list[i], context);
  }
};

// OrderedMap and the standard maps.
template <class Map>
  requires requires { typename Map::mapped_type; }
struct FieldType<Map> {
  static void Read(const Node& node, Map& map, const FieldContext& context) {
    map.clear();
    for (const Node& entry : node.Entries()) {
      // The key becomes a node of its own so that numbers and enums can be keys too, with the
      // checks of their types.
      const auto key = ReadAs<typename Map::key_type>(Node(entry.Key()).SetPlace(entry), context);
      ReadField(entry, map[key], context);
    }
  }
  static Node Show(const Map& map) {
    Node node = Node::Map();
    for (const auto& [key, value] : map) node.Set(ShowField(key).ToString(), ShowField(value));
    return node;
  }
  static void Remap(Map& map, const CloneMap& copies) {
    // Keys are left alone, so a reference used as a key would still point at the original.
    for (auto& entry : map) RemapField(entry.second, copies);
  }
};
