#pragma once

#include "common/records/Record.h"

// The table of a define class, which reads "<Class>s.json". Goes in a .cpp file that includes "DefineManager.h" and
// "Describe.h": DEFINE(BoxDefine, Icon, UnlockDuration);
#define DEFINE(Class, ...)                                                   \
  JSON_RECORD(Class, Inherits(::common::Define) __VA_OPT__(, ) __VA_ARGS__); \
  MARK(Class, ::common::DefineAttribute{#Class "s.json"})

namespace common {

// A named piece of static game data, shared and read-only. All defines have one name space.
struct Define : Object {
  std::string Name;
  std::string DisplayName;
  std::string Description;
  std::string EntityType;  // the class that brings it to life, if any
  std::string EntityPrefab;
  bool IsVisible = false;
};

struct DefineAttribute {
  std::string FileName;
};

}  // namespace common
