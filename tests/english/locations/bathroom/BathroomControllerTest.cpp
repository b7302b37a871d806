// The bathroom's controller on the shipped content ("wordvale-content" and "wqk-bathroom", packed
// from content/Bundles): the level its conditions choose, with the wash finding the avatar's body;
// no passing level and every missing piece logged by name and leading back with the counters,
// statistics and camera as they were; the last activity's result (always the top tier with the
// description's experience) and the exit 3 s of real time later, or at once on the back button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "english/avatar/AvatarController.h"
#include "english/learning/PlayerModel.h"
#include "english/locations/bathroom/BathroomActivityHierarchies.h"
#include "english/locations/bathroom/BathroomController.h"
#include "english/locations/bathroom/BathroomServices.h"
#include "english/locations/bathroom/BathroomToolActivities.h"
#include "english/locations/bathroom/BathroomWashController.h"
#include "english/state/WordvaleGameState.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/english/locations/ShippedGameFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using Quarn::Service::ServiceContainer;

// Takes the shipped bathroom through whole rounds. Play sets the "Start" counter that the level
// conditions read, builds the controller and initializes its layer; Hold works a tool through raw
// pointer events; Leave disposes the layer again. A round has to be left before the next Play,
// which fills the same layer anew. The exits field counts the controller's Exit events within one
// round.
class BathroomControllerTest : public ShippedGameTest {
 protected:
  void SetUp() override {
    ConversationTest::SetUp();
    SetUpGame("wqk-bathroom", "Bathroom");
    // An ASSERT that fails inside SetUpGame returns from that helper alone, so the failure is
    // checked here before the header is used.
    ASSERT_FALSE(HasFatalFailure());
    description =
        Quarn::Engine::AssetProvider::Get(header->MiniGameDescription).As<BathroomDescription>();
    ASSERT_TRUE(description && description->Levels.size() == 2);
  }
  void TearDown() override {
    // One test stops the game clock; if an assertion ends it early, the scale would otherwise
    // still be 0 here.
    Platform::Time::SetTimeScale(1);
    Leave();
    ShippedGameTest::TearDown();
  }

  void Play(int start) {
    counters->SetCounterValue("Bathroom", "Start", start);
    controller = std::make_shared<BathroomController>(header);
    // Subscribed before the layer is initialized, because a start that fails raises Exit during
    // that very call and the count would miss it.
    exit = controller->Exit().Subscribe([this] { ++exits; });
    ServiceContainer::Add(Bathroom::LayerName, controller);
    ServiceContainer::Add(Bathroom::LayerName, std::make_shared<EngineEventProxy>());
    ServiceContainer::InitializeLayer(Bathroom::LayerName);
  }
  // As the mini-game state does on Exit: the layer goes, and the location with it.
  void Leave() {
    // The subscription goes first, so nothing raised while the layer is being disposed counts as
    // an exit.
    exit.Dispose();
    controller.reset();
    // Leave runs once at the end of a round and again from TearDown, when the layer may already be
    // gone.
    if (ServiceContainer::HasLayer(Bathroom::LayerName))
      ServiceContainer::Dispose(Bathroom::LayerName);
    Step(1);
    exits = 0;
  }

  // Drags the tool onto `to` and holds it there for `seconds` before letting go.
  void Hold(const Ref<BathroomFillerHierarchy>& tool, Vector3 to, float seconds) {
    auto screen = [this](Vector3 world) {
      const Vector3 s = camera->WorldToScreenPoint(world);
      return Platform::Vector2(s.x, s.y);
    };
    Platform::PointerEventData data({});
    // The press lands exactly on the tool's moving point, so there is no grip offset and the point
    // ends up on the target itself.
    const Platform::Vector2 from = screen(tool->FillerCenter->Position());
    data.SetPosition(from);
    data.SetPressPosition(from);
    tool->Button->PointerDown.Raise(data);
    data.SetDragging(true);
    tool->Button->BeginDrag.Raise(data);
    data.SetDelta(screen(to) - from);
    data.SetPosition(screen(to));
    tool->Button->Drag.Raise(data);
    // No further drag event comes while time runs: a tool held still has to keep working from
    // frame to frame.
    StepSeconds(seconds);
    tool->Button->EndDrag.Raise(data);
    tool->Button->PointerUp.Raise(data);
  }

  Ref<BathroomDescription> description;
  std::shared_ptr<BathroomController> controller;
  Base::Subscription exit;
  int exits = 0;
};

// A start of 0 gives the first level with 3 activities; 1 and 6 both give the second with 5, so
// its condition is not tied to the exact value 1.
TEST_F(BathroomControllerTest, TheFirstLevelWhoseConditionsPassIsPlayedAndItsWashFindsTheBody) {
  struct Case {
    int start;
    const char* level;
    std::size_t activities;
  };
  for (const Case c : {Case{0, "First", 3}, Case{1, "Second", 5}, Case{6, "Second", 5}}) {
    // The log is cleared per case, so a "Level selected" line from the round before cannot satisfy
    // this one.
    ClearLog();
    Play(c.start);
    ASSERT_TRUE(controller->Level()) << c.start;
    EXPECT_EQ(controller->Level()->Name(), c.level);
    EXPECT_TRUE(ExpectLog(std::string("Level selected ") + c.level));
    EXPECT_EQ(controller->Activities()->size(), c.activities) << c.start;
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(CountLog("back to the hub"), 0) << c.start;
    Leave();
  }

  // The last case played the second level, so the first is started again to look at its wash.
  Play(0);
  const auto wash =
      std::dynamic_pointer_cast<BathroomWashController>(controller->Activities()->front());
  ASSERT_TRUE(wash);
  EXPECT_EQ(CountLog("covers no body block"), 0);
  EXPECT_FALSE(wash->IsCompleted());
  EXPECT_TRUE(wash->HasHint());
  // The wash looks for the body through the avatar layer's mask, so a collider on another layer,
  // even on an inactive object, would leave a hole in it.
  for (const auto& collider :
       controller->Avatar()->Root()->GetComponentsInChildren<Platform::Collider2D>(true))
    EXPECT_EQ(collider->GameObject()->Layer(), WordvaleGameState::AvatarLayerIndex());
}

// Compares the wash's grid with the physics world block by block, after moving the model to where
// it will stand during the wash.
TEST_F(BathroomControllerTest, TheWashSamplesTheBodyWhereItStandsOnceTheBeltHasLeft) {
  Play(0);
  const auto wash =
      std::dynamic_pointer_cast<BathroomWashController>(controller->Activities()->front());
  ASSERT_TRUE(wash);
  const auto model = controller->Avatar()->ModelRoot();
  ASSERT_TRUE(model);
  // Over the belt meanwhile; its end brings the avatar down by as much.
  model->SetPosition(model->Position() + Vector3(0, -0.95f, 0));
  const FillBlocks& blocks = wash->Blocks();
  const int mask = WordvaleGameState::AvatarLayerMask();
  // The body field counts the points that hit the avatar; misplaced counts disagreement in both
  // directions, a body block off the avatar as well as a hole on it.
  int body = 0, misplaced = 0;
  for (int x = 0; x < BathroomWashController::AreaColumns; ++x)
    for (int y = 0; y < BathroomWashController::AreaRows; ++y) {
      // Column and row become a world point by offset plus index times size: with an offset of -1
      // and a size of 0.1, column 5 is sampled at x = -0.5.
      const Platform::Vector2 point(
          blocks.BlockOffset.x + static_cast<float>(x) * blocks.BlockSize.x,
          blocks.BlockOffset.y + static_cast<float>(y) * blocks.BlockSize.y);
      const bool onBody = static_cast<bool>(Platform::Physics2D::OverlapPoint(point, mask));
      const bool sampled =
          blocks.Blocks[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].FillState !=
          FillState::Disabled;
      body += onBody ? 1 : 0;
      misplaced += onBody != sampled ? 1 : 0;
    }
  // Guards the two checks below, which would also hold if no point hit the avatar and no block
  // were enabled.
  EXPECT_GT(body, 100);
  EXPECT_EQ(wash->BodyBlockCount(), body);
  EXPECT_EQ(misplaced, 0) << "blocks whose body state is not where the avatar is washed";
}

// The second level takes three words. Walked from the first, they are Cream, Swab and Scissors;
// had the counter's 2 been used as the starting index, Scissors would come first and Toothpaste
// would be among them.
TEST_F(BathroomControllerTest, TheBeltsWordsAreWalkedFromTheFirstItemWhateverTheCounterSays) {
  // Every word of the second level known and due; the counter names a later place.
  const std::vector<std::string> words = {"Cream",      "Swab",       "Scissors",
                                          "Toothpaste", "Toothbrush", "Comb"};
  // One correct answer makes a word known, which is why no "Add new" line may appear at the end.
  for (const auto& word : words)
    statistics->SetParameter("Word_Bathroom_" + word,
                             WordStatisticParameterName::TotalCorrectAnswers, 1);
  counters->SetCounterValue("Bathroom", "NextItemIndex", 2);
  Play(1);
  for (std::size_t i = 0; i < words.size(); ++i)
    EXPECT_EQ(CountLog("ItemSelectHelper. Add known Word_Bathroom_" + words[i]), i < 3 ? 1 : 0)
        << words[i];
  EXPECT_EQ(CountLog("ItemSelectHelper. Add new"), 0);
}

TEST_F(BathroomControllerTest, WithoutAPassingLevelOrAPieceItLogsAndLeadsBackWithNothingChanged) {
  const auto first = description->Levels.front();
  // The path comes from the last activity of the first level, so the earlier templates are found
  // before the error is reached.
  const auto spray = first->Activities.back()->ActivityPrefab.Path();
  struct Case {
    std::string hidden;
    std::string error;
  };
  // Each row pairs the asset path to hide with the error it has to cause; the first row hides no
  // asset and fails on the level's condition instead.
  const std::vector<Case> cases = {
      {"", "No level selected. Check conditions."},
      {header->MiniGameDescription.Path(), "The bathroom has no description"},
      {description->Location.Path(), "The bathroom has no location"},
      {shipped->AvatarDescription->AvatarGameObject.Path(), "The bathroom has no avatar template"},
      {spray, "The bathroom has no activity template " + spray + " in level First"},
      {description->BathroomWindow.Path(), "The bathroom has no window"}};
  // The description is a shared asset, so its level list is kept and put back at the end of each
  // round.
  const auto levels = description->Levels;
  for (const Case& c : cases) {
    ClearLog();
    assets->Hidden = {c.hidden};
    // Only the first level, whose condition asks for a "Start" of 0.
    description->Levels = {first};
    // With a start of 1 the one remaining level does not pass. The other rows use 0, so the level
    // passes and the hidden asset is the sole reason to fail.
    const int start = c.hidden.empty() ? 1 : 0;
    const auto experience = player->Experience();
    Play(start);
    // The exit has already come when Play returns: no frame is stepped in between.
    EXPECT_EQ(exits, 1) << c.error;
    EXPECT_EQ(CountLog(c.error, Platform::LogType::Error), 1) << c.error;
    // The camera is moved on purpose before leaving. Were it left alone, the checks for size 5 and
    // position (0, 0, -10) would pass even if nothing restored it.
    camera->SetOrthographicSize(2);
    camera->Transform()->SetPosition({1, 1, -10});
    Leave();
    EXPECT_EQ(counters->GetCounterValue("Bathroom", "Start"), start) << c.error;
    EXPECT_EQ(player->Experience(), experience) << c.error;
    EXPECT_TRUE(statistics->IsNew("Word_Bathroom_Sponge")) << c.error;
    // The location's root object must be gone too, also when the start failed after part of it had
    // been built.
    EXPECT_FALSE(Platform::GameObject::Find(BathroomController::RootName)) << c.error;
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5) << c.error;
    EXPECT_EQ(camera->Transform()->Position(), Vector3(0, 0, -10)) << c.error;
    description->Levels = levels;
  }
}

// Both ways out are tried on the same finished game: waiting for the timed close, then the back
// button, which must also cancel that close.
TEST_F(BathroomControllerTest, TheLastActivityAwardsTheTopTierAndTheGameClosesThreeSecondsLater) {
  // Only the spray: held over the hair past its duration, it completes at the drag's end.
  const auto first = description->Levels.front();
  first->Activities = {first->Activities.back()};
  for (const bool back : {false, true}) {
    // Taken anew in each round, as the experience from the round before stays with the player.
    const auto experience = player->Experience();
    Play(0);
    ASSERT_EQ(controller->Activities()->size(), 1u);
    const auto spray = Platform::Object::FindObjectOfType<BathroomSprayActivityHierarchy>();
    ASSERT_TRUE(spray && spray->Spray && !spray->Zones.empty());
    // The extra 0.3 s carries the hold past the spray's duration whatever the frame steps add up
    // to.
    Hold(spray->Spray, spray->Zones[0].Collider->Transform()->Position(),
         spray->SprayDuration + 0.3f);
    ASSERT_TRUE(controller->Activities()->front()->IsCompleted());
    EXPECT_EQ(player->Experience() - experience, description->Experience);
    // Completing the game raised the counter from 0 to 1; the next Play sets it back, so the first
    // level is chosen again.
    EXPECT_EQ(counters->GetCounterValue("Bathroom", "Start"), 1);
    EXPECT_EQ(CountLog("Play Say_Bathroom_GoodJob"), 0) << "the last one gets the best result";
    EXPECT_EQ(exits, 0);
    if (back) {
      const auto window = Platform::Object::FindObjectOfType<BathroomWindowHierarchy>();
      ASSERT_TRUE(window && window->BackButton);
      window->BackButton->OnClick().Invoke();
      EXPECT_EQ(exits, 1);
      // 3.5 s is past the 3 s close, so a timer that survived the button would show up as a second
      // exit.
      StepSeconds(3.5f);
      EXPECT_EQ(exits, 1) << "the pending close is gone";
    } else {
      // Real time: a stopped game clock does not hold the close.
      Platform::Time::SetTimeScale(0);
      // 2.8 s is still short of the 3 s; the next 0.4 s brings it to 3.2 s and the exit must have
      // come.
      StepSeconds(2.8f);
      EXPECT_EQ(exits, 0);
      StepSeconds(0.4f);
      EXPECT_EQ(exits, 1);
      // The clock has to run again before the next round, whose spray is held for a stretch of
      // game time.
      Platform::Time::SetTimeScale(1);
    }
    Leave();
  }
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
