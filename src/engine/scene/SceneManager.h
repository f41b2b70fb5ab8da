#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "engine/base/Singleton.h"
#include "engine/scene/Scene.h"

enum class LoadMode { Single, Additive };

// A load or an unload that is under way. They are carried out one after the other, at the start of a frame.
class SceneOperation {
 public:
  // Where the progress of a load stops while its activation is held.
  static constexpr float READY = 0.9f;

  float Progress() const { return progress; }
  bool IsDone() const { return progress >= 1; }
  void SetActivationAllowed(bool allowed) { activationAllowed = allowed; }
  // The scene of a load once it is built, and so while its activation is held: nothing in it has come to life yet.
  // Empty until then.
  Ref<Scene> Built() const { return built; }

  Event<> onCompleted;

 private:
  friend class SceneManager;

  std::function<void(SceneOperation&)> step;
  float progress = 0;
  bool activationAllowed = true;
  Ref<Scene> built;
};

class SceneManager : public Singleton<SceneManager> {
 public:
  using Operation = std::shared_ptr<SceneOperation>;

  SceneManager();
  ~SceneManager() override;

  // A single load replaces all the scenes, becomes the active one and frees the assets that nothing uses any more.
  // An additive one leaves the active scene as it is. Both throw for a scene that does not exist.
  Operation Load(std::string_view name, LoadMode mode = LoadMode::Single);
  Operation Load(int index, LoadMode mode = LoadMode::Single);
  Operation Unload(std::string_view name);
  Operation UnloadUnusedAssets();
  bool Exists(std::string_view name) const;
  bool Exists(int index) const;

  // Where new objects go. Before the first load it is an empty one with no name.
  Scene& ActiveScene() const { return *scenes.front(); }
  Scene& LastingScene() const { return *lasting; }
  // The active one first and the lasting one last.
  std::vector<Ref<Scene>> LoadedScenes() const;
  bool IsLoaded(std::string_view name) const;
  bool IsBusy() const { return !operations.empty(); }

  void Update();
  // Destroys every object, as the engine shuts down.
  void UnloadEverything();

  // After the new scene's OnCreate and OnEnable, before its OnStart.
  Event<Scene&> onSceneLoaded;
  // Once a scene that replaces the others has closed them, before any of its objects are made.
  Event<> onPreviousScenesClosed;

 private:
  Operation Load(const std::string& path, LoadMode mode, const std::string& wanted);
  Operation Enqueue(std::function<void(SceneOperation&)> step);
  void Open(std::shared_ptr<Scene> scene, LoadMode mode);
  void Close(size_t position);

  std::vector<std::shared_ptr<Scene>> scenes;  // Never empty.
  std::unique_ptr<Scene> lasting;
  std::deque<Operation> operations;
  // The template of every scene built so far, which holds the templates it nests already filled in, so that a scene
  // that comes back is built without reading any of them again. Content does not change while the game runs, so they
  // are never stale.
  std::map<std::string, std::shared_ptr<const SceneTemplate>> templates;
};

// Searches of all the loaded scenes. They walk every object, so keep what they find.
Ref<GameObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> found;
  for (const Ref<Scene>& scene : SceneManager::Instance().LoadedScenes()) {
    const std::vector<Ref<T>> inScene = scene->Root().GetComponentsInChildren<T>(inactive);
    found.insert(found.end(), inScene.begin(), inScene.end());
  }
  return found;
}

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
  for (const Ref<Scene>& scene : SceneManager::Instance().LoadedScenes()) {
    if (const Ref<T> found = scene->Root().GetComponentInChildren<T>(inactive)) return found;
  }
  return nullptr;
}
