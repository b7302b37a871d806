// The cargo kit: which cargo a container accepts, a drop over a container, the flight back, the
// resolve flight along the container's curve, and the sequential container's lock.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/reflection/Registry.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "games/common/GamesCommonTypes.h"
#include "games/common/cargo/CargoController.h"
#include "games/common/cargo/CargoInformer.h"
#include "games/common/cargo/SequentialContainerController.h"
#include "games/common/cargo/SequentialContainerInformer.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/SetField.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Common {
namespace {

using Lib::Util::DraggableObject;
using Platform::Ref;
using Platform::Vector3;
using Platform::Testing::SetField;

// Builds cargo and containers from real components and connects them the way a game would: Listen
// subscribes to a container and finds the cargo's controller through cargoControllers. A test that
// drops a cargo on a listening container therefore has to call Control for that cargo first.
class CargoTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() { RegisterGamesCommonTypes(Base::Reflection::Registry::Global()); }

  // The layers are defined before each test's objects exist, since MakeCargo assigns them by name.
  void SetUp() override {
    EngineTest::SetUp();
    Platform::SortingLayer::Define({"Default", "Cargo", "Drag"});
  }

  // A 1 x 1 cargo with a weightless body, a sprite on "Cargo" and a draggable that lifts it to
  // "Drag", at `position`.
  Ref<CargoInformer> MakeCargo(std::vector<std::string> tags, Vector3 position = {-10, 0, 0},
                               const std::string& name = "Cargo") {
    Ref<Platform::GameObject> object = CreateObject(name);
    object->Transform()->SetPosition(position);
    // Without gravity the body stays where a test puts it; otherwise the physics steps would add a
    // fall to the positions compared later.
    object->AddComponent<Platform::Rigidbody2D>()->SetGravityScale(0.0f);
    object->AddComponent<Platform::BoxCollider2D>()->SetSize({1, 1});
    object->AddComponent<DraggableObject>()->SortingLayerOnDrag = "Drag";
    Ref<Platform::SpriteRenderer> sprite =
        CreateObject("Sprite", object->Transform())->AddComponent<Platform::SpriteRenderer>();
    sprite->SetSortingLayerName("Cargo");
    // An order other than 0 makes the restoring visible: the sprite has order 0 during the flight
    // and has to come back to 5.
    sprite->SetSortingOrder(5);
    // The informer goes on last, because one that finds no Rigidbody2D or DraggableObject on its
    // object logs an error for each.
    Ref<CargoInformer> cargo = object->AddComponent<CargoInformer>();
    for (auto& tag : tags) cargo->AppendTag(tag);
    // With linear easing at 10 units per second, flight times follow from the distance: 10 units
    // take one second.
    cargo->SetReturnSpeed(10.0f);
    cargo->SetReturnEasing(Platform::Ease::Linear);
    return cargo;
  }

  // The map shares ownership, so the controller lives on when the test drops its own pointer. To
  // destroy one, a test has to clear the map as well.
  std::shared_ptr<CargoController> Control(const Ref<CargoInformer>& cargo) {
    auto controller = std::make_shared<CargoController>(cargo);
    cargoControllers[cargo.Get()] = controller;
    return controller;
  }

  // A 2 x 2 trigger at the origin; with a curve from the drop point to (0, 3) when `withCurve`.
  template <class Informer = ContainerInformer>
  Ref<Informer> MakeContainer(std::vector<std::string> allowed, int required = 1,
                              bool withCurve = true) {
    Ref<Platform::GameObject> object = CreateObject("Container");
    Ref<Platform::BoxCollider2D> trigger = object->AddComponent<Platform::BoxCollider2D>();
    trigger->SetSize({2, 2});
    // As a trigger the box reports the cargo's overlap without pushing its body away.
    trigger->SetIsTrigger(true);
    if (withCurve) {
      Ref<Platform::BezierCurve> curve =
          CreateObject("Curve", object->Transform())->AddComponent<Platform::BezierCurve>();
      // The empty tangents make the segments straight, which keeps the length easy to work out by
      // hand.
      curve->SetPoints({{{0, 0, 0}, {}, {}}, {{0, 1.5f, 0}, {}, {}}, {{0, 3, 0}, {}, {}}});
    }
    Ref<Informer> container = object->AddComponent<Informer>();
    for (auto& tag : allowed) container->AppendTag(tag);
    container->SetRequiredAmount(required);
    // The speed is a field written by name through reflection, so renaming it in the informer
    // breaks this at run time, not at compile time.
    SetField(container, "ResolveSpeed", 6.0f);
    return container;
  }

  // The usual listener: a cargo that may be placed is placed and enters.
  void Listen(const std::shared_ptr<IContainerController>& container) {
    // The lambda holds this, so the subscription is kept in the fixture and TearDown disposes of
    // it.
    subscriptions.push_back(container->CargoEnter().Subscribe(
        [this](IContainerController& c, const Ref<ICargoInformer>& cargo) {
          // Recorded before the checks, so that entered lists refused arrivals as well as accepted
          // ones.
          entered.push_back(cargo->SceneObject()->Name());
          auto controller = cargoControllers.at(cargo.Get());
          // Both sides have to agree: the container looks at tags and free room, the cargo at
          // whether it is already placed or flying back. Enter throws when CanEnter is false, so
          // the question has to come first.
          if (!c.CanPlace(cargo) || !controller->CanEnter()) return;
          c.Place(cargo);
          controller->Enter();
        }));
  }

  // Plays a whole drag in one call, without stepping time. The container notices the cargo in the
  // physics steps that follow, so a test has to call FixedSteps before it looks at the result.
  static void Drop(const Ref<CargoInformer>& cargo, Vector3 at) {
    Ref<DraggableObject> draggable = cargo->DraggableObject();
    // The drag begins while the cargo is still at its starting place, which is where a refused
    // cargo is expected to return.
    draggable->CallBeginDrag(Base::DateTime::Now());
    cargo->Transform()->SetPosition(at);
    draggable->CallEndDrag(Base::DateTime::Now());
  }

  // Frames of 0.02 s let the tests count physics steps, on which the wait before the flight back
  // depends.
  void FixedSteps(int count) { Step(count, 0.02f); }

  void TearDown() override {
    // The listeners go before the engine is torn down, so that no late trigger event reaches a
    // half-dismantled fixture.
    for (auto& s : subscriptions) s.Dispose();
    EngineTest::TearDown();
  }

  std::map<const ICargoInformer*, std::shared_ptr<CargoController>> cargoControllers;
  std::vector<Base::Subscription> subscriptions;
  std::vector<std::string> entered;
};

TEST_F(CargoTest, AContainerAcceptsACargoCarryingAllItsTagsUntilFull) {
  struct Case {
    std::vector<std::string> allowed;
    std::vector<std::string> cargoTags;
    int required;
    int alreadyPlaced;
    bool accepted;
  };
  // Tags that the container does not ask for do no harm, but lacking one of its tags is enough for
  // a refusal. A container without tags takes any cargo, even an untagged one, as long as there is
  // room: 1 of 2 accepts, 2 of 2 refuses. In the last case the tags match, but a required amount
  // of 0 means full from the start.
  const std::vector<Case> cases = {
      {{"a"}, {"a", "b"}, 1, 0, true},
      {{"a"}, {"b"}, 1, 0, false},
      {{"a", "b"}, {"a"}, 1, 0, false},
      {{}, {"b"}, 2, 1, true},
      {{}, {}, 2, 1, true},
      {{}, {"b"}, 2, 2, false},
      {{"a"}, {"a"}, 0, 0, false},
  };
  for (const Case& c : cases) {
    Ref<ContainerInformer> view = MakeContainer(c.allowed, c.required);
    auto container = ControllerFactory::Create<SimpleContainerController>(view);
    // The count is set directly, so a partly filled container needs no real placements or flights.
    container->CurrentAmount = c.alreadyPlaced;
    EXPECT_EQ(container->CanPlace(MakeCargo(c.cargoTags)), c.accepted)
        << "allowed " << c.allowed.size() << ", tags " << c.cargoTags.size() << ", "
        << c.alreadyPlaced << "/" << c.required;
    EXPECT_EQ(container->IsFull(), c.alreadyPlaced >= c.required);
  }
}

// A repeated tag is dropped on cargo and container alike, and the others keep the order in which
// they were added.
TEST_F(CargoTest, AppendTagKeepsEachTagOnce) {
  Ref<CargoInformer> cargo = MakeCargo({"a"});
  cargo->AppendTag("a");
  cargo->AppendTag("b");
  EXPECT_EQ(cargo->Tags(), (std::vector<std::string>{"a", "b"}));
  Ref<ContainerInformer> container = MakeContainer({"x"});
  container->AppendTag("x");
  EXPECT_EQ(container->AllowedTags(), (std::vector<std::string>{"x"}));
}

TEST_F(CargoTest, ACargoWithoutBodyOrDraggableIsALoggedError) {
  // The object has neither of the two components, and each missing one has to be reported by name
  // exactly once.
  Ref<CargoInformer> bare = CreateWith<CargoInformer>("Bare");
  EXPECT_EQ(CountLog("Rigidbody2D", Platform::LogType::Error), 1);
  EXPECT_EQ(CountLog("DraggableObject", Platform::LogType::Error), 1);
  // Its controller is inert rather than broken.
  CargoController controller(bare);
  EXPECT_TRUE(controller.CanEnter());
}

TEST_F(CargoTest, TheFactoryPairsEachContainerViewWithItsController) {
  // The caller asks just for the interface; which controller it gets follows from the view passed
  // in.
  auto plain = ControllerFactory::Create<IContainerController>(MakeContainer({}));
  auto sequential = ControllerFactory::Create<IContainerController>(
      MakeContainer<SequentialContainerInformer>({}));
  EXPECT_EQ(std::dynamic_pointer_cast<SequentialContainerController>(plain), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<SequentialContainerController>(sequential), nullptr);
}

TEST_F(CargoTest, AReleaseOverTheContainerIsAcceptedAndFliesAlongTheCurve) {
  Ref<ContainerInformer> view = MakeContainer({"a"});
  int resolved = 0;
  view->CargoResolve().AddListener([&] { ++resolved; });
  auto container = ControllerFactory::Create<SimpleContainerController>(view);
  Listen(container);
  Ref<CargoInformer> cargo = MakeCargo({"a", "b"});
  auto controller = Control(cargo);
  int began = 0, enteredContainer = 0;
  auto s1 = controller->DragBegan().Subscribe([&](ICargoController&) { ++began; });
  auto s2 = controller->ContainerEnter().Subscribe([&](ICargoController&) { ++enteredContainer; });

  // The container's box reaches from -1 to 1 on both axes, so x = 0.5 lies inside it but off the
  // centre, and the flight has a sideways part.
  Drop(cargo, {0.5f, 0, 0});
  // Dragging is already off on release, before any physics step has run, so the cargo cannot be
  // picked up while its fate is open.
  EXPECT_FALSE(cargo->DraggableObject()->Enabled());
  FixedSteps(3);
  EXPECT_EQ(entered, std::vector<std::string>{"Cargo"});
  EXPECT_EQ(began, 1);
  EXPECT_EQ(enteredContainer, 1);
  EXPECT_TRUE(controller->Placed());
  // Three steps are also the point at which a refused cargo starts back, so this shows that
  // entering cancels the return.
  EXPECT_FALSE(controller->Returning);
  EXPECT_FALSE(controller->CanEnter());
  EXPECT_EQ(container->CurrentAmount, 1);
  EXPECT_EQ(cargo->Transform()->Parent(), view->Transform());
  // With its collider off, a placed cargo can no longer set off this or another trigger.
  EXPECT_FALSE(cargo->GameObject()->GetComponent<Platform::BoxCollider2D>()->Enabled());

  // Flying on the "Drag" layer; the curve (about 3.1 units from the drop point at 6 per second)
  // ends at (0, 3) with the sprite's own layer and order back, and one resolve.
  Ref<Platform::SpriteRenderer> sprite =
      cargo->GameObject()->GetComponentInChildren<Platform::SpriteRenderer>();
  EXPECT_EQ(sprite->SortingLayerName(), "Drag");
  EXPECT_EQ(sprite->SortingOrder(), 0);
  // From (0.5, 0) by way of (0, 1.5) to (0, 3) is about 1.58 + 1.5 = 3.08 units, or 0.51 s at 6
  // per second, so one second covers the flight with room to spare.
  StepSeconds(1.0f, 0.02f);
  EXPECT_NEAR(Vector3::Distance(cargo->Transform()->Position(), {0, 3, 0}), 0.0f, 1e-4f);
  EXPECT_EQ(sprite->SortingLayerName(), "Cargo");
  EXPECT_EQ(sprite->SortingOrder(), 5);
  EXPECT_EQ(resolved, 1);
  // Unlike a cargo that has flown back, a placed one stays undraggable after landing.
  EXPECT_FALSE(cargo->DraggableObject()->Enabled());
  EXPECT_THROW(controller->Enter(), Base::InvalidOperationException);
  s1.Dispose();
  s2.Dispose();
}

TEST_F(CargoTest, ARefusedCargoWaitsThreeStepsThenFliesBackAndCannotEnterOnTheWay) {
  Ref<ContainerInformer> view = MakeContainer({"a"});
  auto container = ControllerFactory::Create<SimpleContainerController>(view);
  Listen(container);
  Ref<CargoInformer> cargo = MakeCargo({"b"}, {-10, 0, 0});
  auto controller = Control(cargo);

  // The drop is at the container's centre, so the missing tag "a" is the reason for the refusal,
  // not a missed overlap.
  Drop(cargo, {0, 0, 0});
  FixedSteps(2);
  // The container has reported the cargo by the second step while the cargo is still waiting. The
  // wait leaves the listener time to accept it before the flight back begins.
  EXPECT_EQ(entered, std::vector<std::string>{"Cargo"});
  EXPECT_FALSE(controller->Returning);
  FixedSteps(1);
  EXPECT_TRUE(controller->Returning);
  EXPECT_FALSE(controller->CanEnter());
  EXPECT_THROW(controller->Enter(), Base::InvalidOperationException);
  EXPECT_FALSE(cargo->DraggableObject()->Enabled());

  StepSeconds(1.1f, 0.02f);  // 10 units at 10 per second
  EXPECT_FALSE(controller->Returning);
  // Landing restores the state before the drag: the cargo can be dragged and can enter a container
  // again.
  EXPECT_TRUE(controller->CanEnter());
  EXPECT_TRUE(cargo->DraggableObject()->Enabled());
  EXPECT_NEAR(Vector3::Distance(cargo->Transform()->Position(), {-10, 0, 0}), 0.0f, 1e-4f);
  EXPECT_EQ(container->CurrentAmount, 0);
}

TEST_F(CargoTest, WithoutACurveThePlacedCargoStaysWhereItWasDropped) {
  Ref<ContainerInformer> view = MakeContainer({}, 1, false);
  auto container = ControllerFactory::Create<SimpleContainerController>(view);
  Ref<CargoInformer> cargo = MakeCargo({});
  cargo->Transform()->SetPosition({0.5f, 0.5f, 0});
  // Place is called directly, without a cargo controller or a listener. The cargo is counted and
  // gets its new parent even though there is no curve to fly along.
  container->Place(cargo);
  EXPECT_TRUE(ExpectLog("Couldn't resolve cargo in /Container - curve is null!"));
  EXPECT_EQ(container->CurrentAmount, 1);
  StepSeconds(0.5f);
  EXPECT_NEAR(Vector3::Distance(cargo->Transform()->Position(), {0.5f, 0.5f, 0}), 0.0f, 1e-5f);
  EXPECT_EQ(cargo->Transform()->Parent(), view->Transform());
}

TEST_F(CargoTest, AResolveEndsOnceAtTheCurvesEndWhateverTheEasingOrSpeed) {
  struct Case {
    Platform::Ease easing;
    float speed;
    int errors;
  };
  // OutBack passes 1 before it settles there; a speed of 0 gives no flight time.
  for (const Case& c :
       {Case{Platform::Ease::OutBack, 6.0f, 0}, Case{Platform::Ease::Linear, 0.0f, 1}}) {
    // Both cases share one log, so it is emptied to count the errors of this case alone.
    ClearLog();
    Ref<ContainerInformer> view = MakeContainer({});
    SetField(view, "ResolveSpeedEasing", c.easing);
    // A speed of 0 logs one error, but the cargo still has to end at (0, 3) and resolve, so a
    // badly set field does not leave it hanging.
    SetField(view, "ResolveSpeed", c.speed);
    int resolved = 0;
    view->CargoResolve().AddListener([&] { ++resolved; });
    auto container = ControllerFactory::Create<SimpleContainerController>(view);
    Ref<CargoInformer> cargo = MakeCargo({});
    cargo->Transform()->SetPosition({0.5f, 0, 0});
    container->Place(cargo);
    StepSeconds(1.0f);
    // An overshooting easing reaches the end value before the flight is over, so resolving on
    // progress alone could fire early or repeatedly. The count has to be 1 in both cases.
    EXPECT_EQ(resolved, 1) << c.speed;
    EXPECT_NEAR(Vector3::Distance(cargo->Transform()->Position(), {0, 3, 0}), 0.0f, 1e-4f);
    EXPECT_EQ(CountLog("is not positive", Platform::LogType::Error), c.errors);
    // Removes this case's container, which would otherwise still stand at the origin when the next
    // one is made there.
    Platform::Object::DestroyImmediate(view->GameObject());
  }
}

TEST_F(CargoTest, ASequentialContainerRefusesUntilItCountedLockedUntilThenUnlocksOnce) {
  // A required amount of 5 is never reached here, so a refusal can come from the lock alone and
  // not from a full container.
  Ref<SequentialContainerInformer> view = MakeContainer<SequentialContainerInformer>({}, 5);
  SetField(view, "LockedUntil", 2);
  int unlocked = 0;
  view->ContainerUnlocked().AddListener([&] { ++unlocked; });
  auto container = ControllerFactory::Create<SequentialContainerController>(view);
  Ref<CargoInformer> cargo = MakeCargo({"a"});

  std::vector<bool> canPlace;
  for (int i = 0; i < 4; ++i) {
    // The question comes before the progress of the same round, so the rounds see counts of 0, 1,
    // 2 and 3. With LockedUntil at 2 the first two are refused and the last two accepted.
    canPlace.push_back(container->CanPlace(cargo));
    container->Progress();
  }
  EXPECT_EQ(canPlace, (std::vector<bool>{false, false, true, true}));
  EXPECT_TRUE(container->IsUnlocked());
  // The count goes on to 3 and 4 after the unlock, and neither may raise the event again.
  EXPECT_EQ(unlocked, 1);
}

TEST_F(CargoTest, DestroyingAControllerMidFlightLeavesNoCallbackBehind) {
  Ref<CargoInformer> cargo = MakeCargo({}, {-10, 0, 0});
  auto controller = Control(cargo);
  // No container exists in this test, so the cargo starts back after the third step whatever its
  // tags.
  Drop(cargo, {0, 5, 0});
  FixedSteps(3);
  ASSERT_TRUE(controller->Returning);
  // The map and the local pointer both own the controller; its destructor runs once both have let
  // go.
  cargoControllers.clear();
  controller.reset();
  // The way from (0, 5) to (-10, 0) is about 11.2 units, or 1.12 s, so 1.5 s runs past the moment
  // at which the flight would have ended.
  StepSeconds(1.5f, 0.02f);
  EXPECT_TRUE(ExpectNoErrors());
  // A finished flight turns dragging back on. That it is still off shows that the end of the
  // flight never reached the cargo.
  EXPECT_FALSE(cargo->DraggableObject()->Enabled());
}

}  // namespace
}  // namespace Velmoor::App::Common
