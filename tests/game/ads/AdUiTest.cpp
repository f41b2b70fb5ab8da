/*
 * Tests the ad screens the player sees: the popup that sells an offer for coins or a watched ad,
 * the message overlay and the panel. Offers are answered through a callback whose results collect
 * in answers, and the scripted network decides whether an ad plays.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/ads/ScriptedAds.h"
#include "game/ads/ui/GlobalMessage.h"
#include "game/ads/ui/PanelAdController.h"
#include "game/ads/ui/SimpleAdPopup.h"
#include "game/core/data/PlayerDataManager.h"

namespace {

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class AdUiTest : public ScriptedAdsTest {
 protected:
  void OpenOffer(int cost) {
    popup = Spawn<SimpleAdPopup>(R"(
      template: ui/Canvas
      children:
        - {template: ui/coins/CoinsBar}
        - {template: ads/RewindPopup, SimpleAdPopup: {coinsBar: CoinsBar, trackEventLabel: Jumper}})");
    popup->Initialize(
        popup.Get(), [this](bool paid) { answers.push_back(paid); }, cost);
    popup->TryShow();
  }
  bool IsOpen() const { return popup->Object().IsActiveSelf(); }
  static std::string Message() {
    return GlobalMessage::Instance().Object().Find("Message/Label")->GetComponent<Text>()->GetText();
  }

  Ref<SimpleAdPopup> popup;
  std::vector<bool> answers;
};

// A tap that cannot be paid, with 24 coins for a price of 25, answers false and leaves the popup
// open. One more coin makes the same tap answer true and close it.
TEST_F(AdUiTest, AnOfferAnswersEachTapAndClosesOnlyWhenPaid) {
  PlayerDataManager::Instance().AddCoins(24);
  OpenOffer(25);
  popup->OnCoinsClick();
  EXPECT_TRUE(IsOpen());
  PlayerDataManager::Instance().AddCoins(1);
  popup->OnCoinsClick();
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(AdUiTest, AWatchedAdPaysForTheOfferAndAMissingOneSaysSo) {
  AddAd(AdLocation::KEYWORD_PURCHASE_LIVE, 1, "life");
  Start();
  OpenOffer(25);
  ScriptedNetwork::ScriptOf(1).show = ScriptedNetwork::Show::Refuses;
  popup->ButtonPress();
  EXPECT_TRUE(IsOpen() && GlobalMessage::IsActive());
  EXPECT_EQ(Message(), "Ad not available");

  // The script may change while the popup is open, so the second press on the same offer succeeds.
  ScriptedNetwork::ScriptOf(1).show = ScriptedNetwork::Show::Plays;
  popup->ButtonPress();
  ScriptedNetwork::ScriptOf(1).network->AdCompleted(true);
  RunFrames();
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_THAT(Events(), Contains(HasSubstr("ea=FirstRewardedAd&el=Jumper")));
}

TEST_F(AdUiTest, AMessageGoesAfterFourSecondsOrAtATouchButLeavesTheFade) {
  Launch();
  GlobalMessage& overlay = GlobalMessage::Instance();
  EXPECT_FALSE(GlobalMessage::IsActive());
  overlay.Show("Hello");
  RunSeconds(3);
  // A blank message keeps the old text but starts the four seconds anew: shown at 3, it is still
  // up at 6.9 and gone at 7.1.
  overlay.Show(" ");
  RunSeconds(3.9f);
  EXPECT_TRUE(GlobalMessage::IsActive());
  EXPECT_EQ(Message(), "Hello");
  RunSeconds(0.2f);
  EXPECT_FALSE(GlobalMessage::IsActive());

  overlay.Show("Wait");
  overlay.ToggleFade(true);
  // The tap removes the message and its button, while the fade keeps the overlay active until it
  // is switched off.
  overlay.GetComponentInChildren<Button>()->Click();
  RunSeconds(5);
  EXPECT_FLOAT_EQ(overlay.GetComponentInChildren<Image>()->Alpha(), 0.8f);
  EXPECT_TRUE(GlobalMessage::IsActive() && !overlay.GetComponentInChildren<Button>());
  overlay.ToggleFade(false);
  RunSeconds(0.4f);
  EXPECT_FALSE(GlobalMessage::IsActive());

  overlay.Show("Again");
  // A second copy does not survive the next frame, and the overlay is inactive afterwards as well.
  const Ref<GameObject> second = Spawn("template: ads/GlobalMessage");
  RunFrames();
  EXPECT_FALSE(second || GlobalMessage::IsActive());
}

TEST_F(AdUiTest, APanelShowsOnlyOnceItsSwitchIsLoadedAndOn) {
  AddAd(AdLocation::KEYWORD_START_PANEL, 1, "promo", "panel");
  Start();
  Spawn("PanelAdController:");
  RunSeconds(1);
  EXPECT_THAT(ScriptedNetwork::Shown(), IsEmpty());
  // Both flags change between frames. The twelve seconds that follow must bring exactly one show.
  PromoPanelSwitch::Instance().loaded = PromoPanelSwitch::Instance().on = true;
  RunSeconds(12);
  EXPECT_THAT(ScriptedNetwork::Shown(), ElementsAre("promo"));
}

}  // namespace
