#include "engine/render/frame/ScreenDamage.h"

#include <algorithm>
#include <cstring>

namespace {

using PixelBox = ScreenDamage::PixelBox;

// A triangle's edge pixels, and what filtering reads beside them, lie within this of its corners.
constexpr float MARGIN = 1;

bool SameCorners(const Vertex* a, const Vertex* b, size_t count) {
  static_assert(sizeof(Vertex) == sizeof(Vec3) + sizeof(Vec2) + sizeof(Color32), "a vertex has no padding");
  return std::memcmp(a, b, count * sizeof(Vertex)) == 0;
}

bool Empty(PixelBox box) { return box.x >= box.z || box.y >= box.w; }
// Also when they only touch: one box costs less than two side by side.
bool Meet(PixelBox a, PixelBox b) { return a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w; }
PixelBox Union(PixelBox a, PixelBox b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}
int64_t Area(PixelBox box) { return int64_t{box.z - box.x} * (box.w - box.y); }

// Until no two meet.
void MergeMeeting(std::vector<PixelBox>& boxes) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        if (!Meet(boxes[i], boxes[j])) continue;
        boxes[i] = Union(boxes[i], boxes[j]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        j = i;
      }
    }
  }
}

// The pair whose union adds the least area.
void MergeCheapest(std::vector<PixelBox>& boxes) {
  size_t best = 0, other = 1;
  int64_t leastAdded = INT64_MAX;
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const int64_t added = Area(Union(boxes[i], boxes[j])) - Area(boxes[i]) - Area(boxes[j]);
      if (added < leastAdded) std::tie(leastAdded, best, other) = std::tuple(added, i, j);
    }
  }
  boxes[best] = Union(boxes[best], boxes[other]);
  boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(other));
}

}  // namespace

void ScreenDamage::Begin(glm::ivec2 size) {
  all |= size != screen;
  screen = size;
  passes.clear();
  boxes.clear();
}

void ScreenDamage::Add(const DrawList& list, std::vector<Signature> signatures, const Signature& clear) {
  Pass& pass = passes.emplace_back(Pass{list.GetView().worldToClip, list.GetView().pixelSize, clear, {}});
  const std::span<const Vertex> vertices = list.Vertices();
  const std::span<const uint32_t> indices = list.Indices();
  pass.batches.reserve(list.Batches().size());
  for (size_t b = 0; b < list.Batches().size(); ++b) {
    const DrawList::Batch& batch = list.Batches()[b];
    Batch& copy = pass.batches.emplace_back(Batch{std::move(signatures.at(b)), {}});
    copy.corners.reserve(batch.indexCount);
    for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
      copy.corners.push_back(vertices[indices[i]]);
    }
  }
}

std::vector<PixelBox> ScreenDamage::Finish() {
  if (!all && last.size() != passes.size()) all = true;
  for (size_t i = 0; i < passes.size() && !all; ++i) Compare(last[i], passes[i]);
  last = std::move(passes);
  passes.clear();
  if (std::exchange(all, false)) return {PixelBox(0, 0, screen)};

  MergeMeeting(boxes);
  while (boxes.size() > MOST_BOXES) {
    MergeCheapest(boxes);
    MergeMeeting(boxes);
  }
  return std::exchange(boxes, {});
}

// Batches are matched from the front and from the back, so that one that comes or goes leaves the others matched.
void ScreenDamage::Compare(const Pass& was, const Pass& is) {
  if (was.worldToClip != is.worldToClip || was.pixelSize != is.pixelSize || was.clear != is.clear) {
    all = true;
    return;
  }
  const size_t shorter = std::min(was.batches.size(), is.batches.size());
  size_t front = 0;
  while (front < shorter && was.batches[front].signature == is.batches[front].signature) {
    CompareTriangles(was, was.batches[front], is, is.batches[front]);
    ++front;
  }
  size_t back = 0;
  while (back < shorter - front &&
         was.batches[was.batches.size() - 1 - back].signature == is.batches[is.batches.size() - 1 - back].signature) {
    CompareTriangles(was, was.batches[was.batches.size() - 1 - back], is, is.batches[is.batches.size() - 1 - back]);
    ++back;
  }
  for (size_t b = front; b + back < was.batches.size(); ++b) AddBox(was, was.batches[b].corners);
  for (size_t b = front; b + back < is.batches.size(); ++b) AddBox(is, is.batches[b].corners);
}

// Triangles that come or go are found as batches are; where the counts are equal, each run that moved is a box.
void ScreenDamage::CompareTriangles(const Pass& was, const Batch& before, const Pass& is, const Batch& now) {
  const std::vector<Vertex>& old = before.corners;
  const std::vector<Vertex>& young = now.corners;
  if (old.size() == young.size()) {
    size_t runStart = 0;
    bool inRun = false;
    for (size_t i = 0; i <= old.size(); i += 3) {
      const bool differs = i < old.size() && !SameCorners(&old[i], &young[i], 3);
      if (differs && !inRun) runStart = i;
      if (!differs && inRun) {
        AddBox(was, std::span(old).subspan(runStart, i - runStart));
        AddBox(is, std::span(young).subspan(runStart, i - runStart));
      }
      inRun = differs;
    }
    return;
  }
  const size_t shorter = std::min(old.size(), young.size());
  size_t front = 0;
  while (front < shorter && SameCorners(&old[front], &young[front], 3)) front += 3;
  size_t back = 0;
  while (back < shorter - front && SameCorners(&old[old.size() - back - 3], &young[young.size() - back - 3], 3)) {
    back += 3;
  }
  AddBox(was, std::span(old).subspan(front, old.size() - front - back));
  AddBox(is, std::span(young).subspan(front, young.size() - front - back));
}

void ScreenDamage::AddBox(const Pass& pass, std::span<const Vertex> corners) {
  if (corners.empty()) return;
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vertex& corner : corners) {
    const Vec4 clip = pass.worldToClip * Vec4(corner.position, 1);
    // Behind the eye it may reach anywhere.
    if (!(clip.w > 0)) {
      all = true;
      return;
    }
    const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * pass.pixelSize;
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  const auto fit = [&](Vec2 corner) { return glm::ivec2(glm::clamp(corner, Vec2(0), Vec2(screen))); };
  const PixelBox box(fit(glm::floor(low - MARGIN)), fit(glm::ceil(high + MARGIN)));
  if (!Empty(box)) boxes.push_back(box);
}
