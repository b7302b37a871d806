#include "framework/widgets/ui/GuiListView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/events/ScriptedPointerInput.h"
#include "tests/framework/widgets/WidgetsTest.h"

namespace Quarn::Engine::UI {
namespace {

using Platform::Vector2;

// A GUI pass that records the layout calls; the user's scrolling is what BeginScrollView hands
// back.
class RecordingGui final : public Platform::ImmediateGui {
 public:
  Platform::GuiEventType EventType() const override { return type; }
  const Platform::GuiStyle& ScrollViewStyle() const override { return style; }
  Vector2 BeginScrollView(const Vector2& position, const Platform::GuiStyle*,
                          const Platform::GuiStyle*,
                          const std::vector<Platform::GuiLayoutOption>&) override {
    spaces.clear();
    return userScroll ? *std::exchange(userScroll, std::nullopt) : position;
  }
  void EndScrollView() override {}
  void Space(float pixels) override { spaces.push_back(pixels); }
  Platform::Rect GetLastRect() const override { return lastRect; }
  Vector2 GuiToScreenPoint(const Vector2& p) const override { return p; }

  Platform::GuiEventType type = Platform::GuiEventType::Layout;
  Platform::GuiStyle style;
  std::optional<Vector2> userScroll;
  std::vector<float> spaces;
  Platform::Rect lastRect{0, 0, 100, 100};
};

class GuiListViewTest : public WidgetsTests::WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    previous = Platform::ImmediateGui::SetCurrent(&gui);
    list.LayoutItem = [this](const std::string&) {
      ++measured;
      return 20.0f;
    };
    list.DrawItem = [this](const std::string& item, DrawArea&) { drawn.push_back(item); };
  }
  void TearDown() override {
    Platform::ImmediateGui::SetCurrent(previous);
    WidgetsTest::TearDown();
  }
  // A layout event then a repaint, as a GUI frame runs them.
  void Frame() {
    drawn.clear();
    gui.type = Platform::GuiEventType::Layout;
    list.Draw(100.0f);
    gui.type = Platform::GuiEventType::Repaint;
    drawn.clear();
    list.Draw(100.0f);
  }
  void AddLines(int count) {
    for (int i = 0; i < count; ++i) list.Add("line " + std::to_string(next++));
  }

  RecordingGui gui;
  Platform::ImmediateGui* previous = nullptr;
  GuiListView<std::string> list;
  std::vector<std::string> drawn;
  int measured = 0;
  int next = 0;
};

TEST_F(GuiListViewTest, OnlyTheVisibleItemsAreDrawnBetweenSpaces) {
  AddLines(20);  // 400 high in a view 100 high, from its top
  Frame();
  EXPECT_FLOAT_EQ(list.TotalHeight(), 410.0f) << "with the end space of 10";
  EXPECT_EQ(drawn.front(), "line 0");
  EXPECT_EQ(drawn.back(), "line 5");
  EXPECT_EQ(gui.spaces, std::vector<float>{290.0f}) << "the rest stands in as space";
  gui.userScroll = Vector2(0, 110);  // read in this frame, laid out in the next
  Frame();
  Frame();
  EXPECT_EQ(drawn.front(), "line 5");
  EXPECT_EQ(gui.spaces.front(), 100.0f);
}

TEST_F(GuiListViewTest, TheListFollowsItsBottomUntilScrolledAwayAndAgainWhenBack) {
  Frame();  // an empty log fits: it follows its bottom from now on
  AddLines(20);
  Frame();
  EXPECT_EQ(drawn.back(), "line 19");
  EXPECT_FLOAT_EQ(list.ScrollPosition().y, 310.0f);
  AddLines(5);
  Frame();
  EXPECT_EQ(drawn.back(), "line 24") << "new lines are followed";
  gui.userScroll = Vector2(0, 50);  // dragged up
  Frame();
  Frame();
  EXPECT_FALSE(list.ScrollingToBottom);
  AddLines(5);
  Frame();
  EXPECT_EQ(drawn.front(), "line 2") << "stays where the user put it";
  gui.userScroll = Vector2(0, list.TotalHeight() - 100.0f);  // back to the bottom
  Frame();
  Frame();
  EXPECT_TRUE(list.ScrollingToBottom);
  AddLines(1);
  Frame();
  EXPECT_EQ(drawn.back(), "line 30");
}

TEST_F(GuiListViewTest, AnEmptyListIsItsEndSpaceAndTheFirstVisibleItemIsMeasuredTwice) {
  Frame();
  EXPECT_FLOAT_EQ(list.TotalHeight(), 10.0f);
  EXPECT_TRUE(drawn.empty());
  list.ScrollingToBottom = false;
  AddLines(1);
  measured = 0;
  gui.type = Platform::GuiEventType::Layout;
  list.Draw(100.0f);
  EXPECT_GE(measured, 2) << "found, then measured again as the first drawn";
}

TEST_F(GuiListViewTest, ATouchDragOutsideTheLastRectangleDoesNotScroll) {
  auto pointer = std::make_shared<Platform::ScriptedPointerInput>();
  Platform::Input::SetSource(pointer);
  AddLines(20);
  Frame();  // the repaint stored the area (0, 0) .. (100, 100) in GUI points
  const float y = list.ScrollPosition().y;
  // A touch far right of the list, moving: GUI y is the screen height minus the touch's y.
  pointer->Press({500, 1000}, 0);
  Step();
  pointer->MoveTo({500, 950}, 0);
  Step();
  Frame();
  EXPECT_FLOAT_EQ(list.ScrollPosition().y, y);
  Platform::Input::SetSource(nullptr);
}

}  // namespace
}  // namespace Quarn::Engine::UI
