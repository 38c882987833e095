/*
 * Exercises the event center through its static interface: AddListener subscribes, Broadcast calls
 * the subscribers, and a subscription ends through RemoveListener, its connection or the
 * destruction of the listener object. Handlers append text to one global list, so comparing that
 * list shows both which handlers ran and in what order. The subscription table is static as well,
 * so the fixture clears both before each test. The connections AddListener returns have to be
 * held, since one that goes out of scope ends its subscription.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventCenter.h"

namespace {

using Orvane::BroadcastException;
using Orvane::EGameEvent;
using Orvane::EventCenter;
using Orvane::ListenerException;

// Broadcasts append to this list without clearing it, so a test with two broadcasts either clears
// it in between or expects the entries of both.
std::vector<std::string> g_seen;

// In Listener a{{}, "a"} the first, empty braces initialise the Trackable base and the second
// value the tag, which starts each entry.
struct Listener : engine::Trackable {
  std::string tag;
  void OnNone() { g_seen.push_back(tag + "()"); }
  void OnInt(int v) { g_seen.push_back(tag + std::to_string(v)); }
  // Both arguments end up in the entry: step 3 with done false on listener a gives "a3F".
  void OnStep(int step, bool done) {
    g_seen.push_back(tag + std::to_string(step) + (done ? "T" : "F"));
  }
  void OnText(const std::string& text) { g_seen.push_back(tag + text); }
};

class EventCenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventCenter::Clear();
    g_seen.clear();
  }
  // Runs after the test body has returned, so a test's local listeners are already destroyed when
  // kept_ disconnects.
  void TearDown() override {
    kept_.Disconnect();
    EventCenter::Clear();
  }

  // The subscriptions a test keeps for its whole length.
  engine::Connections kept_;
};

// Returns the text of a thrown std::exception so that a test can compare the whole message. If f
// throws nothing, the fixed text below matches none of the expected messages and the comparison
// fails.
template <typename F>
std::string MessageOf(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no exception";
}

TEST_F(EventCenterTest, BroadcastWithoutListenersDoesNothing) {
  // Without listeners there is no signature to disagree with, and the broadcast itself leaves no
  // entry behind.
  EXPECT_NO_THROW(EventCenter::Broadcast(EGameEvent::NewHand, 1, true));
  EXPECT_FALSE(EventCenter::HasEntry(EGameEvent::NewHand));
}

TEST_F(EventCenterTest, ListenersRunInSubscriptionOrderAndTwiceWhenAddedTwice) {
  Listener a{{}, "a"};
  Listener b{{}, "b"};
  kept_ += EventCenter::AddListener(EGameEvent::NewHand, &a, &Listener::OnStep);
  kept_ += EventCenter::AddListener(EGameEvent::NewHand, &b, &Listener::OnStep);
  // A repeated pair is not merged with the first one: it gets its own place at the end, so a runs
  // before and after b.
  kept_ += EventCenter::AddListener(EGameEvent::NewHand, &a, &Listener::OnStep);
  EventCenter::Broadcast(EGameEvent::NewHand, 3, false);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"a3F", "b3F", "a3F"}));

  // Removal takes the latest subscription of the pair.
  g_seen.clear();
  EventCenter::RemoveListener(EGameEvent::NewHand, &a, &Listener::OnStep);
  EventCenter::Broadcast(EGameEvent::NewHand, 4, true);
  // Had the first subscription of a been taken, the order would be b4T, a4T.
  EXPECT_EQ(g_seen, (std::vector<std::string>{"a4T", "b4T"}));
}

TEST_F(EventCenterTest, InconsistentSubscriptionNamesBothKinds) {
  Listener a{{}, "a"};
  kept_ += EventCenter::AddListener(EGameEvent::BigGoldEffectPlay, &a, &Listener::OnNone);
  // OnNone has fixed the event's kind as Callback without arguments, so a handler taking an int is
  // refused. The message names the present kind first and the refused one second.
  EXPECT_EQ(MessageOf([&] {
              kept_ +=
                  EventCenter::AddListener(EGameEvent::BigGoldEffectPlay, &a, &Listener::OnInt);
            }),
            "Attempting to add listener with inconsistent signature for event type "
            "BigGoldEffectPlay. Current listeners have type Callback and listener being added "
            "has type Callback<int>");
  // MessageOf accepts any std::exception, so the exception's type needs a check of its own.
  EXPECT_THROW(
      kept_ += EventCenter::AddListener(EGameEvent::BigGoldEffectPlay, &a, &Listener::OnInt),
      ListenerException);
  // Two refused additions have left the count at the one accepted listener.
  EXPECT_EQ(EventCenter::ListenerCount(EGameEvent::BigGoldEffectPlay), 1u);

  EXPECT_EQ(MessageOf([&] {
              EventCenter::RemoveListener(EGameEvent::BigGoldEffectPlay, &a, &Listener::OnStep);
            }),
            "Attempting to remove listener with inconsistent signature for event type "
            "BigGoldEffectPlay. Current listeners have type Callback and listener being removed "
            "has type Callback<int,bool>");
}

TEST_F(EventCenterTest, RemovingTheLastListenerDropsTheEntry) {
  Listener a{{}, "a"};
  kept_ += EventCenter::AddListener(EGameEvent::FlutterPropEffect, &a, &Listener::OnInt);
  // kept_ still holds the connection of the subscription removed here and disconnects it again in
  // TearDown.
  EventCenter::RemoveListener(EGameEvent::FlutterPropEffect, &a, &Listener::OnInt);
  EXPECT_FALSE(EventCenter::HasEntry(EGameEvent::FlutterPropEffect));
  // The first removal dropped the entry, so repeating it meets an unknown event type and throws,
  // instead of passing quietly as a removal does when other listeners of the same kind remain.
  EXPECT_EQ(MessageOf([&] {
              EventCenter::RemoveListener(EGameEvent::FlutterPropEffect, &a, &Listener::OnInt);
            }),
            "Attempting to remove listener for type \"FlutterPropEffect\" but Messenger doesn't "
            "know about this event type.");
}

TEST_F(EventCenterTest, RemovingAnUnsubscribedHandlerChangesNothing) {
  Listener a{{}, "a"};
  Listener b{{}, "b"};
  kept_ += EventCenter::AddListener(EGameEvent::FlutterPropEffect, &a, &Listener::OnInt);
  // b has the right signature but was never added: the call passes the kind check, finds nothing
  // to take away and leaves a subscribed.
  EventCenter::RemoveListener(EGameEvent::FlutterPropEffect, &b, &Listener::OnInt);
  EventCenter::Broadcast(EGameEvent::FlutterPropEffect, 2);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"a2"}));
}

TEST_F(EventCenterTest, BroadcastWithOtherArgumentsFails) {
  Listener a{{}, "a"};
  kept_ += EventCenter::AddListener(EGameEvent::NewHand, &a, &Listener::OnStep);
  // One int is sent to a listener that takes an int and a bool. The mismatch is reported before a
  // handler runs, which the empty list at the end confirms.
  EXPECT_EQ(MessageOf([] { EventCenter::Broadcast(EGameEvent::NewHand, 1); }),
            "Broadcasting message \"NewHand\" but listeners have a different signature than the "
            "broadcaster.");
  EXPECT_THROW(EventCenter::Broadcast(EGameEvent::NewHand, 1), BroadcastException);
  EXPECT_TRUE(g_seen.empty());
}

TEST_F(EventCenterTest, TextListenersAndLambdasEndWithTheirConnection) {
  Listener a{{}, "a"};
  kept_ += EventCenter::AddListener(EGameEvent::BuildLock, &a, &Listener::OnText);
  // A lambda needs its payload type spelled out, while for a member function it follows from the
  // method. The const reference in OnText still counts as std::string, so both listeners share one
  // kind.
  engine::Connection fn = EventCenter::AddListener<std::string>(
      EGameEvent::BuildLock, [](const std::string& s) { g_seen.push_back("fn" + s); });
  // The literal is wrapped so that the payload is a std::string, the type both listeners
  // subscribed with.
  EventCenter::Broadcast(EGameEvent::BuildLock, std::string("x"));
  fn.Disconnect();
  EventCenter::Broadcast(EGameEvent::BuildLock, std::string("y"));
  EXPECT_EQ(g_seen, (std::vector<std::string>{"ax", "fnx", "ay"}));
  EXPECT_EQ(EventCenter::ListenerCount(EGameEvent::BuildLock), 1u);
}

// A listener that ends its subscription (or another's) during a broadcast changes the next
// broadcast, not the one in progress.
TEST_F(EventCenterTest, ChangesDuringABroadcastTakeEffectFromTheNextOne) {
  Listener late{{}, "late"};
  engine::Connection second;
  kept_ += EventCenter::AddListener<>(EGameEvent::SwitchFactory, [&] {
    g_seen.push_back("first");
    second.Disconnect();
    // Also runs in the second broadcast and subscribes late once more. That addition comes too
    // late for the broadcast in progress, so "late()" appears once in the second result.
    kept_ += EventCenter::AddListener(EGameEvent::SwitchFactory, &late, &Listener::OnNone);
  });
  second =
      EventCenter::AddListener<>(EGameEvent::SwitchFactory, [] { g_seen.push_back("second"); });
  EventCenter::Broadcast(EGameEvent::SwitchFactory);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"first", "second"}));
  g_seen.clear();
  EventCenter::Broadcast(EGameEvent::SwitchFactory);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"first", "late()"}));
  // Ends the first handler and both subscriptions of late. The second handler was disconnected
  // earlier, so nothing is left to keep the entry.
  kept_.Disconnect();
  EXPECT_FALSE(EventCenter::HasEntry(EGameEvent::SwitchFactory));
}

// The last listener leaving in the middle of a broadcast drops the event's entry without
// pulling the list from under the broadcast.
TEST_F(EventCenterTest, TheLastListenerMayLeaveDuringTheBroadcast) {
  engine::Connection self;
  self = EventCenter::AddListener<int>(EGameEvent::FlutterPropEffect, [&](const int& v) {
    // Disconnecting comes before recording, so "left20" appears only if the handler and its
    // argument survive the handler's own removal.
    self.Disconnect();
    g_seen.push_back("left" + std::to_string(v));
  });
  EventCenter::Broadcast(EGameEvent::FlutterPropEffect, 20);
  // Nobody is subscribed by now, so 21 is dropped without an exception.
  EventCenter::Broadcast(EGameEvent::FlutterPropEffect, 21);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"left20"}));
  EXPECT_FALSE(EventCenter::HasEntry(EGameEvent::FlutterPropEffect));
}

// Once every listener has left, the event no longer holds on to their kind; until a new one
// comes, removing meets an entry without listeners.
TEST_F(EventCenterTest, AnEventWhoseListenersLeftTakesAnyKindAgain) {
  Listener a{{}, "a"};
  {
    // The connection ends with this block, and the subscription with it, without a call to
    // RemoveListener.
    engine::Connection step = EventCenter::AddListener(EGameEvent::NewHand, &a, &Listener::OnStep);
    EXPECT_TRUE(EventCenter::HasEntry(EGameEvent::NewHand));
  }
  EXPECT_FALSE(EventCenter::HasEntry(EGameEvent::NewHand));
  // HasEntry is false here just as after RemoveListener, yet the two states differ: this event
  // type is still known, so the removal fails with the "is null" message rather than the one about
  // an unknown type.
  EXPECT_EQ(
      MessageOf([&] { EventCenter::RemoveListener(EGameEvent::NewHand, &a, &Listener::OnStep); }),
      "Attempting to remove listener with for event type \"NewHand\" but current listener "
      "is null.");
  EXPECT_NO_THROW(EventCenter::Broadcast(EGameEvent::NewHand, 1));
  // OnInt differs in kind from the earlier OnStep and is accepted because no listener of the old
  // kind remains.
  kept_ += EventCenter::AddListener(EGameEvent::NewHand, &a, &Listener::OnInt);
  EventCenter::Broadcast(EGameEvent::NewHand, 7);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"a7"}));
}

TEST_F(EventCenterTest, ListenerExceptionsStopTheBroadcast) {
  // The throwing listener is subscribed first, so its exception leaves Broadcast before the second
  // one gets its turn.
  kept_ += EventCenter::AddListener<int>(EGameEvent::FlutterPropEffect,
                                         [](const int&) { throw std::runtime_error("boom"); });
  kept_ += EventCenter::AddListener<int>(EGameEvent::FlutterPropEffect,
                                         [](const int&) { g_seen.push_back("later"); });
  EXPECT_THROW(EventCenter::Broadcast(EGameEvent::FlutterPropEffect, 1), std::runtime_error);
  EXPECT_TRUE(g_seen.empty());
}

TEST_F(EventCenterTest, DestroyedListenersAreNotCalled) {
  auto gone = std::make_unique<Listener>();
  gone->tag = "gone";
  Listener kept{{}, "kept"};
  kept_ += EventCenter::AddListener(EGameEvent::NoUIView, gone.get(), &Listener::OnInt);
  // kept_ still holds the connection at this point, so it is the object's destruction that ends
  // the subscription, not a disconnection.
  gone.reset();
  EventCenter::Broadcast(EGameEvent::NoUIView, 1);
  EXPECT_TRUE(g_seen.empty());
  EXPECT_FALSE(EventCenter::HasEntry(EGameEvent::NoUIView));
  kept_ += EventCenter::AddListener(EGameEvent::NoUIView, &kept, &Listener::OnInt);
  EventCenter::Broadcast(EGameEvent::NoUIView, 2);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"kept2"}));
}

}  // namespace
