/*
 * Defines the two sides of the browser view: IQuobInAppBrowser takes commands from the game, and
 * IQuobInAppBrowserListener takes the view's reports. QuobInAppBrowser stands between them,
 * handing commands to the view it owns and raising an event for each report. Game code therefore
 * subscribes to the events and need not know which view is in use. A view that replaces the first
 * one must be given this object as its listener, or its reports raise no events here.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "game/bridges/java/Java.h"

namespace Quobblix::IABrowser {

// A field added here reaches the Android library only when ToAndroidJavaObject sets it too.
struct DisplayOptions {
  bool navigation_enabled = false;
  bool input_html_tags_enabled = false;

  // Empty braces keep the initializers above, so both switches are off.
  static DisplayOptions GetDefaultOptions() { return {}; }
  // The same options as the Android library's own object; fails as Java does.
  Java::Object ToAndroidJavaObject() const;
};

// What the browser reports.
class IQuobInAppBrowserListener {
 public:
  virtual ~IQuobInAppBrowserListener() = default;
  virtual void OnBrowserJSCallback(const std::string& callback) = 0;
  virtual void OnBrowserFinishedLoading(const std::string& url) = 0;
  virtual void OnBrowserStartedLoading(const std::string& url) = 0;
  virtual void OnBrowserHttpResponse(const std::string& url, int statusCode) = 0;
  virtual void OnBrowserFinishedLoadingWithError(const std::string& url, const std::string& error) = 0;
  // Carries no address, unlike the loading reports.
  virtual void OnBrowserClosed() = 0;
};

// A browser view drawn over the game.
class IQuobInAppBrowser {
 public:
  // Virtual because QuobInAppBrowser deletes its view through this interface.
  virtual ~IQuobInAppBrowser() = default;
  virtual void OpenURL(const std::string& url, const DisplayOptions& options) = 0;
  virtual void OpenLocalFile(const std::string& fileName, const DisplayOptions& options) = 0;
  virtual void LoadHTML(const std::string& html, const DisplayOptions& options) = 0;
  virtual void CloseBrowser() = 0;
  virtual void ExecuteJS(const std::string& script) = 0;
  virtual void ClearCache() = 0;
  virtual void SetDisplayOptions(const DisplayOptions& options) = 0;
  virtual bool IsInAppBrowserOpened() = 0;
};

// Where no view can be drawn: nothing opens.
class QuobInAppBrowserDummy : public IQuobInAppBrowser {
 public:
  // Nothing is reported either, so code that waits for a loading or closing event after this call
  // gets none.
  void OpenURL(const std::string&, const DisplayOptions&) override {}
  void OpenLocalFile(const std::string&, const DisplayOptions&) override {}
  void LoadHTML(const std::string&, const DisplayOptions&) override {}
  void CloseBrowser() override {}
  void ExecuteJS(const std::string&) override {}
  void ClearCache() override {}
  void SetDisplayOptions(const DisplayOptions&) override {}
  bool IsInAppBrowserOpened() override { return false; }
};

// The game's one door to the browser view. Its reports arrive as events, on the main thread.
class QuobInAppBrowser : public Singleton<QuobInAppBrowser>, public IQuobInAppBrowserListener {
 public:
  QuobInAppBrowser();

  // Without options the view gets the default ones, not those last given to SetDisplayOptions:
  // after navigation was switched on there, a plain OpenURL(url) still passes navigation off.
  void OpenURL(const std::string& url, std::optional<DisplayOptions> options = {});
  void OpenLocalFile(const std::string& fileName, std::optional<DisplayOptions> options = {});
  void LoadHTML(const std::string& html, std::optional<DisplayOptions> options = {});
  void CloseBrowser();
  void ExecuteJS(const std::string& script);
  void ClearCache();
  void SetDisplayOptions(const DisplayOptions& options);
  bool IsInAppBrowserOpened();

  // Replaces the view, as a test does.
  void Use(std::unique_ptr<IQuobInAppBrowser> implementation) { browser = std::move(implementation); }

  // This and the overrides below add nothing to a report; they raise the event of the same name
  // with the arguments in the same order.
  void OnBrowserJSCallback(const std::string& callback) override { BrowserJSCallbackEvent.Raise(callback); }
  void OnBrowserFinishedLoading(const std::string& url) override { BrowserFinishedLoadingEvent.Raise(url); }
  void OnBrowserStartedLoading(const std::string& url) override { BrowserStartedLoadingEvent.Raise(url); }
  void OnBrowserHttpResponse(const std::string& url, int statusCode) override {
    BrowserHttpResponseEvent.Raise(url, statusCode);
  }
  void OnBrowserFinishedLoadingWithError(const std::string& url, const std::string& error) override {
    BrowserFinishedLoadingWithErrorEvent.Raise(url, error);
  }
  void OnBrowserClosed() override { BrowserClosedEvent.Raise(); }

  Event<> BrowserClosedEvent;
  Event<std::string> BrowserFinishedLoadingEvent;
  Event<std::string, std::string> BrowserFinishedLoadingWithErrorEvent;
  Event<std::string, int> BrowserHttpResponseEvent;
  Event<std::string> BrowserJSCallbackEvent;
  Event<std::string> BrowserStartedLoadingEvent;

 private:
  // Must not be null, as the calls above use it unchecked. It stays the last member: members are
  // destroyed in reverse order, so a view that reports while it is being destroyed still finds the
  // events alive.
  std::unique_ptr<IQuobInAppBrowser> browser;
};

}  // namespace Quobblix::IABrowser
