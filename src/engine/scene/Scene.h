#pragma once

#include "engine/scene/building/Template.h"

// A scene as content describes it: `{type: SceneTemplate, name:, index:, children:}`. It may extend another through
// `template` and `override`; one without an index can only be loaded by name.
class SceneTemplate : public Template {
 public:
  void Read(const Node& document) override;
  void Check() override;

  const std::string& SceneName() const { return root.At("name").Text(); }
  int Index() const { return index; }

 private:
  int index = -1;
  DESIGNER_FIELDS(SceneTemplate, Template)
};

// A loaded scene. Its objects are destroyed with it.
class Scene : public Tracked {
 public:
  static constexpr int NO_INDEX = -1;

  // Nothing in it comes to life before Activate.
  Scene(std::string name, int index);
  explicit Scene(const SceneTemplate& source);
  ~Scene() override;

  void Activate();

  const std::string& Name() const { return name; }
  int Index() const { return index; }
  // The unseen parent of its top objects.
  GameObject& Root() const { return *root; }

 private:
  std::string name;
  int index;
  std::unique_ptr<GameObject> root;
};
