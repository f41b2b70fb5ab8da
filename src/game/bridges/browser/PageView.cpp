/*
 * Draws the browser's two panels, a page built from text blocks and a card for an address opened
 * elsewhere, and claims the overlay while either is up. Its update also drives the browser: it
 * handles the back key, then takes the queued reports and runs them.
 */
#include "game/bridges/browser/PageView.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/bridges/browser/DesktopBrowser.h"
#include "game/core/audio/SoundController.h"
#include "game/core/scenes/UIManagerBase.h"

namespace Quobblix::IABrowser {

REGISTER(WebPage)
REGISTER(PageView)

void PageView::ShowPage(const std::vector<HtmlBlock>& blocks) {
  // The last page's texts go first, as the new ones are added under the same parent.
  for (const Ref<GameObject>& child : content->Object().Children()) child->Destroy();
  for (const HtmlBlock& block : blocks) {
    const Asset<Template>* look = &paragraph;
    switch (block.kind) {
      case HtmlBlock::Kind::Title: look = &title; break;
      case HtmlBlock::Kind::Heading: look = &heading; break;
      case HtmlBlock::Kind::ListItem: look = &listItem; break;
      case HtmlBlock::Kind::Paragraph: break;
    }
    const Ref<Text> text = Instantiate(*look, {.parent = content->Object()})->GetComponentInChildren<Text>();
    text->SetText(block.kind == HtmlBlock::Kind::ListItem ? "\u2022  " + block.text : block.text);
  }
  SetOpen(*page);
  // Resets the scroll, so that a new page does not open where the last one was left.
  scroll->SetNormalizedPosition({0, 1});
}

void PageView::ShowCard(const std::string& url, bool wasStarted) {
  address->SetText(url);
  started->SetActive(wasStarted);
  failed->SetActive(!wasStarted);
  SetOpen(*card);
}

// Exactly one panel is on afterwards: the one whose address matches `shown`.
void PageView::SetOpen(GameObject& shown) {
  page->SetActive(&shown == page.Get());
  card->SetActive(&shown == card.Get());
  UIManagerBase::SetOverlayUp(this, true);
}

// Makes no report itself. CloseBrowser and Close both come through here, and each sees to its own.
void PageView::Hide() {
  page->SetActive(false);
  card->SetActive(false);
  UIManagerBase::SetOverlayUp(this, false);
}

bool PageView::IsOpen() const { return page->IsActiveSelf() || card->IsActiveSelf(); }

void PageView::Close() {
  if (!IsOpen()) return;
  if (const Ref<SoundController> sounds = SoundController::Current()) sounds->PlayUISound(UISounds::ButtonClick);
  Hide();
  if (browser) browser->OnViewClosed();
}

void PageView::OnUpdate() {
  // Comes before the reports are taken, so a close by the back key is reported in the same frame.
  // The key is taken only while something is open.
  if (IsOpen() && UIManagerBase::TakeBackKey(this)) Close();
  if (!browser) return;
  // A local list, because a report may call the browser again and add to its queue while this loop
  // runs.
  std::vector<std::function<void()>> due;
  browser->TakeReports(due);
  for (const auto& report : due) report();
}

// Gives the overlay up even if the view is destroyed while open.
void PageView::OnDestroy() { UIManagerBase::SetOverlayUp(this, false); }

}  // namespace Quobblix::IABrowser
