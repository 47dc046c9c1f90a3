#pragma once

#include "engine/scene/Component.h"

namespace client {

// Asks for consent, with a button or with a toggle that mirrors the stored answer.
class PrivacyBoard : public Component {
 public:
  Event<> OnAgree;

  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

 private:
  void OnEnabled() override;
  void OnClickAgree();
  void OnToggleAgree(bool agreed);
  void OnClickQuit();
  void OnClickPrivacy();
  void OnClickService();

  Ref<Toggle> _button;  // may be absent
};

}  // namespace client
