#include "engine/render/gl/GlTextures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/render/RenderTexture.h"

namespace {

// Pictures on a page are only a few pixels apart: in still smaller copies they would run into each other.
constexpr int MOST_LEVELS = 3;

void Delete(GpuTexture& gpu) {
  glDeleteTextures(1, &gpu.name);
  glDeleteFramebuffers(1, &gpu.framebuffer);
  glDeleteRenderbuffers(1, &gpu.depthStencil);
  gpu = {};
}

int LevelsOf(const GpuTexture& gpu) {
  const int possibleLevels = std::bit_width(static_cast<unsigned>(std::max(gpu.width, gpu.height)));
  return gpu.mipmapped ? std::min(MOST_LEVELS, possibleLevels) : 1;
}

Color32 Average(Color32 a, Color32 b, Color32 c, Color32 d) {
  const auto mean = [&](uint8_t Color32::*channel) {
    return static_cast<uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
  };
  return {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
}

// Made here, because a software driver spends a tenth of a second getting ready for its first glGenerateMipmap.
void UploadSmallerCopies(const GpuTexture& gpu, std::span<const Color32> whole) {
  Vec2i size(gpu.width, gpu.height);
  std::vector<Color32> last;
  for (int level = 1; level < LevelsOf(gpu); ++level) {
    const Vec2i half = size / 2;
    std::vector<Color32> smaller(static_cast<size_t>(half.x) * half.y);
    for (int y = 0; y < half.y; ++y) {
      for (int x = 0; x < half.x; ++x) {
        const Color32* block = &whole[2 * (y * size.x + x)];
        smaller[y * half.x + x] = Average(block[0], block[1], block[size.x], block[size.x + 1]);
      }
    }
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, half.x, half.y, GL_RGBA, GL_UNSIGNED_BYTE, smaller.data());
    last = std::move(smaller);
    whole = last;
    size = half;
  }
}

void Upload(const GpuTexture& gpu, int firstRow, std::span<const Color32> premultiplied) {
  const int rows = static_cast<int>(premultiplied.size()) / gpu.width;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, gpu.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
  if (!gpu.mipmapped) return;
  // Dropping an odd row or column would shift the smaller copies.
  constexpr int BLOCK = 1 << (MOST_LEVELS - 1);
  const bool halvesEvenly = rows == gpu.height && gpu.width % BLOCK == 0 && gpu.height % BLOCK == 0;
  halvesEvenly ? UploadSmallerCopies(gpu, premultiplied) : glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

GlTextures::~GlTextures() {
  for (const auto& gpu : all) Delete(*gpu);
}

void GlTextures::Prepare(const Texture& texture) {
  if (texture.IsPage() && !texture.IsResident()) texture.BeginDecoding();
}

GpuTexture& GlTextures::Bind(const Texture& texture, bool smallerCopies) {
  const auto* asTarget = dynamic_cast<const RenderTexture*>(&texture);
  GpuTexture& gpu = texture.IsResident() ? *texture.gpu : Allocate(texture, asTarget);
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  if (asTarget) ApplyPendingClear(*asTarget);
  UploadStaleRows(texture);
  ApplySampling(texture, smallerCopies);
  return gpu;
}

GpuTexture& GlTextures::Allocate(const Texture& texture, const RenderTexture* asTarget) {
  texture.gpu = all.emplace_back(std::make_shared<GpuTexture>());
  GpuTexture& gpu = *texture.gpu;
  gpu.width = std::max(texture.width, 1);
  gpu.height = std::max(texture.height, 1);
  gpu.mipmapped = texture.filter == FilterMode::Trilinear && !asTarget;
  glGenTextures(1, &gpu.name);
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  glTexStorage2D(GL_TEXTURE_2D, LevelsOf(gpu), GL_RGBA8, gpu.width, gpu.height);
  if (asTarget) {
    if (!asTarget->pendingClear) asTarget->pendingClear = Color::CLEAR;
    glGenFramebuffers(1, &gpu.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.name, 0);
  } else if (texture.IsPage()) {
    Upload(gpu, 0, texture.TakeDecodedPage().Pixels());
  } else {
    texture.stale = {0, texture.height};
  }
  return gpu;
}

void GlTextures::UploadStaleRows(const Texture& texture) {
  const auto [begin, end] = std::exchange(texture.stale, {});
  if (begin >= end || texture.bitmap.Empty()) return;
  Bitmap rows = texture.bitmap.Cropped(0, begin, texture.width, end - begin);
  Premultiply(rows.Pixels());
  Upload(*texture.gpu, begin, rows.Pixels());
}

void GlTextures::ApplyPendingClear(const RenderTexture& target) {
  const std::optional<Color> color = std::exchange(target.pendingClear, std::nullopt);
  if (!color) return;
  glBindFramebuffer(GL_FRAMEBUFFER, target.gpu->framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(true, true, true, true);
  glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlTextures::ApplySampling(const Texture& texture, bool smallerCopies) {
  const bool smooth = texture.filter != FilterMode::Point;
  const bool repeats = texture.wrap == WrapMode::Repeat;
  const bool mipmaps = smooth && smallerCopies && texture.gpu->mipmapped;
  const int sampling = smooth + 2 * repeats + 4 * mipmaps;
  if (std::exchange(texture.gpu->sampling, sampling) == sampling) return;
  const GLint enlarging = smooth ? GL_LINEAR : GL_NEAREST;
  // Blending between two levels as well would nearly double the cost of a pixel.
  const GLint shrinking = mipmaps ? GL_LINEAR_MIPMAP_NEAREST : enlarging;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void GlTextures::BindTarget(const RenderTexture& target, bool withDepthStencil) {
  GpuTexture& gpu = Bind(target);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
  if (!withDepthStencil || gpu.depthStencil) return;
  glGenRenderbuffers(1, &gpu.depthStencil);
  glBindRenderbuffer(GL_RENDERBUFFER, gpu.depthStencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, gpu.width, gpu.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu.depthStencil);
}

Bitmap GlTextures::Read(const RenderTexture& target) {
  BindTarget(target, false);
  Bitmap bitmap(target.Width(), target.Height());
  glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  return bitmap;
}

void GlTextures::CollectGarbage() {
  std::erase_if(all, [](const std::shared_ptr<GpuTexture>& gpu) {
    if (gpu.use_count() > 1) return false;
    Delete(*gpu);
    return true;
  });
}

size_t GlTextures::Bytes() const {
  size_t total = 0;
  for (const auto& gpu : all) {
    const size_t level = sizeof(Color32) * gpu->width * gpu->height;
    total += level + (gpu->mipmapped ? level / 4 + level / 16 : 0) + (gpu->depthStencil ? level : 0);
  }
  return total;
}
