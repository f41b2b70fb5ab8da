#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Enum.h"
#include "engine/render/textures/Bitmap.h"

struct GpuTexture;

// Trilinear also keeps smaller copies, so that a picture shown small does not shimmer.
NAMED_ENUM(FilterMode, Point, Bilinear, Trilinear)
NAMED_ENUM(WrapMode, Clamp, Repeat)

// A picture that can be drawn: a baked page, which is read from its file when first needed, or pixels made at run time.
class Texture : public Resource {
 public:
  static Asset<Texture> Create(int width, int height, Color32 fill = {0, 0, 0, 0});
  static Asset<Texture> Create(Bitmap bitmap);
  // Empty when the bytes are no PNG.
  static Asset<Texture> FromPng(std::span<const uint8_t> bytes);

  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return Vec2(width, height); }
  FilterMode Filter() const { return filter; }
  void SetFilter(FilterMode value);
  WrapMode Wrap() const { return wrap; }
  void SetWrap(WrapMode value);

  // The pixels as they are now. A page is decoded for this and a render texture is read back.
  virtual const Bitmap& Pixels() const;
  // For changing them in place. Changes show after Apply.
  Bitmap& EditPixels();
  // Replaces the picture, size and all, and shows it.
  void SetBitmap(Bitmap bitmap);
  // Overwrites a part and shows it, sending only the touched rows to the device.
  void Paste(const Bitmap& part, int x, int y);
  void Apply();

  Color GetPixel(int x, int y) const { return Pixels().At(x, y).ToColor(); }
  void SetPixel(int x, int y, Color color) { EditPixels().At(x, y) = Color32(color); }
  Color GetPixelBilinear(Vec2 uv) const { return Pixels().Sample(uv); }
  std::vector<Color> GetPixels() const;
  void SetPixels(std::span<const Color> colors);
  std::vector<uint8_t> ToPng() const { return Pixels().ToPng(); }

  // False once the owner has declared that it will not touch the pixels again; touching them then throws.
  bool IsReadable() const { return readable; }
  void MakeUnreadable() { readable = false; }

  // Starts decoding a page in the background, so that its first appearance costs no frame. `whole` for one that will be
  // shown at its full size, which a guess would otherwise bring at half of it.
  void Prefetch(bool whole = false) const;
  // Whether drawing it would keep no frame waiting: once it is on the device, and always where nothing is drawn.
  bool IsReadyToDraw() const;
  // For pixels made at run time, or a render texture, that will soon be drawn: the device's copy is made on another
  // thread, smaller copies or first clear and all, so that the frame that first draws it does not wait for that. Where
  // nothing is drawn, or there is no such thread, it does nothing.
  void SendAhead() const;
  // Whether it was sent ahead and is not on the device yet.
  bool IsOnItsWay() const;
  // Starts reading a page's pixels on a worker, for whoever reads them with Pixels(), which waits for them no longer
  // once IsRead.
  void ReadAhead() const;
  bool IsRead() const;
  // For a picture that may be shown at any moment without being seen coming, as a popup's is: its page stays on the
  // device while the picture lives, at a quarter of its size while it is out of sight, so that no frame waits for it.
  void KeepAtHand() const;
  // Gives back the memory that can be had again. The picture returns by itself when it is next drawn or read.
  virtual void Release();
  void Unload() override { Release(); }
  void Check() override;
  // Whether it takes up memory on the graphics device.
  bool IsResident() const;

 protected:
  struct Rows {
    int begin = 0;
    int end = 0;
  };

  int width = 0;
  int height = 0;
  FilterMode filter = FilterMode::Trilinear;
  WrapMode wrap = WrapMode::Clamp;
  mutable Bitmap bitmap;
  bool edited = false;  // since the last Apply
  mutable Rows stale;   // of the bitmap: the device has not seen them yet

 private:
  friend class GlTextures;

  bool IsPage() const { return !file.empty(); }
  void BeginDecoding() const;
  Bitmap TakeDecodedPage() const;

  std::string file;
  bool readable = true;
  mutable std::shared_ptr<GpuTexture> gpu;
  mutable std::future<Bitmap> decoding;
  DESIGNER_FIELDS(Texture, Resource, file, width, height, filter, wrap)
};
