/*
 * Reads scene templates and turns them into live scenes, which are built asleep under an inactive
 * root and woken by Activate.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/building/TreeBuilder.h"

REGISTER(SceneTemplate)

void SceneTemplate::Read(const Node& document) {
  document.AllowKeys({"name", "index", "abstract", "template", "override", "children"});
  Node objects = document;
  if (const Node* position = objects.Find("index")) index = position->Int();
  // Left in, it would reach the tree builder, which fails on a key it does not know.
  objects.Erase("index");
  Template::Read(objects);
}

void SceneTemplate::Check() {
  if (!IsAbstract()) const Scene offstage(*this);
}

Scene::Scene(std::string name, int index) : name(std::move(name)), index(index), root(new GameObject) {
  root->scene = this;
  root->activeSelf = false;
}

Scene::Scene(const SceneTemplate& source) : Scene(source.SceneName(), source.Index()) {
  TreeBuilder::BuildChildren(source.Root(), *root);
  root->name.clear();
}

Scene::~Scene() {
  root->DestroyNow();
  // The buried root outlives this scene, so it must not go on pointing to it.
  root->scene = nullptr;
  Lifecycle::Instance().Bury(std::move(root));
}

void Scene::Activate() { root->SetActive(true); }
