#pragma once

#include <cstdint>
#include <string>

#include "common/core/Namespaces.h"

// The device's key-value settings, in one file of the data folder that only its owner can read. A key of the other
// type reads as the default. Main thread only.
namespace engine::StoredSettings {

bool HasKey(const std::string& key);
int32_t GetInt(const std::string& key, int32_t fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int32_t value);
void SetString(const std::string& key, const std::string& value);

// Whether this data folder's settings file was found damaged, and set aside, when it was read.
bool WasSetAside();

// Writes what has changed, atomically; a failure is logged. Changes are also saved at the end of the frame.
void Save();

}  // namespace engine::StoredSettings
