/*
 * Exercises the life of a render texture, from creation and release to reuse as a temporary, and
 * the ways pixels get into and out of it. Size and depth can be set until the texture is created
 * and again after its release, and a version number tells readers when the pixels may have
 * changed. GL::Clear and ReadPixels take no render texture argument and work on the active one, so
 * the tests set it first and reset it only after reading.
 */
#include <gtest/gtest.h>

#include <utility>

#include "base/Errors.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace Platform::Testing {
namespace {

class RenderTextureTest : public RenderTest {};

TEST_F(RenderTextureTest, SizeDepthAndCreation) {
  EXPECT_THROW(RenderTexture::Create(0, 10), Base::ArgumentException);
  EXPECT_THROW(RenderTexture::Create(10, RenderTexture::kMaxSize + 1), Base::ArgumentException);
  // A depth of 8 is refused, while the 24 used below is accepted.
  EXPECT_THROW(RenderTexture::Create(10, 10, 8), Base::ArgumentException);

  Ref<RenderTexture> texture = RenderTexture::Create(8, 4, 24, RenderTextureFormat::ARGB32);
  EXPECT_FALSE(texture->IsCreated());
  texture->SetWidth(16);
  EXPECT_TRUE(texture->Create());
  EXPECT_TRUE(texture->IsCreated());
  // 16 x 4 pixels: the width set before creation counts, not the 8 passed at first.
  EXPECT_EQ(texture->Pixels().size(), 64u);
  EXPECT_EQ(texture->GetPixel(0, 0), Color32(0, 0, 0, 0));
  // Once created, the size is fixed: the call logs an error and the width stays 16 until Release.
  texture->SetWidth(32);
  EXPECT_EQ(texture->Width(), 16);
  EXPECT_TRUE(ExpectLog("already created render texture", LogType::Error));
  texture->Release();
  EXPECT_FALSE(texture->IsCreated());
  texture->SetWidth(32);
  EXPECT_EQ(texture->Width(), 32);
  // Using it as the active texture creates it.
  RenderTexture::SetActive(texture);
  EXPECT_TRUE(texture->IsCreated());
  EXPECT_EQ(RenderTexture::Active(), texture);
  RenderTexture::SetActive({});
  EXPECT_FALSE(RenderTexture::Active());
}

TEST_F(RenderTextureTest, PixelsVersionMovesWheneverThePixelsMayChange) {
  Ref<RenderTexture> texture = RenderTexture::Create(4, 4);
  std::uint64_t seen = texture->PixelsVersion();
  // Remembers the version it saw, so each call reports only what happened since the previous one.
  auto changed = [&] {
    const std::uint64_t now = texture->PixelsVersion();
    const bool moved = now != seen;
    seen = now;
    return moved;
  };
  texture->Create();
  EXPECT_TRUE(changed()) << "created";
  // Going through a const reference picks the read-only Pixels(). The plain call further down
  // gives write access and moves the version.
  std::as_const(*texture).Pixels();
  texture->GetPixel(1, 1);
  EXPECT_FALSE(changed()) << "only read";
  texture->Pixels()[0] = Color32(1, 2, 3, 4);
  EXPECT_TRUE(changed()) << "written";
  texture->Fill(Color::Red());
  EXPECT_TRUE(changed()) << "filled";
  texture->Release();
  EXPECT_TRUE(changed()) << "released";
}

TEST_F(RenderTextureTest, TemporariesAreReusedByDescription) {
  Ref<RenderTexture> a = RenderTexture::GetTemporary(256, 256);
  EXPECT_TRUE(a->IsCreated());
  RenderTexture::ReleaseTemporary(a);
  Ref<RenderTexture> b = RenderTexture::GetTemporary(256, 256);
  EXPECT_EQ(b, a);
  // The first texture was handed out again as b, so a third request with the same description has
  // to get a new one.
  Ref<RenderTexture> c = RenderTexture::GetTemporary(256, 256);  // a is in use
  EXPECT_NE(c, a);
  // A different height or depth is a different description and does not match an existing texture.
  EXPECT_NE(RenderTexture::GetTemporary(256, 128), a);
  EXPECT_NE(RenderTexture::GetTemporary(256, 256, 24), c);
  RenderTexture::ReleaseTemporary(c);
  EXPECT_EQ(RenderTexture::GetTemporary(256, 256), c);

  // Only textures obtained from GetTemporary can be given back; one from Create brings a warning.
  RenderTexture::ReleaseTemporary(RenderTexture::Create(4, 4));
  EXPECT_TRUE(ExpectLog("is not a temporary render texture", LogType::Warning));
}

TEST_F(RenderTextureTest, ThumbnailByBlitAndReadPixels) {
  // A 2 x 2 picture scaled onto a 4 x 4 target, then a half-transparent border through a black
  // alpha-blended material, read back into a texture: what the drawing thumbnails do.
  Ref<Texture2D> picture = Object::CreateAsset<Texture2D>(2, 2);
  picture->SetPixel(0, 0, Color::Red());
  picture->SetPixel(1, 0, Color::Green());
  picture->SetPixel(0, 1, Color::Blue());
  picture->SetPixel(1, 1, Color::White());
  // Point filtering keeps the colours unmixed, so each source pixel becomes a solid 2 x 2 block.
  // Target pixel (3, 0) falls in source pixel (1, 0), green, and (1, 3) in (0, 1), blue.
  picture->SetFilterMode(FilterMode::Point);
  Ref<Texture2D> border = Object::CreateAsset<Texture2D>(1, 1);
  border->SetPixel(0, 0, Color(1, 1, 1, 0.5f));

  Ref<RenderTexture> target = RenderTexture::GetTemporary(4, 4);
  target->SetFilterMode(FilterMode::Point);
  RenderTexture::SetActive(target);
  GL::Clear(true, true, Color(0, 0, 0, 0));
  Graphics::Blit(picture, target);
  EXPECT_EQ(target->GetPixel(0, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(target->GetPixel(3, 0), Color32(0, 255, 0, 255));
  EXPECT_EQ(target->GetPixel(1, 3), Color32(0, 0, 255, 255));

  Ref<Material> black = Material::Create(Shader::Find("Sprites/Default"));
  // The material's colour multiplies the white border, which turns black but keeps its half alpha
  // and so darkens what lies below.
  black->SetColor(Color(0, 0, 0, 1));
  Graphics::Blit(border, target, black);
  Ref<Texture2D> thumbnail = Object::CreateAsset<Texture2D>(4, 4);
  // Reads from the active texture, so the target must stay active, and must not be released, until
  // this is done.
  RenderTexture::ReadPixels(*thumbnail, Rect(0, 0, 4, 4), 0, 0);
  thumbnail->Apply();
  RenderTexture::SetActive({});
  RenderTexture::ReleaseTemporary(target);
  // The border's alpha is stored as 128 / 255, so 127 / 255 of what was below shows through.
  EXPECT_EQ(Color32(thumbnail->GetPixel(0, 0)), Color32(127, 0, 0, 255));
  EXPECT_EQ(Color32(thumbnail->GetPixel(3, 3)), Color32(127, 127, 127, 255));
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(RenderTextureTest, ReadPixelsChecksItsSourceAndClipsToTheDestination) {
  Ref<Texture2D> out = Object::CreateAsset<Texture2D>(2, 2);
  // No render texture is active yet, so this logs an error.
  RenderTexture::ReadPixels(*out, Rect(0, 0, 2, 2), 0, 0);
  EXPECT_TRUE(ExpectLog("ReadPixels was called", LogType::Error));

  Ref<RenderTexture> source = RenderTexture::Create(3, 3);
  source->Fill(Color32(10, 20, 30, 255));
  RenderTexture::SetActive(source);
  // Drops the error provoked above, which would otherwise count against the check for no errors.
  ClearLog();
  RenderTexture::ReadPixels(*out, Rect(0, 0, 3, 3), 1, 1);  // only (1, 1) fits
  EXPECT_TRUE(ExpectNoErrors());
  EXPECT_EQ(Color32(out->GetPixel(1, 1)), Color32(10, 20, 30, 255));
  EXPECT_EQ(Color32(out->GetPixel(0, 0)), Color32(0, 0, 0, 0));
  // Of this 2 x 2 area only (2, 2) lies inside the 3 x 3 source. The overrun is logged, but the
  // valid pixel is still copied, to (0, 0).
  RenderTexture::ReadPixels(*out, Rect(2, 2, 2, 2), 0, 0);
  EXPECT_TRUE(ExpectLog("Trying to read pixel out of bounds", LogType::Error));
  EXPECT_EQ(Color32(out->GetPixel(0, 0)), Color32(10, 20, 30, 255));

  // A source that cannot be read is an error, not a crash.
  Graphics::Blit(Ref<Texture>{}, source);
  EXPECT_TRUE(ExpectLog("the source texture is none", LogType::Error));
}

}  // namespace
}  // namespace Platform::Testing
