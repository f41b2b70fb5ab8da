#pragma once

#include "engine/reflect/DesignerEvent.h"
#include "game/core/input/Touchable.h"

class HoverFeedback;

// A Touchable that turns its touches into events, for content and other components to listen to.
// A quick tap raises, in this order: start, click, end on object, end.
class TouchableEvent : public Touchable {
 public:
  // A longer touch is a hold.
  static constexpr float CLICK_MAX_TIME = 0.15f;

  bool CameraMovementAllowed() const override { return cameraMovementAllowed; }
  bool TransferTouch() const override { return canTransferTouch; }
  void OnTouch(const SharedTouch& touch) override;

  // Each ObjParam event follows its namesake and is given this object.
  DesignerEvent<> TouchStartEvent;
  DesignerEvent<Ref<GameObject>> TouchStartEventObjParam;
  DesignerEvent<> TouchHoldEvent;  // In every frame of a hold.
  DesignerEvent<> ClickEvent;
  DesignerEvent<> TouchEndOnObjectEvent;
  DesignerEvent<Ref<GameObject>> TouchEndOnObjectEventObjParam;
  DesignerEvent<> TouchEndEvent;  // Wherever, and however, it ended.
  DesignerEvent<Ref<GameObject>> TouchEndEventObjParam;

 protected:
  void OnUpdate() override;
  void OnTouchEnd() override;

 private:
  bool TouchEndedOnObject() const;
  void OnTouchEndOnObject();

  bool cameraMovementAllowed = true;
  bool canTransferTouch = false;
  OptionalRef<HoverFeedback> hoverFeedback;
  DESIGNER_FIELDS(TouchableEvent, Touchable, cameraMovementAllowed, canTransferTouch, hoverFeedback, ClickEvent,
                  TouchStartEvent, TouchStartEventObjParam, TouchHoldEvent, TouchEndEvent, TouchEndEventObjParam,
                  TouchEndOnObjectEvent, TouchEndOnObjectEventObjParam)
};
