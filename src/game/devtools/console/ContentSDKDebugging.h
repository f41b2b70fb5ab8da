#pragma once

#include "engine/scene/SingleInstance.h"
#include "engine/scene/building/Template.h"
#include "game/bridges/SDKDebug.h"

class ScrollView;

namespace Quobblix::Utils::Debug::Console {

// The console's "SDK Debugging" tab: a row for each registered service.
class ContentSDKDebugging : public Component, public SingleInstance<ContentSDKDebugging> {
 public:
  // Makes the rows of the services so far, and from then on of each new one. A second tab removes itself.
  void Init();

  void OnEnable() override;

 private:
  void InitDebugEntry(SDKDebug::ServiceName service);

  Asset<Template> row;
  Ref<GameObject> tList;
  Ref<ScrollView> scroll_rect;
  DESIGNER_FIELDS(ContentSDKDebugging, Component, row, tList, scroll_rect)
};

}  // namespace Quobblix::Utils::Debug::Console
