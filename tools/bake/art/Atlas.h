#pragma once

#include <string>
#include <vector>

#include "bake/art/Raster.h"

namespace Art {

// The pictures of one sheet, rendered and packed onto pages.
struct Atlas {
  struct Page {
    std::string name;
    Bitmap bitmap;
    bool tiled = false;
  };

  struct Picture {
    Drawing drawing;
    Raster raster;
    size_t page = 0;
    int x = 0;  // on the page, from its top left
    int y = 0;
  };

  std::vector<Page> pages;
  std::vector<Picture> pictures;
};

// Pictures share a page only with those of the same data-page. A page is named after that, "main" by default, or after
// the picture that is alone on it; those that take the overflow get "-2", "-3" and so on behind the name.
Atlas BuildAtlas(SheetLibrary& library, const Sheet& sheet);

}  // namespace Art
