#include "engine/render/pages/PageKeeper.h"

#include <algorithm>
#include <iterator>

#include "engine/assets/Content.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/base/routines/Time.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/pages/PageDecoding.h"
#include "engine/render/pages/TextureUse.h"

namespace {

// In texels to a pixel. Sampling turns to the half-size copy at 1.93; a little before that nobody can tell.
constexpr float HALF_IS_ENOUGH = 1.8f;

constexpr int FRAMES_UNTIL_SPARE = 30;
constexpr size_t MOST_SPARE_BYTES = 16 << 20;
// Each takes twice its page's memory while it runs.
constexpr int MOST_DECODINGS_AHEAD = 2;

template <class T>
bool IsReady(const std::optional<WorkerTask<T>>& task) {
  return task && task->IsDone();
}

bool IsPage(const Texture& texture) { return !GlTextures::FileOf(texture).empty(); }

// For one that is on the device.
const GpuTexture& GpuOf(const Texture* texture) { return *GlTextures::Find(*texture); }

}  // namespace

PageKeeper::PageKeeper(GlDevice& device) : device(device), textures(device.Textures()) {}

// A mere guess is spare from the start, so it takes the place of nothing that is in sight.
void PageKeeper::Expect(const Texture& texture, bool whole) {
  if (!IsPage(texture) || texture.IsResident()) return;
  Page& page = Want(texture, {.whole = whole});
  page.wantedFrame -= FRAMES_UNTIL_SPARE + 1;
  page.seenFrame = page.wantedFrame;
}

void PageKeeper::Keep(const Texture& texture) {
  if (!IsPage(texture)) return;
  const auto known = pages.find(&texture);
  const bool inUse = known != pages.end() && !known->second.owner.expired() && WasWantedLately(known->second);
  Page& page = Want(texture, {});
  if (!inUse) page.wantedFrame -= FRAMES_UNTIL_SPARE + 1;
  page.kept = true;
  // Where it is shown it may well need to lie alone, and a page in the pool cannot leave it without a new decoding.
  page.need.alone = true;
}

bool PageKeeper::IsAnyKeptComing() const {
  return std::ranges::any_of(pages, [](const auto& entry) {
    const Page& page = entry.second;
    return page.kept && !page.owner.expired() && !page.texture->IsResident();
  });
}

void PageKeeper::Redirect(DrawList& list) const {
  const Texture* pool = textures.Pool();
  if (!pool) return;
  for (size_t index = 0; index < list.Batches().size(); ++index) {
    const DrawList::State& state = list.Batches()[index].state;
    const Texture* texture = PlainTextureOf(state);
    const GpuTexture* gpu = texture ? GlTextures::Find(*texture) : nullptr;
    if (!gpu || !gpu->poolCorner) continue;
    Surface surface = state.surface;
    surface.texture = pool;
    if (surface.material && surface.material->IsPlain()) surface.material = nullptr;
    list.MoveOntoTexture(index, surface, Vec2(*gpu->poolCorner) / pool->Size(), Vec2(gpu->size) / pool->Size());
  }
}

PageKeeper::Page& PageKeeper::PageOf(const Texture& texture) {
  Page& page = pages[&texture];
  if (page.owner.expired()) page = {.owner = texture.weak_from_this(), .texture = &texture, .known = ++pagesKnown};
  return page;
}

PageKeeper::Page& PageKeeper::Want(const Texture& texture, PageNeed need) { return Want(PageOf(texture), need); }

PageKeeper::Page& PageKeeper::Want(Page& page, PageNeed need, bool seen) {
  const Texture& texture = *page.texture;
  if (!texture.IsResident() && !page.awaited) page.need = {};
  const bool hasCopies = texture.Filter() == FilterMode::Trilinear;
  page.need.whole |= (seen && need.whole) || !hasCopies;
  page.need.alone |= need.alone || !hasCopies || texture.Wrap() != WrapMode::Clamp;
  page.wantedFrame = Time::FrameCount();
  if (seen) page.seenFrame = page.wantedFrame;
  // One that the loader's thread is making is as wanted as it can be until it is taken.
  page.awaited = !textures.IsComing(texture) && !IsAsWanted(page);
  return page;
}

bool PageKeeper::Expect(DrawList& list) { return Expect(list, true); }

void PageKeeper::ExpectNear(DrawList& list) {
  Expect(list, false);
  missing.clear();
}

bool PageKeeper::Expect(DrawList& list, bool seen) {
  missing.clear();
  // What is still being made must be taken before it is drawn.
  const auto want = [&](Page& page, PageNeed need, bool pageSeen) {
    if (Want(page, need, pageSeen).awaited || textures.IsComing(*page.texture)) missing.push_back(&page);
  };
  // There is no telling where a material's own shader samples.
  const std::optional<std::vector<const Texture*>> shaded = device.ShaderTextures(list);
  for (const Texture* texture : shaded.value_or(std::vector<const Texture*>{})) {
    if (IsPage(*texture)) want(PageOf(*texture), {.whole = true, .alone = true}, true);
  }
  for (const DrawList::Batch& batch : list.Batches()) {
    const Texture* texture = PlainTextureOf(batch.state);
    if (!texture || !IsPage(*texture)) continue;
    Page& page = PageOf(*texture);
    // Measuring how densely it is shown is most of the work, and tells nothing about a page already wanted whole.
    // While it is on the device a page's needs only grow, so that one's will stay.
    const bool wantedWhole = texture->IsResident() && page.need.whole;
    const TextureUse use = TextureUse::Of(list, batch, texture->Size(), !wantedWhole);
    // Nothing would batch with an opaque backdrop, and it would fill the pool.
    const bool alone = use.reachesEdge || batch.state.surface.blend == BlendMode::Opaque ||
                       texture != batch.state.surface.texture ||
                       (batch.state.overrides && batch.state.overrides->FindTexture(MAIN_TEXTURE_PROPERTY));
    // What is cut away is drawn to no pixel: it is only near.
    want(page, {.whole = use.leastDensity < HALF_IS_ENOUGH, .alone = alone}, seen && !use.cutAway);
  }
  return !missing.empty() || !shaded;
}

// All are begun before any is waited for, so that they decode side by side.
void PageKeeper::Provide(bool exact) {
  textures.TakeMade();
  const auto willDo = [&](const Page& page) { return exact ? IsAsWanted(page) : IsUsable(page); };
  for (Page* page : missing) {
    if (!willDo(*page)) BeginDecoding(*page);
  }
  for (Page* page : missing) {
    while (!willDo(*page)) Upload(*page);
  }
}

bool PageKeeper::IsUsable(const Page& page) {
  return page.texture->IsResident() && !(page.need.alone && GpuOf(page.texture).poolCorner);
}

bool PageKeeper::IsAsWanted(const Page& page) const {
  if (!IsUsable(page)) return false;
  const GpuTexture& gpu = GpuOf(page.texture);
  const bool belongsInPool = textures.Pool() && !page.need.alone && !page.triedPool;
  // The quarter-size copy only stands in for one kept at hand while it is out of sight.
  const bool largeEnough = gpu.halvings == 0 || (!page.need.whole && (gpu.halvings == 1 || !WasWantedLately(page)));
  return largeEnough && !(belongsInPool && !gpu.poolCorner) && (page.need.whole || !IsLargerThanNeeded(page));
}

bool PageKeeper::WasWantedLately(const Page& page) {
  return Time::FrameCount() - page.wantedFrame <= FRAMES_UNTIL_SPARE;
}

bool PageKeeper::WasSeenLately(const Page& page) { return Time::FrameCount() - page.seenFrame <= FRAMES_UNTIL_SPARE; }

bool PageKeeper::IsLargerThanNeeded(const Page& page) {
  return !page.kept && WasWantedLately(page) && !WasSeenLately(page) && page.texture->IsResident() && CanShrink(page);
}

bool PageKeeper::WantedBefore(const Page& page, const Page& other) {
  return page.wantedFrame != other.wantedFrame ? page.wantedFrame < other.wantedFrame : page.known < other.known;
}

bool PageKeeper::WantedLater(const Page& page, const Page& other) {
  return page.wantedFrame != other.wantedFrame ? page.wantedFrame > other.wantedFrame : page.known < other.known;
}

// What the page itself tells comes first, so that a page in use costs no read of its texture.
bool PageKeeper::IsSpare(const Page& page) {
  return !WasWantedLately(page) && !page.owner.expired() && IsPage(*page.texture) && page.texture->IsResident() &&
         (!page.kept || CanShrink(page));
}

bool PageKeeper::CanShrink(const Page& page) {
  return page.texture->Filter() == FilterMode::Trilinear && GpuOf(page.texture).halvings == 0;
}

// One that is kept comes back at half its size, or at a quarter while it is out of sight.
void PageKeeper::GiveBack(Page& page) {
  GlTextures::GiveBack(*page.texture);
  if (!page.kept) return;
  page.need = {.alone = true};
  page.awaited = true;
}

void PageKeeper::MeasureAnew() {
  for (auto& [texture, page] : pages) page.need = {.alone = page.kept};
}

// A page in the pool costs nothing of its own. One that is kept at hand and out of sight comes back at a quarter of its
// size.
void PageKeeper::GiveBackUnneeded() {
  for (auto& [texture, page] : pages) {
    if (page.owner.expired() || !IsPage(*texture) || !texture->IsResident() || GpuOf(texture).poolCorner) continue;
    const bool keptLarger = page.kept && !WasWantedLately(page) && GpuOf(texture).halvings == 1;
    if (IsSpare(page) || (!page.need.whole && CanShrink(page)) || keptLarger) GiveBack(page);
  }
  textures.CollectGarbage();
}

void PageKeeper::GiveBackPooled() {
  for (auto& [texture, page] : pages) {
    if (!page.owner.expired() && texture->IsResident() && GpuOf(texture).poolCorner) GiveBack(page);
  }
}

void PageKeeper::BeginDecoding(Page& page) {
  if (page.decoding) return;
  const Texture& texture = *page.texture;
  const int count = texture.Filter() == FilterMode::Trilinear ? MOST_LEVELS : 1;
  std::filesystem::path path;
  Guard(&texture, [&] { path = Content::Instance().DataFile(GlTextures::FileOf(texture)); });
  // A picture kept at hand while out of sight is seen next as its popup grows in from small: the quarter-size copy
  // holds it until the larger one is decoded.
  const int dropped = page.need.whole ? 0 : page.kept && !WasWantedLately(page) ? 2 : 1;
  const auto decode = [path, size = Vec2i(texture.Size()), count, dropped] {
    auto levels = std::make_shared<std::vector<Bitmap>>(WithSmallerCopies(DecodePage(path, size), count));
    const int kept = std::max(static_cast<int>(levels->size()) - dropped, 1);
    levels->erase(levels->begin(), levels->end() - kept);
    return levels;
  };
  page.decoding = Workers::Instance().Run("", decode);
}

void PageKeeper::Upload(Page& page, bool soon) {
  BeginDecoding(page);
  const Texture& texture = *page.texture;
  std::vector<Bitmap> levels = std::move(*page.decoding->Result());
  page.decoding.reset();
  // Decoded at half while it was out of sight, and in sight again at its full size since.
  if (texture.IsResident() && IsAsWanted(page) && levels.front().Width() < GpuOf(&texture).size.x) {
    page.awaited = false;
    return;
  }
  if (levels.front().Empty()) {
    Log::Error("Cannot read the picture file '{}'", GlTextures::FileOf(texture));
    levels = {Bitmap(texture.Width(), texture.Height())};
  }

  const bool isUrgent = WasWantedLately(page);
  page.triedPool = isUrgent && textures.Pool();
  const bool mayPool = !page.need.alone && textures.SuitsPool(levels);
  // Until it is in place, what was there before is shown.
  if (soon && !mayPool) {
    textures.PutAloneSoon(texture, std::move(levels));
    page.awaited = false;
    return;
  }
  GlTextures::GiveBack(texture);
  textures.CollectGarbage();
  if (mayPool) {
    while (!textures.PutInPool(texture, levels) && isUrgent && MakeRoomInPool()) {
    }
  }
  if (!texture.IsResident()) textures.PutAlone(texture, levels);
  page.awaited = isUrgent && !IsAsWanted(page);
}

bool PageKeeper::MakeRoomInPool() {
  Page* oldest = nullptr;
  for (auto& [texture, page] : pages) {
    if (IsSpare(page) && GpuOf(texture).poolCorner && (!oldest || WantedBefore(page, *oldest))) oldest = &page;
  }
  if (!oldest) return false;
  GiveBack(*oldest);
  textures.CollectGarbage();
  return true;
}

// One pass over the pages, since most of its cost is reaching each of them: it drops those whose textures are gone, and
// notes what is being decoded, what to decode next and what is spare.
void PageKeeper::Update() {
  missing.clear();
  textures.TakeMade(waitsForLoader);
  int decodings = 0;
  Page* decoded = nullptr;
  Page* next = nullptr;
  size_t spareBytes = 0;
  Page* largestSpare = nullptr;
  for (auto entry = pages.begin(); entry != pages.end();) {
    Page& page = entry->second;
    if (page.owner.expired() || !IsPage(*page.texture)) {
      entry = !page.decoding || IsReady(page.decoding) ? pages.erase(entry) : std::next(entry);
      continue;
    }
    decodings += page.decoding.has_value();
    if (!page.decoding && page.need.whole && IsLargerThanNeeded(page)) {
      page.need.whole = false;
      page.awaited = true;
    }
    // Of those decoded, the one known longest is taken first.
    if (IsReady(page.decoding) && (!decoded || page.known < decoded->known)) decoded = &page;
    if (page.awaited && !page.decoding && (!next || WantedLater(page, *next))) next = &page;
    // The largest spare one goes first: that is a stretch of backdrop, which is seen coming, rather than a popup,
    // which is not.
    if (IsSpare(page) && !GpuOf(page.texture).poolCorner) {
      const size_t bytes = GpuOf(page.texture).Bytes();
      spareBytes += bytes;
      const size_t largest = largestSpare ? GpuOf(largestSpare->texture).Bytes() : 0;
      if (!largestSpare || bytes > largest || (bytes == largest && page.known < largestSpare->known))
        largestSpare = &page;
    }
    ++entry;
  }
  if (spareBytes > MOST_SPARE_BYTES) GiveBack(*largestSpare);
  // A page that nobody waits for is filled on the loader's thread, to be in place by the next frame, or once it is
  // made.
  if (decoded) Upload(*decoded, true);
  if (next && decodings - (decoded != nullptr) < MOST_DECODINGS_AHEAD) BeginDecoding(*next);
}
