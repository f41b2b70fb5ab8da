#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class Bitmap;
class RenderTexture;
class Texture;

// A texture's counterpart on the device. The name is 0 once the device is gone.
struct GpuTexture {
  unsigned name = 0;
  unsigned framebuffer = 0;
  unsigned depthStencil = 0;
  int width = 0;
  int height = 0;
  bool mipmapped = false;
  int sampling = -1;  // the filter and wrap that it was last given
};

// Keeps the device's copies of textures up to date, and deletes those whose texture has let go of them.
class GlTextures {
 public:
  GlTextures() = default;
  GlTextures(const GlTextures&) = delete;
  ~GlTextures();

  // Has a page decoded in the background unless it is on the device already.
  static void Prepare(const Texture& texture);
  // Uploads whatever is missing and binds it to the active texture unit. May change the bound framebuffer.
  // Without `smallerCopies` only the full-size picture is sampled, which is faster.
  GpuTexture& Bind(const Texture& texture, bool smallerCopies = true);
  void BindTarget(const RenderTexture& target, bool withDepthStencil);
  // Premultiplied, as the device holds it.
  Bitmap Read(const RenderTexture& target);

  void CollectGarbage();
  size_t Bytes() const;

 private:
  GpuTexture& Allocate(const Texture& texture, const RenderTexture* asTarget);
  static void UploadStaleRows(const Texture& texture);
  static void ApplyPendingClear(const RenderTexture& target);
  static void ApplySampling(const Texture& texture, bool smallerCopies);

  std::vector<std::shared_ptr<GpuTexture>> all;
};
