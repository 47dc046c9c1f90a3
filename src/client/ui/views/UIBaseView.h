#pragma once

#include "client/ui/views/UIType.h"
#include "common/timers/Timer.h"
#include "engine/scene/Component.h"

namespace client {

// Never says whether a tween runs: a view is `Hide` from the start of its closing, and may be opened again then.
enum class ShowState : int32_t { Hide, Show };

// The base of every screen, dialog and panel; docs/views.md shows one. A view that the manager loaded goes back to the
// pool when it has closed, and comes out again as it was left but for what `DoResetOpening` puts back.
class UIBaseView : public Component {
 public:
  Event<> OnOpenStart;
  Event<> OnOpenComplete;
  Event<> OnCloseStart;
  Event<UIBaseView&> OnCloseComplete;

  ShowState State() const { return m_showState; }
  bool IsShown() const { return m_showState == ShowState::Show; }
  bool IsLoadView() const { return m_isLoadView; }
  const UIType& TypeUI() const { return _typeUI; }
  // The `formType` of the layout's root.
  UIFormType FormType() const;

  // Asking for the state that the view is in does nothing, and runs no callback.
  void Open(Action onComplete = {}) { OpenWith({}, std::move(onComplete)); }
  void Close(Action onComplete = {}) { CloseWith({}, std::move(onComplete)); }
  virtual void OpenWith(Action onStart, Action onComplete);
  virtual void CloseWith(Action onStart, Action onComplete);
  // Without the tween.
  void ImmediateOpen();
  void ImmediateClose();

  // Runs `DoInit`, once.
  void Init();
  // For `DoParseOpenParams`, when the opening completes.
  void SetOpenParams(std::string params) { m_openParams = std::move(params); }

  // Runs whenever the view is enabled, or is shown while it is open.
  virtual void Refresh();
  // The view has opened, or the one above it has closed.
  virtual void OnChangedToTop() {}
  // What an opener that knows only the view's name hands it: a command such as a page's name.
  virtual void CustomAction(const std::string& /*command*/) {}

 protected:
  // The steps of a view's life, in order. The node is still inactive in `DoOpenStart`, and already in the pool in
  // `DoCloseComplete`. The base versions raise the four events.
  virtual void DoInit() {}
  // Before every opening, the first too: puts back whatever an opening sets (texts, rows, switches, fields, and the
  // members that remember what the opener handed), as the layout had it. A pooled view comes back as it was left, so
  // what is not put back here shows the last opening's player, room or fight.
  virtual void DoResetOpening() {}
  virtual void DoOpenStart() { OnOpenStart(); }
  virtual void Display() { SetActive(true); }
  virtual void DoOpenComplete();
  virtual void DoParseOpenParams(const std::string& /*params*/) {}
  virtual void DoCloseStart() { OnCloseStart(); }
  virtual void Hiding();
  virtual void DoCloseComplete();

  // The handler of the close button of `Screen` and `Dialog`.
  virtual void OnClickClose() { Close(); }

  void OnEnabled() override { Refresh(); }

  // Subscribes until the view starts to close.
  template <class Owner, class Callable, class... Args>
  void WhileOpen(Event<Args...>& event, Owner* owner, Callable handler) {
    m_whileOpen.Add(event, owner, std::move(handler));
  }
  // Calls the handler now, and at that interval until the view starts to close.
  template <class Owner, class Callable>
  void PollWhileOpen(int64_t milliseconds, Owner* owner, Callable handler) {
    StartPoll(milliseconds, Bind(owner, std::move(handler)));
  }
  // Sends a request and takes its answer while the view is open (`client::Request`). It stands in
  // client/ui/dialogs/Requests.h, which a view that sends requests includes, so that the rest need not.
  template <class Sender, class... Payload, class... Handlers>
  bool Request(Event<Sender&, int32_t, Payload...>& answer, int32_t sendResult, Handlers... handlers);
  // An owner for tweens, timers and posts that end when the view starts to close.
  Subscriptions& OpenScope() { return m_whileOpen; }

 private:
  friend class UIViewManager;

  void StartPoll(int64_t milliseconds, Action poll);
  void BeginClose();
  void Play(bool forward, Action onStart, Action onComplete);

  UIType _typeUI;
  ShowState m_showState = ShowState::Hide;
  bool m_isLoadView = false;
  bool m_isInit = false;
  std::string m_openParams;
  Subscriptions m_whileOpen;
  std::vector<Timer> m_polls;
};

}  // namespace client
