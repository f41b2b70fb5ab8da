#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/render/Graphics.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/frame/DrawOrder.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/pages/PageKeeper.h"

// Turns the cameras and the overlay into passes. Graphics is its public face.
class Painter : public Singleton<Painter> {
 public:
  void Attach(std::function<void()> makeCurrent);
  void Detach();
  bool HasContext() const { return attached; }
  bool DrawsScreen() const { return drawsScreen; }
  void SetDrawsScreen(bool value) { drawsScreen = value; }
  void SetWindowKeepsPicture(bool value);
  void SetWaitsForLoader(bool value);
  std::vector<DrawList::PixelBox> TakeChangedBoxes();
  void RepaintWhole() {
    if (device) device->RepaintWhole();
  }
  void PoolPages() { poolsPages = true; }
  void PreparePool();
  void Prefetch(const Texture& texture, bool whole = false);
  void KeepAtHand(const Texture& texture);
  void SendAhead(const Texture& texture);
  bool IsOnItsWay(const Texture& texture) const;
  bool Foresee(DrawList& filled);
  bool KeptPagesAreIn() const { return !attached || !drawsScreen || !pages || !pages->IsAnyKeptComing(); }
  void MeasurePagesAnew() {
    if (pages) pages->MeasureAnew();
  }
  void GiveBackUnneededPages() {
    if (pages) pages->GiveBackUnneeded();
  }

  void RenderFrame();
  void RenderToTarget(const Camera& camera);
  void Stretch(const Texture& source, const RenderTexture& target);
  Bitmap Screenshot();
  // What the window's picture holds now, premultiplied.
  Bitmap ReadScreen();
  // Premultiplied.
  Bitmap Read(const RenderTexture& texture);
  void Finish();
  RenderStats Stats() const;

 private:
  // These paint what `found` holds. The screen's first pass clears it, whatever its camera asks.
  void PaintTarget(const Camera& camera);
  void PaintScreen(const Camera* camera, Pass& screen);
  void Paint(const Camera* camera, const Pass& pass);
  void Queue(const Camera* camera, std::optional<Color> clear);
  void ShowScreen();
  void Cull(const Camera& camera);
  void LookAhead(const Camera& camera);
  void Execute(DrawList& filled, const Pass& pass);
  GlDevice& Device();
  PageKeeper& Pages();

  bool attached = false;
  bool drawsScreen = false;
  bool windowKeepsPicture = false;
  bool waitsForLoader = true;
  bool poolsPages = false;
  std::function<void()> makeCurrent;
  std::unique_ptr<GlDevice> device;
  std::unique_ptr<PageKeeper> pages;
  // Pictures to keep at hand that were named while nothing was drawn: the pages are kept from the first drawn frame
  // on, as if the game had drawn all along.
  std::vector<std::pair<std::weak_ptr<const Resource>, const Texture*>> keptUndrawn;
  std::vector<Renderer*> found;
  DrawOrder order;
  DrawList list;
  // The window's lists of this frame, and all that have been needed in one frame.
  std::vector<ScreenPass> queued;
  std::vector<std::unique_ptr<DrawList>> screenLists;
  RenderStats stats;
};
