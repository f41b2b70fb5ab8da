/*
 * Runs the dressing screen on the beach. On start it may swap in the winter scenery, moves the
 * music's sources and lets dressing begin after a short greeting. The layout is worked out from
 * the screen's shape at the start and again on each UpdateAssets. Leaving starts the cover and a
 * looping goodbye, and the music's positions are reset when the outfit is saved.
 */
#include "game/activities/dressup/DressupControllerBeach.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "engine/ui/Image.h"
#include "game/core/audio/music/MainGameMusic.h"
#include "game/core/audio/music/MusicController.h"
#include "game/core/util/MathHelper.h"
#include "game/creatures/animation/SpineObjectOptimiser.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/progression/christmas/ChristmasGiftDataBase.h"
#include "game/rooms/scenery/characters/PenguinAnimator.h"

REGISTER(DressupControllerBeach)

namespace {

constexpr const char* CHRISTMAS_BACKGROUND_PATH = "Backgrounds/fullbeach_dressup_backgroundWinter";
constexpr const char* CHRISTMAS_PENGUIN_PATH = "ChristmasGifts/Prefabs/Penguin";
constexpr Vec3 FROM_PERCH_TO_GROUND{0, -1.4f, 0};
constexpr Vec2 OUT_OF_EARSHOT{100, 0};
constexpr float GREETING_TIME = 2;

// Where the creature stands on a narrow screen and on a wide one.
constexpr float NARROW_ASPECT = 1.34f;
constexpr float NARROW_ANIMAL_X = 2.35f;
constexpr float WIDE_ASPECT = 2.34f;
constexpr float WIDE_ANIMAL_X = 1.35f;
constexpr float MIN_ASPECT_FOR_CHARACTER = 2;

}  // namespace

void DressupControllerBeach::OnStart() {
  DressUpControllerBase::OnStart();
  // Has to come before AdjustBackgroundPosition, which places whichever character is in
  // backgroundChar by then.
  CheckChristmasAssetsAndUpdate();
  MainGameMusic& music = MusicController::Instance().MainMusic();
  music.SetMusicSourcePosition(WorldTypeMusic::Room, OUT_OF_EARSHOT);
  music.SetMusicSourcePosition(WorldTypeMusic::Beach, {0, 0});
  fade->SetColor({0, 0, 0, 0});
  fade->Object().SetActive(false);
  CallAfter(GREETING_TIME, [this] { BeginDressing(); });
  AdjustBackgroundPosition();
}

bool DressupControllerBeach::IsChristmasBackgroundEnabled() {
  // Both are needed: the event must be on and the snow gift already unlocked.
  const ChristmasEventDataManager& christmas = ChristmasEventDataManager::Instance();
  return christmas.IsChristmasEventEnabled() && christmas.IsGiftUnlocked(ChristmasGiftTypes::Snow);
}

void DressupControllerBeach::CheckChristmasAssetsAndUpdate() {
  if (!IsChristmasBackgroundEnabled()) return;
  backgorund->SetSprite(Resources::Load<Sprite>(CHRISTMAS_BACKGROUND_PATH));
  GameObject& parrot = backgroundChar->Object();
  // The parent and position are read before the parrot is destroyed, as the penguin takes its
  // place 1.4 lower.
  const Placement place{.parent = parrot.Parent(), .position = parrot.Position() + FROM_PERCH_TO_GROUND};
  parrot.DestroyNow();
  const auto penguin = Instantiate<PenguinAnimator>(Resources::Load<Template>(CHRISTMAS_PENGUIN_PATH), place);
  penguin->SpineObjectOptimiser().SetEnabled(false);
  backgroundChar = penguin;
}

void DressupControllerBeach::UpdateAssets() {
  DressUpControllerBase::UpdateAssets();
  AdjustBackgroundPosition();
}

void DressupControllerBeach::AdjustBackgroundPosition() {
  const Vec2 screen = Screen::Size();
  const float aspect = screen.x / screen.y;
  gameParentObject->SetPosition(Vec3(0));  // Or each resize would add to the last one's shift.
  Vec3 place = AnimalObject().Position();
  // The wider the screen, the further left the creature stands. Halfway, at an aspect of 1.84, x
  // is 1.85.
  place.x = MathHelper::Remap(aspect, NARROW_ASPECT, WIDE_ASPECT, NARROW_ANIMAL_X, WIDE_ANIMAL_X);
  AnimalObject().SetPosition(place);

  backgroundChar->Object().SetActive(aspect >= MIN_ASPECT_FOR_CHARACTER);
  if (aspect < MIN_ASPECT_FOR_CHARACTER) return;
  backgroundChar->Init();
  // How far the character reaches past the screen's right edge, in world units. With its bound at
  // 9.5 and the edge at 9, everything under gameParentObject moves left by 0.5.
  const float overhang = backgroundChar->RightBound().Position().x - MainCamera().ScreenToWorld(Vec2(screen.x, 0)).x;
  if (overhang > 0) gameParentObject->Translate({-overhang, 0, 0});
}

void DressupControllerBeach::OnHomeClick() {
  DressUpControllerBase::OnHomeClick();
  CoverAndExit();
  fade->Object().SetActive(false);
  PlayDressUpBye(true);
}

void DressupControllerBeach::SaveAndExit() {
  DressUpControllerBase::SaveAndExit();
  // The positions were set on the shared music controller, so they would outlast this screen if
  // they were not reset.
  MusicController::Instance().MainMusic().ResetAllSourcePositions();
}
