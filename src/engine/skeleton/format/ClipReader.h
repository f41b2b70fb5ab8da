#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/skeleton/format/Draft.h"

namespace SkeletonFormat {

// Turns written poses and animations into clips. They may refer to each other in any order and across files.
class ClipReader {
 public:
  explicit ClipReader(const Rig& rig) : rig(rig) {}

  void DeclarePose(const Node& entry);
  void DeclareAnimation(const Node& entry);
  std::vector<SkeletonClip> Clips();

 private:
  // Each is put together on first use.
  struct Library {
    const char* kind;
    OrderedMap<std::string, Node> written{};
    std::map<std::string, Draft> made{};
    std::set<std::string> underway{};

    void Declare(const Node& entry);
  };

  void DeclareMirrors();
  const Draft& Get(Library& library, const std::string& name);
  Draft PoseFrom(std::string_view expression);
  const Draft& Layer(const std::string& name);

  Draft MakePose(const Node& entry);
  Draft MakeAnimation(const Node& entry);
  std::optional<Draft> Base(const Node& entry);
  float LengthOf(const Node& entry, const std::optional<Draft>& base);

  // Lines that go by another line are `late`: they are added once all the others stand.
  void AddLines(Draft& draft, const Node& entry, bool late);
  void AddPoseKeys(Draft& draft, std::string_view text);
  void AddTerm(Draft& draft, const NamedTarget& named, std::string_view term);
  Motion::Formula Likeness(const Draft& draft, const Words& words);
  void RemoveReplaced(Draft& base, const Node& entry);

  const Rig& rig;
  Library poses{"pose"};
  Library animations{"animation"};
};

}  // namespace SkeletonFormat
