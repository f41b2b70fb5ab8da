/*
 * Checks that a manager keeps at most one popup open, blocks the world meanwhile and reports
 * showing and hiding in the right order. The fixture registers three popups by type, Shop, Win and
 * Pause, and notes the manager's events in a list that tests empty between steps. Further tests
 * follow a popup's growth, its closing by touch and the lighter panel that works without a
 * manager.
 */
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/core/popups/PausePopup.h"
#include "game/core/popups/PopupBase.h"
#include "game/core/popups/PopupsManager.h"
#include "game/core/popups/RewardData.h"
#include "support/UiTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PopupsTest : public UiTest {
 protected:
  PopupsTest() {
    SpawnCanvas(R"(
      - name: Manager
        PopupsManager: {popups: [[Shop, Shop], [Win, Win], [Pause, Pause]]}
      - name: Shop
        template: ui/Popup
        PopupController: {popupType: Shop, scrollView: ScrollView, scrollViewContent: Viewport/Content}
        override: {Content: {children: [{template: ui/ScrollView}]}}
      - name: Win
        active: false
        PopupController: {popupType: Win, clickAnywhere: true, coinsCollected: Coins}
        children: [{name: Coins, Text: }]
      - {name: Pause, template: ui/PausePopup})");
    manager = Named<PopupsManager>("Manager");
    manager->OnShow.Add(manager.Get(), [this] { heard.push_back("show"); });
    manager->OnHide.Add(manager.Get(), [this] { heard.push_back("hide"); });
  }

  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
  static bool IsOpen(const char* name) { return Named(name).IsActiveSelf(); }

  Ref<PopupsManager> manager;
  std::vector<std::string> heard;
};

// Leaves its own hooks empty, so whatever growth the last test sees comes from PopupBase.
class HintPanel : public PopupBase {
 public:
  void Init() override {}
  void OnUpdate() override {}
  DESIGNER_FIELDS(HintPanel, PopupBase)
};
REGISTER(HintPanel)

}  // namespace

TEST_F(PopupsTest, OnePopupIsOpenAtATimeAndBlocksTheWorld) {
  EXPECT_FALSE(manager->IsBlocking());
  manager->ShowPopup(Popups::Shop);
  EXPECT_EQ(manager->ShowPopup(Popups::Win), &Named<PopupController>("Win"));
  // Shop is hidden before Win is shown, so the two are not open together.
  EXPECT_THAT(TakeHeard(), ElementsAre("show", "hide", "show"));
  EXPECT_TRUE(IsOpen("Win") && !IsOpen("Shop") && manager->IsBlocking());

  // Map was not registered: the call returns nothing and leaves Win open, which is why the close
  // below still has something to hide.
  EXPECT_FALSE(manager->ShowPopup(Popups::Map));
  manager->CloseActivePopup();
  // With nothing open any more, this must not raise a second "hide".
  manager->HideAll();
  EXPECT_THAT(TakeHeard(), ElementsAre("hide"));
  EXPECT_FALSE(IsOpen("Win") || manager->IsBlocking());
}

TEST_F(PopupsTest, ShowingByClassSwitchesTheOthersOffSilently) {
  manager->ShowPopup(Popups::Shop);
  TakeHeard();
  EXPECT_TRUE(manager->TryShowPopup<PausePopup>(Popups::Pause));
  // Unlike ShowPopup, this way of showing switches Shop off without a "hide".
  EXPECT_THAT(TakeHeard(), ElementsAre("show"));
  EXPECT_TRUE(IsOpen("Pause") && !IsOpen("Shop"));

  EXPECT_FALSE(manager->TryShowPopup<PausePopup>(Popups::Shop));
  EXPECT_FALSE(manager->TryGetPopupOfType<PausePopup>(Popups::Shop));
  EXPECT_THAT(TakeHeard(), IsEmpty());
  // Shop is not a PausePopup, so the request fails and stays silent, yet Pause has been switched
  // off by then: a failed call leaves nothing open.
  EXPECT_FALSE(IsOpen("Pause") || IsOpen("Shop") || manager->IsBlocking());
}

TEST_F(PopupsTest, APopupOpenedByAClosingOneStaysActive) {
  // Win is opened from inside Shop's closing. The manager must not clear its active popup after
  // the listeners have run, or Win would be open without blocking the world.
  manager->ShowPopup(Popups::Shop)->OnPopupClose.Add(manager.Get(), [&] { manager->ShowPopup(Popups::Win); });
  manager->CloseActivePopup();
  EXPECT_TRUE(IsOpen("Win") && manager->IsBlocking());
}

TEST_F(PopupsTest, ARemovedPopupIsGoneAndATypeIsRegisteredOnce) {
  const Ref<PopupController> shop = manager->ShowPopup(Popups::Shop);
  manager->RemovePopup(Popups::Shop);
  // Removing a type that is already gone changes nothing.
  manager->RemovePopup(Popups::Shop);
  EXPECT_FALSE(manager->IsBlocking() || manager->TryGetPopupOfType<PopupController>(Popups::Shop));
  RunFrames();
  EXPECT_FALSE(shop);
  EXPECT_TRUE(manager->ShowPopup(Popups::Win));

  // Two entries for one type are refused when the manager is spawned, even though both name the
  // same object.
  EXPECT_THROW(Spawn("{PopupController: , PopupsManager: {popups: [[Map, .], [Map, .]]}}"), BadContent);
}

TEST_F(PopupsTest, GrowsInAPausedGameAndOnlyThenScrolls) {
  // With the time scale at zero, the growth can finish only if it runs on real time.
  Time::SetScale(0);
  manager->ShowPopup(Popups::Shop);
  RunSeconds(0.3f);
  // Hidden after 0.3 s of growing, the popup has to start again from the beginning: 0.5 s into the
  // second showing it is still below full size, and by 1 s it is done.
  manager->HideAll();
  PopupController& shop = *manager->ShowPopup(Popups::Shop);
  int completions = 0;
  shop.OnAnimationComplete.Add(&shop, [&] { ++completions; });
  const ScrollView& list = Named<ScrollView>("ScrollView");
  const GameObject& bar = list.VerticalScrollbar()->Object();

  RunSeconds(0.5f);
  EXPECT_LT(shop.Object().LocalScale().x, 1);
  // Until the popup is full size the list is disabled and its bar hidden, so nobody can scroll a
  // list that is still growing.
  EXPECT_FALSE(list.IsEnabled() || bar.IsActiveSelf() || completions > 0);
  RunSeconds(0.5f);
  EXPECT_EQ(shop.Object().LocalScale(), Vec3(1));
  EXPECT_EQ(bar.LocalScale(), Vec3(1));
  EXPECT_TRUE(list.IsEnabled() && bar.IsActiveSelf());

  shop.Close();
  manager->ShowPopup(Popups::Shop);
  RunSeconds(1);
  // The second showing has had time to finish as well, but the listener added before the close is
  // not called again.
  EXPECT_EQ(completions, 1);
}

TEST_F(PopupsTest, AResultPopupShowsItsCoinsAndClosesAtTheNextTouch) {
  // The data goes in while the popup is still inactive, so its text has to be filled without
  // waiting for the popup to be shown.
  manager->GetPopup(Popups::Win).InitPopupData({.score = 3, .coinsCollected = 25});
  EXPECT_EQ(Named<Text>("Coins").GetText(), "25");
  manager->ShowPopup(Popups::Win);
  RunFrames(5);
  EXPECT_TRUE(IsOpen("Win"));
  // The press alone closes the popup, with no lift needed; the frames before it show that it does
  // not close by itself.
  Press({5, 5});
  EXPECT_FALSE(IsOpen("Win"));
}

TEST_F(PopupsTest, ALightPanelBeginsToGrowAsItIsShown) {
  const auto panel = Spawn<HintPanel>("{active: false, HintPanel: }");
  RunFrames();
  panel->Show();
  EXPECT_TRUE(panel->Object().IsActiveSelf());
  // No frame has run since Show, so Show itself has to take the first step: above zero, but still
  // under a fifth of full size.
  EXPECT_THAT(panel->Object().LocalScale().x, testing::AllOf(testing::Gt(0), testing::Lt(0.2f)));
}
