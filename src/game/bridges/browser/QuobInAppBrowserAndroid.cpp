/*
 * Carries the browser commands to static methods of the Java bridge class and the library's
 * callbacks back to a C++ listener. Commands that take display options first build a new Java
 * object from them. In the other direction the proxy receives a method name with loosely typed
 * arguments, and Invoke turns these into one typed listener call.
 */
#include "game/bridges/browser/QuobInAppBrowserAndroid.h"

namespace Quobblix::IABrowser {
namespace {

// A missing argument, or one that AsString gives no text for, becomes empty text, so the report
// still reaches the listener.
std::string Text(const Java::Arguments& arguments, size_t index) {
  return index < arguments.size() ? Java::AsString(arguments[index]).value_or("") : "";
}

// Accepts an argument held as int and nothing else: 404 gives 404, while a missing argument or one
// of another type gives 0.
int Number(const Java::Arguments& arguments, size_t index) {
  const int* value = index < arguments.size() ? std::get_if<int>(&arguments[index]) : nullptr;
  return value ? *value : 0;
}

}  // namespace

// Picks the listener's method by the Java name, which starts with a small letter and must match
// exactly. An unknown name is ignored.
Java::Value QuobInAppBrowserAndroid::QuobInAppBrowserListenerProxy::Invoke(const std::string& method,
                                                                           const Java::Arguments& arguments) const {
  if (!listener) return {};
  if (method == "onBrowserJSCallback") {
    listener->OnBrowserJSCallback(Text(arguments, 0));
  } else if (method == "onBrowserFinishedLoading") {
    listener->OnBrowserFinishedLoading(Text(arguments, 0));
  } else if (method == "onBrowserStartedLoading") {
    listener->OnBrowserStartedLoading(Text(arguments, 0));
  } else if (method == "onBrowserHttpResponse") {
    listener->OnBrowserHttpResponse(Text(arguments, 0), Number(arguments, 1));
  } else if (method == "onBrowserFinishedLoadingWithError") {
    listener->OnBrowserFinishedLoadingWithError(Text(arguments, 0), Text(arguments, 1));
  } else if (method == "onBrowserClosed") {
    listener->OnBrowserClosed();
  }
  // An empty value is the answer in each case, as the listener's methods return nothing.
  return {};
}

QuobInAppBrowserAndroid::QuobInAppBrowserAndroid(IQuobInAppBrowserListener& listener) {
  const QuobInAppBrowserListenerProxy proxy(&listener);
  // The lambda keeps its own copy of the proxy, since the local one ends with this constructor.
  // The copy still holds a bare pointer, so the listener must outlive the library's use of it.
  bridge_class.CallStatic("setDelegate", Java::Current().Proxy(LISTENER_INTERFACE, [proxy](auto& method, auto& args) {
    return proxy.Invoke(method, args);
  }));
}

Java::Object DisplayOptions::ToAndroidJavaObject() const {
  // The Java object starts from its own defaults, and both fields are then set by name, so the
  // strings must match the Java class's fields.
  const Java::Object object = Java::Current().New(QuobInAppBrowserAndroid::DISPLAY_OPTIONS_CLASS);
  Java::Current().Set(object, "navigation_enabled", navigation_enabled);
  Java::Current().Set(object, "input_html_tags_enabled", input_html_tags_enabled);
  return object;
}

void QuobInAppBrowserAndroid::OpenURL(const std::string& url, const DisplayOptions& options) {
  bridge_class.CallStatic("openURL", url, options.ToAndroidJavaObject());
}

void QuobInAppBrowserAndroid::OpenLocalFile(const std::string& fileName, const DisplayOptions& options) {
  // There is no separate Java call for local files: the name is appended to the LOCAL_FILES prefix
  // and opened as an address, so it is relative to the app's assets.
  bridge_class.CallStatic("openURL", LOCAL_FILES + fileName, options.ToAndroidJavaObject());
}

void QuobInAppBrowserAndroid::LoadHTML(const std::string& html, const DisplayOptions& options) {
  bridge_class.CallStatic("loadHTML", html, options.ToAndroidJavaObject());
}

void QuobInAppBrowserAndroid::CloseBrowser() { bridge_class.CallStatic("closeBrowser"); }
void QuobInAppBrowserAndroid::ExecuteJS(const std::string& script) { bridge_class.CallStatic("executeJS", script); }
void QuobInAppBrowserAndroid::ClearCache() { bridge_class.CallStatic("clearCache"); }
void QuobInAppBrowserAndroid::SetDisplayOptions(const DisplayOptions& options) {
  bridge_class.CallStatic("setDisplayOptions", options.ToAndroidJavaObject());
}
bool QuobInAppBrowserAndroid::IsInAppBrowserOpened() {
  return Java::AsBool(bridge_class.CallStatic("isInAppBrowserOpened"));
}

}  // namespace Quobblix::IABrowser
