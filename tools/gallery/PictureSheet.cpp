/*
 * Draws bitmaps, captions, lines and dots onto one cairo image and saves it as a PNG. Every call
 * paints over what is already there, so a picture has to be pasted before the marks that belong on
 * it. Positions are in pixels from the top left.
 */
#include "gallery/PictureSheet.h"

#include <cairo.h>

struct PictureSheet::Page {
  cairo_surface_t* surface;
  cairo_t* pen;
};

PictureSheet::PictureSheet(int width, int height) : page(std::make_unique<Page>()) {
  page->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  page->pen = cairo_create(page->surface);
  cairo_set_source_rgb(page->pen, PAPER.r, PAPER.g, PAPER.b);
  cairo_paint(page->pen);
  cairo_select_font_face(page->pen, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(page->pen, CAPTION_HEIGHT * 0.7);
  cairo_set_line_width(page->pen, 1);
}

PictureSheet::~PictureSheet() {
  cairo_destroy(page->pen);
  cairo_surface_destroy(page->surface);
}

void PictureSheet::Paste(const Bitmap& picture, Vec2i corner) {
  std::vector<uint32_t> pixels;
  // The bitmap's rows are read from the last to the first, because cairo's image starts at the
  // top.
  for (int y = picture.Height() - 1; y >= 0; y--) {
    for (int x = 0; x < picture.Width(); x++) {
      const Color32 pixel = picture.At(x, y);
      // Cairo takes an RGB24 pixel as one 32-bit number with red above green above blue, and
      // ignores the top byte.
      pixels.push_back(pixel.r << 16 | pixel.g << 8 | pixel.b);
    }
  }
  cairo_surface_t* source =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24,
                                          picture.Width(), picture.Height(), picture.Width() * sizeof(uint32_t));
  cairo_set_source_surface(page->pen, source, corner.x, corner.y);
  cairo_paint(page->pen);
  // The pen still holds this surface as its source after painting. Finishing it cuts its tie to
  // `pixels`, which are freed on return.
  cairo_surface_finish(source);
  cairo_surface_destroy(source);
}

void PictureSheet::Caption(const std::string& text, Vec2i corner) {
  cairo_set_source_rgb(page->pen, 0.23, 0.15, 0.31);
  // The corner is the caption's top left, but cairo places text by its baseline, three quarters of
  // the way down.
  cairo_move_to(page->pen, corner.x + 4, corner.y + CAPTION_HEIGHT * 0.75);
  cairo_show_text(page->pen, text.c_str());
}

void PictureSheet::Rule(Vec2 from, Vec2 to) {
  cairo_set_source_rgba(page->pen, 0, 0, 0, 0.12);
  cairo_move_to(page->pen, from.x, from.y);
  cairo_line_to(page->pen, to.x, to.y);
  cairo_stroke(page->pen);
}

void PictureSheet::Dot(Vec2 place) {
  cairo_set_source_rgb(page->pen, 0, 0.2, 0.9);
  // Cairo joins an arc to the current point if the path has one. The stroke in Rule and the fill
  // here both clear the path, so dots drawn after a Rule stay separate.
  cairo_arc(page->pen, place.x, place.y, 2, 0, 2 * Math::PI);
  cairo_fill(page->pen);
}

void PictureSheet::Save(const std::string& file) {
  if (cairo_surface_write_to_png(page->surface, file.c_str()) == CAIRO_STATUS_SUCCESS) return;
  throw std::runtime_error(file + " cannot be written");
}
