#pragma once

#include "engine/scene/Component.h"
#include "game/bridges/SDKDebug.h"

class Button;
class Image;
class Text;

namespace Quobblix::Utils::Debug::Console {

// A service's row, whose button switches its test mode and with it the service's rows in the log.
class SDKDebuggingEntry : public Component {
 public:
  void Init(SDKDebug::ServiceName service);

  SDKDebug::ServiceName Filter() const { return filter; }
  bool IsInTestMode() const { return isEnabled; }

 private:
  void ToggleTestMode();
  void Refresh();

  Ref<Text> textTitle;
  Ref<Text> textButton;
  Ref<Button> btn;
  Ref<Image> img;
  SDKDebug::ServiceName filter{};
  bool isEnabled = false;
  DESIGNER_FIELDS(SDKDebuggingEntry, Component, textTitle, textButton, btn, img)
  SHOWN_STATE(filter, isEnabled)
};

// Added to a row of the "SDK Debugging Logs" tab: shows it only while its service has a row that says "Enabled".
class SDKDebuggingLogEntry : public Component {
 public:
  void Init(SDKDebug::ServiceName service);

  SDKDebug::ServiceName Filter() const { return filter; }

 private:
  SDKDebug::ServiceName filter{};
  DESIGNER_FIELDS(SDKDebuggingLogEntry, Component)
};

}  // namespace Quobblix::Utils::Debug::Console
