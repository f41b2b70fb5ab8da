#include "playtest/soak/Monkey.h"

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/pointer/PointerSystem.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "game/catroom/Cat.h"
#include "game/catroom/CatRoomAnimalBase.h"
#include "game/catroom/CatRoomToy.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/devtools/console/DebugConsole.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/cathouse/ToyCatRoom.h"
#include "playtest/Play.h"
#include "playtest/PlayFailure.h"
#include "playtest/commands/Commands.h"
#include "playtest/game/Pan.h"
#include "playtest/inspect/Inspection.h"
#include "playtest/inspect/Reach.h"
#include "playtest/inspect/SceneState.h"
#include "playtest/soak/House.h"

namespace Playtest {
namespace {

// From 5:4 to wider than 21:9.
constexpr WindowSize SIZES[] = {{1280, 720}, {1024, 768}, {1280, 1024}, {1560, 720},
                                {1680, 720}, {1920, 720}, {640, 360}};

// How long it stays with whatever it is at, and how long it is then ready to leave, at the most.
constexpr double LONGEST_ABSORBED = 90;
constexpr double LONGEST_RESTLESS = 15;
constexpr double LONGEST_BREAK = 2 * 3600;
// Outside its bed, its tree and its bath, the cat does something new at least this often.
constexpr double LONGEST_CAT_SPELL = 60;

// What a child who knows a game does there now and then, as the play's own lines for it, by the class that runs it.
struct Skill {
  std::string_view game;
  std::vector<std::string_view> lines;
};
const Skill SKILLS[] = {
    {"BasketballGameController", {"shoot", "shoot wide"}},
    {"SwipeAndShootController",
     {"swipe @SwipeAndShootBalloon 2.5", "swipe @SwipeAndShootCollectable 3", "swipe @SwipeAndShootChar 2"}},
    {"FlyingGameController", {"fly 3", "fly avoid 2", "tap Go"}},
    {"MergeGameController", {"merge hatch", "merge pair", "merge coin", "merge play 10"}},
    {"ServerGameManager", {"serve right", "serve wrong", "serve order", "serve order drag"}},
};

// The skill of the game that is being played, if any.
const Skill* GameAtHand() {
  for (const Skill& skill : SKILLS) {
    for (const Ref<GameObject>& object : AllObjects()) {
      if (ComponentOfClass(*object, skill.game)) return &skill;
    }
  }
  return nullptr;
}

// The testers' console, open or asking for its code: there is a keyboard to bash.
bool ConsoleIsUp() {
  using Quobblix::Utils::Debug::Console::DebugConsole;
  const Ref<DebugConsole> console = DebugConsole::Current();
  return console && (console->console_active() || console->InputActive());
}

// The text fields in sight.
std::vector<Vec2> FieldPlaces() {
  std::vector<Vec2> places;
  for (const Ref<InputField>& field : FindComponents<InputField>()) {
    if (const auto place = ReachablePoint(field->Object())) places.push_back(*place);
  }
  return places;
}

// Its chance is its own, so that it takes no numbers from the game.
class Monkey {
 public:
  explicit Monkey(Play& play, bool stays = false) : play(play), stays(stays) {
    std::seed_seq seed{play.options.seed, static_cast<std::uint32_t>(play.progress.step),
                       static_cast<std::uint32_t>(play.progress.launches)};
    chance.seed(seed);
  }

  void Act() {
    struct Trick {
      std::string_view name;
      int weight;
      void (Monkey::*perform)();
      bool (*isPossible)() = [] { return true; };
    };
    static constexpr Trick TRICKS[] = {
        {"tap", 44, &Monkey::Tap},
        {"drum", 8, &Monkey::Drum},
        {"drag", 22, &Monkey::Drag},
        {"throw", 10, &Monkey::Throw},
        {"two fingers", 9, &Monkey::TwoFingers},
        {"back key", 3, &Monkey::Back},
        {"resize", 2, &Monkey::Resize},
        {"lose focus", 2, &Monkey::LoseFocus},
        {"visit", 3, &Monkey::Visit, IsRoomInReach},
        {"bring", 9, &Monkey::Bring, IsRoomInReach},
        {"give", 6, &Monkey::Give, IsRoomInReach},
        {"climb", 4, &Monkey::Climb, [] { return SafeJumpButton().has_value(); }},
        {"play it right", 8, &Monkey::PlayRight, [] { return GameAtHand() != nullptr; }},
        {"bash the keys", 20, &Monkey::BashKeys, ConsoleIsUp},
        {"watch", 2, &Monkey::Watch, IsRoomInReach},
        {"take a break", 1, &Monkey::TakeBreak, IsRoomInReach},
    };
    ChangeMood();
    std::vector<int> weights;
    for (const Trick& trick : TRICKS) weights.push_back(trick.isPossible() ? trick.weight : 0);
    const Trick& trick = TRICKS[std::discrete_distribution(weights.begin(), weights.end())(chance)];

    play.journal.Note(fmt::format("(monkey: {})", trick.name));
    (this->*trick.perform)();
    play.Frames(FramesIn(Between(0, 0.4)));
    NoteSights();
    WatchTheCat();
  }

 private:
  double Between(double least, double most) { return std::uniform_real_distribution(least, most)(chance); }
  size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(chance); }
  bool Heads() { return Below(2) == 0; }

  // Left to chance alone, it would spend its life between the start menu and the loading screen.
  void ChangeMood() {
    if (play.progress.frames < moodEnd) return;
    isAbsorbed = !isAbsorbed && HasBeenInHouse();
    moodEnd = play.progress.frames + FramesIn(Between(0, isAbsorbed ? LONGEST_ABSORBED : LONGEST_RESTLESS));
  }

  void NoteSights() {
    if (!play.IsRunning()) return;
    for (const std::string& sight : Sights()) {
      if (seen.insert(sight).second) play.journal.Note(fmt::format("(monkey saw {})", sight));
    }
  }

  Vec2 Somewhere() {
    if (!play.IsRunning()) return Vec2(0);
    Vec2 place = AnyPlace();
    if (stays) {
      for (int tries = 0; tries < 20 && Leaves(place); ++tries) place = AnyPlace();
      return Leaves(place) ? Screen::Size() * Vec2(0.5f, 0.6f) : place;
    }
    return isAbsorbed && IsWayOut(place) ? AnyPlace() : place;
  }

  // A button of the interface, or a sign in the room, that leads to another scene.
  static bool Leaves(Vec2 place) {
    if (IsWayOut(place)) return true;
    const Ref<GameObject> hit = PointerSystem::Instance().HitAt(place);
    const Ref<Button> button = hit ? hit->GetComponentInParent<Button>() : nullptr;
    if (button) {
      const std::string& name = button->Object().Name();
      // The console's reset and loads bring another game in, which the rounds after this do not expect.
      using Quobblix::Utils::Debug::Console::DebugConsole;
      if ((name == "Reset" || name == "Load") && button->Object().GetComponentInParent<DebugConsole>()) return true;
      // A food map's recipe board plays its level when tapped anywhere, not only on its play button.
      return name == "MapButton" || name == "GamesButton" || name.starts_with("Play") || name == "ShopButton" ||
             name.starts_with("Recipe");
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera || IsOnInterface(place)) return false;
    return std::ranges::any_of(Physics2D::OverlapPointAll(camera->ScreenToWorld(place)), [](const Ref<Collider2D>& c) {
      return c && (c->Object().Name() == "BackSign" || c->Object().GetComponentInParent<ToyCatRoom>());
    });
  }

  // Half the time, something that can be touched.
  Vec2 AnyPlace() {
    if (Heads()) {
      const std::vector<Vec2> points = TouchablePoints();
      if (!points.empty()) return points[Below(points.size())];
    }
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
    for (size_t taps = 2 + Below(4); taps > 0; --taps) {
      // The room may slide under the finger, and bring a way out there.
      if (stays && Leaves(place)) return;
      play.hand.Tap(place);
    }
  }

  void Drag() {
    play.hand.Press(Somewhere());
    Wander(0.2, 1);
    play.hand.Rest();
    play.hand.Release();
  }

  void Throw() {
    play.hand.Press(Somewhere());
    Wander(0.05, 0.2);
    play.hand.Release();
  }

  void TwoFingers() {
    for (const int finger : {0, 1}) {
      play.progress.finger = finger;
      play.hand.Press(Somewhere());
      if (Heads()) Wander(0.1, 0.4);
    }
    play.progress.finger = Heads() ? 0 : 1;
    play.hand.Release();
    play.progress.finger = 1 - play.progress.finger;
    Wander(0, 0.3);
    play.hand.Release();
    play.progress.finger = 0;
  }

  void Back() {
    if (!isAbsorbed && !stays) play.hand.HoldKey(KeyCode::Escape, 0);
  }

  void Resize() { play.Resize(SIZES[Below(std::size(SIZES))]); }

  // Often in the middle of a drag, which is where it hurts.
  void LoseFocus() {
    if (Heads()) {
      play.hand.Press(Somewhere());
      Wander(0.1, 0.3);
    }
    if (play.IsRunning()) play.RunningGame().SetFocus(false);
    play.Frames(FramesIn(Between(0, 0.5)));
    if (play.IsRunning()) play.RunningGame().SetFocus(true);
    play.hand.ReleaseAll();
  }

  // One of the few nearest, or now and then any: so it gets everywhere, and does not spend its time on the way.
  Ref<GameObject> SomeAttraction() {
    constexpr size_t NEAR = 6;
    const std::vector<Ref<GameObject>> all = AttractionsByDistance();
    if (all.empty()) return nullptr;
    return all[Below(Below(3) == 0 ? all.size() : std::min(NEAR, all.size()))];
  }

  void Visit() { PanTowards(play, SomeAttraction()); }

  void Bring() {
    if (TheCat()) return BringInCatRoom();
    const std::vector<Ref<AnimalBehaviour>> creatures = CreaturesByDistance();
    if (creatures.empty()) return;
    const Ref<AnimalBehaviour> creature = creatures[Below(std::min<size_t>(3, creatures.size()))];
    if (!ReachablePoint(creature->Object())) PanTowards(play, creature->Object());
    if (!TryPickUp(play, creature)) return;
    CarryTo(play, creature, SomeAttraction());
  }

  // Mostly the cat, now and then its visitor, to a toy or anywhere.
  void BringInCatRoom() {
    const std::vector<Ref<CatRoomAnimalBase>> creatures = CatRoomCreaturesByDistance();
    if (creatures.empty()) return;
    const Ref<CatRoomAnimalBase> creature = Below(4) == 0 ? creatures.back() : Ref<CatRoomAnimalBase>(TheCat());
    if (!creature) return;
    if (!ReachablePoint(creature->Object())) PanTowards(play, creature->Object());
    if (!TryPickUp(play, creature)) return;
    CarryTo(play, creature, SomeAttraction());
  }

  // The food, the bottle, the cake or whatever else is on offer.
  void Give() {
    const std::vector<Vec2> gifts = PlacesOf("ItemBehaviour");
    const std::vector<Vec2> takers = PlacesOf(TheCat()  ? "CatRoomAnimalBase"
                                              : Heads() ? "AnimalBehaviour"
                                                        : "AnimalBabyBehaviour");
    if (gifts.empty() || takers.empty()) return;
    play.hand.Press(gifts[Below(gifts.size())]);
    play.hand.MoveTo(takers[Below(takers.size())], 0.3);
    play.Frames(FramesIn(Between(0, 1)));
    play.hand.Release();
  }

  // By chance alone it would hardly ever win.
  void Climb() {
    for (size_t jumps = Below(60); jumps > 0 && SafeJumpButton(); --jumps) {
      play.hand.Tap(*SafeJumpButton());
      play.Frames(FramesIn(0.5));
    }
  }

  // A line that does not hold leaves the game as it is: the child only failed at it.
  void PlayRight() {
    const Skill* skill = GameAtHand();
    if (!skill) return;
    const std::string line(skill->lines[Below(skill->lines.size())]);
    play.journal.Note(fmt::format("(monkey: {})", line));
    try {
      Compile({ScriptLine{.text = line}}).front().action(play);
    } catch (const PlayFailure& failure) {
      std::string why = failure.what();
      std::ranges::replace(why, '\n', ' ');
      play.journal.Note(fmt::format("(monkey failed: {})", why));
    }
  }

  // Letters, blanks, the enter and back keys and the arrows, a frame or a few apart, now and then into another of
  // the fields in sight.
  void BashKeys() {
    constexpr KeyCode KEYS[] = {KeyCode::Enter, KeyCode::Backspace, KeyCode::Left,
                                KeyCode::Right, KeyCode::Up,        KeyCode::Down};
    constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz _0123456789-";
    if (Heads()) {
      const std::vector<Vec2> fields = FieldPlaces();
      if (!fields.empty()) play.hand.Tap(fields[Below(fields.size())]);
    }
    for (size_t keys = 1 + Below(24); keys > 0 && play.IsRunning(); --keys) {
      if (Below(4) == 0) {
        play.hand.HoldKey(KEYS[Below(std::size(KEYS))], 0);
      } else {
        ::Input::Push(TextEvent{std::string(1, LETTERS[Below(LETTERS.size())])});
        play.Frames(1 + static_cast<int>(Below(3)));
      }
    }
    if (!play.IsRunning()) return;
    for (const Ref<InputField>& field : FindComponents<InputField>()) {
      if (field->IsFocused())
        play.journal.Note(fmt::format("(monkey left \"{}\" in {})", field->GetText(), field->Object().Name()));
    }
  }

  void Watch() { play.Frames(FramesIn(Between(1, 8))); }

  void TakeBreak() {
    play.RunningGame().SetPaused(true);
    play.SetClock(play.progress.clock.AddSeconds(Between(0, LONGEST_BREAK)));
    play.RunningGame().SetPaused(false);
  }

  // Nothing the child does may leave it doing one thing for ever, unless it sleeps, climbs, or sits in the bath,
  // which ends only when the child says so.
  void WatchTheCat() {
    const Ref<Cat> cat = play.IsRunning() ? TheCat() : nullptr;
    const Ref<CatRoomToy> toy = cat ? cat->ActiveToy() : nullptr;
    const bool resting = cat && (cat->State() == AnimalState::InBed || cat->State() == AnimalState::Sleeping ||
                                 (toy && toy->ToyType() != CatRoomToys::CatSpeaker));
    if (!cat || resting || cat->State() != catState || catSince < 0) {
      catState = cat ? cat->State() : AnimalState::None;
      catSince = play.progress.frames;
      return;
    }
    const double spell = (play.progress.frames - catSince) / static_cast<double>(FRAME_RATE);
    if (spell > LONGEST_CAT_SPELL) {
      throw PlayFailure("the cat to change what it does at least once a minute",
                        fmt::format("{} for {:.0f} s", EnumName(catState), spell));
    }
  }

  Play& play;
  bool stays;
  AnimalState catState = AnimalState::None;
  int catSince = -1;
  std::mt19937 chance;
  bool isAbsorbed = false;
  int moodEnd = 0;
  std::set<std::string> seen;
};

// Once the fingers are off them, the creatures come down to the floor, and soon: those of a room, and the cat and its
// visitor to the floor of theirs.
void ExpectCreaturesDown(Play& play) {
  constexpr double LANDING_TIME = 10;
  const auto describe = [](const GameObject& creature, AnimalState state) {
    const Vec3 at = creature.Position();
    return fmt::format("{} {} at {:.1f}, {:.1f}, {:.1f}", creature.Name(), EnumName(state), at.x, at.y, at.z);
  };
  const auto aloft = [&]() -> std::optional<std::string> {
    for (const Ref<AnimalBehaviour>& creature : FindComponents<AnimalBehaviour>()) {
      const AnimalState state = creature->State();
      if (IsFalling(state) || state == AnimalState::Dragging) return describe(creature->Object(), state);
    }
    if (!TheCat()) return std::nullopt;
    for (const Ref<CatRoomAnimalBase>& creature : FindComponents<CatRoomAnimalBase>()) {
      const AnimalState state = creature->State();
      const Vec3 at = creature->Object().Position();
      const bool inside = at.x > -15.25f && at.x < 15.25f && at.y > -5;
      if (!inside || state == AnimalState::MidAir || state == AnimalState::GetBackUp || state == AnimalState::Dragging)
        return describe(creature->Object(), state);
    }
    return std::nullopt;
  };
  for (int frame = 0; frame < FramesIn(LANDING_TIME) && play.IsRunning() && aloft(); ++frame) play.Frame();
  if (!play.IsRunning()) return;
  if (const std::optional<std::string> creature = aloft()) {
    throw PlayFailure("the creatures on the floor 10 s after the last finger let go", *creature);
  }
}

}  // namespace

void MonkeyAround(Play& play, double seconds, bool stays) {
  Progress& progress = play.progress;
  if (!progress.monkeyFramesLeft) {
    progress.monkeyFramesLeft = FramesIn(seconds);
    progress.sizeBeforeMonkey = progress.size;
  }
  if (!play.IsRunning()) play.Launch(progress.firstScene.data());
  if (!play.IsRunning()) throw PlayFailure("a game to play with", "it quit in its first frame");

  play.hand.ReleaseAll();
  progress.finger = 0;
  Monkey monkey(play, stays);
  while (*progress.monkeyFramesLeft > 0 && play.IsRunning()) {
    const int before = progress.frames;
    monkey.Act();
    *progress.monkeyFramesLeft -= std::max(1, progress.frames - before);
  }
  // The lines after this one find the game running, and at the size they know.
  if (!play.IsRunning()) return;
  play.hand.ReleaseAll();
  ExpectCreaturesDown(play);
  progress.monkeyFramesLeft.reset();
  play.Resize(progress.sizeBeforeMonkey);
  play.Frame();
}

void MonkeyUntilTheEnd(Play& play, bool stays) {
  Monkey monkey(play, stays);
  while (play.IsRunning()) monkey.Act();
}

}  // namespace Playtest
