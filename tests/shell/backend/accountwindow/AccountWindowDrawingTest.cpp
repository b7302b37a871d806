// Every tab of the parents' account window drawn off-screen: the window covers the screen, the
// selected tab's button is lit, each tab draws its widgets and no two tabs look the same.
// FUNVALE_SHOT=<folder> keeps a picture of each tab.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "platform/backend/sdl/Backend.h"
#include "tests/shell/backend/accountwindow/AccountWindowTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

class AccountWindowDrawingTest : public AccountWindowTest {
 protected:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 360;

  void SetUp() override {
    AccountWindowTest::SetUp();
    Platform::Sdl::BackendOptions options;
    options.offscreen = true;
    options.width = kWidth;
    options.height = kHeight;
    backend_ = std::make_unique<Platform::Sdl::Backend>(options);
  }
  void TearDown() override {
    backend_.reset();
    AccountWindowTest::TearDown();
  }
  std::vector<Platform::Color32> Draw(const std::string& tab) {
    SelectTab(tab);
    Step(2);
    if (const char* folder = std::getenv("FUNVALE_SHOT"))
      backend_->SaveScreenshot(std::filesystem::path(folder) / ("AccountWindow-" + tab + ".png"));
    return backend_->ReadFrame();
  }
  // The share of the frame's pixels near the colour.
  static double Share(const std::vector<Platform::Color32>& frame, float r, float g, float b) {
    const auto near = [](std::uint8_t channel, float want) {
      return std::abs(static_cast<int>(channel) - static_cast<int>(want * 255.0f + 0.5f)) <= 10;
    };
    std::size_t count = 0;
    for (const auto& pixel : frame)
      count += near(pixel.r, r) && near(pixel.g, g) && near(pixel.b, b) ? 1 : 0;
    return static_cast<double>(count) / static_cast<double>(frame.size());
  }

  // The column of the tab buttons.
  static std::vector<Platform::Color32> LeftOfTheMenuEdge(
      const std::vector<Platform::Color32>& frame) {
    std::vector<Platform::Color32> column;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth / 10; ++x)
        column.push_back(frame[static_cast<std::size_t>(y) * kWidth + x]);
    return column;
  }
  // The distinct colours of the part of the frame right of the tab buttons.
  static std::size_t ColoursRightOfTheMenu(const std::vector<Platform::Color32>& frame) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < kHeight; ++y)
      for (int x = kWidth / 10; x < kWidth; ++x) {
        const auto& pixel = frame[static_cast<std::size_t>(y) * kWidth + x];
        colours.insert(static_cast<std::uint32_t>(pixel.r) << 16 |
                       static_cast<std::uint32_t>(pixel.g) << 8 | pixel.b);
      }
    return colours.size();
  }

  std::unique_ptr<Platform::Sdl::Backend> backend_;
};

TEST_F(AccountWindowDrawingTest, EachTabDrawsItsOwnWidgetsInTheWindow) {
  SetServerSettings(
      {{"accountViewSettings",
        {{"tabsShowSettings", {{"Apps", {{"enabled", true}}}, {"News", {{"enabled", true}}}}}}}});
  Account::CrossPromoApp stories;
  stories.AppId = "stories";
  account->CrossPromoApps().SetValue(
      std::make_shared<std::vector<Account::CrossPromoApp>>(std::vector{stories}));
  account->SetAbTestSelectedOptionBySetName("CrossPromoParentSectionAppsTabTests",
                                            std::string("Apps_{stories}"));
  Open();
  ASSERT_TRUE(Window());
  ASSERT_EQ(TabButtons(),
            (std::vector<std::string>{"Account", "Settings", "Apps", "Progress", "News"}));
  ASSERT_EQ(backend_->Width(), kWidth);

  std::map<std::string, std::vector<Platform::Color32>> frames;
  for (const std::string& tab : TabButtons()) {
    const auto frame = Draw(tab);
    ASSERT_EQ(frame.size(), static_cast<std::size_t>(kWidth * kHeight));
    // The window's ground shows around the panels; the selected tab's button is lit.
    EXPECT_GT(Share(frame, 0.97f, 0.96f, 0.92f), 0.1) << tab;
    EXPECT_GT(Share(frame, 0.35f, 0.55f, 0.95f), 0.002) << tab;
    // No widget covers the other tabs' buttons.
    EXPECT_GT(Share(LeftOfTheMenuEdge(frame), 0.9f, 0.9f, 0.95f), 0.04) << tab;
    // The tab's widgets draw more than the panels they stand on.
    EXPECT_GE(ColoursRightOfTheMenu(frame), 4u) << tab;
    frames[tab] = frame;
  }
  for (const auto& [tab, frame] : frames)
    for (const auto& [other, otherFrame] : frames)
      if (tab < other) {
        EXPECT_NE(frame, otherFrame) << tab << " looks like " << other;
      }
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
