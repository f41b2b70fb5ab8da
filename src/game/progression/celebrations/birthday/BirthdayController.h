#pragma once

#include "game/progression/celebrations/CelebrationSequenceBase.h"
#include "game/progression/celebrations/balloons/BalloonGroupManager.h"
#include "game/progression/celebrations/effects/CelebrationSounds.h"

class BirthdayCake;
class SpriteRenderer;

class BirthdayBalloonGroupManager : public BalloonGroupManager<CelebrationTypes> {
  DESIGNER_FIELDS(BirthdayBalloonGroupManager, BalloonGroupManager<CelebrationTypes>)
};

// The party that the cake starts: a creature grows a year older, blows out its candles and eats the cake. On the
// garden's side of the house it is a picnic, once the garden is open.
class BirthdayController : public CelebrationSequenceBase {
 public:
  NAMED_MEMBER_ENUM(BirthdayState, Celebrate, BlowCandles, EatCake, EndCelebrate)

  void Initialize() override;
  // Saves the new age, and that the cake is used up.
  bool TryStartCelebration(AnimalBehaviour& star, CelebrationTypes celebrationType) override;
  // The balloons stay after a party, until this is asked near it.
  void TryResetBalloonsInPosition(float xPosition) const;

  void OnLoaded() override;

 protected:
  Routine StartCoreCelebrationSequence() override;
  Routine OnMoveToPositionComplete(Ref<AnimalBehaviour> guest) override;
  bool IsGardenAreaUnlocked() const override;

 private:
  // Each moves the camera, sends for the main creature and gives the party's middle.
  Vec3 PlaceInRoom();
  Vec3 PlaceByGarden();
  Routine FetchOnceInView(Vec3 middle);
  void SpawnBalloons(bool firstHalf) const;
  void PlaySounds(std::initializer_list<CelebrationSounds> sounds) const;
  void ShowPicnicRug() const;
  void HidePicnicRug();
  Routine BlowOutCandles();
  Routine EatCake();

  Ref<BirthdayBalloonGroupManager> balloonManager;
  Ref<BirthdayCake> cake;
  Ref<SpriteRenderer> picnicRug;
  OptionalRef<GameObject> picnicPartyPoint;     // Without it there are no picnics.
  OptionalRef<GameObject> picnicFallbackPoint;  // For while the garden is shut.

  BirthdayState birthdayState = BirthdayState::Celebrate;
  SHOWN_STATE(birthdayState)
  DESIGNER_FIELDS(BirthdayController, CelebrationSequenceBase, balloonManager, cake, picnicRug, picnicPartyPoint,
                  picnicFallbackPoint)
};
