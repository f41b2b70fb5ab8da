#pragma once

#include <vector>

#include "game/minigames/framework/MinigameUIManagerBase.h"

class Image;
class SpriteRenderer;
class Text;

// The swipe game's screens: the win popup with its gift bar, and the lose popup with how many balloons were popped.
// Each popup brings its own shade.
class SwipeUIManager : public MinigameUIManagerBase {
 public:
  static constexpr float BAR_ANIM_DURATION = 1.75f;
  static constexpr float BAR_ANIM_DELAY = 0.4f;

  // The bar fills from `from` to `giftProgress`; a full one offers the gift, which leads home.
  void ShowGiftPopup(float from, float giftProgress);
  // A level without power-ups shows only the balloons.
  void SetStatsText(int balloons, int totalBalloons, int powerups, int totalPowerups);
  void ShowRewind();
  float ShownGiftProgress() const;

  Event<> OnLosePopupShown;

 protected:
  void OnAdPopupClose() override;

 private:
  void OnUpdate() override;

  Ref<Image> giftBarFill;
  Ref<GameObject> giftBox;        // At the bar's end; it tips once the bar is full.
  Ref<GameObject> poppedPicture;  // In the gift's place while the bar is not full.
  Ref<Text> balloonsCollectedText;

  Ref<Text> powerupsCollectedText;
  Ref<GameObject> powerupsCollectedIcon;  // With the label, left out where the level has no power-up.
  float barFrom = 0;
  float barTo = 0;
  float barTime = -1;
  DESIGNER_FIELDS(SwipeUIManager, MinigameUIManagerBase, giftBarFill, giftBox, poppedPicture, balloonsCollectedText,
                  powerupsCollectedText, powerupsCollectedIcon)
  SHOWN_STATE(ShownGiftProgress())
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
  int MarkedCount() const;
  bool IsHorizontalLayout() const { return horizontal; }
  int ActiveCount() const;

 private:
  void Arrange();

  std::vector<Ref<SpriteRenderer>> allMoves;
  std::vector<Ref<SpriteRenderer>> powerupMarks;  // One for each of allMoves.
  int powerupDisplayOverflow = 0;
  float spacing = 0.78f;
  Vec3 horizontalPos{0, 3.62f, 0};
  Vec3 verticalPos{0};
  std::vector<bool> active;
  bool horizontal = false;
  DESIGNER_FIELDS(SwipeAndShootMovesUI, Component, allMoves, powerupMarks, spacing, horizontalPos)
  SHOWN_STATE(horizontal, ActiveCount(), MarkedCount(), powerupDisplayOverflow)
};
