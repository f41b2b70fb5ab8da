#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "game/catroom/Cat.h"
#include "game/catroom/CatRoomAnimal.h"
#include "game/skins/CustomizationSkinsManager.h"

// Lets the cat and its visitor live on a bare floor, as the cat room does, before the room itself is there.
class CatStage : public Component {
 public:
  void OnStart() override {
    cat->Init(WALK_BOUNDS, camera, sounds);
    if (guest) guest->Init(guestKind, WALK_BOUNDS, camera, cat, skins);
  }

 private:
  static constexpr Vec2 WALK_BOUNDS{-10, 10};

  Ref<Cat> cat;
  OptionalRef<CatRoomAnimal> guest;
  AnimalTypes guestKind = AnimalTypes::Moon;
  OptionalRef<CustomizationSkinsManager> skins;
  Ref<Camera> camera;
  OptionalAsset<CatRoomSoundListData> sounds;
  DESIGNER_FIELDS(CatStage, Component, cat, guest, guestKind, skins, camera, sounds)
};

REGISTER(CatStage)
