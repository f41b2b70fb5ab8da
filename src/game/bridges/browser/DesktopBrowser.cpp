/*
 * Shows pages by passing them to a PageView and tells the listener what happened. Nothing here
 * calls the listener directly: each report is queued as a function, and the view takes the queue
 * in its update and runs it. The order of queueing is therefore the order in which the listener
 * hears of loading, finishing and closing. The queued functions hold `this`, so the browser must
 * still exist when they run.
 */
#include "game/bridges/browser/DesktopBrowser.h"

#include "engine/base/Log.h"
#include "engine/platform/SystemBrowser.h"
#include "engine/scene/building/Template.h"
#include "game/bridges/browser/PageView.h"

namespace Quobblix::IABrowser {

// Made on first use and kept across scenes, so that one view serves all later pages.
PageView& DesktopBrowser::View() {
  if (!view) {
    view = Instantiate<PageView>(Resources::Load<Template>(PageView::TEMPLATE));
    view->Object().KeepAcrossScenes();
    view->Attach(*this);
  }
  return *view;
}

void DesktopBrowser::Later(std::function<void()> report) { reports.push_back(std::move(report)); }

// Moves the reports out and empties the queue before any of them runs. A report may open another
// page, and what that queues waits for the next call.
void DesktopBrowser::TakeReports(std::vector<std::function<void()>>& into) {
  into.insert(into.end(), std::make_move_iterator(reports.begin()), std::make_move_iterator(reports.end()));
  reports.clear();
}

void DesktopBrowser::OpenURL(const std::string& url, const DisplayOptions& value) {
  options = value;
  // Copies the address, since the caller's string may be gone when the report runs.
  Later([this, url] { listener.OnBrowserStartedLoading(url); });
  // Opened before the card is shown, because the card tells whether the start succeeded.
  const bool started = SystemBrowser::Open(url);
  Log::Info("In-app browser: handed {} to the desktop's browser{}", url, started ? "" : ", which did not start");
  View().ShowCard(url, started);
  if (started) {
    Later([this, url] { listener.OnBrowserFinishedLoading(url); });
  } else {
    Later([this, url] { listener.OnBrowserFinishedLoadingWithError(url, "net::ERR_FAILED"); });
  }
}

void DesktopBrowser::OpenLocalFile(const std::string& fileName, const DisplayOptions& value) {
  options = value;
  const std::string url = LOCAL_PAGES + fileName;
  // A name of the content, never a path on the disk: "PrivacyPolicy/PrivacyPolicyNoWifi.html".
  std::string name = fileName;
  if (name.ends_with(".html")) name.resize(name.size() - 5);
  // A name with ".." is not looked up at all and counts as a missing page.
  const Asset<WebPage> page = name.find("..") == std::string::npos ? Resources::Load<WebPage>(name) : Asset<WebPage>();
  Later([this, url] { listener.OnBrowserStartedLoading(url); });
  if (!page) {
    Log::Warning("In-app browser: the game has no page {}", fileName);
    Later([this, url] { listener.OnBrowserFinishedLoadingWithError(url, "net::ERR_FILE_NOT_FOUND"); });
    return;
  }
  ShowHtml(page->html, url);
}

void DesktopBrowser::LoadHTML(const std::string& html, const DisplayOptions& value) {
  options = value;
  Later([this] { listener.OnBrowserStartedLoading("about:blank"); });
  ShowHtml(html, "about:blank");
}

void DesktopBrowser::ShowHtml(const std::string& html, const std::string& address) {
  View().ShowPage(ReadHtml(html));
  Later([this, address] { listener.OnBrowserFinishedLoading(address); });
}

void DesktopBrowser::CloseBrowser() {
  // Closing what is not open gives no report, so a repeated call does not tell the listener twice.
  if (!view || !view->IsOpen()) return;
  view->Hide();
  Later([this] { listener.OnBrowserClosed(); });
}

// The view has already hidden itself here, so only the report remains to be made.
void DesktopBrowser::OnViewClosed() {
  Later([this] { listener.OnBrowserClosed(); });
}

bool DesktopBrowser::IsInAppBrowserOpened() { return view && view->IsOpen(); }

}  // namespace Quobblix::IABrowser
