/*
 * Checks who carries out a blit: a handler, if one is set and returns true, or else the CPU. The
 * fixture's red source and its empty destination make the difference visible, since the
 * destination turns red only when the CPU path has drawn.
 */
#include "platform/render/Graphics.h"

#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace Platform::Testing {
namespace {

class GraphicsTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    source_ = Object::CreateAsset<Texture2D>(2, 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) source_->SetPixel(x, y, Color::Red());
    source_->Apply();
    destination_ = RenderTexture::Create(2, 2);
  }

  Ref<Texture2D> source_;
  Ref<RenderTexture> destination_;
};

TEST_F(GraphicsTest, BlitHandlerTakesBlitsOverWithTheMaterialAndPass) {
  const Ref<Material> blur = Material::Create(Shader::Find("Hidden/Blur"));
  // The start value of -9 is not a pass used here, so the later -1 can only have come from a call.
  int calls = 0, lastPass = -9;
  const Material* lastMaterial = nullptr;
  Graphics::SetBlitHandler([&](const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                               const Material* material, int pass) {
    ++calls;
    lastPass = pass;
    lastMaterial = material;
    EXPECT_EQ(source, Ref<Texture>(source_));
    EXPECT_EQ(destination, destination_);
    // True claims the blit as done, so the CPU leaves the destination alone even though this
    // handler draws nothing.
    return true;
  });
  Graphics::Blit(source_, destination_, blur, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(lastPass, 1);
  EXPECT_EQ(lastMaterial, blur.Get());
  EXPECT_EQ(destination_->GetPixel(0, 0), Color32(0, 0, 0, 0)) << "the CPU did not draw";
  // Without a material the handler gets a null pointer and pass -1.
  Graphics::Blit(source_, destination_);
  EXPECT_EQ(lastPass, -1);
  EXPECT_EQ(lastMaterial, nullptr);
  Graphics::Blit({}, destination_);
  EXPECT_EQ(calls, 2) << "a source of none never reaches the handler";
  EXPECT_TRUE(ExpectLog("Graphics.Blit: the source texture is none."));
}

TEST_F(GraphicsTest, BlitsTheHandlerDeclinesAndBlitsWithoutOneDrawOnTheCpu) {
  Graphics::SetBlitHandler(
      [](const Ref<Texture>&, const Ref<RenderTexture>&, const Material*, int) { return false; });
  Graphics::Blit(source_, destination_);
  EXPECT_EQ(destination_->GetPixel(1, 1), Color32(255, 0, 0, 255));
  Graphics::SetBlitHandler(nullptr);
  // Wipes the red of the first blit, which would otherwise let the second check pass without any
  // drawing.
  destination_->Fill(Color::Clear());
  Graphics::Blit(source_, destination_);
  EXPECT_EQ(destination_->GetPixel(1, 1), Color32(255, 0, 0, 255));
}

}  // namespace
}  // namespace Platform::Testing
