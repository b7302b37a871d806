// The washing machine and the powder box: the powder starts the wash; gravity is off while it
// washes and comes back after it and on disposal; the drum swirls and cleans the clothes in a
// sequence whose time scale slows to 0.3 unless the child presses the machine; a press after the
// end is dead.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "english/locations/laundry/LaundryItemController.h"
#include "english/locations/laundry/WashingMachineController.h"
#include "tests/english/locations/laundry/LaundryFixture.h"

namespace Velmoor::App::Wordvale::Laundry::Testing {
namespace {

// Runs the washing machine with two pieces and no stage, feeding it by hand what the stage would
// otherwise pass on. The usual path is AllClothesLoaded, then SetPowder up to 1, which starts the
// wash; after that the tests step time and read the wash clock, its time scale, the bodies and the
// dirt. The wash clock advances by real time multiplied by the time scale, so real durations are
// much longer than wash durations. Gravity is a global physics setting shared by all tests, which
// is why TearDown sets it back whatever the test did.
class WashingMachineTest : public LaundryFixture {
 protected:
  void SetUp() override {
    LaundryFixture::SetUp();
    hierarchy = MakeMachine();
    // Without steady emission the particle count changes only through bursts, so the press test
    // can count its ten bubbles exactly.
    hierarchy->BubblesParticleSystem->Emission().SetRateOverTimeMultiplier(0);
    machine = std::make_shared<WashingMachineController>(hierarchy, proxy);
    // These counters listen to the machine built here; a test that replaces the machine gets no
    // counts from the new one.
    finished = machine->WashingFinished().Subscribe([this] { ++finishedCount; });
    woken = machine->WakeUpApplied().Subscribe([this] { ++wakeUps; });
    clicked = machine->Clicked().Subscribe([this](const auto&) { ++clicks; });
    for (int i = 0; i < 2; ++i) {
      auto piece = std::make_shared<LaundryItemController>(
          nullptr, MakePiece("Piece" + std::to_string(i), 2, {10.0f + i * 0.1f, -2, 0}), i, nullptr,
          nullptr);
      pieces.push_back(piece);
    }
  }
  void TearDown() override {
    machine->Dispose();
    pieces.clear();
    // A test that stops early on a failed assertion may leave gravity at zero, which would spoil
    // later tests.
    Platform::Physics2D::SetGravity({0, -9.81f});
    LaundryFixture::TearDown();
  }
  // Loading comes first, then a partial and a full powder status; only the value 1 starts the
  // wash.
  void LoadAndPour() {
    machine->AllClothesLoaded(pieces);
    machine->SetPowder(0.5f);
    machine->SetPowder(1);
  }

  Ref<WashingMachineHierarchy> hierarchy;
  std::shared_ptr<WashingMachineController> machine;
  std::vector<std::shared_ptr<LaundryItemController>> pieces;
  Base::Subscription finished, woken, clicked;
  int finishedCount = 0, wakeUps = 0, clicks = 0;
};

TEST_F(WashingMachineTest, ThePowderStartsTheWashWithoutGravityAndTheEndRestoresIt) {
  machine->AllClothesLoaded(pieces);
  machine->SetPowder(0.5f);
  EXPECT_FALSE(machine->Started());
  machine->SetPowder(1);
  ASSERT_TRUE(machine->Started());
  EXPECT_TRUE(ExpectLog("StartWashingMachine"));
  EXPECT_TRUE(ExpectLog("OldGravity "));
  EXPECT_EQ(Platform::Physics2D::Gravity(), Platform::Vector2(0, 0));
  // 0.5 s at full speed, 3 s slowing to 0.3, then the rest of the 10 s at 0.3.
  StepSeconds(28);
  EXPECT_EQ(finishedCount, 0);
  StepSeconds(2);
  EXPECT_EQ(finishedCount, 1);
  EXPECT_TRUE(machine->Finished());
  EXPECT_EQ(Platform::Physics2D::Gravity(), Platform::Vector2(0, -9.81f));
  EXPECT_FALSE(hierarchy->BubblesParticleSystem->IsPlaying());
}

TEST_F(WashingMachineTest, LeavingMidWashRestoresGravity) {
  // A value other than the usual -9.81 shows that the machine gives back the gravity it found, not
  // a fixed constant.
  Platform::Physics2D::SetGravity({0, -3});
  machine = std::make_shared<WashingMachineController>(hierarchy, proxy);
  LoadAndPour();
  StepSeconds(1);
  EXPECT_EQ(Platform::Physics2D::Gravity(), Platform::Vector2(0, 0));
  machine->Dispose();
  EXPECT_EQ(Platform::Physics2D::Gravity(), Platform::Vector2(0, -3));
}

TEST_F(WashingMachineTest, WithoutPressesTheSpeedSettlesAtThreeTenths) {
  LoadAndPour();
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(machine->WashTimeScale(), 1);
  // Together with the first 0.4 s this makes 3.6 s, just past the 3.5 s at which the slowing ends.
  StepSeconds(3.2f);
  EXPECT_NEAR(machine->WashTimeScale(), 0.3f, 1e-4);
  const float before = machine->WashElapsed();
  StepSeconds(1);
  // At scale 0.3 one real second moves the wash clock by only 0.3 s.
  EXPECT_NEAR(machine->WashElapsed() - before, 0.3f, 0.03f);
}

TEST_F(WashingMachineTest, APressRestoresFullSpeedWithBubblesAndWakesTheMachine) {
  LoadAndPour();
  StepSeconds(4);
  // The speed has to be well below 1 first, or the full speed after the press would prove nothing.
  ASSERT_LT(machine->WashTimeScale(), 0.5f);
  const int bubbles = hierarchy->BubblesParticleSystem->ParticleCount();
  Press(hierarchy->StartButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(machine->WashTimeScale(), 1);
  EXPECT_EQ(hierarchy->BubblesParticleSystem->ParticleCount() - bubbles, 10);
  EXPECT_EQ(wakeUps, 1);
  // The powder's start writes the line once and the press writes it again.
  EXPECT_EQ(CountLog("StartWashingMachine"), 2);
}

TEST_F(WashingMachineTest, PressesBeforeLoadingOnlyReportTheClickAndAfterTheEndNothing) {
  Press(hierarchy->StartButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(machine->Started());
  LoadAndPour();
  // An untouched wash ends before 30 s, so 31 s is surely past it.
  StepSeconds(31);
  ASSERT_TRUE(machine->Finished());
  Press(hierarchy->StartButton);
  // The count stays at 1 from the early press: a finished machine does not even report the click,
  // while an unloaded one does.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(wakeUps, 0);
  EXPECT_EQ(CountLog("StartWashingMachine"), 1);
}

TEST_F(WashingMachineTest, TheDrumSwirlsTheClothesClockwiseAndCleansThemOverNineSeconds) {
  // Piece 0 sits right of the drum's centre: clockwise is downwards there.
  pieces[0]->Hierarchy()->RigidBody->SetBodyType(Platform::RigidbodyType2D::Dynamic);
  LoadAndPour();
  Step(3);
  const auto velocity = pieces[0]->Hierarchy()->RigidBody->Velocity();
  EXPECT_LT(velocity.y, 0);
  // The sideways part may be at most a fifth of the downward speed, which allows for a piece not
  // exactly level with the centre.
  EXPECT_NEAR(velocity.x, 0, std::abs(velocity.y) * 0.2f);
  // The cleaning value eases out (the tween library's default ease).
  const float t = machine->WashElapsed() / WashingMachineController::CleanDuration;
  // Halfway, t = 0.5 gives 0.5 × 1.5 = 0.75, so only a quarter of the dirt's alpha is left.
  const float clean = t * (2 - t);
  EXPECT_NEAR(pieces[0]->Hierarchy()->DirtSprites[0]->Color().a, 1 - clean, 1e-3);
  StepSeconds(31);
  EXPECT_FALSE(pieces[0]->Hierarchy()->DirtSprites[0]->GameObject()->ActiveSelf());
}

TEST_F(WashingMachineTest, ThePowderPoursFromTheAnchorAndGoesBack) {
  const auto box = CreateObject("Powder");
  box->Transform()->SetPosition({6, -3, 0});
  const auto powderHierarchy = box->AddComponent<WashingPowderHierarchy>();
  powderHierarchy->BoxSpriteRenderer = box->AddComponent<Platform::SpriteRenderer>();
  // An arbitrary order that the box must get back after the pour; during it the box is raised to
  // 3100.
  powderHierarchy->BoxSpriteRenderer->SetSortingOrder(7);
  auto controller = std::make_shared<WashingPowderController>(powderHierarchy,
                                                              hierarchy->PowderAnchor->Position());
  std::vector<float> statuses;
  // Passing each status on to the machine joins the two controllers, so the pour itself starts the
  // wash.
  auto status = controller->PowderStatusChanged().Subscribe([&](float v) {
    statuses.push_back(v);
    machine->SetPowder(v);
  });
  machine->AllClothesLoaded(pieces);
  controller->Apply(1);
  EXPECT_EQ(powderHierarchy->BoxSpriteRenderer->SortingOrder(), 3100);
  StepSeconds(1.05f);
  EXPECT_LT((box->Transform()->Position() - hierarchy->PowderAnchor->Position()).Magnitude(),
            0.05f);
  // Arriving at the anchor is not enough: the machine waits until the pour that follows reports 1.
  EXPECT_FALSE(machine->Started());
  StepSeconds(1.05f);
  ASSERT_FALSE(statuses.empty());
  EXPECT_FLOAT_EQ(statuses.back(), 1);
  // The status may repeat a value but must not fall back during the pour.
  EXPECT_TRUE(std::is_sorted(statuses.begin(), statuses.end()));
  EXPECT_TRUE(machine->Started());
  StepSeconds(1.1f);
  EXPECT_LT((box->Transform()->Position() - Platform::Vector3(6, -3, 0)).Magnitude(), 1e-3);
  EXPECT_EQ(powderHierarchy->BoxSpriteRenderer->SortingOrder(), 7);
  // TearDown does not know this local controller, so the test disposes it itself.
  controller->Dispose();
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Laundry::Testing
