/*
 * Renders the pictures of a sheet and spreads them over pages. Pictures that want a page to
 * themselves, or are too big to share one, get theirs first; the rest are grouped by page name,
 * and each group is packed into as small an area as the tried widths allow, spilling onto further
 * pages. A picture refers to its page by index, so pages are only ever appended.
 */
#include "bake/art/Atlas.h"

#include <fmt/format.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <map>

namespace Art {

namespace {

constexpr int PAGE_SIZE = 2048;
constexpr int WIDTH_STEP = 64;
// Each picture's edge is smeared this far outwards, so that the first mipmaps take nothing from its neighbours.
constexpr int PADDING = 4;

using Pictures = std::vector<Atlas::Picture*>;

struct Layout {
  std::vector<stbrp_rect> places;
  int width = 0;
  int height = 0;
  size_t left = 0;  // pictures that found no room

  // Fewer pictures left over counts first, and area decides only between equals.
  bool IsBetterThan(const Layout& other) const {
    return std::pair(left, width * height) < std::pair(other.left, other.width * other.height);
  }
};

// Rounds up to a multiple of the padding, then adds the padding on both sides: 30 becomes 32 + 8 =
// 40. The largest size that fits a page is 2040, which gives exactly 2048.
int Padded(int size) { return (size + PADDING - 1) / PADDING * PADDING + 2 * PADDING; }

Layout Pack(const Pictures& pictures, int width) {
  Layout layout;
  for (const Atlas::Picture* picture : pictures) {
    stbrp_rect& place = layout.places.emplace_back();
    place.w = Padded(picture->raster.bitmap.width);
    place.h = Padded(picture->raster.bitmap.height);
  }
  stbrp_context context;
  // One node per pixel of width lets the packer work without rounding widths up, and no caller
  // asks for more than PAGE_SIZE.
  std::vector<stbrp_node> nodes(PAGE_SIZE);
  stbrp_init_target(&context, width, PAGE_SIZE, nodes.data(), PAGE_SIZE);
  // The packer puts the rectangles back in their original order, so places[i] still belongs to
  // pictures[i], which AddPages relies on.
  stbrp_pack_rects(&context, layout.places.data(), int(layout.places.size()));
  for (const stbrp_rect& place : layout.places) {
    if (place.was_packed) {
      layout.width = std::max(layout.width, place.x + place.w);
      layout.height = std::max(layout.height, place.y + place.h);
    } else {
      ++layout.left;
    }
  }
  return layout;
}

Layout PackTightly(const Pictures& pictures) {
  Layout best = Pack(pictures, PAGE_SIZE);
  // Tries 1984, 1920 and so on down to 64, and stops at once if the full width could not hold
  // everything, since the overflow needs another page anyway.
  for (int width = PAGE_SIZE - WIDTH_STEP; width > 0 && best.left == 0; width -= WIDTH_STEP) {
    if (Layout layout = Pack(pictures, width); layout.IsBetterThan(best)) best = std::move(layout);
  }
  return best;
}

// Expects the target page to be the last one. Clamping repeats the edge pixels into the padding:
// at place.x the source column is -4, which becomes 0.
void Place(Atlas::Picture& picture, const stbrp_rect& place, Atlas& atlas) {
  picture.page = atlas.pages.size() - 1;
  picture.x = place.x + PADDING;
  picture.y = place.y + PADDING;
  const Bitmap& from = picture.raster.bitmap;
  for (int y = place.y; y < place.y + place.h; ++y) {
    for (int x = place.x; x < place.x + place.w; ++x) {
      atlas.pages.back().bitmap.At(x, y) =
          from.At(std::clamp(x - picture.x, 0, from.width - 1), std::clamp(y - picture.y, 0, from.height - 1));
    }
  }
}

// Each picture must fit an empty page when padded, as BuildAtlas ensures; otherwise a round could
// place nothing and the loop would not end.
void AddPages(const std::string& name, Pictures pictures, Atlas& atlas) {
  for (int number = 1; !pictures.empty(); ++number) {
    const Layout layout = PackTightly(pictures);
    atlas.pages.push_back({number == 1 ? name : fmt::format("{}-{}", name, number), {layout.width, layout.height}});
    Pictures left;
    for (size_t i = 0; i < pictures.size(); ++i) {
      if (layout.places[i].was_packed) {
        Place(*pictures[i], layout.places[i], atlas);
      } else {
        left.push_back(pictures[i]);
      }
    }
    pictures = std::move(left);
  }
}

}  // namespace

Atlas BuildAtlas(SheetLibrary& library, const Sheet& sheet) {
  Atlas atlas;
  for (const std::string& name : sheet.pictures) {
    Drawing drawing = Flatten(library, sheet, name);
    Raster raster = Rasterize(drawing, drawing.scale);
    atlas.pictures.push_back({std::move(drawing), std::move(raster)});
  }

  // The groups point into atlas.pictures, so that vector must not grow from here on.
  std::map<std::string, Pictures> groups;
  for (Atlas::Picture& picture : atlas.pictures) {
    const Drawing& drawing = picture.drawing;
    const Bitmap& bitmap = picture.raster.bitmap;
    if (drawing.alone || Padded(std::max(bitmap.width, bitmap.height)) > PAGE_SIZE) {
      picture.page = atlas.pages.size();
      atlas.pages.push_back({drawing.name, bitmap, drawing.tiled});
    } else {
      groups[drawing.page.empty() ? "main" : drawing.page].push_back(&picture);
    }
  }
  // This has to run before the groups are packed, while atlas.pages still holds only the pages of
  // single pictures.
  for (const Atlas::Picture& picture : atlas.pictures) {
    const bool hasOwnPage = std::ranges::count(atlas.pages, picture.drawing.name, &Atlas::Page::name) > 0;
    if (hasOwnPage && groups.contains(picture.drawing.name)) {
      picture.drawing.source->Fail("this picture has a page to itself, so no data-page may have its name");
    }
  }
  for (const auto& [name, pictures] : groups) AddPages(name, pictures, atlas);
  return atlas;
}

}  // namespace Art
