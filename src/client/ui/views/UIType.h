#pragma once

#include "engine/scene/Setting.h"

namespace client {

// The layers, from back to front.
enum class UIFormType : int32_t {
  Normal = 0,
  NormalUp = 50,
  Fixed = 100,
  FixedUp = 110,
  PopUp = 200,
  Guide = 300,
  Top = 400
};

enum class UIFormShowMode : int32_t {
  Normal,
  ReverseChange,     // comes to the front of its layer whenever it is refreshed
  HideOther,         // closes every other view first
  HideRelatingLayer  // comes to the front too, and closes the views of this mode that share its relating layer
};

// How a view stands to the others. In a layout: `_typeUI: { UIForms_ShowMode: "HideRelatingLayer", … }`.
struct UIType {
  UIFormShowMode UIForms_ShowMode = UIFormShowMode::Normal;
  int32_t UIForm_RelatingLayer = 0;         // 0 for none
  std::vector<std::string> RelevancyViews;  // shown together with it
};

void Read(const Setting& value, UIType& field);

}  // namespace client
