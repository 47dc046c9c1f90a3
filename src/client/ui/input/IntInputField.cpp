/*
 * Buttons, typed text and callers all change the number through SetValue, which limits it before
 * the text and buttons are updated from it.
 */
#include "client/ui/input/IntInputField.h"

#include "common/core/Strings.h"
#include "engine/Ui.h"

namespace client {

COMPONENT(IntInputField, m_edtInput, m_btnInc, m_btnDec, OnClickInc, OnClickDec, OnValueChange);

void IntInputField::Init(int32_t min, int32_t max, int32_t value, bool readOnly) {
  m_min = min;
  m_max = max;
  SetValue(value);
  m_btnInc->SetActive(!readOnly);
  m_btnDec->SetActive(!readOnly);
  m_edtInput->SetInteractable(!readOnly);
}

void IntInputField::SetValue(int64_t value) {
  // Compared in 64 bits, so a step up from 2147483647 is limited to m_max and does not overflow.
  m_value = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(value, m_min), m_max));
  m_edtInput->SetTextWithoutNotify(std::to_string(m_value));
  m_btnInc->SetActive(m_value < m_max);
  m_btnDec->SetActive(m_value > m_min);
}

void IntInputField::OnValueChange(const std::string& text) {
  // Text that does not parse leaves m_value as it was.
  if (const auto number = ParseInt32(text)) SetValue(*number);
}

}  // namespace client
