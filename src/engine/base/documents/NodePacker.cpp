#include "engine/base/documents/Node.h"

// The baked form of a node: its kind, line, file (empty when it is the previous node's), key, text and children.
// Numbers take seven bits to a byte, and a text follows its length.
class NodePacker {
 public:
  void Write(const Node& node) {
    WriteNumber(static_cast<size_t>(node.kind));
    WriteNumber(static_cast<size_t>(node.line));
    WriteText(node.file == place.file ? "" : node.File());
    if (node.file) place.file = node.file;
    WriteText(node.key);
    WriteText(node.text);
    WriteNumber(node.children.size());
    for (const Node& child : node.children) Write(child);
  }

  void Read(Node& node) {
    node.kind = static_cast<Node::Kind>(ReadNumber());
    node.line = static_cast<int>(ReadNumber());
    if (const std::string_view file = ReadText(); !file.empty()) place.SetPlace(file, 0);
    node.file = place.file;
    node.key = ReadText();
    node.text = ReadText();
    node.children.resize(ReadCount());
    for (Node& child : node.children) Read(child);
  }

  std::string output;
  std::string_view input;

 private:
  static constexpr size_t MORE = 128;

  void WriteNumber(size_t number) {
    for (; number >= MORE; number /= MORE) output += static_cast<char>(number % MORE + MORE);
    output += static_cast<char>(number);
  }

  void WriteText(std::string_view text) {
    WriteNumber(text.size());
    output += text;
  }

  size_t ReadNumber() {
    for (size_t number = 0, weight = 1;; weight *= MORE) {
      Need(1);
      const size_t byte = static_cast<unsigned char>(input.front());
      input.remove_prefix(1);
      number += byte % MORE * weight;
      if (byte < MORE) return number;
    }
  }

  // A number of things that take at least a byte each.
  size_t ReadCount() {
    const size_t count = ReadNumber();
    Need(count);
    return count;
  }

  std::string_view ReadText() {
    const size_t length = ReadCount();
    const std::string_view text = input.substr(0, length);
    input.remove_prefix(length);
    return text;
  }

  void Need(size_t count) const {
    if (input.size() < count) throw BadContent("a baked file is cut short");
  }

  Node place;
};

std::string Node::Pack() const {
  NodePacker packer;
  packer.Write(*this);
  return std::move(packer.output);
}

Node Node::Unpack(std::string_view bytes) {
  NodePacker packer;
  packer.input = bytes;
  Node node;
  packer.Read(node);
  return node;
}
