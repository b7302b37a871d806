/*
 * Checks the mask mesh drawn around an elliptical hole, mostly by area instead of by exact
 * vertices. The drawing tests pass a hole's bounds to the controller, read the mesh back from the
 * filter they share with it and sum its triangles. The expected sum is the view's area less that
 * of the outline polygon from GetCirclePath, both in square world units.
 */
#include <gtest/gtest.h>

#include <clipper.hpp>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "shell/app/effects/CircleCameraEffectController.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

using Platform::Bounds;
using Platform::Vector3;

// An orthographic camera of size 5 on a 1920 x 1080 screen: the view is 17.78 x 10 units.
class CircleMaskTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    camera = CreateWith<Platform::Camera>("Camera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->Transform()->SetPosition({0, 0, -10});
    filter = CreateWith<Platform::MeshFilter>("Mask");
    controller = std::make_unique<CircleCameraEffectController>(filter, camera);
  }
  // The absolute value makes winding irrelevant, but overlapping triangles count twice, so a
  // matching sum also speaks against overlaps. For (0,0), (2,0), (0,2) the term is |2 * 2 - 0 * 0|
  // / 2 = 2.
  static float TriangleArea(const Platform::Ref<Platform::Mesh>& mesh) {
    const auto& v = mesh->Vertices();
    const auto t = mesh->GetTriangles(0);
    double area = 0;
    // Written as i + 2 < size because size is unsigned: size - 2 would wrap around for an empty
    // list.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
      const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
    }
    return static_cast<float>(area);
  }
  // The view's area; its corners are truncated to thousandths like every clipped point.
  static float ViewArea() { return 1920.0f / 1080.0f * 10.0f * 10.0f; }
  // Both axes are in thousandths, so the area comes in millionths and is divided by 1e6; its sign
  // depends on the path's direction and is dropped. Measuring the polygon and not the true ellipse
  // keeps the corners' loss out of the comparison.
  static float OutlineArea(const Bounds& hole) {
    return static_cast<float>(
        std::abs(ClipperLib::Area(CircleCameraEffectController::GetCirclePath(hole))) / 1e6);
  }

  Platform::Ref<Platform::Camera> camera;
  Platform::Ref<Platform::MeshFilter> filter;
  std::unique_ptr<CircleCameraEffectController> controller;
};

TEST_F(CircleMaskTest, TheOutlineIs72PointsEveryFiveDegreesOnTheEllipse) {
  // Centre (1, 2) and size 6 x 2 give half axes 3 and 1. Point 0 is at x = 1 + 3, point 18 (90
  // degrees) at y = 2 + 1, and point 36 (180 degrees) at x = 1 - 3.
  const auto& path = CircleCameraEffectController::GetCirclePath(Bounds({1, 2, 0}, {6, 2, 0}));
  ASSERT_EQ(path.size(), 72u);
  // Units are thousandths, truncated toward zero (cos 90° is not exactly 0 in floats).
  EXPECT_EQ(path[0].X, 4000);
  EXPECT_EQ(path[0].Y, 2000);
  EXPECT_NEAR(path[18].X, 1000, 1);
  EXPECT_EQ(path[18].Y, 3000);
  EXPECT_EQ(path[36].X, -2000);
}

TEST_F(CircleMaskTest, TheTrianglesCoverTheViewLessTheHole) {
  for (const Bounds& hole : {Bounds({0, 0, 0}, {2, 2, 0}), Bounds({1.5f, -1, 0}, {4, 2, 0}),
                             Bounds({-6, 3, 0}, {1, 1, 0})}) {
    // The whole outline is subtracted, so each hole has to lie inside the view: the last one
    // reaches x = -6.5 and y = 3.5, within 8.89 and 5.
    controller->Draw(hole);
    EXPECT_NEAR(TriangleArea(filter->SharedMesh()), ViewArea() - OutlineArea(hole), 0.05f)
        << hole.ToString();
  }
}

TEST_F(CircleMaskTest, AHoleLargerThanTheViewLeavesNothingAndOneBesideItCoversAll) {
  // Radius 20 exceeds the distance to the view's corners, about 10.2, so nothing remains. The next
  // hole spans x from 29 to 31, beyond the edge at 8.89, and the emptied mesh must fill up again.
  controller->Draw(Bounds({0, 0, 0}, {40, 40, 0}));
  EXPECT_EQ(filter->SharedMesh()->VertexCount(), 0);
  controller->Draw(Bounds({30, 1, 0}, {2, 2, 0}));
  EXPECT_NEAR(TriangleArea(filter->SharedMesh()), ViewArea(), 0.05f);
}

TEST_F(CircleMaskTest, ACentredHoleSplitsTheViewIntoTwoEqualHalvesInOrder) {
  controller->Draw(Bounds({0, 0, 0}, {2, 2, 0}));
  const auto mesh = filter->SharedMesh();
  const auto triangles = mesh->GetTriangles(0);
  // Relies on one half's vertices being stored before the other's, with equal counts because the
  // hole is centred; a triangle's first index then tells its half.
  const int half = mesh->VertexCount() / 2;
  double lower = 0, upper = 0;
  const auto& v = mesh->Vertices();
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vector3 a = v[triangles[i]], b = v[triangles[i + 1]], c = v[triangles[i + 2]];
    const double area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
    (triangles[i] < half ? lower : upper) += area;
    EXPECT_EQ(triangles[i] < half, i < triangles.size() / 2) << "the second half follows";
  }
  EXPECT_NEAR(lower, upper, 0.01);
  // Taken by value, unlike v above, so the second Draw is compared with the earlier content and
  // not with the mesh itself.
  const auto vertices = mesh->Vertices();
  controller->Draw(Bounds({0, 0, 0}, {2, 2, 0}));
  EXPECT_EQ(mesh->Vertices(), vertices) << "the same again";
  EXPECT_EQ(mesh->GetTriangles(0), triangles);
}

}  // namespace
}  // namespace Velmoor::App::Testing
