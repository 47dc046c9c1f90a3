#pragma once

#include "common/records/Rules.h"
#include "models/general/Expiry.h"

namespace models {

// Makes a record's local date-time set the timestamp that travels in its place; never the other way round.
//   TimestampTwin<&Mail::ReceiveTime, &Mail::ReceiveTimestamp>(rules);
template <auto Time, auto Timestamp, class T>
MemberRulesOf<T, DateTime> TimestampTwin(Rules<T>& rules) {
  return rules.For(Time).After([](T& record) { (record.*Timestamp).Set(Expiry::TimestampOf((record.*Time)())); });
}

}  // namespace models
