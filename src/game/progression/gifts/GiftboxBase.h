#pragma once

#include "game/core/input/Touchable.h"
#include "game/progression/gifts/GiftData.h"

class ScaleByZ;

// A box in a room: it grows in with a burst of stars, and then breathes, or bobs if it floats.
class GiftboxBase : public Touchable {
 public:
  // Between its creation and its start.
  void SetGift(SharedGift gift) { giftData = std::move(gift); }
  GiftboxType Type() const { return giftData->type; }

  bool CameraMovementAllowed() const override { return false; }
  // Only the first touch counts.
  void OnTouch(const SharedTouch& touch) final;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  virtual void Open() = 0;
  // Takes the gift off the saved list.
  void Claim() const;
  void Vanish();
  static void SpawnStars(Vec3 position);

  SharedGift giftData = std::make_shared<GiftData>();
  bool isFloatingOnBeachPool = false;

 private:
  // Every so often its animator shakes it, to ask for a tap.
  void Rattle();
  int GiftIndex() const { return giftData->giftIndex; }
  int CoinAmount() const { return giftData->coinAmount; }

  OptionalRef<ScaleByZ> scaleByZ;
  float scaleSmoothTime = 0.15f;
  float sinWaveFreq = 4;
  float sinWaveSize = 0.08f;

  float scale = 0;
  float scaleVelocity = 0;
  float startZScale = 1;
  bool isOpened = false;
  DESIGNER_FIELDS(GiftboxBase, Touchable, scaleByZ, scaleSmoothTime, sinWaveFreq, sinWaveSize)
  DESIGNER_ACTIONS(&GiftboxBase::Rattle)
  SHOWN_STATE(Type(), GiftIndex(), CoinAmount(), isOpened)
};
