/*
 * Declares a one-line text prompt whose callback is told of a refusal as well as a confirmation.
 */
#pragma once

#include "client/ui/views/UIBaseView.h"

namespace client {

// Asks for a line of text.
class UIInputDialogView : public UIBaseView {
 public:
  using Callback = std::function<void(bool confirmed, const std::string& text)>;

  static void ShowDialog(const std::string& title, const std::string& hint, Callback callback, int characterLimit = 7);

 private:
  void DoResetOpening() override;
  void OnClickComfirm() { Answer(true); }
  // Closing counts as an answer: the callback gets false, along with whatever was typed.
  void OnClickClose() override { Answer(false); }
  void Answer(bool confirmed);

  Ref<Label> m_hint;
  Ref<TextField> m_input;
  Callback m_callback;
};

}  // namespace client
