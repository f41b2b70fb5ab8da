/*
 * Passes each call on QuobInAppBrowser to the view it holds, which is a DesktopBrowser from
 * construction on. Calls go down through `browser`, and reports come back up through the listener
 * methods that the class implements itself.
 */
#include "game/bridges/browser/QuobInAppBrowser.h"

#include "game/bridges/browser/DesktopBrowser.h"

namespace Quobblix::IABrowser {

// The view gets `*this` as its listener before this constructor's body runs; the events already
// exist by then, as they are declared ahead of `browser`.
QuobInAppBrowser::QuobInAppBrowser() : browser(std::make_unique<DesktopBrowser>(*this)) {}

void QuobInAppBrowser::OpenURL(const std::string& url, std::optional<DisplayOptions> options) {
  browser->OpenURL(url, options.value_or(DisplayOptions::GetDefaultOptions()));
}
void QuobInAppBrowser::OpenLocalFile(const std::string& fileName, std::optional<DisplayOptions> options) {
  browser->OpenLocalFile(fileName, options.value_or(DisplayOptions::GetDefaultOptions()));
}
void QuobInAppBrowser::LoadHTML(const std::string& html, std::optional<DisplayOptions> options) {
  browser->LoadHTML(html, options.value_or(DisplayOptions::GetDefaultOptions()));
}
void QuobInAppBrowser::CloseBrowser() { browser->CloseBrowser(); }
void QuobInAppBrowser::ExecuteJS(const std::string& script) { browser->ExecuteJS(script); }
void QuobInAppBrowser::ClearCache() { browser->ClearCache(); }
void QuobInAppBrowser::SetDisplayOptions(const DisplayOptions& options) { browser->SetDisplayOptions(options); }
bool QuobInAppBrowser::IsInAppBrowserOpened() { return browser->IsInAppBrowserOpened(); }

}  // namespace Quobblix::IABrowser
