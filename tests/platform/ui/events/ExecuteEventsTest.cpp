/*
 * Sends events straight through ExecuteEvents, EventSystem and EventTrigger, with no pointer input
 * and no frames in between. A test builds objects with recording handlers, fires an event and
 * compares EventLog() with the expected "Name:Event" entries, whose order is the order of the
 * calls. The log is shared by the handlers, so it is cleared during setup and again wherever a
 * test checks in two stages. The fixture's system and pointer data belong together: selection made
 * through the data shows up in the system.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "tests/platform/ui/events/EventsFixture.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ExecuteEventsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EventLog().clear();
    system = CreateWith<EventSystem>("EventSystem");
    // Held by a shared_ptr because Share() must return this very pointer; for data that lives on
    // the stack Share() throws.
    data = std::make_shared<PointerEventData>(system);
  }
  Ref<EventSystem> system;
  std::shared_ptr<PointerEventData> data;
};

TEST_F(ExecuteEventsTest, EveryEnabledHandlerOfTheObjectGetsTheEventInComponentOrder) {
  Ref<GameObject> object = CreateObject("Object");
  object->AddComponent<PressHandler>();
  // Of the four components two may answer a click: PressHandler and the second ClickHandler. The
  // disabled one is passed over and HoverHandler takes no clicks, hence two entries and not three.
  object->AddComponent<ClickHandler>()->SetEnabled(false);
  object->AddComponent<ClickHandler>();
  object->AddComponent<HoverHandler>();
  EXPECT_TRUE(ExecuteEvents::Execute(object, *data, ExecuteEvents::PointerClickHandler));
  EXPECT_THAT(EventLog(), ElementsAre("Object:Click", "Object:Click"));
  EventLog().clear();

  // Execute reports whether a handler took the event. It returns false without logging an entry
  // for an object with no matching handler, an inactive object and a null reference.
  EXPECT_FALSE(ExecuteEvents::Execute(object, *data, ExecuteEvents::DropHandler));
  object->SetActive(false);
  EXPECT_FALSE(ExecuteEvents::Execute(object, *data, ExecuteEvents::PointerClickHandler));
  EXPECT_FALSE(
      ExecuteEvents::Execute(Ref<GameObject>(), *data, ExecuteEvents::PointerClickHandler));
  EXPECT_THAT(EventLog(), IsEmpty());
}

TEST_F(ExecuteEventsTest, AFailingHandlerIsLoggedAndTheNextOneStillRuns) {
  Ref<GameObject> object = CreateObject("Object");
  // The log still holds two entries, so a handler records its event before it runs its reaction,
  // and the exception ends that one call without ending the dispatch.
  object->AddComponent<ClickHandler>()->reaction = [](const std::string&, BaseEventData&) {
    throw std::runtime_error("broken handler");
  };
  object->AddComponent<ClickHandler>();
  EXPECT_TRUE(ExecuteEvents::Execute(object, *data, ExecuteEvents::PointerClickHandler));
  EXPECT_THAT(EventLog(), ElementsAre("Object:Click", "Object:Click"));
  EXPECT_TRUE(ExpectLog("broken handler", LogType::Exception));
}

TEST_F(ExecuteEventsTest, PointerEventsRefuseOtherData) {
  Ref<GameObject> object = CreateWith<ClickHandler>("Object")->GameObject();
  // A click handler expects PointerEventData. Plain BaseEventData is turned down with a logged
  // message before the handler is entered, so the event log stays empty.
  BaseEventData plain(system);
  ExecuteEvents::Execute(object, plain, ExecuteEvents::PointerClickHandler);
  EXPECT_THAT(EventLog(), IsEmpty());
  EXPECT_TRUE(ExpectLog("Invalid type"));
}

TEST_F(ExecuteEventsTest, HierarchySearchStopsAtTheFirstObjectWithAHandler) {
  Ref<GameObject> top = CreateWith<ClickHandler>("Top")->GameObject();
  Ref<GameObject> middle = CreateObject("Middle", top->Transform());
  middle->AddComponent<ClickHandler>();
  Ref<GameObject> leaf = CreateObject("Leaf", middle->Transform());
  // The search starts at the object itself and climbs. Leaf has no handler, so Middle answers and
  // Top is not reached; with no drop handler on the whole chain the result is null.
  EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(leaf), middle);
  EXPECT_FALSE(ExecuteEvents::GetEventHandler<IDropHandler>(leaf));
  EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(leaf, *data, ExecuteEvents::PointerClickHandler),
            middle);
  EXPECT_THAT(EventLog(), ElementsAre("Middle:Click"));
  // A disabled handler does not count in the search either, so the climb now goes on to Top.
  middle->GetComponent<ClickHandler>()->SetEnabled(false);
  EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(leaf), top);
}

TEST_F(ExecuteEventsTest, SelectionSendsDeselectThenSelectOncePerChange) {
  Ref<GameObject> a = CreateWith<SelectionHandler>("A")->GameObject();
  Ref<GameObject> b = CreateWith<SelectionHandler>("B")->GameObject();
  system->SetSelectedGameObject(a);
  // Selecting the object that is already selected sends nothing. The four calls therefore give
  // A:Select, no entry, A:Deselect with B:Select, and B:Deselect.
  system->SetSelectedGameObject(a);
  system->SetSelectedGameObject(b, data.get());
  system->SetSelectedGameObject(nullptr);
  EXPECT_THAT(EventLog(), ElementsAre("A:Select", "A:Deselect", "B:Select", "B:Deselect"));
  EXPECT_FALSE(system->CurrentSelectedGameObject());
}

TEST_F(ExecuteEventsTest, SelectingFromASelectHandlerIsRefused) {
  Ref<SelectionHandler> a = CreateWith<SelectionHandler>("A");
  Ref<GameObject> b = CreateWith<SelectionHandler>("B")->GameObject();
  // Runs inside the outer SetSelectedGameObject call, while the system is still selecting A. The
  // inner call logs an error and changes nothing, and the flag is down again once the outer call
  // returns.
  a->reaction = [&](const std::string& event, BaseEventData&) {
    if (event == "Select") system->SetSelectedGameObject(b);
  };
  system->SetSelectedGameObject(a->GameObject());
  EXPECT_EQ(system->CurrentSelectedGameObject(), a->GameObject());
  EXPECT_TRUE(
      ExpectLog("Attempting to select B while already selecting an object.", LogType::Error));
  EXPECT_FALSE(system->AlreadySelecting());
}

TEST_F(ExecuteEventsTest, EventDataSharesAndSelectsThroughItsSystem) {
  Ref<GameObject> a = CreateObject("A");
  // The selection is kept by the system, so setting it through the data changes what the system
  // reports.
  data->SetSelectedObject(a);
  EXPECT_EQ(data->SelectedObject(), a);
  EXPECT_EQ(system->CurrentSelectedGameObject(), a);
  EXPECT_EQ(data->Share<PointerEventData>(), data);
  BaseEventData onStack(system);
  EXPECT_THROW(onStack.Share(), Base::InvalidOperationException);
  data->Use();
  EXPECT_TRUE(data->Used());
  data->Reset();
  EXPECT_FALSE(data->Used());
}

TEST_F(ExecuteEventsTest, EventTriggerRunsTheEntriesOfTheEventsKindInOrder) {
  Ref<EventTrigger> trigger = CreateWith<EventTrigger>("Trigger");
  std::vector<std::string> calls;
  auto add = [&](EventTriggerType type, std::string name) {
    trigger->Triggers().push_back({type, {}});
    calls.reserve(8);
    return name;
  };
  add(EventTriggerType::PointerDown, "down");
  add(EventTriggerType::PointerClick, "click 1");
  add(EventTriggerType::PointerClick, "click 2");
  // Listeners go on once the list stands (growing the list copies its entries).
  std::vector<std::string> names = {"down", "click 1", "click 2"};
  // Pairs names[i] with the entry at the same index, so both lists must keep the same order. Each
  // listener copies its name, since the loop's index is gone when it runs; calls and data are
  // captured by reference and outlive the dispatches below.
  for (std::size_t i = 0; i < names.size(); ++i)
    trigger->Triggers()[i].callback.AddListener(
        [&, name = names[i]](std::shared_ptr<BaseEventData> d) {
          calls.push_back(name + (d == data ? " with the data" : " with other data"));
        });

  ExecuteEvents::Execute(trigger->GameObject(), *data, ExecuteEvents::PointerClickHandler);
  // No entry has the kind PointerUp, so this adds nothing and calls still holds just the two
  // clicks.
  ExecuteEvents::Execute(trigger->GameObject(), *data, ExecuteEvents::PointerUpHandler);
  EXPECT_THAT(calls, ElementsAre("click 1 with the data", "click 2 with the data"));
  calls.clear();
  ExecuteEvents::Execute(trigger->GameObject(), *data, ExecuteEvents::PointerDownHandler);
  EXPECT_THAT(calls, ElementsAre("down with the data"));
}

}  // namespace
}  // namespace Platform::Testing
