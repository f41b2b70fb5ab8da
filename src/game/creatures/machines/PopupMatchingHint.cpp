/*
 * Picks the most promising recipe for a kind that the child lacks, and shows it in a bubble that
 * grows and shrinks. TryShowOrUpdateHint chooses and draws the hint, and OnUpdate carries the
 * bubble through its states frame by frame. ShowsWell sets the size it aims for, so a bubble can
 * be Active and yet have no size while something is in its way. After a run of the machine,
 * CoolDown keeps TryShowHint from doing anything until the rest is over.
 */
#include "game/creatures/machines/PopupMatchingHint.h"

#include <algorithm>
#include <array>

#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/core/popups/PopupsManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/shop/AnimalSpawnData.h"

REGISTER(MatchingHintObject)
REGISTER(PopupMatchingHint)

namespace {

constexpr int BOTH_ANIMAL_MATCH_COF = 4;
constexpr float SCALE_TOLERANCE = 0.01f;

bool IsOwned(AnimalTypes kind) { return AnimalDataManager::Instance().AnimalExists(kind); }

AnimalLifeTypes StageOf(AnimalTypes kind) { return AnimalDataManager::Instance().GetAnimalLifeType(kind); }

int OwnedParents(const AnimalCombination& hint) { return IsOwned(hint.type1) + IsOwned(hint.type2); }

int WeightOf(AnimalTypes parent) {
  switch (StageOf(parent)) {
    case AnimalLifeTypes::Egg: return 1;
    case AnimalLifeTypes::Newborn:
    case AnimalLifeTypes::Baby: return 2;
    case AnimalLifeTypes::Adult: return 3;
    default: return -1;
  }
}

// With both parents owned the sum counts fourfold, so even two eggs, (1 + 1) * 4 = 8, beat any
// pair that lacks one, whose sum is at most 6. Two adults give 24.
int PriorityOf(const AnimalCombination& hint) {
  return (WeightOf(hint.type1) + WeightOf(hint.type2)) * (OwnedParents(hint) == 2 ? BOTH_ANIMAL_MATCH_COF : 1);
}

}  // namespace

void MatchingHintObject::SetHintObjectVisuals(const AnimalCombination& hint) {
  // Relies on the order of the life stages: Egg and whatever ranks below it are drawn as an egg.
  ShowKind(*animal1, hint.type1, StageOf(hint.type1) <= AnimalLifeTypes::Egg);
  ShowKind(*animal2, hint.type2, StageOf(hint.type2) <= AnimalLifeTypes::Egg);
  ShowKind(*result, hint.resultType, false);
}

void MatchingHintObject::ShowKind(SpriteRenderer& picture, AnimalTypes kind, bool asEgg) const {
  // The entry is found by the kind's enum name, so the names in the file must match the enum.
  const auto entry = Resources::Load<AnimalSpawnData>(shopEntries + "#" + EnumName(kind));
  picture.SetSprite(asEgg ? entry->Egg() : entry->GrownUp());
  // Set along with the sprite, because the same picture can change from egg to grown-up between
  // hints.
  picture.Object().SetLocalScale(asEgg ? eggScale : grownUpScale);
}

std::optional<AnimalCombination> PopupMatchingHint::ChooseHint(const std::vector<AnimalCombination>& hints) {
  std::optional<AnimalCombination> best;
  for (const AnimalCombination& hint : hints) {
    // Only a strictly higher priority replaces the best, so on a tie the earlier recipe stays.
    if (!IsOwned(hint.resultType) && (!best || PriorityOf(hint) > PriorityOf(*best))) best = hint;
  }
  return best;
}

// For a hint that is already up, true leaves the pictures alone and restarts its time, while false
// draws and shows it again and lets its time run on. Once no recipe gives a new kind, the bubble
// goes.
void PopupMatchingHint::TryShowOrUpdateHint(bool ignoreVisualUpdateIfSame) {
  const std::optional<AnimalCombination> hint = ChooseHint(hintData->Combinations());
  if (!hint) return Hide();
  const bool isSame = hint->resultType == currentlyShownHint;
  if (!isSame || !ignoreVisualUpdateIfSame) {
    hintObject->SetHintObjectVisuals(*hint);
    Show();
    // Not even the first frame of its growing where the view would show it badly.
    if (!ShowsWell()) Object().SetLocalScale(scale = 0);
  }
  if (!isSame || ignoreVisualUpdateIfSame) activeTimer = 0;
  popupType = OwnedParents(*hint) == 2 ? PopupType::Hint : PopupType::OptionalHint;
  currentlyShownHint = hint->resultType;
}

void PopupMatchingHint::TryShowHint() {
  if (state != PopupState::CoolDown) TryShowOrUpdateHint(false);
}

void PopupMatchingHint::Hide() {
  // Forgotten here, so the same recipe counts as new the next time and is drawn in full.
  currentlyShownHint = AnimalTypes::None;
  activeTimer = 0;
  PopupBase::Hide();
}

void PopupMatchingHint::BeginCoolDown() {
  Hide();
  coolDownTimer = 0;
  // Set after Hide, so that CoolDown holds whatever state Hide leaves.
  state = PopupState::CoolDown;
}

void PopupMatchingHint::EndCoolDown() {
  if (state == PopupState::CoolDown) state = PopupState::Inactive;
}

bool PopupMatchingHint::HasHintWithParents(int count) const {
  return std::ranges::any_of(hintData->Combinations(), [count](const AnimalCombination& hint) {
    return !IsOwned(hint.resultType) && OwnedParents(hint) >= count;
  });
}

void PopupMatchingHint::OnStart() {
  PopupBase::OnStart();
  if (const Ref<RoomBase> room = RoomBase::Current()) {
    // A control that comes or goes moves neither camera nor screen, so ShowsWell would keep its
    // old answer unless told to look again.
    room->UIManager().TopControlsChanged().Add(this, &PopupMatchingHint::LookAgain);
  }
}

bool PopupMatchingHint::IsCurrentlyShownEggExists() const { return IsOwned(currentlyShownHint); }

void PopupMatchingHint::OnUpdate() {
  switch (state) {
    case PopupState::Inactive: break;
    case PopupState::BeginShow:
      // In a bad view the target is 0, which is soon reached; the state still becomes Active, and
      // the bubble grows from there once the view allows.
      if (ScaleTowards(ShowsWell() ? 1 : 0)) state = PopupState::Active;
      break;
    case PopupState::BeginHide:
      if (ScaleTowards(0)) state = PopupState::Inactive;
      break;
    case PopupState::Active:
      if (const float target = ShowsWell() ? 1 : 0; scale != target) ScaleTowards(target);
      // Only an OptionalHint uses up its time; for a Hint the timer stands still.
      if (popupType == PopupType::OptionalHint) activeTimer += Time::Delta();
      if (IsCurrentlyShownEggExists() || activeTimer >= activeTime) Hide();
      break;
    case PopupState::CoolDown:
      // The shrinking of BeginHide does not run in this state, so it is done here.
      ScaleTowards(0);
      coolDownTimer += Time::Delta();
      if (coolDownTimer < coolDownTime) break;
      // Must come before TryShowHint, which refuses during CoolDown.
      EndCoolDown();
      TryShowHint();
      break;
  }
}

// Within 0.01 the scale snaps to the target, as from 0.995 to 1. Active compares the two exactly,
// so without the snap it might keep stepping.
bool PopupMatchingHint::ScaleTowards(float target) {
  StepScale(target);
  if (std::abs(scale - target) > SCALE_TOLERANCE) return false;
  Object().SetLocalScale(scale = target);
  return true;
}

bool PopupMatchingHint::ShowsWell() {
  const Ref<RoomBase> room = RoomBase::Current();
  if (!room) return true;
  // Behind a popup's shade it would only stand dim, half under the popup. The view's answer is kept for when the last
  // popup closes.
  if (room->PopupsManager().IsBlocking()) return false;
  const Camera& camera = room->GameCamera();
  // Packs the camera's x and y with its size, so that one comparison notices both a move and a
  // zoom.
  const Vec3 view(Vec2(camera.Object().Position()), camera.OrthographicSize());
  const Vec2 screen = camera.PixelSize();
  if (view == lastCamera && screen == lastScreen) return showsWell;
  lastCamera = view;
  lastScreen = screen;
  return showsWell = ShowsWellFrom(camera);
}

// Where the bubble stands on the screen once it has grown to its full size, whatever it has shrunk to now: whole, and
// under none of the controls at the top.
bool PopupMatchingHint::ShowsWellFrom(const Camera& camera) const {
  const GameObject& pictures = hintObject->Object();
  const Ref<SpriteRenderer> bubble = pictures.GetComponent<SpriteRenderer>();
  const Ref<GameObject> parent = Object().Parent();
  // With nothing to measure, the bubble is allowed to show.
  if (!bubble || !parent) return true;
  const Rect local = bubble->LocalRect();
  const std::array corners{local.Min(), Vec2(local.x, local.Max().y), local.Max(), Vec2(local.Max().x, local.y)};
  const View view = camera.GetView();
  // Starts inside out, so that the first corner sets both ends.
  Vec2 min(Math::INFINITE), max(-Math::INFINITE);
  for (const Vec2& corner : corners) {
    // The hint's own scale is left out on purpose of the measure, as it may be 0 just now. With
    // pictures at (0, 3) and scale 0.5, the corner (2, 1) gives (1, 3.5) even while the bubble is
    // shrunk.
    const Vec3 inHint = pictures.LocalPosition() + pictures.LocalScale() * Vec3(corner, 0);
    const Vec2 pixel = view.WorldToPixel(parent->TransformPoint(Object().LocalPosition() + inHint));
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  const Vec2 screen = camera.PixelSize();
  // Touching the screen's edge is still whole; only a part beyond it counts as cut.
  if (min.x < 0 || min.y < 0 || max.x > screen.x || max.y > screen.y) return false;
  return !RoomBase::Instance().UIManager().CoversAtTop(Rect::FromMinMax(min, max));
}
