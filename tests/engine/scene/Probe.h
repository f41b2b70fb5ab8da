/*
 * Gives tests a component that reports when its hooks run: each one calls Note, which adds to the
 * journal and then runs the reaction set under the same hook name. The journal is shared by the
 * probes, while reactions belong to one.
 */
#pragma once

#include "engine/reflect/DesignerEvent.h"
#include "engine/scene/building/Template.h"

// Writes its hooks into a journal as "name.hook", and runs what a test hangs on them.
class Probe : public Component {
 public:
  struct Pocket {
    int coins = 0;
    OptionalRef<GameObject> keeper;
    RECORD_FIELDS(coins, keeper)
  };
  // Wild follows Glad and is 6.
  NAMED_MEMBER_ENUM(Mood, Calm, Glad = 5, Wild)

  static inline std::vector<std::string> journal;
  // Leaves the journal empty, so the next call returns only newer hooks.
  static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  using Component::PauseHook;
  using Component::ResumeHook;

  void Note(const std::string& hook) {
    journal.push_back(Object().Name() + "." + hook);
    if (const auto reaction = reactions.find(hook); reaction != reactions.end()) reaction->second();
  }

  std::map<std::string, std::function<void()>> reactions;
  float size = 1;
  Mood mood = Mood::Calm;
  OptionalRef<Probe> mate;
  std::vector<Pocket> pockets;
  DesignerEvent<> onPoke;
  DESIGNER_FIELDS(Probe, Component, size, mood, mate, pockets, onPoke)
  DESIGNER_ACTIONS(&Probe::Note)
};

class EarlyProbe : public Probe {
 public:
  // Puts its hooks before those of a Probe in the same frame.
  static constexpr int EXECUTION_ORDER = -1;

  Ref<GameObject> home;
  DESIGNER_FIELDS(EarlyProbe, Probe, home)
};
