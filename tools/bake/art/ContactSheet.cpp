/*
 * Renders the chosen pictures at one common zoom and lays them out in rows on a single PNG. Each
 * picture is first rendered small to measure its ink, then a zoom is sought that suits the sheet's
 * width and height, and finally the pictures are drawn at that zoom with a label and a pivot mark.
 * The cells carry the layout from one step to the next, so they must be arranged for the final
 * zoom before they are drawn.
 */
#include "bake/art/ContactSheet.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "bake/Baker.h"
#include "bake/art/Raster.h"

namespace Art {

namespace {

constexpr int WIDTH = 1600;
constexpr int WANTED_HEIGHT = 1200;
constexpr int GAP = 12;
constexpr int LABEL_HEIGHT = 18;
constexpr int LETTER_WIDTH = 7;
constexpr float MAX_ZOOM = 3;
constexpr float MIN_ZOOM = 0.1f;
constexpr float ZOOM_STEP = 0.95f;
constexpr float MEASURING_SCALE = 0.25f;

struct Cell {
  std::string label;
  Drawing drawing;
  Area area;
  int x = 0;
  // Pictures in a row stand on this common line, with the labels below it.
  int bottom = 0;
};

void AddCells(SheetLibrary& library, const std::string& source, std::vector<Cell>& cells) {
  // "a.svg#one,two" splits into the file "a.svg" and the names "one" and "two". Without '#' the
  // whole string is the file, and the sheet's own list of pictures is used.
  const size_t hash = source.find('#');
  const std::filesystem::path file = source.substr(0, hash);
  const Sheet& sheet = library.Open(std::filesystem::absolute(file));
  std::vector<std::string> names = sheet.pictures;
  if (hash != std::string::npos) {
    names.clear();
    std::istringstream list(source.substr(hash + 1));
    for (std::string name; std::getline(list, name, ',');) names.push_back(name);
  }
  for (const std::string& name : names) {
    // Flatten expects the name to exist in the sheet, so it is checked here, where the message can
    // name the file.
    if (!sheet.shapes.contains(name)) throw BadContent(fmt::format("{}: there is no '{}'", file.string(), name));
    Drawing drawing = Flatten(library, sheet, name);
    const Area area = Rasterize(drawing, MEASURING_SCALE).ink;
    cells.push_back({names.size() == 1 ? file.stem().string() : name, std::move(drawing), area});
  }
}

// Fills rows from the left and gives the height that they need.
int Arrange(std::vector<Cell>& cells, float zoom) {
  int bottom = 0;
  for (size_t next = 0; next < cells.size();) {
    const size_t first = next;
    int height = 0;
    for (int x = GAP; next < cells.size(); ++next) {
      Cell& cell = cells[next];
      const int width = std::max(int(cell.area.width * zoom), int(cell.label.size()) * LETTER_WIDTH);
      // The first cell of a row is accepted whatever its width, so each row takes at least one and
      // the loop moves on.
      if (next > first && x + width > WIDTH) break;
      cell.x = x;
      x += width + GAP;
      height = std::max(height, int(cell.area.height * zoom));
    }
    // For rows 100 and 50 high, the pictures stand at 112 and 192, and the returned height is 210
    // + 12 = 222.
    bottom += GAP + height + LABEL_HEIGHT;
    for (size_t i = first; i < next; ++i) cells[i].bottom = bottom - LABEL_HEIGHT;
  }
  return bottom + GAP;
}

// The widest picture caps the zoom: a width of 3152 allows 1576 / 3152 = 0.5. From there it
// shrinks by 5% at a time until the rows fit the wanted height or the minimum zoom is reached, in
// which case the sheet just grows taller.
float ChooseZoom(std::vector<Cell>& cells) {
  float zoom = MAX_ZOOM;
  for (const Cell& cell : cells) zoom = std::min(zoom, (WIDTH - 2 * GAP) / cell.area.width);
  while (zoom > MIN_ZOOM && Arrange(cells, zoom) > WANTED_HEIGHT) zoom *= ZOOM_STEP;
  return zoom;
}

void Draw(cairo_t* canvas, const Cell& cell, float zoom) {
  Raster raster = Rasterize(cell.drawing, zoom);
  Bitmap& bitmap = raster.bitmap;
  const int top = cell.bottom - bitmap.height;
  // The surface borrows the bitmap's pixels instead of copying them, so the raster must outlive
  // it. Setting the next colour also makes the canvas let go of it.
  cairo_surface_t* picture =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.width, bitmap.height, bitmap.width * int(sizeof(uint32_t)));
  cairo_set_source_surface(canvas, picture, cell.x, top);
  cairo_paint(canvas);
  cairo_surface_destroy(picture);

  constexpr double PIVOT_SIZE = 4;
  cairo_set_source_rgb(canvas, 0.23, 0.15, 0.31);
  // The ink's offset is measured from the pivot: with ink.left at -20 and a zoom of 2, the mark is
  // centred 40 pixels right of the cell's edge.
  cairo_rectangle(canvas, cell.x - double(raster.ink.left * zoom) - PIVOT_SIZE / 2,
                  top - double(raster.ink.top * zoom) - PIVOT_SIZE / 2, PIVOT_SIZE, PIVOT_SIZE);
  cairo_fill(canvas);
  cairo_move_to(canvas, cell.x, cell.bottom + LABEL_HEIGHT - 3);
  cairo_show_text(canvas, cell.label.c_str());
}

}  // namespace

void WriteContactSheet(const std::filesystem::path& contentRoot, const std::vector<std::string>& sources,
                       const std::filesystem::path& output) {
  // AddCells opens files by absolute path, which replaces contentRoot here; the root matters only
  // for relative names.
  SheetLibrary library([&](const std::string& file) { return BakeJob::ReadFile(contentRoot / file); });
  std::vector<Cell> cells;
  for (const std::string& source : sources) AddCells(library, source, cells);
  const float zoom = ChooseZoom(cells);

  // Arranging again is not redundant: ChooseZoom can stop at the minimum zoom without having
  // placed the cells for it.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, Arrange(cells, zoom));
  cairo_t* canvas = cairo_create(surface);
  cairo_set_source_rgb(canvas, 0.93, 0.92, 0.90);  // a little off white, so that white pictures show
  cairo_paint(canvas);
  cairo_select_font_face(canvas, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(canvas, 12);
  for (const Cell& cell : cells) Draw(canvas, cell, zoom);
  const cairo_status_t status = cairo_surface_write_to_png(surface, output.c_str());
  cairo_destroy(canvas);
  cairo_surface_destroy(surface);
  // Thrown only after the canvas and surface are released, since nothing else would free them.
  if (status != CAIRO_STATUS_SUCCESS) throw BadContent(fmt::format("{}: cannot be written", output.string()));
}

}  // namespace Art
