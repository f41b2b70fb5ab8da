/*
 * Plays the part of an ad network with a simple screen in place of real ads. TestAdsWrapper
 * answers the core: LoadAd marks the ad loaded at once, and ShowAd only notes a request that
 * Update carries out through TestAdsController. A button on the screen goes through TestAdsEvents
 * to CloseAd, whose callback, set in Init, reports the result back to the wrapper.
 */
#include "game/ads/testads/TestAds.h"

#include "engine/scene/building/Template.h"
#include "engine/ui/Text.h"

namespace Quobblix {

REGISTER(TestAdsReferences)
REGISTER(TestAdsController)
REGISTER(TestAdsEvents)
REGISTER(TestAdsWrapper)

void TestAdsController::OnCreate() {
  if (ClaimInstance()) Object().KeepAcrossScenes();
}

void TestAdsController::ShowAd(const std::string& ad_type, const std::string& ad_location) {
  // A screen still open is replaced, so there is one at most.
  if (testAdsReferences) testAdsReferences->Object().Destroy();
  testAdsReferences = Instantiate<TestAdsReferences>(screen, {.parent = &Object()});
  testAdsReferences->textAdLocationName->SetText(ad_location);
  testAdsReferences->textAdTypeName->SetText(ad_type);
}

void TestAdsController::CloseAd(bool completed) {
  if (testAdsReferences) testAdsReferences->Object().Destroy();
  // Cleared before the callback, so a callback that opens a new ad does not lose its screen.
  testAdsReferences = nullptr;
  if (close_callback) close_callback(completed);
}

void TestAdsEvents::CloseCompleted() {
  if (const Ref<TestAdsController> controller = TestAdsController::Current()) controller->CloseAd(true);
}

void TestAdsEvents::CloseNotCompleted() {
  if (const Ref<TestAdsController> controller = TestAdsController::Current()) controller->CloseAd(false);
}

AppConfigAdNetwork TestAdsWrapper::GetAdnetworkParameters() {
  AppConfigAdNetworkSettings settings;
  settings.enabled = true;
  settings.test_mode = 0;
  settings.allow_no_comp = true;
  return {SERVICE_TEST_ADS, "testads", "Test Ads", settings};
}

// Throws without a controller, leaving the state not enabled.
void TestAdsWrapper::Init() {
  const Ref<TestAdsController> controller = TestAdsController::Current();
  if (!controller) throw std::runtime_error("Test Ads: the scene has no TestAdsController");
  controller->SetCloseCallback([this](bool completed) { EventAdClosed(completed); });
  state = STATE_ENABLED;
}

bool TestAdsWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>&) {
  if (ad.state != AdData::STATE_EMPTY) return false;
  if (ad.type != AdData::TYPE_INTERSTITIAL && ad.type != AdData::TYPE_INTERSTITIAL_VIDEO &&
      ad.type != AdData::TYPE_VIDEO) {
    return false;
  }
  SetAdLoaded({}, ad.type);
  return true;
}

bool TestAdsWrapper::ShowAd(AdData& ad) {
  AdService::ShowAd(ad);
  if (ad.type != AdData::TYPE_INTERSTITIAL && ad.type != AdData::TYPE_INTERSTITIAL_VIDEO &&
      ad.type != AdData::TYPE_VIDEO) {
    return false;
  }
  tries_counter = 0;
  state = STATE_SHOWING_AD;
  // The screen opens from Update, once the location and ad being shown are known.
  try_show_ad = true;
  TrackEvent(EVENT_SHOW, location_showing, ad.type);
  SetAdEmpty({}, ad.type);
  return true;
}

// Without the base's show lock: the screen stays until a button closes it.
void TestAdsWrapper::Update() {
  if (try_show_ad) TryShowAd();
}

void TestAdsWrapper::TryShowAd() {
  const Ref<TestAdsController> controller = TestAdsController::Current();
  // Waiting for a controller uses up no tries.
  if (!controller) return;
  if (location_showing && ad_showing) {
    try_show_ad = false;
    // The usual case, often on the first update.
    controller->ShowAd(ad_showing->type, std::string(location_showing->keyword));
  } else if (++tries_counter > TRIES_LIMIT) {
    try_show_ad = false;
    controller->ShowAd("undefined", "undefined");
  }
}

}  // namespace Quobblix
