/*
 * Checks how an owner releases what was registered with it: newest entry first, then its OnDispose
 * hook, then the Disposed event. Callbacks append to a string log kept by the fixture, so the
 * order of release can be read from one vector. The composite behind the owner, the wrappers for
 * scene objects, tweens and subscriptions, and the token that holds one replaceable value are
 * tested in the same way. Late registrations and second disposals are reported through log
 * messages instead of exceptions, so those are compared as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/core/disposables/CompositeDisposable.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/disposables/DisposableToken.h"
#include "platform/tween/Tweens.h"
#include "tests/framework/core/KernelTest.h"

namespace Quarn::Disposable {
namespace {

using ::testing::ElementsAre;

// Owner that logs its OnDispose call and then runs an optional hook. It keeps the log by
// reference, so the log must outlive it; the fixture's member does.
class Owner : public DisposableBase {
 public:
  explicit Owner(std::vector<std::string>& log) : log_(log) {}
  std::function<void()> onDispose;

 protected:
  void OnDispose() override {
    log_.push_back("OnDispose");
    // The check is needed because calling an empty std::function throws.
    if (onDispose) onDispose();
  }

 private:
  std::vector<std::string>& log_;
};

class DisposablesTest : public Testing::KernelTest {
 protected:
  std::vector<std::string> log;
  Base::Action<> Note(std::string what) {
    // `what` is copied into the callback, which runs after Note has returned.
    return [this, what] { log.push_back(what); };
  }
};

TEST_F(DisposablesTest, AnOwnerReleasesNewestFirstThenRunsOnDisposeThenRaisesDisposed) {
  auto owner = std::make_shared<Owner>(log);
  owner->AddDisposable(Note("a"));
  owner->AddDisposable(Note("b"));
  owner->AddDisposable(Note("c"));
  owner->Disposed().Subscribe([&](IObservableDisposable& disposed) {
    // The event must pass the owner itself, not the composite inside it, and the owner must
    // already count as disposed when handlers run.
    log.push_back(&disposed == owner.get() ? "Disposed(owner)" : "Disposed(other)");
    log.push_back(owner->IsDisposed() ? "disposed" : "live");
  });
  EXPECT_FALSE(owner->IsDisposed());
  owner->Dispose();
  EXPECT_THAT(log, ElementsAre("c", "b", "a", "OnDispose", "Disposed(owner)", "disposed"));
  EXPECT_TRUE(owner->CompositeDisposable().Disposables().empty());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(DisposablesTest, AnOwnerMayBeFreedByItsOwnDisposedHandler) {
  // A playback that ends or a stroke that fades disposes itself, and whoever holds it drops it
  // on Disposed: the disposal must be over by then.
  auto owner = std::make_shared<Owner>(log);
  owner->AddDisposable(Note("entry"));
  std::shared_ptr<Owner> holder = owner;
  owner->Disposed().Subscribe([&](IObservableDisposable&) { holder.reset(); });
  owner->Disposed().Subscribe([&](IObservableDisposable&) { log.push_back("second handler"); });
  Owner* raw = owner.get();
  // From here `holder` is the only strong reference, so the first handler destroys the owner while
  // Disposed is still being raised. The second handler must run all the same, which means that
  // raising cannot rely on members of the owner.
  owner.reset();
  // Called through a raw pointer because a shared one would keep the owner alive and defeat the
  // test. After this call `raw` dangles and must not be used.
  raw->Dispose();
  EXPECT_EQ(holder, nullptr);
  EXPECT_THAT(log, ElementsAre("entry", "OnDispose", "second handler"));
}

TEST_F(DisposablesTest, AnEntryDisposedEarlyLeavesTheOwnerAndIsNotDisposedAgain) {
  auto owner = std::make_shared<Owner>(log);
  owner->AddDisposable(Note("kept"));
  // AddDisposable returns the wrapper it made around the callback; disposing that wrapper takes it
  // off the owner's list.
  std::shared_ptr<IObservableDisposable> early = owner->AddDisposable(Note("early"));
  ASSERT_NE(early, nullptr);
  early->Dispose();
  early->Dispose();  // a wrapper disposed twice runs its callback once
  EXPECT_EQ(owner->CompositeDisposable().Disposables().size(), 1u);
  owner->Dispose();
  EXPECT_THAT(log, ElementsAre("early", "kept", "OnDispose"));
}

// Newest first applies to entries added midway too. "adder" was registered last and runs first,
// "added" is then the newest and comes next, and "first" is last. A loop over a copy of the list
// would miss the new entry.
TEST_F(DisposablesTest, AnEntryAddedDuringDisposalIsReleasedInTheSamePass) {
  auto owner = std::make_shared<Owner>(log);
  owner->AddDisposable(Note("first"));
  owner->AddDisposable([&] {
    log.push_back("adder");
    EXPECT_NE(owner->AddDisposable(Note("added")), nullptr);
  });
  owner->Dispose();
  EXPECT_THAT(log, ElementsAre("adder", "added", "first", "OnDispose"));
}

TEST_F(DisposablesTest, DisposedOwnersRefuseRegistrationsAndASecondDispose) {
  auto owner = std::make_shared<Owner>(log);
  owner->onDispose = [&] {
    // By the time OnDispose runs the owner already counts as disposed, so registering is refused
    // here, while it still works from an entry's own callback.
    EXPECT_TRUE(owner->IsDisposed());
    EXPECT_EQ(owner->AddDisposable(Note("inside OnDispose")), nullptr);
  };
  EXPECT_FALSE(owner->IsDisposed());
  owner->Dispose();  // never registered anything
  EXPECT_TRUE(owner->IsDisposed());
  EXPECT_EQ(owner->AddDisposable(Note("late")), nullptr);
  owner->Dispose();

  // Looked up in the registry, so the expected message does not depend on how the type's name is
  // spelled.
  const std::string fullName =
      Base::Reflection::Registry::Global().TypeOf(typeid(Owner))->FullName();
  EXPECT_THAT(Messages(),
              ElementsAre("Try to add to disposed object", "Try to add to disposed object",
                          "Object already disposed " + fullName + " "));
  EXPECT_THAT(log, ElementsAre("OnDispose"));  // no callback ran, OnDispose ran once
  // The third line belongs to the second Dispose call, which is logged as an error.
  EXPECT_EQ(Captured().Lines()[2].type, Platform::LogType::Error);
}

TEST_F(DisposablesTest, ObservableEntriesAreWatchedAndReturnedEvenWhenRefused) {
  auto owner = std::make_shared<Owner>(log);
  auto child = std::make_shared<Owner>(log);
  // An observable entry is stored as it is, so the same pointer comes back and no wrapper is made.
  EXPECT_EQ(owner->AddDisposable(child), child);
  child->Dispose();  // disposed by someone else first
  EXPECT_TRUE(owner->CompositeDisposable().Disposables().empty());
  owner->Dispose();
  // One line from the child and one from the owner; the owner no longer listed the child and did
  // not dispose it again.
  EXPECT_THAT(log, ElementsAre("OnDispose", "OnDispose"));

  auto late = std::make_shared<Owner>(log);
  EXPECT_EQ(owner->AddDisposable(late), late);  // refused, but the argument comes back
  EXPECT_EQ(CountLog("Try to add to disposed object"), 1);
}

// The same entry listed twice is disposed once per listing, giving 2. Remove only takes an entry
// off the list, so `removed` adds nothing to the count, and a second Dispose of the composite
// leaves it at 2.
TEST_F(DisposablesTest, CompositeDisposesDuplicatesTwiceAndOnlyOnce) {
  CompositeDisposable composite;
  int disposals = 0;
  struct Counting : Base::IDisposable {
    explicit Counting(int& n) : count(n) {}
    void Dispose() override { ++count; }
    int& count;
  };
  auto entry = std::make_shared<Counting>(disposals);
  composite.Add(entry);
  composite.Add(entry);
  auto removed = std::make_shared<Counting>(disposals);
  composite.Add(removed);
  composite.Remove(removed.get());
  EXPECT_EQ(disposals, 0);
  composite.Dispose();
  EXPECT_EQ(disposals, 2);
  EXPECT_TRUE(composite.IsDisposed());

  composite.Dispose();
  EXPECT_EQ(composite.Add(entry), nullptr);
  EXPECT_EQ(composite.Add(Note("never")), nullptr);
  EXPECT_THAT(Messages(),
              ElementsAre("Try to dispose disposed composite object",
                          "Try to add to disposed object", "Try to add to disposed object"));
  EXPECT_EQ(disposals, 2);
  EXPECT_TRUE(log.empty());
}

TEST_F(DisposablesTest, AFailingEntryLeavesTheCompositeLiveWithTheEntryListed) {
  CompositeDisposable composite;
  composite.Add(Note("a"));
  composite.Add([] { throw std::runtime_error("boom"); });
  // The throwing entry is the newest and so the first to run; "a" is never reached. The exception
  // passes through to the caller, and both entries stay listed because an entry leaves the list
  // only once its disposal has succeeded.
  EXPECT_THROW(composite.Dispose(), std::runtime_error);
  EXPECT_FALSE(composite.IsDisposed());
  EXPECT_EQ(composite.Disposables().size(), 2u);
  EXPECT_TRUE(log.empty());
}

// Registers three kinds of resource that are not disposables themselves or come from other
// systems, then checks that one Dispose call ends each in its own way.
TEST_F(DisposablesTest, WrappersDestroySceneObjectsKillTweensAndEndSubscriptions) {
  auto owner = std::make_shared<Owner>(log);
  Platform::Ref<Platform::GameObject> object = CreateObject("spawned");
  owner->AddDisposable(object);
  bool completed = false;
  bool killed = false;
  Platform::Tween timer =
      Platform::Tweens::DelayedCall(1.0f, [&] { completed = true; }).OnKill([&] { killed = true; });
  owner->AddDisposable(timer);
  Base::Event<> event;
  int raised = 0;
  owner->AddDisposable(event.Subscribe([&] { ++raised; }));

  owner->Dispose();
  event.Raise();
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(timer.IsActive());
  EXPECT_TRUE(killed);
  EXPECT_TRUE(object);  // destroyed at the end of the frame
  Step(1);
  EXPECT_FALSE(object);
  // Two seconds pass the timer's 1 s delay, so a tween that had survived would have completed by
  // now.
  StepSeconds(2.0f);
  EXPECT_FALSE(completed);
}

TEST_F(DisposablesTest, TokensDisposeWhatTheyReplaceAndEmptyWhenTheirValueIsDisposed) {
  auto first = std::make_shared<Owner>(log);
  auto second = std::make_shared<Owner>(log);
  DisposableToken<Owner> token;
  token.SetValue(first);
  EXPECT_EQ(token.Value(), first);
  token.SetValue(second);
  // Replacing a value disposes the old one; the new one is left untouched.
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_FALSE(second->IsDisposed());
  EXPECT_EQ(token.Value(), second);

  token.SetValue(second);  // the same object again: disposed, and kept
  EXPECT_TRUE(second->IsDisposed());
  EXPECT_EQ(token.Value(), second);

  DisposableToken<> any;
  CompositeDisposable composite;
  any.SetValue(composite.Add(Note("wrapped")));
  any.Value()->Dispose();  // disposed elsewhere
  // The token watches its value and empties itself, so it does not go on handing out a disposed
  // object.
  EXPECT_EQ(any.Value(), nullptr);
  // On an empty token this does nothing: "wrapped" appears only once in the log.
  any.DisposeValue();
  EXPECT_THAT(log, ElementsAre("OnDispose", "OnDispose", "wrapped"));
}

}  // namespace
}  // namespace Quarn::Disposable
