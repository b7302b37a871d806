// What the games put over their screens: the exit button overlay with its glow, and the skeletal
// progress bar whose fill animation follows a progress value and carries an effect on a bone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/SimpleExitButtonView.h"
#include "shell/app/ui/windows/SkeletonProgressBar.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

// The Exit button's onClick is wired in the document to the view informer's OnBackButtonClicked,
// so a press reaches the controller through the loaded wiring, not through a listener the tests
// add. The child names double as the refs of _glowObject and _exitButton, so renaming a child
// means changing its ref and the Child() lookups too. Glow starts inactive.
constexpr const char* kExitView = R"({
  "name": "ExitView", "layer": "UI", "rectTransform": {},
  "components": [{"type": "Velmoor.App.SimpleExitButtonViewInformer",
                  "fields": {"_glowObject": {"ref": "Glow"}, "_exitButton": {"ref": "Exit"}}}],
  "children": [
    {"name": "Glow", "layer": "UI", "rectTransform": {}, "active": false},
    {"name": "Exit", "layer": "UI", "rectTransform": {"sizeDelta": {"x": 100, "y": 100}},
     "components": [{"type": "Platform.Image"},
                    {"type": "AdvancedButton", "fields": {"onClick": [
                      {"target": {"ref": "", "component": "Velmoor.App.SimpleExitButtonViewInformer"},
                       "method": "OnBackButtonClicked"}]}}]}]})";

class ExitButtonTest : public ShellAppTest {
 protected:
  // LoadEntry comes first because the form is created through AppContext::UI(). The controller is
  // made inside the creation callback, and the final assertion needs that callback to have run by
  // the time BeginCreateForm returns.
  void SetUp() override {
    ShellAppTest::SetUp();
    LoadEntry();
    const auto templ = Platform::DocumentLoader::LoadTemplate(kExitView, "ExitView", "ExitView");
    AppContext::UI()->BeginCreateForm<SimpleExitButtonViewInformer>(
        [this](const Platform::Ref<SimpleExitButtonViewInformer>& informer) {
          window = ControllerFactory::Create<SimpleExitButtonViewController>(informer);
          window->Initialize();
        },
        FormShowParams{FormShowMode::Usual}, templ);
    ASSERT_TRUE(window);
  }
  // The result of Find is dereferenced unchecked, so the name must be a direct child in kExitView.
  // Inactive children are found as well, which the glow checks rely on.
  Platform::Ref<Platform::GameObject> Child(const char* name) const {
    return window->Informer()->Transform()->Find(name)->GameObject();
  }
  std::shared_ptr<SimpleExitButtonViewController> window;
};

TEST_F(ExitButtonTest, TheExitButtonRaisesExitClickedAndTheWindowStays) {
  int clicks = 0;
  window->ExitClicked().Subscribe([&](SimpleExitButtonViewController& raised) {
    EXPECT_EQ(&raised, window.get());
    ++clicks;
  });
  // Invoke runs the wired handler at once, so the count is checked without a Step.
  Child("Exit")->GetComponent<AdvancedButton>()->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(window->IsClosed());
}

TEST_F(ExitButtonTest, TheGlowAndTheButtonAreSwitchedOnAndOff) {
  // Glow starts inactive, so each of the three passes changes its state. The last one leaves it
  // on, which the check after hiding the button relies on.
  for (const bool on : {true, false, true}) {
    window->SetExitGlowEnabled(on);
    EXPECT_EQ(Child("Glow")->ActiveSelf(), on);
  }
  window->Informer()->SetExitButtonVisible(false);
  EXPECT_FALSE(Child("Exit")->ActiveSelf());
  EXPECT_TRUE(Child("Glow")->ActiveSelf()) << "the glow is apart from the button";
}

TEST_F(ExitButtonTest, SwitchingTheGlowAfterTheViewIsGoneDoesNothing) {
  // The controller is held by the fixture's shared pointer and outlives its view. The step lets
  // the destruction take effect, after which the informer reference tests false and the calls
  // below run with no view behind them.
  Platform::Object::Destroy(window->Informer()->GameObject());
  Step();
  ASSERT_FALSE(window->Informer());
  window->SetExitGlowEnabled(true);
  window->Close();
  EXPECT_TRUE(window->IsClosed());
}

// A bar of 2 s whose tip bone runs from (0, 0) to (300, 20); the root sits at (40, 0).
constexpr const char* kBarSkeleton = R"({
  "bones": [{"name": "root", "x": 40}, {"name": "tip", "parent": "root"}],
  "slots": [], "skins": [{"name": "default", "attachments": {}}],
  "animations": [{"name": "fill", "duration": 2,
                  "bones": {"tip": {"translate": [{"time": 0, "x": 0, "y": 0},
                                                  {"time": 2, "x": 300, "y": 20}]}}}]})";

// The bar's object stands at (1000, 500), so a bone's offset within the skeleton and the effect's
// position in the world can't be mistaken for each other: the tip at rest is x = 0 for Tip() but
// would be 1040 for Fx().
class SkeletonProgressBarTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    const auto object = CreateObject("Bar", {}, true);
    object->Transform()->SetPosition(Platform::Vector3(1000, 500, 0));
    graphic = object->AddComponent<Platform::SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(
        Platform::SkeletonDataAsset::FromJson(nlohmann::json::parse(kBarSkeleton), "Bar"));
    graphic->Initialize(true);
    bar = object->AddComponent<SkeletonProgressBar>();
    bar->fillAnimationName = "fill";
    bar->FollowBoneName = "tip";
    bar->fxObject = CreateObject("Sparkle");
  }
  // Looked up again at every call, so the value comes from the graphic's current skeleton even
  // after Initialize(true). X and Y are relative to the parent bone: the root's 40 is not in them.
  const Platform::Bone& Tip() const { return *graphic->Skeleton()->FindBone("tip"); }
  Platform::Vector3 Fx() const { return bar->fxObject->Transform()->Position(); }

  Platform::Ref<Platform::SkeletonGraphic> graphic;
  Platform::Ref<SkeletonProgressBar> bar;
};

TEST_F(SkeletonProgressBarTest, TheFillAnimationIsPosedAtTheProgressShareOfItsDuration) {
  struct Case {
    float progress, x, y;
  };
  // Progress picks a time in the 2 s animation: 0.5 gives 1 s, halfway to (300, 20), so (150, 10).
  // Going from 1 back to 0.25 shows that the pose follows the value and not elapsed time, and 1.5
  // is held at the end pose.
  for (const Case& c : {Case{0.0f, 0, 0}, Case{0.5f, 150, 10}, Case{1.0f, 300, 20},
                        Case{0.25f, 75, 5}, Case{1.5f, 300, 20}}) {
    SCOPED_TRACE(c.progress);
    bar->progressFill = c.progress;
    Step();
    EXPECT_NEAR(Tip().X(), c.x, 1e-3);
    EXPECT_NEAR(Tip().Y(), c.y, 1e-3);
  }
}

TEST_F(SkeletonProgressBarTest, TheEffectSitsOnTheFollowedBone) {
  struct Case {
    float progress, pixelsPerUnit, x, y;
  };
  // The effect is placed before the frame's pose: it shows the pose of the frame before.
  for (const Case& c :
       {Case{0.5f, 100, 1000 + 40 + 150, 500 + 10}, Case{1.0f, 100, 1000 + 40 + 300, 500 + 20},
        Case{1.0f, 200, 1000 + 2 * (40 + 300), 500 + 2 * 20}}) {
    SCOPED_TRACE(c.progress);
    bar->progressFill = c.progress;
    bar->canvasReferencePixelsPerUnit = c.pixelsPerUnit;
    // The first step poses the bone for the new progress and the second carries the effect there.
    Step(2);
    EXPECT_NEAR(Fx().x, c.x, 1e-2);
    EXPECT_NEAR(Fx().y, c.y, 1e-2);
  }
}

TEST_F(SkeletonProgressBarTest, AMissingAnimationOrBoneMovesNothing) {
  const Platform::Vector3 start = Fx();
  // kBarSkeleton has no animation of this name. The bone "tip" does exist, so here it is the
  // missing animation alone that must keep the effect in place.
  bar->fillAnimationName = "empty";
  bar->progressFill = 1.0f;
  Step(2);
  EXPECT_NEAR(Tip().X(), 0, 1e-3) << "nothing posed without the animation";
  EXPECT_EQ(Fx(), start);

  bar->fillAnimationName = "fill";
  bar->FollowBoneName = "nose";
  Step(2);
  EXPECT_NEAR(Tip().X(), 300, 1e-3) << "the animation found later is used";
  EXPECT_EQ(Fx(), start) << "no such bone: the effect stays";
}

TEST_F(SkeletonProgressBarTest, ARebuiltSkeletonIsFollowedAfresh) {
  bar->progressFill = 1.0f;
  Step(2);
  // Rebuilding replaces the bones. Progress changes afterwards, so following a bone of the old
  // skeleton would leave the effect at x = 1340 instead of 1190.
  graphic->Initialize(true);
  bar->progressFill = 0.5f;
  Step(2);
  EXPECT_NEAR(Tip().X(), 150, 1e-3);
  EXPECT_NEAR(Fx().x, 1000 + 40 + 150, 1e-2);
}

}  // namespace
}  // namespace Velmoor::App::Testing
