#pragma once

#include "client/ui/views/UIBaseView.h"

namespace client {

// A question. A second one replaces the first, whose callback then never runs. A callback may ask the next question.
class ConfirmDialogView : public UIBaseView {
 public:
  // The callback gets true for the confirm button. An empty caption stands for the usual one.
  static void Confirm(const std::string& message, std::function<void(bool)> callback = {}, bool showCancel = true,
                      const std::string& confirmCaption = {}, const std::string& cancelCaption = {});
  // Runs a method of the owner, or a lambda, if the player confirms while the owner lives.
  template <class Owner, class Callable>
  static void Ask(const std::string& message, Owner* owner, Callable onConfirm) {
    Confirm(message, [action = Action(Bind(owner, std::move(onConfirm)))](bool confirmed) {
      if (confirmed) action();
    });
  }
  static void CloseDialog();

 private:
  void OnClickComfirm() { Answer(true); }
  void OnClickCancel() { Answer(false); }
  void Answer(bool confirmed);

  Ref<Label> m_message;
  Ref<Button> m_confirm;
  Ref<Button> m_cancel;
  std::function<void(bool)> m_callback;
};

}  // namespace client
