/*
 * Reads a property's keys from a document and moves its values between curves and a live object.
 * The constructor splits each value into channels, and Sample joins them again for a given time.
 * Get, Mix and Set share the same four-number form, so a sampled value can be mixed with the
 * object's present one and written back. Sample repeats a single number in all four places, which
 * lets Set read whichever component suits the property.
 */
#include "engine/animation/PropertyTrack.h"

#include "engine/animation/Tints.h"

PropertyTrack::PropertyTrack(std::string objectPath, const Node& written)
    : property(ReadAs<Property>(Node(written.Key()).SetPlace(written))), objectPath(std::move(objectPath)) {
  const std::vector<Curve::Key> times = written.IsMap() ? Curve::ReadTimes(written) : std::vector<Curve::Key>(1);
  channelCount = static_cast<int>(ChannelCount());
  keyCount = static_cast<int>(times.size());
  // Each channel gets its own copy of the times, laid end to end. With two position keys, the y of
  // the second is at 1 * 2 + 1 = 3.
  for (int channel = 0; channel < channelCount; ++channel) keys.insert(keys.end(), times.begin(), times.end());
  for (int key = 0; key < keyCount; ++key) {
    const Vec4 value = ReadValue(written.IsMap() ? written.Entries()[key] : written);
    for (int channel = 0; channel < channelCount; ++channel) keys[channel * keyCount + key].value = value[channel];
  }
  // Has to follow the loop above, since a channel can only be judged flat once its values are
  // filled in.
  for (int channel = 0; channel < channelCount; ++channel) {
    const std::optional<float> value = Curve::FlatValue(KeysOf(channel));
    if (!value) continue;
    flat |= 1u << channel;
    flatValues[channel] = *value;
  }
}

// A number is the same in all four, and a position, turn or scale leaves the fourth at 0.
size_t PropertyTrack::ChannelCount() const {
  switch (property) {
    case Property::position:
    case Property::rotation:
    case Property::scale: return 3;
    case Property::color: return 4;
    default: return 1;
  }
}

Vec4 PropertyTrack::ReadValue(const Node& value) {
  switch (property) {
    // One key with other than two numbers clears keepsDepth for the whole track, and later keys
    // cannot set it again.
    case Property::position: keepsDepth = keepsDepth && value.Items().size() == 2; return {ReadAs<Vec3>(value), 0};
    case Property::rotation: return {value.IsScalar() ? Vec3(0, 0, value.Float()) : ReadAs<Vec3>(value), 0};
    case Property::scale: {
      // Starts at 1, so an axis that ReadField leaves untouched keeps its full size.
      Vec3 scale(1);
      ReadField(value, scale);
      return {scale, 0};
    }
    case Property::color: {
      const auto color = ReadAs<Color>(value);
      return {color.r, color.g, color.b, color.a};
    }
    case Property::active: return Vec4(value.Bool() ? 1 : 0);
    default: return Vec4(value.Float());
  }
}

Vec4 PropertyTrack::Sample(float time) const {
  if (property == Property::active) {
    const std::span<const Curve::Key> switches = KeysOf(0);
    // Holds the last key at or before the time, without blending: with on at 0 and off at 2, 1.9
    // gives on and 2 gives off. Before the first key, the first one counts.
    const auto next = std::ranges::upper_bound(switches, time, {}, &Curve::Key::time);
    return Vec4((next == switches.begin() ? next : next - 1)->value);
  }
  const auto evaluate = [&](int channel) {
    return flat & (1u << channel) ? flatValues[channel] : Curve::Evaluate(KeysOf(channel), time);
  };
  if (channelCount == 1) return Vec4(evaluate(0));
  Vec4 value(0);
  for (int channel = 0; channel < channelCount; ++channel) value[channel] = evaluate(channel);
  return value;
}

Vec4 PropertyTrack::Get(const GameObject& object) const {
  switch (property) {
    case Property::position: return {object.LocalPosition(), 0};
    case Property::x: return Vec4(object.LocalPosition().x);
    case Property::y: return Vec4(object.LocalPosition().y);
    case Property::z: return Vec4(object.LocalPosition().z);
    case Property::rotation: return {object.LocalEulerAngles(), 0};
    case Property::scale: return {object.LocalScale(), 0};
    case Property::active: return Vec4(object.IsActiveSelf() ? 1 : 0);
    default: {
      const std::vector<Ref<Tintable>> tints = TintsOf(object);
      // The first tint stands for them all. Alpha gets the whole colour too, since Set then reads
      // only the fourth number.
      const Color color = tints.empty() ? Color::WHITE : tints.front()->GetColor();
      return {color.r, color.g, color.b, color.a};
    }
  }
}

void PropertyTrack::Set(GameObject& object, Vec4 value) const {
  // Read up front, so that writing one axis hands the other two back unchanged.
  const Vec3 at = object.LocalPosition();
  switch (property) {
    case Property::position: return object.SetLocalPosition({value.x, value.y, keepsDepth ? at.z : value.z});
    case Property::x: return object.SetLocalPosition({value.x, at.y, at.z});
    case Property::y: return object.SetLocalPosition({at.x, value.y, at.z});
    case Property::z: return object.SetLocalPosition({at.x, at.y, value.z});
    case Property::rotation: return object.SetLocalEulerAngles(value);
    case Property::scale: return object.SetLocalScale(Vec3(value));
    case Property::active: return object.SetActive(value.x != 0);
    case Property::alpha:
      for (const Ref<Tintable>& tint : TintsOf(object)) tint->SetAlpha(value.a);
      return;
    case Property::color:
      for (const Ref<Tintable>& tint : TintsOf(object)) tint->SetColor({value.r, value.g, value.b, value.a});
      return;
  }
}

Vec4 PropertyTrack::Mix(Vec4 from, Vec4 to, float t) const {
  if (property == Property::active) return to;
  if (property != Property::rotation) return Math::Lerp(from, to, t);
  // Each angle is mixed by itself; from 350 to 10 it covers 20 degrees, not 340.
  return {Math::LerpAngle(from.x, to.x, t), Math::LerpAngle(from.y, to.y, t), Math::LerpAngle(from.z, to.z, t), 0};
}
