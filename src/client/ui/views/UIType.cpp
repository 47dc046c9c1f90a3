/*
 * Lists the names of the enums' values and reads a UIType from a setting key by key, so that a key
 * left out leaves its member as it was.
 */
#include "client/ui/views/UIType.h"

#include "engine/scene/Binding.h"

namespace client {

ENUM_NAMES(UIFormType, Normal, NormalUp, Fixed, FixedUp, PopUp, Guide, Top);
ENUM_NAMES(UIFormShowMode, Normal, ReverseChange, HideOther, HideRelatingLayer);

void Read(const Setting& value, UIType& field) {
  const auto readIfSet = [&](std::string_view name, auto& member) {
    if (!value[name].IsNull()) engine::Read(value[name], member);
  };
  readIfSet("UIForms_ShowMode", field.UIForms_ShowMode);
  readIfSet("UIForm_RelatingLayer", field.UIForm_RelatingLayer);
  readIfSet("RelevancyViews", field.RelevancyViews);
}

}  // namespace client
