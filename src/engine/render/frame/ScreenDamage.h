#pragma once

#include <functional>
#include <optional>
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
  // Batches not marked as such may not lie behind a picture that is kept (see Starts); none are unless marks are given.
  void Add(const DrawList& list, std::vector<Signature> signatures, const Signature& clear,
           std::vector<bool> mayLieBehind = {});
  // Something read across pixels, or changed under the triangles, as a picture on the device does.
  void MarkAll() { all = true; }
  // Boxes that do not overlap, at most MOST_BOXES, around every pixel that may differ from the last frame; none when
  // no pixel may. Keeps this frame's passes for the next frame to be compared with.
  std::vector<PixelBox> Finish();

  // A corner of a batch's triangles, three for each, with the batches counted through the frame's passes in turn.
  struct Place {
    size_t batch = 0;
    size_t corner = 0;
    auto operator<=>(const Place&) const = default;
  };
  // What is behind the things that move may be painted once onto a picture of its own and copied from there while it
  // stays the same. Where a box has stayed about the same for a while, the first triangles that reach it, as long as
  // they stay the same, are kept so: a region of that picture is painted up to a place among this frame's triangles,
  // and is good while every triangle before that place that reaches the region is drawn as it was.
  struct Kept {
    PixelBox box;
    Place end;
  };
  // After Finish: the regions to be painted onto the kept picture in this frame, each with the triangles before `end`.
  const std::vector<Kept>& ToKeep() const { return toKeep; }
  // After Finish: for each box, the place from which painting may begin over a copy of the kept picture, if it may.
  const std::vector<std::optional<Place>>& Starts() const { return starts; }

  // A run of triangles that has moved less than SLIGHTEST pixels since it was last painted, and changed in nothing
  // else, is not painted again: it is held where it was until its moves add up. Its corners as last painted are drawn
  // instead of its own (see Held), so that every pixel painted agrees with what stays.
  static constexpr float SLIGHTEST = 0.25f;
  struct Held {
    size_t pass = 0;
    size_t batch = 0;   // in the pass's list
    size_t corner = 0;  // the first of the run's corners, counted along the batch's indices
    std::span<const Vertex> corners;
  };
  // After Finish: the runs held, with the corners to draw for them. Good until the next frame begins.
  const std::vector<Held>& HeldRuns() const { return held; }

  // For so many frames a box is watched before a region of it is kept.
  static constexpr int FRAMES_WATCHED = 10;

  static constexpr int MOST_BOXES = 6;

 private:
  struct Batch {
    Signature signature;
    std::vector<Vertex> corners;     // three for each triangle
    std::vector<uint32_t> vertices;  // which of the list's vertices each corner is
    bool mayLieBehind = false;
    std::vector<PixelBox> reach{};  // of each triangle, found when needed
  };
  struct Run {
    Signature signature;
    std::vector<Vertex> corners;
  };
  // A region of the kept picture, or one watched to become one.
  struct Region {
    PixelBox box;
    std::vector<Run> first;  // the triangles that reached it when it began to be watched
    size_t triangles = 0;    // how many of them it keeps, or may
    int watched = 0;
    bool painted = false;
    Place start{};  // in this frame, after the last triangle that it keeps
  };
  struct Pass {
    Mat4 worldToClip{1};
    Vec2 pixelSize{0};
    Signature clear;
    std::vector<Batch> batches;
  };

  void Compare(const Pass& was, const Pass& is);
  void CompareTriangles(const Pass& was, const Batch& before, const Pass& is, const Batch& now, size_t wasIndex,
                        size_t isIndex);
  bool MovedSlightly(const Pass& was, std::span<const Vertex> before, const Pass& is,
                     std::span<const Vertex> now) const;
  void AddBox(const Pass& pass, std::span<const Vertex> corners);
  std::optional<PixelBox> BoxOf(const Pass& pass, std::span<const Vertex> corners) const;
  void KeepBehind(const std::vector<PixelBox>& damaged);
  // Calls `reached` for each of this frame's triangles that reaches the box, in order, until it answers false.
  void ForEachReaching(PixelBox box, const std::function<bool(const Batch&, size_t corner, Place)>& reached);
  // How many of the region's first triangles come first still among those that reach it, and the place after them.
  std::pair<size_t, Place> Match(const Region& region);
  Region Watch(PixelBox box);

  glm::ivec2 screen{0};
  std::vector<Pass> last;
  std::vector<Pass> passes;
  std::vector<PixelBox> boxes;
  bool all = true;
  std::vector<Region> regions;
  std::vector<PixelBox> unkept;  // boxes that no region held, since the last regions were made
  int unkeptFrames = 0;
  std::vector<Kept> toKeep;
  // While comparing: the runs to hold, each with the batch of the last frame whose corners it keeps.
  size_t comparing = 0;
  struct Holding {
    size_t pass, batch, was, corner, count;
  };
  std::vector<Holding> holding;
  std::vector<Held> held;
  std::vector<std::optional<Place>> starts;
};
