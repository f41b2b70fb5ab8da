/*
 * Carries out scene loads and unloads one at a time. Each request becomes an operation whose step
 * waits in a queue; Update runs the front one once per call until its progress reaches 1, then
 * drops it and reports it. A load builds its scene and hands it to Open, which first closes the
 * others for a single load. The front of the scene list is the active scene, so Close refills a
 * list that it would leave empty.
 */
#include "engine/scene/SceneManager.h"

#include "engine/assets/Content.h"
#include "engine/scene/Lifecycle.h"

namespace {

std::shared_ptr<Scene> EmptyScene() {
  auto scene = std::make_shared<Scene>("", Scene::NO_INDEX);
  scene->Activate();
  return scene;
}

// The path of the scene whose document has this value under this key, or nothing.
std::string FindScene(std::string_view key, std::string_view value) {
  // Values are compared as text, so index 3 is sought as "3", and the first match wins.
  for (const auto& [path, entry] : Content::Instance().Entries()) {
    if (entry.type != SceneTemplate::StaticType().name) continue;
    const Node* found = entry.summary.Find(key);
    if (found && found->Text() == value) return path;
  }
  return {};
}

}  // namespace

SceneManager::SceneManager() : scenes{EmptyScene()}, lasting(std::make_unique<Scene>("", Scene::NO_INDEX)) {
  Lifecycle::Instance();  // Must outlive the scenes.
  lasting->Activate();
}

SceneManager::~SceneManager() = default;

SceneManager::Operation SceneManager::Load(std::string_view name, LoadMode mode) {
  return Load(FindScene("name", name), mode, std::string(name));
}

SceneManager::Operation SceneManager::Load(int index, LoadMode mode) {
  return Load(FindScene("index", std::to_string(index)), mode, std::to_string(index));
}

bool SceneManager::Exists(std::string_view name) const { return !FindScene("name", name).empty(); }
bool SceneManager::Exists(int index) const { return !FindScene("index", std::to_string(index)).empty(); }

SceneManager::Operation SceneManager::Load(const std::string& path, LoadMode mode, const std::string& wanted) {
  if (path.empty()) throw BadContent("there is no scene " + wanted);
  // The step keeps its scene between calls. The first call builds it; while activation is held,
  // later ones return at once and everything queued behind waits.
  return Enqueue([this, path, mode, scene = std::shared_ptr<Scene>()](SceneOperation& operation) mutable {
    if (!scene) {
      const Asset<SceneTemplate> source = Resources::Load<SceneTemplate>(path);
      templates[path] = source.Shared();
      scene = std::make_shared<Scene>(*source);
      operation.built = *scene;
      operation.progress = SceneOperation::READY;
    }
    if (!operation.activationAllowed) return;
    Open(std::move(scene), mode);
    operation.progress = 1;
  });
}

SceneManager::Operation SceneManager::Unload(std::string_view name) {
  return Enqueue([this, name = std::string(name)](SceneOperation& operation) {
    const auto found = std::ranges::find(scenes, name, &Scene::Name);
    // Closing the front scene makes the next one active: of A and B, unloading A leaves B. A name
    // that is not listed just completes.
    if (found != scenes.end()) Close(static_cast<size_t>(found - scenes.begin()));
    operation.progress = 1;
  });
}

SceneManager::Operation SceneManager::UnloadUnusedAssets() {
  return Enqueue([](SceneOperation& operation) {
    Resources::UnloadUnused();
    operation.progress = 1;
  });
}

SceneManager::Operation SceneManager::Enqueue(std::function<void(SceneOperation&)> step) {
  const Operation& operation = operations.emplace_back(std::make_shared<SceneOperation>());
  operation->step = std::move(step);
  return operation;
}

void SceneManager::Open(std::shared_ptr<Scene> scene, LoadMode mode) {
  Scene& opened = *scene;
  if (mode == LoadMode::Single) {
    while (scenes.size() > 1) Close(scenes.size() - 1);
    // With A, B and C open, C and B are gone by now, and closing A leaves an empty scene. The swap
    // lists the new scene and puts the empty one in `scene`, to be let go before unused assets are
    // sought.
    Close(0);
    std::swap(scenes.front(), scene);
    scene.reset();
    Lifecycle::Instance().DestroyDoomed();
    Resources::UnloadUnused();
    onPreviousScenesClosed.Raise();
  } else {
    scenes.push_back(std::move(scene));
  }
  opened.Activate();
  onSceneLoaded.Raise(opened);
}

// The scene stays listed while its hooks run, so that what they create goes down with it.
void SceneManager::Close(size_t position) {
  scenes[position]->Root().DestroyNow();
  if (scenes.size() == 1) scenes.push_back(EmptyScene());
  // Held until the function returns, so that the scene is let go only after the list is whole
  // again.
  const std::shared_ptr<Scene> closed = std::move(scenes[position]);
  scenes.erase(scenes.begin() + static_cast<ptrdiff_t>(position));
}

void SceneManager::Update() {
  if (operations.empty()) return;
  const Operation operation = operations.front();
  // A step that fails counts as done, so that it cannot block the queue.
  if (!Guard(this, [&] { operation->step(*operation); })) operation->progress = 1;
  if (!operation->IsDone()) return;
  operations.pop_front();
  // Callers may still hold the operation; this lets go of what its step captured.
  operation->step = nullptr;
  operation->onCompleted.Raise();
}

void SceneManager::UnloadEverything() {
  for (const Operation& operation : std::exchange(operations, {})) operation->step = nullptr;
  for (size_t count = scenes.size(); count > 0; --count) Close(count - 1);
  lasting->Root().DestroyNow();
  // Hooks of the lasting scene may have put objects in the empty scene that replaced the last one
  // closed.
  Close(0);
  Lifecycle::Instance().DestroyDoomed();
}

std::vector<Ref<Scene>> SceneManager::LoadedScenes() const {
  std::vector<Ref<Scene>> loaded;
  for (const auto& scene : scenes) loaded.emplace_back(*scene);
  loaded.emplace_back(*lasting);
  return loaded;
}

bool SceneManager::IsLoaded(std::string_view name) const {
  return std::ranges::find(scenes, name, &Scene::Name) != scenes.end();
}

Ref<GameObject> FindObject(std::string_view name, Inactive inactive) {
  Ref<GameObject> found;
  for (const Ref<Scene>& scene : SceneManager::Instance().LoadedScenes()) {
    scene->Root().Walk(
        [&](GameObject& object) {
          // The walk goes on after a match, so this test keeps the first, the active scene's
          // before the lasting one's.
          if (!found && object.Name() == name) found = object;
        },
        inactive);
  }
  return found;
}
