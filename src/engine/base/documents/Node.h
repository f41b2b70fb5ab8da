#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

// Content that cannot be used. Throw it with the bare reason: the loader adds the file and line.
class BadContent : public std::runtime_error {
 public:
  explicit BadContent(const std::string& reason) : runtime_error(reason) {}
  BadContent(const std::string& place, const std::string& reason);
  bool HasPlace() const { return hasPlace; }

 private:
  bool hasPlace = false;
};

// A piece of a content document: nothing, a scalar, a list or a map. It knows where it was written, and the readers
// throw BadContent with that place when it is not what they ask for.
class Node {
 public:
  enum class Kind : char { Null, Scalar, List, Map };

  Node() = default;
  Node(std::string text) : kind(Kind::Scalar), text(std::move(text)) {}
  Node(const char* text) : Node(std::string(text)) {}
  Node(bool value) : Node(value ? "true" : "false") {}
  Node(int value) : Node(std::to_string(value)) {}
  Node(float value);
  Node(double value);
  static Node List(std::initializer_list<Node> items = {});
  static Node Map();
  // How a reference field is shown: as the description of its target, which can still be reached.
  static Node Reference(const Tracked& target);
  Ref<const Tracked> Target() const { return target; }

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  const std::string& Text() const;
  bool Bool() const;
  int Int() const;
  long long Integer() const;
  float Float() const { return static_cast<float>(Double()); }
  double Double() const;

  // A list's items, and a map's entries in their written order. Nothing counts as an empty one.
  const std::vector<Node>& Items() const;
  const std::vector<Node>& Entries() const;
  std::vector<Node>& MutableChildren() { return children; }
  // The key under which this stands in its map.
  const std::string& Key() const { return key; }
  // Null when absent.
  const Node* Find(std::string_view name) const;
  Node* Find(std::string_view name);
  const Node& At(std::string_view name) const;
  // Fails on any other key.
  void AllowKeys(std::initializer_list<std::string_view> names) const;

  Node& Add(Node item);
  // Replaces an entry in its place, or appends it. Returns the entry.
  Node& Set(std::string name, Node value);
  void Erase(std::string_view name);
  // Maps merge key by key, at every depth; anything else is replaced.
  void Merge(const Node& changes);

  // The source file, relative to the content folder.
  const std::string& File() const;
  int Line() const { return line; }
  std::string Place() const;
  Node& SetPlace(std::string_view sourceFile, int sourceLine);
  Node& SetPlace(const Node& other);
  [[noreturn]] void Fail(const std::string& reason) const;

  // Runs the call, and gives this place to a BadContent that has none yet.
  template <class Call>
  void Blame(Call&& call) const {
    try {
      call();
    } catch (const BadContent& bad) {
      if (bad.HasPlace()) throw;
      Fail(bad.what());
    }
  }

  // On one line, in YAML's flow style.
  std::string ToString() const;
  // The baked form.
  std::string Pack() const;
  static Node Unpack(std::string_view bytes);

 private:
  friend class NodePacker;

  Kind kind = Kind::Null;
  int line = 0;
  const std::string* file = nullptr;
  std::string key;
  std::string text;
  std::vector<Node> children;
  Ref<const Tracked> target;
};
