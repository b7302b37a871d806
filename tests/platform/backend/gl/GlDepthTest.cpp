#include <gtest/gtest.h>

#include "platform/engine/math/Quaternion.h"
#include "tests/platform/backend/gl/GlTest.h"

namespace Platform::Testing {
namespace {

// Two quads that cut through each other: a red one facing the camera and a green one turned 60
// degrees about the vertical, whose right half stands in front of the red one and whose left half
// behind it. Only a per-pixel depth test shows both halves right, whatever order they draw in.
class GlDepthTest : public GlTest {
 protected:
  static constexpr int kLeft = 145, kRight = 175, kMiddle = 120;

  Ref<Camera> MakePerspectiveCamera() {
    Ref<Camera> camera = MakeCamera();
    camera->SetOrthographic(false);
    camera->SetFieldOfView(60.0f);
    return camera;
  }

  void MakeCrossedQuads(const std::string& greenShader) {
    Ref<Material> red = MakeMaterial("Unlit/Color");
    red->SetColor(Color::Red());
    MakeQuad({0, 0, 0}, {6, 6}, red);
    Ref<Material> green = MakeMaterial(greenShader);
    green->SetColor(Color::Green());
    green->SetMainTexture(MakeTexture(2, 2, Color::Green()));
    MakeQuad({0, 0, 0}, {4, 2}, green)->Transform()->SetRotation(Quaternion::Euler(0, 60, 0));
  }
};

TEST_F(GlDepthTest, PerspectiveCameraHidesTheOpaqueMeshPartsBehindOthers) {
  MakePerspectiveCamera();
  MakeCrossedQuads("Unlit/Color");
  Draw();
  EXPECT_EQ(At(kRight, kMiddle), kGreen) << "the green half in front";
  EXPECT_EQ(At(kLeft, kMiddle), kRed) << "the green half behind";
  EXPECT_EQ(At(160, 155), kRed) << "the red quad above the green one";
}

// A transparent mesh draws after the opaque ones, over them, as in every view.
TEST_F(GlDepthTest, TransparentMeshDrawsOverTheOpaqueOnes) {
  MakePerspectiveCamera();
  MakeCrossedQuads("Unlit/Transparent");
  Draw();
  EXPECT_TRUE(Near(At(kLeft, kMiddle), kGreen));
  EXPECT_TRUE(Near(At(kRight, kMiddle), kGreen));
}

// An orthographic camera draws the opaque meshes in the list's order, the later over the earlier.
TEST_F(GlDepthTest, OrthographicCameraKeepsTheListOrder) {
  MakeCamera()->SetOrthographicSize(3.0f);
  MakeCrossedQuads("Unlit/Color");
  Draw();
  EXPECT_EQ(At(kLeft, kMiddle), kGreen);
  EXPECT_EQ(At(kRight, kMiddle), kGreen);
}

}  // namespace
}  // namespace Platform::Testing
