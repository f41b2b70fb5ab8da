#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/effects/FlatScale.h"
#include "engine/render/Renderer.h"
#include "engine/render/sprites/Sprite.h"

// How a line and a trail look. Colour and width are measured along the band, from 0 at its start to 1 at its end.
class RibbonRenderer : public Renderer, public Tintable {
 public:
  // In the object's own lengths.
  float Width() const { return width; }
  void SetWidth(float value) { width = value; }
  const Gradient& GetGradient() const { return gradient; }
  void SetGradient(Gradient value) { gradient = std::move(value); }
  Color StartColor() const { return gradient.Evaluate(0); }
  Color EndColor() const { return gradient.Evaluate(1); }
  // These leave a gradient of just the two ends.
  void SetStartColor(Color value) { gradient = {value, EndColor()}; }
  void SetEndColor(Color value) { gradient = {StartColor(), value}; }
  // A tint over the whole gradient.
  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }

  void Draw(DrawList& list) override;
  Bounds WorldBounds() const override;

 protected:
  // From the start to the end.
  virtual std::vector<Vec3> WorldPoints() const = 0;
  // The world's size of one of the object's lengths.
  float Unit() const { return FlatScale(Object()); }

  Curve widthOverLength = 1;

 private:
  float width = 0.1f;
  Color color;
  Gradient gradient;
  OptionalAsset<Sprite> sprite;  // Stretched along it. None: a plain band with round ends.
  DESIGNER_FIELDS(RibbonRenderer, Renderer, width, widthOverLength, color, gradient, sprite)
};
