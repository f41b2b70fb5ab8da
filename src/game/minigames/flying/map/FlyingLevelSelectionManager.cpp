/*
 * Runs the map as a chain of callbacks and coroutines around saved progress. On start it repairs
 * that progress, sets up the islands and places the scroll and the parrot, in that order, because
 * each step reads what the one before it left. TryInitLevelUnlockCoroutine is then entered again
 * after each closed gift popup, until no gift is left and the celebration can run. One-shot flags
 * in FlyingGameDataManager decide what is shown and are cleared as they are used.
 * ToggleInteractableObjects shuts out scrolling and island taps during gifts, flights and scene
 * changes.
 */
#include "game/minigames/flying/map/FlyingLevelSelectionManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/core/audio/SoundController.h"
#include "game/core/audio/lists/SoundListDataExtensions.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/core/util/MathHelper.h"
#include "game/minigames/flying/FlyingGameController.h"
#include "game/minigames/flying/FlyingGameDataManager.h"
#include "game/minigames/flying/FlyingGameProgress.h"
#include "game/minigames/flying/FlyingGameRewards.h"
#include "game/minigames/flying/level/FlyingGameLevelData.h"
#include "game/minigames/flying/map/FlyingLevelSelection.h"
#include "game/minigames/framework/InfoPopupController.h"
#include "game/minigames/framework/MergeGameSounds.h"
#include "game/skins/data/ClothData.h"

REGISTER(FlyingLevelSelectionManager)

namespace {

constexpr float AMBIENCE_FADE_TIME = 0.4f;
constexpr float GIFT_BUTTON_HIDE_TIME = 0.25f;
constexpr float CHAR_TILT = -10;
// Counted from the start of the flight. The arc lasts 1 s, so the slide sound begins in its last
// quarter, just before the loop.
constexpr float SLIDE_DELAY = 0.75f;
constexpr float SLIDE_VOLUME = 0.45f;
// In design units, which Unit turns into pixels: at a canvas scale of 0.5 a unit is 50 pixels and
// the arc's height 150.
constexpr float FLIGHT_ARC_HEIGHT = 3;
constexpr float AMBIENCE_Y = 0;

// The map's canvas is in screen pixels; a world unit of the scene's design is a hundred of its own units.
float Unit(const RectTransform& canvas) { return 100 * canvas.Object().WorldScale().x; }

// The world x of the rectangle's right edge.
float MaxX(const RectTransform& rect) { return rect.WorldCorners()[2].x; }

}  // namespace

// The source is kept because Stop and UpdateSourcePosition work through it; until this has run,
// both do nothing.
void FlyingLevelSelectionManager::AmbienceSound::Play() {
  source = SoundController::Instance().PlayAudioClip(
      clip, {.volume = volume, .isSpatial = true, .isLooping = true, .ignoreSceneTransitionMuting = true});
  (void)maxDistance;  // Every spatial source fades out at the same distance.
}

void FlyingLevelSelectionManager::AmbienceSound::Stop() {
  if (source) SoundController::Instance().StopAudioSourceWithFade(source, AMBIENCE_FADE_TIME);
}

// The pivot is the caller's own variable and keeps the shift, so offsets add up along the list:
// with offsets 2 and then 3, the sources stand at 2 and 5 from the starting x. The order of
// ambienceSounds therefore matters.
void FlyingLevelSelectionManager::AmbienceSound::UpdateSourcePosition(Vec3& pivot) {
  if (!source) return;
  pivot.x += xPositionOffset;
  source->Object().SetPosition(pivot);
}

// The target is read once, here, so moving the marker later does not change the path. The balloon
// swings between the place it has now and that target.
void FlyingLevelSelectionManager::BackgroundBalloon::Init() const {
  const Vec2 target = targetPosition->AnchoredPosition();
  Tween::MoveAnchored(balloon, target, animLength).Ease(EaseType::easeInOutSine).PingPong();
}

void FlyingLevelSelectionManager::OnEnable() {
  UIAndAspectManagerBase::OnEnable();
  for (const Ref<FlyingLevelSelection>& node : levels)
    node->OnLevelSelected.Add(this, &FlyingLevelSelectionManager::OnLevelTypeSelect);
  homeButton->onClick.Add(this, &FlyingLevelSelectionManager::OnHomeClick);
  infoPopup->OnClose.Add(this, &FlyingLevelSelectionManager::OnInfoPopupClose);
  infoPopup->OnHomeButtonReach.Add(this, &FlyingLevelSelectionManager::PlayHomeButtonPopup);
}

// Mirrors OnEnable, so that enabling again does not subscribe twice. The references are tested
// here, unlike in OnEnable, because the islands and buttons may already be gone when a scene is
// torn down.
void FlyingLevelSelectionManager::OnDisable() {
  UIAndAspectManagerBase::OnDisable();
  for (const Ref<FlyingLevelSelection>& node : levels) {
    if (node) node->OnLevelSelected.Remove(this);
  }
  if (homeButton) homeButton->onClick.Remove(this);
  if (infoPopup) {
    infoPopup->OnClose.Remove(this);
    infoPopup->OnHomeButtonReach.Remove(this);
  }
}

void FlyingLevelSelectionManager::OnDestroy() { charMoveTweenID.Cancel(); }

// Closing goes through the home button's own event, so it takes the same path as a tap:
// OnHomeClick, the loading screen, then LoadHomeScene. It relies on the subscription made in
// OnEnable.
void FlyingLevelSelectionManager::CustomCloseLogic() { homeButton->onClick.Raise(); }

void FlyingLevelSelectionManager::OnStart() {
  SceneTransitionController::Instance().HideLoadingScreen({}, 0, true);
  for (AmbienceSound& sound : ambienceSounds) sound.Play();
  // Must come before any read of the level type or index, since the parrot's hat, the island
  // states and the scroll position all follow from them.
  FlyingGameProgress::RepairProgress(*data);
  FlyingGameDataManager& progress = FlyingGameDataManager::Instance();
  const LevelType area = progress.LevelType();
  parrot->Init(hatSkins->SpineHatSkinName(area));
  SetLevelsData();
  InitBackgroundObjects();
  SetInitialScrollPosition();
  TryInitLevelUnlockCoroutine();
}

// Gives null for an area without an island, and also for every area until SetLevelsData has filled
// the dictionary. Callers have to check.
FlyingLevelSelection* FlyingLevelSelectionManager::Node(LevelType type) const {
  const auto found = levelsDictionary.find(type);
  return found != levelsDictionary.end() ? found->second.Get() : nullptr;
}

void FlyingLevelSelectionManager::SetLevelsData() {
  const FlyingGameDataManager& progress = FlyingGameDataManager::Instance();
  const LevelType saved = progress.LevelType();
  const int index = progress.LevelIndex();
  const auto counts = data->GetTypesAndLevelsCount();
  // Islands are matched to areas by position alone, so the designer's list must be in the same
  // order as the level data. The shorter list sets how many are initialised.
  for (size_t i = 0; i < counts.size() && i < levels.size(); ++i) {
    const auto [type, count] = counts[i];
    FlyingLevelSelection& node = *levels[i];
    // Completed is the starting assumption, and the tests below take it back. With the third area
    // saved at index 2 of 5, the first two stay Completed, the third is Unlocking and later ones
    // are Locked. At index 5 of 5 the third is Completed too. Only a completed island gets as far
    // as the hat lookup, and one without a hat keeps its ordinary gift box.
    FlyingGameLevelStates state = FlyingGameLevelStates::Completed;
    if (type > saved) {
      state = FlyingGameLevelStates::Locked;
    } else if (type == saved && index < count) {
      state = FlyingGameLevelStates::Unlocking;
    } else if (const Asset<Sprite> hat = rewardsData->TryGetUnlockedHat(type)) {
      node.SetGiftBoxSprite(hat, hatGiftSize);
      node.ToggleHatRibbon(true);
    }
    node.Init(type, state, index, count);
  }
  // Has to follow the loop above, because Type() gives an island's own area only after Init. If
  // two islands report the same type, the later one takes the entry.
  for (const Ref<FlyingLevelSelection>& node : levels) levelsDictionary[node->Type()] = node;
}

void FlyingLevelSelectionManager::InitBackgroundObjects() {
  for (const BackgroundBalloon& balloon : balloons) balloon.Init();
}

void FlyingLevelSelectionManager::SetInitialScrollPosition() {
  const FlyingGameDataManager& progress = FlyingGameDataManager::Instance();
  const LevelType saved = progress.LevelType();
  FlyingLevelSelection* node = nullptr;
  // When a new area has just opened, the map starts on the island before it, because
  // PlayLevelTypeUnlockSequence flies the parrot from there. Index 0 marks that case; a higher
  // index means a star was won on the saved island itself.
  if (progress.HasUnlockedNewLevel && progress.LevelIndex() <= 0 && saved > LevelType::Ocean)
    node = Node(static_cast<LevelType>(static_cast<int>(saved) - 1));
  if (!node) node = Node(saved);
  if (!node) return;
  // The scroll is set first: the islands move with the content, so Platform() gives the right
  // place for the parrot only afterwards.
  SetScrollRectPosition(node->AnchoredPosition().x);
  SetCharacterPosition(node->Platform());
}

float FlyingLevelSelectionManager::GetContentTargetPosX(float initialPosX) const {
  return initialPosX - (canvasRect->Width() * 0.5f + SCREEN_POS_X_TARGET_OFFSET);
}

// The picture always fills the screen: an island near an end of the map is shown as near the middle as that allows.
float FlyingLevelSelectionManager::ContentX(float targetPosX) const {
  // Never below zero, so a picture narrower than the canvas stays at 0 and std::clamp is not given
  // a lower bound above its upper one.
  const float overhang = std::max(0.f, scrollRect->Content().Width() - canvasRect->Width());
  // With a canvas 1000 wide and a picture of 3000, the overhang is 2000. An island at 900 gives
  // 900 - (500 + 200) = 200, so the content goes to -200. One at 300 would need +400 and is held
  // at 0; one at 2900 would need -2200 and is held at -2000.
  return std::clamp(-GetContentTargetPosX(targetPosX), -overhang, 0.f);
}

void FlyingLevelSelectionManager::SetScrollRectPosition(float targetPosX) {
  scrollRect->Content().SetAnchoredX(ContentX(targetPosX));
}

// An earlier scroll tween and the view's own movement are both ended first, or they would pull the
// content's x against the new tween. It returns at once, so callers wait for the scroll
// themselves.
void FlyingLevelSelectionManager::ScrollTo(float targetPosX, float duration) {
  Tween::CancelAll(scrollRect->Content().Object());
  scrollRect->StopMovement();
  Tween::MoveAnchoredX(scrollRect->Content().Object(), ContentX(targetPosX), duration).Ease(EaseType::easeInOutQuad);
}

void FlyingLevelSelectionManager::SetCharacterPosition(Vec3 position) {
  // The platform is where the parrot's feet stand, a little in front of the island.
  position.z = parrot->Object().Position().z;
  parrot->Object().SetPosition(position);
}

void FlyingLevelSelectionManager::ToggleScrollRaycast(bool isOn) { scrollRect->SetEnabled(isOn); }

void FlyingLevelSelectionManager::ToggleLevelButtons(bool isOn) {
  for (const Ref<FlyingLevelSelection>& node : levels) node->TogglePlayButtonBehaviour(isOn);
}

// The flag is what OnLevelTypeSelect checks, besides the state of the buttons themselves. The home
// button is not covered and still answers while the rest is off.
void FlyingLevelSelectionManager::ToggleInteractableObjects(bool isOn) {
  interactive = isOn;
  ToggleScrollRaycast(isOn);
  ToggleLevelButtons(isOn);
}

// Hands out one gift per call. With both clothes and a hat won, the first call shows the clothes,
// closing their popup calls this again for the hat, and closing that one brings the third call,
// which starts the celebration.
void FlyingLevelSelectionManager::TryInitLevelUnlockCoroutine() {
  if (TryShowGiftButton()) return;
  mapSequenceRoutine.Stop();
  mapSequenceRoutine = StartRoutine(PlayLevelTypeUnlockSequence());
}

// First the clothes that were won, then the hat; each as a gift button and then the information popup.
bool FlyingLevelSelectionManager::TryShowGiftButton() {
  FlyingGameDataManager& progress = FlyingGameDataManager::Instance();
  if (progress.HasUnlockedClothes) {
    // Cleared before the lookup, so an area without a cloth set falls through to the hat instead
    // of being tried again on the next call.
    progress.HasUnlockedClothes = false;
    if (const Asset<ClothSetData> set = rewardsData->TryGetUnlockedClothSet(progress.WonClothesArea)) {
      ShowGiftButton(set->icon, clothesMessage, Vec3(0), INFO_POPUP_CLOTHES_SCALE, 0);
      return true;
    }
  }
  if (progress.HasUnlockedHat) {
    progress.HasUnlockedHat = false;
    if (const std::optional<LevelType> area = progress.IsHatUnlocked()) {
      if (const Asset<Sprite> hat = rewardsData->TryGetUnlockedHat(*area)) {
        ShowGiftButton(hat, hatMessage, homeButton->Object().Position(), INFO_POPUP_HAT_SCALE,
                       INFO_POPUP_HAT_HEIGHT_OFFSET);
        return true;
      }
    }
  }
  return false;
}

void FlyingLevelSelectionManager::ShowGiftButton(Asset<Sprite> hatSprite, Asset<Sprite> message, Vec3 flyOutTarget,
                                                 float scale, float heightOffset) {
  ToggleInteractableObjects(false);
  GameObject& button = giftButton->Object();
  button.SetActive(true);
  // The same button serves both gifts. A shrink still running from HideGiftButton would otherwise
  // work against the pop-in and switch the button off at its end.
  Tween::CancelAll(button);
  button.SetLocalScale(0);
  Tween::Scale(button, 1, GIFT_BUTTON_POPIN_LENGTH).Ease(EaseType::easeOutBounce);
  // Drops any handler left by an earlier gift, so one tap opens one popup. The new handler holds
  // copies of the arguments, as the tap comes long after this method has returned.
  giftButton->onClick.RemoveAll();
  giftButton->onClick.Add(this, [=, this] { ShowGiftPopup(hatSprite, message, flyOutTarget, scale, heightOffset); });
  fade->Object().SetActive(true);
  fade->SetRaycastTarget(true);
  // OnInfoPopupClose starts fading the shade out just before the next gift is shown. Without these
  // cancels that fade would go on and deactivate the shade behind the new button.
  Tween::CancelAll(fade->Object());
  Tween::CancelAll(fade);
  Tween::Alpha(fade, FADE_ALPHA, GIFT_BUTTON_POPIN_LENGTH);
}

void FlyingLevelSelectionManager::HideGiftButton() {
  // The handler goes before the shrink begins, so a second tap during those 0.25 s cannot open the
  // popup again.
  giftButton->onClick.RemoveAll();
  GameObject& button = giftButton->Object();
  Tween::CancelAll(button);
  button.SetLocalScale(1);
  const Ref<GameObject> hidden = button;
  Tween::Scale(button, 0, GIFT_BUTTON_HIDE_TIME).Ease(EaseType::easeInQuad).OnComplete(this, [hidden] {
    hidden->SetActive(false);
  });
}

void FlyingLevelSelectionManager::ShowGiftPopup(Asset<Sprite> hatSprite, Asset<Sprite> message, Vec3 flyOutTarget,
                                                float scale, float heightOffset) {
  HideGiftButton();
  infoPopup->SetImage(hatSprite, scale, heightOffset);
  infoPopup->SetMessageImage(message, INFO_POPUP_MESSAGE_SCALE);
  infoPopup->SetIconFlyOutTarget(flyOutTarget);
  infoPopup->Show();
  // Nothing in this class sets it back, so the unlock sequence can tell that a gift came first and
  // skip its opening pauses.
  isInfoPopupShown = true;
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalBirthday,
                                              {.volume = 0.8f, .ignoreSceneTransitionMuting = true});
}

// The shade behind the gift goes with the popup, so that the map is bright again for what comes next; while it
// fades it lets the child's taps through to the map.
void FlyingLevelSelectionManager::OnInfoPopupClose() {
  const Ref<GameObject> shade = fade->Object();
  fade->SetRaycastTarget(false);
  Tween::CancelAll(fade);
  Tween::Alpha(fade, 0, GIFT_BUTTON_POPIN_LENGTH).OnComplete(this, [shade] { shade->SetActive(false); });
  // Must stay after the fade-out has been started: if another gift follows, ShowGiftButton cancels
  // that fade and darkens the shade again. In the reverse order the fade-out would win.
  TryInitLevelUnlockCoroutine();
}

void FlyingLevelSelectionManager::PlayHomeButtonPopup() {
  Tween::Scale(homeButton->Object(), HOME_BUTTON_POPUP_SCALE, HOME_BUTTON_POPUP_DURATION / 2)
      .Ease(EaseType::easeInBounce)
      .PingPong(1);
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalEggAppear);
}

// Ends in one of three ways: with nothing new it only turns input on, after a won level it pops in
// a star, and after a new area it flies the parrot over. In the last two cases input returns when
// the animation reports its end.
Routine FlyingLevelSelectionManager::PlayLevelTypeUnlockSequence() {
  FlyingGameDataManager& progress = FlyingGameDataManager::Instance();
  const int index = progress.LevelIndex();
  const LevelType area = progress.LevelType();
  FlyingLevelSelection* node = Node(area);
  if (!node) co_return;
  if (!progress.HasUnlockedNewLevel) {
    ToggleInteractableObjects(true);
    co_return;
  }
  // Cleared before the first wait, so the celebration is not repeated if the sequence is started
  // again.
  progress.HasUnlockedNewLevel = false;
  ToggleInteractableObjects(false);
  if (!isInfoPopupShown) co_await Seconds(0.5);
  parrot->PlayAnimation(FlyingCharAnimStates::Happy, false);
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalHappy, {.ignoreSceneTransitionMuting = true});
  if (index >= 1) {
    parrot->QueueAnimation(FlyingCharAnimStates::Idle, true);
    SetCharacterPosition(node->Platform());
    // The saved index is the level to play next, so the star just won is the one before it: index
    // 3 pops in star 2.
    node->PlayLevelStarAnimation(index - 1, isInfoPopupShown ? 0 : LEVEL_STAR_POP_IN_DELAY,
                                 [this] { ToggleInteractableObjects(true); });
    SoundListDataExtensions::TryPlaySound(mergeSounds, MergeGameSounds::MergeSuccess,
                                          {.volume = 0.5f,
                                           .isSpatial = true,
                                           .positionX = WorldX(node->Object().Position().x),
                                           .customPitch = 1,
                                           .ignoreSceneTransitionMuting = true});
    co_return;
  }
  FlyingLevelSelection* previous =
      area > LevelType::Ocean ? Node(static_cast<LevelType>(static_cast<int>(area) - 1)) : nullptr;
  // There is no island to fly from, as when the area is Ocean, so the map is simply opened for
  // play.
  if (!previous) {
    ToggleInteractableObjects(true);
    co_return;
  }
  previous->PlayUnlockAllStarsAnimation();
  SoundListDataExtensions::TryPlaySound(
      mergeSounds, MergeGameSounds::PowerUpAppear,
      {.volume = 0.4f, .isSpatial = true, .positionX = WorldX(previous->Object().Position().x), .customPitch = 1});
  co_await waitForCharAnimComplete;
  ScrollTo(node->AnchoredPosition().x, SCROLL_MOVE_ANIM_DURATION);
  // The wait is counted from the start of the scroll, which takes 0.5 s of this 1 s. Platform() is
  // read only afterwards, because the island has moved with the content.
  co_await waitForCameraMoveComplete;
  const float unit = Unit(*canvasRect);
  const Vec3 p = node->Platform();
  // Starts and ends on the platform, so the parrot loops and lands where the arc brought it. With
  // a unit of 50 pixels the first control point is 45 to the right and 250 down, the second 150 to
  // the left and 192.5 up.
  const Bezier loop{p, {p.x + 0.9f * unit, p.y - 5 * unit, p.z}, {p.x - 3 * unit, p.y + 3.85f * unit, p.z}, p};
  MoveCharacterTo(previous->Platform(), p, loop, 360, nullptr);
}

Routine FlyingLevelSelectionManager::PlayLevelSelectionSequence(LevelType type, std::function<void()> onComplete) {
  FlyingLevelSelection* node = Node(type);
  if (!node) co_return;
  ToggleInteractableObjects(false);
  ScrollTo(node->AnchoredPosition().x, 0.25f);
  co_await Seconds(0.5);
  const float unit = Unit(*canvasRect);
  const Vec3 at = parrot->Object().Position();
  // Brings a parrot far off to the right closer, so its flight starts just outside the screen.
  // With the right edge at 1000 and a unit of 50 the limit is 1125: from 3000 it starts at 1125,
  // from 400 it starts where it is.
  const Vec3 start{std::min(at.x, MaxX(*canvasRect) + CANVAS_MAX_X_OFFSET * unit), at.y, at.z};
  const Vec3 p = node->Platform();
  const Bezier loop{p, {p.x - 0.5f * unit, p.y - 6 * unit, p.z}, {p.x + 3 * unit, p.y + 3 * unit, p.z}, p};
  node->HidePlayButton();
  SoundListDataExtensions::TryPlaySound(
      mergeSounds, MergeGameSounds::EggHatch,
      {.volume = 0.5f, .isSpatial = true, .positionX = WorldX(node->Object().Position().x)});
  MoveCharacterTo(start, p, loop, -360, std::move(onComplete));
}

// Two chains run side by side. One moves the parrot, 1 s along the arc and 1 s along the closed
// path; the other turns it for 1.5 s and then tilts it. The end of the path leads to
// OnCharacterMoveComplete, which gives input back, so callers should have turned it off.
void FlyingLevelSelectionManager::MoveCharacterTo(Vec3 startPosition, Vec3 targetPosition, Bezier path, float rotation,
                                                  std::function<void()> onComplete) {
  GameObject& bird = parrot->Object();
  targetPosition.z = bird.Position().z;
  startPosition.z = bird.Position().z;
  // Every point takes the parrot's own depth, because platform positions carry the islands' z and
  // would shift it in front of or behind the scenery.
  path.start.z = path.startControl.z = path.endControl.z = path.end.z = bird.Position().z;
  bird.SetPosition(startPosition);
  Tween::CancelAll(bird);
  Tween::RotateBy(bird, rotation, CHAR_ROTATE_AROUND_ANIM_DURATION).Ease(EaseType::easeInSine).OnComplete(this, [this] {
    Tween::RotateLocal(parrot->Object(), CHAR_TILT, CHAR_ROTATE_ANIM_DURATION).PingPong(1);
  });
  parrot->PlayAnimation(FlyingCharAnimStates::Flying, false);
  const float height = FLIGHT_ARC_HEIGHT * Unit(*canvasRect);
  charMoveTweenID =
      Tween::Value(bird, 0, 1, CHAR_MOVE_ANIM_DURATION)
          .Ease(EaseType::easeInSine)
          .OnUpdate(this,
                    [this, startPosition, targetPosition, height](float t) {
                      parrot->Object().SetPosition(MathHelper::Parabola(startPosition, targetPosition, height, t));
                    })
          .OnComplete(this, [this, path, done = std::move(onComplete)] {
            parrot->PlayAnimation(FlyingCharAnimStates::FlyingBoost, false);
            parrot->QueueAnimation(FlyingCharAnimStates::Happy, false);
            parrot->QueueAnimation(FlyingCharAnimStates::Idle, true);
            Tween::MoveAlong(parrot->Object(), path, CHAR_MOVE_ANIM_DURATION)
                .Ease(EaseType::easeOutSine)
                .OnComplete(this, [this, done] { StartRoutine(OnCharacterMoveComplete(done)); });
          });
  parrot->ToggleTrail(true);
  SoundController::Instance().PlayMainRoomToySound(
      MainRoomToysSounds::SlideDown,
      {.volume = SLIDE_VOLUME, .isSpatial = true, .positionX = WorldX(targetPosition.x), .delay = SLIDE_DELAY});
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalYaaYY);
}

// The callback is taken by value, so it stays valid however long the coroutine lives, and it may
// be empty, as after an unlock flight. The angle is reset to 0 to clear whatever the turn and tilt
// have left. The trail stays on for another half second.
Routine FlyingLevelSelectionManager::OnCharacterMoveComplete(std::function<void()> callback) {
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalPickup, {.ignoreSceneTransitionMuting = true});
  parrot->Object().SetLocalAngle(0);
  ToggleInteractableObjects(true);
  if (callback) callback();
  co_await Seconds(0.5);
  parrot->ToggleTrail(false);
}

void FlyingLevelSelectionManager::OnLevelTypeSelect(LevelType type, int levelIndex) {
  if (!interactive) return;
  FlyingGameDataManager& progress = FlyingGameDataManager::Instance();
  // Stored before either branch, because LoadLevelScene takes no arguments and the choice has to
  // be in the data manager by then.
  progress.SetSelectedLevelType(type);
  progress.SelectedLevelIndex = levelIndex;
  // Compares areas, not island states. With the third area saved, a tap on the first flies there
  // before loading, while a tap on the third loads at once, even when all its levels are done.
  if (type < progress.LevelType()) {
    mapSequenceRoutine.Stop();
    mapSequenceRoutine = StartRoutine(PlayLevelSelectionSequence(type, [this] {
      SceneTransitionController::Instance().ShowLoadingScreen({this, [] { FlyingGameController::LoadLevelScene(); }}, 0,
                                                              true);
    }));
    SoundController::Instance().PlayUISound(UISounds::ButtonClick);
  } else {
    OnClick([] { FlyingGameController::LoadLevelScene(); }, true);
  }
}

// Input goes off before the loading screen is asked for, so no island can be chosen while the
// scene is on its way out.
void FlyingLevelSelectionManager::OnClick(std::function<void()> onLoadingScreenShown, bool playSound) {
  if (playSound) SoundController::Instance().PlayUISound(UISounds::ButtonClick);
  ToggleInteractableObjects(false);
  SceneTransitionController::Instance().ShowLoadingScreen({this, std::move(onLoadingScreenShown)}, 0, false);
}

void FlyingLevelSelectionManager::OnHomeClick() {
  OnClick([this] { LoadHomeScene(); }, true);
}

void FlyingLevelSelectionManager::LoadHomeScene() {
  rewardsData->UnloadRewardsData();
  SceneTransitionController::Instance().StartRoomSceneLoad(TempDataManager::Instance().SelectedRoom);
}

// Sounds have their places in the scene's world, the map in the screen's pixels.
float FlyingLevelSelectionManager::WorldX(float pixelX) const { return MainCamera().ScreenToWorld(Vec2(pixelX, 0)).x; }

void FlyingLevelSelectionManager::OnLateUpdate() {
  // A fresh copy each frame, so the shifts made by UpdateSourcePosition do not build up from frame
  // to frame. Only the z of ambienceSoundPos is used, as x and y are overwritten below.
  Vec3 pivot = ambienceSoundPos;
  pivot.x = WorldX(scrollRect->Content().Object().Position().x);
  pivot.y = AMBIENCE_Y;
  for (AmbienceSound& sound : ambienceSounds) sound.UpdateSourcePosition(pivot);
}
