// Drag-and-drop behaviours and the pointer-event proxies.
#include "framework/engine/scene/BaseDraggableObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "tests/framework/engine/scene/SceneKitFixture.h"

namespace Velmoor::Lib::Util {
namespace {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// Exercises dragging scene objects with made-up pointer events, mostly by calling the handlers
// directly and, in one fixture, through a scripted input source and the event system. Listeners
// append strings to a log, so the tests compare order as well as content. A drag runs from press
// through moves to release: the press reports a begin and lifts layers, moves shift the transform,
// and the release reports the end and restores layers. In the numbers used here, 108 pixels of
// pointer travel equal one world unit and the screen centre is the world origin. The last test
// covers components that pass pointer events on to subscribers.
class DragTest : public Quarn::SceneKitTests::SceneKitTest {
 protected:
  void SetUp() override {
    SceneKitTest::SetUp();
    Platform::SortingLayer::Define({"Default", "Items", "Drag"});
    item = CreateObject("Apple");
    item->AddComponent<Platform::SpriteRenderer>()->SetSortingLayerName("Items");
    child = CreateObject("Leaf", item->Transform());
    child->AddComponent<Platform::SpriteRenderer>()->SetSortingLayerName("Items");
    hidden = CreateObject("Seed", item->Transform());
    // Must be inactive before the press: the layer test expects the lift to pass over a child that
    // is off at that moment.
    hidden->SetActive(false);
    draggable = item->AddComponent<DraggableObject>();
    draggable->LayerOnDrag = 5;
    draggable->SortingLayerOnDrag = "Drag";
    draggable->BeginDrag().Subscribe([this](BaseDraggableObject& d) {
      events.push_back("begin");
      // A provisional value. The end listener overwrites it, so after a full drag the flag tells
      // whether both times were still set while end listeners ran.
      stampedDuringEnd = d.BeginDragTime().has_value();
    });
    draggable->Drag().Subscribe([this](BaseDraggableObject& d) {
      // Rounded so that the log can be compared as text. The position is read at the moment of the
      // call, which is how a test sees whether listeners run before or after the move.
      events.push_back("drag x=" + std::to_string(std::lround(d.Transform()->Position().x)));
    });
    draggable->EndDrag().Subscribe([this](BaseDraggableObject& d) {
      events.push_back("end");
      stampedDuringEnd = d.BeginDragTime().has_value() && d.EndDragTime().has_value();
    });
  }
  Vector3 Position() const { return item->Transform()->Position(); }

  Ref<Platform::GameObject> item, child, hidden;
  Ref<DraggableObject> draggable;
  std::vector<std::string> events;
  bool stampedDuringEnd = false;
};

TEST_F(DragTest, ADragReportsBeginMovesAndEndAndMovesWithTheFinger) {
  draggable->Shift = {0.0f, 0.5f};
  auto press = Pointer(Centre());
  draggable->OnPointerDown(*press);
  // The press turns the threshold off in its own event data, so the event system need not wait for
  // a minimum movement before it sends drags.
  EXPECT_FALSE(press->UseDragThreshold());
  // Shift is applied by the press itself, before any movement: y goes from 0 to 0.5.
  EXPECT_EQ(Position(), Vector3(0, 0.5f, 0));
  draggable->OnDrag(*Pointer(Centre() + Vector2(108, 0), {108, 0}));
  draggable->OnDrag(*Pointer(Centre() + Vector2(216, 0), {108, 0}));
  // The release carries a movement of its own, and that is applied too: three events of 108 pixels
  // make 3 units, although the log shows two drags.
  draggable->OnPointerUp(*Pointer(Centre() + Vector2(324, 0), {108, 0}));
  // Listeners see the position before each move; the last move comes after EndDrag.
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "drag x=0", "drag x=1", "end"}));
  EXPECT_NEAR(Position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(Position().y, 0.5f, 1e-4f);
  EXPECT_TRUE(stampedDuringEnd);
  // Both times last until the end listeners have run and are then cleared, so a listener that
  // needs them must read them during the call.
  EXPECT_FALSE(draggable->BeginDragTime());
  EXPECT_FALSE(draggable->EndDragTime());
  EXPECT_FALSE(draggable->Dragging());
}

TEST_F(DragTest, OnlyThePrimaryPointerDrags) {
  // The third argument is the pointer id. 0 is the primary pointer; a press by id 1 starts
  // nothing.
  draggable->OnPointerDown(*Pointer(Centre(), {}, 1));
  EXPECT_FALSE(draggable->Dragging());
  draggable->OnPointerDown(*Pointer(Centre(), {}, 0));
  // A second finger moves and lifts while pointer 0 holds the item. Neither event may move the
  // item or end the drag.
  draggable->OnDrag(*Pointer(Centre() + Vector2(108, 0), {108, 0}, 1));
  draggable->OnPointerUp(*Pointer(Centre(), {}, 1));
  EXPECT_TRUE(draggable->Dragging());
  EXPECT_EQ(Position(), Vector3(0, 0, 0));
  EXPECT_EQ(events, (std::vector<std::string>{"begin"}));
}

TEST_F(DragTest, InverseMovesAgainstTheFingerAndCenteredJumpsUnderIt) {
  draggable->Inverse = true;
  draggable->OnPointerDown(*Pointer(Centre()));
  draggable->OnDrag(*Pointer(Centre() + Vector2(108, 0), {108, 0}));
  EXPECT_NEAR(Position().x, -1.0f, 1e-4f);
  // Ends the first drag, so the settings below change while idle and the next press begins a new
  // one.
  draggable->OnPointerUp(*Pointer(Centre() + Vector2(108, 0)));

  draggable->Inverse = false;
  draggable->Centered = true;
  // Large on purpose, to show that Centered leaves Shift out: the press lands at 216/108 = 2 and
  // 108/108 = 1, where adding Shift would give 7 and 6.
  draggable->Shift = {5.0f, 5.0f};
  item->Transform()->SetPosition({0, 0, 2});
  draggable->OnPointerDown(*Pointer(Centre() + Vector2(216, 108)));
  EXPECT_NEAR(Position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(Position().y, 1.0f, 1e-4f);
  // The jump changes x and y; the depth set before the press is kept.
  EXPECT_EQ(Position().z, 2.0f);
}

TEST_F(DragTest, LayersAreLiftedAndRestored) {
  // Runs inside OnPointerDown, so it takes effect for the drag that is just starting. It governs
  // the sorting layer names; object layers still go back on release, as the checks below show.
  draggable->BeginDrag().Subscribe(
      [](BaseDraggableObject& d) { d.SetAutoRestoreSortingLayersOnEndDrag(false); });
  draggable->OnPointerDown(*Pointer(Centre()));
  EXPECT_EQ(item->Layer(), 5);
  EXPECT_EQ(child->Layer(), 5);
  EXPECT_EQ(hidden->Layer(), 0);  // inactive when the drag started
  EXPECT_EQ(child->GetComponent<Platform::SpriteRenderer>()->SortingLayerName(), "Drag");
  draggable->OnPointerUp(*Pointer(Centre()));
  EXPECT_EQ(child->Layer(), 0);
  EXPECT_EQ(child->GetComponent<Platform::SpriteRenderer>()->SortingLayerName(), "Drag");
  // A second lift keeps the names saved before the first.
  draggable->OnPointerDown(*Pointer(Centre()));
  draggable->OnPointerUp(*Pointer(Centre()));
  // At the second press the renderers already read "Drag". Saving the names again there would make
  // this call restore "Drag" instead of "Items".
  draggable->RestoreSortingLayers();
  EXPECT_EQ(child->GetComponent<Platform::SpriteRenderer>()->SortingLayerName(), "Items");
}

TEST_F(DragTest, RestoringSkipsChildrenDestroyedWhileHeld) {
  Ref<Platform::GameObject> second = CreateObject("Stem", item->Transform());
  draggable->OnPointerDown(*Pointer(Centre()));
  // The object is gone at once, so the release meets a child that was lifted at the press and no
  // longer exists. The other child shows that restoring still reaches the rest.
  Platform::Object::DestroyImmediate(child);
  draggable->OnPointerUp(*Pointer(Centre()));
  EXPECT_EQ(item->Layer(), 0);
  EXPECT_EQ(second->Layer(), 0);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(DragTest, TapsInterruptionsAndDisabling) {
  // A tap goes through begin and end in one call, including stamping and clearing the times and
  // putting the layer back.
  draggable->CallTap();
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
  EXPECT_TRUE(stampedDuringEnd);
  EXPECT_FALSE(draggable->BeginDragTime());
  EXPECT_EQ(item->Layer(), 0);
  events.clear();
  draggable->Interrupt();  // idle: still reported
  // An end without a begin is reported here as well, so listeners cannot count on the two being
  // paired.
  draggable->CallEndDrag(Base::DateTime::Now());
  EXPECT_EQ(events, (std::vector<std::string>{"end", "end"}));
  events.clear();
  draggable->OnPointerDown(*Pointer(Centre()));
  // Deactivating the object while it is held ends the drag within this call: the end is logged and
  // the layer restored without a Step.
  item->SetActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
  EXPECT_EQ(item->Layer(), 0);
  EXPECT_FALSE(draggable->Dragging());
}

TEST_F(DragTest, TheEventTriggerReportsAndMovesOnlyWhenAsked) {
  Ref<DraggableEventTrigger> trigger = CreateWith<DraggableEventTrigger>("Trigger");
  std::vector<std::string> seen;
  trigger->BeginDrag.AddListener(
      [&](std::shared_ptr<Platform::PointerEventData>) { seen.push_back("begin"); });
  trigger->Drag.AddListener([&](std::shared_ptr<Platform::PointerEventData> d) {
    seen.push_back("drag");
    // The trigger itself just reports. The object moves because the listener hands the data to
    // Process; without this line it would stay at x = 0.
    trigger->Process(*d);
  });
  trigger->EndDrag.AddListener([&](std::shared_ptr<Platform::PointerEventData> d) {
    seen.push_back(d ? "end" : "end without data");
  });
  trigger->OnPointerDown(*Pointer(Centre()));
  trigger->OnDrag(*Pointer(Centre() + Vector2(108, 0), {108, 0}));
  EXPECT_NEAR(trigger->Transform()->Position().x, 1.0f, 1e-4f);
  // Disabling ends the drag with no pointer event behind it, so EndDrag passes a null pointer. Its
  // listeners must test the argument before using it.
  trigger->SetEnabled(false);
  EXPECT_EQ(seen, (std::vector<std::string>{"begin", "drag", "end without data"}));
}

// The button variant through the event system: a tap starts nothing; a movement past the drag
// threshold does.
class DragThroughInputTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    // Shared between Input and the fixture, so a test can go on scripting the pointer after
    // handing it over.
    pointer = std::make_shared<Platform::ScriptedPointerInput>();
    Platform::Input::SetSource(pointer);
    Ref<Platform::GameObject> root = CreateObject("EventSystem");
    root->AddComponent<Platform::EventSystem>();
    root->AddComponent<Platform::StandaloneInputModule>();
    Ref<Platform::GameObject> button = CreateObject("Button");
    // Gives the button an area that the pointer can hit.
    button->AddComponent<Platform::BoxCollider2D>();
    forButton = button->AddComponent<DraggableObjectForButton>();
    forButton->BeginDrag().Subscribe(
        [this](BaseDraggableObject&) { events.push_back("button begin"); });
    forButton->EndDrag().Subscribe(
        [this](BaseDraggableObject&) { events.push_back("button end"); });
    item->SetActive(false);
    Step();
  }
  std::shared_ptr<Platform::ScriptedPointerInput> pointer;
  Ref<DraggableObjectForButton> forButton;
};

TEST_F(DragThroughInputTest, TheButtonVariantStartsOnlyPastTheThreshold) {
  // Drops anything logged during setup, since the check after the tap needs an empty log.
  events.clear();
  pointer->Tap(Centre());
  Step(3);
  EXPECT_TRUE(events.empty());
  pointer->Press(Centre());
  Step();
  // 54 pixels are already past the threshold and equal 0.5 units. That stretch counts twice, once
  // at the start and once in the first drag; the next 54 pixels add 0.5, which gives the 1.5
  // expected at the end.
  pointer->MoveTo(Centre() + Vector2(54, 0));
  Step();
  pointer->MoveTo(Centre() + Vector2(108, 0));
  Step();
  pointer->Release(Centre() + Vector2(108, 0));
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"button begin", "button end"}));
  // The start moves by its event's movement and the engine's first drag does again.
  EXPECT_NEAR(forButton->Transform()->Position().x, 1.5f, 1e-3f);
}

// ---- proxies -----------------------------------------------------------------------------------

class ProxyTest : public Quarn::SceneKitTests::SceneKitTest {};

// Despite the name, SimpleClickableBehaviour forwards both pointers, as "click 1" shows.
// SimpleDraggableBehaviour and ColliderEventTrigger are the ones that pass on pointer 0 alone.
TEST_F(ProxyTest, ProxiesForwardEveryPointerAndTheSimpleBehavioursThePrimaryOne) {
  Ref<Platform::GameObject> object = CreateObject("Target");
  auto proxy = object->AddComponent<Quarn::Components::Events::PointerEventProxyComponent>();
  auto draggableBehaviour = object->AddComponent<DraggableBehaviour>();
  auto clickable = object->AddComponent<SimpleClickableBehaviour>();
  auto simple = object->AddComponent<SimpleDraggableBehaviour>();
  auto trigger = object->AddComponent<ColliderEventTrigger>();
  std::vector<std::string> seen;
  // Builds a labelled listener. The label is captured by copy because the parameter is gone once
  // note returns; the log is captured by reference.
  auto note = [&](std::string what) {
    return [&seen, what](Platform::PointerEventData& d) {
      seen.push_back(what + std::to_string(d.PointerId()));
    };
  };
  proxy->PointerDown.Subscribe(note("proxy down "));
  proxy->Drag.Subscribe(note("proxy drag "));
  draggableBehaviour->InitializePotentialDragHandler.Subscribe(note("behaviour potential "));
  clickable->PointerClicked.Subscribe(note("click "));
  simple->PointerDown.Subscribe(note("simple down "));
  simple->PointerClick.Subscribe(note("simple click "));
  simple->PointerUp.Subscribe(note("simple up "));
  trigger->OnPointerEnterEvent.AddListener([&](std::shared_ptr<Platform::PointerEventData> d) {
    seen.push_back("enter " + std::to_string(d->PointerId()));
  });
  // The secondary pointer goes first, so its four entries stand ahead of the seven from the
  // primary one and a wrongly forwarded event shows up at once.
  for (const int id : {1, 0}) {
    auto data = Pointer(Centre(), {}, id);
    proxy->OnPointerDown(*data);
    proxy->OnDrag(*data);
    draggableBehaviour->OnInitializePotentialDrag(*data);
    clickable->OnPointerClick(*data);
    simple->OnPointerDown(*data);
    simple->OnPointerClick(*data);
    trigger->OnPointerEnter(*data);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"proxy down 1", "proxy drag 1", "behaviour potential 1",
                                            "click 1", "proxy down 0", "proxy drag 0",
                                            "behaviour potential 0", "click 0", "simple down 0",
                                            "simple click 0", "enter 0"}));
  // A release that ended a drag is no click, but still an up.
  seen.clear();
  auto ending = Pointer(Centre(), {}, 0);
  // Marks the event as the release of a drag. The id is 0, so the missing click comes from this
  // flag and not from the pointer filter.
  ending->SetDragging(true);
  simple->OnPointerUp(*ending);
  simple->OnPointerClick(*ending);
  EXPECT_EQ(seen, (std::vector<std::string>{"simple up 0"}));
}

}  // namespace
}  // namespace Velmoor::Lib::Util
