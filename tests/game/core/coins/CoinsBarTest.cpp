/*
 * Checks how the coin total on screen follows the stored one: the stored value changes at once,
 * while the shown number waits for a flying coin to land. The fixture stores 49 coins before it
 * spawns the bar and a popup wired to it, so a test starts from a bar that reads 49. Coins then
 * come through the popup, which changes the stored total too, or straight from SpawnCoin.
 */
#include "game/core/coins/CoinsBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/coins/CoinsPopupBase.h"
#include "game/core/data/PlayerDataManager.h"
#include "support/UiTest.h"

namespace {

class CoinsBarTest : public UiTest {
 protected:
  CoinsBarTest() {
    PlayerDataManager::Instance().AddCoins(49);
    SpawnCanvas(R"(
      - {template: ui/coins/CoinsBar, position: [-100, -50], RectTransform: {size: [897, 150]}}
      - {name: Popup, CoinsPopupBase: {coinsBar: CoinsBar, animateIn: false}}
    )");
    RunFrames();
  }

  static CoinsBar& Bar() { return Named<CoinsBar>("CoinsBar"); }
  static CoinsPopupBase& Popup() { return Named<CoinsPopupBase>("Popup"); }
  static std::string Shown() { return Named<Text>("Number").GetText(); }
};

TEST_F(CoinsBarTest, PlacesItsNumberByItsWidth) {
  EXPECT_THAT(Named<RectTransform>("Number").AnchoredPosition(), IsNear({-346, 12}));
}

TEST_F(CoinsBarTest, TheNumberWaitsForTheCoinToArrive) {
  Popup().AddCoins(10);
  const Ref<GameObject> coin = Named("FlyingCoin");
  // The flight lasts about 0.5 s: 0.25 s is still in the air, and 0.3 s more is past the landing.
  RunSeconds(0.25f);
  EXPECT_EQ(PlayerDataManager::Instance().Coins(), 59);
  EXPECT_EQ(Shown(), "49");
  EXPECT_THAT(Vec2(coin->Position()), IsNear({250, 200}, 4));

  RunSeconds(0.3f);
  EXPECT_EQ(Shown(), "59");
  EXPECT_FALSE(coin);
}

TEST_F(CoinsBarTest, CoinsArriveOneByOneInTheirOwnTime) {
  std::vector<double> arrivals;
  Bar().OnCoinsAdded.Add(&Bar(), [&] { arrivals.push_back(Time::Now()); });
  const double start = Time::Now();
  for (int i = 0; i < 3; ++i) {
    Bar().SpawnCoin({0, 0, 0});
    RunSeconds(0.1f);
  }
  RunSeconds(1);
  ASSERT_EQ(arrivals.size(), 3);
  // Coins leave at 0, 0.1 and 0.2 s, so they land near 0.5, 0.6 and 0.7 s.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(arrivals[i] - start, 0.5 + 0.1 * i, 2 * FRAME);
}

TEST_F(CoinsBarTest, TheNumberCatchesUpWhenACoinIsLostWithItsParent) {
  const Ref<GameObject> parent = GameObject::Create("Parent");
  PlayerDataManager::Instance().AddCoins(1);
  Bar().SpawnCoin({0, 0, 0}, parent);
  // The coin dies with its parent and never lands, so the number has to reach the stored 50
  // without an arrival.
  parent->DestroyNow();
  RunFrames();
  EXPECT_EQ(Shown(), "50");
}

TEST_F(CoinsBarTest, SpendsAllThatThereIsButNoMore) {
  // One coin too many: nothing is taken, and the bar swells and its pill changes colour instead.
  EXPECT_FALSE(Popup().TrySpendCoins(50));
  RunSeconds(0.1f);
  EXPECT_EQ(PlayerDataManager::Instance().Coins(), 49);
  EXPECT_GT(Bar().Object().LocalScale().x, 1.05f);
  EXPECT_LT(Named<Image>("Pill").GetColor().b, 0.9f);

  EXPECT_TRUE(Popup().TrySpendCoins(49));
  EXPECT_EQ(Shown(), "0");
}

}  // namespace
