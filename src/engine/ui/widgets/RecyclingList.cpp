/*
 * Shows a long list with few cells by measuring items in order as they are first reached. The
 * edges grow by one for each measured item, and items beyond them count with a guessed height.
 * Every late update recycles cells out of sight, fills the missing ones and resizes the content.
 */
#include "engine/ui/widgets/RecyclingList.h"

#include "engine/scene/building/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollView.h"

REGISTER(RecyclingList)

ScrollView& RecyclingList::View() const { return *view; }

void RecyclingList::Load(Ref<RecyclingListSource> newSource) {
  Clear();
  source = newSource;
  itemCount = source->GetItemCount();
  // With a size of 400 for 4 items but only 2 in the source, the guess is 200 each. The inner 1
  // keeps an empty source from dividing by zero.
  guessedHeight =
      source->GetInitialContentSize() / static_cast<float>(std::max(1, std::min(minElementCount, itemCount)));
  FillView();
}

void RecyclingList::Clear() {
  // A top below the last edge puts every cell out of sight. This needs the old edges, so it comes
  // before their reset.
  RecycleOutside(edges.back() + 1, 0);
  source = nullptr;
  itemCount = 0;
  edges = {0};
  view->StopMovement();
  view->Content().SetHeight(0);
  view->Content().SetAnchoredY(0);
}

void RecyclingList::OnLateUpdate() {
  if (source) FillView();
}

void RecyclingList::FillView() {
  // One more cell at each end, so that none is seen to appear.
  const float scrolled = view->Content().AnchoredPosition().y;
  const float top = scrolled - guessedHeight;
  const float bottom = scrolled + view->Viewport().Height() + guessedHeight;

  RecycleOutside(top, bottom);
  for (int index = 0; index < itemCount && edges[index] <= bottom; ++index) {
    // An unmeasured item is never skipped, since the edges after it depend on its height.
    const bool isAbove = index < MeasuredCount() && edges[index + 1] < top;
    if (isAbove || cells.contains(index)) continue;
    Show(index);
    RecycleOutside(top, bottom);  // After a leap, it may have been filled only to be measured.
  }
  view->Content().SetHeight(edges.back() + guessedHeight * static_cast<float>(itemCount - MeasuredCount()));
}

void RecyclingList::Show(int index) {
  if (spareCells.empty()) spareCells.push_back(Instantiate(cell, {.parent = view->Content().Object()}));
  const Ref<GameObject> object = cells[index] = spareCells.back();
  spareCells.pop_back();
  object->SetActive(true);

  const float height = source->SetCell(*object, index);
  if (index == MeasuredCount()) edges.push_back(edges.back() + height);
  RectTransform& rectangle = RectTransform::Of(*object);
  rectangle.SetHeight(height);
  // Edges count downwards and y upwards: an item at edge 300, 100 high with its pivot at 0.5, goes
  // to -350.
  rectangle.SetAnchoredY(-edges[index] - height * (1 - rectangle.Pivot().y));
}

void RecyclingList::RecycleOutside(float top, float bottom) {
  std::erase_if(cells, [&](const auto& entry) {
    const auto& [index, object] = entry;
    if (edges[index + 1] >= top && edges[index] <= bottom) return false;
    object->SetActive(false);
    spareCells.push_back(object);
    return true;
  });
}
