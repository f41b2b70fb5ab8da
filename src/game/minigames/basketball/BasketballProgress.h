#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "game/minigames/basketball/BasketballTypes.h"
#include "game/minigames/framework/MinigameUIManagerBase.h"

class Image;
class PortalData;
class RectTransform;
class Sprite;
class SpriteRenderer;
class Template;

NAMED_ENUM(ProgresState, InPlace, Moving)

// The bar at the top: a creature icon walks one step for each cleared level towards the trophy of this run, or the
// portal's star. Hidden once every trophy is won.
class BasketballProgress : public Component {
 public:
  static constexpr float PROGRESS_BAR_WIDTH = 977;
  static constexpr float DEFAULT_TROPHY_HEIGHT = 83;

  // Shares the controller's array, and may write the star's level into it.
  void SetTrophies(std::vector<int>* levels) { trophieLevels = levels; }
  void InitTrophy();
  // Starts the icon's step towards the trophy.
  void InitPositions();
  void MoveToNewPos();
  void MoveComplete();
  void Restart();
  bool IsActive() const { return isActive; }
  int StepCount() const;
  void SetAnimalIcon(Asset<Sprite> picture);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  int RunLength() const;
  void SetStarTrophy();
  void SetTrophy();
  void InitSteps();

  Ref<RectTransform> stepPlaceholder;
  Asset<Template> step;
  std::vector<Asset<Sprite>> trophies;
  Ref<Image> animalImage;
  Ref<Image> trophyImage;
  Asset<Sprite> star;
  Asset<PortalData> portalData;

  ProgresState state = ProgresState::InPlace;
  Vec2 animalInitialPos{0};
  Vec2 trophyInitialPos{0};
  Vec2 animalStartPos{0};
  Vec2 animalEndPos{0};
  float moveTimer = 0;
  float moveTime = 1;
  int trophyLevel = 0;
  std::vector<int>* trophieLevels = nullptr;
  bool isActive = false;
  DESIGNER_FIELDS(BasketballProgress, Component, stepPlaceholder, step, trophies, animalImage, trophyImage, star,
                  portalData)
  SHOWN_STATE(state, trophyLevel, isActive, StepCount())
};

// The prize in the basket's net: coins, a gift or the portal's star, glowing.
class BasketballReward : public Component {
 public:
  static constexpr float STAR_GLOW_POSITION_Y_OFFSET = -0.15f;

  void InitReward(const LevelData& level);
  void Show();
  void Hide();
  void SetImage(const Asset<Sprite>& picture);
  int CoinValue() const { return coinValue; }
  RewardType Reward() const { return rewardType; }

 private:
  void OnCreate() override;

  Asset<Sprite> coinSprite;
  Asset<Sprite> giftSprite;
  Asset<Sprite> starSprite;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<SpriteRenderer> glowRenderer;
  Vec3 starScale{0.25f};
  Vec3 starGlowScale{1.8f};

  int coinValue = 0;
  RewardType rewardType = RewardType::Coin;
  Vec3 originalScale{1};
  Vec3 originalGlowScale{1};
  Vec3 originalGlowPosition{0};
  DESIGNER_FIELDS(BasketballReward, Component, coinSprite, giftSprite, starSprite, spriteRenderer, glowRenderer,
                  starScale, starGlowScale)
  SHOWN_STATE(rewardType, coinValue)
};

// The kit with the progress bar. Closing the rewind popup opens no lose popup here: the controller does, with the
// run's numbers.
class BasketballUIManager : public MinigameUIManagerBase {
 public:
  BasketballProgress& Progress() const { return *progress; }
  bool ShowWatchAdPopup();

 protected:
  void OnAdPopupClose() override {}

 private:
  Ref<BasketballProgress> progress;
  DESIGNER_FIELDS(BasketballUIManager, MinigameUIManagerBase, progress)
};
