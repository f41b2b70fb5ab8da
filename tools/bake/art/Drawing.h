#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/art/Sheet.h"

namespace Art {

// A rectangle in a sheet's own pixels: y runs down.
struct Area {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
};

// One picture of a sheet as plain SVG that needs nothing else, with the settings for its bake.
struct Drawing {
  std::string name;
  const XmlElement* source = nullptr;
  std::string markup;  // the children of an <svg>; the pivot is at the origin
  float scale = 1;
  std::optional<Area> rect;
  std::vector<float> border;  // left, bottom, right, top; empty unless the picture is sliced
  std::string page;
  bool opaque = false;
  bool alone = false;  // fills a texture by itself, edge to edge
  bool tiled = false;
};

// Resolves the picture's classes, variables, references and drawing aids.
Drawing Flatten(SheetLibrary& library, const Sheet& sheet, const std::string& picture);

}  // namespace Art
