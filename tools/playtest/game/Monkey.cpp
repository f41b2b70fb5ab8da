/*
 * Plays at random for a number of frames: it draws a trick by weight, performs it through the
 * play's Hand, waits a little and charges the time against a budget. The budget and the screen
 * size to restore live in the play's Progress, not in the Monkey, so a run that the game cuts
 * short by quitting can be taken up by a later call. Each call makes a new Monkey with its own
 * random numbers.
 */
#include "playtest/game/Monkey.h"

#include <algorithm>
#include <random>
#include <vector>

#include "engine/render/Screen.h"
#include "playtest/Play.h"
#include "playtest/inspect/Finder.h"
#include "playtest/inspect/Reach.h"

namespace Playtest {
namespace {

// From 5:4 to wider than 21:9.
constexpr WindowSize SIZES[] = {{1280, 720}, {1024, 768}, {1280, 1024}, {1560, 720},
                                {1680, 720}, {1920, 720}, {640, 360}};

// Its chance is its own, so that it takes no numbers from the game.
class Monkey {
 public:
  explicit Monkey(Play& play) : play(play) {
    // The same seed, step and launch count bring the same draws again; after another launch the
    // monkey does something else.
    std::seed_seq seed{play.options.seed, static_cast<std::uint32_t>(play.progress.step),
                       static_cast<std::uint32_t>(play.progress.launches)};
    chance.seed(seed);
  }

  void Act() {
    struct Trick {
      std::string_view name;
      int weight;
      void (Monkey::*perform)();
    };
    // The weights add up to 100, so each reads as a percentage. The draw would work with any other
    // sum too.
    static constexpr Trick TRICKS[] = {
        {"tap", 44, &Monkey::Tap},
        {"drum", 8, &Monkey::Drum},
        {"drag", 22, &Monkey::Drag},
        {"throw", 10, &Monkey::Throw},
        {"two fingers", 9, &Monkey::TwoFingers},
        {"back key", 3, &Monkey::Back},
        {"resize", 2, &Monkey::Resize},
        {"lose focus", 2, &Monkey::LoseFocus},
    };
    std::vector<int> weights;
    for (const Trick& trick : TRICKS) weights.push_back(trick.weight);
    const Trick& trick = TRICKS[std::discrete_distribution(weights.begin(), weights.end())(chance)];

    // Noted before the trick is performed, so the log names it even if the game fails in the
    // middle.
    play.journal.Note(fmt::format("(monkey: {})", trick.name));
    (this->*trick.perform)();
    // Up to 0.4 seconds, which is 0 to 24 frames.
    play.Frames(FramesIn(Between(0, 0.4)));
  }

 private:
  double Between(double least, double most) { return std::uniform_real_distribution(least, most)(chance); }
  // The count must not be zero: count - 1 would wrap round to the largest number.
  size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(chance); }
  bool Heads() { return Below(2) == 0; }

  // Half the time, something that can be touched.
  Vec2 Somewhere() {
    // A trick may go on after the game has quit. There is no screen to look at then, so any point
    // will do.
    if (!play.IsRunning()) return Vec2(0);
    if (Heads()) {
      const std::vector<Vec2> points = TouchablePoints();
      if (!points.empty()) return points[Below(points.size())];
    }
    // Drawn in a statement of its own, because C++ leaves open which argument is evaluated first,
    // and x and y could change places between compilers. Wander draws its goal first for the same
    // reason.
    const double x = Between(0, 1);
    return Vec2(x, Between(0, 1)) * Screen::Size();
  }

  void Wander(double leastSeconds, double mostSeconds) {
    const Vec2 goal = Somewhere();
    play.hand.MoveTo(goal, Between(leastSeconds, mostSeconds));
  }

  void Tap() { play.hand.Tap(Somewhere()); }

  void Drum() {
    const Vec2 place = Somewhere();
    // Two to five taps, all on the same place.
    for (size_t taps = 2 + Below(4); taps > 0; --taps) play.hand.Tap(place);
  }

  void Drag() {
    play.hand.Press(Somewhere());
    Wander(0.2, 1);
    // Holding still is what sets this apart from Throw, where the finger lifts while it is still
    // moving.
    play.hand.Rest();
    play.hand.Release();
  }

  void Throw() {
    play.hand.Press(Somewhere());
    Wander(0.05, 0.2);
    play.hand.Release();
  }

  void TwoFingers() {
    // Finger 0 may wander before finger 1 comes down. Then either of them lifts first, and the
    // other moves on alone before it lifts too.
    for (const int finger : {0, 1}) {
      play.progress.finger = finger;
      play.hand.Press(Somewhere());
      if (Heads()) Wander(0.1, 0.4);
    }
    play.progress.finger = Heads() ? 0 : 1;
    play.hand.Release();
    // Turns 0 into 1 and 1 into 0.
    play.progress.finger = 1 - play.progress.finger;
    Wander(0, 0.3);
    play.hand.Release();
    play.progress.finger = 0;
  }

  void Back() { play.hand.HoldKey(KeyCode::Escape, 0); }

  void Resize() { play.Resize(SIZES[Below(std::size(SIZES))]); }

  // Often in the middle of a drag, which is where it hurts.
  void LoseFocus() {
    if (Heads()) {
      play.hand.Press(Somewhere());
      Wander(0.1, 0.3);
    }
    // Asked before both calls, since the game may quit during the press or during the wait.
    if (play.IsRunning()) play.RunningGame().SetFocus(false);
    play.Frames(FramesIn(Between(0, 0.5)));
    if (play.IsRunning()) play.RunningGame().SetFocus(true);
    play.hand.ReleaseAll();
  }

  Play& play;
  std::mt19937 chance;
};

}  // namespace

void MonkeyAround(Play& play, double seconds) {
  Progress& progress = play.progress;
  // Set already if an earlier call was cut short: then the rest of that budget is used, `seconds`
  // is ignored and the size from before that call is kept.
  if (!progress.monkeyFramesLeft) {
    progress.monkeyFramesLeft = FramesIn(seconds);
    progress.sizeBeforeMonkey = progress.size;
  }
  if (!play.IsRunning()) play.Launch(progress.firstScene.data());
  if (!play.IsRunning()) throw PlayFailure("a game to play with", "it quit in its first frame");

  // Fingers that the play left down would make the first Press throw.
  play.hand.ReleaseAll();
  progress.finger = 0;
  Monkey monkey(play);
  while (*progress.monkeyFramesLeft > 0 && play.IsRunning()) {
    // The play's clock tells how long the trick took: half a second costs 30 frames. At least one
    // is charged, so the loop ends even if the clock stands still. The last trick may overrun the
    // budget.
    const DateTime before = progress.clock;
    monkey.Act();
    *progress.monkeyFramesLeft -= std::max(1, FramesIn((progress.clock - before).TotalSeconds()));
  }
  // The lines after this one find the game running, and at the size they know.
  if (!play.IsRunning()) return;
  // Reached only with the game still running; after a quit the count stays for the next call.
  progress.monkeyFramesLeft.reset();
  play.Resize(progress.sizeBeforeMonkey);
  play.Frame();
}

}  // namespace Playtest
