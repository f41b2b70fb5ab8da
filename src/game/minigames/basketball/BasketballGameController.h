#pragma once

#include <vector>

#include "game/creatures/AnimalTypes.h"
#include "game/minigames/basketball/BasketballProgress.h"
#include "game/minigames/basketball/BasketballTypes.h"
#include "game/minigames/framework/MinigameControllerBase.h"

class BasketballCannon;
class BasketballCheerleader;
class BasketballClothesData;
class BasketballPlayer;
class BasketballReferee;
class CustomizationSkinsManager;
class PortalData;
class SkeletonAnimation;
class Template;
class BasketballAnimalBase;
class ClothData;

// One visit to the court: the creatures queue, the cannon shoots them one by one at the basket, and each score takes
// the prize in the net and moves the basket on. The run is won at the next trophy (or the portal's star), and lost
// when every creature has missed. Once every trophy is won, each visit is an endless run against the best score.
// This file's .cpp has the start, the levels and the shots; BasketballGameEnding.cpp the rewards, the end and the way
// home.
class BasketballGameController : public MinigameController<BasketballUIManager> {
 public:
  static constexpr const char* SCROLL_TO_TROPHIES_FLAG = "scrollToTrophy";
  static constexpr const char* ALL_TROPHIES_FLAG = "AllTrophiesCollected";
  static constexpr const char* END_AD_EVENT_NAME = "BasketballEnd";
  static constexpr const char* HIGHSCORE_FLAG = "BasketballHighscore";
  static constexpr const char* PLAYER_COSTUME = "basketball_player";
  static constexpr const char* REFEREE_COSTUME = "basketball_referee";
  static constexpr const char* CHEERLEADER_COSTUME = "basketball_cheerleader";
  // The whistle and the yellow card.
  static constexpr const char* REFEREE_PROPS = "referee";
  // Fills the places for which too few kinds have grown up.
  static constexpr AnimalTypes FILLER_KIND = AnimalTypes::StrawberryFluff;

  static bool IsTrophyOwned(int trophyLevel);
  static void SetTrophyOwned(int trophyLevel, bool isOwned);
  static void ScrollToTrophiesOnHomeReturn();
  // The kinds for a visit, in the order in which they are handed out: the referee's first when it is among them.
  static std::vector<AnimalTypes> PickRandomSkins(const std::vector<AnimalTypes>& available, AnimalTypes referee,
                                                  int players, int cheerleaders);

  // For testers: wins the next trophy at once, with the coins of the levels before it.
  void DebugEndLevel();
  // For testers: the basket moves to that level of the table, and the game goes on from there.
  void DebugPlayLevel(int level);
  // The scene may bind it; nothing calls it.
  void BeginGameplay();
  bool IsAllCheerleadersActive() const;
  bool IsRefereeEnabled() const;

  BasketballGameState State() const { return state; }
  int CurrentLevel() const { return currentLevel; }
  // The creatures still in play.
  int InQueue() const { return static_cast<int>(gamePlayAnimals.size()); }
  const LevelData& Level() const;
  int LevelCount() const { return static_cast<int>(levelData.size()); }
  const BasketballCannon& Cannon() const { return *cannon; }
  // The middle of the basket's ring, in the world: now, and as its movement will have it so much later.
  Vec3 BasketPosition() const;
  Vec3 PredictBasketPosition(float seconds) const;
  bool IsRewardShown() const;
  // For testers and plays: the barrel's angle whose arc comes down through the ring within `tolerance` of its middle,
  // where the basket will be by then: the one nearest to `near`, or else the steepest, whose flier drops in rather than
  // skims the rim. `lead` is how long before the shot leaves.
  std::optional<float> AimIntoBasket(float lead = 0, std::optional<float> near = std::nullopt,
                                     float tolerance = 0.18f) const;

 private:
  std::string InterstitialEventName() const override { return END_AD_EVENT_NAME; }
  bool ShouldReturnToDefaultRoom() const override { return isTrophyCollected; }
  void OnHomeButtonClick() override;
  void OnInterstitialEnd(bool wasShown) override;
  void OnFinishRewindAd(bool isSuccess) override;
  void Retry() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void UpdateAssets() override;

  void SetState(BasketballGameState value);
  float HalfWidth() const;
  void UpdateAreaWidth();
  void FitCamera();

  void GetAvailableSkins();
  void InitBasketballPlayers();
  void InitReferee();
  void InitCheerleaders();
  void SetAnimalsSkins();
  void SetSkin(BasketballAnimalBase& creature, AnimalTypes kind, const std::string& costume,
               const std::vector<Asset<ClothData>>& clothes);
  void BeginIntro();

  void InitLevel();
  bool TryGiveTrophy();
  void GiveTrophyGift();
  void SetBasketSize();
  void SetReward();
  void SetBasketPosition();
  void SetBasketAnimation();
  void UpdateLevelTransition();
  void UpdateGameplay();
  void TryCannonEquipAnimal(bool isCannonAbleToEquip);

  void MountNextAnimal(BasketballPlayer& shot);
  void TakeLevelReward(Vec3 position);
  void InitNewLevel(BasketballPlayer& player);
  void IncreaseLevel();
  void RemoveGamePlayAnimal(BasketballPlayer& player);
  void CheckGameState();
  void GameLose();
  void GameLost();
  void GameComplete();
  RewardData CreateRewardData() const;
  void PartialRestart();
  void SetCheerleadersIdleSounds(bool canPlay);
  void UnloadAnimalSkins();

  Ref<GameObject> cameraRig;  // Raised with the camera's size, so that the floor stays at the bottom.
  float minHalfWidth = 8.9f;  // What a narrow screen still sees of the court.
  Vec3 gravity{0, -8, 0};
  Ref<GameObject> leftWall;
  Ref<GameObject> rightWall;
  OptionalAsset<Template> coinHitFX;
  OptionalAsset<Template> starHitFX;
  Ref<GameObject> basketLarge;
  Ref<GameObject> basketFrame;
  Ref<BasketballCannon> cannon;
  Ref<BasketballReward> reward;
  std::vector<Ref<GameObject>> waitingSpots;
  AnimalTypes refereeAnimalType = AnimalTypes::FluffyDeer;
  Ref<BasketballReferee> referee;
  std::vector<Ref<BasketballPlayer>> players;
  std::vector<Ref<BasketballCheerleader>> cheerleaders;
  std::vector<LevelData> levelData;
  std::vector<int> trophieLevels;
  Asset<PortalData> portalData;
  Ref<CustomizationSkinsManager> skinsManager;
  Asset<BasketballClothesData> clothData;

  BasketballGameState state = BasketballGameState::Init;
  int currentLevel = 0;
  bool endlessMode = false;
  int endlessLevelCount = 0;
  std::vector<Ref<BasketballPlayer>> gamePlayAnimals;
  std::vector<AnimalTypes> skinNames;
  std::vector<AnimalTypes> availableSkins;
  int initialCoinValue = 0;
  int winsInRow = 0;
  bool isLevelRewardTaken = false;
  bool isTrophyCollected = false;
  bool isDressed = false;
  float slowSpeed = 2;
  float fastSpeed = 4;
  float amplitude = 1.6f;
  float levelTransitionTime = 0.6f;
  float speed = 0;
  float posXTimer = 0;
  float posYTimer = 0;
  float lerpTimer = 0;
  Ref<GameObject> activeBasket;
  Vec3 activeBasketBeginPos{0};
  Vec3 activeBasketEndPos{0};
  Vec3 basketFrameBeginPos{0};
  Vec3 basketFrameEndPos{0};
  float initialCameraSize = 0;
  Vec3 initialRigPosition{0};

  DESIGNER_FIELDS(BasketballGameController, MinigameControllerBase, cameraRig, minHalfWidth, gravity, leftWall,
                  rightWall, coinHitFX, starHitFX, basketLarge, basketFrame, cannon, reward, waitingSpots,
                  refereeAnimalType, referee, players, cheerleaders, levelData, trophieLevels, portalData, skinsManager,
                  clothData)
  SHOWN_STATE(state, currentLevel, endlessMode, endlessLevelCount, isLevelRewardTaken, isTrophyCollected, winsInRow,
              InQueue())
};
