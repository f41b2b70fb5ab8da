/*
 * Reads the conditions and tracks of an animator's content, works out how long each state lasts,
 * and checks on loading that the names of states and parameters used by states and transitions
 * exist, so that a wrong one throws then and not during play.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/base/Strings.h"

REGISTER(AnimatorController)

void AnimatorController::Tracks::Read(const Node& node) {
  for (const Node& object : node.Entries()) {
    for (const Node& keys : object.Entries()) all.emplace_back(object.Key(), keys);
  }
}

void AnimatorController::State::OnLoaded() {
  // A given length stands, even if keys lie beyond it. Otherwise the latest key or event decides:
  // tracks that end at 0.8 with an event at 1.2 make 1.2.
  if (length) return;
  length = 0;
  for (const PropertyTrack& track : tracks.all) length = std::max(*length, track.EndTime());
  for (const float time : events.Keys()) length = std::max(*length, time);
}

bool AnimatorController::Condition::HoldsFor(float actual) const {
  return comparison == '=' ? actual == value : comparison == '<' ? actual < value : actual > value;
}

void AnimatorController::Condition::Read(const Node& node) {
  const std::vector<std::string_view> words = Strings::Split(node.Text(), ' ');
  if (words.size() == 1) {
    // A lone name keeps the defaults, '>' and 0, so "Jump" holds at 1 and fails at 0.
    parameter = words[0];
  } else if (words.size() == 2 && words[0] == "not") {
    *this = {std::string(words[1]), '=', 0};
  } else if (words.size() == 3 && (words[1] == "=" || words[1] == "<" || words[1] == ">")) {
    *this = {std::string(words[0]), words[1][0], Node(std::string(words[2])).SetPlace(node).Float()};
  } else {
    node.Fail("cannot read the condition " + node.Text());
  }
}

void AnimatorController::OnLoaded() {
  // Triggers become parameters at 0 before the checks below, which would otherwise reject
  // conditions on them.
  for (const std::string& trigger : triggers) parameters[trigger] = 0;
  const auto checkState = [this](const std::string& name) {
    if (!name.empty() && !states.contains(name)) throw BadContent("there is no state " + name);
  };
  const auto checkParameter = [this](const std::string& name) {
    if (!name.empty() && !parameters.contains(name)) throw BadContent("there is no parameter " + name);
  };
  checkState(start);
  for (const auto& [name, state] : states) {
    checkState(state.next);
    checkParameter(state.speed);
  }
  for (const Transition& transition : transitions) {
    if (transition.to.empty()) throw BadContent("a transition leads nowhere");
    checkState(transition.from);
    checkState(transition.to);
    for (const Condition& condition : transition.when) checkParameter(condition.parameter);
  }
}

bool AnimatorController::IsTrigger(const std::string& name) const {
  return std::ranges::find(triggers, name) != triggers.end();
}
