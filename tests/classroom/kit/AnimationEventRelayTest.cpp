// AnimationEventRelay: a clip's event reaches a script on another object, and a relay that cannot
// deliver says so.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "classroom/activities/kit/AnimationEventRelay.h"
#include "classroom/activities/kit/Button2D.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "tests/classroom/kit/WidgetKitFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

// One state whose looping clip relays `method` at 0.1 s of each 1 s.
std::string RelayingController(const std::string& method) {
  return nlohmann::json{
      {"clips",
       {{{"name", "Hop"},
         {"length", 1},
         {"wrapMode", "Loop"},
         {"events", {{{"time", 0.1}, {"function", "Relay"}, {"string", method}}}}}}},
      {"layers", {{{"name", "Base Layer"}, {"states", {{{"name", "Hop"}, {"motion", "Hop"}}}}}}}}
      .dump();
}

class AnimationEventRelayTest : public WidgetKitTest {
 protected:
  // The relay beside an animator on "Mascot"; its target, when any, a button on "Root".
  Ref<AnimationEventRelay> Relaying(const std::string& method, bool withTarget) {
    auto root = CreateObject("Root");
    button = root->AddComponent<Button2D>();
    button->_onButtonClick.AddListener([this] { ++clicks; });
    auto mascot = CreateObject("Mascot", root->Transform());
    auto animator = mascot->AddComponent<Platform::Animator>();
    animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
        nlohmann::json::parse(RelayingController(method)), "Mascot"));
    auto relay = mascot->AddComponent<AnimationEventRelay>();
    if (withTarget) relay->_target = button;
    return relay;
  }

  Ref<Button2D> button;
  int clicks = 0;
};

TEST_F(AnimationEventRelayTest, AClipsEventCallsTheTargetsMethodOncePerPass) {
  Relaying("CallClicked", true);
  StepSeconds(0.05f);
  EXPECT_EQ(clicks, 0);
  StepSeconds(0.1f);
  EXPECT_EQ(clicks, 1);
  StepSeconds(1.0f);
  EXPECT_EQ(clicks, 2) << "once more on the loop's next pass";
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(AnimationEventRelayTest, WithoutATargetOrSuchAMethodNothingIsCalledAndTheLogSaysWhy) {
  Relaying("CallClicked", false);
  StepSeconds(0.2f);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(ExpectLog("No target for the event 'CallClicked'.", Platform::LogType::Error));
  Relaying("Jump", true);
  StepSeconds(0.2f);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(ExpectLog("'Velmoor.App.Classroom.Button2D' has no method 'Jump' without arguments.",
                        Platform::LogType::Error));
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
