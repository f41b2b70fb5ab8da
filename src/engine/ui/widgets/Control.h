#pragma once

#include "engine/reflect/DesignerEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/pointer/PointerHandlers.h"

// What a control is tinted with in each state. It is highlighted under a finger that came down elsewhere.
struct ControlColors {
  Color normal;
  Color highlighted;
  Color pressed{0.94f, 0.92f, 0.96f};
  Color disabled{0.86f, 0.84f, 0.94f};
  RECORD_FIELDS(normal, highlighted, pressed, disabled)
};

// The base of buttons, toggles and sliders. One that is not interactable still swallows its fingers; one that is
// disabled lets them go on to the handlers above it, and is not tinted.
class Control : public Component, public PointerPressHandler, public PointerHoverHandler {
 public:
  // Also false inside a canvas group that is not interactable.
  bool IsInteractable() const;
  void SetInteractable(bool value) { interactable = value; }
  bool IsPressed() const { return pressingFingers > 0; }

  const ControlColors& Colors() const { return colors; }
  void SetColors(const ControlColors& value) { colors = value; }
  Color StateColor() const;
  // The same, where whoever asks already knows whether the canvas groups around it let it be used.
  Color StateColor(bool groupsAllow) const;
  // The one graphic that is tinted. When it is empty they all are, on this object and below.
  Ref<Graphic> Target() const { return target; }

  void OnPointerDown(const PointerEvent&) override { ++pressingFingers; }
  void OnPointerUp(const PointerEvent&) override { pressingFingers = std::max(0, pressingFingers - 1); }
  void OnPointerEnter(const PointerEvent&) override { ++hoveringFingers; }
  void OnPointerExit(const PointerEvent&) override { hoveringFingers = std::max(0, hoveringFingers - 1); }
  void OnDisable() override { pressingFingers = hoveringFingers = 0; }

 private:
  bool interactable = true;
  ControlColors colors;
  OptionalRef<Graphic> target;
  int pressingFingers = 0;
  int hoveringFingers = 0;
  DESIGNER_FIELDS(Control, Component, interactable, colors, target)
};
