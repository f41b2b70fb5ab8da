#pragma once

#include "game/bridges/browser/QuobInAppBrowser.h"
#include "game/bridges/java/Java.h"

namespace Quobblix::IABrowser {

// The browser view of the maker's Android library, reached by static Java calls. Its reports come through a proxy of
// the library's listener interface, on the thread on which the library calls. A failed call reaches the caller.
class QuobInAppBrowserAndroid : public IQuobInAppBrowser {
 public:
  static constexpr const char* ANDROID_BRIDGE_CLASS = "com.quobblix.inappbrowser.stagix.StagixBridge";
  static constexpr const char* LISTENER_INTERFACE = "com.quobblix.inappbrowser.stagix.IQuobBrowserEventListener";
  static constexpr const char* DISPLAY_OPTIONS_CLASS = "com.quobblix.inappbrowser.data.DisplayOptions";
  static constexpr const char* LOCAL_FILES = "file:///android_asset/";

  // Hands the library a listener that forwards to `listener`.
  explicit QuobInAppBrowserAndroid(IQuobInAppBrowserListener& listener);

  void OpenURL(const std::string& url, const DisplayOptions& options) override;
  void OpenLocalFile(const std::string& fileName, const DisplayOptions& options) override;
  void LoadHTML(const std::string& html, const DisplayOptions& options) override;
  void CloseBrowser() override;
  void ExecuteJS(const std::string& script) override;
  void ClearCache() override;
  void SetDisplayOptions(const DisplayOptions& options) override;
  bool IsInAppBrowserOpened() override;

  // What the library's calls on the proxy do: each reaches the listener's method of the same name.
  class QuobInAppBrowserListenerProxy {
   public:
    explicit QuobInAppBrowserListenerProxy(IQuobInAppBrowserListener* listener) : listener(listener) {}
    Java::Value Invoke(const std::string& method, const Java::Arguments& arguments) const;

   private:
    IQuobInAppBrowserListener* listener;
  };

 private:
  Java::Class bridge_class{ANDROID_BRIDGE_CLASS};
};

}  // namespace Quobblix::IABrowser
