/*
 * Checks small utilities one by one: an overload latch, a state machine, an expiring cache,
 * calendar and timestamp conversions, rectangles and XML output. The tests with events append each
 * one to a story string, so a single comparison covers both which events came and their order.
 * Those that depend on time step it by hand.
 */
#include <gmock/gmock.h>

#include "common/util/DateTimeExtensions.h"
#include "common/util/ExpiredCache.h"
#include "common/util/FlowControl.h"
#include "common/util/Rect2.h"
#include "common/util/StateMachine.h"
#include "common/util/UnixTimestamp.h"
#include "common/util/XmlElement.h"
#include "support/common/LogCapture.h"
#include "support/common/SteppedTime.h"

namespace common {
namespace {

TEST(FlowControlTest, LatchesOnceWithinAWindowThatIncludesItsEnd) {
  const support::SteppedTime time;
  Object owner;
  int overloads = 0;
  FlowControl flow(3, 15);
  flow.OnOverload.Add(&owner, [&] { ++overloads; });
  flow.Add(5);  // the event that opens a window never latches
  // One millisecond past the 15 seconds, so the next Add opens a new window and the 5 is
  // forgotten. The two Adds make 2, below the limit of 3.
  time.Pass(15'001);
  flow.Add(1);
  flow.Add(1);
  EXPECT_FALSE(flow.Overloaded());
  // Exactly at the window's end, which still counts: the third Add reaches 3 and latches. The
  // fourth neither raises the event again nor changes the value.
  time.Pass(15'000);
  flow.Add(1);
  flow.Add(1);
  EXPECT_EQ(overloads, 1);
  EXPECT_EQ(flow.Value(), 3);
  flow.Reset();
  flow.Add(1);
  EXPECT_FALSE(flow.Overloaded());
}

TEST(StateMachineTest, ChangesInOrderEvenWhenAStateFails) {
  // Static because the member functions of a local class cannot use the automatic variables around
  // it. It outlives the test, hence the clear below for repeated runs.
  static std::string story;
  struct Telling : State {
    using State::State;
    void Enter() override {
      story += Format("+{0}", Id());
      if (Id() == 2) throw std::runtime_error("broken");
    }
    void Leave() override { story += Format("-{0}", Id()); }
  };
  story.clear();
  const support::LogCapture log;
  Object owner;
  StateMachine machine;
  machine.OnStateChanged.Add(
      &owner, [](State* from, State* to) { story += Format("({0}>{1}) ", from ? from->Id() : 0, to ? to->Id() : 0); });
  for (const int id : {1, 2}) machine.RegisterState(New<Telling>(id));
  EXPECT_ANY_THROW(machine.RegisterState(New<Telling>(1)));
  // Changing to the current state leaves and enters it again, and the unknown 9 adds nothing to
  // the story. State 2 throws in Enter, yet it becomes current and the change is announced.
  for (const int id : {1, 1, 9, 2}) machine.ChangeState(id);
  // Unregistering the current state leaves it first and then reports a change to none, told as 0
  // in the story, while CurStateId gives -1.
  machine.UnregisterState(2);
  EXPECT_EQ(story, "+1(0>1) -1+1(1>1) -1+2(1>2) -2(2>0) ");
  EXPECT_EQ(machine.CurStateId(), -1);
  EXPECT_EQ(log.Errors().size(), 1U);
}

TEST(ExpiredCacheTest, ExpiresOnlyWhenAskedAndAnnouncesEveryChange) {
  const support::SteppedTime time;
  Object owner;
  std::string story;
  ExpiredCache<std::string, int> cache;
  cache.OnAdd.Add(&owner, [&](const std::string& key, int value) { story += Format("+{0}{1}", key, value); });
  cache.OnRemove.Add(&owner, [&](const std::string& key, int value) { story += Format("-{0}{1}", key, value); });
  cache.Add("a", 1, {});
  // Adding under a key in use announces the removal of the old value before the new one: -a1, then
  // +a2.
  cache.Add("a", 2, TimeSpan::FromHours(1));
  cache.Add("b", 3, {});
  // With no lifetime, b has expired already, yet it is found until CheckExpired removes it. Remove
  // then finds nothing and announces nothing.
  EXPECT_EQ(cache.TryGetValue("b"), 3);
  cache.CheckExpired();
  EXPECT_EQ(cache.Remove("b"), std::nullopt);
  cache.Clear();
  EXPECT_EQ(story, "+a1-a1+a2+b3-b3-a2");
}

TEST(CalendarTest, TimestampsTruncateAndWeeksBeginOnMonday) {
  // Two seconds before the epoch gives 0, not -2, and 1999 ms gives 1, as fractions are cut off.
  EXPECT_EQ(UnixTimestamp::FromDateTime(DateTime(1969, 12, 31, 23, 59, 58)), 0);
  EXPECT_EQ(UnixTimestamp::FromDateTime(UnixTimestamp::Epoch().AddMilliseconds(1999)), 1);
  EXPECT_EQ(UnixTimestamp::ToDateTime(253'402'300'799), DateTime(9999, 12, 31, 23, 59, 59));
  EXPECT_THROW(UnixTimestamp::ToDateTime(253'402'300'800), std::out_of_range);

  const DateTime monday(2024, 3, 4);
  // A minute before Monday's midnight is Sunday, which belongs to the week before.
  EXPECT_FALSE(IsInSameWeek(monday, monday.AddMinutes(-1)));
  EXPECT_TRUE(IsInSameWeek(monday, DateTime(2024, 3, 10, 23, 59)));
  EXPECT_FALSE(IsInSameWeek(monday, monday.AddDays(7)));
  EXPECT_TRUE(IsInSameDay(monday, monday.AddHours(23)));
}

TEST(Rect2Test, ExcludesItsEdgesAndMergesByTwoCorners) {
  const Rect2 rect{{4, 0}, {9, 9}};
  EXPECT_TRUE(rect.InRect(5, 1));
  EXPECT_FALSE(rect.InRect(4, 1));
  // The result is spanned by the corners (4, 0) and (1, 2): the lesser coordinates make its top
  // left, (1, 0), and the greater its bottom right, (4, 2). The outer corners (-7, -7) and (9, 9)
  // play no part.
  const Rect2 merged = rect.Merge({{-7, -7}, {1, 2}});
  EXPECT_EQ(merged.TopLeft, (Point2{1, 0}));
  EXPECT_EQ(merged.BottomRight, (Point2{4, 2}));
}

TEST(XmlElementTest, EscapesTextsAndIndentsElements) {
  XmlElement root{"order"};
  // AppendChildElement returns the new child, so the chained call nests item inside items.
  root.AppendChildElement("items").AppendChildElement("item", "a<b&c");
  EXPECT_EQ(root.ToXmlString("utf-8", XmlFormatting::Indented),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<order>\n  <items>\n    <item>a&lt;b&amp;c</item>\n  "
            "</items>\n</order>");
}

}  // namespace
}  // namespace common
