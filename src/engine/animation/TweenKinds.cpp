/*
 * Builds the ready-made tweens on Tween::Property and Tween::Custom, from closures that find the
 * start and apply a share. A Channel picks the transform's getter and setter, so one helper serves
 * world and local space alike. Start values are read in the begin call, once the delay is over,
 * and not when the tween is made. The closures hold a Ref to the object by value, because a
 * TweenTarget contains a plain reference.
 */
#include "engine/animation/Tints.h"
#include "engine/animation/Tween.h"

namespace {

// One of a transform's three vectors.
struct Channel {
  Vec3 (Transform::*get)() const;
  void (Transform::*set)(Vec3);
};
constexpr Channel POSITION{&Transform::Position, &Transform::SetPosition};
constexpr Channel LOCAL_POSITION{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel SCALE{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Channel ANGLES{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Channel LOCAL_ANGLES{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
enum Axis { X, Y, Z };

void SetAxis(GameObject& object, Channel channel, Axis axis, float value) {
  // The whole vector is read afresh at each step, so a MoveX and a MoveY on one object can overlap
  // without undoing each other.
  Vec3 vector = (object.*channel.get)();
  vector[axis] = value;
  (object.*channel.set)(vector);
}

Tween ChangeVector(TweenTarget target, Channel channel, Vec3 to, float time) {
  // Passing on the object instead of target ties the tween to the object, so it does not depend on
  // the component it was given.
  const Ref<GameObject> object = target.object;
  return Tween::Property(
      object, to, time, [=] { return (*object.*channel.get)(); }, [=](Vec3 value) { (*object.*channel.set)(value); });
}

Tween ChangeAxis(TweenTarget target, Channel channel, Axis axis, float to, float time) {
  const Ref<GameObject> object = target.object;
  return Tween::Property(
      object, to, time, [=] { return (*object.*channel.get)()[axis]; },
      [=](float value) { SetAxis(*object, channel, axis, value); });
}

Tween Follow(TweenTarget target, Channel channel, const Bezier& curve, float time) {
  const Ref<GameObject> object = target.object;
  // The outer capture copies the curve, and the path is built from it once, as the tween begins.
  // Where the object stood before is not read.
  return Tween::Custom(object, time,
                       [=] { return [=, path = BezierPath(curve)](float t) { (*object.*channel.set)(path.At(t)); }; });
}

Tween TurnTo(TweenTarget target, Channel channel, float to, float time) {
  const Ref<GameObject> object = target.object;
  return Tween::Custom(object, time, [=] {
    const float from = (*object.*channel.get)().z;
    // DeltaAngle is signed: from 350 to 10 it is 20, so the angle runs up to 370 instead of back
    // down to 10.
    return [=](float t) { SetAxis(*object, channel, Z, from + Math::DeltaAngle(from, to) * t); };
  });
}

Tween Recolour(TweenTarget target, float time, Color (*mix)(Color now, Color from, Color to, float t), Color to) {
  const Ref<GameObject> object = target.object;
  // This also decides what the tween depends on: a Tintable given as the target, or else the
  // object.
  const Ref<Tintable> alone = target.component.As<Tintable>();
  return Tween::Custom(alone ? target : TweenTarget(object), time, [=] {
    // The list is fixed as the tween begins, so a child added later is not tinted.
    std::vector<std::pair<Ref<Tintable>, Color>> starts;
    for (const Ref<Tintable>& tint : alone ? std::vector{alone} : TintsOf(*object)) {
      starts.emplace_back(tint, tint->GetColor());
    }
    return [=](float t) {
      for (const auto& [tint, from] : starts) {
        // One of the tints may be destroyed while the tween goes on, so an empty Ref is passed
        // over.
        if (Tintable* shown = tint.Get()) shown->SetColor(mix(shown->GetColor(), from, to, t));
      }
    };
  });
}

}  // namespace

Tween Tween::Move(TweenTarget target, Vec3 to, float time) { return ChangeVector(target, POSITION, to, time); }
Tween Tween::MoveX(TweenTarget target, float to, float time) { return ChangeAxis(target, POSITION, X, to, time); }
Tween Tween::MoveY(TweenTarget target, float to, float time) { return ChangeAxis(target, POSITION, Y, to, time); }
Tween Tween::MoveZ(TweenTarget target, float to, float time) { return ChangeAxis(target, POSITION, Z, to, time); }

Tween Tween::MoveLocal(TweenTarget target, Vec3 to, float time) {
  return ChangeVector(target, LOCAL_POSITION, to, time);
}
Tween Tween::MoveLocalX(TweenTarget target, float to, float time) {
  return ChangeAxis(target, LOCAL_POSITION, X, to, time);
}
Tween Tween::MoveLocalY(TweenTarget target, float to, float time) {
  return ChangeAxis(target, LOCAL_POSITION, Y, to, time);
}
Tween Tween::MoveLocalZ(TweenTarget target, float to, float time) {
  return ChangeAxis(target, LOCAL_POSITION, Z, to, time);
}

Tween Tween::MoveAlong(TweenTarget target, const Bezier& path, float time) {
  return Follow(target, POSITION, path, time);
}
Tween Tween::MoveLocalAlong(TweenTarget target, const Bezier& path, float time) {
  return Follow(target, LOCAL_POSITION, path, time);
}

Tween Tween::Scale(TweenTarget target, Vec3 to, float time) { return ChangeVector(target, SCALE, to, time); }
Tween Tween::ScaleX(TweenTarget target, float to, float time) { return ChangeAxis(target, SCALE, X, to, time); }
Tween Tween::ScaleY(TweenTarget target, float to, float time) { return ChangeAxis(target, SCALE, Y, to, time); }

Tween Tween::Rotate(TweenTarget target, float to, float time) { return TurnTo(target, ANGLES, to, time); }
Tween Tween::RotateLocal(TweenTarget target, float to, float time) { return TurnTo(target, LOCAL_ANGLES, to, time); }

Tween Tween::RotateBy(TweenTarget target, float angle, float time, Vec3 axis) {
  const Ref<GameObject> object = target.object;
  return Custom(object, time, [=] {
    return [=, from = object->LocalRotation()](float t) {
      // Turning from the captured start each time lets no rounding error build up. The angle is
      // not shortened: 720 at a share of 0.25 is half a turn.
      object->SetLocalRotation(from * Math::AngleAxis(angle * t, axis));
    };
  });
}

Tween Tween::Alpha(TweenTarget target, float to, float time) {
  const auto fade = [](Color now, Color from, Color end, float t) {
    // Red, green and blue come from the present colour, so something else may change them during
    // the fade.
    return now.WithAlpha(std::lerp(from.a, end.a, t));
  };
  // Only the alpha of this colour is used; the white is a carrier for it.
  return Recolour(target, time, fade, Color::WHITE.WithAlpha(to));
}

Tween Tween::Tint(TweenTarget target, Color to, float time) {
  // From 1 upwards this is the end colour itself, so an ease that overshoots does not go past it.
  const auto blend = [](Color, Color from, Color end, float t) { return t < 1 ? Math::Lerp(from, end, t) : end; };
  return Recolour(target, time, blend, to);
}
