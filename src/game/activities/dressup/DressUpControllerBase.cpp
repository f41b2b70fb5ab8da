/*
 * Sets up the chosen creature, dresses and undresses it, and saves its clothes on the way out. The
 * derived scene decides when BeginDressing and CoverAndExit are called. What is worn is kept in
 * the items manager, and the buttons, the panel and Outfit ask there. Clothes go on through PutOn,
 * and React then answers with a pose. hasMask is set on entry, cleared by clothes that do not go
 * with a mask, and read at the end to decide whether the mask's texture goes too.
 */
#include "game/activities/dressup/DressUpControllerBase.h"

#include <fmt/ranges.h>

#include "engine/animation/Tween.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/activities/dressup/DressUpAnimationsController.h"
#include "game/activities/dressup/DressUpParticlesController.h"
#include "game/activities/dressup/DressupAnimal.h"
#include "game/activities/dressup/panel/ClothesPanelControllerBase.h"
#include "game/ads/ui/GlobalMessage.h"
#include "game/core/audio/SoundController.h"
#include "game/core/audio/music/MusicController.h"
#include "game/core/data/RewardsData.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/creatures/AnimalsFXManager.h"
#include "game/creatures/animation/AnimalAnimationsList.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/skins/AnimalsMasksManager.h"
#include "game/skins/editing/CustomizationItemsSkinManager.h"

REGISTER(DressUpControllerBase)

namespace {

constexpr float DIM_ALPHA = 0.1f;
constexpr float DIM_TIME = 0.15f;
constexpr float BUTTON_SHOW_TIME = 0.55f;
constexpr float BUTTON_HIDE_TIME = 0.25f;
constexpr float LOADING_SCREEN_DELAY = 0.15f;

// Read anew at each call, so the selection must not change during the scene, or SaveAndExit could
// remove another creature's mask.
AnimalTypes Kind() { return TempDataManager::Instance().SelectedAnimalForActivity; }

// A button that is still shrinking away can be called back.
void ToggleAnimatedButton(Button& button, bool isEnabled) {
  GameObject& object = button.Object();
  // A shrinking button is active but not interactable, so it counts as hidden: a second call to
  // hide it lets the shrinking finish, and a call to show it goes on below.
  if (isEnabled == (object.IsActiveSelf() && button.IsInteractable())) return;
  // Without this, a shrink still under way would switch the button off after it had been called
  // back.
  Tween::CancelAll(object);
  button.SetInteractable(isEnabled);
  if (isEnabled) {
    // Set before the button is activated, so that it does not appear at full size first.
    object.SetLocalScale(0);
    object.SetActive(true);
    Tween::Scale(object, 1, BUTTON_SHOW_TIME).Ease(EaseType::easeOutBounce);
  } else {
    Tween::Scale(object, 0, BUTTON_HIDE_TIME).OnComplete(&object, [&object] { object.SetActive(false); });
  }
}

}  // namespace

void DressUpControllerBase::OnCreate() {
  CustomizationControllerBase::OnCreate();
  // OnHomeClick is virtual, so the click reaches the derived scene's version, which calls this
  // one.
  btnHome->onClick.Add(this, &DressUpControllerBase::OnHomeClick);
  btnRemoveAllClothes->onClick.Add(this, &DressUpControllerBase::OnRemoveAllClothesClick);
  // A tap repeats the reaction to the last thing put on, even if it has since been taken off.
  dressupAnimal->OnAnimalTap.Add(this, [this] { React(lastClothStyle); });
}

void DressUpControllerBase::OnStart() {
  SceneTransitionController::Instance().HideLoadingScreen();
  MusicController::Instance().PlayMusic(Track::Main);
  // A missing key reads as true, so the bonus is given on the first visit, and the flag then stops
  // it.
  if (SavedDataHelper::GetBool(FIRST_TIME_DRESS_UP_KEY, true)) {
    GiftsDataManager::Instance().AddOrIncreaseCoinsGift(rewards->firstDressUpBonusCoins);
    SavedDataHelper::SetBool(FIRST_TIME_DRESS_UP_KEY, false);
  }
  dressupAnimal->SetTappable(false);
  fade->SetColor({0, 0, 0, 1});
  fade->Object().SetActive(true);
  ShowAnimal();
}

void DressUpControllerBase::ShowAnimal() {
  SkeletonAnimation& skeleton = dressupAnimal->AnimalSkeleton();
  itemsSkinManager->InitAndSetSkin<ClothType>(Kind(), skeleton);
  itemsSkinManager->Init<MakeUpType>(Kind());
  // Needed before PlayDressUpBye, which plays through this controller. Outfit also takes an empty
  // one to mean that the creature is not ready.
  animalController = animalAnimations->Init(skeleton);
  PlayDressUpBye(true);

  maskRenderer->SetSprite(AnimalsMasksManager::Instance().TryLoadMask(Kind()));
  // A creature may have no mask, so the sprite that was actually set decides.
  hasMask = static_cast<bool>(maskRenderer->GetSprite());
  maskRenderer->Object().SetActive(hasMask);
  animalsFXManager->AddAnimalFX(Kind(), skeleton.Object());
}

void DressUpControllerBase::BeginDressing() {
  ToggleUI(true);
  dressUpAnimationsController->StartPlayIdles();
  dressupAnimal->SetTappable(true);
}

void DressUpControllerBase::ToggleUI(bool state) {
  isUiEnabled = state;
  for (const Ref<GameObject>& object : uiObjects) object->SetActive(state);
}

void DressUpControllerBase::ShowHomeAndClothesRemoveButtons() {
  ToggleAnimatedButton(*btnHome, true);
  ToggleAnimatedButton(*btnRemoveAllClothes, !WornClothes().empty());
}

GameObject& DressUpControllerBase::AnimalObject() const { return dressupAnimal->AnimalSkeleton().Object(); }

Ref<TrackEntry> DressUpControllerBase::PlayDressUpBye(bool isLoop) {
  // Uses the idles' track, so the goodbye and the idles replace each other and do not mix. The
  // entry is returned for callers that need its duration.
  return animalController->PlayAnimation(dressUpAnimationsController->ByeAnimation(),
                                         DressUpAnimationsController::TRACK_INDEX, isLoop);
}

const OrderedMap<ClothType, std::string>& DressUpControllerBase::WornClothes() const {
  return itemsSkinManager->GetCurrentItems<ClothType>();
}

std::string DressUpControllerBase::WornClothName(const ClothGroup& types) const {
  for (const auto& [type, name] : WornClothes()) {
    if (std::ranges::count(types, type) > 0) return name;
  }
  return "";
}

std::string DressUpControllerBase::Outfit() const {
  // The controller is checked first, so the clothes are not asked for before ShowAnimal has set
  // them up.
  if (!animalController || WornClothes().empty()) return "nothing";
  std::vector<std::string> names;
  for (const auto& [type, name] : WornClothes()) names.push_back(name);
  // Sorted so that the same clothes give the same text in whatever order they went on: boots and
  // hat read "boots hat" either way.
  std::ranges::sort(names);
  return fmt::to_string(fmt::join(names, " "));
}

bool DressUpControllerBase::NeedToRemoveMask(ClothType type) const {
  const SlotAttachment* attachment = itemsSkinManager->GetClothesAttachmentData().TryGetAttachment(type);
  return hasMask && attachment && attachment->removesMask;
}

void DressUpControllerBase::PutOn(const ClothData& cloth) {
  if (NeedToRemoveMask(cloth.Type())) {
    // Taking the clothes off again does not bring the mask back, and SaveAndExit relies on this
    // flag.
    hasMask = false;
    maskRenderer->Object().SetActive(false);
    clothesPanel->ToggleMaskWarnings(false);
  }
  itemsSkinManager->AddClothItem(cloth);
  particlesController->PlayClothParticles(cloth.Type());
  ToggleAnimatedButton(*btnRemoveAllClothes, true);
}

void DressUpControllerBase::React(ClothStyleType style) {
  lastClothStyle = style;
  dressUpAnimationsController->PlayClothAnimation(style);
}

void DressUpControllerBase::ChangeCloth(const ClothData& data) {
  PutOn(data);
  React(data.style);
}

void DressUpControllerBase::ApplySet(const ClothSetData& data) {
  // Passing false leaves the remove button in place, as the parts put on next need it anyway.
  RemoveAllClothes(false);
  for (const Asset<ClothData>& part : data.setParts) PutOn(*part);
  // Once for the whole set, since a reaction for each part would cut off the one before.
  React(data.style);
}

void DressUpControllerBase::RemoveCloth() {
  const ClothGroup& types = clothesPanel->CurrentTypes();
  // With nothing of these types worn there is no puff of particles and no change to the button.
  if (!itemsSkinManager->TryRemoveItems(types, false)) return;
  for (const ClothType type : types) particlesController->PlayClothParticles(type);
  // Clothes of other types may still be on, so the button goes only with the last of them.
  ToggleAnimatedButton(*btnRemoveAllClothes, !WornClothes().empty());
}

void DressUpControllerBase::RemoveAllClothes(bool isRemoveBtnHidden) {
  itemsSkinManager->RemoveAllItems<ClothType>(false);
  clothesPanel->UpdateClothesInteraction("");
  if (isRemoveBtnHidden) ToggleAnimatedButton(*btnRemoveAllClothes, false);
}

void DressUpControllerBase::OnRemoveAllClothesClick() {
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
  RemoveAllClothes(true);
}

void DressUpControllerBase::ChangeClothType() {
  // The types are read when the load runs, not at the click, so a choice changed during the
  // dimming still counts.
  DimAndLoad([this] { clothesPanel->LoadClothType(WornClothName(clothesPanel->CurrentTypes())); });
}

void DressUpControllerBase::OnSetButtonClick() {
  DimAndLoad([this] { clothesPanel->LoadClothSets(); });
}

void DressUpControllerBase::DimAndLoad(std::function<void()> load) {
  fade->Object().SetActive(true);
  // A new request replaces one still dimming, and an earlier brightening can no longer switch the
  // fade off halfway through.
  Tween::CancelAll(fade);
  // The panel changes at the darkest moment, 0.15 s in, and the screen is clear again after
  // another 0.15 s.
  Tween::Alpha(fade, DIM_ALPHA, DIM_TIME).OnComplete(this, [this, load = std::move(load)] {
    load();
    Tween::Alpha(fade, 0, DIM_TIME).OnComplete(this, [this] { fade->Object().SetActive(false); });
  });
}

void DressUpControllerBase::OnHomeClick() {
  ToggleUI(false);
  dressupAnimal->SetTappable(false);
  SoundController::Instance().PlayUISound(UISounds::ButtonExit);
  // The back key may come while the screen is dimmed for a panel that is now gone.
  Tween::CancelAll(fade);
  fade->SetColor({0, 0, 0, 0});
  fade->Object().SetActive(true);
  // Otherwise a cheer from the last pose could sound over the goodbye.
  dressUpAnimationsController->CancelDelayedSound();
  if (GlobalMessage::IsActive()) GlobalMessage::Instance().HideMessage();
  // Keeps a second click from starting the exit again.
  btnHome->SetInteractable(false);
}

void DressUpControllerBase::CoverAndExit() {
  // Saving and unloading wait for the loading screen's callback, as the creature and the panel are
  // still in use until then.
  SceneTransitionController::Instance().ShowLoadingScreen({this, [this] { SaveAndExit(); }}, LOADING_SCREEN_DELAY);
}

RoomDestination DressUpControllerBase::HomeScene() const { return TempDataManager::Instance().SelectedRoom; }

void DressUpControllerBase::SaveAndExit() {
  clothesPanel->UnloadSets();
  clothesPanel->ClearButtonData();
  itemsSkinManager->TryRemoveNonMainSceneItemAssets<MakeUpType>();
  itemsSkinManager->SaveAndClearAssets<ClothType>();
  // Also runs for a creature that came without a mask, because hasMask is false then too.
  if (!hasMask) AnimalsMasksManager::Instance().RemoveAnimalMaskTexture(Kind());
  // Comes last, when the clothes have been saved and the panel's data let go.
  SceneTransitionController::Instance().StartRoomSceneLoad(HomeScene());
}
