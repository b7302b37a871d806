// Camera and matrix utilities.
#include "framework/math/geometry/CameraUtil.h"

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "framework/math/geometry/MatrixUtil.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"

namespace Quarn::Engine {
namespace {

using Platform::Vector2;
using Platform::Vector3;

// Gives each test an orthographic camera at (3, 4, -10) whose view is 10 high and 16 wide.
class CameraMatrix : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    camera = CreateWith<Platform::Camera>("Camera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->SetAspect(1.6f);
    camera->Transform()->SetPosition({3, 4, -10});
  }
  Platform::Ref<Platform::Camera> camera;
};

TEST_F(CameraMatrix, OrthographicViewOfTheCamera) {
  // The orthographic size is half the height: 5 * 2 = 10, and 10 * 1.6 = 16.
  EXPECT_EQ(CameraUtil::GetOrthographicSize(camera), Vector2(16, 10));
  const Platform::Bounds view = CameraUtil::GetOrthographicBounds(camera);
  EXPECT_EQ(view.Center(), Vector3(3, 4, -10));
  EXPECT_EQ(view.Extents(), Vector3(8, 5, 0));
  // To put the left edge at 0, the centre must sit half a width, 8, to its right.
  EXPECT_FLOAT_EQ(CameraUtil::GetAlignedPositionXMin(camera, 0), 8);
  // The size comes from the height, 10 / 2 = 5; fitting the width would take 20 / 1.6 / 2 = 6.25.
  // The camera moves to the centre and keeps its Z.
  CameraUtil::SetBounds(camera, {0, 0}, {20, 10});
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5);
  EXPECT_EQ(camera->Transform()->Position(), Vector3(10, 5, -10));
  Platform::Object::DestroyImmediate(camera->GameObject());
  // A destroyed camera counts as null. The try block is needed to read the parameter name, which
  // EXPECT_THROW cannot do.
  try {
    CameraUtil::GetOrthographicSize(camera);
    FAIL() << "a missing camera must raise";
  } catch (const Base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "camera");
  }
}

TEST_F(CameraMatrix, PerspectiveConversionsAndSettings) {
  // Half of 90 degrees has tangent 1, so distance and half height are equal.
  EXPECT_NEAR(CameraUtil::CalculateZDistanceForOrtho(90, 5), 5, 1e-5f);
  EXPECT_NEAR(CameraUtil::CalculateOrthoSize(90, 5), 5, 1e-5f);
  // No camera is passed, and the width follows a 1920 by 1080 aspect, not the fixture's 1.6:
  // height 2 at distance 1, times 16/9.
  EXPECT_NEAR(CameraUtil::CalculateFrustrumWidth(90, 1), 2 * 1920.0f / 1080.0f, 1e-4f);
  // Feeding that full width back returns the distance 1.
  EXPECT_NEAR(CameraUtil::CalculateZDistanceForHalfWidth(90, 2 * 1920.0f / 1080.0f), 1, 1e-4f);
  camera->SetFieldOfView(40);
  const CameraMatrixData saved = CameraUtil::GetSettings(camera);
  // Both saved values are overwritten first, so the checks can pass only if SetSettings restores
  // them.
  camera->Transform()->SetPosition({0, 0, 0});
  camera->SetFieldOfView(60);
  CameraUtil::SetSettings(camera, saved);
  EXPECT_EQ(camera->Transform()->Position(), Vector3(3, 4, -10));
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 40);
}

TEST(MatrixUtil, MirroredScaleAndMatrices) {
  const Platform::Matrix4x4 mirror = Platform::Matrix4x4::Scale({-2, 1, 1});
  // The first form keeps the mirror as a negative X; the Ref form returns magnitudes and loses it.
  EXPECT_EQ(MatrixUtil::ExtractScaleFromMatrix(mirror), Vector3(-2, 1, 1));
  EXPECT_EQ(MatrixUtil::ExtractScaleFromMatrixRef(mirror), Vector3(2, 1, 1));
  EXPECT_EQ(MatrixUtil::ExtractScaleFromMatrix(Platform::Matrix4x4::Scale({2, 3, 4})),
            Vector3(2, 3, 4));
  // The offset lies in the fourth column, m03 to m23.
  const Platform::Matrix4x4 t = MatrixUtil::TranslationMatrix({1, 2, 3});
  EXPECT_EQ(t.m03, 1);
  EXPECT_EQ(t.m13, 2);
  EXPECT_EQ(t.m23, 3);
  EXPECT_EQ(t.m33, 1);
  EXPECT_EQ(MatrixUtil::Position(t), Vector3(1, 2, 3));
  Platform::Matrix4x4 m = Platform::Matrix4x4::Identity();
  MatrixUtil::ScaleMatrix(m, {2, 3, 4});
  EXPECT_EQ(MatrixUtil::ScaleFromMatrix(m), Vector3(2, 3, 4));
}

TEST(MatrixUtil, RectangleEdits) {
  using Platform::Rect;
  // The far edge stays put: 3 + 7 = 10 here, and 2 + 3 = 5 in the Y case.
  EXPECT_EQ(MatrixUtil::ShiftAndShrinkX(Rect(0, 0, 10, 5), 3), Rect(3, 0, 7, 5));
  EXPECT_EQ(MatrixUtil::ShiftAndShrinkY(Rect(0, 0, 10, 5), 2), Rect(0, 2, 10, 3));
  EXPECT_EQ(MatrixUtil::Add(Rect(1, 1, 2, 2), {1, 2}), Rect(2, 3, 2, 2));
  EXPECT_EQ(MatrixUtil::SetHeight(Rect(1, 1, 2, 2), 7), Rect(1, 1, 2, 7));
}

}  // namespace
}  // namespace Quarn::Engine
