// Button2D: which releases click, how a press shows, and the order of a click's effects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classroom/activities/kit/Button2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/kit/WidgetKitFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace button2d_tests {

// Makes its object draggable for the event system, as a draggable lesson object does.
class DragProbe : public Platform::MonoBehaviour, public Platform::IDragHandler {
 public:
  void OnDrag(Platform::PointerEventData&) override { ++drags; }
  int drags = 0;
};

class Button2DTest : public WidgetKitTest {
 protected:
  // A 1 x 1 button at the origin with a child "Face" at (0, 0.5, 0); clicks are counted.
  Ref<Button2D> MakeButton(Button2D::Transition transition, bool draggable = false) {
    auto object = CreateObject("Button");
    // The object stays inactive while it is put together, so the button first becomes active with
    // its child, sprite, touch area and both fields in place.
    object->SetActive(false);
    CreateObject("Face", object->Transform())->Transform()->SetLocalPosition({0, 0.5f, 0});
    object->AddComponent<Platform::SpriteRenderer>();
    Touchable(object, {1, 1});
    auto button = object->AddComponent<Button2D>();
    button->_transition = transition;
    button->_draggable = draggable;
    object->SetActive(true);
    button->OnButtonClicked.Subscribe([this](Button2D&) { ++clicks; });
    return button;
  }

  // Shared by all the buttons a test makes, so a test that counts for several of them has to set
  // it back to zero.
  int clicks = 0;
};

TEST_F(Button2DTest, WhichReleasesClick) {
  struct Case {
    const char* what;
    bool draggable;
    bool dragHandler;
    Vector3 releaseAt;
    int clicks;
  };
  // A plain button clicks wherever the pointer is released, even after a drag. A draggable one
  // clicks only when released over itself with no drag in between. The third and fifth rows make
  // the same movement; only the fifth has a drag handler, so only there does a drag begin and the
  // click is lost.
  const std::vector<Case> cases = {
      {"plain, released over it", false, false, {0, 0, 0}, 1},
      {"plain, released far outside", false, false, {3, 2, 0}, 1},
      {"draggable, released over it without a drag", true, false, {0, 0, 0}, 1},
      {"draggable, released outside", true, false, {3, 2, 0}, 0},
      {"draggable, dragged and brought back over it", true, true, {0, 0, 0}, 0},
      {"plain with a drag handler, dragged", false, true, {3, 2, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicks = 0;
    auto button = MakeButton(Button2D::Transition::None, c.draggable);
    if (c.dragHandler) button->GameObject()->AddComponent<DragProbe>();
    pointer->Press(Screen({0, 0, 0}));
    Step();
    // The button reaches 0.5 from the origin, so this point is outside it: every case leaves the
    // button before the pointer goes to its release point.
    pointer->MoveTo(Screen({2, 1, 0}));
    Step();
    pointer->MoveTo(Screen(c.releaseAt));
    Step();
    pointer->Release(Screen(c.releaseAt));
    Step(2);
    EXPECT_EQ(clicks, c.clicks);
    // The next case's button stands in the same place, so this one is destroyed and a frame is run
    // before it is made.
    Platform::Object::Destroy(button->GameObject());
    Step();
  }
}

TEST_F(Button2DTest, ATapOfAPlainButtonClicksOnce) {
  MakeButton(Button2D::Transition::None);
  Tap({0.2f, 0.2f, 0});
  EXPECT_EQ(clicks, 1);
  // This press begins away from the button, so it adds nothing, unlike a press that begins on it
  // and is released outside.
  Tap({3, 3, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Button2DTest, ATintedButtonDarkensWhilePressed) {
  auto button = MakeButton(Button2D::Transition::SpriteColorTint);
  const auto sprite = button->GetComponent<Platform::SpriteRenderer>();
  pointer->Press(Screen({0, 0, 0}));
  Step();
  // The colour channels go to half while the alpha stays at 1, so the sprite darkens without
  // turning transparent.
  EXPECT_EQ(sprite->Color(), Platform::Color(0.5f, 0.5f, 0.5f, 1.0f));
  pointer->Release(Screen({0, 0, 0}));
  Step();
  EXPECT_EQ(sprite->Color(), Platform::Color::White());
}

TEST_F(Button2DTest, AMovingButtonPushesItsFirstChildWhilePressed) {
  struct Case {
    const char* what;
    Vector3 offset;
    Vector3 pressed;
  };
  // The offset is added to the child's resting place (0, 0.5, 0): with -0.02 on each axis, y
  // becomes 0.5 - 0.02 = 0.48.
  const std::vector<Case> cases = {
      {"default offset", {-0.02f, -0.02f, -0.02f}, {-0.02f, 0.48f, -0.02f}},
      {"zero offset", {0, 0, 0}, {0, 0.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto button = MakeButton(Button2D::Transition::Moving);
    // The test never sets the child; the button has to find "Face" by itself.
    ASSERT_TRUE(button->_child);
    EXPECT_EQ(button->_child->Name(), "Face");
    button->_childOffsetOnPress = c.offset;
    auto data = Pointer({0, 0, 0});
    // The handlers are called directly, so the child has to move within the call, with no frame
    // run in between.
    button->OnPointerDown(*data);
    EXPECT_EQ(button->_child->LocalPosition(), c.pressed);
    button->OnPointerUp(*data);
    EXPECT_EQ(button->_child->LocalPosition(), Vector3(0, 0.5f, 0));
    Platform::Object::Destroy(button->GameObject());
    Step();
  }
}

TEST_F(Button2DTest, AClickRaisesTheBoundEventThenTheCodeEventThenItsSound) {
  auto button = MakeButton(Button2D::Transition::None);
  const auto sound = SilentSound("Click", 1.0f, false);
  button->_pointerClickSound = sound;
  std::vector<std::string> order;
  button->onButtonClick().AddListener([&] {
    order.push_back("bound");
    // The sound is not playing yet when the bound listener runs, and it plays once CallClicked has
    // returned, so it starts after this listener.
    EXPECT_EQ(Playing(sound), 0);
  });
  button->OnButtonClicked.Subscribe([&](Button2D& clicked) {
    order.push_back("code");
    EXPECT_EQ(&clicked, button.Get());
  });
  button->CallClicked();
  EXPECT_EQ(order, (std::vector<std::string>{"bound", "code"}));
  EXPECT_EQ(Playing(sound), 1);
}

TEST_F(Button2DTest, APressPlaysThePointerDownSound) {
  auto button = MakeButton(Button2D::Transition::None);
  const auto sound = SilentSound("Down", 1.0f, false);
  button->_pointerDownSound = sound;
  // The press is never released, so the sound has to start on the press itself while the click
  // count stays at zero.
  pointer->Press(Screen({0, 0, 0}));
  Step();
  EXPECT_EQ(Playing(sound), 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace button2d_tests
}  // namespace Velmoor::App::Classroom::Testing
