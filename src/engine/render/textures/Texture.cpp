/*
 * Keeps track of where a picture's pixels are: in a page's file, in `bitmap` or on the device as
 * `gpu`. A page is decoded through the one future `decoding`, filled by a worker after ReadAhead
 * or else by the thread that asks for the pixels. Editing loads the pixels and then clears `file`,
 * after which the texture is no longer a page. Whole edits wait in `edited` until Apply turns them
 * into `stale` rows, while Paste marks its own rows at once.
 */
#include "engine/render/textures/Texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/assets/Content.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/platform/Workers.h"
#include "engine/render/frame/Painter.h"
#include "engine/render/pages/PageDecoding.h"

REGISTER(Texture)

namespace {

// A page's pixels as Pixels() gives them, straight and not premultiplied. Empty when the file cannot be read. For any
// thread.
Bitmap ReadPage(const std::filesystem::path& path, Vec2i size) {
  Bitmap page = DecodePage(path, size);
  Unpremultiply(page.Pixels());
  return page;
}

}  // namespace

Asset<Texture> Texture::Create(int width, int height, Color32 fill) { return Create(Bitmap(width, height, fill)); }

Asset<Texture> Texture::Create(Bitmap bitmap) {
  auto texture = Asset<Texture>::Make();
  texture->SetBitmap(std::move(bitmap));
  return texture;
}

Asset<Texture> Texture::FromPng(std::span<const uint8_t> bytes) {
  std::optional<Bitmap> decoded = Bitmap::FromPng(bytes);
  return decoded ? Create(std::move(*decoded)) : Asset<Texture>();
}

void Texture::SetFilter(FilterMode value) {
  // Only Trilinear has smaller copies, so a change to or from it needs the device's copy made
  // anew; Point to Bilinear does not.
  const bool changesLevels = (value == FilterMode::Trilinear) != (filter == FilterMode::Trilinear);
  filter = value;
  if (changesLevels) Release();
}

void Texture::SetWrap(WrapMode value) { wrap = value; }

const Bitmap& Texture::Pixels() const {
  if (!readable) throw std::logic_error(fmt::format("The pixels of texture '{}' are no longer readable", Name()));
  if (IsPage() && bitmap.Empty()) bitmap = TakeDecodedPage();
  return bitmap;
}

Bitmap& Texture::EditPixels() {
  // Has to come first: it throws for an unreadable texture and decodes a page while `file` still
  // names it.
  Pixels();
  if (IsPage()) gpu.reset();  // which may be only a smaller copy
  file.clear();               // from now on the file is out of date
  edited = true;
  return bitmap;
}

void Texture::SetBitmap(Bitmap value) {
  // Compared before the new size is stored. A copy on the device is kept only if it has the same
  // size and did not come from a page.
  if (IsPage() || value.Width() != width || value.Height() != height) gpu.reset();
  width = value.Width();
  height = value.Height();
  bitmap = std::move(value);
  file.clear();
  edited = true;
  Apply();
}

void Texture::Paste(const Bitmap& part, int x, int y) {
  const bool wasEdited = edited;
  EditPixels().Paste(part, x, y);
  // EditPixels marked the whole bitmap, which would make the next Apply send every row. Edits made
  // before this call still wait for Apply.
  edited = wasEdited;
  // Ten rows pasted at -4 touch rows 0 to 6. If 20 to 30 were already stale, the two join into 0
  // to 30, rows between included.
  const Rows touched{std::clamp(y, 0, height), std::clamp(y + part.Height(), 0, height)};
  stale =
      stale.begin < stale.end ? Rows{std::min(stale.begin, touched.begin), std::max(stale.end, touched.end)} : touched;
}

void Texture::Apply() {
  if (std::exchange(edited, false)) stale = {0, height};
}

std::vector<Color> Texture::GetPixels() const {
  const std::span<const Color32> pixels = Pixels().Pixels();
  std::vector<Color> colors(pixels.size());
  std::transform(pixels.begin(), pixels.end(), colors.begin(), [](Color32 pixel) { return pixel.ToColor(); });
  return colors;
}

void Texture::SetPixels(std::span<const Color> colors) {
  const std::span<Color32> pixels = EditPixels().Pixels();
  if (colors.size() != pixels.size()) {
    throw std::invalid_argument(fmt::format("{} colours for {}x{} pixels", colors.size(), width, height));
  }
  std::transform(colors.begin(), colors.end(), pixels.begin(), [](Color color) { return Color32(color); });
}

void Texture::Prefetch(bool whole) const { Painter::Instance().Prefetch(*this, whole); }

bool Texture::IsReadyToDraw() const {
  const Painter& painter = Painter::Instance();
  return IsResident() || !painter.HasContext() || !painter.DrawsScreen();
}

void Texture::SendAhead() const { Painter::Instance().SendAhead(*this); }

bool Texture::IsOnItsWay() const { return Painter::Instance().IsOnItsWay(*this); }

void Texture::ReadAhead() const {
  if (!IsPage() || !bitmap.Empty() || decoding.valid()) return;
  std::filesystem::path path;
  Guard(this, [&] { path = Content::Instance().DataFile(file); });
  // On the workers, so that whoever waits for background work at a frame's end also waits for this.
  auto promise = std::make_shared<std::promise<Bitmap>>();
  // Stored before the job starts, so a second call finds it valid and does not decode again.
  decoding = promise->get_future();
  // The job holds its own copies and no pointer to the texture, which may be released or destroyed
  // before it ends.
  Workers::Instance().Run("", [promise, path, size = Vec2i(width, height)] {
    try {
      promise->set_value(ReadPage(path, size));
    } catch (...) {
      // Passed on to whoever takes the page, where get() throws it.
      promise->set_exception(std::current_exception());
    }
  });
}

bool Texture::IsRead() const {
  if (!IsPage() || !bitmap.Empty()) return true;
  // A decode set up by BeginDecoding reports itself as deferred, not ready, so this stays false
  // until the page has been taken.
  return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::KeepAtHand() const { Painter::Instance().KeepAtHand(*this); }

void Texture::Release() {
  gpu.reset();
  decoding = {};
  // A page can be read from its file again; for pixels made at run time this may be the only copy.
  if (IsPage()) bitmap = {};
}

void Texture::Check() {
  if (width <= 0 || height <= 0) throw BadContent("a texture needs a width and a height");
  if (IsPage()) Content::Instance().DataFile(file);
}

bool Texture::IsResident() const { return gpu && gpu->name; }

void Texture::BeginDecoding() const {
  if (decoding.valid()) return;
  std::filesystem::path path;
  Guard(this, [&] { path = Content::Instance().DataFile(file); });
  // Deferred, so the reading happens inside get() on the calling thread. A read already begun by
  // ReadAhead is used instead.
  decoding = std::async(std::launch::deferred, ReadPage, path, Vec2i(width, height));
}

Bitmap Texture::TakeDecodedPage() const {
  BeginDecoding();
  // Waits for a worker or does the reading now. It leaves the future invalid, so a page released
  // later can be decoded afresh.
  Bitmap page = decoding.get();
  if (!page.Empty()) return page;
  Log::Error("Cannot read the picture file '{}'", file);
  // A clear picture of the declared size, so that callers can still index the pixels they expect.
  return Bitmap(width, height);
}
