// The avatar's voice service on the headless engine: a sound player whose mixer has the "Slow"
// group under "Master" and its exposed "slowPitch", clips made in code.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Any.h"
#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/services/WQKSoundsService.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "framework/engine/sound/SoundSequenceUtil.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/SetField.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Quarn::Service::ServiceContainer;
using Quarn::Sound::SoundSequenceUtil;

constexpr const char* kLayer = "WQKSoundsTest";
// The frame length in seconds. Start times can be seen no finer than this, so the tests compare
// with a tolerance of one and a half frames, 0.015 seconds.
constexpr float kStep = 0.01f;
// The pitch of 0.8 on "Slow" is the value behind the slow sequence's expected waiting time. The
// exposed parameter refers to the group by its path under the master.
constexpr std::string_view kMixer = R"({
  "master": {"name": "Master", "children": [{"name": "Music"}, {"name": "Slow", "pitch": 0.8}]},
  "exposedParameters": [
    {"name": "masterVolume", "group": "Master", "property": "volume"},
    {"name": "slowPitch", "group": "Master/Slow", "property": "pitch"}]})";

// Puts a sound player with a known mixer into the scene, then the service into a layer of its own.
// The player comes first, so it is there when the service initialises.
class WQKSoundsServiceTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    auto object = CreateObject("SoundPlayer");
    // A component on an inactive object does not wake. This leaves time to set the private mixer
    // field, which the player then finds when the object is activated.
    object->SetActive(false);
    auto player = object->AddComponent<Quarn::Sound::SoundPlayer>();
    Platform::Testing::SetField(*player, "_mixer",
                                Base::Any::From(Platform::AudioMixer::Parse("Mixer", kMixer)));
    object->SetActive(true);
    sounds = std::make_shared<WQKSoundsService>();
    ServiceContainer::Add<WQKSoundsService>(kLayer, sounds);
    ServiceContainer::InitializeLayer(kLayer);
  }
  void TearDown() override {
    ServiceContainer::Dispose(kLayer);
    EngineTest::TearDown();
  }

  // At 1000 samples a second on one channel, the sample count is the length in milliseconds: 0.5
  // seconds become 500 samples.
  static Platform::Ref<Platform::AudioClip> Clip(float seconds, std::string name) {
    return Platform::AudioClip::Create(std::move(name), static_cast<int>(seconds * 1000), 1, 1000);
  }
  // Steps `seconds` in small frames; the times at which the sequence started a clip and at which
  // `flag` was first set.
  std::vector<float> Run(float seconds, const bool* flag = nullptr, float* flagAt = nullptr) {
    // A start is noticed when the last played clip differs from the one seen in the frame before.
    // Two starts of the same clip in a row would count as one, so the tests give each clip of a
    // sequence its own object.
    std::vector<float> starts;
    const Platform::AudioClip* last = nullptr;
    float now = 0;
    for (float t = 0; t < seconds; t += kStep) {
      Step(1, kStep);
      now += kStep;
      const auto& clip = SoundSequenceUtil::LastPlayed().Clip();
      if (clip.Get() != last) {
        last = clip.Get();
        starts.push_back(now);
      }
      // A negative *flagAt means "not set yet", so callers start it at -1. Only the first frame in
      // which the flag is seen is kept.
      if (flag && *flag && flagAt && *flagAt < 0) *flagAt = now;
    }
    return starts;
  }

  std::shared_ptr<WQKSoundsService> sounds;
};

TEST_F(WQKSoundsServiceTest, SequenceClipsFollowAfterTheirLengthAndATenthThenTheCallersCallback) {
  bool done = false;
  float doneAt = -1;
  sounds->PlaySequence({Clip(1.0f, "one"), Clip(0.5f, "two"), Clip(2.0f, "three")})
      .AppendCallback([&done] { done = true; });
  const std::vector<float> starts = Run(4.2f, &done, &doneAt);
  ASSERT_EQ(starts.size(), 3u);
  // The second clip starts after 1.0 + 0.1 = 1.1 seconds, and the third after a further 0.5 + 0.1,
  // at 1.7. The callback follows 2.0 + 0.1 later, at 3.8, so the gap also comes after the last
  // clip. Measuring from the first start leaves out any delay before it.
  EXPECT_NEAR(starts[1] - starts[0], 1.1f, kStep * 1.5f);
  EXPECT_NEAR(starts[2] - starts[0], 1.7f, kStep * 1.5f);
  EXPECT_NEAR(doneAt - starts[0], 3.8f, kStep * 1.5f);
  EXPECT_TRUE(sounds->RecordedSequence());
}

TEST_F(WQKSoundsServiceTest, SlowSequenceWaitsTheClipStretchedByTheSlowPitchAndIsNotRecorded) {
  ASSERT_FLOAT_EQ(sounds->SlowPitch(), 0.8f);
  ASSERT_TRUE(sounds->SlowAudioSource()->OutputAudioMixerGroup());
  EXPECT_EQ(sounds->SlowAudioSource()->OutputAudioMixerGroup()->Name(), "Slow");
  bool done = false;
  float doneAt = -1;
  sounds->PlaySlowSequence({Clip(1.0f, "slow")}).AppendCallback([&done] { done = true; });
  const std::vector<float> starts = Run(1.6f, &done, &doneAt);
  ASSERT_FALSE(starts.empty());
  // At pitch 0.8 a clip of one second sounds for 1.0 / 0.8 = 1.25 seconds, and the gap of 0.1
  // gives 1.35. The gap itself is not stretched.
  EXPECT_NEAR(doneAt - starts[0], 1.35f, kStep * 1.5f);
  EXPECT_FALSE(sounds->RecordedSequence());
}

TEST_F(WQKSoundsServiceTest, StopAllEndsTheSequenceOnceAndPlayCutsTheRestButNotTheSoundingClip) {
  const auto first = Clip(1.0f, "first");
  sounds->PlaySequence({first, Clip(1.0f, "second")});
  // Stops halfway through the first clip, while the sequence still has a clip to come.
  Run(0.5f);
  sounds->StopAll();
  EXPECT_FALSE(sounds->RecordedSequence());
  sounds->StopAll();  // nothing more to stop
  EXPECT_FALSE(sounds->RecordedSequence());

  const auto sounding = Clip(2.0f, "sounding");
  const Platform::Sequence sequence = sounds->PlaySequence({sounding, Clip(1.0f, "never")});
  Run(0.3f);
  // This handle is kept so that the clip can still be asked about after Play has started another
  // one.
  const Quarn::Sound::AudioInfo sequenceClip = SoundSequenceUtil::LastPlayed();
  ASSERT_EQ(sequenceClip.Clip(), sounding);
  sounds->Play(Clip(0.5f, "voice"));
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_TRUE(sequenceClip.IsPlaying()) << "the clip of the sequence plays on under the new one";
  EXPECT_TRUE(sounds->CurrentVoice().IsPlaying());
  // The second clip would have started about 2.1 seconds into the sequence. With the 0.3 already
  // run this reaches 2.3, so a sequence that was still alive would show itself.
  Run(2.0f);
  // The voice started by Play came later than this clip but is not reported here, so LastPlayed
  // tells of sequence clips alone in this test.
  EXPECT_EQ(SoundSequenceUtil::LastPlayed().Clip(), sounding) << "the rest never started";
}

TEST_F(WQKSoundsServiceTest, DisposalDestroysItsObjectAndKillsTheRecordedSequence) {
  const Platform::Sequence sequence = sounds->PlaySequence({Clip(1.0f, "one")});
  // A reference to the service's object taken before the disposal. It tests false once the object
  // is destroyed, which the Step below completes.
  const auto object = sounds->SlowAudioSource()->GameObject();
  ASSERT_EQ(object->Name(), "SoundsManager");
  ServiceContainer::Dispose(kLayer);
  Step();
  EXPECT_FALSE(object);
  EXPECT_FALSE(sequence.IsActive());
  sounds->StopAll();  // a disposed service does nothing
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
