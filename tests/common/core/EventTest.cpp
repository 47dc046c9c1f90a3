/*
 * Exercises event subscriptions with a listener that appends to a string on every call, so one
 * comparison checks both which handlers ran and in what order. The tests raise an event between
 * removals, destroy it and its owners from inside a handler, end one group of subscriptions beside
 * others, and follow references and bound callbacks past the end of their target's life.
 */
#include "common/core/Event.h"

#include <gmock/gmock.h>

#include "common/core/Ref.h"

namespace common {
namespace {

struct Listener : Object {
  std::string Heard;

  void All(const std::string& sender, int value) { Heard += sender + std::to_string(value); }
  void WithoutSender(int value) { Heard += std::to_string(value); }
  void Nothing() { Heard += '!'; }
};

using Shout = Event<const std::string&, int>;

TEST(Event, RunsEachMethodOnceInSubscriptionOrderUntilItIsRemoved) {
  Shout shout;
  Listener listener;
  shout.Add(&listener, &Listener::Nothing);
  shout.Add(&listener, &Listener::All);
  shout.Add(&listener, &Listener::WithoutSender);
  shout.Add(&listener, &Listener::All);
  shout("a", 1);
  shout.Remove(&listener, &Listener::All);
  shout.Remove(&listener, &Listener::All);
  shout("b", 2);
  shout.Remove(&listener);
  shout("c", 3);
  // The first call gives "!a11", as the second All adds nothing; the second gives "!2"; Remove
  // without a method ends what is left.
  EXPECT_EQ(listener.Heard, "!a11!2");
}

TEST(Event, AHandlerMayDestroyTheEventItsOwnerAndLaterOwners) {
  auto shout = std::make_unique<Shout>();
  auto first = New<Listener>(), second = New<Listener>();
  Listener third, late;
  // The plain pointer is copied into the handler because first is already empty when Nothing is
  // called through it.
  shout->Add(first.Get(), [&, self = first.Get()] {
    shout->Add(&late, &Listener::Nothing);
    shout.reset();
    first.Reset();
    second.Reset();
    self->Nothing();  // still in memory
  });
  shout->Add(second.Get(), [] { ADD_FAILURE() << "its owner is gone"; });
  shout->Add(&third, &Listener::Nothing);
  (*shout)("", 0);
  EXPECT_EQ(third.Heard, "!");
  EXPECT_EQ(late.Heard, "");
}

TEST(Event, AGroupEndsOnlyItsOwnSubscriptions) {
  Shout shout;
  Listener listener;
  Subscriptions whileOpen;
  shout.Add(&listener, &Listener::Nothing);
  for (int round = 1; round <= 2; ++round) {
    whileOpen.Add(shout, &listener, &Listener::WithoutSender);
    shout("", round);
    whileOpen.Clear();
    shout("", 9);
  }
  // Each round gives "!" and its number, then "!" alone for the 9, which the cleared group no
  // longer hears.
  EXPECT_EQ(listener.Heard, "!1!!2!");
}

TEST(Ref, AndBoundCallbacksEndWithTheLifeOfTheirTarget) {
  auto listener = New<Listener>();
  const Ref<Listener> weak = listener;
  const Action callback = Bind(listener.Get(), &Listener::Nothing);
  callback();
  EXPECT_EQ(weak.Lock(), listener);

  // The life ends while listener still holds the object, so Heard stays readable although weak
  // already compares equal to null.
  listener->EndLife();
  callback();
  EXPECT_EQ(listener->Heard, "!");
  EXPECT_TRUE(weak == nullptr);
  EXPECT_THROW(weak->Nothing(), EmptyReferenceError);
  listener.Reset();
  EXPECT_THROW(listener->Nothing(), EmptyReferenceError);
}

}  // namespace
}  // namespace common
