#include <gtest/gtest.h>

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/animation/SkeletonDataAsset.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Mask.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "tests/platform/backend/gl/GlTest.h"

namespace Platform::Testing {
namespace {

// Skeletons drawn in a canvas: two 60 x 60 attachments side by side (left on a red page, right
// on a blue one, the right drawn last), so that a picture shows where each page landed.
class GlUiSkeletonTest : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    red_ = MakeTexture(4, 4, Color::Red());
    blue_ = MakeTexture(4, 4, Color::Blue());
    asset_ = SkeletonDataAsset::FromJson(nlohmann::json::parse(R"({
        "bones": [{"name": "root"}, {"name": "left", "parent": "root", "x": -30},
                  {"name": "right", "parent": "root", "x": 30}],
        "slots": [{"name": "left", "bone": "left", "attachment": "left"},
                  {"name": "right", "bone": "right", "attachment": "right"}],
        "skins": [{"name": "default", "attachments": {
          "left": {"left": {"width": 60, "height": 60}},
          "right": {"right": {"width": 60, "height": 60}}}}],
        "atlas": [{"texture": "Red.png", "regions": {"left": [0, 0, 1, 1]}},
                  {"texture": "Blue.png", "regions": {"right": [0, 0, 1, 1]}}]})"),
                                         "Pair", {}, [this](std::string_view name) {
                                           return name == "Red.png" ? red_ : blue_;
                                         });
  }

  Ref<SkeletonGraphic> MakeSkeleton(const Ref<Transform>& parent) {
    Ref<RectTransform> rect = MakeRect("Skeleton", parent, {120, 60});
    Ref<SkeletonGraphic> graphic = rect->GameObject()->AddComponent<SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(asset_);
    graphic->Initialize(true);
    return graphic;
  }

  Ref<Texture2D> red_, blue_;
  Ref<SkeletonDataAsset> asset_;
};

TEST_F(GlUiSkeletonTest, ItsAttachmentsDrawOnTheirPagesInTheCanvas) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<SkeletonGraphic> skeleton = MakeSkeleton(canvas->Transform());
  Draw();
  // The screen's centre is (160, 120): the left square spans x 100..160, the right 160..220.
  EXPECT_EQ(At(130, 120), kRed);
  EXPECT_EQ(At(190, 120), kBlue);
  EXPECT_EQ(CountNot(kBlack, 0, 0, kWidth, kHeight), 120 * 60);

  // The pose moves the quads.
  skeleton->Skeleton()->FindBone("right")->SetX(90);
  Draw();
  EXPECT_EQ(At(190, 120), kBlack);
  EXPECT_EQ(At(250, 120), kBlue);
}

TEST_F(GlUiSkeletonTest, ItTakesItsColourAndItsMasks) {
  Ref<Canvas> canvas = MakeCanvas();
  // A rect mask over the left half only (x 100..160).
  Ref<RectTransform> clip = MakeRect("Clip", canvas->Transform(), {60, 200}, {-30, 0});
  clip->GameObject()->AddComponent<RectMask2D>();
  Ref<RectTransform> holder = MakeRect("Holder", clip, {120, 60}, {30, 0});
  Ref<SkeletonGraphic> skeleton = MakeSkeleton(holder);
  skeleton->SetColor(Color(1, 1, 1, 0.5f));
  Draw();
  EXPECT_NEAR(At(130, 120).r, 128, 2) << "half of its red over the black background";
  EXPECT_EQ(At(130, 120).b, 0);
  EXPECT_EQ(At(190, 120), kBlack) << "outside the rect mask";

  // A stencil mask in the shape of a small square (x 150..170) around the join.
  Ref<RectTransform> frame = MakeRect("Frame", canvas->Transform(), {20, 20});
  frame->GameObject()->AddComponent<Image>();
  frame->GameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  frame->SetAnchoredPosition({0, -50});
  MakeSkeleton(frame);
  Draw();
  EXPECT_EQ(At(155, 70), kRed);
  EXPECT_EQ(At(165, 70), kBlue);
  EXPECT_EQ(At(130, 70), kBlack) << "outside the stencil mask";
}

}  // namespace
}  // namespace Platform::Testing
