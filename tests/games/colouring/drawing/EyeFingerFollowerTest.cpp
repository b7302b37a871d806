// The eye whose pupil follows the finger while a stroke is drawn, and glides back afterwards.

#include <gtest/gtest.h>

#include "games/colouring/drawing/EyeFingerFollower.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/testing/SetField.h"
#include "tests/games/colouring/drawing/PictureFixture.h"

namespace Velmoor::App::Artgame::Testing {

using Platform::Vector3;
using Platform::Testing::SetField;

class EyeFingerFollowerTest : public ArtgamePictureTest {
 protected:
  static constexpr float kRadius = 0.5f;
  // Where the pupil rests in the eye: no part of the target.
  static constexpr Vector3 kRest{0.3f, 0.2f, 0.0f};

  // An eye at the world point, in the picture, with its pupil at rest.
  void AddEye(const Vector2& at) {
    auto eyeObject = CreateObject("Eye", picture->Transform());
    eyeObject->SetActive(false);
    eyeObject->Transform()->SetPosition({at.x, at.y, 0});
    pupil = CreateObject("Pupil", eyeObject->Transform())->Transform();
    pupil->SetLocalPosition(kRest);
    eye = eyeObject->AddComponent<EyeFingerFollower>();
    SetField(eye, "_eyeRadius", kRadius);
    SetField(eye, "_focusSpeed", 0.1f);
    SetField(eye, "_pupil", pupil->GameObject());
    eyeObject->SetActive(true);
  }

  Ref<EyeFingerFollower> eye;
  Ref<Platform::Transform> pupil;
};

TEST_F(EyeFingerFollowerTest, ThePupilSettlesAtTheRadiusTowardTheFinger) {
  struct Case {
    const char* where;
    Vector2 eye;
    Vector3 pupil;
  };
  // The finger draws on layer 0's square at (-3, 0).
  for (const Case& c :
       {Case{"far right", {-43, 0}, {kRadius, 0, 0}}, Case{"far left", {37, 0}, {-kRadius, 0, 0}},
        Case{"above", {-3, -40}, {0, kRadius, 0}}}) {
    SCOPED_TRACE(c.where);
    BuildPicture({.layers = 1});
    AddEye(c.eye);
    Enter(true);
    Step();
    pointer->Press(Screen(Spot(0)));
    StepSeconds(2.0f);
    ASSERT_TRUE(informer->IsDrawingLine());
    const Vector3 at = pupil->LocalPosition();
    EXPECT_NEAR(at.x, c.pupil.x, 1e-3f);
    EXPECT_NEAR(at.y, c.pupil.y, 1e-3f);
    EXPECT_NEAR(at.z, c.pupil.z, 1e-3f);
    EXPECT_TRUE(eye->WasShifted());
    pointer->Release();
    controller->Destroy();
    Step();
  }
}

TEST_F(EyeFingerFollowerTest, AfterTheStrokeThePupilGlidesBackAndStops) {
  BuildPicture({.layers = 1});
  AddEye({-43, 0});
  Enter(true);
  Step();
  pointer->Press(Screen(Spot(0)));
  StepSeconds(1.0f);
  pointer->Release();
  Step();

  // Each frame brings it nearer its rest position until its squared speed is 0.001 or less.
  float distance = (pupil->LocalPosition() - kRest).Magnitude();
  float lastSpeedSqr = eye->Velocity().SqrMagnitude();
  ASSERT_GT(lastSpeedSqr, EyeFingerFollower::kRestSpeedSqr);
  int frames = 0;
  while (eye->Velocity().SqrMagnitude() > 0.0f && frames < 600) {
    lastSpeedSqr = eye->Velocity().SqrMagnitude();
    Step();
    const float now = (pupil->LocalPosition() - kRest).Magnitude();
    EXPECT_LE(now, distance + 1e-6f);
    distance = now;
    ++frames;
  }
  ASSERT_LT(frames, 600);
  EXPECT_LE(lastSpeedSqr, EyeFingerFollower::kRestSpeedSqr);
  EXPECT_FALSE(eye->WasShifted());
  EXPECT_LT(distance, 0.05f);
  // Stopped: it stays where it is.
  const Vector3 stopped = pupil->LocalPosition();
  Step(10);
  EXPECT_EQ(pupil->LocalPosition(), stopped);
}

}  // namespace Velmoor::App::Artgame::Testing
