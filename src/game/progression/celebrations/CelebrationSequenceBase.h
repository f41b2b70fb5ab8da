#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/creatures/animation/SpineAni.h"
#include "game/creatures/roster/AnimalsFormation.h"
#include "game/rooms/core/SequenceControllerBase.h"

class AnimalAnimationsData;
class Camera;
class CelebrationAnimationData;
class CelebrationHatsManager;
class CelebrationParticlesController;
class CelebrationSoundsController;
class Collider;
class TrackEntry;

// A party round one creature. The room's other free creatures get hats, walk to a line-up and dance until it ends, and
// those that wander in later join them. A subclass chooses the spot, moves the camera, brings the props, and walks the
// main creature into its core sequence, which ends with EndSequence. See docs/celebrations.md.
class CelebrationSequenceBase : public SequenceControllerBase {
 public:
  // The depth of a party's middle, indoors and in the garden.
  static constexpr float ANIMAL_POS_Z_OFFSET = -3;
  static constexpr float ANIMAL_POS_Z_OFFSET_PICNIC = -1.9f;
  static constexpr float BRIDGE_END_POINT_X = -54;
  static constexpr float CAMERA_MOVE_DURATION = 3.5f;
  // How far the guests stand from a show's middle at the most; the view that it glides to keeps that whole.
  static constexpr float SHOW_HALF_WIDTH = 4.8f;

  // Once, as the room is set up.
  virtual void Initialize();
  // False, with nothing changed, while a party runs or where no formation applies. The formation decides the type.
  // An override calls this first, and then places the event.
  virtual bool TryStartCelebration(AnimalBehaviour& star, CelebrationTypes celebrationType);
  // Frees the main creature; the others free themselves in the next frame.
  void EndSequence() override;
  // For a creature that has wandered in; it joins only if it is free.
  void AddParticipant(AnimalBehaviour& participant);
  // As the room is left in mid-party.
  void TryUnloadHats();

  void OnLoaded() override;

 protected:
  // The main creature's part, from its arrival on. It begins with PrepareAnimalForSequence.
  virtual Routine StartCoreCelebrationSequence() = 0;
  // Any other creature's part, likewise. Here it dances until the party ends.
  virtual Routine OnMoveToPositionComplete(Ref<AnimalBehaviour> guest);
  virtual bool IsEventInGarden() const { return currentType == CelebrationTypes::PicnicParty; }
  virtual bool IsGardenAreaUnlocked() const;
  // Then everybody sits.
  bool IsInOpenGarden() const { return IsEventInGarden() && IsGardenAreaUnlocked(); }

  // Gathering.
  bool TrySetUpCelebrationEvent(float animalPositionX);
  // Hats the main creature, puts the line-up there, and calls the others to it.
  void ManagePartyParticipants(Vec3 formationAnchorPosition);
  // Holds it, walks it there, and then runs the routine: at once, if it stands there or is too far away to walk.
  void MoveToPosition(AnimalBehaviour& creature, Vec3 destination, Routine onCompleteMove);
  // From off screen to the screen's edge, or over the bridge.
  void TeleportParticipant(AnimalBehaviour& participant) const;
  void ActivateColliders(bool isActivated, Vec3 position) const;
  // Counts it as arrived.
  void PrepareAnimalForSequence(AnimalBehaviour& creature);
  void ResetParticipant(AnimalBehaviour& creature) const;
  static void ResetAnimationAllTracks(AnimalBehaviour& creature);
  // A guest's first and last steps: it is prepared and, in the garden, sits down; it gets up and is reset.
  void TakePlace(AnimalBehaviour& guest);
  Routine LeaveParty(Ref<AnimalBehaviour> guest);

  // Dancing. Seated creatures dance on the face's track, over their sitting.
  AnimationTrack GetDefaultTrack() const;
  const SpineAni& GetIdleAnim(const AnimalAnimationsData& data) const;
  // Queues dances that last at least so long.
  void FillWithAnimations(AnimalBehaviour& dancer, float time, AnimationTrack trackType);
  // Gives the dance's last entry.
  Ref<TrackEntry> AddRandomBirthdayAnimation(AnimalBehaviour& dancer, bool setAnimation, AnimationTrack trackType);
  // To be awaited. It also ends when the dancer is gone.
  Routine PlayAnimationWhile(Ref<AnimalBehaviour> dancer, std::function<bool()> condition, AnimationTrack trackType);
  // The main creature's first and last dances, each to be followed by a wait as long: the first comes to rest, and the
  // last ends in a smile.
  void PlayOpeningDances(float time);
  void PlayClosingDances(float time);
  // To be awaited: the main creature dances until every guest has come, then the last dances and the party's end.
  Routine DanceUntilAllHaveComeAndClose(float danceTime);

  std::vector<AnimalsFormation> formations;  // The first that applies is taken.
  Ref<CelebrationHatsManager> hatManager;
  Ref<CelebrationParticlesController> particlesController;
  Ref<CelebrationSoundsController> soundController;

  bool isInProgress = false;
  int walkingAnimals = 0;                                          // Those still on their way, the main creature too.
  CelebrationTypes currentType = CelebrationTypes::BirthdayParty;  // Its formation and its dances go with it.

 private:
  const AnimalsFormation& CurrentFormation() const;
  void ManageParticipants();
  bool IsAnimalAbleToJoinParty(const AnimalBehaviour& creature) const;
  void ManageParticipant(AnimalBehaviour& participant);
  std::optional<Vec3> TakeNextPlace(AnimalBehaviour& participant);
  Vec3 GetRandomPosition(float animalX);
  void DressForParty(AnimalBehaviour& creature) const;
  void PlayClothesParticles(const AnimalBehaviour& creature) const;
  Routine Walk(Ref<AnimalBehaviour> creature, Vec3 destination, Routine onCompleteMove);

  // Lowers `time` by what it queues; with `tryFill` it repeats the dance until none is left.
  Ref<TrackEntry> AddRandomAnimation(AnimalBehaviour& dancer, bool setAnimation, bool tryFill, AnimationTrack track,
                                     float& time);

  Asset<CelebrationAnimationData> animationsData;
  OptionalRef<Camera> sceneCamera;       // None: the room's.
  std::vector<Ref<Collider>> colliders;  // The zones in which a passer-by joins.

  size_t positionSlot = 0;
  float randomPositionX = 0;
  std::vector<Ref<AnimalBehaviour>> participants;  // Besides the main creature; kept after the end.
  SHOWN_STATE(isInProgress, walkingAnimals, currentType, participants)
  DESIGNER_FIELDS(CelebrationSequenceBase, SequenceControllerBase, formations, hatManager, particlesController,
                  soundController, animationsData, sceneCamera, colliders)
};
