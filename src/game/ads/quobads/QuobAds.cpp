/*
 * Carries out the facade's start-up, its waiting work and the path of native messages.
 * InitNativeBridge ties the library's message names to OnNativeCallback, which raises the matching
 * event; Init then starts the library and runs the work that AfterStart queued. The bridge and the
 * panel offset are shared for the run, while the started flag, the queue and the events belong to
 * the one current facade.
 */
#include "game/ads/quobads/QuobAds.h"

#include "engine/base/Log.h"
#include "game/bridges/PackageVersions.h"

namespace Quobblix::Ads {
namespace {

class QuobAdsPackageVersions : public IOnPackageVersionAdd {
 public:
  void OnPackageVersionAdd(std::vector<PackageVersion>& versions) const override {
    // Only this entry carries a date; the two after it leave that member at its default.
    versions.push_back({"Quob Ads Package", "1.1.66", DateTime({2022, 11, 3})});
    versions.push_back({"Google Exoplayer SDK", "2.12.1"});
    versions.push_back({"Android GIF Drawable", "1.2.24"});
  }
};

// Nothing reads the value; setting it at program start is what registers the versions.
[[maybe_unused]] const bool REGISTERED = PackageVersions::Register<QuobAdsPackageVersions>();

// What lasts for the run: the bridge, made once.
struct Shared : Singleton<Shared> {
  std::unique_ptr<QuobAdsAndroid> bridge = std::make_unique<QuobAdsAndroid>();
  AdOffset panel_offset;
};

}  // namespace

REGISTER(QuobAds)

QuobAdsAndroid& QuobAds::quobAds() { return *Shared::Instance().bridge; }
// The former bridge is destroyed here, so a reference taken earlier from quobAds() must not be
// used afterwards.
void QuobAds::UseBridge(std::unique_ptr<QuobAdsAndroid> bridge) { Shared::Instance().bridge = std::move(bridge); }
AdOffset& QuobAds::panel_offset() { return Shared::Instance().panel_offset; }

void QuobAds::OnCreate() {
  // A second facade stops here and is not kept across scenes.
  if (!ClaimInstance()) return;
  Object().KeepAcrossScenes();
}

void QuobAds::OnDestroy() {
  // Receivers capture this and must go with it. A duplicate skips the step, or it would cut off
  // the live facade when both objects have the same name.
  if (Current() == this) Java::NativeMessages::Instance().StopReceiving(Object().Name());
}

void QuobAds::InitNativeBridge() {
  quobAds().InitNativeBridge(Object().Name());
  // The library calls back by message name; the production app id's request has no receiver.
  for (size_t index = 0; index < EVENT_COUNT; ++index) {
    const auto id = static_cast<Id>(index);
    // Skips only the receiver; the index still advances, so the event after it keeps its own name.
    if (id == Id::PODUCTION_APP_ID_REQUEST) continue;
    Java::NativeMessages::Instance().Receive(Object().Name(), Utils::METHOD_NAMES[index],
                                             [this, id](const std::string& text) { OnNativeCallback(id, text); });
  }
}

void QuobAds::Init() {
  if (initialized) return;
  quobAds().Init();
  // Set before the queue runs, so queued work that calls AfterStart runs its own work at once. If
  // the bridge's Init throws, the flag stays false and the queue is kept for another try.
  initialized = true;
  // Takes the whole queue out first, so each piece runs once. The catch is inside the loop, so one
  // failure does not stop the rest.
  for (auto& work : std::exchange(initialization_completion, {})) {
    try {
      work(quobAds());
    } catch (const std::exception& error) {
      Log::Warning("QuobAds: {}", error.what());
    }
  }
}

void QuobAds::ShowPanel(bool animated) {
  if (initialized) quobAds().ShowPanel(animated, panel_offset());
}

void QuobAds::HidePanel(bool animated) {
  if (initialized) quobAds().HidePanel(animated);
}

void QuobAds::AfterStart(std::function<void(QuobAdsAndroid&)> work) {
  // With no current facade there is no queue to wait in, and the work is dropped.
  const Ref<QuobAds> facade = Current();
  if (!facade) return;
  if (!facade->initialized) return facade->initialization_completion.push_back(std::move(work));
  try {
    work(quobAds());
  } catch (const std::exception& error) {
    Log::Warning("QuobAds: {}", error.what());
  }
}

void QuobAds::AddFilter(const std::string& filter) {
  // Captures a copy, since the work may run long after the caller's text is gone.
  AfterStart([filter](QuobAdsAndroid& bridge) { bridge.AddFilter(filter); });
}
void QuobAds::RemoveFilter(const std::string& filter) {
  AfterStart([filter](QuobAdsAndroid& bridge) { bridge.RemoveFilter(filter); });
}
void QuobAds::SetTargetAdCampaign(const std::string& campaign_id) {
  AfterStart([campaign_id](QuobAdsAndroid& bridge) { bridge.SetTargetAdCampaign(campaign_id); });
}
void QuobAds::GetFilters(std::function<void(std::vector<std::string>)> answer) {
  // AfterStart would drop the work here, so the answer is given at once and the caller is not left
  // waiting.
  if (!Current()) return answer({});
  AfterStart([answer](QuobAdsAndroid& bridge) { answer(bridge.GetFilters()); });
}
void QuobAds::GetTargetAdCampaign(std::function<void(std::string)> answer) {
  if (!Current()) return answer("");
  AfterStart([answer](QuobAdsAndroid& bridge) { answer(bridge.GetTargetAdCampaign()); });
}

void QuobAds::OnNativeCallback(Id id, const std::string& text) {
  Event<QuobAdsEvent>& event = On(id);
  // The check comes first so that no event, with its copy of the text, is built when nobody
  // listens.
  if (event.HasListeners()) event.Raise(QuobAdsEvent(id, text));
}

}  // namespace Quobblix::Ads
