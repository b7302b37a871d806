/*
 * Tests how an audio source plays over engine frames. Most tests take a 0.5 s source from
 * MakeSource, start it, advance the engine with Step and check the playing state, the position and
 * sometimes the number of active voices. Time is checked after whole steps, so the expected
 * positions follow from step count, pitch and delay. The remaining tests cover one-shots,
 * disabling, listener pause, clamped properties and cloning.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace Platform::Testing {
namespace {

class AudioSourceTest : public AudioTest {
 protected:
  // A source holding a 0.5 s clip, not playing yet.
  Ref<AudioSource> MakeSource(bool loop = false) {
    // The clip is set after the component is added, so the source wakes with nothing to play. The
    // clone test at the end shows the other case, a source that wakes with its clip and starts at
    // once.
    Ref<AudioSource> source = CreateObject("Speaker")->AddComponent<AudioSource>();
    source->SetClip(ConstantClip(500, 0.5f));
    source->SetLoop(loop);
    return source;
  }
  // At the clip's 1000 Hz one step is 100 frames, so five steps cover the 500 frames at normal
  // pitch.
  static constexpr float kStep = 0.1f;
};

TEST_F(AudioSourceTest, ANonLoopingClipStopsInTheFrameItReachesItsEnd) {
  Ref<AudioSource> source = MakeSource();
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  Step(4, kStep);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.4f, 1e-4f);
  EXPECT_EQ(source->TimeSamples(), 400);
  // The fifth step reaches frame 500, the end. In that same frame the source stops, its time
  // returns to 0 and its voice is released.
  Step(1, kStep);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  EXPECT_EQ(AudioEngine::ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAround) {
  Ref<AudioSource> source = MakeSource(true);
  source->Play();
  Step(7, kStep);
  EXPECT_TRUE(source->IsPlaying());
  // 0.7 s played in a loop of 0.5 s leaves 0.2 s.
  EXPECT_NEAR(source->Time(), 0.2f, 1e-4f);
}

TEST_F(AudioSourceTest, PauseHoldsTimeAndUnPauseGoesOn) {
  Ref<AudioSource> source = MakeSource();
  source->Play();
  Step(2, kStep);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  // One second, twice the clip's length, so a source that kept running would have ended.
  Step(10, kStep);
  EXPECT_NEAR(source->Time(), 0.2f, 1e-4f);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  Step(1, kStep);
  EXPECT_NEAR(source->Time(), 0.3f, 1e-4f);
  // Play on a paused source resumes as well.
  source->Pause();
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.3f, 1e-4f);
}

TEST_F(AudioSourceTest, SoundRunsOnRealTimeWhateverTheTimeScale) {
  Ref<AudioSource> source = MakeSource();
  source->Play();
  // With a time scale of 0 scaled game time stands still, yet the five steps below still play the
  // clip to its end.
  Time::SetTimeScale(0);
  Step(3, kStep);
  EXPECT_NEAR(source->Time(), 0.3f, 1e-4f);
  Step(2, kStep);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PitchScalesTheSpeedWithinItsRange) {
  Ref<AudioSource> source = MakeSource(true);
  source->SetPitch(2.0f);
  source->Play();
  Step(1, kStep);
  // One step of 0.1 s at double speed covers 0.2 s of the clip.
  EXPECT_NEAR(source->Time(), 0.2f, 1e-4f);
  source->SetPitch(9.0f);
  // Pitch is clamped to -3 to 3; the sign survives because negative values play backwards.
  EXPECT_FLOAT_EQ(source->Pitch(), 3.0f);
  source->SetPitch(-9.0f);
  EXPECT_FLOAT_EQ(source->Pitch(), -3.0f);
}

TEST_F(AudioSourceTest, NegativePitchPlaysBackwardsFromTheEnd) {
  Ref<AudioSource> source = MakeSource();
  source->SetPitch(-1.0f);
  source->Play();
  // Playing backwards starts at the last frame, 499, not at 0. Four steps take it to 99, or 0.099
  // s, and the fifth runs past the beginning and stops it.
  EXPECT_EQ(source->TimeSamples(), 499);
  Step(4, kStep);
  EXPECT_NEAR(source->Time(), 0.099f, 1e-4f);
  Step(1, kStep);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, StartedDuringAFrameItAdvancesFromTheNextOne) {
  Ref<AudioSource> source = MakeSource();
  // Starts the source from inside a frame's Update, which a call from the test body between steps
  // cannot do.
  struct Starter : MonoBehaviour {
    Ref<AudioSource> source;
    void Update() override {
      if (source && !source->IsPlaying()) source->Play();
    }
  };
  Ref<Starter> starter = CreateWith<Starter>("Starter");
  starter->source = source;
  Step(1, kStep);
  // A null source turns Update into a no-op, so the next step only shows the playback advancing.
  starter->source = nullptr;
  EXPECT_TRUE(source->IsPlaying());
  // The frame in which Play was called adds nothing to the position; the following one adds its
  // full 0.1 s.
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  Step(1, kStep);
  EXPECT_NEAR(source->Time(), 0.1f, 1e-4f);
}

TEST_F(AudioSourceTest, PlayRestartsUnlessTimeWasSet) {
  Ref<AudioSource> source = MakeSource();
  source->Play();
  Step(3, kStep);
  // Play on a source that is already playing starts it over, from 0.3 s back to 0.
  source->Play();
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  Step(1, kStep);
  // A time set explicitly is kept by the next Play, which would otherwise go back to 0.
  source->SetTime(0.25f);
  source->Play();
  EXPECT_NEAR(source->Time(), 0.25f, 1e-4f);
  // A time set before playing is where the play starts, clamped to the clip.
  source->Stop();
  source->SetTime(-3.0f);
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  source->SetTime(0.3f);
  source->Play();
  Step(1, kStep);
  EXPECT_NEAR(source->Time(), 0.4f, 1e-4f);
  source->SetTime(99.0f);
  // Clamped to the clip's length of 0.5 s.
  EXPECT_FLOAT_EQ(source->Time(), 0.5f);
}

TEST_F(AudioSourceTest, PlayDelayedCountsAsPlayingAndStartsLater) {
  Ref<AudioSource> source = MakeSource();
  source->PlayDelayed(0.25f);
  EXPECT_TRUE(source->IsPlaying());
  Step(2, kStep);
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  Step(1, kStep);  // 0.05 s of this frame are past the delay
  EXPECT_NEAR(source->Time(), 0.05f, 1e-4f);
  // The clip stood at 0.05 s, so 0.45 s remain and it ends during the fifth of these steps.
  Step(5, kStep);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutTouchingClipOrTime) {
  Ref<AudioSource> source = MakeSource();
  Ref<AudioClip> clip = source->Clip();
  // 300 frames last 0.3 s, so both shots are still heard after two steps and are gone after the
  // third.
  Ref<AudioClip> shot = ConstantClip(300, 0.1f);
  source->PlayOneShot(shot);
  source->PlayOneShot(shot, 0.5f);
  // One-shots alone make the source count as playing, although its own clip was never started and
  // its time stays 0.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Clip(), clip);
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  EXPECT_EQ(AudioEngine::ActiveVoiceCount(), 2);
  Step(2, kStep);
  EXPECT_TRUE(source->IsPlaying());
  Step(1, kStep);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(AudioEngine::ActiveVoiceCount(), 0);

  source->PlayOneShot(nullptr);
  EXPECT_TRUE(ExpectLog("PlayOneShot was called without a clip", LogType::Error));
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
  Ref<AudioSource> source = MakeSource(true);
  source->Play();
  source->PlayOneShot(ConstantClip(300, 0.1f));
  Step(2, kStep);
  // Neither sound would have ended by now: the clip loops and the shot has 0.1 s left. Having no
  // voices is therefore the work of Stop.
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  EXPECT_EQ(AudioEngine::ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsIt) {
  Ref<AudioSource> source = MakeSource(true);
  source->Play();
  Step(2, kStep);
  source->SetClip(source->Clip());  // the same clip changes nothing
  EXPECT_TRUE(source->IsPlaying());
  source->SetClip(ConstantClip(100, 0.2f));
  // A different clip stops playback and resets the time; it does not start by itself.
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakePlaysOnEnable) {
  Ref<AudioSource> source = MakeSource(true);
  source->SetPlayOnAwake(true);
  // Switching the object off and on enables the source again, now with its clip in place, which
  // triggers play on awake.
  source->GameObject()->SetActive(false);
  source->GameObject()->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  Step(2, kStep);
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(AudioEngine::ActiveVoiceCount(), 0);
  // Cleared so that the count of 2 below is one warning from Play and one from PlayOneShot.
  ClearLog();
  source->Play();
  source->PlayOneShot(source->Clip());
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(CountLog("Cannot play a disabled audio source", LogType::Warning), 2);
  // Must come before enabling, or the source would start again.
  source->SetPlayOnAwake(false);
  source->SetEnabled(true);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
  Ref<AudioSource> held = MakeSource();
  Ref<AudioSource> free = MakeSource();
  free->SetIgnoreListenerPause(true);
  held->Play();
  free->Play();
  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioListener::Pause());
  Step(2, kStep);
  // The held source keeps its position during the pause and goes on from there: one step after the
  // pause it is at 0.1 s, not 0.3 s.
  EXPECT_FLOAT_EQ(held->Time(), 0.0f);
  EXPECT_NEAR(free->Time(), 0.2f, 1e-4f);
  AudioListener::SetPause(false);
  Step(1, kStep);
  EXPECT_NEAR(held->Time(), 0.1f, 1e-4f);
}

TEST_F(AudioSourceTest, PropertiesAreClampedToTheirRanges) {
  Ref<AudioSource> source = MakeSource();
  source->SetVolume(1.5f);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
  source->SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
  // The volume is 0 before this call, and NaN must not replace it.
  source->SetVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
  source->SetSpatialBlend(2.0f);
  EXPECT_FLOAT_EQ(source->SpatialBlend(), 1.0f);
  source->SetPanStereo(-4.0f);
  EXPECT_FLOAT_EQ(source->PanStereo(), -1.0f);
  source->SetPriority(999);
  EXPECT_EQ(source->Priority(), 256);
  AudioListener::SetVolume(3.0f);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
}

TEST_F(AudioSourceTest, AClonedSourceKeepsItsSettingsAndPlaysOnAwake) {
  Ref<AudioSource> source = MakeSource(true);
  source->SetVolume(0.25f);
  source->SetPitch(1.5f);
  source->SetSpatialBlend(1.0f);
  source->SetRolloffMode(AudioRolloffMode::Linear);
  Ref<AudioSource> copy = Object::Instantiate(source);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Clip(), source->Clip());
  EXPECT_TRUE(copy->Loop());
  EXPECT_FLOAT_EQ(copy->Volume(), 0.25f);
  EXPECT_FLOAT_EQ(copy->Pitch(), 1.5f);
  EXPECT_FLOAT_EQ(copy->SpatialBlend(), 1.0f);
  EXPECT_EQ(copy->RolloffMode(), AudioRolloffMode::Linear);
  // The copy wakes with its clip already set and starts playing, while the original stays as it
  // was.
  EXPECT_TRUE(copy->IsPlaying());
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace Platform::Testing
