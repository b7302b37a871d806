// The edit-field tracker: the form rises so that the edit element sits just below the keyboard's
// top, never lower than it started, again when the keyboard changes and back when it closes.
#include <gtest/gtest.h>

#include "framework/engine/RectTransformUtil.h"
#include "platform/device/OnScreenKeyboard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/root/UIInformer.h"
#include "shell/backend/login/EditFieldPositionTracker.h"
#include "tests/shell/backend/parents/ParentsTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Account::EditFieldPositionTracker;
using Platform::Device::ScriptedOnScreenKeyboard;

// Runs the tracker on a form with an edit element inside it, with a scripted keyboard in place of
// the device's. The tests start tracking, change the keyboard's area or visibility and step
// frames, because the tracker acts on a change during a step. They then compare the element's
// bottom in world units with the height that KeyboardTopInWorld() works out from the same pixels.
// The keyboard is global to the process, so the fixture keeps the previous one and restores it.
class EditFieldPositionTrackerTest : public ParentsTest {
 protected:
  void SetUp() override {
    ParentsTest::SetUp();
    keyboard = std::make_shared<ScriptedOnScreenKeyboard>();
    previous = Platform::Device::SetOnScreenKeyboard(keyboard);
    auto root = Platform::Object::FindObjectOfType<App::UIInformer>();
    form = Platform::GameObject::Create("Form")->AddComponent<Platform::RectTransform>();
    form->SetParent(root->FrontPanel(), false);
    form->SetSizeDelta({600, 400});
    edit = Platform::GameObject::Create("Edit")->AddComponent<Platform::RectTransform>();
    edit->SetParent(form, false);
    edit->SetSizeDelta({200, 80});
    tracker = std::make_unique<EditFieldPositionTracker>(form, edit);
  }
  void TearDown() override {
    // The tracker goes first, while the keyboard and the UI objects it was given are still in
    // place.
    tracker.reset();
    Platform::Device::SetOnScreenKeyboard(previous);
    ParentsTest::TearDown();
  }
  // Where the edit element's bottom sits once the form is lifted under a keyboard whose top is
  // `top` pixels from the top of the screen.
  float KeyboardTopInWorld(float top) const {
    const Platform::Bounds ui = App::AppContext::UI()->GetWorldBounds();
    const auto height = static_cast<float>(Platform::Screen::Height());
    // Pixels count down from the top of the screen and world y counts up, so the share is flipped:
    // on a screen 1000 high, a top at 400 gives (1000 - 400) / 1000 = 0.6 of the UI's full height,
    // measured from its bottom.
    return ui.Center().y - ui.Extents().y + (height - top) / height * 2.0f * ui.Extents().y;
  }
  float EditBottom() const {
    const Platform::Bounds bounds = Quarn::Engine::RectTransformUtil::GetWorldBounds(edit);
    return bounds.Center().y - bounds.Extents().y;
  }
  // Takes y in pixels from the top of the screen. The closing step is what lets the tracker see
  // the new area.
  void Open(float y, float height) {
    keyboard->Shown = true;
    keyboard->KeyboardArea =
        Platform::Rect(0, y, static_cast<float>(Platform::Screen::Width()), height);
    Step();
  }

  std::shared_ptr<ScriptedOnScreenKeyboard> keyboard;
  std::shared_ptr<Platform::Device::IOnScreenKeyboard> previous;
  Platform::Ref<Platform::RectTransform> form;
  Platform::Ref<Platform::RectTransform> edit;
  std::unique_ptr<EditFieldPositionTracker> tracker;
};

TEST_F(EditFieldPositionTrackerTest, TheFormRisesUntilTheElementSitsJustBelowTheKeyboardTop) {
  const float screen = static_cast<float>(Platform::Screen::Height());
  const float startY = form->Position().y;
  tracker->StartTrack();
  Step();
  Open(screen * 0.4f, screen * 0.6f);
  // The element ends 0.02 world units under the keyboard's top. The tolerance is far smaller than
  // that gap, so stopping exactly at the top would fail.
  EXPECT_NEAR(EditBottom(), KeyboardTopInWorld(screen * 0.4f) - 0.02f, 1e-3f);
  // The area keeps its old value; the visibility flag alone must bring the form back.
  keyboard->Shown = false;
  Step();
  EXPECT_FLOAT_EQ(form->Position().y, startY) << "a closed keyboard puts the form back";
}

TEST_F(EditFieldPositionTrackerTest, AnAreaWithoutHeightPutsTheTopAtAThirdOfTheScreen) {
  const float screen = static_cast<float>(Platform::Screen::Height());
  tracker->StartTrack();
  Step();
  // The y of 0.9 is there to be ignored: without a height the top is taken as a third of the
  // screen, not as 90 percent.
  Open(screen * 0.9f, 0.0f);
  EXPECT_NEAR(EditBottom(), KeyboardTopInWorld(screen / 3.0f) - 0.02f, 1e-3f);
}

TEST_F(EditFieldPositionTrackerTest, AnElementAlreadyAboveTheKeyboardLeavesTheFormWhereItIs) {
  const float screen = static_cast<float>(Platform::Screen::Height());
  const Platform::Vector3 start = form->Position();
  tracker->StartTrack();
  Step();
  // The keyboard covers only the lowest 3 percent, so lining the element up with its top would
  // mean lowering the form.
  Open(screen * 0.97f, screen * 0.03f);
  EXPECT_EQ(form->Position(), start);
}

TEST_F(EditFieldPositionTrackerTest, AChangedAreaMovesAgainAnUnchangedOneDoesNot) {
  const float screen = static_cast<float>(Platform::Screen::Height());
  tracker->StartTrack();
  Step();
  ClearLog();
  Open(screen * 0.5f, screen * 0.5f);
  // Three more frames with the same area must add no log line, so the count stays at 1 until the
  // next Open().
  Step(3);
  EXPECT_EQ(CountLog("Keyboard area"), 1);
  Open(screen * 0.3f, screen * 0.7f);
  EXPECT_EQ(CountLog("Keyboard area"), 2);
  EXPECT_NEAR(EditBottom(), KeyboardTopInWorld(screen * 0.3f) - 0.02f, 1e-3f);
}

TEST_F(EditFieldPositionTrackerTest, StoppingWhileTheKeyboardIsOpenLeavesTheFormRaised) {
  const float screen = static_cast<float>(Platform::Screen::Height());
  const float startY = form->Position().y;
  tracker->StartTrack();
  Step();
  Open(screen * 0.4f, screen * 0.6f);
  const float raised = form->Position().y;
  EXPECT_GT(raised, startY);
  // Stopping neither restores the form nor leaves anything watching, so the closing keyboard below
  // goes unnoticed.
  tracker->StopTrack();
  keyboard->Shown = false;
  Step(2);
  EXPECT_FLOAT_EQ(form->Position().y, raised);
}

TEST_F(EditFieldPositionTrackerTest, WithoutATouchKeyboardTheStandInFlagShowsTheLowerHalf) {
  keyboard->Supported = false;
  EditFieldPositionTracker::TouchKeyboardVisible = true;
  const float screen = static_cast<float>(Platform::Screen::Height());
  // Without touch support the area comes from the static flag: it starts at half the height and
  // reaches down to the bottom edge.
  EXPECT_EQ(
      EditFieldPositionTracker::KeyboardArea(),
      Platform::Rect(0, screen / 2, static_cast<float>(Platform::Screen::Width()), screen / 2));
  tracker->StartTrack();
  Step(2);
  EXPECT_NEAR(EditBottom(), KeyboardTopInWorld(screen / 2) - 0.02f, 1e-3f);
  // The flag is static and the fixture does not reset it, so leaving it set would carry over into
  // later tests.
  EditFieldPositionTracker::TouchKeyboardVisible = false;
  EXPECT_EQ(EditFieldPositionTracker::KeyboardArea(), Platform::Rect());
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
