#pragma once

#include <map>

#include "engine/widgets/ScrollView.h"

namespace engine {

// A vertical list of any length that has nodes only for the rows in view, and fills them anew as it scrolls. A row is
// as wide as the list, and as high as it makes itself once filled. A list that is inactive fills nothing until it is
// shown. It arranges its rows when it is shown, scrolled, filled or resized, or a row in view changes its height, and
// looks at every frame only while it scrolls smoothly: a still list keeps the frame loop asleep.
class RecyclingList : public ScrollView {
 public:
  // Which end of the content stays where it is on the screen when rows come or go.
  enum class Keep { Top, Bottom };

  // Makes a row's node, for the index that it will show first. Without it, rows are copies of the layout's `row`.
  std::function<Ref<Node>(int index)> CreateRow;
  // Takes back a row that is needed no more. Without it, the row is destroyed.
  std::function<void(Node& row)> DiscardRow;
  Event<Node&, int> OnFillRow;

  int Count() const { return static_cast<int>(m_heights.size()); }
  // Fills every row in view again. The scroll position stays, as far as the new length allows.
  void Reset(int count);
  void Insert(int index, int count, Keep keep = Keep::Top);
  void Remove(int index, int count, Keep keep = Keep::Top);
  void Refill(int index);

  // Empty for a row that is out of view.
  Ref<Node> RowAt(int index) const;
  // The indices of the rows in view, in order.
  std::vector<int> ShownIndices() const;
  // The part of a row that is out of view: from -1, wholly above, over 0 to 1, wholly below.
  float HiddenShare(int index) const;

  // Brings the row as near to the top as the list's end allows.
  void ScrollTo(int index) { SmoothScrollTo(index, 0); }
  void SmoothScrollTo(int index, float seconds);
  bool IsSmoothScrolling() const { return m_scroll && m_scroll->Duration > 0; }

  void Connect() override;

 private:
  struct Scroll {
    int Index;
    float From;
    float Duration;
    float Elapsed = 0;
  };

  void OnEnabled() override;
  void OnDestroyed() override;

  float HeightOf(int index) const;
  float StartOf(int index) const;
  float Length() const;
  void Splice(int index, int removed, int added, Keep keep);
  void Arrange();
  bool ArrangeOnce();
  std::pair<int, int> RangeInView() const;
  void Show(int index);
  void Retire(int index);
  void Discard(const Ref<Node>& row);
  void ShiftView(float distance);
  void FollowScroll();
  Routine ScrollSmoothly();
  // At the end of the frame, once whatever changed has settled.
  void ArrangeLater();

  std::vector<float> m_heights;  // 0 until measured
  float m_usualHeight = 80;      // taken for rows that were not
  float m_spacing = 0;
  std::map<int, Ref<Node>> m_rows;
  std::map<const Node*, std::shared_ptr<void>> m_heightWatches;  // of the rows in view; each ends when dropped
  std::vector<Ref<Node>> m_spare;
  std::optional<Scroll> m_scroll;
  Ref<RunningRoutine> m_scrolling;
  int m_revision = 0;  // of the indices, which a handler may change while a row is being filled
  bool m_arranging = false;
  bool m_arrangeDue = false;
};

}  // namespace engine
