// The delivery saucer on a UFO built in code as the template is: rays and highlight animators,
// the hum and the ray sound with their template volumes, the sorting group. Times are those of
// the frames stepped (60 per second).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "english/awards/UfoController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "platform/testing/EngineTest.h"
#include "platform/tween/Tweens.h"
#include "tests/english/awards/AwardsTesting.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Awards::kFrame;
using Awards::Near;
using Platform::Vector3;

// Flies the saucer with a cargo object and checks both paths, the tilt, the rays and the two
// sounds at chosen times. SetUp wires a UFO, hands it to a controller and sets the start and
// finish that the full flights use. DoCarry is a single leg, while DoMove and DoBring chain legs
// into a whole visit and call back at the drop. Their sequences run with the stepped frames.
// StepTo counts from the moment a sequence was made, so stepped must be zero then, and startFrame
// must be taken just before if Now is to be read.
class UfoControllerTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto root = CreateObject("Ufo");
    // The helpers hang their objects under this component's transform, so it has to exist before
    // they are called.
    hierarchy = root->AddComponent<UfoHierarchy>();
    hierarchy->SortingGroup = root->AddComponent<Platform::SortingGroup>();
    hierarchy->RayAnimator =
        Animated("Rays", nlohmann::json::object({{"name", "FX"}, {"type", "Bool"}}));
    hierarchy->HighlightAnimator =
        Animated("Highlight", nlohmann::json::object({{"name", "Highlight"}, {"type", "Float"}}));
    // Both volumes are set before the controller is made. The DoBring test zeroes the ray source
    // later and still expects a rise to 0.4, so the controller must already hold that value.
    hierarchy->FlyAudioSource = Sound("Fly", 0.6f);
    hierarchy->RayAudioSource = Sound("Ray", 0.4f);
    ufo = std::make_unique<UfoController>(hierarchy);
    ufo->SetStartAndFinishPositions(start, finish);
    // A root object, not a child of the UFO, so it moves with the saucer just when a sequence
    // moves it.
    cargo = CreateObject("Cargo")->Transform();
  }
  void TearDown() override {
    ufo.reset();
    EngineTest::TearDown();
  }

  Platform::Ref<Platform::Animator> Animated(const std::string& name,
                                             const nlohmann::json& parameter) {
    // The smallest controller that declares the parameter: one layer with one idle state. The
    // tests read back the parameter's value, and no animation has to play for that.
    const nlohmann::json document = {
        {"name", name},
        {"parameters", nlohmann::json::array({parameter})},
        {"layers",
         {{{"name", "Base Layer"}, {"defaultState", "Idle"}, {"states", {{{"name", "Idle"}}}}}}}};
    auto animator = CreateObject(name, hierarchy->Transform())->AddComponent<Platform::Animator>();
    animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(document, name));
    return animator;
  }

  Platform::Ref<Platform::AudioSource> Sound(const std::string& name, float volume) {
    auto source = CreateObject(name, hierarchy->Transform())->AddComponent<Platform::AudioSource>();
    // One second of mono sound at 8000 Hz. It loops, so a source found silent after a flight was
    // stopped and did not simply run out.
    source->SetClip(Platform::AudioClip::Create(name, 8000, 1, 8000, false));
    source->SetLoop(true);
    source->SetVolume(volume);
    return source;
  }

  Platform::Ref<Platform::Transform> Saucer() const { return hierarchy->Transform(); }
  // Seconds since the test made its sequence, counted in frames (callbacks run inside a step).
  float Now() const {
    return static_cast<float>(Platform::Time::FrameCount() - startFrame) * kFrame;
  }
  bool Rays() const { return hierarchy->RayAnimator->GetBool("FX"); }
  // Steps to `seconds` after the sequence was made (it first moves in the frame it was made in).
  void StepTo(float seconds) {
    // Times are absolute, so rounding does not add up over several calls: after StepTo(0.5f), 30
    // frames, StepTo(0.55f) steps 33 - 30 = 3. A time already passed steps nothing.
    const int frames = Awards::Frames(seconds) - stepped;
    if (frames > 0) Step(frames, kFrame);
    stepped += std::max(frames, 0);
  }

  // Start and finish mirror each other in x and share height and depth, so a change of depth
  // during a flight can come from the cargo or the target alone.
  const Vector3 start{12.35f, 4.36f, -9.5f};
  const Vector3 finish{-12.35f, 4.36f, -9.5f};
  Platform::Ref<UfoHierarchy> hierarchy;
  std::unique_ptr<UfoController> ufo;
  Platform::Ref<Platform::Transform> cargo;
  int stepped = 0;
  int startFrame = 0;
};

TEST_F(UfoControllerTest, StartsAtTheStartPositionWithTheTemplateVolumesAndSortsWhereTold) {
  EXPECT_TRUE(Near(Saucer()->Position(), start));
  ufo->SetSortingOrder(3300);
  EXPECT_EQ(hierarchy->SortingGroup->SortingOrder(), 3300);
  ufo->SetHighlight(0.75f);
  // Read back by the controller's own id, which has to belong to a parameter declared in SetUp.
  EXPECT_FLOAT_EQ(hierarchy->HighlightAnimator->GetFloat(UfoController::Highlight()), 0.75f);
  ufo->SetRaysEnabled(true);
  EXPECT_TRUE(hierarchy->RayAnimator->GetBool(UfoController::Fx()));
}

TEST_F(UfoControllerTest, TheHumPlaysAtTheMaxFlyVolumeTimesTheLevel) {
  EXPECT_FALSE(hierarchy->FlyAudioSource->IsPlaying());
  ufo->SetMaxFlyVolume(0.8f);
  ufo->SetFlySoundVolume(0.5f);
  // 0.8 * 0.5 = 0.4. The template's 0.6 would have given 0.3, so the new maximum has replaced it.
  EXPECT_FLOAT_EQ(hierarchy->FlyAudioSource->Volume(), 0.4f);
  EXPECT_TRUE(hierarchy->FlyAudioSource->IsPlaying());
}

// A leg leans toward its direction, fully at 30% of it, level again at its end.
TEST_F(UfoControllerTest, ALegTiltsTowardTheFlightByAtMostFiveDegrees) {
  struct Case {
    float fromX, toX, fromY, toY, tilt;
  };
  // The lean depends on the distance in x and points against its sign: one unit to the right gives
  // -2.5. At that rate four units to the left would give 10, which is capped at 5. A purely
  // vertical leg stays level.
  for (const Case& c : {Case{4, 0, 0, 0, 5}, Case{0, 1, 0, 0, -2.5f}, Case{0, 0, 3, -3, 0},
                        Case{-9, 9, 0, 0, -5}}) {
    SCOPED_TRACE(testing::Message() << c.fromX << " -> " << c.toX);
    Saucer()->SetEulerAngles(Vector3::Zero());
    // The leg starts at the cargo, so its position sets the direction, wherever the last case left
    // the saucer.
    cargo->SetPosition({c.fromX, c.fromY, 0});
    // Each case makes a new sequence, so StepTo has to count from zero again.
    stepped = 0;
    ufo->DoCarry(cargo, {c.toX, c.toY, 0}, 1.0f, false);
    StepTo(0.3f);
    EXPECT_NEAR(Awards::SignedZ(Saucer()), c.tilt, 0.05f);
    StepTo(0.6f);
    EXPECT_NEAR(Awards::SignedZ(Saucer()), c.tilt, 0.05f) << "held";
    StepTo(1.05f);
    EXPECT_NEAR(Awards::SignedZ(Saucer()), 0, 0.05f) << "level at the end";
  }
}

TEST_F(UfoControllerTest, DoMoveFetchesCarriesDropsAndLeavesInTheDurationAndATenth) {
  cargo->SetPosition({3, -1, start.z});
  std::optional<float> dropped;
  startFrame = Platform::Time::FrameCount();
  // With a duration of 2 s the flight waits 0.1 s, flies in until 0.7 s, carries until 1.5 s and
  // leaves until 2.1 s. The legs take 0.3, 0.4 and 0.3 of the duration, and the wait comes on top.
  ufo->DoMove(cargo, {-2, 1, -3}, 2.0f, [&] { dropped = Now(); });
  EXPECT_TRUE(hierarchy->FlyAudioSource->IsPlaying()) << "the hum starts at once";
  // The hum starts silent and swells to the template's 0.6 by the end of the fly-in.
  EXPECT_FLOAT_EQ(hierarchy->FlyAudioSource->Volume(), 0);

  StepTo(0.1f);
  EXPECT_TRUE(Near(Saucer()->Position(), start));
  StepTo(0.5f);
  EXPECT_FALSE(Rays());
  // 70% of the 0.6 s fly-in after the 0.1 s wait is 0.52 s, between this check and the one before.
  StepTo(0.55f);
  EXPECT_TRUE(Rays()) << "rays on at 70% of the fly-in";
  StepTo(0.7f);
  EXPECT_TRUE(Near(Saucer()->Position(), {3, -1, start.z}));
  EXPECT_NEAR(hierarchy->FlyAudioSource->Volume(), 0.6f, 1e-3f);
  // The carry is 0.3 of its 0.8 s along. The saucer stays at depth -9.5 while the cargo is on its
  // way from -9.5 to -3, hence the two separate depth checks.
  StepTo(1.0f);
  EXPECT_NEAR(Saucer()->Position().z, start.z, 1e-3f) << "the carry keeps the start's depth";
  EXPECT_LT(cargo->Position().z, -4) << "while the object follows its own path";
  StepTo(1.25f);
  EXPECT_TRUE(Rays());
  // 70% of the 0.8 s carry is 0.56 s, so the rays go off at 1.26 s, just after the check at 1.25
  // s.
  StepTo(1.3f);
  EXPECT_FALSE(Rays()) << "rays off at 70% of the carry";
  EXPECT_FALSE(dropped);
  StepTo(1.5f);
  ASSERT_TRUE(dropped);
  // The callback runs inside a step, so the recorded time is a whole number of frames and may be
  // one off.
  EXPECT_NEAR(*dropped, 1.5f, kFrame);
  EXPECT_TRUE(Near(cargo->Position(), {-2, 1, -3}));
  EXPECT_TRUE(Near(Saucer()->Position(), {-2, 1, start.z}));
  StepTo(2.05f);
  EXPECT_TRUE(hierarchy->FlyAudioSource->IsPlaying());
  StepTo(2.1f);
  EXPECT_TRUE(Near(Saucer()->Position(), finish));
  EXPECT_FALSE(hierarchy->FlyAudioSource->IsPlaying()) << "the hum stops at the end";
}

TEST_F(UfoControllerTest, DoBringTakesTheObjectFromTheStartAndDropsItAtSeventyPercent) {
  cargo->SetPosition({0, 0, -7});
  // Playing but silent, so both the rise of the volume and the stop at the end can be seen.
  hierarchy->RayAudioSource->SetVolume(0);
  hierarchy->RayAudioSource->Play();
  std::optional<float> dropped;
  startFrame = Platform::Time::FrameCount();
  // With 3 s the drop comes at 0.7 * 3 = 2.1 s and the way out takes the other 0.9 s. The rays go
  // off at 0.7 * 2.1 = 1.47 s, just before the check at 1.5 s. Unlike DoMove, this flight adds no
  // wait to its duration.
  const auto sequence = ufo->DoBring(cargo, {0.2f, -1, -9.5f}, 3.0f, [&] { dropped = Now(); });
  // The cargo is moved at once, before a frame has run, and takes over x and y but not z. It then
  // travels from depth -7 to the target's -9.5.
  EXPECT_TRUE(Near(cargo->Position(), {start.x, start.y, -7})) << "under the UFO, at its own depth";
  EXPECT_TRUE(Rays());
  EXPECT_NEAR(sequence.Duration(), 3.0f, 1e-4f);

  StepTo(1.5f);
  EXPECT_NEAR(hierarchy->RayAudioSource->Volume(), 0.4f, 1e-3f) << "the rays' sound in 0.5·d";
  EXPECT_NEAR(Saucer()->Position().z, start.z, 1e-3f);
  EXPECT_FALSE(Rays()) << "off at 70% of the first leg";
  StepTo(2.05f);
  EXPECT_FALSE(dropped);
  StepTo(2.1f);
  ASSERT_TRUE(dropped);
  EXPECT_NEAR(*dropped, 2.1f, kFrame);
  EXPECT_TRUE(Near(cargo->Position(), {0.2f, -1, -9.5f}));
  EXPECT_TRUE(Near(Saucer()->Position(), {0.2f, -1, start.z}));
  StepTo(3.0f);
  EXPECT_TRUE(Near(Saucer()->Position(), finish));
  EXPECT_FALSE(hierarchy->FlyAudioSource->IsPlaying());
  EXPECT_FALSE(hierarchy->RayAudioSource->IsPlaying());
}

TEST_F(UfoControllerTest, TheSequencesOutliveTheControllerAndDisposeDestroysTheUfo) {
  cargo->SetPosition({3, -1, 0});
  // The drop callback is empty, so the flight has to get past the drop without calling it.
  ufo->DoMove(cargo, {-2, 1, 0}, 2.0f, {});
  // The controller goes before the first frame of the flight, so the steps of the sequence must
  // not reach back into it. TearDown then resets an empty pointer, which does nothing.
  ufo.reset();
  StepTo(2.1f);
  EXPECT_TRUE(Near(Saucer()->Position(), finish));

  // A second controller takes over the same hierarchy. Its Dispose destroys the UFO, and the
  // reference tests false after one more frame.
  UfoController again(hierarchy);
  again.Dispose();
  Step();
  EXPECT_FALSE(hierarchy);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
