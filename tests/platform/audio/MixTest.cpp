/*
 * Pulls frames from the mixer with Mix and compares them with levels worked out by hand. Unless a
 * test says otherwise, clips and output are mono at 1000 Hz, so one frame is a millisecond. Mix
 * moves playing voices forward, so the order and size of the Mix calls in a test decide what the
 * later ones hear. Most levels are sums of powers of two, which floats hold exactly. The last test
 * mixes on a second thread while the main thread changes sources and clips.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace Platform::Testing {
namespace {

class MixTest : public AudioTest {
 protected:
  // Returns a source that is already playing, so whatever a test sets on it afterwards has to
  // reach a running voice.
  Ref<AudioSource> Playing(Ref<AudioClip> clip, float volume = 1.0f) {
    Ref<AudioSource> source = CreateWith<AudioSource>("Speaker");
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
    return source;
  }
};

TEST_F(MixTest, AConstantClipPlaysAtItsVolumeForItsLength) {
  Playing(ConstantClip(100, 0.5f), 0.5f);
  EXPECT_EQ(LeadingRun(Mix(300), 0.25f), 100);
}

TEST_F(MixTest, EachCallGoesOnWhereTheLastStopped) {
  Playing(ConstantClip(100, 0.5f));
  EXPECT_EQ(LeadingRun(Mix(60), 0.5f), 60);
  // 60 of the 100 frames are gone, so 40 are left and the rest of the buffer is silence.
  EXPECT_EQ(LeadingRun(Mix(60), 0.5f), 40);
  EXPECT_EQ(Mix(10), std::vector<float>(10, 0.0f));
}

TEST_F(MixTest, SourcesAreSummed) {
  Playing(ConstantClip(100, 0.25f));
  Playing(ConstantClip(50, 0.125f));
  const std::vector<float> mix = Mix(200);
  EXPECT_EQ(mix[0], 0.375f);
  EXPECT_EQ(mix[49], 0.375f);
  EXPECT_EQ(mix[50], 0.25f);
  EXPECT_EQ(mix[99], 0.25f);
  EXPECT_EQ(mix[100], 0.0f);
}

TEST_F(MixTest, PitchAndRateDifferencesChangeTheLength) {
  struct Case {
    float pitch;
    int clipRate, outputRate;
    int frames;  // frames heard of a 100-frame clip
  };
  // The frames heard are 100 * outputRate / (clipRate * pitch). A 500 Hz clip on a 1000 Hz output
  // lasts 200 frames; at pitch 2 and equal rates it lasts 50.
  for (Case c : {Case{2.0f, 1000, 1000, 50}, Case{0.5f, 1000, 1000, 200},
                 Case{1.0f, 500, 1000, 200}, Case{1.0f, 2000, 1000, 50}}) {
    SCOPED_TRACE(testing::Message() << c.pitch << " " << c.clipRate << "->" << c.outputRate);
    Ref<AudioSource> source = CreateWith<AudioSource>("Speaker");
    source->SetClip(ConstantClip(100, 0.5f, c.clipRate));
    source->SetPitch(c.pitch);
    source->Play();
    EXPECT_EQ(LeadingRun(Mix(400, 1, c.outputRate), 0.5f), c.frames);
    // Takes this source away so that it cannot sound in the next case.
    Object::DestroyImmediate(source->GameObject());
  }
}

TEST_F(MixTest, ResamplingInterpolatesBetweenFrames) {
  Ref<AudioClip> clip = AudioClip::Create("Ramp", 3, 1, 500);
  const std::vector<float> ramp = {0.0f, 0.5f, 1.0f};
  clip->SetData(ramp, 0);
  Playing(clip);
  const std::vector<float> mix = Mix(7);
  // Each output frame moves half a clip frame. Frame 1 lies between 0.0 and 0.5 and gives 0.25;
  // frame 5, at position 2.5, has no next frame to blend with and holds 1.0; frame 6, at position
  // 3, is past the end.
  EXPECT_EQ(mix, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 0.0f}));
}

TEST_F(MixTest, LoopingClipsRepeatAndStoppedSourcesFallSilent) {
  Ref<AudioSource> source = Playing(ConstantClip(30, 0.5f));
  source->SetLoop(true);
  EXPECT_EQ(LeadingRun(Mix(100), 0.5f), 100);
  source->Stop();
  EXPECT_EQ(Mix(10), std::vector<float>(10, 0.0f));
}

TEST_F(MixTest, MutedPausedAndDelayedSourcesAreSilent) {
  Ref<AudioSource> source = Playing(ConstantClip(100, 0.5f));
  source->SetMute(true);
  EXPECT_EQ(Mix(20), std::vector<float>(20, 0.0f));
  source->SetMute(false);
  EXPECT_EQ(LeadingRun(Mix(20), 0.5f), 20);  // muting kept its place in time
  source->Pause();
  EXPECT_EQ(Mix(20), std::vector<float>(20, 0.0f));
  source->UnPause();
  // 20 muted and 20 heard frames used up 40 of the 100, and the pause used none, so 60 remain.
  EXPECT_EQ(LeadingRun(Mix(100), 0.5f), 60);

  source->PlayDelayed(0.05f);
  // 0.05 s is 50 frames of silence, after which the 100-frame clip fills frames 50 to 149.
  const std::vector<float> delayed = Mix(200);
  EXPECT_EQ(delayed[49], 0.0f);
  EXPECT_EQ(delayed[50], 0.5f);
  EXPECT_EQ(delayed[149], 0.5f);
  EXPECT_EQ(delayed[150], 0.0f);
}

TEST_F(MixTest, ListenerVolumeScalesAndNoListenerSilences) {
  Playing(ConstantClip(100, 0.5f));
  AudioListener::SetVolume(0.5f);
  EXPECT_EQ(Mix(1)[0], 0.25f);
  Object::DestroyImmediate(listener_->GameObject());
  EXPECT_EQ(Mix(1)[0], 0.0f);
  Playing(ConstantClip(100, 0.5f));
  EXPECT_TRUE(ExpectLog("No audio listener is active", LogType::Warning));
}

TEST_F(MixTest, OneShotsAddUpAtTheirScale) {
  Ref<AudioSource> source = Playing(ConstantClip(100, 0.25f), 0.5f);
  source->PlayOneShot(ConstantClip(40, 0.5f), 0.5f);
  const std::vector<float> mix = Mix(200);
  // The source's volume applies to both sounds: the clip gives 0.25 * 0.5 and the one-shot 0.5 *
  // 0.5 * 0.5, each 0.125.
  EXPECT_EQ(mix[0], 0.125f + 0.125f);
  EXPECT_EQ(mix[39], 0.25f);
  EXPECT_EQ(mix[40], 0.125f);
  EXPECT_EQ(mix[100], 0.0f);
}

TEST_F(MixTest, StereoOutputPansAndSpreadsMonoClips) {
  Ref<AudioSource> source = Playing(ConstantClip(10, 0.5f));
  EXPECT_EQ(Mix(1, 2), (std::vector<float>{0.5f, 0.5f}));
  source->SetPanStereo(-0.5f);
  // Panning turns down the far side only: at -0.5 the left stays at 0.5 and the right is halved to
  // 0.25.
  EXPECT_EQ(Mix(1, 2), (std::vector<float>{0.5f, 0.25f}));
  source->SetPanStereo(1.0f);
  EXPECT_EQ(Mix(1, 2), (std::vector<float>{0.0f, 0.5f}));
  // Keeps the mono clip out of the stereo checks that follow.
  source->Stop();

  // A stereo clip keeps its sides; on a mono output they are averaged.
  Ref<AudioClip> stereo = AudioClip::Create("Stereo", 2, 2, 1000);
  const std::vector<float> sides = {0.5f, 0.25f, 0.5f, 0.25f};
  stereo->SetData(sides, 0);
  Playing(stereo);
  EXPECT_EQ(Mix(1, 2), (std::vector<float>{0.5f, 0.25f}));
  EXPECT_EQ(Mix(1, 1), (std::vector<float>{0.375f}));
}

TEST_F(MixTest, ThreeDimensionalSoundFadesWithDistanceAndPansBySide) {
  Ref<AudioSource> source = Playing(ConstantClip(1000, 0.5f));
  source->SetLoop(true);
  source->SetSpatialBlend(1.0f);
  source->SetMinDistance(1.0f);
  source->SetMaxDistance(5.0f);
  struct Case {
    AudioRolloffMode mode;
    Vector3 position;
    float left, right;
  };
  // With distances 1 to 5, linear rolloff at 3 is (5 - 3) / (5 - 1) = 0.5, so 0.5 becomes 0.25.
  // Logarithmic rolloff is the minimum distance over the distance: 1/2 at 2, and 1/5 at 50 because
  // the distance stops at 5. A source straight to one side is silent on the other.
  const Case cases[] = {
      {AudioRolloffMode::Linear, Vector3(0, 0, 0.5f), 0.5f, 0.5f},
      {AudioRolloffMode::Linear, Vector3(0, 0, 3), 0.25f, 0.25f},
      {AudioRolloffMode::Linear, Vector3(0, 0, 9), 0.0f, 0.0f},
      {AudioRolloffMode::Logarithmic, Vector3(0, 0, 2), 0.25f, 0.25f},
      {AudioRolloffMode::Logarithmic, Vector3(0, 0, 50), 0.1f, 0.1f},  // held at max distance
      {AudioRolloffMode::Logarithmic, Vector3(0.5f, 0, 0), 0.0f, 0.5f},
      {AudioRolloffMode::Logarithmic, Vector3(-2, 0, 0), 0.25f, 0.0f},
  };
  for (const Case& c : cases) {
    source->SetRolloffMode(c.mode);
    source->Transform()->SetPosition(c.position);
    Step();  // positions reach the mixer with the frame
    const std::vector<float> mix = Mix(1, 2);
    EXPECT_NEAR(mix[0], c.left, 1e-5f) << c.position.ToString();
    EXPECT_NEAR(mix[1], c.right, 1e-5f) << c.position.ToString();
  }
  source->SetSpatialBlend(0.0f);
  // The source is still at (-2, 0, 0), yet without spatial blend its position no longer counts.
  EXPECT_EQ(Mix(1, 2), (std::vector<float>{0.5f, 0.5f}));
}

TEST_F(MixTest, BadBuffersAndFormatsGiveSilenceWithoutOverrunning) {
  Playing(ConstantClip(100, 0.5f));
  // The -1 marks values that Mix has not written. Five floats hold two stereo frames, so the fifth
  // must keep its mark although 100 frames were asked for.
  std::vector<float> small(5, -1.0f);
  AudioEngine::Mix(small, 100, 2, 1000);  // room for 2 frames only
  EXPECT_EQ(small, (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f, -1.0f}));
  for (auto [channels, rate] : {std::pair{0, 1000}, {2, 0}, {-1, -1}}) {
    std::vector<float> out(4, -1.0f);
    AudioEngine::Mix(out, 2, channels, rate);
    // A format that cannot be mixed still clears the whole buffer, so no stale values are played.
    EXPECT_EQ(out, std::vector<float>(4, 0.0f));
  }
}

TEST_F(MixTest, WhenVoicesRunOutTheLeastImportantGoSilent) {
  std::vector<Ref<AudioSource>> crowd;
  for (int i = 0; i < AudioEngine::MaxVoices(); ++i) {
    // The crowd plays at volume 0, so a sound heard below can only come from `minor` or `major`.
    crowd.push_back(Playing(ConstantClip(10, 0.0f)));
    crowd.back()->SetPriority(200);
  }
  Ref<AudioSource> minor = CreateWith<AudioSource>("Minor");
  minor->SetClip(ConstantClip(10, 0.25f));
  // A higher number matters less: 250 loses to the crowd's 200. The source still counts as
  // playing, though nothing of it is heard.
  minor->SetPriority(250);
  minor->Play();
  EXPECT_TRUE(minor->IsPlaying());
  EXPECT_EQ(Mix(1)[0], 0.0f);
  Ref<AudioSource> major = CreateWith<AudioSource>("Major");
  major->SetClip(ConstantClip(10, 0.5f));
  // Priority 0 beats the crowd and takes over a voice, so the number of active voices stays at the
  // maximum.
  major->SetPriority(0);
  major->Play();
  EXPECT_EQ(Mix(1)[0], 0.5f);
  EXPECT_EQ(AudioEngine::ActiveVoiceCount(), AudioEngine::MaxVoices());
}

TEST_F(MixTest, TheAudioThreadMixesWhileSoundsAndClipsComeAndGo) {
  // Both threads use these two, so they are atomic.
  std::atomic<bool> done{false};
  std::atomic<int> mixes{0};
  std::thread device([&] {
    std::vector<float> out(2 * 256);
    while (!done) {
      AudioEngine::Mix(out, 256, 2, 48000);
      ++mixes;
      // A device pulls now and then; a tight loop would only starve the main thread of the lock.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  const std::vector<float> loud(64, 0.75f);
  for (int i = 0; i < 300; ++i) {
    Ref<AudioClip> clip = ConstantClip(64, 0.5f, 48000);
    Ref<AudioSource> source = CreateWith<AudioSource>("Speaker");
    source->SetClip(clip);
    source->SetLoop(i % 2 == 0);
    source->Play();
    source->PlayOneShot(clip, 0.5f);
    // Rewrites samples that the audio thread may be mixing at this moment.
    clip->SetData(loud, i % 64);
    // The clip goes while it plays: the voices keep its samples until they let go.
    Object::DestroyImmediate(clip);
    if (i % 3 == 0) Object::DestroyImmediate(source->GameObject());
    Step();
  }
  while (mixes < 10) std::this_thread::yield();
  // The flag must be set before the join, or the device loop would never end.
  done = true;
  device.join();
  // Of the 300 sources, 100 loop and were not destroyed (i even and not a multiple of 3), so
  // voices must still be active.
  EXPECT_GT(AudioEngine::ActiveVoiceCount(), 0);
}

}  // namespace
}  // namespace Platform::Testing
