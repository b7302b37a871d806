/*
 * SetUp fills the Permanent service layer and prepares the save folder; a test then calls Start to
 * put a new plan state on the state machine, and TearDown stops that state before the layer is
 * disposed. The save path comes from the content descriptor, and the helpers that write a save or
 * read it back go through that same path. Level and Finish reach into the fake plan by index, so
 * tests never handle the plan's steps directly.
 */
#pragma once
// The plan's fixture: the headless engine, the 3, 1, 2, 2 plan of the fake games, the recording
// neighbours in the Permanent service layer, an account that keeps the plan's save in the test's
// data folder, the app state machine the plan state runs on, and the plan's content descriptor.

#include <filesystem>
#include <memory>

#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "framework/storage/serialization/JsonSerializer.h"
#include "games/learningplan/LearningPlanGameContent.h"
#include "games/learningplan/LearningPlanGameState.h"
#include "games/learningplan/LearningPlanStateData.h"
#include "platform/engine/Application.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/SetField.h"
#include "shell/app/context/AppContext.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/ContentDataController.h"
#include "tests/games/learningplan/FakeNeighbours.h"
#include "tests/shell/learningplan/FakeGames.h"

namespace Velmoor::App::LearningPlan::Testing {

class PlanTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AppContext::ResetContentRegistry();
    Journal().clear();
    plan_ = FakePlan::Make({3, 1, 2, 2});
    neighbours_ = std::make_shared<FakeNeighbours>();
    neighbours_->Steps = plan_.Steps;
    neighbours_->Host = CreateWith<RoutineHost>("Host");
    machine_ = std::make_shared<AppStateMachine>();
    neighbours_->Machine = machine_;
    // Read once, here, so a derived fixture has to clear the flag before this SetUp runs, for
    // example in its constructor. The neighbours object is built either way; only its registration
    // is skipped.
    if (withNeighbours_)
      Quarn::Service::ServiceContainer::PermanentServices()->Add<ILearningPlanNeighbours>(
          neighbours_);
    Quarn::Service::ServiceContainer::PermanentServices()->Add(machine_);
    content_ = Platform::ScriptableObject::CreateInstance<LearningPlanGameContent>();
    // The descriptor is created in code and not loaded from an asset, so the file name is set by
    // hand, before SaveFilePath is asked for below.
    Platform::Testing::SetField(*content_, "_saveFileName",
                                Base::Any::From(std::string("learningplan.json")));
    savePath_ = content_->SaveFilePath();
    std::filesystem::create_directories(savePath_.parent_path());
    Quarn::Service::ServiceContainer::PermanentServices()->Add<Quarn::Storage::StorageService>(
        std::make_shared<Quarn::Storage::StorageService>());
    account_ = std::make_shared<FunvaleAccount>();
    content_->RegisterContentData(*account_);
    Quarn::Service::ServiceContainer::PermanentServices()->Add(account_);
  }
  void TearDown() override {
    // A test that never called Start has no current state to stop. Stopping comes before the
    // disposal below, so the state still finds its services while it ends.
    if (machine_->CurrentState()) machine_->StopAndClear();
    // A static flag outlives the fixture; left set, it would carry over into the next test.
    LearningPlanGameState::OpenAllLevels = false;
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
    EngineTest::TearDown();
  }
  // Each call builds a new store over the save path, so a caller never shares a store object with
  // the running plan.
  std::shared_ptr<Storage> MakeStore() {
    auto store = std::make_shared<Storage>();
    store->Initialize(savePath_.string(), std::make_shared<Quarn::Serialization::JsonSerializer>());
    return store;
  }
  std::shared_ptr<LearningPlanGameState> Start() {
    auto state = std::make_shared<LearningPlanGameState>();
    state->Init(content_);
    machine_->ScheduleState(state, true);
    return state;
  }
  template <class D>
  Platform::Ref<D> Level(std::size_t i) {
    return plan_.At<D>(i);
  }
  // The qualification is needed: inside the class the plain name finds this member, which hides
  // the free function.
  void Finish(std::size_t i, bool completed) { Testing::Finish(plan_, i, completed); }
  std::int32_t SavedLevel() { return MakeStore()->Data()->Level; }
  // A save on disk before the plan starts.
  void Seed(std::int32_t level, std::int32_t catPosition) {
    const auto store = MakeStore();
    store->Data()->Level = level;
    store->Data()->CatPosition = catPosition;
    // The two assignments change only the store's data in memory; the flush is what puts them on
    // disk for the plan to find.
    store->FlushBuffers();
  }

  // A fixture that clears it leaves the Permanent layer without neighbours.
  bool withNeighbours_ = true;
  FakePlan plan_;
  std::shared_ptr<FakeNeighbours> neighbours_;
  std::filesystem::path savePath_;
  std::shared_ptr<AppStateMachine> machine_;
  std::shared_ptr<FunvaleAccount> account_;
  Platform::Ref<LearningPlanGameContent> content_;
};

}  // namespace Velmoor::App::LearningPlan::Testing
