/*
 * Translates layer names to indices and masks and back. One shared list holds Default and UI, then
 * the names from the "layers" resource in their order, so a name's place is both its layer's index
 * and its bit in a mask: the first declared name gets 2.
 */
#include "engine/scene/Layer.h"

#include "engine/assets/Resources.h"
#include "engine/base/Singleton.h"

namespace {

constexpr size_t MAX_LAYERS = 32;

class LayerList : public Resource {
 public:
  std::vector<std::string> names;
  DESIGNER_FIELDS(LayerList, Resource, names)
};
REGISTER(LayerList)

struct LayerNames : Singleton<LayerNames> {
  LayerNames() {
    if (const auto list = Resources::Load<LayerList>("layers")) {
      names.insert(names.end(), list->names.begin(), list->names.end());
    }
    // A mask has 32 bits and the two built-in names count, which leaves 30 to declare.
    if (names.size() > MAX_LAYERS) throw BadContent("layers.yaml declares too many layers");
  }

  std::vector<std::string> names = {"Default", "UI"};
};

}  // namespace

Layer Layer::Named(std::string_view name) {
  const std::vector<std::string>& names = LayerNames::Instance().names;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw BadContent("layers.yaml declares no layer " + std::string(name));
  return Layer(static_cast<int>(found - names.begin()));
}

std::string Layer::Name() const { return LayerNames::Instance().names.at(index); }

LayerMask LayerMask::Of(std::initializer_list<Layer> layers) {
  LayerMask mask{0};
  for (const Layer layer : layers) mask.bits |= 1u << layer.Index();
  return mask;
}

void LayerMask::Read(const Node& node) {
  if (node.IsMap()) {
    node.AllowKeys({"except"});
    // Excepting UI, bit 1, gives 0xFFFFFFFD: bits that no layer has yet are set too.
    bits = ~ReadAs<LayerMask>(node.At("except")).bits;
  } else if (node.IsScalar()) {
    *this = node.Text() == "all" ? LayerMask() : Of({ReadAs<Layer>(node)});
  } else {
    bits = 0;
    for (const Node& item : node.Items()) bits |= ReadAs<LayerMask>(item).bits;
  }
}

Node LayerMask::Show() const {
  // A mask with any bit clear is shown as a list, even one read from `except`.
  if (bits == LayerMask().bits) return "all";
  Node list = Node::List();
  for (const std::string& name : LayerNames::Instance().names) {
    if (Contains(Layer::Named(name))) list.Add(name);
  }
  return list;
}
