#pragma once

#include <string>
#include <vector>

#include "common/core/Namespaces.h"

// The view configuration, "Config/UIMangerConfig".
namespace client {

struct ViewManagerReferenceResolutionData {
  std::vector<int32_t> ReferenceResolution;  // width, height
};

struct ViewManagerCanvasData {
  ViewManagerReferenceResolutionData Vertical;
  ViewManagerReferenceResolutionData Horizontal;
};

struct ViewManagerTemplatesData {
  std::string EditorInfo;
  std::string Name;
  bool IsCached = false;
  int32_t Order = 0;
  std::string Vertical;  // the layout's path in portrait
  std::string Horizontal;
};

struct ViewManagerData {
  ViewManagerCanvasData Canvas;
  std::vector<ViewManagerTemplatesData> Templates;

  // Empty, with an error in the log, when the configuration is missing. A name given twice throws.
  static ViewManagerData Load();
};

}  // namespace client
