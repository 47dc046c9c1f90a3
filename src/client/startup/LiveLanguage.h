#pragma once

#include <optional>
#include <string>

// The texts of the first scene, which shows before the bundles with all other texts are there.
namespace client::LiveLanguage {

// In the package's language.
std::optional<std::string> Find(std::string_view key);
// A key without a text stands for itself.
inline std::string GetLanguage(const std::string& key) { return Find(key).value_or(key); }

}  // namespace client::LiveLanguage
