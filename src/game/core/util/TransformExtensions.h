/*
 * The setters read the current position and write all of it back with one coordinate replaced. One
 * group works on the position, the other on the local position.
 */
#pragma once

#include "engine/scene/Transform.h"

// Each changes one coordinate and keeps the other two.
namespace TransformExtensions {

inline void SetPosX(Transform& place, float x) { place.SetPosition({x, place.Position().y, place.Position().z}); }
inline void SetPosY(Transform& place, float y) { place.SetPosition({place.Position().x, y, place.Position().z}); }
// Vec2 keeps x and y: (1, 2, 3) with a z of 9 becomes (1, 2, 9).
inline void SetPosZ(Transform& place, float z) { place.SetPosition({Vec2(place.Position()), z}); }
// Relative, unlike the setters: each call moves the object further.
inline void AddPosX(Transform& place, float dx) { place.Translate({dx, 0, 0}); }

inline void SetLocalPosX(Transform& place, float x) {
  place.SetLocalPosition({x, place.LocalPosition().y, place.LocalPosition().z});
}
inline void SetLocalPosY(Transform& place, float y) {
  place.SetLocalPosition({place.LocalPosition().x, y, place.LocalPosition().z});
}
inline void SetLocalPosZ(Transform& place, float z) { place.SetLocalPosition({Vec2(place.LocalPosition()), z}); }

}  // namespace TransformExtensions
