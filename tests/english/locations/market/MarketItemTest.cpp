// The market item on its real template: where a drag ends decides its events, the fly-back time,
// taps, the glow, the drop zone by name, the landing in the cart under Box2D and the belt's creep.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "english/locations/market/MarketItemController.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/english/locations/market/MarketFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

// Drives single item controllers by calling their pointer and trigger handlers directly, without
// real input. Make copies a template, wraps it in a controller and writes the name of each event
// it raises into one list, so tests compare both which events came and in what order. Timed
// behaviour is checked by stepping the engine, and the rest right after the call.
class MarketItemTest : public MarketFixture {
 protected:
  std::shared_ptr<MarketItemController> Make(const std::string& name = "Apple") {
    const auto description = Item(name);
    const auto object = Platform::Object::Instantiate(
        provider->Assets["Assets/Market/Item" + name + ".prefab"].As<Platform::GameObject>());
    // Templates are stored switched off, so the copy has to be switched on before the controller
    // is built on it.
    object->SetActive(true);
    auto item = std::make_shared<MarketItemController>(
        description, object->GetComponent<Market::MarketItemHierarchy>(), 2,
        Market::MarketMaterials{}, proxy);
    // These four events share a type and pass the item, so one loop can subscribe them and tell
    // them apart by address. The last name is the fallback: an event added to this list without
    // its own branch would be recorded as "BeginTake".
    for (auto* event : {&item->AddToCart, &item->WrongTry, &item->Clicked, &item->BeginTake}) {
      const auto name2 = event == &item->AddToCart  ? "AddToCart"
                         : event == &item->WrongTry ? "WrongTry"
                         : event == &item->Clicked  ? "Clicked"
                                                    : "BeginTake";
      subscriptions.push_back(
          event->Subscribe([this, name2](MarketItemController&) { events.push_back(name2); }));
    }
    subscriptions.push_back(item->Drop.Subscribe([this] { events.push_back("Drop"); }));
    // SpeedChanged is listed as "Landed", the name the landing test looks for.
    subscriptions.push_back(item->SpeedChanged.Subscribe([this] { events.push_back("Landed"); }));
    return item;
  }
  void TearDown() override {
    // The callbacks write into this fixture's list, so they are cut off before the rest is torn
    // down.
    for (auto& s : subscriptions) s.Dispose();
    MarketFixture::TearDown();
  }
  // The zone collider of the cart, named as the cart's.
  Ref<Platform::Collider2D> Zone(const std::string& name = "CartZone") {
    // Each call makes a new object, so two zones share at most their name.
    auto zone = CreateObject(name)->AddComponent<Platform::BoxCollider2D>();
    zone->SetIsTrigger(true);
    return zone;
  }

  std::vector<std::string> events;
  std::vector<Base::Subscription> subscriptions;
  Platform::PointerEventData data{Ref<Platform::EventSystem>()};
};

TEST_F(MarketItemTest, WhereADragEndsDecidesItsEvents) {
  struct Case {
    bool canBeAdded, overCart;
    std::vector<std::string> events;
    bool flewBack;
  };
  // Only an allowed item released over the cart is added. A forbidden one there gives "WrongTry"
  // and then "Drop", while a release elsewhere gives just "Drop", whether the item is allowed or
  // not.
  const std::vector<Case> cases = {
      {false, false, {"BeginTake", "Drop"}, true},
      {false, true, {"BeginTake", "WrongTry", "Drop"}, true},
      {true, true, {"BeginTake", "AddToCart"}, false},
      {true, false, {"BeginTake", "Drop"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.canBeAdded) + std::to_string(c.overCart));
    events.clear();
    auto item = Make("Item" + std::to_string(events.size()) + std::to_string(c.canBeAdded) +
                     std::to_string(c.overCart));
    const auto zone = Zone();
    // Must come before the trigger event, because an item without a cart collider ignores the
    // zone.
    item->SetCartCollider(zone);
    item->CanBeAddToCart = c.canBeAdded;
    item->HandleBeginDrag(data);
    if (c.overCart) item->HandleTriggerEnter(zone);
    item->HandleEndDrag(data);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(static_cast<bool>(item->MoveTween()), c.flewBack);
    // An accepted drop falls under physics and collides; a refused one stays on its shelf.
    EXPECT_EQ(item->Body()->BodyType(), c.flewBack ? Platform::RigidbodyType2D::Kinematic
                                                   : Platform::RigidbodyType2D::Dynamic);
    EXPECT_EQ(item->IsTrackingSpeed(), !c.flewBack);
    item->Dispose();
  }
  // The log is not cleared between the cases, so this counts over all four, of which one is
  // accepted.
  EXPECT_EQ(CountLog("Added to cart"), 1);
}

TEST_F(MarketItemTest, TheFlyBackTakesTheDistanceOverTheScreenWidthAndAtLeastAThirdOfASecond) {
  const float width = static_cast<float>(Platform::Screen::Width());
  // One distance for the lower limit and two above it. At a width of 1000, a way of 1 would take
  // 0.001 s and is raised to 0.3 s, while 500 and 900 take about 0.5 s and 0.9 s.
  for (const float distance : {1.0f, 0.5f * width, 0.9f * width}) {
    SCOPED_TRACE(distance);
    auto item = Make("Far" + std::to_string(static_cast<int>(distance)));
    item->HandleBeginDrag(data);
    auto position = item->ItemTransform()->Position();
    position.x += distance;
    item->ItemTransform()->SetPosition(position);
    item->HandleEndDrag(data);
    // The drag's depth adds to the way back.
    const float way = (item->ItemTransform()->Position() - item->SavedPosition()).Magnitude();
    EXPECT_NEAR(item->MoveTween().Duration(), std::max(0.3f, way / width), 1e-4f);
    item->Dispose();
  }
}

TEST_F(MarketItemTest, ATapWobblesOnlyAnUnlockedItemThatWasNotDragged) {
  auto item = Make();
  data.SetDragging(true);
  item->HandlePointerUp(data);
  // The drag flag is cleared before the lock is set, so each of the two ignored taps is held back
  // by one condition alone.
  data.SetDragging(false);
  item->Locked = true;
  item->HandlePointerUp(data);
  EXPECT_TRUE(events.empty());
  item->Locked = false;
  item->HandlePointerUp(data);
  EXPECT_EQ(events, std::vector<std::string>{"Clicked"});
  EXPECT_NEAR(item->MoveTween().Duration(), 7 * 0.16f, 1e-4f);
  // The wobble lasts 7 * 0.16 = 1.12 s, so 1.3 s is past its end and the scale must be back to the
  // saved one.
  StepSeconds(1.3f);
  EXPECT_EQ(item->ItemTransform()->LocalScale(), item->SavedScale());
}

TEST_F(MarketItemTest, ASecondHighlightKeepsTheGlowLoopingAndDisablingHidesIt) {
  auto item = Make();
  const auto glow = item->GlowRenderer()->GameObject();
  EXPECT_FALSE(glow->ActiveSelf());
  item->Highlight();
  StepSeconds(0.5f);
  // Comes while the first glow is still running, to show that a repeated call neither stops nor
  // hides it.
  item->Highlight();
  EXPECT_TRUE(item->IsHintPlayed);
  EXPECT_TRUE(glow->ActiveSelf());
  StepSeconds(2.2f);  // past several loops: still glowing
  EXPECT_TRUE(item->IsHighlighted());
  EXPECT_GT(item->GlowRenderer()->Color().a, 0.0f);
  item->DisableHighlight();
  EXPECT_FALSE(glow->ActiveSelf());
  // Hiding the glow does not take back that the hint was played.
  EXPECT_TRUE(item->IsHintPlayed);
}

TEST_F(MarketItemTest, AnyColliderNamedAsTheCartsCountsAsTheZone) {
  auto item = Make();
  item->HandleTriggerEnter(Zone());  // no cart collider yet: nothing counts
  EXPECT_FALSE(item->InZone());
  // The collider set here is a different object from those that enter and leave below; they have
  // just the name in common.
  item->SetCartCollider(Zone());
  item->HandleTriggerEnter(Zone("Shelf"));
  EXPECT_FALSE(item->InZone());
  item->HandleTriggerEnter(Zone());
  EXPECT_TRUE(item->InZone());
  item->HandleTriggerExit(Zone());
  EXPECT_FALSE(item->InZone());
}

TEST_F(MarketItemTest, AnItemDroppedIntoTheCartLandsOnceUnderPhysics) {
  auto floor = CreateObject("Floor");
  floor->Transform()->SetPosition(Vector3(0, -3, 0));
  // The box is 1 high around y = -3, so its top lies at -2.5. An item that fell through would end
  // below the -3 checked at the end.
  floor->AddComponent<Platform::BoxCollider2D>()->SetSize(Platform::Vector2(20, 1));
  // The cart's floor and walls are on the layer of collected items, as the content puts them.
  floor->SetLayer(WordvaleGameState::MarketCollectItemsLayerIndex());
  auto item = Make();
  item->SetCartCollider(Zone());
  item->CanBeAddToCart = true;
  item->HandleBeginDrag(data);
  item->HandleTriggerEnter(Zone());
  item->HandleEndDrag(data);
  // Drops "BeginTake" and "AddToCart" from the list, so that only what the fall raises is
  // compared.
  events.clear();
  const auto collider = item->Body()->GetComponent<Platform::BoxCollider2D>();
  // The body's collider must be solid to rest on the floor, while the touch collider is off, so
  // the item cannot be picked up again.
  EXPECT_FALSE(collider->IsTrigger());
  EXPECT_FALSE(
      item->Hierarchy()->PointerEventProxy->GetComponent<Platform::BoxCollider2D>()->Enabled());
  StepSeconds(1.5f);
  // Exactly one entry: speed tracking ends with the landing, so settling afterwards reports
  // nothing more.
  EXPECT_EQ(events, std::vector<std::string>{"Landed"});
  EXPECT_FALSE(item->IsTrackingSpeed());
  EXPECT_GT(item->ItemTransform()->Position().y, -3.0f);
}

TEST_F(MarketItemTest, OnTheBeltAnItemHeldByFrictionStillCreeps) {
  auto item = Make();
  item->SetHorizontalSpeed(-1.2f);  // kinematic: the belt does not move it
  EXPECT_EQ(item->Body()->Velocity().x, 0.0f);
  // From here on the belt's speed reaches the body, which it did not while the item was kinematic.
  item->ContinueMove();
  item->Body()->SetGravityScale(0);
  const float x = item->ItemTransform()->Position().x;
  item->SetHorizontalSpeed(-1.2f);
  EXPECT_EQ(item->Body()->Velocity().x, -1.2f);
  EXPECT_EQ(item->ItemTransform()->Position().x, x);  // no earlier belt position yet
  // No physics step runs between the two calls, so the position is unchanged, just as if friction
  // held the item. The second call then shifts it by 0.3 of the belt's way in one fixed step: at
  // 0.02 s that would be 1.2 * 0.3 * 0.02 = 0.0072 to the left.
  item->SetHorizontalSpeed(-1.2f);                    // it did not move since: it creeps
  EXPECT_NEAR(item->ItemTransform()->Position().x,
              x - 1.2f * 0.3f * Platform::Time::FixedDeltaTime(), 1e-5f);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
