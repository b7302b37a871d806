// The take, terminal and eat locations on the market's templates, without a voice (every spoken
// line then passes at once): the showing order, asking only the goal items it has, mistakes, the
// glow and its correct pick, an empty checkout, and the meal's end and repeats.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "english/locations/market/MarketEatLocationController.h"
#include "english/locations/market/MarketRules.h"
#include "english/locations/market/MarketTakeLocationController.h"
#include "english/locations/market/MarketTerminalLocationController.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/english/locations/market/MarketFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using namespace Market;

// Drives the take, terminal and eat controllers over the market fixture's scene and checks the
// events, word statistics and item states that come out. A test builds its controller, keeps it in
// `location` for the tear-down, and lets Listen turn its events into counters before StartLocation
// is called. Time moves through Step and StepSeconds, so delays are checked by stepping to just
// before and just after them. The eat tests add their own item list to the same fixture. The rule
// tests at the end call MarketRules and PushGate directly, without a location.
class MarketLocationsTest : public MarketFixture {
 protected:
  // Subscriptions go first, so nothing raised while the location is disposed can reach the
  // counters. The base tears down last because the location stands on what it set up.
  void TearDown() override {
    for (auto& s : subscriptions) s.Dispose();
    if (location) location->Dispose();
    location.reset();
    MarketFixture::TearDown();
  }
  // Must run before StartLocation: an event raised inside the start would otherwise be missed. The
  // callbacks capture `this`, so TearDown has to dispose of them while the fixture still exists.
  void Listen(IMarketLocationController& l) {
    subscriptions.push_back(l.LocationCompleted().Subscribe([this] { ++completed; }));
    subscriptions.push_back(l.Mistaken().Subscribe([this] { ++mistakes; }));
    subscriptions.push_back(l.ItemAddToContainer().Subscribe(
        [this](const std::shared_ptr<MarketItemController>& item) { cart.push_back(item); }));
  }
  // Builds a shelf of goal and other items with a cart in place and the counters attached, so a
  // test only has to call StartLocation. `goalCount` is what the level asks for and may be larger
  // than `goal`.
  std::shared_ptr<MarketTakeLocationController> Take(std::vector<MarketItem> goal,
                                                     std::vector<MarketItem> other,
                                                     int goalCount = 3) {
    auto args = Args();
    args->Items = std::move(goal);
    args->OtherItems = std::move(other);
    args->LocationDescription.GoalItemsCount = goalCount;
    auto take = std::make_shared<MarketTakeLocationController>(args, true);
    location = take;
    Listen(*take);
    // Kept in the fixture because DropOnCart needs this very cart's trigger collider.
    cartHierarchy = Cart();
    take->SetCart(cartHierarchy);
    return take;
  }
  // Reduces controllers to their words, so an order can be compared as plain strings and a failure
  // prints readable names.
  static std::vector<std::string> Names(
      const std::vector<std::shared_ptr<MarketItemController>>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item->Description()->Word->EnglishName);
    return names;
  }
  // The child drops `item` on the cart.
  void DropOnCart(MarketItemController& item) {
    // The cart's trigger is entered while the drag is still on, and the release comes last, in the
    // order of a real drag.
    item.HandleBeginDrag(data);
    item.HandleTriggerEnter(cartHierarchy->TriggerCollider2D);
    item.HandleEndDrag(data);
  }

  // Held through the interface so one TearDown serves all three kinds of location. It stays null
  // in a test that builds none.
  std::shared_ptr<IMarketLocationController> location;
  Ref<MarketCartHierarchy> cartHierarchy;
  std::vector<Base::Subscription> subscriptions;
  // Items in the order they were reported. The shared pointers keep the controllers usable after
  // the take location is disposed.
  std::vector<std::shared_ptr<MarketItemController>> cart;
  Platform::PointerEventData data{Ref<Platform::EventSystem>()};
  int completed = 0;
  int mistakes = 0;
};

TEST_F(MarketLocationsTest, NewWordsAreShownFirstThenKnownOnesByShelfPlace) {
  const auto apple = Item("Apple"), ball = Item("Ball"), cake = Item("Cake"), duck = Item("Duck");
  MarkKnown("Apple");
  MarkKnown("Cake");
  auto take = Take({apple, ball}, {cake, duck}, 2);
  ASSERT_EQ(take->Items().size(), 4u);
  EXPECT_EQ(Names(take->Items()), (std::vector<std::string>{"Apple", "Ball", "Cake", "Duck"}));
  // Items() keeps goals before others, while OrderedItems() is the showing order: the new words
  // Ball and Duck come before the known Apple and Cake.
  const auto& ordered = take->OrderedItems();
  EXPECT_EQ(Names({ordered[0], ordered[1]}), (std::vector<std::string>{"Ball", "Duck"}));
  // For the two known words only the relation of their places is checked, not which word comes
  // first.
  EXPECT_LT(ordered[2]->PlaceIndex, ordered[3]->PlaceIndex);
  // Every place holds one item, at its own place.
  std::vector<int> places;
  for (const auto& item : take->Items()) places.push_back(item->PlaceIndex);
  // Sorted because places need not follow the item order. An exact 0 to 3 then shows that no place
  // is used twice and none is left out.
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(MarketLocationsTest, SpareShelfPlacesGetStubsWithABackgroundOnly) {
  const auto apple = Item("Apple"), plain = Item("Plain"), boxed = Item("Boxed", true);
  auto args = Args();
  args->Items = {apple};
  args->StubItems = {plain, boxed};
  args->LocationDescription.GoalItemsCount = 1;
  auto take = std::make_shared<MarketTakeLocationController>(args, false);
  // This location is never started, so it needs no cart or listeners, but it must still be stored
  // here to be disposed.
  location = take;
  EXPECT_EQ(take->Items().size(), 1u);
  EXPECT_EQ(take->Stubs().size(), 1u);  // one stub with a background; two places stay empty
  // The stub that was used is taken out of the args' own list: {plain, boxed} shrinks to {plain},
  // so nothing built later from the same args can use it again.
  EXPECT_EQ(args->StubItems, std::vector<MarketItem>{plain});
}

TEST_F(MarketLocationsTest, FewerGoalItemsThanAskedAreAllItAsksForBeforeItCompletes) {
  const auto apple = Item("Apple"), ball = Item("Ball");
  MarkKnown("Apple");
  MarkKnown("Ball");
  auto take = Take({apple}, {ball}, 3);
  // Three are asked for but only one goal exists, so the count is cut to 1 and a single right drop
  // completes the location.
  EXPECT_EQ(take->GoalCount(), 1);
  take->StartLocation();
  StepSeconds(5);  // both known words only named
  ASSERT_NE(take->AskedItem(), nullptr);
  // Ball is on the shelf too, but it came in through OtherItems and is not asked for.
  EXPECT_EQ(take->AskedItem()->Description(), apple);
  EXPECT_TRUE(ExpectLog("Start Say_Apple"));
  DropOnCart(*take->AskedItem());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(cart.size(), 1u);
  EXPECT_TRUE(ExpectLog("Add to cart Apple"));
  EXPECT_EQ(stats->GetParameter("Say_Apple", WordStatisticParameterName::TotalCorrectPicks), 1);
  // The shelves go; the good in the cart stays, shown.
  take->Dispose();
  // Frames pass after the disposal so that a removal delayed to a later frame would show up in the
  // checks below.
  Step(2);
  ASSERT_TRUE(cart[0]->ItemTransform());
  EXPECT_TRUE(cart[0]->ItemTransform()->GameObject()->ActiveInHierarchy());
  // The good now hangs under the cart, not the shelf, which is why it can outlive the shelves.
  EXPECT_EQ(cart[0]->ItemTransform()->Parent(), cartHierarchy->Transform());
  EXPECT_GT(cart[0]->SpriteRenderer()->Color().a, 0.5f);
}

TEST_F(MarketLocationsTest, WrongDropsAreMistakesAndAGlowedItemGivesNoCorrectPick) {
  const auto apple = Item("Apple"), ball = Item("Ball");
  MarkKnown("Apple");
  MarkKnown("Ball");
  // The streak starts at 4 so that the later 0 proves a reset and not merely a value that was
  // never written.
  stats->SetParameter("Say_Apple", WordStatisticParameterName::ContinuousCorrectPicks, 4);
  auto take = Take({apple}, {ball}, 1);
  take->StartLocation();
  StepSeconds(5);
  auto* asked = take->AskedItem();
  ASSERT_NE(asked, nullptr);
  // Goals come first in Items(), so with one goal index 1 is Ball.
  auto* wrong = take->Items()[1].get();
  for (int i = 0; i < 2; ++i) {
    DropOnCart(*wrong);
    StepSeconds(1);
  }
  EXPECT_EQ(mistakes, 2);
  // The streak that breaks is that of the word asked for, although Ball was the item dropped.
  EXPECT_EQ(stats->GetParameter("Say_Apple", WordStatisticParameterName::ContinuousCorrectPicks),
            0);
  EXPECT_FALSE(asked->IsHintPlayed);
  // The last loop round already waited 1 s, so 1 + 4.5 = 5.5 s have passed and the hint is due.
  StepSeconds(4.5f);  // 5 s after the last wrong drop
  EXPECT_TRUE(asked->IsHintPlayed);
  EXPECT_TRUE(asked->IsHighlighted());
  DropOnCart(*asked);
  EXPECT_EQ(completed, 1);
  // The drop still completes the location, but after the glow it earns no correct pick. The same
  // drop without a glow counts 1 in the test above.
  EXPECT_EQ(stats->GetParameter("Say_Apple", WordStatisticParameterName::TotalCorrectPicks), 0);
  EXPECT_FALSE(asked->IsHighlighted());
}

TEST_F(MarketLocationsTest, ATerminalWithAnEmptyCartUnloadsAndCompletesAtOnce) {
  // The template is registered before the controller is built, so it is there whenever the
  // controller asks for it.
  Template(
      "Terminal",
      [this](const Ref<Platform::GameObject>& root) {
        auto h = root->AddComponent<MarketTerminalHierarchy>();
        h->FinishPositionTransform = Child(root, "Finish")->Transform();
        // The x of -6 is where the cart must end up, and it is compared with the cart's position
        // below.
        h->FinishPositionTransform->SetPosition(Vector3(-6, 0, 0));
        h->LoadZoneCollider = Child(root, "LoadZone");
      },
      description->MarketTerminal);
  auto terminal = std::make_shared<MarketTerminalLocationController>(
      Args(), std::make_shared<MarketItemList>(), proxy);
  location = terminal;
  Listen(*terminal);
  cartHierarchy = Cart();
  terminal->SetCart(cartHierarchy);
  terminal->StartLocation();
  // Completion is not raised inside StartLocation even with no goods: the cart has to roll into
  // place first.
  EXPECT_EQ(completed, 0);
  StepSeconds(2.2f);  // the cart rolls under the belt's end
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(cartHierarchy->Transform()->Position().x, -6, 1e-3);
  EXPECT_FALSE(terminal->Terminal()->Hierarchy()->LoadZoneCollider->ActiveSelf());
  EXPECT_EQ(mistakes, 0);
}

// Adds a list of food items that the test creates and disposes of itself, and a counter for the
// requests to push an item.
class MarketEatTest : public MarketLocationsTest {
 protected:
  // Makes `items` foods, of which the first `eaten` already count as eaten: Eat(false, 2, 2)
  // leaves nothing to eat, while Eat(false, 2) leaves both.
  std::shared_ptr<MarketEatLocationController> Eat(bool nativeIntro, int items, int eaten = 0) {
    auto list = std::make_shared<MarketItemList>();
    for (int i = 0; i < items; ++i) {
      // Item must come before the lookup below, which expects the prefab under the word's name: i
      // = 0 gives "Assets/Market/ItemFood0.prefab".
      const auto description = Item("Food" + std::to_string(i));
      const auto object = Platform::Object::Instantiate(
          provider->Assets["Assets/Market/ItemFood" + std::to_string(i) + ".prefab"]
              .As<Platform::GameObject>());
      // Activated explicitly, so the copy does not depend on whether its template is active.
      object->SetActive(true);
      auto item = std::make_shared<MarketItemController>(
          description, object->GetComponent<MarketItemHierarchy>(), i, MarketMaterials{}, proxy);
      item->IsEaten = i < eaten;
      list->push_back(item);
    }
    auto args = Args();
    args->UseNativeIntro = nativeIntro;
    auto eat = std::make_shared<MarketEatLocationController>(args, list);
    // The same list the controller works on, so eating (*items_)[0] in a test is what the
    // controller sees.
    items_ = list;
    location = eat;
    Listen(*eat);
    subscriptions.push_back(eat->RequestItemPush().Subscribe([this] { ++pushes; }));
    return eat;
  }
  void TearDown() override {
    for (const auto& item : *items_) item->Dispose();
    MarketLocationsTest::TearDown();
  }
  // Starts as an empty list, not null, so TearDown can loop over it even if Eat was never called.
  std::shared_ptr<MarketItemList> items_ = std::make_shared<MarketItemList>();
  int pushes = 0;
};

TEST_F(MarketEatTest, NothingLeftToEatCompletesAfterThreeSecondsWithoutAnIntro) {
  auto eat = Eat(false, 2, 2);
  EXPECT_EQ(eat->NotEatenCount(), 0);
  eat->StartLocation();
  // 2.9 s is just short of the three seconds, and the next 0.2 s crosses them.
  StepSeconds(2.9f);
  EXPECT_EQ(completed, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(pushes, 0);
}

TEST_F(MarketEatTest, TheEnglishIntroModeRepeatsWithAPushUntilTheFirstItemIsEaten) {
  auto eat = Eat(false, 2);
  eat->StartLocation();
  EXPECT_EQ(pushes, 1);
  // The extra 0.1 s keeps the checks clear of the ten-second border: pushes fall at about 0, 10
  // and 20 s, and the checks at 10.1 and 20.1 s.
  StepSeconds(10.1f);
  EXPECT_EQ(pushes, 2);
  StepSeconds(10);
  EXPECT_EQ(pushes, 3);
  (*items_)[0]->Eat(nullptr);
  // Eating takes a moment, so the item counts as eaten only after this wait.
  StepSeconds(0.6f);
  EXPECT_TRUE(eat->ItemEaten());
  // Two more repeats would fit into 25 s, so an unchanged 3 shows that the first eaten item
  // stopped them.
  StepSeconds(25);
  EXPECT_EQ(pushes, 3);
  EXPECT_EQ(completed, 0);
  (*items_)[1]->Eat(nullptr);
  StepSeconds(0.6f);
  EXPECT_EQ(completed, 1);
}

TEST_F(MarketEatTest, TheNativeIntroModeAsksOnce) {
  auto eat = Eat(true, 1);
  eat->StartLocation();
  // Long enough for the ten-second repeats of the other mode, none of which may come here.
  StepSeconds(30);
  EXPECT_EQ(pushes, 1);
  EXPECT_TRUE((*items_)[0]->IsPreparedToEat());
  EXPECT_EQ((*items_)[0]->CanBeAddToCart, true);
}

// A tier's number is the fewest mistakes it covers, and the highest one reached wins: 3 mistakes
// reach 2 but not 4, so the result is Good. The line names the real count, "Good 3", not the
// tier's 2.
TEST(MarketRulesTest, TiersFromZeroTwoAndFourNameTheMistakes) {
  const std::vector<MiniGameResult> tiers = {{0, MiniGameResultStatus::Excellent, 30},
                                             {2, MiniGameResultStatus::Good, 20},
                                             {4, MiniGameResultStatus::NotBad, 10}};
  struct Case {
    int mistakes;
    std::string text;
    AnswerAnimationVariant answer;
  };
  for (const auto& c : std::vector<Case>{{0, "Best 0", AnswerAnimationVariant::RightAnswer2},
                                         {1, "Best 1", AnswerAnimationVariant::RightAnswer2},
                                         {2, "Good 2", AnswerAnimationVariant::RightAnswer1},
                                         {3, "Good 3", AnswerAnimationVariant::RightAnswer1},
                                         {4, "Not bad 4", AnswerAnimationVariant::NeutralAnswer},
                                         {9, "Not bad 9", AnswerAnimationVariant::NeutralAnswer}}) {
    const auto tier = MiniGameResultUtils::GetResultByMistakeCount(tiers, c.mistakes);
    ASSERT_TRUE(tier);
    const auto line = MarketRules::ResultLine(tier->Status, nullptr, c.mistakes);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Text, c.text);
    EXPECT_EQ(line->Answer, c.answer);
  }
  // A status outside the named ones gives no line at all, so callers must check the result before
  // using it.
  EXPECT_FALSE(MarketRules::ResultLine(static_cast<MiniGameResultStatus>(7), nullptr, 0));
}

// MaxStartCounter is an exclusive limit: counter 0 is below 2 and takes the first level, 2 is not
// and moves on to the second, and 9 is past both and stays on the last. An empty list gives no
// level.
TEST_F(MarketLocationsTest, LevelsAreTriedInOrderAndTheLastIsPlayedAgain) {
  auto level = [](int max) {
    auto l = Platform::ScriptableObject::CreateInstance<MarketLevelDescription>();
    l->MaxStartCounter = max;
    return l;
  };
  const std::vector<Ref<MarketLevelDescription>> levels = {level(2), level(5)};
  EXPECT_EQ(MarketRules::ChooseLevel(levels, 0), levels[0]);
  EXPECT_EQ(MarketRules::ChooseLevel(levels, 2), levels[1]);
  EXPECT_EQ(MarketRules::ChooseLevel(levels, 9), levels[1]);
  EXPECT_FALSE(MarketRules::ChooseLevel({}, 0));
  MarketLevelDescription mixed;
  mixed.Locations = {{MarketGameMode::TakeWhatISay, 3, {}},
                     {MarketGameMode::TakeWhatISay, 2, {}},
                     {MarketGameMode::SayWhatIMark, 3, {}}};
  // Only the TakeWhatISay locations add up, 3 + 2 = 5. The 3 of SayWhatIMark is left out.
  EXPECT_EQ(MarketRules::TotalItemsNeeded(mixed), 5);
}

// The tap at 1.2 comes 0.7 s after the passed one and is refused. The tap at 1.5 comes exactly 1 s
// after it and passes, so the border is inclusive and a refused tap does not restart the second.
TEST(MarketRulesTest, TwoCartTapsWithinASecondPushOnce) {
  PushGate gate;
  EXPECT_TRUE(gate.TryPass(0.5f));
  EXPECT_FALSE(gate.TryPass(1.2f));
  EXPECT_TRUE(gate.TryPass(1.5f));
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
