#pragma once

#include <map>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

class ScrollView;
class Template;

// What a RecyclingList shows.
class RecyclingListSource {
 public:
  virtual int GetItemCount() const = 0;
  // The height of the first MinElementCount items together. Items that have not been seen yet are guessed from it.
  virtual float GetInitialContentSize() const = 0;
  // Fills a cell, which may have shown another item before, and returns its height.
  virtual float SetCell(GameObject& cell, int index) = 0;

 protected:
  ~RecyclingListSource() = default;
};

// Fills an upright scroll view with cells for only those items that are in sight, and reuses the cells that leave.
// The view's content and the cell hang from the top: content's pivot is [0.5, 1], and the cell's anchor is on top.
class RecyclingList : public Component {
 public:
  // After the scroll view has moved.
  static constexpr int EXECUTION_ORDER = 210;

  // Shows the source from its first item; the cells are filled before it returns. Call it again when the items change.
  void Load(Ref<RecyclingListSource> newSource);
  void Clear();

  ScrollView& View() const;
  int MinElementCount() const { return minElementCount; }
  // The T of each cell in use, from the top down.
  template <class T>
  std::vector<Ref<T>> Cells() const {
    std::vector<Ref<T>> found;
    for (const auto& [index, object] : cells) found.push_back(object->template GetComponent<T>());
    return found;
  }

  void OnLateUpdate() override;

 private:
  void FillView();
  void Show(int index);
  void RecycleOutside(float top, float bottom);
  int MeasuredCount() const { return static_cast<int>(edges.size()) - 1; }

  Ref<ScrollView> view;
  Asset<Template> cell;
  int minElementCount = 4;

  Ref<RecyclingListSource> source;
  int itemCount = 0;
  float guessedHeight = 0;
  std::vector<float> edges{0};  // Item i reaches from edges[i] to edges[i + 1], measured downwards.
  std::map<int, Ref<GameObject>> cells;
  std::vector<Ref<GameObject>> spareCells;
  DESIGNER_FIELDS(RecyclingList, Component, view, cell, minElementCount)
  SHOWN_STATE(itemCount)
};
