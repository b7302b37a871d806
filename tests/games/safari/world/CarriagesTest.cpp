// The train's carriages and the ship's items, built from a level's task: hooking each carriage
// on where the one in front ends, spawn indices that count every entry, rebuilding only for
// another task, the full check over all carriage containers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/services/ServiceContainer.h"
#include "games/safari/flow/SafariLevels.h"
#include "games/safari/kit/GUIDStorage.h"
#include "games/safari/world/Cargo.h"
#include "games/safari/world/CarriageController.h"
#include "games/safari/world/ShipController.h"
#include "games/safari/world/SimpleContainer.h"
#include "games/safari/world/TrainController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/2d/SpringJoint2D.h"
#include "tests/games/safari/world/WorldFixture.h"
#include "tests/support/MapAssetProvider.h"

namespace Velmoor::App::Safari::Testing {
namespace {

using Platform::Ref;
using Quarn::Service::ServiceContainer;

// Builds a small level with an empty train and serves carriage templates by name, so
// CreateCarriageSet and CreateItemSet can load them through asset references as they would in a
// level.
class CarriagesTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Velmoor::Testing::RegisterMapAssetProvider();
    // The fixture keeps its own pointer to the provider, because the templates are added to its
    // Assets later, test by test.
    provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                     std::make_shared<Velmoor::Testing::MapAssetProvider>());
    templates = CreateObject("Templates");
    // Children of an inactive object are inactive in the hierarchy, so the templates do not act as
    // live carriages or cargo while they wait to be copied.
    templates->SetActive(false);
    level = CreateObject("Level");
    level->SetTag("root");
    // Level has no children yet, so Init finds nothing under it; a GUID looked up later must have
    // been registered after this call.
    GUIDStorage::Instance()->Init();
    train = CreateObject("TrainContainer", level->Transform())->AddComponent<TrainController>();
    train->GameObject()->AddComponent<GUIDSystem>()->SetGUID("train");
    // The tests find this body by its name under the train and expect the carriages' joints to
    // connect to it. Being kinematic, it is not pulled along by their springs.
    Ref<Platform::GameObject> driver = CreateObject("TrainDriver", train->Transform());
    driver->AddComponent<Platform::Rigidbody2D>()->SetBodyType(
        Platform::RigidbodyType2D::Kinematic);
  }
  void TearDown() override {
    // The layer is disposed of only if it still exists, and before the base fixture goes down; the
    // reset afterwards drops the fixture's own hold on the provider.
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    provider.reset();
    WorldTest::TearDown();
  }

  // A carriage template 2 long (hooked on at +1, the next at -1) with a full container.
  Quarn::Engine::AssetReference<Platform::GameObject> CarriageTemplate(const std::string& name) {
    Ref<Platform::GameObject> carriage = CreateObject(name, templates->Transform());
    // All carriages made from templates share this GUID; the spawn index appended to it, as in
    // "carriage:2", is what keeps them apart in the storage.
    carriage->AddComponent<GUIDSystem>()->SetGUID("carriage");
    // Without gravity the carriages do not sink, so their positions can be checked against exact
    // numbers.
    carriage->AddComponent<Platform::Rigidbody2D>()->SetGravityScale(0.0f);
    carriage->AddComponent<Platform::SpringJoint2D>();
    carriage->AddComponent<CarriageController>()->SetAnchorPoints({1, 0}, {-1, 0});
    // The container gets no tag groups, and a container without groups counts as full; a test that
    // needs one with room left sets its tags afterwards.
    CreateObject("Box", carriage->Transform())->AddComponent<SimpleContainer>();
    return Register(carriage);
  }
  Quarn::Engine::AssetReference<Platform::GameObject> Register(
      const Ref<Platform::GameObject>& object) {
    // The reference carries just the object's name, which is also the key here, so a second
    // template with the same name would replace the first.
    provider->Assets[object->Name()] = object;
    return Quarn::Engine::AssetReference<Platform::GameObject>(object->Name());
  }

  std::shared_ptr<Velmoor::Testing::MapAssetProvider> provider;
  Ref<Platform::GameObject> templates;
  Ref<Platform::GameObject> level;
  Ref<TrainController> train;
};

// The first carriage hooks its front, at +1, onto x 0 and so stands at -1 with its end at -2. The
// next stands at -3 and the last at -5.
TEST_F(CarriagesTest, EachCarriageHooksOnWhereTheOneInFrontEndsAndCountsEveryEntry) {
  CarriageTaskSet task;
  const auto carriage = CarriageTemplate("Carriage");
  // The empty second entry spawns no carriage but still uses up index 1, so the GUIDs run 0, 2, 3
  // while the list of carriages has no gap.
  task.Carriages = {{carriage}, {}, {carriage}, {carriage}};
  train->CreateCarriageSet(&task);

  const auto& carriages = train->Carriages();
  ASSERT_EQ(carriages.size(), 3u);
  const float expectedX[] = {-1.0f, -3.0f, -5.0f};
  const char* expectedGuid[] = {"carriage:0", "carriage:2", "carriage:3"};
  const Ref<Platform::Rigidbody2D> driver =
      train->Transform()->Find("TrainDriver")->GetComponent<Platform::Rigidbody2D>();
  for (std::size_t i = 0; i < carriages.size(); ++i) {
    EXPECT_NEAR(carriages[i]->Transform()->Position().x, expectedX[i], 1e-4f) << i;
    EXPECT_EQ(carriages[i]->Guid(), expectedGuid[i]);
    EXPECT_TRUE(carriages[i]->IsSpawned());
    EXPECT_TRUE(carriages[i]->Transform()->Parent() == train->Transform());
    const auto joint = carriages[i]->GetComponent<Platform::SpringJoint2D>();
    // Each joint connects to the driver and not to the carriage in front; what differs is the
    // anchor, at the carriage's own front: x 0, -2 and -4.
    EXPECT_TRUE(joint->ConnectedBody() == driver);
    EXPECT_NEAR(joint->ConnectedAnchor().x, expectedX[i] + 1.0f, 1e-4f) << i;
    // The carriage rolls on its own body: its height is held.
    EXPECT_TRUE(Platform::HasFlag(carriages[i]->GetComponent<Platform::Rigidbody2D>()->Constraints(),
                                  Platform::RigidbodyConstraints2D::FreezePositionY));
  }
  // Index 2 in the GUID belongs to position 1 in the list, because the GUID counts entries of the
  // task and the list counts carriages.
  EXPECT_TRUE(GUIDStorage::Instance()->Get("carriage:2") == carriages[1]->GameObject());
  EXPECT_EQ(train->CarriageContainers().size(), 3u);
}

TEST_F(CarriagesTest, TheSameTaskKeepsItsCarriagesAndAnotherRebuildsThem) {
  const auto carriage = CarriageTemplate("Carriage");
  CarriageTaskSet first;
  first.Carriages = {{carriage}, {carriage}};
  CarriageTaskSet second;
  second.Carriages = {{carriage}};
  train->CreateCarriageSet(&first);
  // A copy of the list, not a reference to it, so the old carriages can still be examined after
  // the train has replaced its own list.
  const std::vector<Ref<CarriageController>> built = train->Carriages();
  train->CreateCarriageSet(&first);
  // The elements are compared as references, so this holds only if the very same carriages are
  // kept, not equal ones built anew.
  EXPECT_EQ(train->Carriages(), built);
  train->CreateCarriageSet(&second);
  // Lets the removal of the old carriages take effect; after it the references kept in the copy no
  // longer point to living objects.
  Step();
  EXPECT_FALSE(built[0]);
  EXPECT_FALSE(built[1]);
  EXPECT_EQ(train->Carriages().size(), 1u);
}

TEST_F(CarriagesTest, AllContainersFullIsAnnouncedAtEveryReportWhileAllAreFull) {
  const auto carriage = CarriageTemplate("Carriage");
  CarriageTaskSet task;
  task.Carriages = {{carriage}, {carriage}};
  train->CreateCarriageSet(&task);
  auto full = Record(GlobalEvents::AllContainersFull);
  Ref<SimpleContainer> front = train->CarriageContainers()[0].As<SimpleContainer>();
  Ref<SimpleContainer> back = train->CarriageContainers()[1].As<SimpleContainer>();
  // The back container now holds 0 of 1, while the front one has no groups and so stays full.
  back->SetTags({{{"red"}, 1, 0}});
  // Called directly to play the part of a container reporting itself full; the train then looks at
  // all its containers and finds the back one short.
  front->OnContainerFull();
  EXPECT_TRUE(full->empty());
  back->SetTags({{{"red"}, 1, 1}});
  back->OnContainerFull();
  front->OnContainerFull();
  // Two reports with everything full give two announcements: the train does not remember that it
  // has already announced it.
  EXPECT_EQ(full->size(), 2u);
}

TEST_F(CarriagesTest, TheShipLaysItsItemsOnBoardOnceAndGivesThemTheirTags) {
  Ref<Platform::GameObject> crate = CreateObject("Crate", templates->Transform());
  // The template's own offset is kept and added to the item's place: for the second item x is 20 +
  // 1 = 21 and y is 0 + 0.5.
  crate->Transform()->SetLocalPosition({0, 0.5f, -0.5f});
  crate->AddComponent<GUIDSystem>()->SetGUID("crate");
  crate->AddComponent<Platform::Rigidbody2D>();
  crate->AddComponent<Cargo>();
  crate->AddComponent<ObjectController>();
  const auto crateReference = Register(crate);
  Ref<ShipController> ship = CreateObject("Ship", level->Transform())->AddComponent<ShipController>();
  ship->Transform()->SetPosition({20, 0, 0});
  // Both items use the same template, so the tags have to come from each item's entry and the
  // GUIDs need the index to differ.
  const std::vector<ItemInfo> items{{{-1, 0}, {"fruit", "red"}, crateReference},
                                    {{1, 0}, {"fruit", "yellow"}, crateReference}};
  ship->CreateItemSet(items);
  // Repeating the call with the same items must not spawn them again: the size stays 2 and does
  // not become 4.
  ship->CreateItemSet(items);
  ASSERT_EQ(ship->SpawnedItems().size(), 2u);
  const Ref<ObjectController> second = ship->SpawnedItems()[1];
  EXPECT_NEAR(second->Transform()->Position().x, 21.0f, 1e-4f);
  EXPECT_NEAR(second->Transform()->Position().y, 0.5f, 1e-4f);  // plus the template's own place
  EXPECT_EQ(second->GetComponent<Cargo>()->Tags(), (std::vector<std::string>{"fruit", "yellow"}));
  EXPECT_EQ(second->Guid(), "crate:1");
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
