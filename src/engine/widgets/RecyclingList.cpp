/*
 * Gives nodes only to the rows that cross the view, and moves them between m_rows and m_spare as
 * it scrolls. Scrolling, splices and changes of size lead to Arrange, which repeats ArrangeOnce
 * until the measured heights agree with those that the places were reckoned from. Rows not yet
 * measured count with an estimate, so the content's length and the offset are corrected as real
 * heights come in. m_arranging keeps the signals of its own writes from starting it again, and
 * m_revision tells a pass that a fill handler has changed the indices.
 */
#include "engine/widgets/RecyclingList.h"

#include <QScopedValueRollback>
#include <ranges>

#include "common/core/log/Logger.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Frame.h"
#include "engine/scene/detail/QtBridge.h"

namespace engine {
namespace {

// Measuring rows moves others into view, which are measured in turn. It settles in two or three rounds.
constexpr int MostRounds = 8;

// Follows the item's height until what it returns is dropped.
std::shared_ptr<void> WatchHeight(QQuickItem& item, QObject& context, std::function<void()> changed) {
  const auto connection = QObject::connect(&item, &QQuickItem::heightChanged, &context, std::move(changed));
  // A shared_ptr runs its deleter even for a null pointer, so dropping the last copy of this
  // handle ends the connection.
  return {nullptr, [connection](void*) { QObject::disconnect(connection); }};
}

}  // namespace

COMPONENT(RecyclingList);

void RecyclingList::Connect() {
  m_spacing = GetNumber("spacing");
  Listen("contentYChanged()", [this] { Arrange(); });
  Listen("widthChanged()", [this] { ArrangeLater(); });
  Listen("heightChanged()", [this] { ArrangeLater(); });
  Listen("dragStarted()", [this] { m_scroll.reset(); });
  ScrollView::Connect();
}

void RecyclingList::OnEnabled() {
  Arrange();
  // A smooth scroll asked for while the list was inactive waits in m_scroll, and starts to move
  // here.
  if (m_scroll && !m_scrolling) m_scrolling = StartRoutine(ScrollSmoothly());
}

void RecyclingList::OnDestroyed() {
  Frame::OnEnd().Remove(this);
  while (!m_rows.empty()) Retire(m_rows.begin()->first);
  // The member is emptied first, so a DiscardRow handler that reaches back into the list doesn't
  // change the vector being walked.
  for (const auto& row : std::exchange(m_spare, {})) Discard(row);
}

float RecyclingList::HeightOf(int index) const { return m_heights.at(index) > 0 ? m_heights[index] : m_usualHeight; }

float RecyclingList::StartOf(int index) const {
  float start = 0;
  for (int i = 0; i < index; ++i) start += HeightOf(i) + m_spacing;
  return start;
}

// StartOf(Count()) counts a gap after the last row too: two rows of 80 with a spacing of 10 give
// 180, less 10 is 170. An empty list would come to -10, hence the lower limit.
float RecyclingList::Length() const { return std::max(StartOf(Count()) - m_spacing, 0.0f); }

void RecyclingList::Reset(int count) { Splice(0, Count(), count, Keep::Top); }
void RecyclingList::Insert(int index, int count, Keep keep) { Splice(index, 0, count, keep); }
void RecyclingList::Remove(int index, int count, Keep keep) { Splice(index, count, 0, keep); }

void RecyclingList::Splice(int index, int removed, int added, Keep keep) {
  // Subtracting from Count() instead of adding index and removed can't overflow, and it also
  // refuses an index beyond the end, where the difference is negative.
  if (index < 0 || removed < 0 || added < 0 || removed > Count() - index) ThrowIndexOutOfRange(index, m_heights.size());
  {
    // Holds back the Arrange that the writes below would set off while heights and rows are half
    // changed. It ends with the block, or the Arrange after it would return at once.
    const QScopedValueRollback notYet(m_arranging, true);
    const float lengthBefore = StartOf(Count());
    const float viewBefore = ScrollOffset().y;
    ++m_revision;
    // A row is told its index, so one that moves is filled again. The last are put aside first, so that each row comes
    // back at its own index: one that the player is pressing stays under the pointer.
    for (const int shown : ShownIndices() | std::views::reverse) {
      if (shown >= index) Retire(shown);
    }
    m_heights.erase(m_heights.begin() + index, m_heights.begin() + index + removed);
    m_heights.insert(m_heights.begin() + index, added, 0);
    // The target moves with its row: on the way to row 10, three rows inserted at 4 make it 13. If
    // the target itself is removed, the index stays and FollowScroll limits it to the new count.
    if (m_scroll && m_scroll->Index >= index + removed) m_scroll->Index += added - removed;

    Set("count", Count());
    Set("contentHeight", Length());
    // With Keep::Bottom the view moves by the growth: at 200, two unmeasured rows of 80 with a
    // spacing of 10 bring it to 380.
    const float view = viewBefore + (keep == Keep::Bottom ? StartOf(Count()) - lengthBefore : 0);
    if (view != ScrollOffset().y || view > Range().y) SetScrollOffset({0, view});
  }
  Arrange();
}

void RecyclingList::Refill(int index) {
  // The retired node lies last in m_spare, so Show takes it first and fills it again. In an
  // inactive list the row stays absent until the list is shown.
  if (m_rows.contains(index)) Retire(index);
  Arrange();
}

Ref<Node> RecyclingList::RowAt(int index) const {
  const auto found = m_rows.find(index);
  return found == m_rows.end() ? nullptr : found->second;
}

std::vector<int> RecyclingList::ShownIndices() const {
  std::vector<int> indices;
  for (const auto& [index, row] : m_rows) indices.push_back(index);
  return indices;
}

float RecyclingList::HiddenShare(int index) const {
  const float top = StartOf(index) - ScrollOffset().y;
  const float height = HeightOf(index);
  const float below = top + height - GetNode().Size().y;
  // In a view 300 high, a row of 80 at 260 sticks out by 40 and gives 0.5; one at -20 gives -0.25
  // below. A row that sticks out at both ends counts as hidden below.
  if (below > 0) return std::min(below / height, 1.0f);
  return std::clamp(top / height, -1.0f, 0.0f);
}

void RecyclingList::SmoothScrollTo(int index, float seconds) {
  if (index < 0 || index >= Count()) ThrowIndexOutOfRange(index, m_heights.size());
  m_scroll = {index, ScrollOffset().y, seconds};
  Arrange();
  // With a duration of 0, Arrange has already finished the scroll and cleared it, so no routine
  // starts. One that is already running takes up the new target from m_scroll.
  if (m_scroll && IsActiveAndEnabled() && !m_scrolling) m_scrolling = StartRoutine(ScrollSmoothly());
}

// Ends with the scroll, also when a drag or a scroll that is not smooth cuts it short, and with the list's activity.
Routine RecyclingList::ScrollSmoothly() {
  while (m_scroll) {
    co_await NextFrame();
    if (!m_scroll) break;
    m_scroll->Elapsed += Frame::Delta();
    Arrange();
  }
}

void RecyclingList::ArrangeLater() {
  // Many changes in one frame lead to a single arranging, as only the first call adds the handler.
  if (std::exchange(m_arrangeDue, true)) return;
  Frame::Wake();
  Frame::OnEnd().Add(this, [this] {
    Frame::OnEnd().Remove(this);
    m_arrangeDue = false;
    Arrange();
  });
}

void RecyclingList::FollowScroll() {
  if (!m_scroll) return;
  const float target = std::min(StartOf(std::min(m_scroll->Index, Count())), Range().y);
  const float left = m_scroll->Duration > 0 ? std::max(1 - m_scroll->Elapsed / m_scroll->Duration, 0.0f) : 0;
  // Squaring what is left slows the scroll towards its end: from 0 to 400, half the time reaches
  // 300. The target is worked out anew each round, since measuring rows above it moves it.
  SetScrollOffset({0, Lerp(target, m_scroll->From, left * left)});
}

void RecyclingList::Arrange() {
  if (m_arranging || !IsActiveAndEnabled() || GetNode().Size().y <= 0) return;
  const QScopedValueRollback guard(m_arranging, true);
  for (int round = 0; round < MostRounds; ++round) {
    FollowScroll();
    if (ArrangeOnce()) break;
  }
  // Checked after the rounds, so the last step still lands on the target as the measured heights
  // place it.
  if (m_scroll && m_scroll->Elapsed >= m_scroll->Duration) m_scroll.reset();

  // One spare row is enough for scrolling.
  while (m_spare.size() > (m_rows.empty() ? 0 : 1)) {
    const auto row = m_spare.back();
    m_spare.pop_back();
    Discard(row);
  }
  // Switched off only now, so a row that is retired and shown again in the same arranging stays
  // active throughout.
  for (const auto& row : m_spare) {
    if (row) row->SetActive(false);
  }
}

std::pair<int, int> RecyclingList::RangeInView() const {
  const float top = ScrollOffset().y;
  const float bottom = top + GetNode().Size().y;
  int first = 0;
  int end = 0;
  for (float start = 0; end < Count() && start < bottom; ++end) {
    start += HeightOf(end) + m_spacing;
    // A row is passed once its end and the gap after it lie above the view. With rows of 80, a
    // spacing of 10 and a view from 100 to 400, the result is {1, 5}: rows 1 to 4.
    if (start <= top) first = end + 1;
  }
  return {first, end};
}

// Returns whether the rows were as high as it was thought.
bool RecyclingList::ArrangeOnce() {
  const auto [first, end] = RangeInView();
  for (const int shown : ShownIndices()) {
    if (shown < first || shown >= end || !m_rows[shown]) Retire(shown);
  }
  // What the player was looking at stays still while the rows around it turn out higher or lower.
  const int anchor = m_rows.empty() ? first : m_rows.begin()->first;
  const float anchorBefore = StartOf(anchor);
  const int revision = m_revision;
  for (int index = first; index < end && revision == m_revision; ++index) {
    if (!m_rows.contains(index)) Show(index);
  }
  // A fill handler has spliced the list, so first, end and the anchor belong to old indices. The
  // next round starts from the new ones.
  if (revision != m_revision) return false;

  bool settled = true;
  // Widths come before heights are read, as a row's height may depend on its width.
  for (const auto& [index, row] : m_rows) row->Item().setWidth(GetNode().Item().width());
  for (const auto& [index, row] : m_rows) {
    // At least 1, because 0 in m_heights means not measured.
    const float height = std::max(row->Size().y, 1.0f);
    settled = settled && height == HeightOf(index);
    // The first measuring of row 0 sets the estimate for the rows that are still unmeasured.
    if (std::exchange(m_heights[index], height) == 0 && index == 0) m_usualHeight = height;
  }
  for (const auto& [index, row] : m_rows) row->Item().setPosition({0, StartOf(index)});
  if (GetNumber("contentHeight") != Length()) Set("contentHeight", Length());
  // If a new row above the anchor measures 100 instead of 80, the view moves on by 20 as well. The
  // content's height is set before this, since the offset is limited by it.
  ShiftView(StartOf(anchor) - anchorBefore);
  return settled;
}

void RecyclingList::ShiftView(float distance) {
  if (distance != 0) SetScrollOffset({0, ScrollOffset().y + distance});
}

void RecyclingList::Show(int index) {
  Ref<Node> row;
  while (!row && !m_spare.empty()) {
    row = m_spare.back();
    m_spare.pop_back();
  }
  if (!row) row = CreateRow ? CreateRow(index) : Get("row").AsTemplate().Instantiate(Content());
  if (!row) return;

  if (row->Parent() != &Content()) row->SetParent(Content());
  row->HandOverPlacing();
  row->Item().setWidth(GetNode().Item().width());
  row->SetActive(true);
  // Entered before it is filled, so that the handler finds the row with RowAt and a splice from
  // within it can retire the row.
  m_rows[index] = row;
  // A row may grow or shrink after it is filled, as its layout settles or what it shows changes.
  m_heightWatches[row.Get()] = WatchHeight(row->Item(), GetNode().Item(), Bind(this, [this] { ArrangeLater(); }));
  TryAndLog([&] { OnFillRow(*row, index); });
}

void RecyclingList::Retire(int index) {
  // The index must be in m_rows: extracting a missing one gives an empty handle, which has no
  // mapped value.
  Ref<Node> row = m_rows.extract(index).mapped();
  m_heightWatches.erase(row.Get());
  m_spare.push_back(std::move(row));
}

void RecyclingList::Discard(const Ref<Node>& row) {
  if (!row) return;
  if (DiscardRow) return DiscardRow(*row);
  row->Destroy();
}

}  // namespace engine
