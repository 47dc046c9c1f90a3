/*
 * Scrolls notices across a bar, with more than one on it at a time when there is room. The view
 * keeps the queue and the count of notices on the bar; each item moves itself every frame and
 * reports back through two events, one to let the next notice in and one when it has left.
 */
#include "client/screens/notice/UIGameNoticeShowView.h"

#include "client/ui/Views.h"
#include "engine/scene/Frame.h"
#include "views/Notice.h"

namespace client {

void UIGameNoticeItem::Show(const std::string& text, float barWidth) {
  _textUI->SetText(text);
  width = barWidth;
  m_moved = 0;
  isStartNext = false;
  isComplete = false;
  Place();
}

// It starts just beyond the right end of the bar.
void UIGameNoticeItem::Place() { GetNode().Set("x", static_cast<double>(width - m_moved)); }

void UIGameNoticeItem::OnUpdate() {
  if (isComplete) return;
  const float own = GetNode().Size().x;
  // On a bar 800 wide, a notice 200 wide lets the next one in once it has moved 232, and is done
  // at 1000, when its right end reaches the bar's left edge.
  if (m_moved < own + width) {
    if (m_moved >= own + Gap && !isStartNext) {
      isStartNext = true;
      OnStartNext(*this);
    }
    m_moved += speed * Frame::Delta();
    Place();
    return;
  }
  isComplete = true;
  OnComplete(*this);
}

void UIGameNoticeShowView::Show(int32_t type, const std::string& text) {
  const auto& name = views::UISystemBroadcastView;
  const auto view = UIViewManager::ViewIsShow(name) ? UIViewManager::GetView<UIGameNoticeShowView>(name)
                                                    : UIViewManager::ShowView<UIGameNoticeShowView>(name);
  if (view) view->OnNotice(type, text);
}

void UIGameNoticeShowView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  m_items.CleanPool();
  showItemCount = 0;
  _texts.clear();
}

void UIGameNoticeShowView::OnNotice(int32_t type, const std::string& text) {
  if (showItemCount > 0)
    _texts.push_back({type, text});
  else
    ShowItem({type, text});
}

void UIGameNoticeShowView::ShowItem(const NoticeData& notice) {
  ++showItemCount;
  UIGameNoticeItem& item = m_items.GetPoolObj();
  item.OnStartNext.Add(this, &UIGameNoticeShowView::OnStartNext);
  item.OnComplete.Add(this, &UIGameNoticeShowView::OnComplete);
  item.Show(notice.Text, _root->Size().x);
}

void UIGameNoticeShowView::ShowNextWaiting() {
  if (_texts.empty()) return;
  const NoticeData next = std::move(_texts.front());
  _texts.pop_front();
  ShowItem(next);
}

// A waiting notice follows the one before once that has cleared the gap, so none is left behind.
void UIGameNoticeShowView::OnStartNext(UIGameNoticeItem&) { ShowNextWaiting(); }

void UIGameNoticeShowView::OnComplete(UIGameNoticeItem& item) {
  --showItemCount;
  m_items.ReturnPoolObj(item);
  // A notice that arrived after the last item had raised OnStartNext is still waiting here.
  // Showing it raises the count again, which keeps the bar open; the bar closes only when nothing
  // was waiting.
  if (showItemCount == 0) ShowNextWaiting();
  if (showItemCount > 0) return;
  Close();
  m_items.CleanPool();
}

COMPONENT(UIGameNoticeItem, _textUI, speed);
COMPONENT(UIGameNoticeShowView, _root, m_items);

}  // namespace client
