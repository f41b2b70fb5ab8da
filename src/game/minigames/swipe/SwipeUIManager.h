#pragma once

#include <optional>
#include <vector>

#include "game/minigames/framework/MinigameUIManagerBase.h"

class AudioClip;
class Image;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
class Text;
class UIPulsate;

// The swipe game's screens: the win popup with its gift bar, and the lose popup with how many balloons were popped.
// Behind the popups the pool darkens, and stays dark from the second chance's offer on to the lose popup.
class SwipeUIManager : public MinigameUIManagerBase {
 public:
  static constexpr float BAR_ANIM_DURATION = 1.75f;
  static constexpr float BAR_ANIM_DELAY = 0.4f;
  static constexpr float FADE_TIME = 0.5f;

  // The bar fills from `from` to `giftProgress`; a full one offers the gift, which leads home.
  void ShowGiftPopup(float from, float giftProgress);
  // A level without power-ups shows only the balloons.
  void SetStatsText(int balloons, int totalBalloons, int powerups, int totalPowerups);
  void ShowRewind();
  void ShowLosePopup(const std::optional<RewardData>& result, bool updateSkin = false) override;
  // The pool darkens behind the popups, or clears again, over half a second.
  void ToggleFade(bool on);
  float ShownGiftProgress() const;

  Event<> OnLosePopupShown;

 protected:
  void OnAdPopupClose() override;

 private:
  void OnUpdate() override;
  // Sparkles at the fill's end.
  void PlaceFillParticles(float fill);
  // Behind the second chance's popup the coin bar stays lit, for its price; behind the others it is shaded with the
  // rest, as in the other games.
  void PlaceFade(bool overCoins);
  // The full bar: the gift at its end glows, sparkles and breathes.
  void GiftUnlockSequence();

  Ref<Image> giftBarFill;
  Ref<GameObject> giftBox;        // At the bar's end; it tips once the bar is full.
  Ref<GameObject> poppedPicture;  // In the gift's place while the bar is not full.
  Ref<Text> balloonsCollectedText;
  OptionalRef<GameObject> losePopupFloater;  // Her empty ring bobbing by the lose popup.
  OptionalRef<Image> fade;
  Color fadeColor{0, 0, 0, 0.5f};
  OptionalRef<RectTransform> fillParticleRect;  // In the bar, anchored at its left end.
  OptionalRef<ParticleSystem> fillParticles;
  OptionalRef<GameObject> giftSparkles;
  OptionalRef<ParticleSystem> rewardParticles;
  OptionalRef<UIPulsate> giftPulsateComponent;
  std::vector<Ref<Image>> rewardFx;  // Rays behind the gift, shown once it is won.
  OptionalAsset<AudioClip> fillSound;

  Ref<Text> powerupsCollectedText;
  Ref<GameObject> powerupsCollectedIcon;  // With the label, left out where the level has no power-up.
  float barFrom = 0;
  float barTo = 0;
  float barTime = -1;
  std::optional<int> fadeUnderCoins;  // The fade's own place among the canvases: under the coin bar.
  DESIGNER_FIELDS(SwipeUIManager, MinigameUIManagerBase, giftBarFill, giftBox, poppedPicture, balloonsCollectedText,
                  losePopupFloater, fade, fadeColor, fillParticleRect, fillParticles, giftSparkles, rewardParticles,
                  giftPulsateComponent, rewardFx, fillSound, powerupsCollectedText, powerupsCollectedIcon)
  SHOWN_STATE(ShownGiftProgress())
};

// One shot left: a little swim ring. Spent, it breaks into pieces that fly apart and fade; marked for a power-up, it
// shows a star and turns, at the same angle as the others so marked.
class SwipeAndShootMoveObject : public Component {
 public:
  void SetActive();
  // With its pieces flying off, or gone at once.
  void SetConsumed(bool showParts);
  void EnablePowerupDisplay(float globalRotation);
  bool PowerupDisplayEnabled() const;
  float PowerupFxRotation() const;
  bool Active() const { return active; }

 private:
  void OnEnable() override;
  void OnUpdate() override;

  Ref<SpriteRenderer> spriteFull;
  OptionalRef<SpriteRenderer> shadow;
  OptionalRef<ParticleSystem> particles;
  Ref<SpriteRenderer> powerupIcon;
  float powerupFxRotateSpeed = 90;  // Degrees a second.
  std::vector<Ref<SpriteRenderer>> spriteParts;
  std::vector<Vec3> partPositions;  // Where each piece flies to.
  std::vector<Vec3> initialPartPositions;
  bool active = false;
  DESIGNER_FIELDS(SwipeAndShootMoveObject, Component, spriteFull, shadow, particles, powerupIcon, powerupFxRotateSpeed,
                  spriteParts, partPositions)
  SHOWN_STATE(active)
};

// The shots left, as swim rings in a row: down the side on a wide screen, along the top on a narrower one.
class SwipeAndShootMovesUI : public Component {
 public:
  static constexpr float TOP_LAYOUT_ASPECT = 1.6f;

  void InitPositions();
  void UpdateLayout(float aspect);
  void InitDisplay(int initialMoves);
  void ConsumeMove();
  void AddMoves(int count);
  // Marks the next `duration` shots from the top with the power-up; what finds no free shot waits for more.
  void DisplayPowerupPickup(int duration);
  // The angle of the marked ones, for one more to join them.
  float GetGlobalPowerupRotation() const;
  int MarkedCount() const;
  bool IsHorizontalLayout() const { return horizontal; }
  int ActiveCount() const;

 private:
  void Arrange();

  std::vector<Ref<SwipeAndShootMoveObject>> allMoves;
  int powerupDisplayOverflow = 0;
  float spacing = 0.78f;
  Vec3 horizontalPos{0, 3.62f, 0};
  Vec3 verticalPos{0};
  bool horizontal = false;
  DESIGNER_FIELDS(SwipeAndShootMovesUI, Component, allMoves, spacing, horizontalPos)
  SHOWN_STATE(horizontal, ActiveCount(), MarkedCount(), powerupDisplayOverflow)
};
