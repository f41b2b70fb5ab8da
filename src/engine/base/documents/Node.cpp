/*
 * Builds, reads, edits and prints the nodes of a document tree. A scalar is held as text and
 * parsed anew at each typed read, which goes through Text. Lists and maps share one vector of
 * children, in which a map's entries carry their own keys. A reader that meets the wrong kind or
 * an unreadable value throws through Fail, which adds the node's place.
 */
#include "engine/base/documents/Node.h"

#include <fmt/core.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

#include "engine/base/Strings.h"

namespace {

// Gives equal file names one shared string, so a node carries only a pointer. Elements of a
// std::set do not move and the set is never freed, so the pointer stays good for the rest of the
// run.
const std::string* Intern(std::string_view file) {
  static std::mutex mutex;
  static auto* const files = new std::set<std::string, std::less<>>;
  const std::lock_guard lock(mutex);
  const auto found = files->find(file);
  return &*(found != files->end() ? found : files->emplace(file).first);
}

}  // namespace

BadContent::BadContent(const std::string& place, const std::string& reason)
    : runtime_error(place + ": " + reason), hasPlace(true) {}

// Formatted as a float, 0.1f becomes "0.1"; widened to double first, it would become
// "0.10000000149011612".
Node::Node(float value) : Node(fmt::format("{}", value)) {}
Node::Node(double value) : Node(fmt::format("{}", value)) {}

Node Node::List(std::initializer_list<Node> items) {
  Node list;
  list.kind = Kind::List;
  list.children.assign(items);
  return list;
}

Node Node::Map() {
  Node map;
  map.kind = Kind::Map;
  return map;
}

Node Node::Reference(const Tracked& target) {
  // The description is taken now and remains as text after the target is gone, when the reference
  // reads empty.
  Node node(target.Describe());
  node.target = target;
  return node;
}

const std::string& Node::Text() const {
  if (IsNull()) Fail(fmt::format("'{}' has no value (an unquoted # begins a comment)", key));
  if (!IsScalar()) Fail("expected a single value, found " + ToString());
  return text;
}

bool Node::Bool() const {
  // Text() comes first because it checks the kind; after it, the text member can be used directly.
  // Only these two spellings pass, so "True" fails.
  if (Text() != "true" && text != "false") Fail("expected true or false, found " + text);
  return text == "true";
}

int Node::Int() const {
  const long long value = Integer();
  // Going through long long lets 3000000000 be reported as out of range rather than as no whole
  // number.
  if (!std::in_range<int>(value)) Fail(text + " is too large");
  return static_cast<int>(value);
}

long long Node::Integer() const {
  const auto value = Strings::ParseInteger(Text());
  if (!value) Fail("expected a whole number, found " + text);
  return *value;
}

double Node::Double() const {
  const auto value = Strings::ParseNumber(Text());
  if (!value) Fail("expected a number, found " + text);
  return *value;
}

const std::vector<Node>& Node::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list, found " + ToString());
  return children;
}

const std::vector<Node>& Node::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected keys and values, found " + ToString());
  return children;
}

const Node* Node::Find(std::string_view name) const {
  // Throws on a scalar or a list instead of returning null. If a key occurs twice, the first entry
  // is found.
  const auto found = std::ranges::find(Entries(), name, &Node::key);
  return found != children.end() ? &*found : nullptr;
}

Node* Node::Find(std::string_view name) { return const_cast<Node*>(std::as_const(*this).Find(name)); }

const Node& Node::At(std::string_view name) const {
  const Node* entry = Find(name);
  if (!entry) Fail(fmt::format("'{}' is missing", name));
  return *entry;
}

void Node::AllowKeys(std::initializer_list<std::string_view> names) const {
  for (const Node& entry : Entries()) {
    // Fails on the entry, not on the map, so the message gives the place of the unknown key.
    if (std::ranges::find(names, entry.key) == names.end()) entry.Fail(fmt::format("unknown key '{}'", entry.key));
  }
}

Node& Node::Add(Node item) {
  // Called for its check alone: a scalar or a map throws here before anything changes, while a
  // null node passes and becomes a list.
  Items();
  kind = Kind::List;
  // An item copied out of a map would otherwise bring its key along.
  item.key.clear();
  return children.emplace_back(std::move(item));
}

Node& Node::Set(std::string name, Node value) {
  // Must precede the change of kind, so that a scalar or list throws unaltered, and the move,
  // which empties the name.
  Node* entry = Find(name);
  kind = Kind::Map;
  value.key = std::move(name);
  return entry ? *entry = std::move(value) : children.emplace_back(std::move(value));
}

void Node::Erase(std::string_view name) {
  // The name is copied because the view may point into the key of an entry here, and erasing moves
  // entries about.
  std::erase_if(children, [erased = std::string(name)](const Node& entry) { return entry.key == erased; });
}

void Node::Merge(const Node& changes) {
  if (!IsMap() || !changes.IsMap()) {
    // The assignment overwrites the key as well, so this node's own is put aside and restored;
    // otherwise it could no longer be found in its map.
    std::string ownKey = std::move(key);
    *this = changes;
    key = std::move(ownKey);
    return;
  }
  // A merged map takes the place of the changes, while entries they do not mention keep theirs.
  // Merging {b: {c: 5}} into {a: 1, b: {c: 2, d: 3}} gives {a: 1, b: {c: 5, d: 3}}.
  SetPlace(changes);
  for (const Node& change : changes.children) {
    if (Node* entry = Find(change.key)) {
      entry->Merge(change);
    } else {
      children.push_back(change);
    }
  }
}

const std::string& Node::File() const {
  // Static, so that a reference to it can be returned for a node without a file.
  static const std::string NOWHERE;
  return file ? *file : NOWHERE;
}

std::string Node::Place() const { return fmt::format("{}:{}", file ? *file : "(no file)", line); }

Node& Node::SetPlace(std::string_view sourceFile, int sourceLine) {
  file = Intern(sourceFile);
  line = sourceLine;
  return *this;
}

// Copies the pointer directly, with no need to intern the name again. Children keep their own
// places.
Node& Node::SetPlace(const Node& other) {
  file = other.file;
  line = other.line;
  return *this;
}

void Node::Fail(const std::string& reason) const { throw BadContent(Place(), reason); }

std::string Node::ToString() const {
  if (IsNull()) return "null";
  if (IsScalar()) return text;
  std::vector<std::string> pieces;
  // Recurses through the children, so a map with a nested list prints as {a: 1, b: [x, y]}.
  for (const Node& child : children) pieces.push_back((IsMap() ? child.key + ": " : "") + child.ToString());
  return (IsMap() ? "{" : "[") + Strings::Join(pieces, ", ") + (IsMap() ? "}" : "]");
}
