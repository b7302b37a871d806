// The experiment view on the headless engine: the fly-in (0.5 s from nothing to full size with
// one turn, OnEndShow after it), the teleport's in-place show and CommandFinish; and the
// make-machine view's CommandSwitchOn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "games/chemistry/flow/ChemistryMakeMachineInformer.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Chemistry::Testing {
namespace {

// Runs the two views on bare objects built in code, with no shipped assets. Each test sends a
// command and reads back what changed: the transform, the animator flags or the calls an event
// made. Time moves when a test calls StepSeconds, so a check placed straight after a command sees
// the state before any frame has run. Make hands out the experiment view on an inactive object, so
// a test that finds it active knows the show command did that.
class ChemistryMiniGameInformerTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() { ::Velmoor::App::Testing::RegisterTestModules(); }

  Platform::Ref<ChemistryMiniGameInformer> Make() {
    const auto object = Platform::GameObject::Create("Experiment");
    object->SetActive(false);
    return object->AddComponent<ChemistryMiniGameInformer>();
  }
};

TEST_F(ChemistryMiniGameInformerTest, TheFlyInGrowsAndTurnsOnceInHalfASecond) {
  const auto miniGame = Make();
  int shown = 0;
  const auto subscription = miniGame->OnEndShow.Subscribe(
      [&shown, miniGame](const Platform::Ref<ChemistryMiniGameInformer>& sender) {
        // Adds 1 when the sender is this very view, so an event raised with another sender would
        // leave the count at 0.
        shown += sender == miniGame;
      });
  miniGame->CommandShow(Platform::Vector3(0, 0, 0), Platform::Vector3(4, 2, 0));
  EXPECT_TRUE(miniGame->GameObject()->ActiveSelf());
  // The scale is zero before the first frame, so the view cannot flash at full size ahead of its
  // growth.
  EXPECT_FLOAT_EQ(miniGame->Transform()->LocalScale().x, 0.0f);
  StepSeconds(0.25f);
  // At 0.25 s of 0.5 s the fly-in is half done: scale 0.5, x at 2 on the way from 0 to 4, and 180
  // of 360 degrees. The tolerances leave room for frame steps.
  EXPECT_NEAR(miniGame->Transform()->LocalScale().x, 0.5f, 0.05f);
  EXPECT_NEAR(miniGame->Transform()->Position().x, 2.0f, 0.2f);
  EXPECT_NEAR(miniGame->Transform()->EulerAngles().z, 180.0f, 10.0f) << "half of one turn";
  EXPECT_EQ(shown, 0);
  // Brings the total to 0.55 s, just past the end. The end values are compared without the wide
  // tolerances used midway, because the view has to land on its target.
  StepSeconds(0.3f);
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(miniGame->Transform()->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(miniGame->Transform()->Position().x, 4.0f);
}

TEST_F(ChemistryMiniGameInformerTest, TheTeleportShowNeitherMovesNorScales) {
  const auto miniGame = Make();
  // A place away from the origin, so a show that reset the position would be noticed.
  miniGame->Transform()->SetPosition(Platform::Vector3(1, 1, 0));
  // "FromTeleport" on every animator below that has it, inactive ones included.
  const auto animator = [&miniGame](const char* name, const char* parameter, bool active) {
    const auto object = Platform::GameObject::Create(name);
    object->Transform()->SetParent(miniGame->Transform(), false);
    object->SetActive(active);
    const auto made = object->AddComponent<Platform::Animator>();
    made->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
        nlohmann::json::parse(std::string(R"({"parameters": [{"name": ")") + parameter +
                              R"(", "type": "Bool"}], "clips": [{"name": "Idle", "length": 1}],
             "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})"),
        name));
    return made;
  };
  const auto shown = animator("Shown", "FromTeleport", true);
  const auto hidden = animator("Hidden", "FromTeleport", false);
  // Has no "FromTeleport" parameter, so the show has to pass over it without touching its own
  // flag.
  const auto other = animator("Other", "Happy", true);
  miniGame->CommandShow();
  EXPECT_TRUE(shown->GetBool("FromTeleport"));
  EXPECT_TRUE(hidden->GetBool("FromTeleport"));
  EXPECT_FALSE(other->GetBool("Happy"));
  // Longer than the 0.5 s fly-in, so a movement started by mistake would have run by now.
  StepSeconds(0.6f);
  EXPECT_TRUE(miniGame->GameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(miniGame->Transform()->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(miniGame->Transform()->Position().x, 1.0f);
}

TEST_F(ChemistryMiniGameInformerTest, CommandFinishReportsTheCatchToItsListeners) {
  const auto miniGame = Make();
  miniGame->CommandFinish();  // nobody listens: nothing happens
  std::vector<Platform::Ref<ChemistryMiniGameInformer>> caught;
  const auto subscription = miniGame->OnElementCatched.Subscribe(
      [&caught](const Platform::Ref<ChemistryMiniGameInformer>& sender) {
        caught.push_back(sender);
      });
  miniGame->CommandFinish();
  // Comparing whole lists checks the sender and the count together; the call made before
  // subscribing is not delivered late.
  EXPECT_EQ(caught, (std::vector<Platform::Ref<ChemistryMiniGameInformer>>{miniGame}));
}

TEST_F(ChemistryMiniGameInformerTest, CommandSwitchOnAsksTheMachineToSwitchOn) {
  const auto element =
      Platform::GameObject::Create("Element")->AddComponent<ChemistryMakeMachineInformer>();
  element->CommandSwitchOn();  // no machine listens: nothing happens
  int switched = 0;
  const auto subscription = element->SwitchOn.Subscribe([&switched] { ++switched; });
  element->CommandSwitchOn();
  // One, not two: the request made before anyone subscribed is dropped, not queued.
  EXPECT_EQ(switched, 1);
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing
