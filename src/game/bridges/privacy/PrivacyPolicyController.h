#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Singleton.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/bridges/browser/QuobInAppBrowser.h"

namespace Quobblix {

// An address the browser may be given: absolute http or https with a host, no blanks or control characters, at
// most 2,000 characters. Any other is treated as no connection.
bool IsUsableWebAddress(std::string_view url);

// Opens the privacy policy in the in-app browser: the web page when there is a connection and a usable address, else
// the game's own page. One at a time.
class PrivacyPolicyController : public Singleton<PrivacyPolicyController> {
 public:
  static constexpr const char* OFFLINE_PAGE = "PrivacyPolicy/PrivacyPolicyNoWifi.html";

  ~PrivacyPolicyController() override;

  static void Show();
  static std::string GetPrivacyPolicyURL();
  // Whether the device could reach this address now.
  static bool IsReachable(const std::string& url);

  bool state = false;
  // Asked instead of the network, as a test does.
  std::function<bool(const std::string& url)> reachable;
  IABrowser::DisplayOptions options_navigation_enabled{.navigation_enabled = true};
  IABrowser::DisplayOptions options_navigation_disabled{};

 private:
  void OnBrowserFinishedLoadingWithError(const std::string& url, const std::string& error);
  void OnBrowserFinishedLoading(const std::string& url);
  void OnBrowserClosed();
  void ShowOffline();
};

// On the buttons of the grown-ups' panel.
class HandlePrivacyPolicy : public Component {
 public:
  void OnCreate() override;

  void ShowPrivacyPolicy();
  void ShowPrivoPrivacyPolicy();
  // The second page's button shows only for an address that can be opened.
  std::string PrivoAddress() const;

 private:
  std::string privo_privacy_policy_link;
  std::string url_android;
  std::string url_amazon;
  std::string url_ios;
  DESIGNER_FIELDS(HandlePrivacyPolicy, Component, privo_privacy_policy_link)
  DESIGNER_ACTIONS(&HandlePrivacyPolicy::ShowPrivacyPolicy, &HandlePrivacyPolicy::ShowPrivoPrivacyPolicy)
};

// One part of the no-connection popup: a click, and the end of the part's animation.
class PrivacyPolicyCallbacks : public Component, public PointerClickHandler {
 public:
  std::function<void()> action_callback;
  std::function<void()> anim_completed_callback;

  void OnStart() override;
  void OnUpdate() override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnAnimationEnd();

 private:
  OptionalRef<Animator> anim;
  bool anim_prev_state = false;
  DESIGNER_FIELDS(PrivacyPolicyCallbacks, Component)
};

// "No connection": try again opens the privacy policy, close and the background close it.
class PrivacyPolicyPopupController : public Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/PrivacyPolicyPopup";

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void OnBackgroundClicked();
  void OnMainClicked() {}
  void OnCloseClicked();
  void OnTryAgainClicked();
  void OnTryAgainAnimEnd();
  void OnCloseAnimEnd();

 private:
  void Press(const Ref<GameObject>& button);

  OptionalRef<AudioSource> audioPlayer;
  OptionalAsset<AudioClip> intro;
  Ref<GameObject> background;
  Ref<GameObject> main;
  Ref<GameObject> btn_close;
  Ref<GameObject> btn_try_again;
  bool pressed = false;
  DESIGNER_FIELDS(PrivacyPolicyPopupController, Component, audioPlayer, intro)
};

}  // namespace Quobblix
