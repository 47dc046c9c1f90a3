#pragma once

#include "engine/scene/Component.h"

namespace client {

// A bounded number between a minus and a plus button: the layout `Views/Common/IntInputField`.
class IntInputField : public Component {
 public:
  void Init(int32_t min, int32_t max, int32_t value, bool readOnly = false);
  int32_t GetValue() const { return m_value; }
  // Limited to the bounds; the upper one wins.
  void SetValue(int64_t value);

 private:
  void OnClickInc() { SetValue(int64_t{m_value} + 1); }
  void OnClickDec() { SetValue(int64_t{m_value} - 1); }
  void OnValueChange(const std::string& text);

  Ref<TextField> m_edtInput;
  Ref<Node> m_btnInc;
  Ref<Node> m_btnDec;
  int32_t m_min = 0;
  int32_t m_max = 0;
  int32_t m_value = 0;
};

}  // namespace client
