// The back key (Escape) presses the back-key button enabled last, once a frame, as a tap would:
// the one beneath a newer screen is left alone, a locked one takes the key and does nothing, and
// a button whose screen closes hands the key back to the one beneath.
#include "framework/widgets/ui/BackKeyButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "tests/framework/widgets/WidgetsTest.h"

namespace {

using Platform::Ref;
using Quarn::Engine::UI::BackKeyButton;

// A world button that listens to the release only, as some close buttons do.
class ReleaseListener final : public Platform::MonoBehaviour, public Platform::IPointerUpHandler {
 public:
  void OnPointerUp(Platform::PointerEventData&) override { ++releases; }
  int releases = 0;
};

class BackKeyButtonTest : public Quarn::WidgetsTests::WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    keys = std::make_shared<Platform::ScriptedPointerInput>();
    Platform::Input::SetSource(keys);
  }
  Ref<Platform::Button> MakeButton(const std::string& name) {
    auto button = MakeWith<Platform::Button>(name, {}, {100, 100});
    button->OnClick().AddListener([this, name] { pressed.push_back(name); });
    BackKeyButton::Attach(button->GameObject());
    return button;
  }
  void Escape() {
    keys->PressKey(Platform::KeyCode::Escape);
    Step(3);
  }

  std::shared_ptr<Platform::ScriptedPointerInput> keys;
  std::vector<std::string> pressed;
};

TEST_F(BackKeyButtonTest, TheButtonEnabledLastTakesTheKeyAndHandsItBackWhenItGoes) {
  [[maybe_unused]] auto game = MakeButton("game");
  auto window = MakeButton("window");
  ASSERT_TRUE(game && window);
  Step();
  Escape();
  EXPECT_EQ(pressed, (std::vector<std::string>{"window"}));

  window->GameObject()->SetActive(false);
  Escape();
  EXPECT_EQ(pressed, (std::vector<std::string>{"window", "game"}));

  // Shown again, it is the newest again.
  window->GameObject()->SetActive(true);
  Escape();
  EXPECT_EQ(pressed, (std::vector<std::string>{"window", "game", "window"}));
  EXPECT_EQ(BackKeyButton::Attach(window->GameObject()),
            window->GameObject()->GetComponent<BackKeyButton>())
      << "attaching twice keeps one";
}

TEST_F(BackKeyButtonTest, APressThatOpensAnotherScreenUsesTheKeyOnce) {
  auto first = MakeButton("first");
  auto second = MakeButton("second");
  second->GameObject()->SetActive(false);
  first->OnClick().AddListener([&] { second->GameObject()->SetActive(true); });
  Step();
  Escape();
  EXPECT_EQ(pressed, (std::vector<std::string>{"first"}));
}

TEST_F(BackKeyButtonTest, ALockedButtonTakesTheKeyAndNothingHappens) {
  struct Case {
    const char* name;
    bool lockButton;
    bool lockGroup;
  };
  for (const Case& c : {Case{"locked button", true, false}, Case{"locked group", false, true}}) {
    pressed.clear();
    auto beneath = MakeButton("beneath");
    auto top = MakeButton("top");
    if (c.lockButton) top->SetInteractable(false);
    if (c.lockGroup)
      top->GameObject()->AddComponent<Platform::CanvasGroup>()->SetInteractable(false);
    Step();
    Escape();
    EXPECT_TRUE(pressed.empty()) << c.name;
    Platform::Object::Destroy(beneath->GameObject());
    Platform::Object::Destroy(top->GameObject());
    Step();
  }
}

TEST_F(BackKeyButtonTest, AButtonListeningToTheReleaseHearsIt) {
  auto object = CreateObject("Close");
  auto listener = object->AddComponent<ReleaseListener>();
  BackKeyButton::Attach(object);
  Step();
  Escape();
  EXPECT_EQ(listener->releases, 1);
  EXPECT_TRUE(pressed.empty());
}

}  // namespace
