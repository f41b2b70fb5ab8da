/*
 * Keeps a device-side record for each texture that has been drawn or put here, and brings it up to
 * date when the texture is bound. Each record is shared between its texture and `all`; once only
 * `all` still holds it, CollectGarbage deletes the GL objects. Ordinary textures and render
 * targets are allocated by Bind on first use, while pages arrive through the pool, alone, or from
 * the loader's thread by way of `coming`, which TakeMade empties in order. Most steps act on
 * whichever texture is bound at the moment, so binding has to come before uploading and sampling.
 * Changes of content draw a fresh version from one counter.
 */
#include "engine/render/gl/GlTextures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/render/gl/GlLoader.h"
#include "engine/render/pages/PageDecoding.h"
#include "engine/render/textures/RenderTexture.h"

namespace {

// Whatever is shown smaller still is kept at half its size, and so has one more.
constexpr int POOL_LEVELS = 2;
// Of the pool's area, the most that one page may take.
constexpr int POOL_SHARES = 6;

// Gives out the versions of what textures show.
uint64_t changes = 0;

Vec2i SizeOf(const Bitmap& bitmap) { return {bitmap.Width(), bitmap.Height()}; }

// How many times the whole was halved, as its smaller copies are, to come to this size.
int HalvingsTo(Vec2i size, Vec2i whole) {
  // Halving rounds down and stops at 1, so `size` must be at least 1 each way. From 101x50 to
  // 25x12 the steps are 50x25 and 25x12, which gives 2.
  int halvings = 0;
  while (whole.x > size.x || whole.y > size.y) {
    whole = glm::max(whole / 2, 1);
    ++halvings;
  }
  return halvings;
}

int PoolSideFor(int side) {
  GLint longestSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
  // An odd number of cells: rows that lie a power of two apart crowd each other out of a processor's cache.
  const int cells = std::min({side, PoolGrid::LONGEST_SIDE, longestSide}) / PoolGrid::CELL;
  // An even count drops by one and an odd one stays: 16 cells give 15 | 1 = 15, and 15 cells give
  // 14 | 1 = 15.
  return ((cells - 1) | 1) * PoolGrid::CELL;
}

// Writes into the texture bound to the active unit; `gpu` only receives the new version, so the
// caller must have bound it. The corner halves along with the picture: what lies at (64, 32) on
// level 0 goes to (32, 16) on level 1.
void Upload(GpuTexture& gpu, std::span<const Bitmap> levels, Vec2i corner = {}) {
  gpu.version = ++changes;
  for (int level = 0; level < std::ssize(levels); ++level) {
    const Bitmap& picture = levels[level];
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, picture.Width(), picture.Height(),
                    GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  }
}

}  // namespace

size_t GpuTexture::Bytes() const {
  // A page in the pool owns no memory of its own. The pool's own record counts the whole area, so
  // counting the page too would count it twice.
  if (poolCorner) return 0;
  const size_t whole = sizeof(Color32) * size.x * size.y;
  size_t total = depthStencil ? whole : 0;
  // Each level has a quarter of the pixels of the one before, hence two more bits of shift: 65536
  // bytes, then 16384, then 4096.
  for (int level = 0; level < levels; ++level) total += whole >> 2 * level;
  return total;
}

GlTextures::GlTextures() = default;

GlTextures::~GlTextures() {
  // Waits for everything the loader still owes, so that those names end up either in `all` or
  // deleted before the loop runs.
  TakeMade();
  for (const auto& gpu : all) Delete(*gpu);
}

// A page in the pool carries the pool's name, so only its corner is given back; deleting the name
// would take the pool from all the other pages. GL ignores names that are 0, so a record without
// framebuffer or depth needs no check.
void GlTextures::Delete(GpuTexture& gpu) {
  deletedBytes += gpu.Bytes();
  gpu.poolCorner ? poolGrid.GiveBack(*gpu.poolCorner, gpu.size) : glDeleteTextures(1, &gpu.name);
  glDeleteFramebuffers(1, &gpu.framebuffer);
  glDeleteRenderbuffers(1, &gpu.depthStencil);
  // Textures may still share this record when the whole store is destroyed, and then find the name
  // 0 in it.
  gpu = {};
}

const std::string& GlTextures::FileOf(const Texture& texture) { return texture.file; }

const GpuTexture* GlTextures::Find(const Texture& texture) {
  return texture.IsResident() ? texture.gpu.get() : nullptr;
}

bool GlTextures::IsAbsentPage(const Texture& texture) {
  return texture.IsPage() && !texture.IsResident() && texture.bitmap.Empty();
}

// Only lets go of the record. The corner or the GL texture is freed by the next CollectGarbage.
void GlTextures::GiveBack(const Texture& page) { page.gpu.reset(); }

void GlTextures::Drawn(const RenderTexture& target) {
  if (target.gpu) target.gpu->version = ++changes;
}

GpuTexture& GlTextures::Bind(const Texture& texture, bool smallerCopies) {
  const auto* asTarget = dynamic_cast<const RenderTexture*>(&texture);
  // A texture that is not on the device gets storage here, along with a pending clear or stale
  // rows, which the steps below then carry out.
  GpuTexture& gpu = texture.IsResident() ? *texture.gpu : AllocateEmpty(texture, asTarget);
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  // One made on the loader's thread has no framebuffer of this context's yet.
  if (asTarget && !gpu.framebuffer) Attach(gpu);
  if (asTarget) ApplyPendingClear(*asTarget);
  // Comes after the clear, which would wipe out rows sent before it.
  UploadStaleRows(texture);
  ApplySampling(texture, smallerCopies);
  return gpu;
}

// Leaves the new texture bound, as uploads rely on. The storage is immutable, so another size or
// number of levels needs a new record. The returned reference survives growth of `all`, which
// holds pointers to the records.
GpuTexture& GlTextures::Allocate(const Texture& texture, Vec2i size, int levels) {
  texture.gpu =
      all.emplace_back(std::make_shared<GpuTexture>(GpuTexture{.size = size, .levels = levels, .version = ++changes}));
  glGenTextures(1, &texture.gpu->name);
  glBindTexture(GL_TEXTURE_2D, texture.gpu->name);
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  return *texture.gpu;
}

int GlTextures::LevelsOf(const Texture& texture, bool asTarget) {
  const Vec2i size = glm::max(Vec2i(texture.width, texture.height), 1);
  // Counts the halvings down to 1, the full size included: for a longest side of 300 the width is
  // 9 bits, for 300, 150, 75, 37, 18, 9, 4, 2 and 1.
  const int possibleLevels = std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
  const bool hasCopies = texture.filter == FilterMode::Trilinear && !asTarget;
  return hasCopies ? std::min(MOST_LEVELS, possibleLevels) : 1;
}

void GlTextures::Attach(GpuTexture& gpu) {
  glGenFramebuffers(1, &gpu.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.name, 0);
}

GpuTexture& GlTextures::AllocateEmpty(const Texture& texture, const RenderTexture* asTarget) {
  // GL refuses storage with a side of 0, so an empty texture gets one pixel.
  const Vec2i size = glm::max(Vec2i(texture.width, texture.height), 1);
  GpuTexture& gpu = Allocate(texture, size, LevelsOf(texture, asTarget));
  if (asTarget) {
    // New storage has undefined contents, so a target that nobody asked to clear is cleared all
    // the same.
    if (!asTarget->pendingClear) asTarget->pendingClear = Color::CLEAR;
    Attach(gpu);
  } else {
    // Marks every row, so that UploadStaleRows sends the whole picture.
    texture.stale = {0, texture.height};
  }
  return gpu;
}

GlLoader* GlTextures::Loader() {
  // A loader that does not work is kept as well, so the attempt is made only once.
  if (!loader) loader = std::make_unique<GlLoader>();
  return loader->Works() ? loader.get() : nullptr;
}

void GlTextures::PreparePool(int side) {
  if (pool || preparedPool) return;
  if (!loader) loader = std::make_unique<GlLoader>();
  // Without a working loader nothing is prepared, and OpenPool allocates the pool itself.
  if (!loader->Works()) return;
  preparedSide = PoolSideFor(side);
  preparedPool = loader->MakeTexture(Vec2i(preparedSide), POOL_LEVELS);
}

bool GlTextures::PoolIsLargerThanFor(int side) const { return pool && PoolSideFor(side) < pool->width; }

bool GlTextures::ClosePool() {
  // The pages' corners go back to the grid they were taken from.
  CollectGarbage();
  if (std::ranges::any_of(all, [](const auto& gpu) { return gpu->poolCorner.has_value(); })) return false;
  pool = {};
  // Letting go of the pool has left its record to `all` alone, so this second pass deletes the
  // texture itself.
  CollectGarbage();
  poolGrid = PoolGrid(0);
  return true;
}

// One that was prepared is used as it was made, even if the screen has changed since.
void GlTextures::OpenPool(int side) {
  pool = Asset<Texture>::Make();
  if (preparedPool) {
    side = preparedSide;
    // Waits here if the loader has not finished the texture yet.
    pool->gpu = all.emplace_back(std::make_shared<GpuTexture>(
        GpuTexture{.name = preparedPool->get(), .size = Vec2i(side), .levels = POOL_LEVELS, .version = ++changes}));
    preparedPool.reset();
  } else {
    side = PoolSideFor(side);
    Allocate(*pool, Vec2i(side), POOL_LEVELS);
  }
  pool->width = pool->height = side;
  poolGrid = PoolGrid(side);
}

bool GlTextures::SuitsPool(std::span<const Bitmap> levels) const {
  // PutInPool takes the first POOL_LEVELS pictures without checking, so a page with fewer must be
  // turned away here.
  if (!pool || std::ssize(levels) < POOL_LEVELS) return false;
  const Vec2i size = SizeOf(levels.front());
  // With a pool 3000 wide the limit is 9000000 / 6 = 1500000 pixels: a page of 1500x1000 just
  // passes, one of 1200x1300 does not.
  return std::max(size.x, size.y) <= pool->width && size.x * size.y <= pool->width * pool->height / POOL_SHARES;
}

bool GlTextures::PutInPool(const Texture& page, std::span<const Bitmap> levels) {
  const Vec2i size = SizeOf(levels.front());
  const std::optional<Vec2i> corner = poolGrid.Take(size);
  if (!corner) return false;
  // The record has the pool's name but the page's own size. A 512x512 page whose first picture
  // here is 256x256 gets `halvings` 1.
  page.gpu = all.emplace_back(std::make_shared<GpuTexture>(GpuTexture{
      .name = pool->gpu->name, .size = size, .halvings = HalvingsTo(size, Vec2i(page.Size())), .poolCorner = corner}));
  glBindTexture(GL_TEXTURE_2D, pool->gpu->name);
  // The pixels land in the pool's texture, so it is the pool's version that moves, not the page's.
  Upload(*pool->gpu, levels.first(POOL_LEVELS), *corner);
  return true;
}

void GlTextures::PutAlone(const Texture& page, std::span<const Bitmap> levels) {
  GpuTexture& gpu = Allocate(page, SizeOf(levels.front()), static_cast<int>(levels.size()));
  gpu.halvings = HalvingsTo(gpu.size, Vec2i(page.Size()));
  Upload(gpu, levels);
}

void GlTextures::PutAloneSoon(const Texture& page, std::vector<Bitmap> levels) {
  if (!loader) loader = std::make_unique<GlLoader>();
  if (!loader->Works()) return PutAlone(page, levels);
  // Size and count are read before `levels` is moved into the loader's call.
  const Vec2i size = SizeOf(levels.front());
  const int count = static_cast<int>(levels.size());
  coming.push_back({.owner = page.weak_from_this(),
                    .page = &page,
                    .gpu = {.size = size, .levels = count, .halvings = HalvingsTo(size, Vec2i(page.Size()))},
                    .name = loader->MakeTexture(size, count, std::move(levels))});
}

// The pixels go as they are now: what changes in them later is sent when the texture is next drawn, as it would be
// after any change.
void GlTextures::SendAhead(const Texture& texture) {
  const auto* asTarget = dynamic_cast<const RenderTexture*>(&texture);
  const bool stale = texture.stale.begin < texture.stale.end;
  if (texture.IsResident() || texture.IsPage() || IsComing(texture) || !Loader()) return;
  // A target is made with nothing but its clear, so one that has rows to send is left to Bind. A
  // picture is worth sending only if it has both stale rows and pixels.
  if (asTarget ? stale : !stale || texture.bitmap.Empty()) return;
  const Vec2i size = glm::max(Vec2i(texture.width, texture.height), 1);
  const int levels = LevelsOf(texture, asTarget);
  Coming made{.owner = texture.weak_from_this(),
              .page = &texture,
              .gpu = {.size = size, .levels = levels},
              .ahead = true,
              .cleared = asTarget ? asTarget->pendingClear.value_or(Color::CLEAR) : std::optional<Color>()};
  if (asTarget) {
    // Runs on the loader's thread. Framebuffers are not shared between contexts, so this one
    // serves only for the clear and is deleted again; Bind attaches another.
    made.name = loader->Make([size, color = *made.cleared] {
      unsigned name = 0;
      unsigned framebuffer = 0;
      glGenTextures(1, &name);
      glBindTexture(GL_TEXTURE_2D, name);
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
      glBindTexture(GL_TEXTURE_2D, 0);
      glGenFramebuffers(1, &framebuffer);
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
      glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
      glClear(GL_COLOR_BUFFER_BIT);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glDeleteFramebuffers(1, &framebuffer);
      // The clear must be complete before the name is handed to the other context.
      glFinish();
      return name;
    });
  } else {
    // Emptied now, so that rows changed from here on are marked afresh and sent by the next Bind.
    // Should the result be dropped, AllocateEmpty marks all rows again.
    texture.stale = {};
    made.name = loader->MakeTexture(size, levels, [pixels = texture.bitmap, levels]() mutable {
      Premultiply(pixels.Pixels());
      return WithSmallerCopies(std::move(pixels), levels);
    });
  }
  coming.push_back(std::move(made));
}

// A texture sent ahead may have been drawn, and so been put on the device, before what was made for it was taken; or
// it may have been given another size or filter since.
bool GlTextures::Suits(const Coming& made) {
  // Pages put soon were given their size by the caller and are not compared with the texture.
  if (!made.ahead) return true;
  const Texture& texture = *made.page;
  const auto* asTarget = dynamic_cast<const RenderTexture*>(&texture);
  return !texture.IsResident() && made.gpu.size == glm::max(Vec2i(texture.width, texture.height), 1) &&
         made.gpu.levels == LevelsOf(texture, asTarget) && (asTarget != nullptr) == made.cleared.has_value();
}

// The loader makes them in the order they were put, so the first that is not made yet ends what can be taken.
void GlTextures::TakeMade(bool waiting) {
  // When waiting, the test holds for none, so the search ends at coming.end() and everything is
  // taken, with get() blocking as needed.
  const auto firstComing = std::ranges::find_if(coming, [waiting](const Coming& made) {
    return !waiting && made.name.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  });
  for (auto made = coming.begin(); made != firstComing; ++made) {
    made->gpu.name = made->name.get();
    made->gpu.version = ++changes;
    // The owner is checked first, because Suits follows the plain pointer, which dangles once the
    // texture is gone.
    if (made->owner.expired() || !Suits(*made)) {
      // This texture never joins `all`, so Delete will not count its bytes; they are added here.
      deletedBytes += made->gpu.Bytes();
      glDeleteTextures(1, &made->gpu.name);
      continue;
    }
    made->page->gpu = all.emplace_back(std::make_shared<GpuTexture>(made->gpu));
    // Unless it was cleared again meanwhile, a target's clear is done.
    if (const auto* target = dynamic_cast<const RenderTexture*>(made->page); target && made->ahead) {
      // If the target was sent with red and has since been cleared to blue, the two differ, and
      // blue stays pending for Bind.
      if (target->pendingClear == made->cleared) target->pendingClear.reset();
    }
  }
  coming.erase(coming.begin(), firstComing);
}

bool GlTextures::IsComing(const Texture& page) const {
  return std::ranges::any_of(coming, [&](const Coming& made) { return made.page == &page; });
}

void GlTextures::UploadStaleRows(const Texture& texture) {
  // The range is emptied as it is read, so rows are sent once, and rows of an empty bitmap are
  // dropped.
  const auto [begin, end] = std::exchange(texture.stale, {});
  if (begin >= end || texture.bitmap.Empty()) return;
  // Works on a cropped copy, since the texture's own pixels must stay unpremultiplied for later
  // uploads.
  Bitmap rows = texture.bitmap.Cropped(0, begin, texture.width, end - begin);
  Premultiply(rows.Pixels());
  // The copies are made here where they can be: a software driver takes a tenth of a second to get ready for it.
  if (rows.Height() == texture.height)
    return Upload(*texture.gpu, WithSmallerCopies(std::move(rows), texture.gpu->levels));
  Upload(*texture.gpu, {&rows, 1}, {0, begin});
  // Only level 0 received the changed rows; without this the smaller copies would still show the
  // old ones.
  if (texture.gpu->levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTextures::ApplyPendingClear(const RenderTexture& target) {
  const std::optional<Color> color = std::exchange(target.pendingClear, std::nullopt);
  if (!color) return;
  target.gpu->version = ++changes;
  glBindFramebuffer(GL_FRAMEBUFFER, target.gpu->framebuffer);
  // glClear obeys the scissor and the colour mask, so both are opened, or parts of the target
  // would keep old pixels. They are not put back, so whoever draws next must set its own.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(true, true, true, true);
  // The device holds premultiplied colours: (1, 0.5, 0, 0.5) is cleared as (0.5, 0.25, 0, 0.5).
  glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlTextures::ApplySampling(const Texture& texture, bool smallerCopies) {
  const bool smooth = texture.filter != FilterMode::Point;
  const bool repeats = texture.wrap == WrapMode::Repeat;
  const bool mipmaps = smooth && smallerCopies && texture.gpu->levels > 1;
  // Packs the three choices into one number: smooth, repeating and with mipmaps is 1 + 2 + 4 = 7,
  // point and clamped is 0. A new record has -1, which matches none, so its first call sets the
  // parameters.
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
  // Unbinds the target from the active unit, since sampling a texture while drawing into it is
  // undefined in GL.
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
  // The depth and stencil buffer is made when first wanted and then stays attached, even for
  // passes that do not ask for it.
  if (!withDepthStencil || gpu.depthStencil) return;
  glGenRenderbuffers(1, &gpu.depthStencil);
  glBindRenderbuffer(GL_RENDERBUFFER, gpu.depthStencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, gpu.size.x, gpu.size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu.depthStencil);
}

Bitmap GlTextures::Read(const RenderTexture& target) {
  BindTarget(target, false);
  Bitmap bitmap(target.Width(), target.Height());
  // Blocks until the device has finished drawing into the target, so it is costly in the middle of
  // a frame.
  glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  return bitmap;
}

void GlTextures::CollectGarbage() {
  std::erase_if(all, [this](const std::shared_ptr<GpuTexture>& gpu) {
    // A count of 1 means that only `all` still holds the record. The pool's record is held by the
    // pool texture and so outlasts its pages.
    if (gpu.use_count() > 1) return false;
    Delete(*gpu);
    return true;
  });
}

// Textures still in `coming` are not counted until TakeMade has put them in place.
size_t GlTextures::Bytes() const {
  size_t total = 0;
  for (const auto& gpu : all) total += gpu->Bytes();
  return total;
}
