/*
 * Checks how a camera maps between world, viewport and screen space, and what surrounds that
 * mapping: the pixel rectangle, the choice of main camera, the drawing order with its callbacks,
 * and the rectangle helpers that take a camera. Expected numbers depend on the screen size, so
 * tests that compare positions on the screen set the resolution before they make a camera.
 * Conversions are checked first as round trips, then against figures worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RectTransformUtilityCamera.h"
#include "platform/render/RenderTexture.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace Platform::Testing {
namespace {

class CameraTest : public RenderTest {};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One camera setup for the round trips. The viewport is in fractions of the screen: {0.5, 0, 0.5,
// 1} on 1080 x 1920 is the right half, 540 pixels wide. The name goes into the trace, so a failure
// says which setup it came from.
struct ViewCase {
  const char* name;
  bool orthographic;
  int screenWidth, screenHeight;
  Rect viewport;
  Vector3 position;
  Vector3 euler;
};

TEST_F(CameraTest, ScreenAndViewportConversionsRoundTrip) {
  const ViewCase cases[] = {
      {"ortho 16:9", true, 1920, 1080, {0, 0, 1, 1}, {0, 0, -10}, {}},
      {"ortho portrait, half viewport", true, 1080, 1920, {0.5f, 0, 0.5f, 1}, {3, -2, -5}, {}},
      {"ortho turned", true, 1024, 768, {0.1f, 0.2f, 0.6f, 0.5f}, {1, 2, -3}, {10, 30, 5}},
      {"perspective 16:9", false, 1920, 1080, {0, 0, 1, 1}, {0, 0, -10}, {}},
      {"perspective 4:3 turned", false, 1024, 768, {0, 0, 1, 1}, {2, 1, -8}, {-15, 20, 0}},
      {"perspective square, quarter",
       false,
       800,
       800,
       {0.5f, 0.5f, 0.5f, 0.5f},
       {0, 5, 0},
       {90, 0, 0}},
  };
  const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 3}, {-4, 1, 10}};
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetResolution(c.screenWidth, c.screenHeight, false);
    Ref<Camera> camera = CreateWith<Camera>("Camera");
    camera->SetOrthographic(c.orthographic);
    camera->SetRect(c.viewport);
    camera->Transform()->SetPosition(c.position);
    camera->Transform()->SetEulerAngles(c.euler);
    for (const Vector3& p : points) {
      // The z of a screen or viewport point carries the depth. Without it the way back could not
      // tell which point along the line of sight was meant.
      const Vector3 screen = camera->WorldToScreenPoint(p);
      ExpectNear(camera->ScreenToWorldPoint(screen), p, 2e-3f);
      const Vector3 viewport = camera->WorldToViewportPoint(p);
      ExpectNear(camera->ViewportToWorldPoint(viewport), p, 2e-3f);
      ExpectNear(camera->ViewportToScreenPoint(viewport), screen, 2e-3f);
      ExpectNear(camera->ScreenToViewportPoint(screen), viewport, 1e-5f);
      // The depth is the distance along the view direction.
      EXPECT_NEAR(screen.z, Vector3::Dot(p - c.position, camera->Transform()->Forward()), 1e-3f);
      // A ray through the screen point passes through the world point, toward it.
      const Ray ray = camera->ScreenPointToRay(screen);
      const Vector3 toPoint = p - ray.origin;
      // Taking away the part of toPoint that lies along the ray leaves the part at right angles to
      // it, whose length is the point's distance from the ray's line. This needs a direction of
      // length 1.
      const Vector3 across = toPoint - ray.direction * Vector3::Dot(toPoint, ray.direction);
      EXPECT_LT(across.Magnitude(), 2e-3f);
      // The ray starts on the near plane, so only a point beyond that plane must lie ahead of its
      // origin.
      if (screen.z > camera->NearClipPlane()) {
        EXPECT_GT(Vector3::Dot(toPoint, ray.direction), 0.0f);
      }
    }
    // Removes this case's camera at once, so the next case starts without it.
    Object::DestroyImmediate(camera->GameObject());
  }
}

TEST_F(CameraTest, ConversionsGiveTheEnginesNumbers) {
  Screen::SetResolution(1920, 1080, false);
  Ref<Camera> ortho = MakeCamera("Ortho");
  // The camera stands at z = -10 looking along +z, so the world origin falls on the screen's
  // centre at depth 10.
  ExpectNear(ortho->WorldToScreenPoint({0, 0, 0}), {960, 540, 10}, 1e-3f);
  // The view reaches 5 up and 5 * 16 / 9 to the side, so this point is the top right corner; its
  // depth is 2 + 10 = 12.
  ExpectNear(ortho->WorldToScreenPoint({5.0f * 16 / 9, 5, 2}), {1920, 1080, 12}, 1e-2f);
  // Depth 0 is the camera's own plane, z = -10, not the near plane.
  ExpectNear(ortho->ScreenToWorldPoint({0, 0, 0}), {-5.0f * 16 / 9, -5, -10}, 1e-3f);
  EXPECT_NEAR(ortho->Aspect(), 16.0f / 9.0f, 1e-6f);
  const Ray down = ortho->ScreenPointToRay({960, 540, 0});
  // Unlike the conversion above, the ray ignores the depth of 0 and starts on the near plane, 0.3
  // ahead of the camera: -10 + 0.3.
  ExpectNear(down.origin, {0, 0, -9.7f}, 1e-4f);
  ExpectNear(down.direction, {0, 0, 1}, 1e-6f);

  Screen::SetResolution(1000, 1000, false);
  Ref<Camera> perspective = CreateWith<Camera>("Perspective");
  perspective->SetFieldOfView(90);
  // tan(45°) = 1: at depth 10 the view reaches 10 up.
  ExpectNear(perspective->WorldToScreenPoint({0, 10, 10}), {500, 1000, 10}, 1e-2f);
  // At depth 0 a perspective view narrows to a single point, the camera's position.
  ExpectNear(perspective->ScreenToWorldPoint({500, 500, 0}), {0, 0, 0}, 1e-6f);
  // The right edge at depth 4 is 4 * tan(45°) * aspect 1 = 4 to the side, and a viewport y of 0.5
  // is the middle.
  ExpectNear(perspective->ViewportToWorldPoint({1, 0.5f, 4}), {4, 0, 4}, 1e-4f);
}

TEST_F(CameraTest, PixelRectFollowsTheViewportAndTheTarget) {
  Screen::SetResolution(1920, 1080, false);
  Ref<Camera> camera = MakeCamera();
  camera->SetRect({0.5f, 0, 0.5f, 1});
  EXPECT_EQ(camera->PixelRect(), Rect(960, 0, 960, 1080));
  EXPECT_EQ(camera->PixelWidth(), 960);
  EXPECT_NEAR(camera->Aspect(), 960.0f / 1080.0f, 1e-6f);
  // The centre of the right half: 960 + 960 / 2.
  EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).x, 1440.0f, 1e-3f);
  // An aspect set by hand overrides the one from the pixel rectangle until ResetAspect.
  camera->SetAspect(2.0f);
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
  camera->ResetAspect();
  EXPECT_NEAR(camera->Aspect(), 960.0f / 1080.0f, 1e-6f);
  // Edges outside 0..1 are clamped.
  camera->SetRect({-0.5f, 0.5f, 1, 1});
  // It is the edges that are clamped, not just the corner: x from -0.5 to 0.5 keeps 0 to 0.5, or
  // 960 pixels, and y from 0.5 to 1.5 keeps the upper 540.
  EXPECT_EQ(camera->PixelRect(), Rect(0, 540, 960, 540));
  camera->SetPixelRect({192, 108, 960, 540});
  EXPECT_EQ(camera->PixelRect(), Rect(192, 108, 960, 540));

  camera->SetRect({0, 0, 1, 1});
  // With a target texture the pixel rectangle comes from the texture instead of the screen, and
  // the aspect follows: 256 / 128 = 2.
  camera->SetTargetTexture(RenderTexture::Create(256, 128));
  EXPECT_EQ(camera->PixelRect(), Rect(0, 0, 256, 128));
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_FALSE(Camera::Main());
  // Made first but left untagged, so it counts among the cameras and is never the main one.
  Ref<Camera> other = MakeCamera("Other");
  Ref<Camera> first = MakeCamera("First");
  Ref<Camera> second = MakeCamera("Second");
  first->GameObject()->SetTag("MainCamera");
  second->GameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), first);
  EXPECT_EQ(Camera::AllCamerasCount(), 3);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
  // Switching off the object takes its camera out just as disabling the component does.
  second->GameObject()->SetActive(false);
  EXPECT_FALSE(Camera::Main());
  EXPECT_EQ(Camera::AllCameras(), std::vector<Ref<Camera>>{other});
  first->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), first);
  Object::Destroy(first->GameObject());
  // The check waits for a step after Destroy. The second tagged camera is still inactive, so no
  // main camera is left.
  Step();
  EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, RenderWithoutABackendClearsTheTarget) {
  Ref<Camera> camera = MakeCamera();
  Ref<RenderTexture> target = RenderTexture::Create(4, 4);
  camera->SetTargetTexture(target);
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(1, 0, 0, 1));
  int pre = 0, post = 0;
  auto a = Camera::OnPreRender().Subscribe([&](Camera&) { ++pre; });
  auto b = Camera::OnPostRender().Subscribe([&](Camera&) { ++post; });
  camera->Render();
  EXPECT_EQ(target->GetPixel(3, 3), Color32(255, 0, 0, 255));
  EXPECT_EQ(pre, 1);
  EXPECT_EQ(post, 1);

  // Nothing: the target keeps what it had.
  target->Fill(Color32(0, 0, 255, 255));
  camera->SetClearFlags(CameraClearFlags::Nothing);
  camera->Render();
  EXPECT_EQ(target->GetPixel(0, 0), Color32(0, 0, 255, 255));

  // A backend's handler draws instead.
  Camera* drawn = nullptr;
  Camera::SetRenderHandler([&](Camera& c) { drawn = &c; });
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->Render();
  EXPECT_EQ(drawn, camera.Get());
  // The clear flags ask for red again, yet the target stays blue: once a handler is set, clearing
  // is left to it too.
  EXPECT_EQ(target->GetPixel(0, 0), Color32(0, 0, 255, 255));
}

TEST_F(CameraTest, RectTransformConversionsThroughACamera) {
  Screen::SetResolution(1920, 1080, false);
  // Size 540 on a 1080-high screen: a world unit is a pixel, the origin at the centre.
  Ref<Camera> camera = MakeCamera("Camera", 540.0f);
  Ref<GameObject> object = CreateObject("Rect", {}, true);
  Ref<RectTransform> rect = object->Transform().As<RectTransform>();
  rect->SetSizeDelta({100, 100});
  rect->SetPosition({10, 0, 0});

  Vector2 local;
  ASSERT_TRUE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {980, 560}, camera, local));
  // Screen (980, 560) is world (20, 20), 20 right of and above the centre (960, 540); less the
  // rect's position (10, 0) that gives local (10, 20).
  EXPECT_NEAR(local.x, 10.0f, 1e-3f);
  EXPECT_NEAR(local.y, 20.0f, 1e-3f);
  // The rect spans world x from -40 to 60. Screen x 1010 is world 50, inside; 1070 is world 110,
  // outside.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {1010, 540}, camera));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {1070, 540}, camera));
  const Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, {10, 0, 0});
  EXPECT_NEAR(screen.x, 970.0f, 1e-3f);
  EXPECT_NEAR(screen.y, 540.0f, 1e-3f);

  // An empty camera handle is the overlay's conversion.
  Vector3 world;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, {12, 3}, Ref<Camera>{},
                                                                       world));
  EXPECT_NEAR(world.x, 12.0f, 1e-4f);
  EXPECT_NEAR(world.y, 3.0f, 1e-4f);
  // A rect behind the camera is missed.
  rect->SetPosition({10, 0, -20});
  EXPECT_FALSE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {980, 560}, camera, local));
}

}  // namespace
}  // namespace Platform::Testing
