#pragma once

#include "common/core/time/DateTime.h"

namespace models {

// Both ends belong to a range. One that a table leaves out contains nothing.
struct RangeInt {
  int32_t MinValue = 0;
  int32_t MaxValue = -1;

  bool In(int32_t value) const { return MinValue <= value && value <= MaxValue; }
};

// A window of the time of day. One across midnight takes two ranges.
struct RangeTimeSpan {
  TimeSpan MinValue;
  TimeSpan MaxValue{-1};

  bool In(TimeSpan timeOfDay) const { return MinValue <= timeOfDay && timeOfDay <= MaxValue; }
  bool In(int32_t hour, int32_t minute, int32_t second) const {
    return In(TimeSpan::FromSeconds(hour * 3600.0 + minute * 60.0 + second));
  }
};

struct RangeDateTime {
  DateTime MinValue;
  DateTime MaxValue;

  bool In(DateTime time) const { return MinValue <= time && time <= MaxValue; }
};

}  // namespace models
