#pragma once

#include <functional>
#include <vector>

#include "game/bridges/browser/QuobInAppBrowser.h"

class Template;
class Text;

namespace Quobblix::IABrowser {

class PageView;

// This machine's browser view. The game's own pages, and html text, are drawn in the game over everything; a web
// address goes to the desktop's browser, and a card tells where it went. Its reports come a frame later, on the main
// thread.
class DesktopBrowser : public IQuobInAppBrowser {
 public:
  // The address that a page of the game's own reports.
  static constexpr const char* LOCAL_PAGES = "file:///android_asset/";

  explicit DesktopBrowser(IQuobInAppBrowserListener& listener) : listener(listener) {}

  void OpenURL(const std::string& url, const DisplayOptions& options) override;
  void OpenLocalFile(const std::string& fileName, const DisplayOptions& options) override;
  void LoadHTML(const std::string& html, const DisplayOptions& options) override;
  void CloseBrowser() override;
  void ExecuteJS(const std::string&) override {}  // The game's pages run no scripts.
  void ClearCache() override {}
  void SetDisplayOptions(const DisplayOptions& value) override { options = value; }
  bool IsInAppBrowserOpened() override;

  const DisplayOptions& Options() const { return options; }

  // For the view: reports due at the next frame, and the child's close.
  void TakeReports(std::vector<std::function<void()>>& into);
  void OnViewClosed();

 private:
  PageView& View();
  void Later(std::function<void()> report);
  void ShowHtml(const std::string& html, const std::string& address);

  IQuobInAppBrowserListener& listener;
  DisplayOptions options;
  Ref<PageView> view;
  std::vector<std::function<void()>> reports;
};

}  // namespace Quobblix::IABrowser
