#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/core/Namespaces.h"

namespace pack {

using namespace common;
namespace fs = std::filesystem;

// Finished assets by their name below content/, such as "Config/Misc.json".
using Assets = std::map<std::string, std::string>;

// Throws when the file cannot be read.
std::string ReadWhole(const fs::path& file);

// Every file of the content folder, relative to it and in ordinal order. Hidden files are left out.
std::vector<std::string> ListContent(const fs::path& root);

}  // namespace pack
