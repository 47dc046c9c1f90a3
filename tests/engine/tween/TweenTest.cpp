/*
 * Drives tweens by calling Tweens::Update by hand, without a scene, so a test sets the exact time
 * that passes. The fixture is itself an Object and can therefore own tweens. Those made by To
 * write to its one value, while Noted appends their start, completion and kill to notes. Since the
 * value is shared, what one tween leaves behind is where the next begins.
 */
#include <gmock/gmock.h>

#include "engine/tween/Tweens.h"
#include "support/common/LogCapture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public testing::Test, public Object {
 protected:
  // From wherever the value is when the tween starts.
  Tween To(float target, float seconds) {
    // The outer function runs when the tween starts and only then reads value into from. The inner
    // one it returns is called with the progress t.
    return Tweens::Custom(
               this, seconds,
               [=, this] { return [=, this, from = value](float t) { value = std::lerp(from, target, t); }; })
        .SetEase(Ease::Linear);
  }
  Action Note(std::string what) {
    return [=, this] { notes.push_back(what); };
  }
  Tween Noted(const Tween& tween, const std::string& name) {
    return tween.OnStart(this, Note(name + " starts"))
        .OnComplete(this, Note(name + " completes"))
        .OnKill(this, Note(name + " killed"));
  }
  float After(double seconds) {
    Tweens::Update(seconds);
    return value;
  }

  float value = 0;
  std::vector<std::string> notes;
};

TEST_F(TweenTest, StartsWithTheNextUpdateAndIsKilledByCompleting) {
  const Tween tween = Noted(To(10, 1).SetDelay(0.5f), "a");
  value = 2;
  EXPECT_FLOAT_EQ(After(0.25), 2);
  EXPECT_THAT(notes, ElementsAre());
  // One second has passed in all, half of it delay. The tween began from the 2 set after it was
  // made, so halfway to 10 is 6.
  EXPECT_FLOAT_EQ(After(0.75), 6);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_FLOAT_EQ(After(9), 10);
  EXPECT_FALSE(tween.IsPlaying());
  // Completing has already killed the tween, and a second kill must not add another "a killed".
  tween.Kill();
  EXPECT_THAT(notes, ElementsAre("a starts", "a completes", "a killed"));
}

TEST_F(TweenTest, KillingLeavesTheValueAndCompletingJumpsToTheEnd) {
  const Tween killed = Noted(To(10, 1), "a");
  After(0.5);
  killed.Kill();
  EXPECT_FLOAT_EQ(After(1), 5);
  // Complete needs no Update: the tween starts, jumps to its end and is killed within the call,
  // with all three reports in order.
  Noted(To(20, 1), "b").Complete();
  EXPECT_FLOAT_EQ(value, 20);
  EXPECT_THAT(notes, ElementsAre("a starts", "a killed", "b starts", "b completes", "b killed"));
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
  To(10, 1).SetLoops(2, LoopType::Yoyo);
  // A quarter into the second loop, which runs backwards from 10, leaves 7.5. The finished pair
  // ends at 0, where the endless tween then begins.
  EXPECT_FLOAT_EQ(After(1.25), 7.5);
  EXPECT_FLOAT_EQ(After(5), 0);
  const Tween endless = To(10, 1).SetLoops(Tween::Forever);
  EXPECT_FLOAT_EQ(After(1000.25), 2.5);
  EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, ASequenceKeepsItsOrderThroughOneLongFrameAndKillsItsPartsLast) {
  const Sequence inner = Sequence(this).Append(Noted(To(20, 1), "b"));
  const Sequence outer = Sequence(this).Append(Noted(To(10, 1), "a")).AppendInterval(1).AppendCallback(Note("call"));
  // Inner begins at 2, after "a" and the interval. Join sets the two-second tween beside it, from
  // 2 to 4, which makes the whole 4 long.
  outer.Append(inner).Join(Tweens::Value(this, 0, 1, 2, [](float) {})).InsertCallback(0.5f, Note("early"));
  Noted(outer, "all");
  EXPECT_FLOAT_EQ(outer.Duration(), 4);

  // One update covers all of "a" and half of "b", which must start from the 10 that "a" left:
  // halfway to 20 is 15. "early" is noted after "a completes", though it is due at 0.5, because
  // parts are taken by their starting time.
  EXPECT_FLOAT_EQ(After(2.5), 15);
  After(1.5);
  EXPECT_THAT(notes, ElementsAre("all starts", "a starts", "a completes", "early", "call", "b starts", "b completes",
                                 "all completes", "all killed", "a killed", "b killed"));
}

TEST_F(TweenTest, ALoopingSequenceRewindsItsPartsAndCallsAgain) {
  Sequence(this).AppendCallback(Note("round")).Append(To(10, 1)).Append(To(30, 1)).SetLoops(3);
  EXPECT_FLOAT_EQ(After(1.5), 20);
  // Half a second into the second round the value is 5, so the first tween runs again from its
  // original 0. Starting from the 30 just reached would give 20.
  EXPECT_FLOAT_EQ(After(1), 5);
  EXPECT_FLOAT_EQ(After(1), 20);
  EXPECT_THAT(notes, ElementsAre("round", "round"));
}

TEST_F(TweenTest, ASequenceMayKillItself) {
  const Sequence sequence(this);
  sequence.AppendCallback([&] { sequence.Kill(); }).Append(Noted(To(10, 1), "a"));
  EXPECT_FLOAT_EQ(After(5), 0);
  // The callback stands at time 0, before "a" has started, so "a" is killed without ever reporting
  // a start.
  EXPECT_THAT(notes, ElementsAre("a killed"));
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerAndSurvivesOthersFailing) {
  const support::LogCapture log;
  auto owner = New<Object>();
  Noted(Tweens::Value(owner.Get(), 0, 1, 1, [](float) { FAIL(); }), "orphan");
  owner.Reset();
  Tweens::Value(this, 0, 1, 9, [](float) { throw std::runtime_error("step"); });
  To(10, 1).OnStart(this, [] { throw std::runtime_error("handler"); });

  After(0.5);
  EXPECT_FLOAT_EQ(After(0.5), 10);
  EXPECT_THAT(notes, ElementsAre());
  // Two updates ran but the throwing step was logged once, so its tween did not run again. The
  // other error is the start handler's, whose tween still reached 10.
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(EaseTest, EveryCurveRunsWithoutAJumpFromZeroToOne) {
  // The loop counts up to OutBounce, so a curve is covered only if its enumerator stands before
  // that one.
  for (int ease = 0; ease <= int(Ease::OutBounce); ++ease) {
    for (int i = 0; i < 1000; ++i)
      ASSERT_NEAR(Evaluate(Ease(ease), i / 1000.0f), Evaluate(Ease(ease), (i + 1) / 1000.0f), 0.02) << ease << ' ' << i;
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.05f);
}

}  // namespace
}  // namespace engine
