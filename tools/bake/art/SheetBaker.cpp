/*
 * Bakes an SVG sheet into sprites that share texture pages. The sheet is opened through a library
 * that reads by way of the job, BuildAtlas supplies the pictures and pages, and each page is
 * written out as a WebP file. The resulting document holds both kinds of entry in one map, where
 * sprites refer to their page by its entry name.
 */
#include "bake/Baker.h"
#include "bake/art/Atlas.h"

namespace Art {
namespace {

// Sheets have y running down, the game has it running up.
Node Upright(const Area& area) { return Node::List({area.left, -(area.top + area.height), area.width, area.height}); }

// Serves both as the key of a page's entry and in the sprites' references to it, so the two cannot
// drift apart.
std::string EntryName(const Atlas::Page& page) { return page.name + ".page"; }

Node TextureOf(const Atlas::Page& page, BakeJob& job) {
  const std::string file = job.AssetPath() + "." + page.name + ".webp";
  job.Write(file, page.bitmap.ToWebP());
  Node texture = Node::Map();
  texture.Set("type", "Texture");
  texture.Set("file", file);
  texture.Set("width", page.bitmap.width);
  texture.Set("height", page.bitmap.height);
  if (page.tiled) texture.Set("wrap", "Repeat");
  return texture;
}

Node SpriteOf(const Atlas::Picture& picture, const std::string& texture) {
  const auto& [bitmap, ink] = picture.raster;
  const Drawing& drawing = picture.drawing;
  Node sprite = Node::Map().SetPlace(drawing.source->file, drawing.source->line);
  sprite.Set("texture", texture);
  // In the page's pixels with y running down, unlike ink and rect below, which are in the sheet's
  // units and turned upright. An area with top -10 and height 30 gets -20 as its lower edge.
  sprite.Set("region", Node::List({picture.x, picture.y, bitmap.width, bitmap.height}));
  sprite.Set("ink", Upright(ink));
  // Without a rect of its own, the picture counts as being as large as its ink.
  sprite.Set("rect", Upright(drawing.rect.value_or(ink)));
  if (!drawing.border.empty()) {
    Node& border = sprite.Set("border", Node::List());
    for (const float edge : drawing.border) border.Add(edge);
  }
  if (drawing.opaque) sprite.Set("opaque", true);
  return sprite;
}

// Gives a Sprite `sheet#picture` for each picture and a Texture `sheet#name.page` for each page.
Node BakeSheet(BakeJob& job) {
  // Has to outlive the atlas, whose drawings point to elements that the library owns; SpriteOf
  // still reads their file and line.
  SheetLibrary library([&](const std::string& file) { return job.Read(file); });
  const Atlas atlas = BuildAtlas(library, library.Open(job.Source()));
  if (atlas.pictures.empty()) job.Fail(1, "there is no picture: each is a <g id> directly under the root");

  Node document = Node::Map();
  document.Set("type", "Sprite");
  Node& each = document.Set("each", Node::Map());
  for (const Atlas::Picture& picture : atlas.pictures) {
    each.Set(picture.drawing.name, SpriteOf(picture, job.AssetPath() + "#" + EntryName(atlas.pages[picture.page])));
  }
  for (const Atlas::Page& page : atlas.pages) each.Set(EntryName(page), TextureOf(page, job));
  return document;
}

}  // namespace

BAKER(".svg", BakeSheet)

}  // namespace Art
