#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/animation/Bezier.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "game/core/scenes/UIAndAspectManagerBase.h"
#include "game/minigames/flying/LevelType.h"

class AudioClip;
class AudioSource;
class Button;
class FlyingGameLevelHatData;
class FlyingGameLevelsListData;
class FlyingGameRewardsDataList;
class FlyingLevelSelection;
class FlyingLevelSelectionChar;
class Image;
class InfoPopupController;
class MergeGameSoundListData;
class RectTransform;
class ScrollView;
class Sprite;

// The flying map: an island for each area on one wide picture, the parrot on the one being played. It first hands
// over what was won (the clothes, then the hat), then celebrates: a new star pops in, or the parrot flies on to the
// island that has opened. A tap on an open island plays it; a finished one is flown to first.
class FlyingLevelSelectionManager : public UIAndAspectManagerBase {
 public:
  static constexpr float SCREEN_POS_X_TARGET_OFFSET = 200;
  static constexpr float CHAR_ROTATE_ANIM_DURATION = 0.25f;
  static constexpr float CHAR_ROTATE_AROUND_ANIM_DURATION = 1.5f;
  static constexpr float CHAR_MOVE_ANIM_DURATION = 1;
  static constexpr float CHAR_MOVE_INIT_POS_Z = 5.004f;
  static constexpr float SCROLL_MOVE_ANIM_DURATION = 0.5f;
  static constexpr float HOME_BUTTON_POPUP_SCALE = 1.2f;
  static constexpr float HOME_BUTTON_POPUP_DURATION = 0.4f;
  static constexpr float INFO_POPUP_HAT_HEIGHT_OFFSET = 70;
  static constexpr float INFO_POPUP_HAT_SCALE = 1.6f;
  static constexpr float INFO_POPUP_CLOTHES_SCALE = 2;
  static constexpr float INFO_POPUP_MESSAGE_SCALE = 1.7f;
  static constexpr float LEVEL_STAR_POP_IN_DELAY = 0.5f;
  static constexpr float CANVAS_MAX_X_OFFSET = 2.5f;
  static constexpr float GIFT_BUTTON_POPIN_LENGTH = 0.5f;
  static constexpr float FADE_ALPHA = 0.65f;

  // A loop of the parrot's sound that pans with the map.
  struct AmbienceSound {
    std::string name;
    Asset<AudioClip> clip;
    float volume = 1;
    float maxDistance = 20;
    float xPositionOffset = 0;
    RECORD_FIELDS(name, clip, volume, maxDistance, xPositionOffset)

    Ref<AudioSource> source;
    void Play();
    void Stop();
    void UpdateSourcePosition(Vec3& pivot);
  };
  // A balloon that bobs in the sky of the map.
  struct BackgroundBalloon {
    std::string name;
    Ref<RectTransform> balloon;
    Ref<RectTransform> targetPosition;
    float animLength = 3;
    RECORD_FIELDS(name, balloon, targetPosition, animLength)
    void Init() const;
  };

  bool IsInteractive() const { return interactive; }

 protected:
  void CustomCloseLogic() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  void SetLevelsData();
  void InitBackgroundObjects();
  void SetInitialScrollPosition();
  void TryInitLevelUnlockCoroutine();
  bool TryShowGiftButton();
  void ShowGiftButton(Asset<Sprite> hatSprite, Asset<Sprite> message, Vec3 flyOutTarget, float scale,
                      float heightOffset);
  void HideGiftButton();
  void ShowGiftPopup(Asset<Sprite> hatSprite, Asset<Sprite> message, Vec3 flyOutTarget, float scale,
                     float heightOffset);
  void OnInfoPopupClose();
  void PlayHomeButtonPopup();
  Routine PlayLevelTypeUnlockSequence();
  Routine PlayLevelSelectionSequence(LevelType type, std::function<void()> onComplete);
  void MoveCharacterTo(Vec3 startPosition, Vec3 targetPosition, Bezier path, float rotation,
                       std::function<void()> onComplete);
  Routine OnCharacterMoveComplete(std::function<void()> callback);
  float GetContentTargetPosX(float initialPosX) const;
  float ContentX(float targetPosX) const;
  void SetScrollRectPosition(float targetPosX);
  void ScrollTo(float targetPosX, float duration);
  void SetCharacterPosition(Vec3 position);
  void ToggleScrollRaycast(bool isOn);
  void ToggleLevelButtons(bool isOn);
  void ToggleInteractableObjects(bool isOn);
  void OnLevelTypeSelect(LevelType type, int levelIndex);
  void OnClick(std::function<void()> onLoadingScreenShown, bool playSound);
  void OnHomeClick();
  void LoadHomeScene();
  FlyingLevelSelection* Node(LevelType type) const;
  float WorldX(float pixelX) const;

  Ref<FlyingLevelSelectionChar> parrot;
  Asset<FlyingGameLevelsListData> data;
  Asset<FlyingGameRewardsDataList> rewardsData;
  Asset<FlyingGameLevelHatData> hatSkins;
  Asset<MergeGameSoundListData> mergeSounds;
  std::vector<Ref<FlyingLevelSelection>> levels;
  Ref<Button> homeButton;
  Ref<Button> giftButton;
  Ref<InfoPopupController> infoPopup;
  Asset<Sprite> hatMessage;
  Asset<Sprite> clothesMessage;
  Ref<RectTransform> canvasRect;
  Ref<ScrollView> scrollRect;
  Ref<GameObject> scrollRaycast;
  Ref<Image> fade;
  std::vector<BackgroundBalloon> balloons;
  std::vector<AmbienceSound> ambienceSounds;

  Tween charMoveTweenID;  // The parrot's flight along its arc, to cancel it by.
  // Between the steps of the celebrations: the parrot's happy jump, then the map's scroll to the new island.
  const Seconds waitForCharAnimComplete{2};
  const Seconds waitForCameraMoveComplete{1};
  bool isInfoPopupShown = false;
  bool interactive = false;
  RoutineHandle mapSequenceRoutine;
  std::map<LevelType, Ref<FlyingLevelSelection>> levelsDictionary;
  Vec3 ambienceSoundPos{0, 0, -2.5f};
  Vec2 hatGiftSize{375, 375};
  DESIGNER_FIELDS(FlyingLevelSelectionManager, UIAndAspectManagerBase, parrot, data, rewardsData, hatSkins, mergeSounds,
                  levels, homeButton, giftButton, infoPopup, hatMessage, clothesMessage, canvasRect, scrollRect,
                  scrollRaycast, fade, balloons, ambienceSounds)
  SHOWN_STATE(interactive, isInfoPopupShown)
};
