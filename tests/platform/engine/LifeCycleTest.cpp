/*
 * Checks when scripts are woken, enabled, started, updated and destroyed, and in which order,
 * above all when a callback changes the world while the engine is working on it. LoggingScript and
 * QuietScript append name and event to the shared ScriptEvents() list and then run an optional
 * hook such as onUpdate; the tests read the list through Take(), which also empties it, so a
 * comparison covers only what happened since the last one. Destroy waits for the end of the frame,
 * whereas DestroyImmediate acts during the call, and many expected sequences rest on that
 * difference.
 */
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/ExecutionOrder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"
#include "tests/platform/engine/ScriptLog.h"

namespace Platform::Testing {
namespace {

using Events = std::vector<std::string>;

class LifeCycle : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ScriptEvents().clear();
    Time::SetFixedDeltaTime(1000.0f);  // no FixedUpdate noise unless a test asks for it
  }
  Events Take() {
    Events events = std::move(ScriptEvents());
    ScriptEvents().clear();
    return events;
  }
  // QuietScript puts no Update or LateUpdate events in the list, which keeps the expected
  // sequences to the life-cycle calls.
  Ref<QuietScript> Quiet(const std::string& name, Ref<Transform> parent = {}) {
    return CreateWith<QuietScript>(name, parent);
  }
};

TEST_F(LifeCycle, AwakeAndOnEnableRunDuringAddComponentStartBeforeFirstUpdate) {
  // Undoes the fixture's huge fixed step, as this test wants a FixedUpdate. A plain Step() is too
  // short to reach 0.02; the explicit one later completes it.
  Time::SetFixedDeltaTime(0.02f);
  Ref<GameObject> a = CreateObject("A");
  a->AddComponent<LoggingScript>();
  EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Events{"A.Start", "A.Update", "A.LateUpdate"}));
  Step(1, 0.02f);
  EXPECT_EQ(Take(), (Events{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifeCycle, InactiveObjectAwakesOnFirstActivationOnly) {
  Ref<GameObject> a = CreateObject("A");
  a->SetActive(false);
  // Added while the object is inactive, so Awake is postponed to the first activation; the second
  // activation brings OnEnable alone.
  a->AddComponent<QuietScript>();
  Step();
  EXPECT_TRUE(Take().empty());
  a->SetActive(true);
  a->SetActive(false);
  a->SetActive(true);
  EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Events{"A.Start"}));
}

TEST_F(LifeCycle, DeactivatingAParentDisablesTheSubtreeInHierarchyOrder) {
  Ref<QuietScript> root = Quiet("Root");
  Ref<QuietScript> child = Quiet("Child", root->Transform());
  Quiet("Grandchild", child->Transform());
  Ref<QuietScript> sibling = Quiet("Sibling", root->Transform());
  // Already inactive when the root goes down, so it hears nothing; its own flag also keeps it off
  // when the root comes back.
  sibling->GameObject()->SetActive(false);
  Take();
  root->GameObject()->SetActive(false);
  EXPECT_EQ(Take(), (Events{"Root.OnDisable", "Child.OnDisable", "Grandchild.OnDisable"}));
  EXPECT_FALSE(child->GameObject()->ActiveInHierarchy());
  EXPECT_TRUE(child->GameObject()->ActiveSelf());
  root->GameObject()->SetActive(true);
  EXPECT_EQ(Take(), (Events{"Root.OnEnable", "Child.OnEnable", "Grandchild.OnEnable"}));
}

TEST_F(LifeCycle, DisabledComponentAwakesButIsNotEnabledOrStarted) {
  Ref<GameObject> a = CreateObject("A");
  Ref<QuietScript> script = a->AddComponent<QuietScript>();
  script->onAwake = nullptr;
  Take();
  script->SetEnabled(false);
  EXPECT_EQ(Take(), (Events{"A.OnDisable"}));
  Step();
  EXPECT_TRUE(Take().empty());  // disabled before its first frame: no Start yet
  script->SetEnabled(true);
  Step();
  EXPECT_EQ(Take(), (Events{"A.OnEnable", "A.Start"}));
  EXPECT_TRUE(script->IsActiveAndEnabled());
}

TEST_F(LifeCycle, ComponentAddedDuringUpdateStartsNextFrame) {
  Ref<LoggingScript> spawner = CreateWith<LoggingScript>("Spawner");
  bool spawned = false;
  spawner->onUpdate = [&](LoggingScript& self) {
    if (spawned) return;
    spawned = true;
    // The label is set after AddComponent has returned, too late for Awake and OnEnable, which log
    // the object's name. The new script is also left out of the rest of this frame: no Update or
    // LateUpdate of its own.
    self.GameObject()->AddComponent<LoggingScript>()->label = "New";
  };
  Take();
  Step();
  // The new script's Awake/OnEnable ran inside AddComponent, under the spawner's name.
  EXPECT_EQ(Take(), (Events{"Spawner.Start", "Spawner.Update", "Spawner.Awake", "Spawner.OnEnable",
                            "Spawner.LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (Events{"New.Start", "Spawner.Update", "New.Update", "Spawner.LateUpdate",
                            "New.LateUpdate"}));
}

TEST_F(LifeCycle, DeferredDestroyKeepsObjectFindableUntilTheFrameEnds) {
  Ref<GameObject> parent = CreateObject("Parent");
  Ref<QuietScript> child = Quiet("Child", parent->Transform());
  Ref<QuietScript> other = Quiet("Other", parent->Transform());
  Take();
  other->onUpdate = nullptr;
  // Only marks the object. Until the frame ends it still counts as a child, can be found, and even
  // gets its Start.
  Object::Destroy(child->GameObject());
  EXPECT_TRUE(child);
  EXPECT_EQ(parent->Transform()->ChildCount(), 2);
  EXPECT_EQ(child->Transform()->GetSiblingIndex(), 0);
  EXPECT_TRUE(GameObject::Find("Parent/Child"));
  EXPECT_EQ(parent->GetComponentsInChildren<QuietScript>().size(), 2u);
  Step();
  EXPECT_FALSE(child);
  EXPECT_EQ(parent->Transform()->ChildCount(), 1);
  EXPECT_FALSE(GameObject::Find("Child"));
  EXPECT_EQ(Take(), (Events{"Child.Start", "Other.Start", "Child.OnDisable", "Child.OnDestroy"}));
}

TEST_F(LifeCycle, DestroyingAnObjectRunsOnDisableForTheSubtreeThenOnDestroy) {
  Ref<QuietScript> root = Quiet("Root");
  Quiet("Child", root->Transform());
  Step();
  Take();
  Object::Destroy(root->GameObject());
  Step();
  EXPECT_EQ(Take(),
            (Events{"Root.OnDisable", "Child.OnDisable", "Root.OnDestroy", "Child.OnDestroy"}));
}

TEST_F(LifeCycle, DelayedDestroyWaitsForGameTime) {
  Ref<GameObject> a = CreateObject("A");
  Object::Destroy(a, 0.5f);
  StepSeconds(0.4f);
  EXPECT_TRUE(a);
  Time::SetTimeScale(0);
  // A full second passes with time stopped, which adds nothing to the delay. The 0.15 that follows
  // takes game time to 0.55, past the 0.5 asked for.
  StepSeconds(1.0f);
  EXPECT_TRUE(a);
  Time::SetTimeScale(1);
  StepSeconds(0.15f);
  EXPECT_FALSE(a);
}

TEST_F(LifeCycle, OnDestroyRunsOnlyIfAwakeRan) {
  Ref<GameObject> a = CreateObject("A");
  a->SetActive(false);
  a->AddComponent<QuietScript>();
  Object::Destroy(a);
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifeCycle, DestroyingAComponentLeavesItsObject) {
  Ref<GameObject> a = CreateObject("A");
  Ref<QuietScript> script = a->AddComponent<QuietScript>();
  Take();
  Object::Destroy(script);
  EXPECT_TRUE(a->GetComponent<QuietScript>());
  Step();
  EXPECT_FALSE(script);
  EXPECT_TRUE(a);
  EXPECT_FALSE(a->GetComponent<QuietScript>());
  EXPECT_EQ(Take(), (Events{"A.Start", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifeCycle, DestroyInsideCallbacksAndOfTheObjectBeingIteratedIsSafe) {
  // A destroys itself and B immediately in Update; B comes later in the update list.
  Ref<LoggingScript> a = CreateWith<LoggingScript>("A");
  Ref<LoggingScript> b = CreateWith<LoggingScript>("B");
  Step();
  Take();
  // B is a LoggingScript that has yet to update in this frame, so a missing B.Update shows the
  // update pass skips a script destroyed under it. A is gone too before its LateUpdate.
  a->onUpdate = [b](LoggingScript& self) {
    Object::DestroyImmediate(b->GameObject());
    Object::DestroyImmediate(self.GameObject());
  };
  Step();
  EXPECT_EQ(Take(),
            (Events{"A.Update", "B.OnDisable", "B.OnDestroy", "A.OnDisable", "A.OnDestroy"}));
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

// A child that a callback adds to a subtree being destroyed goes with it.
TEST_F(LifeCycle, AChildAddedByACallbackDuringADestroyGoesWithTheTree) {
  Ref<QuietScript> root = Quiet("Root");
  Ref<QuietScript> child = Quiet("Child", root->Transform());
  Ref<GameObject> late;
  // Runs after Root.OnDestroy, when the tree is already coming down; the new child is still found
  // and destroyed, as the empty handle at the end shows.
  child->onDestroy = [&late, root](LoggingScript&) {
    late = GameObject::Create("Late");
    late->Transform()->SetParent(root->Transform(), false);
  };
  Take();
  Object::DestroyImmediate(root->GameObject());
  EXPECT_EQ(Take(),
            (Events{"Root.OnDisable", "Child.OnDisable", "Root.OnDestroy", "Child.OnDestroy"}));
  EXPECT_FALSE(root);
  EXPECT_FALSE(child);
  EXPECT_FALSE(late);
}

// A scripted child a callback adds to a tree being destroyed is destroyed like the others: its
// script hears OnDisable and OnDestroy.
TEST_F(LifeCycle, AScriptedChildAddedDuringADestroyHearsItsOwnDestroy) {
  Ref<QuietScript> root = Quiet("Root");
  Ref<QuietScript> late;
  // Root's OnDisable comes first, so Late joins during the disabling pass. It wakes at once and is
  // taken down after Root.OnDestroy with a full pair of callbacks of its own.
  root->onDisable = [this, &late, root](LoggingScript&) {
    late = CreateWith<QuietScript>("Late", root->Transform());
  };
  Take();
  Object::DestroyImmediate(root->GameObject());
  EXPECT_EQ(Take(), (Events{"Root.OnDisable", "Late.Awake", "Late.OnEnable", "Root.OnDestroy",
                            "Late.OnDisable", "Late.OnDestroy"}));
  EXPECT_FALSE(late);
}

// A child a callback moves out of a tree being destroyed has had its OnDisable: it goes with the
// tree rather than stay behind as an object whose scripts are dead.
TEST_F(LifeCycle, AChildMovedOutDuringADestroyGoesToo) {
  Ref<GameObject> keeper = CreateObject("Keeper");
  Ref<QuietScript> root = Quiet("Root");
  Ref<QuietScript> child = Quiet("Child", root->Transform());
  root->onDestroy = [child, keeper](LoggingScript&) {
    // By now Child has had OnDisable, so moving it to Keeper does not save it, and Keeper ends
    // with no children.
    child->Transform()->SetParent(keeper->Transform(), false);
  };
  Step();
  Take();
  Object::Destroy(root->GameObject());
  Step();
  EXPECT_EQ(Take(),
            (Events{"Root.OnDisable", "Child.OnDisable", "Root.OnDestroy", "Child.OnDestroy"}));
  EXPECT_FALSE(root);
  EXPECT_FALSE(child);
  EXPECT_TRUE(keeper);
  EXPECT_EQ(keeper->Transform()->ChildCount(), 0);
}

// The objects destroyed at a frame's end go together: each hears its callbacks in the order its
// Destroy was called, and the siblings left keep their order.
TEST_F(LifeCycle, ObjectsDestroyedAtTheFramesEndGoTogetherInTheOrderAsked) {
  Ref<GameObject> parent = CreateObject("Parent");
  std::vector<Ref<QuietScript>> children;
  for (const char* name : {"A", "B", "C", "D", "E"})
    children.push_back(Quiet(name, parent->Transform()));
  Ref<QuietScript> root = Quiet("Root");
  int countSeen = -1;
  // D is the first destroyed, and it still counts five children: the objects leave their parent
  // together after the callbacks, not one at a time.
  children[3]->onDestroy = [&countSeen, parent](LoggingScript&) {
    countSeen = parent->Transform()->ChildCount();
  };
  Step();
  Take();
  Object::Destroy(children[3]->GameObject());
  Object::Destroy(root->GameObject());
  // A is asked for after Root, so its callbacks come after Root's, whatever its place among the
  // siblings.
  Object::Destroy(children[0]->GameObject());
  Object::Destroy(children[3]->GameObject());  // twice: once
  Object::Destroy(children[2]->GameObject());
  Step();
  EXPECT_EQ(Take(), (Events{"D.OnDisable", "D.OnDestroy", "Root.OnDisable", "Root.OnDestroy",
                            "A.OnDisable", "A.OnDestroy", "C.OnDisable", "C.OnDestroy"}));
  EXPECT_EQ(countSeen, 5) << "in place until the pass ends";
  ASSERT_EQ(parent->Transform()->ChildCount(), 2);
  EXPECT_EQ(parent->Transform()->GetChild(0)->Name(), "B");
  EXPECT_EQ(parent->Transform()->GetChild(1)->Name(), "E");
  EXPECT_FALSE(root);
}

TEST_F(LifeCycle, SetActiveFalseInsideOnEnableAndAddComponentInsideAwake) {
  Ref<GameObject> a = CreateObject("A");
  a->SetActive(false);
  Ref<LoggingScript> first = a->AddComponent<LoggingScript>();
  // Label and hooks can be set before Awake because the object is inactive; they are in force when
  // SetActive(true) wakes it.
  first->label = "First";
  first->onAwake = [](LoggingScript& self) {
    self.GameObject()->AddComponent<QuietScript>()->label = "Added";
  };
  // Switching the object off from inside OnEnable disables both scripts at once, First and then
  // Added, so the outer SetActive(true) ends with the object inactive.
  first->onEnable = [](LoggingScript& self) { self.GameObject()->SetActive(false); };
  a->SetActive(true);
  // Added woke inside First's Awake, before it had its label.
  EXPECT_EQ(Take(), (Events{"First.Awake", "A.Awake", "A.OnEnable", "First.OnEnable",
                            "First.OnDisable", "Added.OnDisable"}));
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(first->IsActiveAndEnabled());
}

TEST_F(LifeCycle, ErrorInACallbackIsLoggedAndTheFrameGoesOn) {
  Ref<LoggingScript> a = CreateWith<LoggingScript>("A");
  CreateWith<QuietScript>("B");
  // The event is logged before the hook throws, so A.Update is in the list; A's LateUpdate in the
  // same frame shows the script is not dropped.
  a->onUpdate = [](LoggingScript&) { throw std::runtime_error("boom"); };
  Take();
  Step();
  EXPECT_EQ(Take(), (Events{"A.Start", "B.Start", "A.Update", "A.LateUpdate"}));
  EXPECT_TRUE(ExpectLog("boom", LogType::Exception));
}

class Early : public QuietScript {};
class Late : public QuietScript {};

TEST_F(LifeCycle, ExecutionOrderSortsStartAndUpdateEqualOrdersKeepCreationOrder) {
  ExecutionOrder::Set<Early>(-10);
  ExecutionOrder::Set<Late>(10);
  // Created first but given order 10, so it starts last; Q1 and Q2 share an order and keep the
  // sequence in which they were made.
  CreateWith<Late>("L");
  CreateWith<QuietScript>("Q1");
  CreateWith<Early>("E");
  CreateWith<QuietScript>("Q2");
  Take();
  Step();
  EXPECT_EQ(Take(), (Events{"E.Start", "Q1.Start", "Q2.Start", "L.Start"}));
  // The order belongs to the type, not to an object in this world, so it is set back for later
  // tests.
  ExecutionOrder::Set<Early>(0);
  ExecutionOrder::Set<Late>(0);
}

TEST_F(LifeCycle, ApplicationMessagesReachScriptsOfActiveObjects) {
  Quiet("A");
  Ref<QuietScript> b = Quiet("B");
  b->GameObject()->SetActive(false);
  Take();
  Application::SimulatePause(true);
  Application::SimulateFocus(false);
  Application::Quit();
  EXPECT_EQ(Take(), (Events{"A.Pause", "A.Unfocus", "A.Quit"}));
  EXPECT_FALSE(Application::IsFocused());
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(LifeCycle, EngineShutdownRunsOnDisableAndOnDestroy) {
  Quiet("A");
  Take();
  // Called by hand to shut the engine down. The events are read before SetUp, which clears them,
  // and SetUp is run again because the test framework calls TearDown once more after the body.
  TearDown();
  EXPECT_EQ(Take(), (Events{"A.OnDisable", "A.OnDestroy"}));
  SetUp();
}

}  // namespace
}  // namespace Platform::Testing
