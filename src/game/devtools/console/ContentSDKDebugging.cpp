/*
 * Makes a row for each debug service already active, then one for each service added later.
 */
#include "game/devtools/console/ContentSDKDebugging.h"

#include "engine/ui/widgets/ScrollView.h"
#include "game/devtools/console/SDKDebuggingEntry.h"

namespace Quobblix::Utils::Debug::Console {

REGISTER(ContentSDKDebugging)

void ContentSDKDebugging::Init() {
  // Checked before taking over, so a second tab leaves without making rows or subscribing.
  if (Current()) return DestroyComponent();
  TakeOverInstance();
  for (const SDKDebug::ServiceName service : SDKDebug::Instance().activated_debug_services) InitDebugEntry(service);
  SDKDebug::Instance().onServiceAdded.Add(this, &ContentSDKDebugging::InitDebugEntry);
}

void ContentSDKDebugging::OnEnable() { scroll_rect->SetNormalizedX(0); }

void ContentSDKDebugging::InitDebugEntry(SDKDebug::ServiceName service) {
  Instantiate<SDKDebuggingEntry>(row, {.parent = tList})->Init(service);
}

}  // namespace Quobblix::Utils::Debug::Console
