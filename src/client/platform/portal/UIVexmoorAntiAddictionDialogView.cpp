#include "client/platform/portal/IPCVexmoorPlatform.h"
#include "client/ui/Views.h"
#include "views/Portal.h"

namespace client {

// One button of a portal's pop-up. Pressing it leaves the dialog open.
class UIPCVexmoorAntiAddictionButton : public Component {
 public:
  void SetParam(PCVexmoorPopWindowButton button) {
    _buttonParam = std::move(button);
    _text->SetText(_buttonParam.Content);
  }

 private:
  void OnClick() {
    if (const Action func = _buttonParam.Func) func();
  }

  Ref<Label> _text;
  PCVexmoorPopWindowButton _buttonParam;
};

// Shows what the first PC portal tells its player about their play time. A later pop-up takes its place.
class UIVexmoorAntiAddictionDialogView : public UIBaseView {
 public:
  void SetData(const PCVexmoorPopWindow& window) {
    _title->SetText(window.Title);
    _content->SetText(window.Content);
    _closeBtn->SetActive(window.ShowCloseButton);
    for (const Ref<UIPCVexmoorAntiAddictionButton>& button : _btns) button->SetActive(false);
    for (size_t index = 0; index < window.Buttons.size() && index < _btns.size(); ++index) {
      _btns[index]->SetParam(window.Buttons[index]);
      _btns[index]->SetActive(true);
    }
  }

 private:
  Ref<Label> _title;
  Ref<Label> _content;
  Ref<Node> _closeBtn;
  std::vector<Ref<UIPCVexmoorAntiAddictionButton>> _btns;
};

void ShowPopWindow(const PCVexmoorPopWindow& window) {
  UIViewManager::ShowFilled<UIVexmoorAntiAddictionDialogView>(views::UIVexmoorAntiAddictionDialogView, window);
}

COMPONENT(UIPCVexmoorAntiAddictionButton, _text, OnClick);
COMPONENT(UIVexmoorAntiAddictionDialogView, _title, _content, _closeBtn, _btns);

}  // namespace client
