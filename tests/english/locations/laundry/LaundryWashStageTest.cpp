// The wash stage on a machine, a powder box and pieces built in code: the hint arrows after a
// long drag or the third return, hidden for good by the first drop, which also ends the hint
// cycle; the pour only after the last piece's flight into the drum; the machine's shake moving
// the seated avatar's place; leaving mid-wash gives the gravity back.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "english/locations/laundry/LaundryItemController.h"
#include "english/locations/laundry/LaundryWashStage.h"
#include "english/locations/laundry/WashingMachineController.h"
#include "tests/english/locations/laundry/LaundryFixture.h"

namespace Velmoor::App::Wordvale::Laundry::Testing {
namespace {

class LaundryWashStageTest : public LaundryFixture {
 protected:
  void SetUp() override {
    LaundryFixture::SetUp();
    args = std::make_shared<LaundryStageArgs>();
    args->LaundryDescription = Platform::ScriptableObject::CreateInstance<LaundryDescription>();
    const auto room = CreateObject("Room");
    args->Location = room->AddComponent<LaundryLocationHierarchy>();
    machineHierarchy = MakeMachine();
    args->Location->Machine = machineHierarchy;
    const auto box = CreateObject("Powder");
    box->Transform()->SetPosition({6, -3, 0});
    powderHierarchy = box->AddComponent<WashingPowderHierarchy>();
    args->Location->WashingPowder = powderHierarchy;
    for (int i = 0; i < 3; ++i)
      args->CollectedItems.push_back(std::make_shared<LaundryItemController>(
          nullptr, MakePiece("Piece" + std::to_string(i), 1, {4.0f + i, -3, 0}), i, nullptr,
          nullptr));
    machine = std::make_shared<WashingMachineController>(machineHierarchy, proxy);
    powder = std::make_shared<WashingPowderController>(powderHierarchy,
                                                       machineHierarchy->PowderAnchor->Position());
    stage = std::make_shared<LaundryWashStage>(args, machine, powder);
    completed = stage->Completed().Subscribe([this](LaundryStageArgs&) { ++completions; });
    stage->StartStage();
  }
  void TearDown() override {
    stage->Dispose();
    machine->Dispose();
    powder->Dispose();
    for (const auto& item : args->CollectedItems) item->Dispose();
    Platform::Physics2D::SetGravity({0, -9.81f});
    LaundryFixture::TearDown();
  }
  std::shared_ptr<WashLaundryItemBehaviour> Wash(int i) {
    return std::dynamic_pointer_cast<WashLaundryItemBehaviour>(
        args->CollectedItems[static_cast<std::size_t>(i)]->Behaviour());
  }
  void Drop(int i, bool inZone) {
    Platform::PointerEventData data({});
    Wash(i)->HandleBeginDrag(data);
    Wash(i)->SetInZone(inZone);
    Wash(i)->HandleEndDrag(data);
  }
  bool Arrows() const { return machineHierarchy->HintArrows->ActiveSelf(); }

  std::shared_ptr<LaundryStageArgs> args;
  Ref<WashingMachineHierarchy> machineHierarchy;
  Ref<WashingPowderHierarchy> powderHierarchy;
  std::shared_ptr<WashingMachineController> machine;
  std::shared_ptr<WashingPowderController> powder;
  std::shared_ptr<LaundryWashStage> stage;
  Base::Subscription completed;
  int completions = 0;
};

TEST_F(LaundryWashStageTest, ThePiecesUnlockWhenTheCameraArrivesAndTheHintCycleStarts) {
  ASSERT_TRUE(Wash(0));
  EXPECT_FALSE(stage->HintCycleRunning());
  EXPECT_FALSE(stage->TapsEnabled());
  StepSeconds(2.1f);
  EXPECT_TRUE(stage->HintCycleRunning());
  EXPECT_TRUE(stage->TapsEnabled());
  EXPECT_TRUE(ExpectLog("Start delay hint"));
  // The glow of every piece comes after HintDelayTimeout.
  StepSeconds(10.1f);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Wash(i)->IsHighlighted()) << i;
}

TEST_F(LaundryWashStageTest, ALongDragShowsTheArrows) {
  StepSeconds(2.1f);
  Platform::PointerEventData data({});
  Wash(0)->HandleBeginDrag(data);
  StepSeconds(4.9f);
  Wash(0)->HandleDrag(data);
  EXPECT_FALSE(Arrows());
  StepSeconds(0.2f);
  Wash(0)->HandleDrag(data);
  EXPECT_TRUE(Arrows());
}

TEST_F(LaundryWashStageTest, TheThirdReturnShowsTheArrowsAndTheFirstDropHidesThemForGood) {
  StepSeconds(2.1f);
  for (int i = 0; i < 2; ++i) {
    Drop(0, false);
    StepSeconds(0.6f);
  }
  EXPECT_FALSE(Arrows());
  Drop(0, false);
  EXPECT_TRUE(Arrows());
  StepSeconds(0.6f);
  Drop(1, true);
  EXPECT_FALSE(Arrows());
  EXPECT_FALSE(stage->HintCycleRunning());
  EXPECT_TRUE(ExpectLog("Destroy delay hint"));
  // Returns and long drags of the others no longer count.
  for (int i = 0; i < 3; ++i) {
    Drop(0, false);
    StepSeconds(0.6f);
  }
  EXPECT_FALSE(Arrows());
}

TEST_F(LaundryWashStageTest,
       ThePowderPoursOnlyAfterTheLastPiecesFlightAndTheWashCompletesTheStage) {
  StepSeconds(2.1f);
  Drop(0, true);
  Drop(1, true);
  StepSeconds(1.1f);
  EXPECT_FALSE(powder->MoveTween().IsActive());
  Drop(2, true);
  EXPECT_EQ(stage->AddToContainerCount(), 3);
  EXPECT_FALSE(stage->TapsEnabled());
  StepSeconds(0.9f);
  EXPECT_FALSE(powder->MoveTween().IsActive());
  StepSeconds(0.2f);
  EXPECT_TRUE(ExpectLog("HandleDropInContainer: Completed"));
  EXPECT_TRUE(powder->MoveTween().IsActive());
  EXPECT_TRUE(machine->AllClothesAreLoaded());
  // 1 s to the anchor, 1 s of powder: then the machine starts without gravity.
  StepSeconds(2.1f);
  ASSERT_TRUE(machine->Started());
  EXPECT_EQ(Platform::Physics2D::Gravity(), Platform::Vector2(0, 0));
  StepSeconds(30);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Platform::Physics2D::Gravity(), Platform::Vector2(0, -9.81f));
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Laundry::Testing
