#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/platform/Workers.h"
#include "engine/render/textures/Bitmap.h"

class DrawList;
class GlDevice;
class GlTextures;
class Resource;
class Texture;

// What a page is wanted for. Where wishes differ, the more demanding one holds.
struct PageNeed {
  bool whole = false;  // Shown so large that its half-size copy would look soft.
  bool alone = false;  // Must not lie in the pool.
};

// Decides which baked pages are on the device, and how. A page comes when it is wanted, at half its size while that is
// enough, and goes when it has not been wanted for a while and its memory is.
class PageKeeper {
 public:
  explicit PageKeeper(GlDevice& device);

  // For what will probably be drawn soon: it is decoded in the background.
  void Expect(const Texture& texture, bool whole = false);
  // For what may be drawn at any moment without being seen coming, as a popup is: it stays on the device while it
  // lives, at a quarter of its size while it is out of sight, so that it can be shown at once.
  void Keep(const Texture& texture);
  // Some page that is kept is not on the device yet.
  bool IsAnyKeptComing() const;
  // Answers whether any of the list's pages is not as it should be, or a program that it draws with is still being
  // built.
  bool Expect(DrawList& list);
  // For what lies near the view and may come into sight: its pages are decoded in the background, but at no more than
  // half their size while that can be sampled, since most of it is never seen. One that comes into sight grows to what
  // it is shown at within a few frames, and one that leaves it for long goes back to half.
  void ExpectNear(DrawList& list);
  // Waits for the pages of the list that was expected last. Unless they must be `exact`, one that has come closer is
  // shown at half its size until the whole is decoded.
  void Provide(bool exact);
  // Once they are there: makes the list's batches draw from where and how the pages are kept.
  void Redirect(DrawList& list) const;

  // Once a frame: takes in what was expected, a little at a time, and gives back what is spare.
  void Update();
  // As Graphics::SetWaitsForLoader.
  void SetWaitsForLoader(bool value) { waitsForLoader = value; }
  // Before a new scene is first drawn: what each page needs is measured afresh from its next drawing on, since one
  // that the last scene showed large may be shown small now.
  void MeasureAnew();
  // Once the new scene has been drawn: gives back the pages that lie alone and are spare, not only those beyond the
  // budget for spare ones, and those drawn whole where half is enough now, which come back at half.
  void GiveBackUnneeded();
  // Gives back every page that lies in the pool, so that the pool can be closed: those kept at hand come back.
  void GiveBackPooled();

 private:
  struct Page {
    std::weak_ptr<const Resource> owner;
    const Texture* texture = nullptr;
    // Where the pages tie, as a crowd wanted in one frame does, the one known longest comes first, so that what goes
    // into the pool and where never depends on where the textures lie in memory.
    uint64_t known = 0;
    PageNeed need;
    int64_t wantedFrame = 0;
    int64_t seenFrame = 0;  // the last frame it was wanted for a picture that is drawn, rather than only near one
    bool awaited = false;
    bool triedPool = false;  // If it lies alone all the same, there was no room.
    bool kept = false;
    // On the workers, so that whoever waits for background work at a frame's end also waits for this.
    std::optional<WorkerTask<std::shared_ptr<std::vector<Bitmap>>>> decoding;
  };

  // Its page, begun afresh if the one known was of a texture that has gone.
  Page& PageOf(const Texture& texture);
  Page& Want(const Texture& texture, PageNeed need);
  // Unless it is `seen`, the page is only near what is drawn, and a wish to have it whole does not count.
  Page& Want(Page& page, PageNeed need, bool seen = true);
  bool Expect(DrawList& list, bool seen);
  static bool IsUsable(const Page& page);
  bool IsAsWanted(const Page& page) const;
  static bool WasWantedLately(const Page& page);
  static bool WasSeenLately(const Page& page);
  // Whole only for having been seen whole, and long out of sight, though still near.
  static bool IsLargerThanNeeded(const Page& page);
  // By the frame each was last wanted in, earliest or latest first; in the same frame the one known longest comes
  // first.
  static bool WantedBefore(const Page& page, const Page& other);
  static bool WantedLater(const Page& page, const Page& other);
  static bool IsSpare(const Page& page);
  static bool CanShrink(const Page& page);
  static void BeginDecoding(Page& page);
  void Upload(Page& page, bool soon = false);
  bool MakeRoomInPool();
  static void GiveBack(Page& page);

  GlDevice& device;
  GlTextures& textures;
  std::unordered_map<const Texture*, Page> pages;
  uint64_t pagesKnown = 0;
  std::vector<Page*> missing;  // of the last list
  bool waitsForLoader = true;
};
