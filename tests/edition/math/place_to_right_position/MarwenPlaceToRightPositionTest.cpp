// Place to right position on a field built here: the run's set (items in shuffled slots, the rest
// switched off, extra places untouched), right, wrong and outside drops with their travels, a
// completed place, overlapping places, the hint's choice of place by mistakes, the finish and its
// "Final" triggers, and the sets the field cannot hold.

#include "edition/math/place_to_right_position/MarwenPlaceToRightPosition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/engine/Transform.h"
#include "tests/edition/math/place_to_right_position/PlaceFieldFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::PlaceToRightPosition;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// Runs the activity on a field made from PlaceField and finds items and places by number, since
// the slots are shuffled. References from ItemOf and PlaceOf belong to the current run and have to
// be fetched again after a TearDown and SetUp.
class MarwenPlaceToRightPositionTest
    : public PlaceFieldTest<MarwenPlaceToRightPositionActivityState> {
 protected:
  // One field feeds both PutField and Describe, and the prefab has to be in the pack before Run
  // asks for it. By default 1 to 3 are played and item 4 is spare.
  void Start(const PlaceField& field = {}) {
    PutField(field);
    const auto activity = Platform::Object::CreateAsset<MarwenPlaceToRightPositionActivity>();
    Describe(*activity, field);
    Run(activity);
  }
  MarwenPlaceToRightPositionController& Controller() { return *state->Controller(); }
  Item& ItemOf(int number) {
    for (const auto& item : Controller().Items())
      if (item->Target() == number) return *item;
    throw std::runtime_error("no item");
  }
  Place& PlaceOf(int number) {
    for (const auto& place : Controller().Places())
      if (place->Target() == number) return *place;
    throw std::runtime_error("no place");
  }
  static bool Triggered(const Item& item, const char* trigger) {
    return item.Hierarchy()->Animators[0]->GetBool(trigger);
  }
};

TEST_F(MarwenPlaceToRightPositionTest, TheSetsNumbersStandInShuffledSlotsAndTheRestIsSwitchedOff) {
  PlaceField field;
  field.places = 4;
  Start(field);
  ASSERT_EQ(Controller().Items().size(), 3u);
  std::set<const Platform::Transform*> slots;
  for (const auto& item : Controller().Items()) {
    EXPECT_EQ(item->Transform()->Parent(), item->Slot());
    ExpectNear(item->Position(), item->Slot()->Position(), "in its slot");
    slots.insert(item->Slot().Get());
  }
  EXPECT_EQ(slots.size(), 3u);
  EXPECT_FALSE(Controller().Hierarchy()->Items[3]->GameObject()->ActiveSelf()) << "4 is not used";
  ASSERT_EQ(Controller().Places().size(), 3u);
  for (const auto& place : Controller().Places())
    EXPECT_EQ(place->Hierarchy->Text->Text(),
              MarwenActivityHelper::ConvertIntToSpriteSequence(place->Target()));
  int untouched = 0;
  for (const auto& place : Controller().Hierarchy()->Places)
    if (place->Text->Text().empty()) ++untouched;
  EXPECT_EQ(untouched, 1) << "the fourth place keeps its template text";
}

TEST_F(MarwenPlaceToRightPositionTest, ARightDropCompletesThePlaceAtOnceAndSettlesOnArrival) {
  Start();
  Item& item = ItemOf(2);
  Place& place = PlaceOf(2);
  EXPECT_FALSE(Triggered(item, "Move"));
  DragTo(item, place.RootTransform()->Position() + Vector3(0.3f, -0.3f, 0.0f));
  EXPECT_TRUE(place.IsCompleted());
  EXPECT_FALSE(item.IsCompleted());
  EXPECT_TRUE(Triggered(item, "Move"));
  // The travel runs at 3 units a second and has to be measured before a step moves the item. With
  // the anchor 0.5 above the place, the way is about 0.85 units or 0.28 s; the checks stand 0.05 s
  // before and after the arrival.
  const float seconds = Vector3::Distance(item.Position(), place.AnchorTransform()->Position()) / 3;
  StepSeconds(seconds - 0.05f);
  EXPECT_FALSE(item.IsCompleted());
  StepSeconds(0.1f);
  EXPECT_TRUE(item.IsCompleted());
  EXPECT_EQ(item.Transform()->Parent(), place.AnchorTransform());
  ExpectNear(item.Transform()->LocalPosition(), Vector3::Zero(), "on the anchor");
  EXPECT_TRUE(Triggered(item, "Right"));
  // 20 is the order the fixture gave the item, so a change made during the drag has to be undone
  // by now.
  EXPECT_EQ(item.Hierarchy()->SortingGroup->SortingOrder(), 20);
  EXPECT_EQ(Controller().Mistakes, 0);
}

TEST_F(MarwenPlaceToRightPositionTest, WrongAndOutsideDropsSendTheItemHome) {
  struct Case {
    const char* what;
    bool wrong;
    // Used for the wrong drop alone: 1 s of ErrorAnimationDuration and 1.5 s more, whatever the
    // distance. The outside drop's time follows from its distance, which depends on the shuffled
    // slot.
    float homeAfter;  // seconds after the drop
    int mistakes;
  };
  for (const Case& c :
       {Case{"a wrong place", true, 1.0f + 1.5f, 1}, Case{"outside every place", false, 0.0f, 0}}) {
    SCOPED_TRACE(c.what);
    Start();
    Item& item = ItemOf(1);
    // The zones span y 1 to 3 and the slots stand at y -3, so (0, -0.5) lies in no zone.
    const Vector3 drop = c.wrong ? PlaceOf(3).RootTransform()->Position() : Vector3(0, -0.5f, 0);
    const Vector3 home = item.Slot()->Position();
    DragTo(item, drop);
    EXPECT_EQ(Controller().Mistakes, c.mistakes);
    EXPECT_EQ(Triggered(item, "Wrong"), c.wrong);
    EXPECT_FALSE(item.IsGrabbable());
    // An outside drop goes home at 3 units a second: to the slot at (-3, -3) it is about 3.9
    // units, so 1.3 s. The checks fall 0.1 s before and 0.05 s after the arrival.
    const float after = c.wrong ? c.homeAfter : Vector3::Distance(drop, home) / 3.0f;
    StepSeconds(after - 0.1f);
    EXPECT_FALSE(item.IsGrabbable());
    StepSeconds(0.15f);
    ExpectNear(item.Position(), home, "home");
    EXPECT_TRUE(item.IsGrabbable());
    EXPECT_FALSE(Triggered(item, "Move"));
    EXPECT_FALSE(PlaceOf(3).IsCompleted());
    // Gives the next case a fresh fixture; after the last case it leaves one set up for the
    // TearDown that gtest calls itself.
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenPlaceToRightPositionTest, AnItemOverACompletedPlaceOnlyGoesHome) {
  Start();
  DragTo(ItemOf(1), PlaceOf(1).RootTransform()->Position());
  StepSeconds(3.0f);
  ASSERT_TRUE(ItemOf(1).IsCompleted());
  DragTo(ItemOf(2), PlaceOf(1).RootTransform()->Position());
  EXPECT_EQ(Controller().Mistakes, 0);
  EXPECT_FALSE(Triggered(ItemOf(2), "Wrong"));
  // Enough for the longest way home: from a place at x -4 to the slot at x 3 it is about 8.6
  // units, so 2.9 s at 3 units a second.
  StepSeconds(3.0f);
  ExpectNear(ItemOf(2).Position(), ItemOf(2).Slot()->Position(), "home");
}

TEST_F(MarwenPlaceToRightPositionTest, OverlappingPlacesAreJudgedByTheFirstInPlaces) {
  // Dropped in the overlap, the item of place 0 is right, while the item of place 1 counts as a
  // mistake although its own zone is hit too.
  for (int first : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "the item of place " << first);
    Start();
    const auto& places = Controller().Places();
    // Both zones reach (0.5, 2).
    places[0]->RootTransform()->SetPosition(Vector3(-0.2f, 2.0f, 0.0f));
    // Zones 2 wide now cover x -1.2 to 0.8 and 0.2 to 2.2, so x 0.5 is the middle of the shared
    // strip.
    places[1]->RootTransform()->SetPosition(Vector3(1.2f, 2.0f, 0.0f));
    StepSeconds(0.05f);
    Item& item = ItemOf(places[static_cast<std::size_t>(first)]->Target());
    DragTo(item, Vector3(0.5f, 2.0f, 0.0f));
    EXPECT_EQ(places[0]->IsCompleted(), first == 0);
    EXPECT_EQ(Controller().Mistakes, first == 0 ? 0 : 1);
    EXPECT_FALSE(places[1]->IsCompleted());
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenPlaceToRightPositionTest, FromTheSecondMistakeTheHintShowsTheItemsOwnPlace) {
  Start();
  StepSeconds(6.1f);
  ASSERT_TRUE(Controller().Tutorial()) << "6 s after the start";
  // The two mistakes need two different items, as a wrongly dropped one cannot be grabbed again
  // until it is home.
  DragTo(ItemOf(1), PlaceOf(2).RootTransform()->Position());
  DragTo(ItemOf(2), PlaceOf(3).RootTransform()->Position());
  ASSERT_EQ(Controller().Mistakes, 2);
  for (int run = 0; run < 8; ++run) {
    Controller().PlayTutorial(0.0f);
    ASSERT_TRUE(Controller().HintedItem());
    EXPECT_EQ(Controller().HintedPlace()->Target(), Controller().HintedItem()->Target());
  }
  // With fewer mistakes some hint shows another place.
  TearDown();
  SetUp();
  Start();
  bool other = false;
  // A hint can show the item's own place by chance here as well, so up to 30 are tried until one
  // differs.
  for (int run = 0; run < 30 && !other; ++run) {
    Controller().PlayTutorial(0.0f);
    other = Controller().HintedPlace()->Target() != Controller().HintedItem()->Target();
  }
  EXPECT_TRUE(other);
}

TEST_F(MarwenPlaceToRightPositionTest,
       TheLastArrivalFinishesFinalsFollowAndCompletionIsSixSecondsOn) {
  Start();
  for (int number : {1, 2}) DragTo(ItemOf(number), PlaceOf(number).RootTransform()->Position());
  StepSeconds(3.0f);
  Item& last = ItemOf(3);
  DragTo(last, PlaceOf(3).RootTransform()->Position());
  EXPECT_FALSE(Controller().Tutorial()) << "no hint after the last right drop";
  EXPECT_EQ(readies, 0) << "finishing waits for the arrival";
  // The item lies on the place and the anchor is 0.5 above it, which makes about 0.17 s of travel;
  // 0.06 s more puts the next checks just past the finish.
  const float travel =
      Vector3::Distance(last.Position(), PlaceOf(3).AnchorTransform()->Position()) / 3;
  StepSeconds(travel + 0.06f);
  EXPECT_EQ(readies, 1);
  const auto& items = Controller().Items();
  EXPECT_TRUE(Triggered(*items[0], "Final"));
  EXPECT_FALSE(Triggered(*items[1], "Final"));
  StepSeconds(0.2f);
  EXPECT_TRUE(Triggered(*items[1], "Final"));
  EXPECT_FALSE(Triggered(*items[2], "Final"));
  // Since the finish 0.06 + 0.2 + 5.7 = 5.96 s have passed, just short of 6; the 0.1 s that
  // follows crosses it.
  StepSeconds(5.7f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.1f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].Mistakes, 0);
}

TEST_F(MarwenPlaceToRightPositionTest, ASetTheFieldCannotHoldLogsAndOffersThePassButton) {
  struct Case {
    std::vector<std::vector<int>> sets;
    const char* logged;
  };
  // Each case breaks one condition of the default field: no sets at all, four known numbers for
  // three slots and places, a number without an item, and a repeated number.
  for (const Case& c : {Case{{}, "cannot play an empty set"},
                        Case{{{1, 2, 3, 4}}, "4 numbers for 3 slots and 3 places"},
                        Case{{{1, 2, 7}}, "no item for 7"}, Case{{{2, 2, 3}}, "a number twice"}}) {
    SCOPED_TRACE(c.logged);
    PlaceField field;
    field.sets = c.sets;
    Start(field);
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(Controller().Items().empty());
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenPlaceToRightPositionTest, AMissingTemplateIsAnErrorNamingItsPath) {
  PutField({});
  const auto activity = Platform::Object::CreateAsset<MarwenPlaceToRightPositionActivity>();
  Describe(*activity, {});
  // Has to follow Describe, which sets ObjectPrefab to FieldPath. PutField has stored the wall and
  // the field, so this path is the one thing that cannot be loaded.
  activity->ObjectPrefab =
      Quarn::Engine::AssetReference<GameObject>("Assets/AssetBundle/Marwen/Places/Gone.prefab");
  EXPECT_NE(StartError(activity).find("Places/Gone.prefab"), std::string::npos);
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
