/*
 * Passes the item's text, focus and submit signals on as events, with the current text where they
 * carry one. m_silent mutes only OnValueChanged, while code sets the text.
 */
#include "engine/widgets/TextField.h"

#include "common/core/ScopeExit.h"
#include "engine/scene/Binding.h"
#include "engine/scene/detail/QtBridge.h"
#include "engine/widgets/detail/LetterLimit.h"

namespace engine {

COMPONENT(TextField);

void TextField::Connect() {
  Listen("textChanged()", [this] {
    if (!m_silent) OnValueChanged(Text());
  });
  Listen("editingChanged()", [this] {
    // A focus change in a field that is not active raises neither event.
    if (!ActiveInHierarchy()) return;
    if (IsFocused()) {
      OnBeginEdit();
    } else {
      OnEndEdit(Text());
    }
  });
  Listen("submitted()", [this] { OnSubmit(Text()); });
}

void TextField::BindActions() {
  BindAction("action", OnEndEdit);
  BindAction("changeAction", OnValueChanged);
  BindAction("submitAction", OnSubmit);
}

int TextField::Letters(std::string_view text) { return engine::Letters(ToQt(text)); }

int TextField::LimitSpent(std::string_view text) { return engine::LimitSpent(ToQt(text)); }

void TextField::SetTextWithoutNotify(std::string_view text) {
  m_silent = true;
  // Clears the flag on every way out, also when setting the text throws.
  const ScopeExit restore([this] { m_silent = false; });
  SetText(text);
}

}  // namespace engine
