#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "common/core/Namespaces.h"

// The desktop's file chooser, or Qt's own where it has none. The game goes on while it is open.
namespace engine::FileDialogs {

struct Request {
  std::string Title;
  std::string Filter;  // "Pictures (*.png *.jpg)"
  bool Save = false;
  std::string DefaultSuffix;  // added to a typed name that has none
};

// Gets no path when the user cancels.
using Answer = std::function<void(const std::optional<std::filesystem::path>&)>;

// Answers once, in a later frame.
void Show(const Request& request, Answer answer);

// Lets a test choose in the user's place; an empty one gives the choice back.
void SetChooser(std::function<std::optional<std::filesystem::path>(const Request&)> chooser);

}  // namespace engine::FileDialogs
