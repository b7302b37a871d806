// The app's side of the sections list over the real classroom service and scheduled actions: the
// store's ids and last level, the "open_island" marks, and neutral answers when a service is
// missing.

#include <gtest/gtest.h>

#include <memory>

#include "classroom/core/ClassroomDataManager.h"
#include "classroom/core/ClassroomService.h"
#include "classroom/navigation/ClassroomSectionsListNeighbours.h"
#include "framework/core/services/ServiceContainer.h"
#include "shell/analytics/actions/ScheduledActionsService.h"
#include "tests/classroom/core/ClassroomCoreFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Rarerar::ScheduledActions::ScheduledActionsService;

class ClassroomSectionsListNeighboursTest : public ClassroomCoreTest {
 protected:
  // The classroom service as the app starts it, with the scheduled actions beside it.
  std::shared_ptr<ScheduledActionsService> StartWithActions() {
    // The layer set up earlier is thrown away and built anew, because this test needs the
    // scheduled actions in the same layer as the classroom service.
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
    auto layer = Quarn::Service::ServiceContainer::PermanentServices();
    layer->Add<Quarn::Storage::StorageService>(std::make_shared<Quarn::Storage::StorageService>());
    // The inherited `account` and `service` fields are pointed at the new objects; otherwise they
    // would still refer to those of the disposed layer.
    account = layer->Add<FunvaleAccount>(std::make_shared<FunvaleAccount>());
    service = layer->Add<ClassroomService>(std::make_shared<ClassroomService>());
    auto actions = layer->Add<ScheduledActionsService>(std::make_shared<ScheduledActionsService>());
    // Runs once, after all four services are registered, so none of them is initialized while
    // another is still absent from the layer.
    layer->Initialize();
    return actions;
  }
};

TEST_F(ClassroomSectionsListNeighboursTest, TheyReachTheStoreAndTheScheduledActions) {
  const auto actions = StartWithActions();
  actions->ScheduleAction("open_news", "4");
  actions->ScheduleAction("open_island", std::string("Math:B1"));
  StoreBlock({{"L1"}});
  // A level has to be present first, or the check after ClearLastPlayedLevel would pass without
  // anything having been cleared.
  service->LocalData()->LastPlayedLevel = std::make_shared<ClassroomLevelData>();

  const auto neighbours = MakeClassroomSectionsListNeighbours();
  EXPECT_EQ(neighbours->CurrentSectionId(), std::optional<std::string>("Math"));
  EXPECT_EQ(neighbours->CurrentBlockId(), std::optional<std::string>("B1"));
  neighbours->ClearLastPlayedLevel();
  EXPECT_FALSE(service->LocalData()->LastPlayedLevel);

  const auto pending = neighbours->PendingActions();
  // Stops the test on a wrong size, since pending[1] is read next. Both actions come back in the
  // order they were scheduled, "open_news" included: the list is not narrowed to "open_island".
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[1].Name, "open_island");
  EXPECT_EQ(pending[1].Parameter, std::optional<std::string>("Math:B1"));
  EXPECT_FALSE(neighbours->ActionWasProcessed("open_island", "islands_list"));
  neighbours->AddProcessedAction("open_island", "islands_list");
  EXPECT_TRUE(neighbours->ActionWasProcessed("open_island", "islands_list"));
  // Asking the actions service directly shows that the mark is kept there and not just in the
  // neighbours object.
  EXPECT_TRUE(actions->ActionWasProcessed("open_island", std::string("islands_list")));
  // A mark belongs to the pair of action and place, so marking "islands_list" leaves "map"
  // unprocessed.
  EXPECT_FALSE(neighbours->ActionWasProcessed("open_island", "map"));
}

TEST_F(ClassroomSectionsListNeighboursTest, WithoutServicesTheyAnswerNeutrally) {
  // With the permanent layer disposed, the neighbours are still created; each call has to cope
  // with the absent services itself.
  Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
  const auto neighbours = MakeClassroomSectionsListNeighbours();
  // Starting empty tells a callback that never ran from one that ran with false. No time is
  // stepped afterwards, so the answer must come within the call.
  std::optional<bool> loaded;
  neighbours->LoadSectionsList([&](bool ok) { loaded = ok; });
  EXPECT_EQ(loaded, std::optional<bool>(false));
  EXPECT_EQ(CountLog("No classroom service to load the sections list"), 1);
  EXPECT_FALSE(neighbours->SectionsListData());
  EXPECT_FALSE(neighbours->CurrentSectionId());
  EXPECT_FALSE(neighbours->ListViewPrefab());
  EXPECT_FALSE(neighbours->IsInFirstTutorialStep());
  EXPECT_FALSE(neighbours->IsConnectionAvailable());
  EXPECT_TRUE(neighbours->PendingActions().empty());
  std::optional<bool> connected;
  neighbours->CheckConnection([&](bool ok) { connected = ok; });
  EXPECT_EQ(connected, std::optional<bool>(false));
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
