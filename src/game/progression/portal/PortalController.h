#pragma once

#include "engine/assets/Resources.h"
#include "game/core/audio/PlacedSound.h"
#include "game/toys/framework/UnlockableItem.h"

class CollectablePortalStarsController;
class Collider2D;
class PortalData;
class Sprite;
class SpriteRenderer;

// The gate that sends a dropped creature on the jumper's portal run. It is always open, and its monitor shows what the
// next run gives: the locked egg, a star, and from then on coins. See docs/portal.md.
class PortalController : public UnlockableItem {
 public:
  // Before Init.
  void SetWorldObjectReferences(Ref<CollectablePortalStarsController> stars) { starsController = stars; }
  Ref<CollectablePortalStarsController> CollectableStarsController() const { return starsController; }
  // Whether the object of that name is the way in.
  bool CheckCollision(std::string_view objectName) const { return objectName == portal->Name(); }

  // Opens the gate, and takes up the hunt for the stars where it stands. The room's creatures are loaded afterwards.
  void Init() override;
  void Disable() override;
  void OnAnimalDropped(AnimalBehaviour& animal, GameObject& area) override;
  void OnTouch(const SharedTouch&) override {}

 private:
  void ResumeStarHunt();
  void GivePrizeEgg();
  void OpenPortal();
  void StartFloating();
  float GetInitialUnderPortalEffectsAlpha() const;
  Routine Greet();
  void ShowRewardInMonitor();

  Asset<PortalData> portalData;
  Ref<Collider2D> portalCollider;
  Ref<GameObject> portal;
  Ref<GameObject> gate;
  Ref<SpriteRenderer> gates;
  Asset<Sprite> openGates;
  Ref<GameObject> doorLeft;
  Ref<GameObject> doorRight;
  float doorOpenX = 1;
  Vec2 openYMinMax{0, 1};  // The bottom and the top of its float.
  float closedY = 0;
  Ref<GameObject> fill;
  Ref<GameObject> insideFillBack;
  Ref<SpriteRenderer> bulbs;
  Ref<SpriteRenderer> portalShadow;
  Ref<SpriteRenderer> portalGlow;
  Ref<GameObject> particles;
  Ref<SpriteRenderer> monitor;
  Asset<Sprite> happyFace, eggImage, coinImage, starImage;
  float eggImageScale = 1, coinImageScale = 1, starImageScale = 1;
  float openTime = 1;
  float floatTime = 1;

  Ref<CollectablePortalStarsController> starsController;
  SoundLoop hum;
  DESIGNER_FIELDS(PortalController, UnlockableItem, portalData, portalCollider, portal, gate, gates, openGates,
                  doorLeft, doorRight, doorOpenX, openYMinMax, closedY, fill, insideFillBack, bulbs, portalShadow,
                  portalGlow, particles, monitor, happyFace, eggImage, coinImage, starImage, eggImageScale,
                  coinImageScale, starImageScale, openTime, floatTime)
};
