#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/building/Template.h"
#include "game/bridges/browser/HtmlPage.h"

class RectTransform;
class ScrollView;
class Text;

namespace Quobblix::IABrowser {

class DesktopBrowser;

// A page of the game's own, kept in the content.
class WebPage : public Resource {
 public:
  std::string html;
  DESIGNER_FIELDS(WebPage, Resource, html)
};

// The in-game browser's view: a scrolling page, or a card with an address that the desktop's browser took. It is
// drawn above every other canvas, and the back key closes it and nothing under it.
class PageView : public Component {
 public:
  static constexpr const char* TEMPLATE = "browser/PageView";

  void Attach(DesktopBrowser& owner) { browser = &owner; }
  void ShowPage(const std::vector<HtmlBlock>& blocks);
  void ShowCard(const std::string& url, bool started);
  void Hide();
  bool IsOpen() const;

  // The close button and the back key.
  void Close();

  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void SetOpen(GameObject& shown);

  Ref<GameObject> page;
  Ref<RectTransform> content;
  Ref<ScrollView> scroll;
  Ref<GameObject> card;
  Ref<Text> address;
  Ref<GameObject> started;
  Ref<GameObject> failed;
  // A block's look, by its kind: title, heading, paragraph, list item.
  Asset<Template> title;
  Asset<Template> heading;
  Asset<Template> paragraph;
  Asset<Template> listItem;
  DesktopBrowser* browser = nullptr;  // The browser lives as long as the game.
  DESIGNER_FIELDS(PageView, Component, page, content, scroll, card, address, started, failed, title, heading, paragraph,
                  listItem)
  DESIGNER_ACTIONS(&PageView::Close)
};

}  // namespace Quobblix::IABrowser
