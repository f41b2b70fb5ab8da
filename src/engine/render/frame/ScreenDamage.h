#pragma once

#include <string>
#include <vector>

#include "engine/render/frame/DrawList.h"

// Where the screen's picture may differ from the last frame's, found by comparing what the passes draw now with what
// they drew then. A pixel is the same if every triangle over it, then and now, is drawn in the same place, in the same
// order and with the same settings; a pixel reads only what was painted on it before, unless the whole screen is
// marked. The boxes left out need not be painted again.
class ScreenDamage {
 public:
  using PixelBox = DrawList::PixelBox;  // left, bottom, right, top

  // Each batch's settings beyond its triangles, as bytes that are equal exactly when the batch draws alike.
  using Signature = std::string;

  // Begins a frame on a screen of this size. The first frame, and one of another size, is changed all over.
  void Begin(glm::ivec2 screen);
  // The next pass, whose list's batches have these signatures in turn. `clear` tells how the pass begins.
  void Add(const DrawList& list, std::vector<Signature> signatures, const Signature& clear);
  // Something read across pixels, or changed under the triangles, as a picture on the device does.
  void MarkAll() { all = true; }
  // Boxes that do not overlap, at most MOST_BOXES, around every pixel that may differ from the last frame; none when
  // no pixel may. Keeps this frame's passes for the next frame to be compared with.
  std::vector<PixelBox> Finish();

  static constexpr int MOST_BOXES = 6;

 private:
  struct Batch {
    Signature signature;
    std::vector<Vertex> corners;  // three for each triangle
  };
  struct Pass {
    Mat4 worldToClip{1};
    Vec2 pixelSize{0};
    Signature clear;
    std::vector<Batch> batches;
  };

  void Compare(const Pass& was, const Pass& is);
  void CompareTriangles(const Pass& was, const Batch& before, const Pass& is, const Batch& now);
  void AddBox(const Pass& pass, std::span<const Vertex> corners);

  glm::ivec2 screen{0};
  std::vector<Pass> last;
  std::vector<Pass> passes;
  std::vector<PixelBox> boxes;
  bool all = true;
};
