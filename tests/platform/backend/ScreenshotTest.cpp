/*
 * Draws a frame, saves it as a PNG and compares the decoded picture with the pixels the backend
 * itself reads back. It also checks the two cases in which saving must return false.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/ui/graphics/Image.h"
#include "tests/platform/backend/BackendTest.h"
#include "tests/support/FileBytes.h"

namespace Platform::Testing {
namespace {

class ScreenshotTest : public BackendTest {};

TEST_F(ScreenshotTest, SavesTheFrameAsAPngThatDecodesToTheSamePixels) {
  MakeCamera(Color::Blue());
  Ref<Canvas> canvas = MakeCanvas();
  // From the centre (160, 120) this offset gives (20, 220), so the square covers x 0..40 and y
  // 200..240.
  Ref<Image> corner = MakeRect("Corner", canvas->Transform(), {40, 40}, {-140, 100})
                          ->GameObject()
                          ->AddComponent<Image>();
  corner->SetColor(Color::Red());
  Draw();
  const std::filesystem::path file = TempFolder() / "shots" / "frame.png";
  ASSERT_TRUE(Backend().SaveScreenshot(file));
  Ref<Texture2D> decoded = Object::CreateAsset<Texture2D>(1, 1);
  ASSERT_TRUE(decoded->LoadImage(FileBytes(file)));
  ASSERT_EQ(decoded->Width(), kWidth);
  ASSERT_EQ(decoded->Height(), kHeight);
  for (auto [x, y] : {std::pair{20, 220}, {160, 120}, {0, 0}, {319, 239}})
    EXPECT_EQ(Color32(decoded->GetPixel(x, y)), At(x, y)) << x << ", " << y;
  // The loop compares two reads of one frame and would pass if both were flipped; the fixed colour
  // pins which way is up.
  EXPECT_EQ(Color32(decoded->GetPixel(20, 220)), Color32(255, 0, 0, 255));  // the top-left
}

TEST_F(ScreenshotTest, RefusesBeforeTheFirstFrameAndForAnUnwritablePath) {
  EXPECT_FALSE(Backend().SaveScreenshot(TempFolder() / "early.png"));
  Draw();
  std::ofstream(TempFolder() / "file") << "x";
  // The parent here is a regular file, so no folder can be made in its place, whatever rights the
  // user has.
  EXPECT_FALSE(Backend().SaveScreenshot(TempFolder() / "file" / "shot.png"));
  EXPECT_TRUE(ExpectLog("cannot write the screenshot", LogType::Error));
}

}  // namespace
}  // namespace Platform::Testing
