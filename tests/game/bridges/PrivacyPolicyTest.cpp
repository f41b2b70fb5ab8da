/*
 * Checks how the privacy pages are shown: which address is chosen, what the browser is asked to
 * open, and when the game's own page takes the place of a web page. A scripted browser writes each
 * request into `calls`, while the tests report loads, errors and closing through the shared
 * QuobInAppBrowser. A page counts as open until OnBrowserClosed, so a test that shows another one
 * reports the closing first. The last tests turn HTML into blocks and check that the letters a
 * page shows are baked into the font.
 */
#include "game/bridges/privacy/PrivacyPolicyController.h"

#include "engine/assets/Content.h"
#include "engine/text/ReadyGlyphs.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/bridges/browser/DesktopBrowser.h"
#include "game/bridges/browser/HtmlPage.h"
#include "game/bridges/browser/PageView.h"
#include "game/config/AppConfig.h"
#include "game/config/GameSettings.h"
#include "support/EngineTest.h"

namespace {

using namespace Quobblix;
using namespace Quobblix::IABrowser;
using testing::ElementsAre, testing::IsEmpty;

// Notes what the game asks of the browser; the test plays the browser's part.
class ScriptedBrowser : public IQuobInAppBrowser {
 public:
  // Keeps a reference to the fixture's list, because the browser itself is handed over to
  // QuobInAppBrowser and the test still has to read the record.
  explicit ScriptedBrowser(std::vector<std::string>& calls) : calls(calls) {}
  void OpenURL(const std::string& url, const DisplayOptions& options) override { Note("open " + url, options); }
  void OpenLocalFile(const std::string& name, const DisplayOptions& options) override { Note("file " + name, options); }
  void LoadHTML(const std::string&, const DisplayOptions& options) override { Note("html", options); }
  void CloseBrowser() override { calls.push_back("close"); }
  void ExecuteJS(const std::string&) override {}
  void ClearCache() override {}
  void SetDisplayOptions(const DisplayOptions& options) override { Note("options", options); }
  // Stays false even after an open, so the refusal of a second Show in the tests below does not
  // come from this answer.
  bool IsInAppBrowserOpened() override { return false; }

 private:
  // Only navigation that is on leaves a mark: "open X +nav" against plain "open X". An "options"
  // line without the mark therefore means navigation was turned off.
  void Note(const std::string& call, const DisplayOptions& options) {
    calls.push_back(call + (options.navigation_enabled ? " +nav" : ""));
  }
  std::vector<std::string>& calls;
};

class PrivacyPolicyTest : public EngineTest {
 protected:
  // The connection check is replaced by one that reads `online` at each call, so a test can go
  // offline or online between two showings.
  PrivacyPolicyTest() {
    Browser().Use(std::make_unique<ScriptedBrowser>(calls));
    PrivacyPolicyController::Instance().reachable = [this](const std::string&) { return online; };
  }
  // The settings outlive the test, so the address is cleared for the next one.
  ~PrivacyPolicyTest() override { GameSettings::Current().privacyPolicyQuobblix.clear(); }

  static QuobInAppBrowser& Browser() { return QuobInAppBrowser::Instance(); }
  static void SetPolicyAddress(const std::string& url) { GameSettings::Current().privacyPolicyQuobblix = url; }

  std::vector<std::string> calls;
  bool online = true;
};

TEST_F(PrivacyPolicyTest, WebAddressesTheBrowserMayBeGiven) {
  for (const char* good : {"https://example.org", "http://example.org/privacy?x=1#top", "https://a-b.example:8443/p"})
    EXPECT_TRUE(IsUsableWebAddress(good)) << good;
  // In turn: nothing, no scheme, schemes other than http and https, no host, a space, a line
  // break, a user name before the host, and an address of 2,008 characters.
  const std::vector<std::string> bads = {"",
                                         "example.org",
                                         "file:///etc/passwd",
                                         "javascript:alert(1)",
                                         "https://",
                                         "https:///path",
                                         "https://exa mple.org",
                                         "https://example.org/\n",
                                         "https://u@evil.org",
                                         "ftp://example.org",
                                         "https://" + std::string(2000, 'a')};
  for (const std::string& bad : bads) EXPECT_FALSE(IsUsableWebAddress(bad)) << bad;
}

TEST_F(PrivacyPolicyTest, WithoutAnAddressTheGamesOwnPageOpensOnceUntilItCloses) {
  // Online with no address, or offline with one: the game's own page.
  online = false;
  // Having an address is not enough: offline, the game's own page is used all the same.
  SetPolicyAddress("https://policy.example.org");
  PrivacyPolicyController::Show();
  // Ends the first showing, without which the next Show would be ignored. Clearing the record then
  // leaves only the case with no address to compare.
  Browser().OnBrowserClosed();
  calls.clear();
  online = true;
  SetPolicyAddress("");
  PrivacyPolicyController::Show();
  // The page is still open, so this second call must add nothing to the record.
  PrivacyPolicyController::Show();
  EXPECT_THAT(calls, ElementsAre("file PrivacyPolicy/PrivacyPolicyNoWifi.html +nav"));
  // The offline page finishing leaves it as it was opened.
  Browser().OnBrowserFinishedLoading("file:///android_asset/PrivacyPolicy/PrivacyPolicyNoWifi.html");
  // No "options" line was added: the game's own page keeps its navigation after loading, unlike a
  // web page.
  EXPECT_EQ(calls.size(), 1u);
  Browser().OnBrowserClosed();
  PrivacyPolicyController::Show();
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(PrivacyPolicyTest, AWebPageFallsBackToTheGamesOwnOnlyForWantOfAConnection) {
  SetPolicyAddress("https://policy.example.org");
  for (const char* offline : {"net::ERR_INTERNET_DISCONNECTED", "net::ERR_NAME_NOT_RESOLVED",
                              "net::ERR_CONNECTION_TIMED_OUT", "net::ERR_CONNECTION_ABORTED"}) {
    calls.clear();
    PrivacyPolicyController::Show();
    EXPECT_THAT(calls, ElementsAre("open https://policy.example.org")) << offline;
    // A bad certificate is not a lost connection, so nothing changes, and the page goes on
    // listening for the errors that are.
    Browser().OnBrowserFinishedLoadingWithError("https://policy.example.org", "net::ERR_CERT_INVALID");
    EXPECT_EQ(calls.size(), 1u) << offline;
    // The order matters here: the web page is closed before the game's own is opened. That closing
    // does not count as the end of the showing, which the test reports itself below.
    Browser().OnBrowserFinishedLoadingWithError("https://policy.example.org", offline);
    EXPECT_THAT(calls, ElementsAre("open https://policy.example.org", "close",
                                   "file PrivacyPolicy/PrivacyPolicyNoWifi.html +nav"))
        << offline;
    // Each round has to end with the page closed, or the next round's Show would open nothing.
    Browser().OnBrowserClosed();
  }
}

TEST_F(PrivacyPolicyTest, AWebPagesLoadTurnsNavigationOff) {
  SetPolicyAddress("https://policy.example.org");
  PrivacyPolicyController::Show();
  Browser().OnBrowserFinishedLoading("https://policy.example.org");
  // The web page opens with navigation off, and once it has loaded the options are sent again,
  // also without it.
  EXPECT_THAT(calls, ElementsAre("open https://policy.example.org", "options"));
  // Its error handler has gone with it.
  Browser().OnBrowserFinishedLoadingWithError("https://policy.example.org", "net::ERR_INTERNET_DISCONNECTED");
  // The same error would have brought up the game's own page before the load; now it adds no call.
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(PrivacyPolicyTest, TheAddressComesFromTheConfigurationOnceItIsLoaded) {
  SetPolicyAddress("https://own.example.org");
  AppConfig& config = AppConfig::Instance();
  // The link is already there while the state is still loading, so the state alone decides which
  // address is used.
  config.settings.emplace().privacy_policy_link = "https://configured.example.org";
  config.state = AppConfig::STATE_LOADING;
  EXPECT_EQ(PrivacyPolicyController::GetPrivacyPolicyURL(), "https://own.example.org");
  config.state = AppConfig::STATE_LOADED;
  EXPECT_EQ(PrivacyPolicyController::GetPrivacyPolicyURL(), "https://configured.example.org");
}

TEST_F(PrivacyPolicyTest, TheSecondPageOfflineOffersToTryTheFirstAgain) {
  // Made with no fields set, so there is no second address to open and the popup appears instead.
  const Ref<HandlePrivacyPolicy> handle = Spawn<HandlePrivacyPolicy>("HandlePrivacyPolicy: {}");
  EXPECT_EQ(handle->PrivoAddress(), "");
  handle->ShowPrivoPrivacyPolicy();
  RunFrames(2);
  Ref<PrivacyPolicyPopupController> popup = FindComponent<PrivacyPolicyPopupController>();
  ASSERT_TRUE(popup);
  // Try again acts when its press has played out.
  popup->OnTryAgainClicked();
  EXPECT_THAT(calls, IsEmpty());
  RunSeconds(0.5f);
  // Trying again goes to the first page's controller. No address is set in this test, so that
  // opens the game's own page.
  EXPECT_THAT(calls, ElementsAre("file PrivacyPolicy/PrivacyPolicyNoWifi.html +nav"));
  EXPECT_FALSE(FindComponent<PrivacyPolicyPopupController>());

  // Without this the page from the first half would still count as open.
  Browser().OnBrowserClosed();
  // Both ways of dismissing the popup go through the same steps. The popup is looked up anew in
  // each round, because the earlier one is gone.
  for (const auto part :
       {&PrivacyPolicyPopupController::OnCloseClicked, &PrivacyPolicyPopupController::OnBackgroundClicked}) {
    handle->ShowPrivoPrivacyPolicy();
    RunFrames(2);
    popup = FindComponent<PrivacyPolicyPopupController>();
    ASSERT_TRUE(popup);
    ((*popup).*part)();
    RunSeconds(0.5f);
    EXPECT_FALSE(FindComponent<PrivacyPolicyPopupController>());
  }
  // Still only the page from trying again: neither way of dismissing opened another.
  EXPECT_EQ(calls.size(), 1u);
}

// Title, style, script and remarks leave nothing behind, runs of spaces shrink to one, a line
// break becomes \n, and a link keeps only its words. An unclosed strong ends with its list item,
// and loose text after the list becomes a paragraph.
TEST(HtmlPageTest, HeadingsParagraphsListsAndBold) {
  const auto blocks = ReadHtml(R"(<html><head><title>x</title><style>p{}</style></head><body>
    <h1>Title &amp; more</h1><script>alert("no")</script>
    <p>One   <b>bold</b> line<br>and <a href="https://x">a link</a>.</p>
    <!-- a remark -->
    <ul><li>First</li><li>Second <strong>item</li></ul> 1 &lt; 2</body></html>)");
  using Kind = HtmlBlock::Kind;
  EXPECT_THAT(blocks, ElementsAre(HtmlBlock{Kind::Title, "Title & more"},
                                  HtmlBlock{Kind::Paragraph, "One <b>bold</b> line\nand a link."},
                                  HtmlBlock{Kind::ListItem, "First"}, HtmlBlock{Kind::ListItem, "Second <b>item</b>"},
                                  HtmlBlock{Kind::Paragraph, "1 \u2039 2"}));
}

// The game's own page and every named character the reader knows, as the page view shows them: not one letter is
// left to be made as the page is first drawn, which would hold up that frame.
TEST_F(PrivacyPolicyTest, EveryLetterTheGamesPagesShowIsBakedAhead) {
  const Asset<WebPage> policy = Resources::Load<WebPage>("PrivacyPolicy/PrivacyPolicyNoWifi");
  ASSERT_TRUE(policy);
  const std::string named =
      "<p>&amp; &lt; &gt; &quot; &apos; &nbsp; &#39; &copy; &mdash; &ndash; &hellip; 1 < 2</p>"
      "<ul><li>an item</li></ul>";
  const ReadyGlyphs ready(Content::Instance().ReadDataFile("fonts/main.glyphs"));
  const Ref<PageView> view = Spawn<PageView>("{template: browser/PageView}");
  for (const std::string& html : {policy->html, named}) {
    view->ShowPage(ReadHtml(html));
    RunFrames(1);
    int letters = 0;
    for (const Ref<Text>& text : view->Object().GetComponentsInChildren<Text>()) {
      // Parsing first leaves out the tags, so the letters of <b> itself are not counted or looked
      // up.
      for (const StyledCharacter& character : ParseRichText(text->GetText())) {
        // Spaces and control characters have nothing to draw, so they need no glyph.
        if (character.code <= U' ' || character.code == U'\u00A0') continue;
        ++letters;
        EXPECT_TRUE(ready.Find(character.code)) << "U+" << std::hex << uint32_t(character.code) << " in " << html;
      }
    }
    // Keeps the test from passing on a page that showed no text at all.
    EXPECT_GT(letters, 10);
  }
}

}  // namespace
