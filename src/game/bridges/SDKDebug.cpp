/*
 * Keeps recent messages and the started services in one shared object for a console to read, and
 * stores each service's test mode in the saved data.
 */
#include "game/bridges/SDKDebug.h"

#include "game/storage/SavedData.h"

namespace Quobblix::Utils::Debug {
namespace {

// The enum name is part of the saved key, so renaming a member loses its stored mode.
std::string TestModeKey(SDKDebug::ServiceName service) { return "SDKDebugging_" + EnumName(service) + "_enabled"; }

}  // namespace

void SDKDebug::Log(ServiceName service, std::string message) {
  auto& queue = Instance().logQueue;
  queue.push_front({service, std::move(message), DateTime::Now()});
  while (queue.size() > QUEUE_LIMIT) queue.pop_back();
}

void SDKDebug::InitDebugService(ServiceName service) {
  // Listed before the event is raised, so that a handler that reads the list finds the new
  // service.
  Instance().activated_debug_services.push_back(service);
  Instance().onServiceAdded.Raise(service);
}

bool SDKDebug::IsServiceInTestMode(ServiceName service) { return SavedData::GetInt(TestModeKey(service)) == 1; }

void SDKDebug::SetTestMode(ServiceName service, bool enabled) { SavedData::SetInt(TestModeKey(service), enabled); }

}  // namespace Quobblix::Utils::Debug
