#pragma once

#include "engine/animation/PropertyTrack.h"
#include "engine/assets/Resources.h"
#include "engine/base/OrderedMap.h"

// The keyframed states that an Animator plays, and the ways between them. docs/animation.md gives the format.
class AnimatorController : public Resource {
 public:
  struct Tracks {
    std::vector<PropertyTrack> all;
    void Read(const Node& node);
  };

  // What a playing animator reads of its state every frame comes first, in one stretch.
  struct State {
    std::optional<float> length;  // The last key's time unless given.
    bool loop = false;
    float fade = 0;  // How long it takes to blend in.
    Tracks tracks;
    OrderedMap<float, Node> events;
    std::string speed;  // A parameter that multiplies its speed.
    std::string next;   // The state that follows its end.

    void OnLoaded();
    RECORD_FIELDS(tracks, events, length, loop, speed, next, fade)
  };

  // "Jump", "not Working", "trickNum = 2", "Speed > 0.1" or "Speed < 0.1".
  struct Condition {
    std::string parameter;
    char comparison = '>';
    float value = 0;

    bool HoldsFor(float actual) const;
    void Read(const Node& node);
  };

  struct Transition {
    std::string from;  // From any state if empty.
    std::string to;
    std::vector<Condition> when;
    bool atEnd = false;  // Waits for the state's end, or its loop's.
    RECORD_FIELDS(from, to, when, atEnd)
  };

  void OnLoaded() override;
  bool IsTrigger(const std::string& name) const;

  OrderedMap<std::string, State> states;
  std::string start;  // Nothing plays until it is asked for, if empty.
  OrderedMap<std::string, float> parameters;
  std::vector<std::string> triggers;
  std::vector<Transition> transitions;
  DESIGNER_FIELDS(AnimatorController, Resource, states, start, parameters, triggers, transitions)
};
