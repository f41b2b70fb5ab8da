#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "game/catroom/Cat.h"

// Lets the cat live on a bare floor, as the cat room does, before the room itself is there.
class CatStage : public Component {
 public:
  void OnStart() override { cat->Init({-10, 10}, camera, sounds); }

 private:
  Ref<Cat> cat;
  Ref<Camera> camera;
  OptionalAsset<CatRoomSoundListData> sounds;
  DESIGNER_FIELDS(CatStage, Component, cat, camera, sounds)
};

REGISTER(CatStage)
