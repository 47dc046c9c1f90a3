#pragma once

#include "common/config/Define.h"

namespace models {

// A built-in head icon.
struct HeadIconDefine : Define {
  std::string Icon;
};

// A head icon is the name of a define, or a colon and the name of an uploaded picture.
namespace HeadIconHelper {

struct Parsed {
  std::string Name;
  bool IsPhoto{};
};

inline std::string MakePhotoHeadIcon(const std::string& imageName) { return ':' + imageName; }
inline bool IsPhotoHeadIcon(std::string_view name) { return name.starts_with(':'); }
inline Parsed Parse(const std::string& name) {
  return IsPhotoHeadIcon(name) ? Parsed{name.substr(1), true} : Parsed{name, false};
}

}  // namespace HeadIconHelper

}  // namespace models
