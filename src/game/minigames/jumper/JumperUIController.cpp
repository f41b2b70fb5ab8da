/*
 * Places the gift box and the creature's marker on the progress bar by one shared scale, and
 * switches the buttons, the score and the creatures beside the popups. The marker needs a call
 * every frame to glide to its place, while the other setters take effect at once. The rewind and
 * the result popups share the same creatures, so each of them sets the perch and the left
 * creature's place before it shows.
 */
#include "game/minigames/jumper/JumperUIController.h"

#include "engine/base/routines/Time.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

namespace MiniGames::Jumper {

REGISTER(JumpButton)
REGISTER(JumperUIController)

namespace {

// Units of the bar a second. Multiplied by the frame's time, it makes the marker equally fast at
// any frame rate.
constexpr float MARKER_SPEED = 100;

}  // namespace

// Row 0 gives 0 and lastLevelTop gives the bar's height less that of the gift box, so that the box
// still fits at the top. On a bar of 500 with a box of 100, row 20 of 40 gives 200. lastLevelTop
// is the divisor and must not be 0.
float JumperUIController::HeightOnBar(int row, int lastLevelTop) const {
  return static_cast<float>(row) / static_cast<float>(lastLevelTop) * (rectProgress->Height() - rectGiftBox->Height());
}

void JumperUIController::SetUpProgressUI(int levelTop, int lastLevelTop, float offset) {
  rectGiftBox->SetAnchoredPosition({0, HeightOnBar(levelTop, lastLevelTop) + offset});
}

void JumperUIController::UpdateAnimalPosUI(int score, int lastLevelTop) {
  // A score above the last level's top would lead past the bar, so the marker stops at its end.
  const float target = std::min(rectProgress->Height(), HeightOnBar(score, lastLevelTop));
  rectAnimal->SetAnchoredY(Math::MoveTowards(rectAnimal->AnchoredPosition().y, target, MARKER_SPEED * Time::Delta()));
}

void JumperUIController::SetAnimalMarker(AnimalTypes kind) {
  rectAnimal->GetComponent<Image>()->SetSprite(
      Resources::Load<Sprite>("creatures/kinds/" + EnumName(kind) + "#bubble"));
}

void JumperUIController::SetGiftboxVisibility(bool isShown) { rectGiftBox->Object().SetActive(isShown); }

void JumperUIController::DisableProgressUI() {
  uiProgress->SetActive(false);
  SetGiftboxVisibility(false);
}

void JumperUIController::SetScoreText(int score) { textScore->SetText(std::to_string(score)); }

void JumperUIController::SetRetryButtonState(bool isShown) { LosePopupReplayButton()->Object().SetActive(isShown); }

void JumperUIController::SetBackButtonState(bool isShown) { HomeButton()->Object().SetActive(isShown); }

void JumperUIController::SetJumpButtonStatus(bool isShown) {
  btnLeft->SetActive(isShown);
  btnRight->SetActive(isShown);
}

void JumperUIController::StandLeftOnlooker(bool underUmbrella) {
  if (PopupAnimals().empty()) return;
  GameObject& left = PopupAnimals().front()->Object();
  Vec3 at = left.LocalPosition();
  // The place is noted on the first call only, and later calls count from it. Reading it afresh
  // would push the creature further out with each rewind.
  if (!leftOnlookerX) leftOnlookerX = at.x;
  at.x = *leftOnlookerX - (underUmbrella ? umbrellaStepOut : 0);
  left.SetLocalPosition(at);
}

void JumperUIController::EnablePopupCameraForRewind() {
  if (perch) perch->SetActive(true);
  StandLeftOnlooker(true);
  TogglePopupCamera(true);
  const std::vector<AnimationRef>& animations = isInSpace ? spacePopupAnimations : popupAnimations;
  // Each creature needs an entry in the chosen list, as at() throws when the list is shorter.
  for (size_t i = 0; i < PopupAnimals().size(); ++i) PopupAnimals()[i]->Play(animations.at(i), true);
}

void JumperUIController::ShowWinPopup(const std::optional<RewardData>& result, bool updateSkin) {
  if (perch) perch->SetActive(false);
  StandLeftOnlooker(false);
  MinigameUIManagerBase::ShowWinPopup(result, updateSkin);
}

void JumperUIController::ShowLosePopup(const std::optional<RewardData>& result, bool updateSkin) {
  if (perch) perch->SetActive(false);
  StandLeftOnlooker(false);
  MinigameUIManagerBase::ShowLosePopup(result, updateSkin);
}

}  // namespace MiniGames::Jumper
