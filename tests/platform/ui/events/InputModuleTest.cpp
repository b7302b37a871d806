/*
 * Plays pointer and key input into the event system and checks which handlers hear of it, in what
 * order and with what data. Input is given to the simulated pointer first and takes effect when
 * Step() runs a frame; TapAt() and DragAlong() bundle whole gestures. Targets are boxes in screen
 * coordinates, where a child passes events it does not handle up to its parents. TakeLog() returns
 * the entries gathered so far and empties the log, so each check covers only what happened since
 * the one before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "tests/platform/ui/events/EventsFixture.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InputModuleTest : public EventSystemTest {};

TEST_F(InputModuleTest, ATapSendsDownUpAndOneClick) {
  Box<PressHandler>("Button", Rect(100, 100, 100, 50));
  TapAt({150, 120});
  // The extra idle frames would show a click or release that was sent twice.
  Step(3);
  EXPECT_THAT(TakeLog(), ElementsAre("Button:Down", "Button:Up", "Button:Click"));
}

TEST_F(InputModuleTest, ATouchTapEntersPressesClicksAndExits) {
  Box<PressHandler, HoverHandler>("Button", Rect(100, 100, 100, 50));
  // The second argument is the finger's id and makes this a touch; without it the mouse is used. A
  // finger stops hovering when it lifts, so the tap ends with an Exit.
  TapAt({150, 120}, 0);
  EXPECT_THAT(TakeLog(), ElementsAre("Button:Enter", "Button:Down", "Button:Up", "Button:Click",
                                     "Button:Exit"));
  // A lifted finger leaves no pointer behind.
  EXPECT_FALSE(system->IsPointerOverGameObject(0));
}

TEST_F(InputModuleTest, ASecondFingerIsItsOwnPointer) {
  Box<PressHandler>("A", Rect(0, 0, 100, 100));
  Box<PressHandler>("B", Rect(200, 0, 100, 100));
  pointer->Press({50, 50}, 0);
  pointer->Press({250, 50}, 1);
  Step();
  pointer->Release({50, 50}, 0);
  pointer->Release({250, 50}, 1);
  Step(3);
  // Both fingers change in the same frame, and each is handled to the end before the next: A gets
  // its Up and Click before B hears of its release.
  EXPECT_THAT(TakeLog(), ElementsAre("A:Down", "B:Down", "A:Up", "A:Click", "B:Up", "B:Click"));
}

TEST_F(InputModuleTest, PressBubblesToTheFirstHandlerUpTheHierarchy) {
  Ref<GameObject> grandparent = Box<PressHandler>("Grandparent", Rect(0, 0, 500, 500));
  Ref<GameObject> parent =
      Box<PressHandler>("Parent", Rect(0, 0, 400, 400), grandparent->Transform());
  // A box without handlers, lying in front of Parent. It is what the pointer hits, and the press
  // climbs from it to Parent and stops there, so Grandparent gets nothing.
  Box<>("Icon", Rect(0, 0, 100, 100), parent->Transform(), 1);
  TapAt({50, 50});
  EXPECT_THAT(TakeLog(), ElementsAre("Parent:Down", "Parent:Up", "Parent:Click"));
}

TEST_F(InputModuleTest, AClickHandlerWithoutDownHandlerTakesThePress) {
  Ref<GameObject> parent = Box<ClickHandler>("Parent", Rect(0, 0, 400, 400));
  Box<PressHandler>("Other", Rect(500, 0, 100, 100));
  Box<>("Icon", Rect(0, 0, 100, 100), parent->Transform(), 1);
  TapAt({50, 50});
  // No Down or Up is logged because Parent handles clicks only, yet it counts as the pressed
  // object and gets the Click on release.
  EXPECT_THAT(TakeLog(), ElementsAre("Parent:Click"));
}

TEST_F(InputModuleTest, ReleasingOverAnotherObjectDoesNotClick) {
  Box<PressHandler>("A", Rect(0, 0, 100, 100));
  Box<PressHandler>("B", Rect(200, 0, 100, 100));
  pointer->Press({50, 50});
  Step();
  pointer->Release({250, 50});
  Step(2);
  // Up goes to A, which took the press, wherever the pointer is by then. B gets neither Up nor
  // Click because the press did not begin on it.
  EXPECT_THAT(TakeLog(), ElementsAre("A:Down", "A:Up"));
}

// A button inside a scrolling list: the list takes the drag, the button loses its click.
class DragTest : public InputModuleTest {
 protected:
  void SetUp() override {
    InputModuleTest::SetUp();
    list = Box<DragHandler>("List", Rect(0, 0, 1000, 1000));
    // The 1 puts the button in front of the list, so it takes the press while the list, as its
    // parent, is found as the drag target.
    Box<PressHandler>("Button", Rect(0, 0, 200, 200), list->Transform(), 1);
  }
  Ref<GameObject> list;
};

TEST_F(DragTest, PastTheThresholdADragBeginsAndTheClickIsLost) {
  DragAlong({{50, 50}, {70, 50}, {90, 50}});
  // The first move covers 20 pixels and starts the drag. The button gets its Up at that moment,
  // before the first Drag, and with that its press is over; the real release later brings only
  // EndDrag.
  EXPECT_THAT(TakeLog(), ElementsAre("Button:Down", "List:PotentialDrag", "List:BeginDrag",
                                     "Button:Up", "List:Drag", "List:Drag", "List:EndDrag"));
}

TEST_F(DragTest, BelowTheThresholdTheReleaseClicks) {
  // The farthest point is 8 across and 2 up from the press, about 8.2 pixels, which is too short
  // for a drag. PotentialDrag is sent all the same, since it belongs to the press and not to the
  // movement.
  DragAlong({{50, 50}, {55, 50}, {58, 52}});
  EXPECT_THAT(TakeLog(),
              ElementsAre("Button:Down", "List:PotentialDrag", "Button:Up", "Button:Click"));
}

TEST_F(DragTest, TheThresholdCountsFromThePressAndIsInclusive) {
  struct Case {
    int threshold;
    Vector2 to;
    bool drags;
  };
  // The distance is measured in a straight line: {56, 58} is 6 and 8 away from the press at {50,
  // 50}, and 36 + 64 = 100 is exactly 10 squared, so it drags. At 9 pixels the same threshold
  // still gives a click.
  const Case cases[] = {
      {10, {59, 50}, false}, {10, {60, 50}, true}, {10, {56, 58}, true},  // 6-8-10
      {20, {60, 50}, false}, {20, {70, 50}, true}, {0, {51, 50}, true},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, since the same checks run for all of them.
    SCOPED_TRACE(testing::Message()
                 << "threshold " << c.threshold << " to " << c.to.x << "," << c.to.y);
    system->SetPixelDragThreshold(c.threshold);
    DragAlong({{50, 50}, c.to});
    // Also empties the log, so the counts below belong to this case alone.
    std::vector<std::string> log = TakeLog();
    // Drag and click exclude each other here: each gesture must give exactly one of the two.
    EXPECT_EQ(std::count(log.begin(), log.end(), "List:BeginDrag"), c.drags ? 1 : 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Button:Click"), c.drags ? 0 : 1);
  }
}

TEST_F(DragTest, AHandlerCanSwitchTheThresholdOffAtThePotentialDrag) {
  list->GetComponent<DragHandler>()->reaction = [](const std::string& event, BaseEventData& d) {
    // PotentialDrag arrives with the press, before any movement, so the flag is already off when
    // the first move is judged and a single pixel is enough. The cast holds because drag events
    // carry PointerEventData.
    if (event == "PotentialDrag") static_cast<PointerEventData&>(d).SetUseDragThreshold(false);
  };
  DragAlong({{50, 50}, {51, 50}});
  EXPECT_THAT(TakeLog(), ElementsAre("Button:Down", "List:PotentialDrag", "List:BeginDrag",
                                     "Button:Up", "List:Drag", "List:EndDrag"));
}

TEST_F(InputModuleTest, APressAndDragTargetStillGetsItsClickAfterADrag) {
  // The engine keeps the click when the dragged object took the press itself; handlers tell a
  // drag's release apart by Dragging().
  Ref<GameObject> item = Box<PressHandler, DragHandler>("Item", Rect(0, 0, 100, 100));
  bool draggingAtClick = false;
  item->GetComponent<PressHandler>()->reaction = [&](const std::string& event, BaseEventData& d) {
    if (event == "Click") draggingAtClick = static_cast<PointerEventData&>(d).Dragging();
  };
  DragAlong({{10, 10}, {40, 10}});
  // Compared with the button in the list, no Up comes before the first Drag: pressed and dragged
  // object are the same, so the press is kept. At the release, Up and Click come before EndDrag,
  // while Dragging() is still true.
  EXPECT_THAT(TakeLog(), ElementsAre("Item:Down", "Item:PotentialDrag", "Item:BeginDrag",
                                     "Item:Drag", "Item:Up", "Item:Click", "Item:EndDrag"));
  EXPECT_TRUE(draggingAtClick);
}

TEST_F(InputModuleTest, ADragEndsWithADropOnTheObjectUnderTheRelease) {
  Box<DragHandler>("Piece", Rect(0, 0, 100, 100), {}, 1);
  Ref<GameObject> slot = Box<DropHandler>("Slot", Rect(300, 0, 100, 100));
  // The release at {320, 20} hits this icon, which has no handler, so the drop climbs to Slot.
  Box<>("SlotIcon", Rect(300, 0, 50, 50), slot->Transform(), 2);
  DragAlong({{50, 50}, {200, 50}, {320, 20}});
  // Drop comes before EndDrag, so the dragged object can already know at its EndDrag whether a
  // target took it.
  EXPECT_THAT(TakeLog(), ElementsAre("Piece:PotentialDrag", "Piece:BeginDrag", "Piece:Drag",
                                     "Piece:Drag", "Slot:Drop", "Piece:EndDrag"));
}

TEST_F(InputModuleTest, PointerDataCarriesPressAndDragFacts) {
  Ref<GameObject> piece = Box<DragHandler>("Piece", Rect(0, 0, 100, 100));
  std::vector<std::string> facts;
  piece->GetComponent<DragHandler>()->reaction = [&](const std::string& event, BaseEventData& d) {
    auto& p = static_cast<PointerEventData&>(d);
    facts.push_back(event + " id " + std::to_string(p.PointerId()) + " at " +
                    std::to_string(int(p.Position().x)) + " delta " +
                    std::to_string(int(p.Delta().x)) + " press " +
                    std::to_string(int(p.PressPosition().x)) + (p.Dragging() ? " dragging" : ""));
  };
  DragAlong({{10, 10}, {30, 10}, {35, 10}});
  // The id -1 is the mouse. Delta is the movement of the frame (30 - 10 = 20, then 35 - 30 = 5,
  // then 0 as the release is at the last point), while the press position stays at 10. BeginDrag
  // does not read as dragging yet; the flag is set from the first Drag on.
  EXPECT_THAT(facts, ElementsAre("PotentialDrag id -1 at 10 delta 0 press 10",
                                 "BeginDrag id -1 at 30 delta 20 press 10",
                                 "Drag id -1 at 30 delta 20 press 10 dragging",
                                 "Drag id -1 at 35 delta 5 press 10 dragging",
                                 "EndDrag id -1 at 35 delta 0 press 10 dragging"));
}

TEST_F(InputModuleTest, HoverEntersAndExitsUpToTheCommonParent) {
  Ref<GameObject> panel = Box<HoverHandler>("Panel", Rect(0, 0, 1000, 1000));
  Box<HoverHandler>("A", Rect(100, 100, 100, 100), panel->Transform(), 1);
  Box<HoverHandler>("B", Rect(300, 100, 100, 100), panel->Transform(), 1);
  Box<HoverHandler>("Outside", Rect(1500, 100, 100, 100));

  pointer->MoveTo({150, 150});
  Step();
  // Enter is sent from the object under the pointer upwards, so A hears of it before Panel.
  EXPECT_THAT(TakeLog(), ElementsAre("A:Enter", "Panel:Enter"));
  pointer->MoveTo({350, 150});
  Step();
  // Panel is a parent of both A and B and stays hovered, so it gets neither Exit nor Enter.
  EXPECT_THAT(TakeLog(), ElementsAre("A:Exit", "B:Enter"));
  pointer->MoveTo({1550, 150});
  Step();
  // Outside shares no parent with B, so the whole old chain is left before the new one is entered.
  EXPECT_THAT(TakeLog(), ElementsAre("B:Exit", "Panel:Exit", "Outside:Enter"));
  pointer->MoveTo({1800, 900});
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("Outside:Exit"));
  EXPECT_FALSE(system->IsPointerOverGameObject());
}

TEST_F(InputModuleTest, IsPointerOverGameObjectFollowsTheHover) {
  Box<>("Panel", Rect(0, 0, 100, 100));
  pointer->MoveTo({50, 50});
  Step();
  // Box<> has no handlers, so being over an object depends on the hit alone. Without an argument
  // the mouse is meant, the same as -1; finger 0 was never used and is over nothing.
  EXPECT_TRUE(system->IsPointerOverGameObject());
  EXPECT_TRUE(system->IsPointerOverGameObject(-1));
  EXPECT_FALSE(system->IsPointerOverGameObject(0));
  pointer->MoveTo({500, 500});
  Step();
  EXPECT_FALSE(system->IsPointerOverGameObject());
}

TEST_F(InputModuleTest, TheWheelScrollsTheFirstScrollHandlerAbove) {
  Ref<GameObject> list = Box<ScrollHandler>("List", Rect(0, 0, 500, 500));
  Box<PressHandler>("Row", Rect(0, 0, 500, 50), list->Transform(), 1);
  Vector2 delta;
  list->GetComponent<ScrollHandler>()->reaction = [&](const std::string&, BaseEventData& d) {
    delta = static_cast<PointerEventData&>(d).ScrollDelta();
  };
  pointer->MoveTo({20, 20});
  pointer->Scroll({0, -3});
  Step();
  // Row is in front but does not handle scrolling, so the event climbs to List, with the wheel's
  // movement passed on unchanged.
  EXPECT_THAT(TakeLog(), ElementsAre("List:Scroll"));
  EXPECT_EQ(delta, Vector2(0, -3));
}

TEST_F(InputModuleTest, TwoQuickPressesCountAsADoubleClick) {
  Ref<GameObject> button = Box<PressHandler>("Button", Rect(0, 0, 100, 100));
  std::vector<int> counts;
  button->GetComponent<PressHandler>()->reaction = [&](const std::string& event, BaseEventData& d) {
    if (event == "Click") counts.push_back(static_cast<PointerEventData&>(d).ClickCount());
  };
  TapAt({50, 50});
  TapAt({50, 50});
  // Half a second is longer than the time allowed between the clicks of a series, so the third tap
  // starts again at 1.
  StepSeconds(0.5f);
  TapAt({50, 50});
  EXPECT_THAT(counts, ElementsAre(1, 2, 1));
}

TEST_F(InputModuleTest, APressOnNothingSelectableClearsTheSelection) {
  Ref<GameObject> field = Box<SelectionHandler>("Field", Rect(0, 0, 100, 100));
  system->SetSelectedGameObject(field);
  EXPECT_THAT(TakeLog(), ElementsAre("Field:Select"));
  Step();
  // The selected object gets UpdateSelected in each frame, which is why later checks have to drop
  // or expect it.
  EXPECT_THAT(TakeLog(), ElementsAre("Field:UpdateSelected"));
  TapAt({50, 50});  // on the field: it keeps the selection
  EXPECT_EQ(system->CurrentSelectedGameObject(), field);
  // Throws away the UpdateSelected entries of the tap above, so the last check starts from an
  // empty log.
  TakeLog();
  TapAt({500, 500});
  EXPECT_FALSE(system->CurrentSelectedGameObject());
  // The update is sent before the frame's pointer input is handled, hence one UpdateSelected ahead
  // of Deselect. After that nothing is selected and no more updates follow.
  EXPECT_THAT(TakeLog(), ElementsAre("Field:UpdateSelected", "Field:Deselect"));
}

TEST_F(InputModuleTest, ReturnAndEscapeGoToTheSelectedObject) {
  Ref<GameObject> field = Box<SelectionHandler>("Field", Rect(0, 0, 100, 100));
  system->SetSelectedGameObject(field);
  TakeLog();
  // Keys go to the selected object, wherever the pointer is. The two are pressed in separate
  // frames to fix their order, and the idle frames at the end would show a repeated Submit or
  // Cancel.
  pointer->PressKey(KeyCode::Return);
  Step();
  pointer->PressKey(KeyCode::Escape);
  Step(3);
  std::vector<std::string> log = TakeLog();
  // The number of updates depends on the number of frames; without them the order of Submit and
  // Cancel can be compared exactly.
  std::erase(log, "Field:UpdateSelected");
  EXPECT_THAT(log, ElementsAre("Field:Submit", "Field:Cancel"));
}

TEST_F(InputModuleTest, WithoutFocusNothingIsSent) {
  Box<PressHandler>("Button", Rect(0, 0, 100, 100));
  Application::SimulateFocus(false);
  TapAt({50, 50});
  EXPECT_THAT(TakeLog(), IsEmpty());
  Application::SimulateFocus(true);
  TapAt({50, 50});
  // One tap and not two: input made without focus is dropped, not delivered once focus returns.
  EXPECT_THAT(TakeLog(), ElementsAre("Button:Down", "Button:Up", "Button:Click"));
}

TEST_F(InputModuleTest, OnlyTheCurrentEventSystemDispatches) {
  Box<PressHandler>("Button", Rect(0, 0, 100, 100));
  Ref<GameObject> second = CreateObject("Second");
  Ref<EventSystem> other = second->AddComponent<EventSystem>();
  second->AddComponent<StandaloneInputModule>();
  // Adding a second system does not displace the current one; that takes SetCurrent().
  EXPECT_EQ(EventSystem::Current(), system);
  EventSystem::SetCurrent(other);
  EXPECT_EQ(EventSystem::Current(), other);
  Step();  // the second system activates its module
  TapAt({50, 50});
  // Each event appears once, although two systems with a module each are active.
  EXPECT_THAT(TakeLog(), ElementsAre("Button:Down", "Button:Up", "Button:Click"));
  // Deactivating the current system hands the role back to the one that is still active.
  second->SetActive(false);
  EXPECT_EQ(EventSystem::Current(), system);
}

TEST_F(InputModuleTest, AModuleAddedBeforeItsEventSystemIsFound) {
  Box<PressHandler>("Button", Rect(0, 0, 100, 100));
  // Takes the fixture's own system out of play, so the tap can only be handled by the objects
  // built below.
  system->GameObject()->SetActive(false);
  Ref<GameObject> other = CreateObject("Other");
  // Added while the object has no EventSystem yet. The system has to pick up the module that is
  // already there, and the Step() below lets it do so before the tap.
  other->AddComponent<StandaloneInputModule>();
  other->AddComponent<EventSystem>();
  other->AddComponent<BoxRaycaster>();
  Step();
  TapAt({50, 50});
  EXPECT_THAT(TakeLog(), ElementsAre("Button:Down", "Button:Up", "Button:Click"));
}

}  // namespace
}  // namespace Platform::Testing
