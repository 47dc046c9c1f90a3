#pragma once

#include "common/records/Record.h"
#include "models/general/AccountEnums.h"

// Behaviour logs go over the game's connection, unanswered. Without a connection they are lost.
namespace appcore::LogReporter {

void Report(LogReportType type, Dictionary<std::string, Value> properties);
// What the player did, with their user id and device, and any further properties.
void ReportBehavior(const std::string& behaviorName, std::initializer_list<std::pair<std::string, Value>> details = {});

}  // namespace appcore::LogReporter
