#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/pages/PoolGrid.h"

class Bitmap;
class GlLoader;
class RenderTexture;
class Texture;

// A texture's counterpart on the device. The name is 0 once the device is gone.
struct GpuTexture {
  unsigned name = 0;
  unsigned framebuffer = 0;
  unsigned depthStencil = 0;
  Vec2i size{0};
  int levels = 1;
  int halvings = 0;                 // 1: it begins with its texture's half-size copy; 2: with the quarter-size one
  std::optional<Vec2i> poolCorner;  // with one, `name` is the pool's
  int sampling = -1;                // the filter and wrap that it was last given
  uint64_t version = 0;             // new whenever what it shows may have changed, unique among all textures

  size_t Bytes() const;
};

// Keeps the device's copies of textures up to date, and deletes those whose texture has let go of them.
class GlTextures {
 public:
  GlTextures();
  GlTextures(const GlTextures&) = delete;
  ~GlTextures();

  // The baked file, relative to the content; empty for a texture that is no page.
  static const std::string& FileOf(const Texture& texture);
  // None unless it is on the device.
  static const GpuTexture* Find(const Texture& texture);
  // A page that is neither on the device nor read: binding it would put an empty picture there in its place, which
  // would then pass for the page itself.
  static bool IsAbsentPage(const Texture& texture);
  static void GiveBack(const Texture& page);
  // After a pass has drawn into it.
  static void Drawn(const RenderTexture& target);

  // Uploads whatever is missing and binds it to the active texture unit. May change the bound framebuffer. A page must
  // have been put here first.
  // Without `smallerCopies` only the full-size picture is sampled, which is faster.
  GpuTexture& Bind(const Texture& texture, bool smallerCopies = true);
  void BindTarget(const RenderTexture& target, bool withDepthStencil);
  // Premultiplied, as the device holds it.
  Bitmap Read(const RenderTexture& target);

  // The pool is one large texture on which pages lie side by side, so that one draw call can take from all of them.
  // Preparing it has it made on another thread where the driver allows, to be opened later without that work.
  void PreparePool(int side);
  void OpenPool(int side);
  // Whether a pool opened for a screen of this side would be smaller than the one open.
  bool PoolIsLargerThanFor(int side) const;
  // Once every page on it has been given back: frees the pool, which opens anew when next wanted. False, and the pool
  // stays, while any page still lies on it.
  bool ClosePool();
  const Texture* Pool() const { return pool.Get(); }
  // `levels` are a page and its smaller copies, or only those.
  bool SuitsPool(std::span<const Bitmap> levels) const;
  // False when there is no room.
  bool PutInPool(const Texture& page, std::span<const Bitmap> levels);
  void PutAlone(const Texture& page, std::span<const Bitmap> levels);
  // The same, done on the loader's thread where there is one: the page is on the device once it has been taken.
  void PutAloneSoon(const Texture& page, std::vector<Bitmap> levels);
  // Puts in place what was put soon, waiting for what is not made yet; or, without `waiting`, only what is made, and
  // the rest stays coming.
  void TakeMade(bool waiting = true);
  // Whether it was put soon and is not in place yet.
  bool IsComing(const Texture& page) const;
  // A picture made of pixels, with its smaller copies, or a render texture with its first clear, made on the loader's
  // thread, so that the frame that first draws it has nothing to hand over: it is on the device once it has been
  // taken. Without a loader, or for what is on the device already, it does nothing.
  void SendAhead(const Texture& texture);

  void CollectGarbage();
  // Of the device's own pictures, which it deletes itself.
  void Deleted(size_t bytes) { deletedBytes += bytes; }
  // What was deleted since this was last asked.
  size_t TakeDeletedBytes() { return std::exchange(deletedBytes, 0); }
  size_t Bytes() const;
  // The thread and context that textures are made on, if there are any.
  GlLoader* Loader();

 private:
  GpuTexture& Allocate(const Texture& texture, Vec2i size, int levels);
  void Delete(GpuTexture& gpu);
  GpuTexture& AllocateEmpty(const Texture& texture, const RenderTexture* asTarget);
  static int LevelsOf(const Texture& texture, bool asTarget);
  static void Attach(GpuTexture& gpu);
  static void UploadStaleRows(const Texture& texture);
  static void ApplyPendingClear(const RenderTexture& target);
  static void ApplySampling(const Texture& texture, bool smallerCopies);

  std::vector<std::shared_ptr<GpuTexture>> all;
  Asset<Texture> pool;
  PoolGrid poolGrid{0};
  struct Coming {
    std::weak_ptr<const Resource> owner;
    const Texture* page = nullptr;
    GpuTexture gpu;
    std::future<unsigned> name;
    // Sent ahead: it is taken only while its texture is still of that size and not on the device, and a target with
    // the clear it was given.
    bool ahead = false;
    std::optional<Color> cleared;
  };
  // Whether what was made for the texture still suits it.
  static bool Suits(const Coming& made);
  std::vector<Coming> coming;
  std::optional<std::future<unsigned>> preparedPool;
  int preparedSide = 0;
  std::unique_ptr<GlLoader> loader;
  size_t deletedBytes = 0;
};
