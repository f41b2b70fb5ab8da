#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"

class Camera;
class DrawList;
class GameObject;

// What a part of a scene that is not shown yet will draw once it is: its screen canvases, and what its own cameras
// would see. Its pages are decoded in the background at the sizes at which they will show, so that its first frame
// waits for none of them. It is read once, as it is now, and must not outlive the objects.
class ForeseenPages {
 public:
  // The root counts as active even while it is switched off. What lies outside canvases is seen by the cameras below
  // the root, and by those given.
  explicit ForeseenPages(const GameObject& root, const std::vector<Ref<Camera>>& seenBy = {});
  ~ForeseenPages();
  ForeseenPages(ForeseenPages&&) noexcept;
  ForeseenPages& operator=(ForeseenPages&&) noexcept;

  // Whether every page is on the device as it will be drawn. Ask it each frame until it is shown: that keeps the pages
  // from being given back as spare.
  bool AreReady();

 private:
  struct Sight;

  void Visit(const GameObject& object, DrawList* canvas, bool drawnByCanvas);

  Ref<const GameObject> root;
  std::vector<std::unique_ptr<Sight>> sights;  // the screen's first, then one for each camera
};
