/*
 * Rewrites the table's short lines into the list form that the fields are read from, then hands
 * the result to Resource::Read. Entries that are not scalars pass through unchanged.
 */
#include "game/creatures/animation/AnimalAnimationsData.h"

#include "engine/base/Strings.h"

REGISTER(AnimalAnimationsData)

namespace {

// From "name Track" to the fields of an animation with its track.
Node Spelled(const Node& line, const std::string& skeleton, std::string_view side = "") {
  const std::string text = Strings::ReplaceAll(line.Text(), "*", side);
  Node fields = Node::List();
  for (std::string_view word : Strings::Split(text, ' ')) {
    if (word.empty()) continue;
    // Only the first word is the animation and gets the skeleton in front, so "happy Emotion"
    // becomes [skeleton#happy, Emotion].
    fields.Add((fields.Items().empty() ? skeleton + "#" : "") + std::string(word)).SetPlace(line);
  }
  return fields.SetPlace(line);
}

}  // namespace

void AnimalAnimationsData::Read(const Node& document) {
  const std::string skeleton = Resources::WholePath(document.At("skeleton"));
  Node fields = document;
  fields.Erase("skeleton");
  for (const Node& line : document.Entries()) {
    if (line.Key() == "skeleton" || !line.IsScalar()) continue;
    const bool isPair = Strings::Contains(line.Text(), "*");
    // Left must come first, as in the fields of AnimalDirectionalAnimationData.
    fields
        .Set(line.Key(), isPair ? Node::List({Spelled(line, skeleton, "Left"), Spelled(line, skeleton, "Right")})
                                : Spelled(line, skeleton))
        .SetPlace(line);
  }
  Resource::Read(fields);
}
