/*
 * Checks how image effects on a camera's object are fed. The camera draws into a temporary
 * texture, each enabled effect reads the previous result, and the last one writes the camera's
 * target. RedEffect records the textures it was handed, so the tests can follow the chain by
 * comparing handles, and its colour shows in the target whether an effect ran.
 */
#include "platform/render/ImageEffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace Platform::Testing {
namespace {

// Shared by the effects of a test and kept for the life of the process, so the fixture's SetUp has
// to empty it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Writes down what it got and paints the destination: a copy of the source with the red
// channel full.
class RedEffect : public MonoBehaviour, public IImageEffect {
 public:
  void OnRenderImage(const Ref<RenderTexture>& source,
                     const Ref<RenderTexture>& destination) override {
    Journal().push_back(Name() + " " + std::to_string(source->Width()) + "x" +
                        std::to_string(source->Height()));
    sources.push_back(source);
    destinations.push_back(destination);
    // One pixel can stand for the whole source because the headless camera clears to a single
    // colour. Blue (0, 0, 255) comes out as (255, 0, 255).
    Color32 pixel = source->GetPixel(0, 0);
    pixel.r = 255;
    destination->Fill(pixel);
  }
  // One entry per call, in call order; entry i of both lists belongs to the same call.
  std::vector<Ref<RenderTexture>> sources, destinations;
};

// A camera drawing into an 8 x 4 texture, cleared to blue (the headless drawing).
class ImageEffectTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    Journal().clear();
    // The depth of 24 is there to be found again on the temporary, which has to match the target.
    target = RenderTexture::Create(8, 4, 24);
    camera = CreateWith<Camera>("Camera");
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::Blue());
    camera->SetTargetTexture(target);
  }

  Ref<RenderTexture> target;
  Ref<Camera> camera;
};

TEST_F(ImageEffectTest, TheCameraDrawsIntoATemporaryAndTheEffectFillsTheTarget) {
  const auto effect = camera->GameObject()->AddComponent<RedEffect>();
  camera->Render();
  ASSERT_EQ(effect->sources.size(), 1u);
  EXPECT_NE(effect->sources[0], target);
  EXPECT_EQ(effect->sources[0]->Depth(), 24);
  EXPECT_EQ(effect->destinations[0], target);
  EXPECT_EQ(target->GetPixel(3, 2), Color32(255, 0, 255, 255));
  EXPECT_EQ(camera->TargetTexture(), target) << "the target is put back";
  camera->Render();
  // Getting the same texture twice shows it was released after the first render; otherwise each
  // frame would take a new one.
  EXPECT_EQ(effect->sources[1], effect->sources[0]) << "the temporary went back to the pool";
}

TEST_F(ImageEffectTest, EffectsChainInComponentOrderAndOffOnesAreSkipped) {
  camera->GameObject()->SetName("Cam");
  const auto first = camera->GameObject()->AddComponent<RedEffect>();
  const auto off = camera->GameObject()->AddComponent<RedEffect>();
  const auto last = camera->GameObject()->AddComponent<RedEffect>();
  // Switched off between two active effects, so the chain has to close over the gap: first's
  // output must go straight to last.
  off->SetEnabled(false);
  camera->Render();
  EXPECT_EQ(Journal().size(), 2u);
  ASSERT_EQ(first->destinations.size(), 1u);
  EXPECT_TRUE(off->sources.empty());
  EXPECT_EQ(last->sources[0], first->destinations[0]) << "the first's result is the next's source";
  // Only the last enabled effect gets the real target; the one before it writes to an intermediate
  // texture.
  EXPECT_EQ(last->destinations[0], target);
}

TEST_F(ImageEffectTest, AnEffectSwitchedOffWhileDrawingLeavesThePictureAsIs) {
  const auto effect = camera->GameObject()->AddComponent<RedEffect>();
  // The effect is still enabled when Render begins and goes off in the post-render callback, which
  // comes before the effects run. The drawn picture must still reach the target, unchanged blue.
  Base::Subscription off =
      Camera::OnPostRender().Subscribe([&](Camera&) { effect->SetEnabled(false); });
  camera->Render();
  EXPECT_TRUE(effect->sources.empty());
  EXPECT_EQ(target->GetPixel(0, 0), Color32(0, 0, 255, 255));
}

TEST_F(ImageEffectTest, ScreenCamerasRunNoEffects) {
  // A null target means the camera draws to the screen, where even an enabled effect is not
  // called.
  camera->SetTargetTexture(nullptr);
  const auto effect = camera->GameObject()->AddComponent<RedEffect>();
  camera->Render();
  EXPECT_TRUE(effect->sources.empty());
}

}  // namespace
}  // namespace Platform::Testing
