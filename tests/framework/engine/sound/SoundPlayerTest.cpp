/*
 * Checks the sound player: instance plays, handles, music, mixer volumes and the global pitch. An
 * instance play takes a pooled task and returns a handle to it; when the sound ends or is stopped,
 * the task goes back to the pool with its source reset. One-shots and music use shared sources
 * without a task, so stopping such a handle acts on the source itself. Durations are tested by
 * stepping to just before and just after the expected end.
 */
#include "framework/engine/sound/SoundPlayer.h"

#include <gtest/gtest.h>

#include "framework/core/tasks/TaskHost.h"
#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "tests/framework/engine/sound/SoundTest.h"

namespace Quarn::Sound::Tests {
namespace {

using Platform::Ref;
using Platform::Vector3;

class SoundPlayerTest : public SoundTest {};

// ---- instance plays of clips ------------------------------------------------------------------

struct DurationCase {
  const char* name;
  float clipSeconds;
  // Empty means the caller gives no duration and the clip's length decides. Zero is different: it
  // asks for a loop until stopped.
  std::optional<float> duration;
  std::optional<bool> loop;
  bool loops;
  // Whether the play is over at 2.05 s, whatever the reason for it.
  bool endsAfterTwoSeconds;
};

class ClipDurations : public SoundTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(ClipDurations, DecideLoopAndLifetime) {
  const DurationCase c = GetParam();
  // The arguments after the clip are position, duration, loop, start time and volume.
  AudioInfo handle = SoundPlayer::PlayInstance(Clip(c.clipSeconds), std::nullopt, c.duration,
                                               c.loop, std::nullopt, 0.5f);
  ASSERT_TRUE(handle.Task());
  EXPECT_EQ(handle.IsLooping(), c.loops);
  EXPECT_EQ(handle.Source()->Loop(), c.loops);
  EXPECT_FLOAT_EQ(handle.Source()->Volume(), 0.5f);
  // 1.95 s and then 0.1 s more put the checks on both sides of the 2 s duration. The short clip
  // has ended long before, yet its play must count as playing until the duration is over.
  StepSeconds(1.95f, 0.05f);
  EXPECT_TRUE(handle.IsPlaying());
  StepSeconds(0.1f, 0.05f);
  EXPECT_EQ(!handle.IsPlaying(), c.endsAfterTwoSeconds);
  if (c.endsAfterTwoSeconds) {
    // Back in its pool, silent and at volume 1.
    EXPECT_EQ(FreeInstanceTasks(), 1);
    EXPECT_FALSE(handle.Source()->GameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(handle.Source()->Volume(), 1.0f);
  } else {
    // Another 5 s, longer than each clip in the table, separates a real loop from a late end.
    StepSeconds(5.0f, 0.1f);
    EXPECT_TRUE(handle.IsPlaying());
    EXPECT_EQ(FreeInstanceTasks(), 0);
  }
}

// The expected results come last in each row: loops, then ends after two seconds. An explicit loop
// flag wins over a duration of 2 s. The names become part of the test names, so they have to be
// valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Table, ClipDurations,
    ::testing::Values(DurationCase{"TwoSecondsOfAShortClip", 0.5f, 2.0f, std::nullopt, false, true},
                      DurationCase{"TwoSecondsOfALongClip", 5.0f, 2.0f, std::nullopt, false, true},
                      DurationCase{"ZeroLoopsUntilStopped", 0.5f, 0.0f, std::nullopt, true, false},
                      DurationCase{"LoopFlagIgnoresTheDuration", 0.5f, 2.0f, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundPlayerTest, WithoutADurationAClipPlaysToItsEnd) {
  AudioInfo handle = SoundPlayer::PlayInstance(Clip(0.5f));
  EXPECT_FALSE(handle.IsLooping());
  // 0.45 s and then 0.6 s in all lie on both sides of the clip's 0.5 s.
  StepSeconds(0.45f, 0.05f);
  EXPECT_TRUE(handle.IsPlaying());
  StepSeconds(0.15f, 0.05f);
  EXPECT_FALSE(handle.IsPlaying());
  EXPECT_EQ(FreeInstanceTasks(), 1);
  EXPECT_EQ(SoundPlayer::PlayInstance(Ref<Platform::AudioClip>()).Source(), nullptr);
}

TEST_F(SoundPlayerTest, PositionsDefaultToTheMainCameraOrTheOrigin) {
  // Played before the camera is made, while there is no main camera to take the position from.
  AudioInfo atOrigin = SoundPlayer::PlayInstance(Clip(1));
  EXPECT_EQ(atOrigin.Source()->Transform()->Position(), Vector3::Zero());
  auto camera = CreateObject("Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Platform::Camera>();
  camera->Transform()->SetPosition({1, 2, -10});
  AudioInfo atCamera = player->PlaySoundInstance(SoundOf(Clip(1)));
  EXPECT_EQ(atCamera.Source()->Transform()->Position(), Vector3(1, 2, -10));
  AudioInfo placed = SoundPlayer::PlayInstance(Clip(1), Vector3(3, 3, 3));
  EXPECT_EQ(placed.Source()->Transform()->Position(), Vector3(3, 3, 3));
  // A raw clip through the front stands at the sound player.
  AudioInfo front = SoundUtil::PlayInstance(Clip(1));
  EXPECT_EQ(front.Source()->Transform()->Position(), Vector3(5, 0, 0));
}

TEST_F(SoundPlayerTest, AStartTimeAndADelayShapeTheStart) {
  // The fifth argument is the start time; in the next call the seventh is the delay, after the
  // volume.
  AudioInfo late =
      SoundPlayer::PlayInstance(Clip(2), std::nullopt, std::nullopt, std::nullopt, 1.5f);
  EXPECT_NEAR(late.Source()->Time(), 1.5f, 1e-3f);
  AudioInfo delayed = SoundPlayer::PlayInstance(Clip(1), std::nullopt, std::nullopt, std::nullopt,
                                                std::nullopt, 1.0f, 0.5f);
  EXPECT_TRUE(delayed.IsPlaying());  // waiting counts as playing
  StepSeconds(0.3f, 0.05f);
  // At 0.3 s the 0.5 s delay is still running and the clip has not moved.
  EXPECT_NEAR(delayed.Source()->Time(), 0.0f, 1e-3f);
  // At 0.8 s the clip has had about 0.3 s to play.
  StepSeconds(0.5f, 0.05f);
  EXPECT_GT(delayed.Source()->Time(), 0.1f);
}

// ---- handles ----------------------------------------------------------------------------------

// An old handle used to report the new sound of the same clip on its reused task as its own,
// and could stop it; now the task's generation tells them apart.
TEST_F(SoundPlayerTest, AnOldHandleNeverReachesALaterUseOfItsTask) {
  const auto clip = Clip(0.2f);
  AudioInfo first = SoundPlayer::PlayInstance(clip);
  StepSeconds(0.3f, 0.05f);
  ASSERT_FALSE(first.IsPlaying());
  // Uses the same clip again, so that the clip cannot tell the two plays apart. The duration of 5
  // s keeps the play alive for all checks below.
  AudioInfo second = SoundPlayer::PlayInstance(clip, std::nullopt, 5.0f);
  // Required, not just expected: on a different task the checks that follow would prove nothing.
  ASSERT_EQ(second.Task(), first.Task());  // the same pooled task, the same clip
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_FALSE(static_cast<bool>(first));
  // Tries both the immediate and the fading stop. The wait is longer than the 0.2 s fade, so an
  // effect on the second play would show in its state or its volume.
  first.Stop();
  first.Stop(0.2f);
  StepSeconds(0.5f, 0.05f);
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_FLOAT_EQ(second.Source()->Volume(), 1.0f);

  // Reused for another clip, the old handle is not playing either.
  AudioInfo other = SoundPlayer::PlayInstance(Clip(1, "other"));
  // The second play is still running, so its task is not free and the new clip gets another.
  EXPECT_NE(other.Task(), second.Task());
}

TEST_F(SoundPlayerTest, StoppingAHandle) {
  AudioInfo handle = SoundPlayer::PlayInstance(Clip(3));
  handle.Stop();
  EXPECT_FALSE(handle.IsPlaying());
  EXPECT_EQ(FreeInstanceTasks(), 1);

  AudioInfo faded = SoundPlayer::PlayInstance(Clip(3));
  faded.Stop(0.5f);
  // Halfway through the fade the sound is quieter but still counts as playing; 0.6 s in all is
  // past its end.
  StepSeconds(0.25f, 0.05f);
  EXPECT_TRUE(faded.IsPlaying());
  EXPECT_LT(faded.Source()->Volume(), 0.9f);
  StepSeconds(0.35f, 0.05f);
  EXPECT_FALSE(faded.IsPlaying());
  EXPECT_FLOAT_EQ(faded.Source()->Volume(), 1.0f);  // the ended task restored it
}

TEST_F(SoundPlayerTest, ATaskFadedOutEndsWithItsSourceAtVolumeOne) {
  AudioInfo handle = SoundPlayer::PlayInstance(Clip(3));
  handle.Task()->Fade(0.3f);
  EXPECT_TRUE(handle.Task()->IsStopping());
  // If this call replaced the first, the sound would still be playing at 0.4 s.
  handle.Task()->Fade(5.0f);  // under way: ignored
  StepSeconds(0.4f, 0.05f);
  EXPECT_FALSE(handle.IsPlaying());
  EXPECT_FALSE(handle.Task()->IsStopping());
  EXPECT_FLOAT_EQ(handle.Source()->Volume(), 1.0f);
}

TEST_F(SoundPlayerTest, StopOnAOneShotStopsTheDefaultSource) {
  const auto sound = SoundOf(Clip(2));
  // A one-shot plays on the player's default source and shares it with others, so there is no way
  // to stop one of them alone: stopping the second silences the first as well.
  AudioInfo one = player->PlaySound(sound);
  AudioInfo two = player->PlaySound(SoundOf(Clip(2)));
  ASSERT_EQ(one.Source(), defaultSource);
  EXPECT_TRUE(defaultSource->IsPlaying());
  two.Stop();
  EXPECT_FALSE(defaultSource->IsPlaying());  // every one-shot on it
}

// A fade without a task used to leave the shared source playing at volume 0, muting everything
// played on it later; now the fade ends by stopping the source and giving its volume back.
TEST_F(SoundPlayerTest, AFadeWithoutATaskStopsTheSourceAndRestoresItsVolume) {
  AudioInfo music = player->PlayMusic(Clip(10), true, std::nullopt, 0.8f);
  ASSERT_FALSE(music.Task());
  music.Stop(0.5f);
  // In the middle of the fade the music must still be playing; the source is stopped only at the
  // end.
  StepSeconds(0.25f, 0.05f);
  EXPECT_TRUE(player->IsPlayingMusic());
  StepSeconds(0.35f, 0.05f);
  EXPECT_FALSE(player->IsPlayingMusic());
  // Back to the 0.8 it was started with, not to 1.
  EXPECT_FLOAT_EQ(player->MusicAudioSource()->Volume(), 0.8f);

  // A looping sound is played on the default source too, so its fade has to stop that source and
  // restore it in the same way.
  AudioInfo shot = player->PlaySound(SoundOf(Clip(2), 1.0f, 0.0f, true));
  shot.Stop(0.2f);
  StepSeconds(0.3f, 0.05f);
  EXPECT_FALSE(defaultSource->IsPlaying());
  EXPECT_FLOAT_EQ(defaultSource->Volume(), 1.0f);
}

// ---- music, mixer and pitch -------------------------------------------------------------------

TEST_F(SoundPlayerTest, OneMusicSourceReplacesWhatItPlayed) {
  AudioInfo first = player->PlayMusic(Clip(5, "a"), true);
  const auto source = player->MusicAudioSource();
  AudioInfo second = player->PlayMusic(Clip(5, "b"));
  EXPECT_EQ(player->MusicAudioSource(), source);
  // Both handles have the same source, and that source is playing, but it now has another clip, so
  // the first handle must not report it as its own.
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
  // The first play had set the shared source to loop; a play without the flag has to clear that.
  EXPECT_FALSE(second.IsLooping());
  player->StopMusic();
  EXPECT_FALSE(player->IsPlayingMusic());
  EXPECT_EQ(player->PlayMusic(Ref<Platform::AudioClip>()).Source(), nullptr);
}

TEST_F(SoundPlayerTest, MixerVolumesInDecibels) {
  player->ApplyMasterVolume(0.5f);
  // The volume maps in a straight line from 0 to 1 onto -80 to 0 dB, so 0.5 gives -40. Values
  // outside are held at the ends: 2 gives 0 and -1 gives -80.
  EXPECT_FLOAT_EQ(Decibels("masterVolume"), -40.0f);
  player->ApplyMasterVolume(2.0f);
  EXPECT_FLOAT_EQ(Decibels("masterVolume"), 0.0f);
  player->ApplyMasterVolume(-1.0f);
  EXPECT_FLOAT_EQ(Decibels("masterVolume"), -80.0f);
  // Music off and effects on; off is the bottom of the scale, -80 dB.
  player->ApplySettings(false, true);
  EXPECT_FLOAT_EQ(Decibels("musicVolume"), -80.0f);
  EXPECT_FLOAT_EQ(Decibels("fxVolume"), 0.0f);
  player->SetSoundEnabled(false);
  EXPECT_FLOAT_EQ(Decibels("fxVolume"), -80.0f);
}

TEST_F(SoundPlayerTest, TheGlobalPitchReachesRunningTasksMusicAndLaterPlays) {
  AudioInfo own = SoundPlayer::PlayInstance(Clip(5));
  const auto borrowed = CreateObject("Borrowed")->AddComponent<Platform::AudioSource>();
  AudioInfo lent = player->PlaySoundInstance(borrowed, Clip(5));
  AudioInfo music = player->PlayMusic(Clip(5));
  // Set while a task with its own source, a task on a borrowed source and the music are all
  // running; each is reached in its own way.
  SoundUtil::SetGlobalPitch(1.5f);
  EXPECT_FLOAT_EQ(own.Source()->Pitch(), 1.5f);
  EXPECT_FLOAT_EQ(borrowed->Pitch(), 1.5f);
  EXPECT_FLOAT_EQ(music.Source()->Pitch(), 1.5f);
  // Started after the change, so the pitch has to be remembered and not just pushed to what is
  // running.
  AudioInfo later = SoundPlayer::PlayInstance(Clip(1));
  EXPECT_FLOAT_EQ(later.Source()->Pitch(), 1.5f);
  EXPECT_FLOAT_EQ(SoundUtil::GlobalPitch(), 1.5f);
  own.Stop();
  EXPECT_FLOAT_EQ(own.Source()->Pitch(), 1.0f);  // a returned own-source task is reset
}

TEST_F(SoundPlayerTest, ABorrowedSourceIsSwitchedOffWhenItsTaskEnds) {
  const auto borrowed = CreateObject("Borrowed")->AddComponent<Platform::AudioSource>();
  AudioInfo handle = player->PlaySoundInstance(borrowed, Clip(0.2f), Vector3(0, 4, 0));
  EXPECT_EQ(borrowed->Transform()->Position(), Vector3(0, 4, 0));
  StepSeconds(0.3f, 0.05f);
  EXPECT_FALSE(handle.IsPlaying());
  // The whole object that carries the source is deactivated, so a lender who wants to use it again
  // has to activate it.
  EXPECT_FALSE(borrowed->GameObject()->ActiveSelf());
}

// Derives from the engine test directly and not from SoundTest, so the player here has neither a
// template nor a mixer.
class BarePlayerTest : public EngineTests::EngineKitTest {};

// A player made without a template used to start with OverallSoundVolume 0, so its sound assets
// were silent; it starts at 1 and makes plain sources of its own.
TEST_F(BarePlayerTest, PlaysAtOverallVolumeOneOnSourcesItMakes) {
  const Ref<SoundPlayer> bare = SoundPlayer::Instance();
  EXPECT_FLOAT_EQ(bare->OverallSoundVolume(), 1.0f);
  const auto sound = Platform::ScriptableObject::CreateInstance<AudioClipSound>();
  // 1000 samples at 1000 a second, in one channel: a clip of one second.
  sound->Data.Clip = Platform::AudioClip::Create("c", 1000, 1, 1000);
  sound->Data.Volume = 0.5f;
  AudioInfo handle = SoundUtil::Play(sound, 0.0f);
  ASSERT_TRUE(handle.Source());
  EXPECT_TRUE(handle.IsPlaying());
  AudioInfo instance = SoundUtil::PlayInstance(sound);
  ASSERT_TRUE(instance.Source());
  EXPECT_FLOAT_EQ(instance.Source()->Volume(), 0.5f);
  AudioInfo music = bare->PlayMusic(sound->Data.Clip);
  EXPECT_TRUE(music.IsPlaying());
  bare->ApplyMasterVolume(0.5f);  // no mixer: nothing to set, no failure
  SoundUtil::SetGlobalPitch(1.0f);
  // Covers the whole test: none of the plays and settings above may log an error on a player
  // without a template.
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Quarn::Sound::Tests
