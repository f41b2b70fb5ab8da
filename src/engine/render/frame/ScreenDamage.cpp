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

void ScreenDamage::Add(const DrawList& list, std::vector<Signature> signatures, const Signature& clear,
                       std::vector<bool> mayLieBehind) {
  Pass& pass = passes.emplace_back(Pass{list.GetView().worldToClip, list.GetView().pixelSize, clear, {}});
  const std::span<const Vertex> vertices = list.Vertices();
  const std::span<const uint32_t> indices = list.Indices();
  pass.batches.reserve(list.Batches().size());
  for (size_t b = 0; b < list.Batches().size(); ++b) {
    const DrawList::Batch& batch = list.Batches()[b];
    Batch& copy = pass.batches.emplace_back(
        Batch{std::move(signatures.at(b)), {}, {}, b < mayLieBehind.size() && mayLieBehind[b]});
    copy.corners.reserve(batch.indexCount);
    copy.vertices.reserve(batch.indexCount);
    for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
      copy.corners.push_back(vertices[indices[i]]);
      copy.vertices.push_back(indices[i]);
    }
  }
}

std::vector<PixelBox> ScreenDamage::Finish() {
  if (!all && last.size() != passes.size()) all = true;
  holding.clear();
  held.clear();
  for (size_t i = 0; i < passes.size() && !all; ++i) {
    comparing = i;
    Compare(last[i], passes[i]);
  }
  if (!all) {
    for (const Holding& run : holding) {
      const std::vector<Vertex>& painted = last[run.pass].batches[run.was].corners;
      std::vector<Vertex>& corners = passes[run.pass].batches[run.batch].corners;
      std::copy_n(painted.begin() + static_cast<std::ptrdiff_t>(run.corner), run.count,
                  corners.begin() + static_cast<std::ptrdiff_t>(run.corner));
    }
  }
  last = std::move(passes);
  if (!all) {
    for (const Holding& run : holding) {
      held.push_back({run.pass, run.batch, run.corner,
                      std::span(last[run.pass].batches[run.batch].corners).subspan(run.corner, run.count)});
    }
  }
  passes.clear();
  toKeep.clear();
  starts.clear();
  if (std::exchange(all, false)) {
    regions.clear();
    unkept.clear();
    unkeptFrames = 0;
    return {PixelBox(0, 0, screen)};
  }

  MergeMeeting(boxes);
  while (boxes.size() > MOST_BOXES) {
    MergeCheapest(boxes);
    MergeMeeting(boxes);
  }
  if (!boxes.empty()) KeepBehind(boxes);
  return std::exchange(boxes, {});
}

void ScreenDamage::KeepBehind(const std::vector<PixelBox>& damaged) {
  // Regions whose first triangles changed are forgotten; those watched long enough are painted.
  for (size_t r = 0; r < regions.size();) {
    Region& region = regions[r];
    const auto [matched, after] = Match(region);
    region.start = after;
    if (region.painted ? matched < region.triangles : matched == 0) {
      regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(r));
      continue;
    }
    region.triangles = matched;
    if (!region.painted && ++region.watched >= FRAMES_WATCHED) {
      region.painted = true;
      toKeep.push_back({region.box, after});
    }
    ++r;
  }
  const auto within = [](PixelBox inner, PixelBox outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.z <= outer.z && inner.w <= outer.w;
  };
  for (const PixelBox& box : damaged) {
    const auto held = std::ranges::find_if(regions, [&](const Region& region) { return within(box, region.box); });
    starts.push_back(held != regions.end() && held->painted ? std::optional(held->start) : std::nullopt);
    if (held == regions.end()) unkept.push_back(box);
  }
  if (unkept.empty()) return;
  MergeMeeting(unkept);
  if (++unkeptFrames < FRAMES_WATCHED) return;
  // The boxes that lay outside every region, over a few frames, and the regions that they meet, make new regions, so
  // that none overlap.
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t r = 0; r < regions.size();) {
      if (std::ranges::any_of(unkept, [&](PixelBox box) { return Meet(box, regions[r].box); })) {
        unkept.push_back(regions[r].box);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(r));
        MergeMeeting(unkept);
        grew = true;
      } else {
        ++r;
      }
    }
  }
  // Too many to keep apart: as they move on, fewer may be found.
  if (unkept.size() > MOST_BOXES) unkept.clear();
  for (const PixelBox& box : unkept) {
    Region region = Watch(box);
    if (region.triangles > 0) regions.push_back(std::move(region));
  }
  unkept.clear();
  unkeptFrames = 0;
}

void ScreenDamage::ForEachReaching(PixelBox box, const std::function<bool(const Batch&, size_t, Place)>& reached) {
  // Boxes hold the pixels from their low corner up to, not including, their high one.
  const auto overlap = [](PixelBox a, PixelBox b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; };
  size_t counted = 0;
  for (Pass& pass : last) {
    for (size_t b = 0; b < pass.batches.size(); ++b) {
      Batch& batch = pass.batches[b];
      if (batch.reach.empty()) {
        for (size_t c = 0; c + 2 < batch.corners.size(); c += 3) {
          batch.reach.push_back(BoxOf(pass, std::span(batch.corners).subspan(c, 3)).value_or(PixelBox(0, 0, screen)));
        }
      }
      for (size_t t = 0; t < batch.reach.size(); ++t) {
        if (overlap(batch.reach[t], box) && !reached(batch, 3 * t, {counted + b, 3 * t})) return;
      }
    }
    counted += pass.batches.size();
  }
}

// A batch in which something moved is left out whole: what else it draws there, as the letters of a word that hop in
// turn, may move next, and the region would be lost with it.
std::pair<size_t, ScreenDamage::Place> ScreenDamage::Match(const Region& region) {
  size_t matched = 0, run = 0, inRun = 0, beforeRun = 0;
  Place after{}, afterBeforeRun{};
  ForEachReaching(region.box, [&](const Batch& batch, size_t corner, Place place) {
    if (matched == region.triangles || !batch.mayLieBehind) return false;
    while (run < region.first.size() && inRun == region.first[run].corners.size())
      std::tie(run, inRun) = std::pair(run + 1, 0);
    if (run == region.first.size()) return false;
    if (inRun == 0) std::tie(beforeRun, afterBeforeRun) = std::pair(matched, after);
    const Run& kept = region.first[run];
    if (kept.signature != batch.signature || !SameCorners(&kept.corners[inRun], &batch.corners[corner], 3)) {
      std::tie(matched, after) = std::pair(beforeRun, afterBeforeRun);
      return false;
    }
    inRun += 3;
    ++matched;
    after = {place.batch, place.corner + 3};
    return true;
  });
  return {matched, after};
}

ScreenDamage::Region ScreenDamage::Watch(PixelBox box) {
  Region region{.box = box};
  const Batch* previous = nullptr;
  ForEachReaching(box, [&](const Batch& batch, size_t corner, Place) {
    if (!batch.mayLieBehind) return false;
    if (&batch != previous) region.first.push_back({batch.signature, {}});
    previous = &batch;
    std::vector<Vertex>& corners = region.first.back().corners;
    corners.insert(corners.end(), batch.corners.begin() + static_cast<std::ptrdiff_t>(corner),
                   batch.corners.begin() + static_cast<std::ptrdiff_t>(corner + 3));
    ++region.triangles;
    return true;
  });
  return region;
}

// Batches are matched from the front and from the back, so that one that comes or goes leaves the others matched.
void ScreenDamage::Compare(const Pass& was, const Pass& is) {
  if (was.worldToClip != is.worldToClip || was.pixelSize != is.pixelSize || was.clear != is.clear) {
    all = true;
    return;
  }
  const size_t shorter = std::min(was.batches.size(), is.batches.size());
  size_t front = 0;
  const auto compare = [&](size_t before, size_t now) {
    CompareTriangles(was, was.batches[before], is, is.batches[now], before, now);
  };
  while (front < shorter && was.batches[front].signature == is.batches[front].signature) {
    compare(front, front);
    ++front;
  }
  size_t back = 0;
  while (back < shorter - front &&
         was.batches[was.batches.size() - 1 - back].signature == is.batches[is.batches.size() - 1 - back].signature) {
    compare(was.batches.size() - 1 - back, is.batches.size() - 1 - back);
    ++back;
  }
  for (size_t b = front; b + back < was.batches.size(); ++b) AddBox(was, was.batches[b].corners);
  for (size_t b = front; b + back < is.batches.size(); ++b) AddBox(is, is.batches[b].corners);
}

// Triangles that come or go are found as batches are; where the counts are equal, each run that moved is a box.
void ScreenDamage::CompareTriangles(const Pass& was, const Batch& before, const Pass& is, const Batch& now,
                                    size_t wasIndex, size_t isIndex) {
  const std::vector<Vertex>& old = before.corners;
  const std::vector<Vertex>& young = now.corners;
  if (old.size() == young.size()) {
    struct Run {
      size_t start, end;
      bool slight;
    };
    std::vector<Run> runs;
    size_t runStart = 0;
    bool inRun = false;
    for (size_t i = 0; i <= old.size(); i += 3) {
      const bool differs = i < old.size() && !SameCorners(&old[i], &young[i], 3);
      if (differs && !inRun) runStart = i;
      if (!differs && inRun) {
        const auto corners = [&](const std::vector<Vertex>& all) {
          return std::span(all).subspan(runStart, i - runStart);
        };
        runs.push_back({runStart, i, MovedSlightly(was, corners(old), is, corners(young))});
      }
      inRun = differs;
    }
    // A vertex that two runs share goes where the run that is painted takes it, so a run that shares one with such a
    // run is painted too.
    for (bool changed = true; changed;) {
      changed = false;
      std::vector<uint32_t> painted;
      for (const Run& run : runs) {
        if (!run.slight)
          painted.insert(painted.end(), now.vertices.begin() + run.start, now.vertices.begin() + run.end);
      }
      std::ranges::sort(painted);
      for (Run& run : runs) {
        if (!run.slight) continue;
        const bool shares = std::any_of(now.vertices.begin() + run.start, now.vertices.begin() + run.end,
                                        [&](uint32_t vertex) { return std::ranges::binary_search(painted, vertex); });
        if (shares) run.slight = false, changed = true;
      }
    }
    for (const Run& run : runs) {
      if (run.slight) {
        holding.push_back({comparing, isIndex, wasIndex, run.start, run.end - run.start});
        continue;
      }
      AddBox(was, std::span(old).subspan(run.start, run.end - run.start));
      AddBox(is, std::span(young).subspan(run.start, run.end - run.start));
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

// Only where something moved, and nothing moved so far that its edges would show it.
bool ScreenDamage::MovedSlightly(const Pass& was, std::span<const Vertex> before, const Pass& is,
                                 std::span<const Vertex> now) const {
  bool moved = false;
  for (size_t i = 0; i < now.size(); ++i) {
    const Vertex& old = before[i];
    const Vertex& young = now[i];
    // Also where a corner stayed: a run may join what creeps to what changed in place, as a card fading in beside a
    // swaying bubble, and that must not wait with it.
    if (old.position.z != young.position.z || old.uv != young.uv || old.color != young.color) return false;
    if (old.position == young.position) continue;
    const auto pixel = [](const Pass& pass, Vec3 position) -> std::optional<Vec2> {
      const Vec4 clip = pass.worldToClip * Vec4(position, 1);
      if (!(clip.w > 0)) return std::nullopt;
      return (Vec2(clip) / clip.w * 0.5f + 0.5f) * pass.pixelSize;
    };
    const std::optional<Vec2> from = pixel(was, old.position), to = pixel(is, young.position);
    if (!from || !to || glm::any(glm::greaterThan(glm::abs(*to - *from), Vec2(SLIGHTEST)))) return false;
    moved = true;
  }
  return moved;
}

void ScreenDamage::AddBox(const Pass& pass, std::span<const Vertex> corners) {
  if (corners.empty()) return;
  const std::optional<PixelBox> box = BoxOf(pass, corners);
  if (!box) all = true;
  if (box && !Empty(*box)) boxes.push_back(*box);
}

// None for a corner behind the eye, as it may reach anywhere.
std::optional<PixelBox> ScreenDamage::BoxOf(const Pass& pass, std::span<const Vertex> corners) const {
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vertex& corner : corners) {
    const Vec4 clip = pass.worldToClip * Vec4(corner.position, 1);
    if (!(clip.w > 0)) return std::nullopt;
    const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * pass.pixelSize;
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  const auto fit = [&](Vec2 corner) { return glm::ivec2(glm::clamp(corner, Vec2(0), Vec2(screen))); };
  return PixelBox(fit(glm::floor(low - MARGIN)), fit(glm::ceil(high + MARGIN)));
}
