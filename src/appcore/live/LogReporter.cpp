/*
 * Sends log entries to the server as a type with named properties. `ReportBehavior` gathers the
 * common properties and passes them on to `Report`.
 */
#include "appcore/live/LogReporter.h"

#include "appcore/live/LiveController.h"
#include "appcore/shell/AppUniqueId.h"
#include "network/service/NetClientServiceManager.h"
#include "serialisation/account/ServiceMessages.h"

namespace appcore::LogReporter {

void Report(LogReportType type, Dictionary<std::string, Value> properties) {
  NetClientServiceManager::Instance().Send(ClientReportLogMsg{type, std::move(properties)});
}

void ReportBehavior(const std::string& behaviorName, std::initializer_list<std::pair<std::string, Value>> details) {
  Dictionary<std::string, Value> properties;
  const auto& signedIn = LiveController::Instance().SignedInUserId;
  // Before the sign-in has installed its function, the id is 0.
  properties["UserId"] = Value(signedIn ? signedIn() : 0);
  properties["Device"] = Value(AppUniqueId::Value());
  properties["BehaviorName"] = Value(behaviorName);
  // The details come last, so one that is named like a common property, such as "Device", replaces
  // it.
  for (const auto& [name, value] : details) properties[name] = value;
  Report(LogReportType::PlayerBehavior, std::move(properties));
}

}  // namespace appcore::LogReporter
