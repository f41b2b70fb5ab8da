/*
 * Opens privacy pages in the in-app browser and deals with a missing connection.
 * PrivacyPolicyController::Show opens the policy's address, or the offline page when that address
 * is unusable or out of reach; its browser handlers swap to the offline page if the connection
 * fails during the first load. ShowPrivoPrivacyPolicy puts up a popup instead, whose buttons act
 * once their press animation ends. The flag state spans one showing, from Show to the browser's
 * closing.
 */
#include "game/bridges/privacy/PrivacyPolicyController.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/network/Http.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/building/Template.h"
#include "game/config/AppConfig.h"
#include "game/config/GameSettings.h"
#include "game/core/audio/SoundController.h"
#include "game/core/scenes/UIManagerBase.h"

namespace Quobblix {

REGISTER(HandlePrivacyPolicy)
REGISTER(PrivacyPolicyCallbacks)
REGISTER(PrivacyPolicyPopupController)

using IABrowser::QuobInAppBrowser;

namespace {

constexpr size_t LONGEST_ADDRESS = 2000;

// These mean that the page could not be fetched for want of a connection, rather than that it is wrong.
bool IsConnectionError(std::string_view error) {
  return error == "net::ERR_INTERNET_DISCONNECTED" || error == "net::ERR_NAME_NOT_RESOLVED" ||
         error == "net::ERR_CONNECTION_TIMED_OUT" || error == "net::ERR_CONNECTION_ABORTED";
}

}  // namespace

bool IsUsableWebAddress(std::string_view url) {
  if (url.empty() || url.size() > LONGEST_ADDRESS) return false;
  for (const char c : url) {
    // The cast keeps bytes past ASCII from counting as negative, and so as blanks; within the host
    // they are refused further down.
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
  }
  size_t start = 0;
  if (url.starts_with("https://")) {
    start = 8;
  } else if (url.starts_with("http://")) {
    start = 7;
  } else {
    return false;
  }
  const std::string_view rest = url.substr(start);
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  // A host of letters, digits, dots and dashes, with an optional port; no user name before it.
  const std::string_view name =
      host.substr(0, host.rfind(':') == std::string_view::npos ? host.size() : host.rfind(':'));
  if (name.empty() || host.find('@') != std::string_view::npos) return false;
  for (const char c : name) {
    // isalnum is undefined for a negative char, hence the cast.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
  }
  return true;
}

PrivacyPolicyController::~PrivacyPolicyController() {
  // Asks first, so that tearing down does not create a browser just to leave its events. Staying
  // on them would let the browser call an object that is gone.
  if (!QuobInAppBrowser::HasInstance()) return;
  QuobInAppBrowser& browser = QuobInAppBrowser::Instance();
  browser.BrowserFinishedLoadingWithErrorEvent.Remove(this);
  browser.BrowserFinishedLoadingEvent.Remove(this);
  browser.BrowserClosedEvent.Remove(this);
}

bool PrivacyPolicyController::IsReachable(const std::string& url) {
  const auto& reachable = Instance().reachable;
  // A function set in reachable answers in place of the network.
  return reachable ? reachable(url) : Http::Instance().CanReach(url);
}

void PrivacyPolicyController::Show() {
  PrivacyPolicyController& self = Instance();
  // A second call while a page is open is ignored; OnBrowserClosed clears the flag.
  if (self.state) return;
  self.state = true;
  QuobInAppBrowser& browser = QuobInAppBrowser::Instance();
  // Removed before being added, as the two loading handlers may be left from the last showing:
  // they go only when a page that is no local file has loaded. Added twice, they could run twice.
  browser.BrowserFinishedLoadingWithErrorEvent.Remove(&self);
  browser.BrowserFinishedLoadingWithErrorEvent.Add(&self, &PrivacyPolicyController::OnBrowserFinishedLoadingWithError);
  browser.BrowserFinishedLoadingEvent.Remove(&self);
  browser.BrowserFinishedLoadingEvent.Add(&self, &PrivacyPolicyController::OnBrowserFinishedLoading);
  browser.BrowserClosedEvent.Remove(&self);
  browser.BrowserClosedEvent.Add(&self, &PrivacyPolicyController::OnBrowserClosed);

  const std::string url = GetPrivacyPolicyURL();
  // The text is checked first, so an unusable address costs no request.
  if (IsUsableWebAddress(url) && IsReachable(url)) {
    browser.OpenURL(url);
  } else {
    self.ShowOffline();
  }
}

void PrivacyPolicyController::ShowOffline() {
  QuobInAppBrowser::Instance().OpenLocalFile(OFFLINE_PAGE, options_navigation_enabled);
}

// The loaded config's own link wins over the game settings, where the account decides.
std::string PrivacyPolicyController::GetPrivacyPolicyURL() {
  const AppConfig& config = AppConfig::Instance();
  if (AppConfig::IsLoaded() && config.settings && !config.settings->privacy_policy_link.empty())
    return config.settings->privacy_policy_link;
  const GameSettings& settings = GameSettings::Current();
  // An account other than the three that return here gets the Quobblix address below.
  switch (config.account) {
    case AppConfig::ACCOUNT_BRAMBLEWOOD: return settings.privacyPolicyBramblewood;
    case AppConfig::ACCOUNT_ORRERY: return settings.privacyPolicyOrrery;
    case AppConfig::ACCOUNT_CANDLENUT: return settings.privacyPolicyCandlenut;
    case AppConfig::ACCOUNT_QUOBBLIX: break;
  }
  return settings.privacyPolicyQuobblix;
}

void PrivacyPolicyController::OnBrowserFinishedLoadingWithError(const std::string&, const std::string& error) {
  // Other errors leave the browser as it is; the offline page is for a lost connection.
  if (!IsConnectionError(error)) return;
  QuobInAppBrowser::Instance().CloseBrowser();
  ShowOffline();
}

void PrivacyPolicyController::OnBrowserFinishedLoading(const std::string& url) {
  // The offline page's own load must not count, or it would end the watch for errors and change
  // the display options.
  if (url.find("file:///") != std::string::npos) return;
  QuobInAppBrowser& browser = QuobInAppBrowser::Instance();
  // One page has loaded, so a later connection error no longer swaps it for the offline page.
  browser.BrowserFinishedLoadingWithErrorEvent.Remove(this);
  browser.BrowserFinishedLoadingEvent.Remove(this);
  browser.SetDisplayOptions(options_navigation_disabled);
}

void PrivacyPolicyController::OnBrowserClosed() {
  QuobInAppBrowser::Instance().BrowserClosedEvent.Remove(this);
  state = false;
}

void HandlePrivacyPolicy::OnCreate() {
  const GameSettings& settings = GameSettings::Current();
  url_android = settings.storeAndroid;
  url_amazon = settings.storeAmazon;
  url_ios = settings.storeIos;
}

// A link that is set but unusable gives an empty text, not the store address; that one stands in
// just for an empty link.
std::string HandlePrivacyPolicy::PrivoAddress() const {
  const std::string& url = privo_privacy_policy_link.empty() ? url_android : privo_privacy_policy_link;
  return IsUsableWebAddress(url) ? url : "";
}

namespace {

void Click() {
  if (const Ref<SoundController> sounds = SoundController::Current()) sounds->PlayUISound(UISounds::ButtonClick);
}

}  // namespace

void HandlePrivacyPolicy::ShowPrivacyPolicy() {
  Click();
  PrivacyPolicyController::Show();
}

void HandlePrivacyPolicy::ShowPrivoPrivacyPolicy() {
  Click();
  const std::string url = PrivoAddress();
  // An empty address goes straight to the popup, without a request.
  if (!url.empty() && PrivacyPolicyController::IsReachable(url)) {
    QuobInAppBrowser::Instance().OpenURL(url);
    return;
  }
  // Beside the services' root, which outlives every scene.
  const Ref<GameObject> root = FindObject("Quobblix");
  // When the root is not found, or has no parent, the popup is made with an empty parent.
  Instantiate(Resources::Load<Template>(PrivacyPolicyPopupController::TEMPLATE),
              {.parent = root && root->Parent() ? root->Parent() : Ref<GameObject>()});
}

void PrivacyPolicyCallbacks::OnStart() { anim = GetComponent<Animator>(); }

void PrivacyPolicyCallbacks::OnUpdate() {
  if (!anim) return;
  const bool playing = anim->IsPlaying();
  // Fires on the frame where playing turns from true to false, so once for a run: playing,
  // playing, stopped calls it at the third. An animation that starts and ends between two updates
  // is not seen here.
  if (anim_prev_state && !playing && anim_completed_callback) anim_completed_callback();
  anim_prev_state = playing;
}

void PrivacyPolicyCallbacks::OnPointerClick(const PointerEvent&) {
  if (action_callback) action_callback();
}

void PrivacyPolicyCallbacks::OnAnimationEnd() {
  if (anim_completed_callback) anim_completed_callback();
}

namespace {

// The popup's parts lie at any depth below it.
Ref<GameObject> FindPart(const GameObject& under, std::string_view name) {
  // Depth first: a child's whole branch is searched before its next sibling, and the first match
  // wins. The starting object's own name is not tested.
  for (const Ref<GameObject>& child : under.Children()) {
    if (child->Name() == name) return child;
    if (const Ref<GameObject> found = FindPart(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void PrivacyPolicyPopupController::OnStart() {
  Object().KeepAcrossScenes();
  background = FindPart(Object(), "PrivacyPolicyPopupBackground");
  main = FindPart(Object(), "PrivacyPolicyPopupMain");
  btn_close = FindPart(Object(), "PrivacyPolicyPopupBtnClose");
  btn_try_again = FindPart(Object(), "PrivacyPolicyPopupBtnTryAgain");
  // Uses part unchecked, so the popup's template must hold all four names. The end callback may
  // stay empty, as it does for the background and the main part.
  const auto wire = [](const Ref<GameObject>& part, std::function<void()> click, std::function<void()> end = {}) {
    const Ref<PrivacyPolicyCallbacks> callbacks = part->AddComponent<PrivacyPolicyCallbacks>();
    callbacks->action_callback = std::move(click);
    callbacks->anim_completed_callback = std::move(end);
  };
  wire(background, [this] { OnBackgroundClicked(); });
  wire(main, [this] { OnMainClicked(); });
  wire(
      btn_close, [this] { OnCloseClicked(); }, [this] { OnCloseAnimEnd(); });
  wire(
      btn_try_again, [this] { OnTryAgainClicked(); }, [this] { OnTryAgainAnimEnd(); });
  UIManagerBase::SetOverlayUp(this, true);
}

void PrivacyPolicyPopupController::OnUpdate() {
  // pressed is tested first, so once a button is down the popup no longer takes the back key.
  if (!pressed && UIManagerBase::TakeBackKey(this)) OnCloseClicked();
}

void PrivacyPolicyPopupController::OnDestroy() { UIManagerBase::SetOverlayUp(this, false); }

// Starts only the sound and the animation; the button's action follows from its end callback.
// pressed is not cleared again, so the first press wins and the popup serves one choice.
void PrivacyPolicyPopupController::Press(const Ref<GameObject>& button) {
  if (pressed) return;
  pressed = true;
  if (const Ref<SoundController> sounds = SoundController::Current()) sounds->PlayUISound(UISounds::ButtonClick);
  button->GetComponent<Animator>()->Play("Press");
}

void PrivacyPolicyPopupController::OnBackgroundClicked() {
  // Closes at once, without sound or animation. After a press it does nothing, as destroying the
  // popup would lose the chosen button's action.
  if (!pressed) Object().Destroy();
}
void PrivacyPolicyPopupController::OnCloseClicked() { Press(btn_close); }
void PrivacyPolicyPopupController::OnTryAgainClicked() { Press(btn_try_again); }

void PrivacyPolicyPopupController::OnTryAgainAnimEnd() {
  // The popup is not needed again if the connection is still missing, since Show then opens the
  // offline page.
  PrivacyPolicyController::Show();
  Object().Destroy();
}

void PrivacyPolicyPopupController::OnCloseAnimEnd() { Object().Destroy(); }

}  // namespace Quobblix
