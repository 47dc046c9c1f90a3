#pragma once

#include <deque>

#include "client/ui/binding/PooledRows.h"
#include "client/ui/views/UIBaseView.h"

namespace client {

// One notice on the bar. From `Show`, it moves left at `speed` units a second, says when it has moved its own width
// and a gap, so that the next may follow, and when it has left the bar.
class UIGameNoticeItem : public Component {
 public:
  static constexpr float Gap = 32;

  Event<UIGameNoticeItem&> OnStartNext, OnComplete;

  void Show(const std::string& text, float width);
  // How far it has moved to the left.
  float Moved() const { return m_moved; }

 private:
  void OnUpdate() override;
  void Place();

  Ref<Label> _textUI;
  float speed = 3;
  float width = 0;
  float m_moved = 0;
  bool isStartNext = true;
  bool isComplete = true;
};

// The broadcast bar. Notices scroll one after another, each once and in the order they came, and it closes when the
// last has left.
class UIGameNoticeShowView : public UIBaseView {
 public:
  struct NoticeData {
    int32_t Type{};  // carried along; every kind looks the same
    std::string Text;
  };

  // Opens the bar when it is shut.
  static void Show(int32_t type, const std::string& text);

  void OnNotice(int32_t type, const std::string& text);
  int32_t InFlight() const { return showItemCount; }
  size_t Waiting() const { return _texts.size(); }

 private:
  void DoResetOpening() override;
  void ShowItem(const NoticeData& notice);
  void ShowNextWaiting();
  void OnStartNext(UIGameNoticeItem& item);
  void OnComplete(UIGameNoticeItem& item);

  Ref<Node> _root;
  PooledRows<UIGameNoticeItem> m_items;
  int32_t showItemCount = 0;
  std::deque<NoticeData> _texts;
};

}  // namespace client
