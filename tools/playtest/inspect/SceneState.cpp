#include "playtest/inspect/SceneState.h"

#include "engine/base/Strings.h"
#include "engine/scene/SceneManager.h"
#include "playtest/PlayFailure.h"
#include "playtest/inspect/Inspection.h"

namespace Playtest {
namespace {

// The game's scene switcher keeps this object of its own active for as long as the loading screen shows or moves.
constexpr std::string_view SWITCHER = "SceneTransitionController";
constexpr std::string_view LOADING_SCREEN = "screenParent";

}  // namespace

bool LoadingScreenShows() {
  // Asked at every frame: the switcher lives as long as the game, so it is looked for only until it is found.
  static Ref<Component> switcher;
  if (!switcher) {
    for (const Ref<GameObject>& object : AllObjects()) {
      if ((switcher = ComponentOfClass(*object, SWITCHER))) break;
    }
  }
  const Ref<GameObject> screen = switcher ? ObjectOf(*FieldOf(*switcher, LOADING_SCREEN)) : nullptr;
  return screen && screen->IsActiveInHierarchy();
}

Finding CheckScene(const std::string& name) {
  const SceneManager& scenes = SceneManager::Instance();
  const bool loaded = scenes.IsLoaded(name);
  if (!loaded && !scenes.Exists(name)) throw PlayFailure("the name of a scene", name);

  std::vector<std::string> names;
  for (const Ref<Scene>& scene : scenes.LoadedScenes()) {
    if (!scene->Name().empty()) names.push_back(scene->Name());
  }
  const bool covered = loaded && LoadingScreenShows();
  return {loaded && !covered, Strings::Join(names, " and ") + (covered ? ", behind the loading screen" : "")};
}

}  // namespace Playtest
