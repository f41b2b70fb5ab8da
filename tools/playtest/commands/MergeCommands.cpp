/*
 * Plays the merge game through the screen: it finds clouds on the board by their state, turns
 * world positions into pixels and then taps or drags there. Single moves wait up to 30 seconds for
 * a fitting cloud and throw a PlayFailure when none comes or the move changes nothing. On top of
 * them, one step picks the most pressing move that is possible now, and a loop repeats such steps
 * until the level is over. The long checks, for endless play and for wins over several tries, are
 * built on that loop, and the tries share a small file of counts.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/ui/SimpleAdPopup.h"
#include "game/minigames/merge/MergeGameController.h"
#include "game/minigames/merge/PlatformsManager.h"
#include "playtest/Play.h"
#include "playtest/PlayFailure.h"
#include "playtest/commands/Commands.h"

// A child on the cloud tower: it only looks at the board, and every move is a tap or a drag on the screen.
namespace Playtest {
namespace {

using namespace MiniGames::Merge;

constexpr double LONGEST_WAIT = 30;
// The hand holds a creature this far above its feet. Drag adds it to the target and EmptySky takes
// it off again: a finger at y 3 puts the feet at 2.4.
constexpr float FINGER_ABOVE_FEET = 0.6f;
constexpr double DRAG_TIME = 0.5;

MergeGameController& RunningMerge(Play& play) {
  play.RunningGame();
  const Ref<MergeGameController> merge = FindComponent<MergeGameController>();
  if (!merge) throw PlayFailure("the merge game", "another scene");
  return *merge;
}

PlatformsManager& Board(Play& play) { return RunningMerge(play).Platforms(); }

// Worked out from the camera as it stands at the call, so a pixel should be used at once and not
// kept over frames.
Vec2 Pixel(Play& play, Vec3 world) { return Vec2(RunningMerge(play).MainCamera().WorldToScreen(world)); }

// A cloud on the move is left out, since a point taken from it would be stale by the time the
// finger came down. A collapsing one still counts; callers test for that themselves.
bool IsShown(const MergePlatform& platform) { return platform.Object().IsActiveInHierarchy() && !platform.IsMoving(); }

// The result is a list of its own, so a caller can go on using it while frames add or remove
// clouds on the board.
std::vector<Ref<MergePlatform>> Shown(Play& play) {
  std::vector<Ref<MergePlatform>> shown;
  for (const Ref<MergePlatform>& platform : Board(play).MergePlatforms()) {
    if (IsShown(*platform)) shown.push_back(platform);
  }
  return shown;
}

// The first cloud that passes the test, once the clouds have settled; empty when none does.
Ref<MergePlatform> Find(Play& play, const std::function<bool(const MergePlatform&)>& test) {
  for (const Ref<MergePlatform>& platform : Shown(play)) {
    if (test(*platform)) return platform;
  }
  return nullptr;
}

Ref<MergePlatform> Await(Play& play, const std::string& what, const std::function<bool(const MergePlatform&)>& test) {
  for (int frame = 0; frame < FramesIn(LONGEST_WAIT); ++frame) {
    // Looks before it steps, so a cloud that already fits costs no frame.
    if (const Ref<MergePlatform> found = Find(play, test)) return found;
    play.Frame();
  }
  throw PlayFailure(what, "none within 30 s");
}

void Settle(Play& play, double seconds) {
  for (int frame = 0; frame < FramesIn(seconds); ++frame) play.Frame();
}

void Drag(Play& play, Vec3 from, Vec3 to) {
  play.hand.Press(Pixel(play, from));
  play.hand.MoveTo(Pixel(play, to + Vec3(0, FINGER_ABOVE_FEET, 0)), DRAG_TIME);
  // The rest takes the motion out of the hand; let go while moving, the creature would be thrown
  // instead of set down.
  play.hand.Rest();
  play.hand.Release();
  Settle(play, 0.3);
}

Vec3 CreatureAt(const MergePlatform& platform) { return platform.Animal().Object().Position() + Vec3(0, 0.8f, 0); }

// Leaves out creatures on shaking clouds, which are Rescue's business.
bool HasCreature(const MergePlatform& platform) { return platform.HasAdultAnimal() && !platform.IsCollapsing(); }

void Hatch(Play& play) {
  const Ref<MergePlatform> platform = Await(play, "an egg", [](const MergePlatform& p) { return p.HasEgg(); });
  // A tap may end the level, and the clouds with it.
  for (int tap = 0; tap <= MergeEgg::TAP_TO_HATCH_COUNT && platform && platform->HasEgg(); ++tap) {
    // The egg's position is read anew for each tap, and only after the loop has made sure that the
    // cloud and its egg are still there.
    play.hand.Tap(Pixel(play, platform->Egg().Object().Position() + Vec3(0, 0.7f, 0)));
  }
  // This test has to come before the next one, which reads the cloud.
  if (!platform) throw PlayFailure("the clouds", "the level has ended");
  if (platform->HasEgg()) throw PlayFailure("a hatch after five taps", "an egg");
  Settle(play, 0.5);
}

// The two alike, the one that may be carried first.
std::optional<std::pair<Ref<MergePlatform>, Ref<MergePlatform>>> FindPair(Play& play) {
  const std::vector<Ref<MergePlatform>> shown = Shown(play);
  for (const Ref<MergePlatform>& from : shown) {
    // Only the carried one must be draggable. If A can be dragged and B cannot, the pair is A then
    // B, whichever comes first on the board.
    if (!from->HasAdultAnimal() || !from->Animal().IsDraggable()) continue;
    for (const Ref<MergePlatform>& to : shown) {
      if (to == from || !to->HasAdultAnimal()) continue;
      if (to->Animal().AnimalType() == from->Animal().AnimalType()) return std::pair(from, to);
    }
  }
  return std::nullopt;
}

void Pair(Play& play) {
  for (int frame = 0; frame < FramesIn(LONGEST_WAIT); ++frame) {
    if (const auto pair = FindPair(play)) {
      const auto& [from, to] = *pair;
      // Noted before the drag, because an unchanged level afterwards is part of the proof that
      // nothing merged.
      const int level = to->Animal().MergeLevel();
      Drag(play, CreatureAt(*from), to->Animal().Object().Position());
      // Fails only when all signs agree that nothing happened: both clouds still hold a creature,
      // the first is not collapsing and the second creature's level is the same. One change is
      // enough to count as a merge.
      if (from->HasAdultAnimal() && !from->IsCollapsing() && to->HasAdultAnimal() && to->Animal().MergeLevel() == level)
        throw PlayFailure("two alike merged", "both still there after the drag");
      Settle(play, 0.5);
      return;
    }
    play.Frame();
  }
  throw PlayFailure("two alike", "none within 30 s");
}

void Sweet(Play& play) {
  // A cloud with the gift box is Blocked too, so it has to be ruled out by name.
  const Ref<MergePlatform> platform = Await(
      play, "a sweet", [](const MergePlatform& p) { return p.State() == PlatformState::Blocked && !p.HasGiftBox(); });
  const int taps = platform->Obstacle().MaxTapCount();
  // The state is checked ahead of each tap, so the obstacle is no longer asked for once the cloud
  // is unblocked, even if taps are left.
  for (int tap = 0; tap < taps && platform->State() == PlatformState::Blocked; ++tap)
    play.hand.Tap(Pixel(play, platform->Obstacle().Object().Position() + Vec3(0, 0.8f, 0)));
  if (platform->State() == PlatformState::Blocked) throw PlayFailure("a broken sweet", "a whole one");
  Settle(play, 0.3);
}

void Coin(Play& play) {
  const Ref<MergePlatform> platform =
      Await(play, "a coin", [](const MergePlatform& p) { return p.State() == PlatformState::CoinSpawned; });
  play.hand.Tap(Pixel(play, platform->Coin().Object().Position()));
  // Checked with no settling in between: the tap itself must have taken the coin.
  if (platform->State() == PlatformState::CoinSpawned) throw PlayFailure("a coin taken", "one left");
}

// Clouds with a coin or a power-up count as free as well, since a creature can be set down on
// them. Callers that care which kind it is test the state besides.
bool IsFree(const MergePlatform& platform) {
  return platform.PlatformCollider()->IsEnabled() &&
         (platform.HasEmptySpot() || platform.State() == PlatformState::CoinSpawned ||
          platform.State() == PlatformState::PoweredUp);
}

// From a shaking cloud to a free one, or onto the power-up's.
void Rescue(Play& play, bool toPowerUp) {
  const Ref<MergePlatform> from = Await(play, "a creature on a shaking cloud", [](const MergePlatform& p) {
    return p.HasAdultAnimal() && p.IsCollapsing() && p.Animal().IsDraggable();
  });
  const Ref<MergePlatform> to = Await(play, toPowerUp ? "a power-up" : "a free cloud", [&](const MergePlatform& p) {
    // Both sides must agree. A coin cloud gives false == false for a plain rescue and is taken;
    // for a rescue onto a power-up it gives false == true and is passed over.
    return IsFree(p) && (p.State() == PlatformState::PoweredUp) == toPowerUp;
  });
  Drag(play, CreatureAt(*from), to->Object().Position());
}

void PowerUp(Play& play, bool tap) {
  const Ref<MergePlatform> powerUp = Await(
      play, "a power-up", [](const MergePlatform& p) { return p.State() == PlatformState::PoweredUp && IsFree(p); });
  if (tap) {
    play.hand.Tap(Pixel(play, powerUp->PowerUp().Object().Position() + Vec3(0, 1, 0)));
  } else {
    // Sought only for a drop, since a tap needs no creature.
    const Ref<MergePlatform> from = Await(play, "a creature", [](const MergePlatform& p) { return HasCreature(p); });
    Drag(play, CreatureAt(*from), powerUp->Object().Position());
  }
  Settle(play, 2);
}

// Where a creature let go would touch no cloud and no other creature: the sky beside or above the tower, below the
// counters. Returns where the finger goes.
Vec3 EmptySky(Play& play) {
  const Camera& camera = RunningMerge(play).MainCamera();
  // The whole sky is searched with the widest margin before a narrower one is tried, so a tight
  // spot is used only when there is no roomier one.
  for (const float margin : {1.5f, 0.75f, 0.25f}) {
    for (float y = 0.25f; y < 0.8f; y += 0.05f) {
      for (float x = 0.06f; x < 0.95f; x += 0.02f) {
        const Vec3 finger = camera.ViewportToWorld({x, y, 0});
        // The circle is laid around the feet, not the finger, because that is where the creature
        // would land.
        const Vec2 feet(finger.x, finger.y - FINGER_ABOVE_FEET);
        bool clear = true;
        for (const Ref<Collider2D>& hit :
             Physics2D::OverlapCircleAll(feet, MergeAnimal::COLLIDER_DETECTING_RADIUS + margin)) {
          const GameObject& object = hit->Object();
          // Other colliders do not spoil a spot; only clouds and creatures do.
          clear = clear && !object.GetComponent<MergePlatform>() && !object.GetComponent<MergeAnimal>();
        }
        if (clear) return finger;
      }
    }
  }
  throw PlayFailure("a stretch of sky where a creature touches nothing", "clouds and creatures everywhere");
}

void DropOff(Play& play) {
  const Ref<MergePlatform> from = Await(play, "a creature on a shaking cloud", [](const MergePlatform& p) {
    return p.HasAdultAnimal() && p.IsCollapsing() && p.Animal().IsDraggable();
  });
  // Chosen before the press, so that a crowded sky fails with nothing in the hand.
  const Vec3 empty = EmptySky(play);
  play.hand.Press(Pixel(play, CreatureAt(*from)));
  play.hand.MoveTo(Pixel(play, empty), DRAG_TIME);
  // Held until the cloud has fallen away from under it.
  for (int frame = 0; frame < FramesIn(LONGEST_WAIT) && !from->IsCollapsing(); ++frame) play.Frame();
  // The state is tested before the creature is asked for, so Animal() is not called on a cloud
  // that has moved on to another state.
  for (int frame = 0; frame < FramesIn(LONGEST_WAIT) && from->State() != PlatformState::Destroyed &&
                      from->State() == PlatformState::AnimalSpawned && from->Animal().IsDraggable();
       ++frame)
    play.hand.Rest();
  play.hand.Release();
  Settle(play, 0.3);
}

// A creature carried onto a cloud that holds a coin, which it takes.
void LandOnCoin(Play& play) {
  const Ref<MergePlatform> coin = Await(play, "a coin", [](const MergePlatform& p) {
    // The collider must be on as well, since the creature is to land on this cloud and not just
    // tap its coin.
    return p.State() == PlatformState::CoinSpawned && p.PlatformCollider()->IsEnabled();
  });
  const Ref<MergePlatform> from = Await(play, "a creature", [](const MergePlatform& p) { return HasCreature(p); });
  Drag(play, CreatureAt(*from), coin->Object().Position());
  if (coin->State() == PlatformState::CoinSpawned) throw PlayFailure("the coin taken", "a coin left");
}

// Serves both as the stop condition of `until-shaking` and as its check afterwards.
bool IsShaking(Play& play) {
  return Find(play, [](const MergePlatform& p) {
           return p.HasAdultAnimal() && p.IsCollapsing() && p.Animal().IsDraggable();
         }) != nullptr;
}

// A gift box on the board ends play just as a finished game does; callers look at the box to tell
// a win.
bool IsOver(Play& play) {
  const MergeGameController& merge = RunningMerge(play);
  return merge.HasGameEnded() || Board(play).IsGiftBoxSpawned();
}

// One thing a child would do now; false when there is nothing to do yet. A careless one saves nobody.
bool Step(Play& play, bool careless) {
  // Each move is first looked for with Find, which does not wait. Called without that, a move such
  // as Sweet would spend up to 30 seconds waiting and then throw, when another move was possible.
  // The order is the priority: sweets, coins, rescues, power-ups, pairs, eggs.
  if (const Ref<MergePlatform> sweet = Find(play, [](const MergePlatform& p) {
        return p.State() == PlatformState::Blocked && !p.HasGiftBox() && p.Obstacle().Collider()->IsEnabled();
      })) {
    Sweet(play);
    return true;
  }
  if (Find(play, [](const MergePlatform& p) { return p.State() == PlatformState::CoinSpawned; })) {
    Coin(play);
    return true;
  }
  const bool shaking = Find(play, [](const MergePlatform& p) {
                         return p.HasAdultAnimal() && p.IsCollapsing() && p.Animal().IsDraggable();
                       }) != nullptr;
  const bool powerUp =
      Find(play, [](const MergePlatform& p) { return p.State() == PlatformState::PoweredUp && IsFree(p); }) != nullptr;
  // Power-ups are kept apart here so that a rescue can prefer an ordinary cloud.
  const bool free =
      Find(play, [](const MergePlatform& p) { return IsFree(p) && p.State() != PlatformState::PoweredUp; }) != nullptr;
  if (shaking && (free || powerUp) && !careless) {
    // With a free cloud the creature goes there; with free false and powerUp true this becomes
    // Rescue(play, true), and the power-up's cloud takes it.
    Rescue(play, !free);
    return true;
  }
  if (powerUp && Find(play, [](const MergePlatform& p) { return HasCreature(p); })) {
    PowerUp(play, false);
    return true;
  }
  // No frame passes between this look and Pair's own, so Pair finds the same two at once.
  if (FindPair(play)) {
    Pair(play);
    return true;
  }
  if (Find(play, [](const MergePlatform& p) { return p.HasEgg(); })) {
    Hatch(play);
    return true;
  }
  return false;
}

// Plays on until the level is won or lost, or for the given seconds, or until `until` holds.
void PlayOn(Play& play, double seconds, bool careless, std::function<bool(Play&)> until = {}) {
  const int frames = FramesIn(seconds);
  // The body advances the counter, not the loop header. `until` is asked before every step, so it
  // can also serve as a check that runs all through the play.
  for (int frame = 0; frame < frames && !IsOver(play) && !(until && until(play));) {
    if (!Step(play, careless)) {
      play.Frame();
      ++frame;
    } else {
      // A move counts as half a second however long it took: 60 seconds allow about 120 moves when
      // there is no waiting between them.
      frame += FramesIn(0.5);
    }
  }
}

// Pays for the rewind when the popup offers it; false when it does not show.
bool PayRewind(Play& play) {
  const Ref<SimpleAdPopup> rewind = RunningMerge(play).UiManager().RewindPopup();
  if (!rewind || !rewind->Object().IsActiveInHierarchy()) return false;
  // Gives the popup a second before the tap, and the game another one after it to close the popup.
  Settle(play, 1);
  const Ref<GameObject> pay = rewind->Object().Find("Content/Pay");
  if (!pay) throw PlayFailure("the rewind's pay button", "none");
  // The button belongs to the UI, so its screen position is used directly, without the camera.
  play.hand.Tap(RectTransform::Of(*pay).ScreenPosition());
  Settle(play, 1);
  if (rewind->Object().IsActiveInHierarchy()) throw PlayFailure("a paid rewind", "the popup still open");
  return true;
}

// Every creature is seen whole: two settled clouds of one column stand a creature's height apart.
void CheckColumns(Play& play) {
  constexpr float CREATURE_HEIGHT = 2;
  const std::vector<Ref<MergePlatform>> shown = Shown(play);
  for (const Ref<MergePlatform>& a : shown) {
    for (const Ref<MergePlatform>& b : shown) {
      // Collapsing clouds are skipped, as they no longer keep their place in the column.
      if (a == b || a->IsCollapsing() || b->IsCollapsing() || !PlatformsManager::IsPlatformsNearEachOther(*a, *b))
        continue;
      const float apart = std::abs(a->MovePosition().y - b->MovePosition().y);
      // A gap of exactly 2 passes, and 1.9 fails.
      if (apart < CREATURE_HEIGHT)
        throw PlayFailure("clouds of one column a creature's height apart", std::to_string(apart));
    }
  }
}

// Endless play for that many rises of the tower, paying every rewind (the stage gives the coins), while the tower keeps
// within its bounds and its columns apart.
void Endure(Play& play, int rises) {
  constexpr size_t MOST_CLOUDS = 60;
  while (Board(play).Rises() < rises) {
    // Returns false so that it never stops the play; it is there to run the column check before
    // every step and fails by throwing.
    PlayOn(play, 60, false, [](Play& play) {
      CheckColumns(play);
      return false;
    });
    if (Board(play).IsGiftBoxSpawned()) throw PlayFailure("an endless climb", "a gift box");
    // PayRewind is tried only after the game has ended. If just the 60 seconds ran out, neither
    // test applies and the next round plays on from there.
    if (RunningMerge(play).HasGameEnded() && !PayRewind(play)) throw PlayFailure("a rewind", "the lose popup");
    // Goes over every cloud on the board, moving and hidden ones included, unlike the column
    // check.
    for (const Ref<MergePlatform>& platform : Board(play).MergePlatforms()) {
      const float x = platform->Object().Position().x;
      // The hundredth allows for float rounding at the very edge.
      if (x < PlatformsManager::PLATFORM_SPAWN_X_POS_MIN - 0.01f ||
          x > PlatformsManager::PLATFORM_SPAWN_X_POS_MAX + 0.01f)
        throw PlayFailure("clouds within -7.6 to 8.8", std::to_string(x));
    }
    if (Board(play).MergePlatforms().size() > MOST_CLOUDS)
      throw PlayFailure("at most 60 clouds", std::to_string(Board(play).MergePlatforms().size()));
    if (Board(play).HeightsWithoutColor() > 0) throw PlayFailure("a colour for every height", "a height without");
  }
}

// Runs and wins of each level over the tries of one play, kept beside the player's data, which lasts as long as the
// play, since each try is a game of its own: "level runs wins" lines.
struct Tally {
  int runs = 0;
  int wins = 0;
};

std::filesystem::path TallyFile(const Play& play) { return play.options.dataFolder / "merge-tries.txt"; }

std::map<int, Tally> ReadTallies(const Play& play) {
  std::map<int, Tally> tallies;
  // On the first try there is no file yet: the stream fails to open, the loop reads nothing and
  // the map stays empty.
  std::ifstream file(TallyFile(play));
  int level = 0;
  Tally tally;
  while (file >> level >> tally.runs >> tally.wins) tallies[level] = tally;
  return tallies;
}

void WriteTallies(const Play& play, const std::map<int, Tally>& tallies) {
  // Opening the file this way empties it, so the map must hold the counts of all levels, not just
  // the one that changed.
  std::ofstream file(TallyFile(play));
  for (const auto& [level, tally] : tallies) file << level << ' ' << tally.runs << ' ' << tally.wins << '\n';
}

// The child plays the level to its end, and it is counted as won when the box came without a fall.
void Try(Play& play) {
  // At most 30 * 40 = 1200 seconds. A level still unfinished by then counts as a run without a
  // win.
  PlayOn(play, LONGEST_WAIT * 40, false);
  std::map<int, Tally> tallies = ReadTallies(play);
  // A level met for the first time gets a new entry of 0 runs and 0 wins.
  Tally& tally = tallies[RunningMerge(play).Level()];
  ++tally.runs;
  if (Board(play).IsGiftBoxSpawned()) ++tally.wins;
  WriteTallies(play, tallies);
}

void CheckWins(const Play& play, int level, int wins) {
  // A level without a line reads as 0 of 0, so it passes only when no wins are asked for. With 2
  // wins in 5 runs and 3 wanted, the failure reports "2 of 5".
  const Tally tally = ReadTallies(play)[level];
  if (tally.wins < wins)
    throw PlayFailure(std::to_string(wins) + " wins of level " + std::to_string(level),
                      std::to_string(tally.wins) + " of " + std::to_string(tally.runs));
}

// Every further word is read here, during parsing, and the actions capture plain values, so they
// do not depend on `words` afterwards.
Action MergeCommand(Words& words) {
  constexpr std::string_view WHAT = "hatch, pair, sweet, coin, rescue, powerup, drop-off, play or neglect";
  const std::string word = words.Next(WHAT);
  if (word == "hatch") return [](Play& play) { Hatch(play); };
  if (word == "pair") return [](Play& play) { Pair(play); };
  if (word == "sweet") return [](Play& play) { Sweet(play); };
  if (word == "coin") return [](Play& play) { Coin(play); };
  if (word == "rescue") return [](Play& play) { Rescue(play, false); };
  if (word == "drop-off") return [](Play& play) { DropOff(play); };
  if (word == "powerup") {
    const std::string how = words.Next("tap or drop");
    if (how != "tap" && how != "drop") throw PlayFailure("tap or drop", how);
    return [tap = how == "tap"](Play& play) { PowerUp(play, tap); };
  }
  if (word == "land") return [](Play& play) { LandOnCoin(play); };
  if (word == "try") return [](Play& play) { Try(play); };
  if (word == "wins") {
    const int level = words.NextWhole("a level", 1000);
    const int wins = words.NextWhole("wins at least", 1000);
    return [level, wins](Play& play) { CheckWins(play, level, wins); };
  }
  if (word == "endure") {
    const int rises = words.NextWhole("rises", 100000);
    return [rises](Play& play) { Endure(play, rises); };
  }
  if (word == "until-shaking") {
    return [](Play& play) {
      // Plays carelessly for at most 30 * 20 = 600 seconds. PlayOn also returns when the level is
      // over or the time is up, hence the second look.
      PlayOn(play, LONGEST_WAIT * 20, true, IsShaking);
      if (!IsShaking(play)) throw PlayFailure("a creature on a shaking cloud", "none");
    };
  }
  if (word == "play" || word == "neglect") {
    const double seconds = words.AtEnd() ? 600 : words.NextWhole("seconds", 100000);
    // `neglect` is the same play with rescues left out.
    return [seconds, careless = word == "neglect"](Play& play) { PlayOn(play, seconds, careless); };
  }
  throw PlayFailure(WHAT, word);
}

}  // namespace

std::vector<Command> MergeCommands() {
  // A single command covers the whole game; its first word picks the move.
  return {{"merge",
           "hatch|pair|sweet|coin|land|rescue|drop-off|until-shaking|powerup tap|drop|play [SECONDS]|neglect "
           "[SECONDS]|endure RISES|try|wins LEVEL AT-LEAST",
           MergeCommand}};
}

}  // namespace Playtest
