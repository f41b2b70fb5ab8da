#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/base/documents/Node.h"

// Cameras and physics pick objects by layer. Besides Default and UI, the content declares its layers in `layers.yaml`.
class Layer {
 public:
  static const Layer DEFAULT, UI;

  constexpr Layer() = default;
  // Throws BadContent for a name that is not declared.
  static Layer Named(std::string_view name);

  // 0..31
  constexpr int Index() const { return index; }
  std::string Name() const;
  bool operator==(const Layer&) const = default;

  void Read(const Node& node) { *this = Named(node.Text()); }
  Node Show() const { return Name(); }

 private:
  explicit constexpr Layer(int index) : index(index) {}

  int index = 0;
};

inline constexpr Layer Layer::DEFAULT{0};
inline constexpr Layer Layer::UI{1};

// A set of layers; all of them unless given. Content writes a name, a list of names, `all` or `{except: [names]}`.
struct LayerMask {
  uint32_t bits = ~0u;

  static LayerMask Of(std::initializer_list<Layer> layers);
  bool Contains(Layer layer) const { return (bits >> layer.Index() & 1) != 0; }

  void Read(const Node& node);
  Node Show() const;
};
