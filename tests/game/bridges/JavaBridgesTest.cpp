/*
 * Drives the game's Android bridges against a recorder that plays Java's part. A test puts replies
 * in java.answers, calls a bridge, then compares the lines from java.Take() with the Java calls it
 * expects. Take also empties the record, so a comparison covers just what happened since the last
 * one. Java objects are numbered in the order they are made, so a change in the order of set-up
 * changes the numbers in the expected lines. The last part covers the direct ad variant, which
 * needs no recorder, and the queue that carries native messages to their receivers.
 */
#include "game/ads/quobads/QuobAdsAndroid.h"
#include "game/ads/quobads/QuobAdsIOS.h"
#include "game/bridges/browser/QuobInAppBrowserAndroid.h"
#include "game/bridges/tools/QuobToolsAndroid.h"
#include "support/EngineTest.h"
#include "support/JavaRecorder.h"

namespace {

using namespace Quobblix;
using testing::ElementsAre, testing::IsEmpty, testing::HasSubstr;

// Each test gets its own recorder, so answers, proxies and object numbers start afresh.
class JavaBridgesTest : public EngineTest {
 protected:
  // The activity, its context and the library's bridge all exist.
  void GiveEverything() {
    // The order here fixes the numbers: the activity and its context take 1 and 2 and the bridge
    // 3, so the first object a bridge makes for itself is #4, as AdOffset#4 below.
    GiveActivity(java);
    java.answers["getInstance"] = java.Make("com.quobblix.StagixBridge");
  }

  JavaRecorder java;
};

// A plain TEST, so no recorder is in place and looking up a Java class fails. The tools and the
// ads fail when they are initialised, the browser already in its constructor, since that is where
// it registers its delegate.
TEST(JavaLayerTest, WithoutJavaEveryBridgeFailsAsAMissingClass) {
  EXPECT_THAT([] { QuobToolsAndroid().Init("Quobblix"); },
              testing::ThrowsMessage<Java::JavaError>(HasSubstr("ClassNotFoundException")));
  EXPECT_THROW(QuobAdsAndroid().InitNativeBridge("Quobblix"), Java::JavaError);
  IABrowser::QuobInAppBrowser& listener = IABrowser::QuobInAppBrowser::Instance();
  EXPECT_THROW(IABrowser::QuobInAppBrowserAndroid{listener}, Java::JavaError);
}

// The second Init repeats only StagixBridge.init: the activity, the context and the bridge are
// looked up once and kept, and the event object's name is set once.
TEST_F(JavaBridgesTest, ToolsSetUpOnceThenCallTheBridgeByName) {
  GiveEverything();
  java.answers["getValue"] = std::string("kept");
  QuobToolsAndroid tools;
  tools.Init("Quobblix");
  tools.Init("Quobblix");
  tools.SetValue("k", "v");
  EXPECT_EQ(tools.GetValue("k", "none"), "kept");
  // An empty string from Java counts as no value, and so does no answer at all. Both give the
  // caller's default, though the call itself is still made, hence three getValue lines in the
  // record.
  java.answers["getValue"] = std::string();
  EXPECT_EQ(tools.GetValue("k", "none"), "none");
  java.answers.erase("getValue");
  EXPECT_EQ(tools.GetValue("k", "none"), "none");
  tools.RemoveValue("k");
  java.answers["containsDataInPackage"] = true;
  EXPECT_TRUE(tools.ContainsDataInPackage("d"));
  tools.RequestDeviceId();
  tools.SetProductionAppId("1416");
  tools.SetPlatformName("android");
  tools.SetDebugMode(true);
  tools.GetValueAsync("k", "none");
  tools.SetValueAsync("k", "v");
  tools.RemoveValueAsync("k");
  // This one does not reach Java: it gives an empty string, and the record below ends with
  // removeValueAsync.
  EXPECT_EQ(tools.encryptAES256("x"), "");
  EXPECT_THAT(java.Take(),
              ElementsAre("GameActivity.currentActivity", "Activity#1.getApplicationContext()",
                          "StagixBridge.getInstance(Activity#1)", "StagixBridge.setEventObjectName(\"Quobblix\")",
                          "StagixBridge.init(Activity#1, Context#2)", "StagixBridge.init(Activity#1, Context#2)",
                          "StagixBridge.setValue(\"k\", \"v\")", "StagixBridge.getValue(\"k\", \"none\")",
                          "StagixBridge.getValue(\"k\", \"none\")", "StagixBridge.getValue(\"k\", \"none\")",
                          "StagixBridge.removeValue(\"k\")", "StagixBridge.containsDataInPackage(\"d\")",
                          "StagixBridge.requestDeviceId()", "StagixBridge.setProductionAppId(\"1416\")",
                          "StagixBridge.setPlatformName(\"android\")", "StagixBridge.setDebugMode(true)",
                          "StagixBridge.getValueAsync(\"k\", \"none\")", "StagixBridge.setValueAsync(\"k\", \"v\")",
                          "StagixBridge.removeValueAsync(\"k\")"));
}

// There is an activity but no answer for getInstance, so Init throws. The tools stay usable
// afterwards: writes do nothing and reads give their defaults.
TEST_F(JavaBridgesTest, ToolsWithoutTheirBridgeObjectReadDefaultsAndInitFails) {
  GiveActivity(java);
  QuobToolsAndroid tools;
  EXPECT_THROW(tools.Init("Quobblix"), Java::JavaError);
  // Drops what the failed Init recorded, so that the check for an empty record covers the later
  // calls alone.
  java.Take();
  tools.SetValue("k", "v");
  EXPECT_EQ(tools.GetValue("k", "none"), "none");
  EXPECT_FALSE(tools.ContainsDataInPackage("d"));
  EXPECT_THAT(java.Take(), IsEmpty());
}

TEST_F(JavaBridgesTest, HouseAdsRegisterTheirCallbackNamesInOrder) {
  GiveEverything();
  QuobAdsAndroid ads;
  ads.InitNativeBridge("Quobblix");
  const std::vector<std::string> calls = java.Take();
  // Three lookups and seven registrations. This is an ASSERT because the lines below index up to
  // calls[9].
  ASSERT_EQ(calls.size(), 10u);
  EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 3),
              ElementsAre("GameActivity.currentActivity", "Activity#1.getApplicationContext()",
                          "StagixBridge.getInstance(Activity#1)"));
  EXPECT_EQ(calls[3],
            "StagixBridge.setStaticEvents(\"Quobblix\", \"OnInterstitialLoadedCallback\", "
            "\"OnInterstitialOpenedCallback\", \"OnInterstitialClickedCallback\", \"OnInterstitialClosedCallback\", "
            "\"OnInterstitialNoFillCallback\", \"OnInterstitialErrorCallback\")");
  // For the longer lists only the start is compared: the receiving object's name and the first
  // callback, which shows that each group went to its own setter.
  EXPECT_THAT(calls[4], HasSubstr("setVideoInterstitialEvents(\"Quobblix\", \"OnInterstitialVideoLoadedCallback\""));
  EXPECT_THAT(calls[5], HasSubstr("setVideoEvents(\"Quobblix\", \"OnRewardedVideoLoadedCallback\""));
  EXPECT_THAT(calls[6], HasSubstr("setPlayableEvents(\"Quobblix\", \"OnPlayableLoadedCallback\""));
  EXPECT_THAT(calls[7], HasSubstr("setPanelEvents(\"Quobblix\", \"OnPanelLoadedCallback\""));
  // The closing bracket in the text pins the error callback as the last argument.
  EXPECT_THAT(calls[7], HasSubstr("\"OnPanelErrorCallback\")"));
  EXPECT_EQ(calls[8], "StagixBridge.setProductionAppIdRequest(\"Quobblix\", \"RequestProductionAppId\")");
  EXPECT_EQ(calls[9], "StagixBridge.setConversionModelUpdate(\"Quobblix\", \"OnConversionModelUpdateCallback\")");
}

// Calls differ in the handles they pass: Init and the rewarded video take the context alone, the
// panel calls take the activity and then the context, and plain settings take neither.
TEST_F(JavaBridgesTest, HouseAdCallsPassTheirHandlesAndBoxedValues) {
  GiveEverything();
  QuobAdsAndroid ads;
  ads.InitNativeBridge("Quobblix");
  java.Take();
  ads.Init();
  ads.LoadRewardedVideo();
  ads.LoadPanel();
  // The offset crosses as a Java object of its own, which is made and has x and y filled in before
  // showPanel receives it.
  ads.ShowPanel(true, {.x = 3, .y = -4});
  ads.HidePanel(false);
  ads.SetCappingPerGame(7);
  ads.SetSpeedTestPacketUrl("u");
  // Neither this call nor the next leaves a line in the record, which ends with
  // setSpeedTestPacketUrl.
  ads.TrackInstall();
  ads.InitSharedData("group");
  EXPECT_THAT(java.Take(),
              ElementsAre("StagixBridge.init(Context#2)", "StagixBridge.loadRewardedVideo(Context#2)",
                          "StagixBridge.loadPanel(Activity#1, Context#2)", "new AdOffset#4", "AdOffset#4.x = 3",
                          "AdOffset#4.y = -4", "StagixBridge.showPanel(Activity#1, Context#2, true, AdOffset#4)",
                          "StagixBridge.hidePanel(Activity#1, Context#2, false)", "StagixBridge.setCappingPerGame(7)",
                          "StagixBridge.setSpeedTestPacketUrl(\"u\")"));
}

TEST_F(JavaBridgesTest, HouseAdReadsGiveEmptyResultsForNothingOrBadText) {
  GiveEverything();
  QuobAdsAndroid ads;
  // Before InitNativeBridge there is no Java object to ask. Reads give their defaults, with
  // capping counted as enabled, and LoadInterstitial does nothing.
  EXPECT_THAT(ads.GetFilters(), IsEmpty());
  EXPECT_EQ(ads.GetTargetAdCampaign(), "");
  EXPECT_TRUE(ads.GetIsCappingEnabled());
  ads.LoadInterstitial();
  EXPECT_THAT(java.Take(), IsEmpty());

  // Now the bridge exists but has no answers for these reads, and the results are the same empty
  // ones.
  ads.InitNativeBridge("Quobblix");
  EXPECT_THAT(ads.GetFilters(), IsEmpty());
  EXPECT_EQ(ads.GetTargetAdCampaign(), "");
  java.answers["getFilters"] = std::vector<std::string>{"a", "b"};
  java.answers["getTargetAdCampaign"] = std::string("c7");
  EXPECT_THAT(ads.GetFilters(), ElementsAre("a", "b"));
  EXPECT_EQ(ads.GetTargetAdCampaign(), "c7");
  // Text that does not parse gives an empty optional, not an exception.
  java.answers["getConversionModelJson"] = std::string("not json");
  EXPECT_FALSE(ads.GetConversionModel());
  java.answers["getConversionModelJson"] =
      std::string(R"({"name":"n","keyword":"k","ad_type":"video","levels":[{"keyword":"a","link":"l"}]})");
  const std::optional<ConversionModel> model = ads.GetConversionModel();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->ad_type, "video");
  ASSERT_EQ(model->levels.size(), 1u);
  EXPECT_EQ(model->levels[0].link, "l");
  // Writes the model out and reads it back, to show that the levels survive the round trip. The
  // "a" is the level's keyword; the model's own is "k".
  EXPECT_EQ(ConversionModel::FromJson(model->ToString())->levels[0].keyword, "a");
}

// Notes what the browser reports.
class HeardBrowser : public IABrowser::IQuobInAppBrowserListener {
 public:
  void OnBrowserJSCallback(const std::string& callback) override { heard.push_back("js " + callback); }
  void OnBrowserFinishedLoading(const std::string& url) override { heard.push_back("finished " + url); }
  void OnBrowserStartedLoading(const std::string& url) override { heard.push_back("started " + url); }
  // Responses and errors are noted without a leading word, so they read "u 404" and "u
  // net::ERR_FAILED".
  void OnBrowserHttpResponse(const std::string& url, int code) override {
    heard.push_back(url + " " + std::to_string(code));
  }
  void OnBrowserFinishedLoadingWithError(const std::string& url, const std::string& error) override {
    heard.push_back(url + " " + error);
  }
  void OnBrowserClosed() override { heard.push_back("closed"); }
  std::vector<std::string> heard;
};

// The receivers are static and take no instance, so what is set through `ios` has to be kept where
// a static function can reach it.
TEST(HouseAdBridgesTest, TheDirectVariantKeepsEachCallbackUnderItsReceiversName) {
  std::vector<std::string> heard;
  // The name is captured by value because the returned function outlives this call; `heard` is
  // shared by reference.
  const auto note = [&](const std::string& name) {
    return [&heard, name](const std::string& payload) { heard.push_back(name + " " + payload); };
  };
  QuobAdsIOS ios;
  // All seven arguments have the same type, so only their position tells them apart. Firing the
  // fourth and the sixth below would show a swap in the middle of the list.
  ios.SetRewardedVideoEventCallbacks(note("loaded"), note("opened"), note("closed"), note("completed"), note("clicked"),
                                     note("no fill"), note("error"));
  ios.SetPanelEventCallbacks(note("panel loaded"), note("panel show"), note("panel click"), note("panel no fill"),
                             note("panel error"));
  ios.SetConversionModelUpdated(note("model"));
  QuobAdsIOS::OnRewardedVideoCompletedCallback("a");
  QuobAdsIOS::OnRewardedVideoNoFillCallback("b");
  QuobAdsIOS::OnPanelShowCallback("c");
  QuobAdsIOS::OnConversionModelUpdated("d");
  EXPECT_THAT(heard, ElementsAre("completed a", "no fill b", "panel show c", "model d"));
  // Here the capping question throws, where the Android variant answers true. The filters and the
  // model are simply empty.
  EXPECT_THROW(ios.GetIsCappingEnabled(), std::logic_error);
  EXPECT_THAT(ios.GetFilters(), testing::IsEmpty());
  EXPECT_FALSE(ios.GetConversionModel().has_value());
}

TEST_F(JavaBridgesTest, TheBrowserRegistersOneProxyWhoseCallsReachTheListener) {
  HeardBrowser listener;
  std::vector<std::string>& heard = listener.heard;
  IABrowser::QuobInAppBrowserAndroid browser(listener);
  // An ASSERT, since the calls through java.proxies[0] below need the proxy to be there.
  ASSERT_EQ(java.proxies.size(), 1u);
  browser.OpenLocalFile("PrivacyPolicy/PrivacyPolicyNoWifi.html", {});
  browser.OpenURL("https://a.example/", {.navigation_enabled = true});
  browser.CloseBrowser();
  java.answers["isInAppBrowserOpened"] = true;
  EXPECT_TRUE(browser.IsInAppBrowserOpened());
  EXPECT_THAT(
      java.Take(),
      ElementsAre("StagixBridge.setDelegate(IQuobBrowserEventListener#1)", "new DisplayOptions#2",
                  "DisplayOptions#2.navigation_enabled = false", "DisplayOptions#2.input_html_tags_enabled = false",
                  "StagixBridge.openURL(\"file:///android_asset/PrivacyPolicy/PrivacyPolicyNoWifi.html\", "
                  "DisplayOptions#2)",
                  "new DisplayOptions#3", "DisplayOptions#3.navigation_enabled = true",
                  "DisplayOptions#3.input_html_tags_enabled = false",
                  "StagixBridge.openURL(\"https://a.example/\", DisplayOptions#3)", "StagixBridge.closeBrowser()",
                  "StagixBridge.isInAppBrowserOpened()"));

  // Plays Java's part: the proxy gets a method name and its boxed arguments, and turns them into
  // the listener's typed calls. A name it does not know is ignored, as onSomethingElse shows.
  java.proxies[0]("onBrowserFinishedLoadingWithError", {std::string("u"), std::string("net::ERR_FAILED")});
  java.proxies[0]("onBrowserHttpResponse", {std::string("u"), 404});
  java.proxies[0]("onBrowserClosed", {});
  java.proxies[0]("onSomethingElse", {});
  EXPECT_THAT(heard, ElementsAre("u net::ERR_FAILED", "u 404", "closed"));
}

TEST_F(JavaBridgesTest, DisplayOptionsBecomeTheLibrarysOwnObject) {
  const Java::Object object = IABrowser::DisplayOptions{.input_html_tags_enabled = true}.ToAndroidJavaObject();
  EXPECT_EQ(object.className, "com.quobblix.inappbrowser.data.DisplayOptions");
  EXPECT_THAT(java.Take(), ElementsAre("new DisplayOptions#1", "DisplayOptions#1.navigation_enabled = false",
                                       "DisplayOptions#1.input_html_tags_enabled = true"));
  // With the class gone, making the object throws instead of giving an empty one.
  java.missing = {"com.quobblix.inappbrowser.data.DisplayOptions"};
  EXPECT_THROW(IABrowser::DisplayOptions{}.ToAndroidJavaObject(), Java::JavaError);
}

TEST_F(JavaBridgesTest, NativeMessagesArriveAtTheNextDeliveryAndUnclaimedOnesAreDropped) {
  Java::NativeMessages& messages = Java::NativeMessages::Instance();
  std::vector<std::string> heard;
  // The receiver sends to itself while it is being called. That message has to wait for the next
  // Deliver; taken in the same round, it would keep the delivery going for ever.
  messages.Receive("Quobblix", "OnPanelShowCallback", [&](const std::string& text) {
    heard.push_back(text);
    messages.Send("Quobblix", "OnPanelShowCallback", "again");
  });
  messages.Send("Quobblix", "OnPanelShowCallback", "first");
  messages.Send("Quobblix", "RequestProductionAppId", "");
  EXPECT_THAT(heard, IsEmpty());
  std::vector<std::string> warnings;
  const Log::Listener listener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  // Passes on "first" and drops the message nobody receives, with one warning that names it.
  // "again" is now queued.
  messages.Deliver();
  EXPECT_THAT(heard, ElementsAre("first"));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("RequestProductionAppId"));
  messages.Deliver();
  EXPECT_THAT(heard, ElementsAre("first", "again"));
  // The second delivery queued one more "again", which now finds no receiver. Stopping also
  // matters because the queue is shared and the receiver refers to this test's locals.
  messages.StopReceiving("Quobblix");
  messages.Deliver();
  EXPECT_THAT(heard, ElementsAre("first", "again"));
}

}  // namespace
