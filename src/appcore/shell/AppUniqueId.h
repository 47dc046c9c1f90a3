#pragma once

#include <string>

// The installation id. It is also a guest's account and password, so it never goes into a log.
namespace appcore::AppUniqueId {

// Made and stored on first use: 32 hexadecimal digits.
std::string Value();
// An empty text changes nothing.
void SetValue(const std::string& value);

}  // namespace appcore::AppUniqueId
