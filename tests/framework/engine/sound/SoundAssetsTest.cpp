/*
 * Checks sound assets, flow channels, the device volume, clip sequences and the components that
 * start sounds. Plays go through SoundUtil or the player and come back as an AudioInfo handle; a
 * refused play is a handle without a source. Tests advance time in small steps and then read the
 * handle, its source or the number of free pooled tasks. That number tells whether a play still
 * holds its task, has given it back or never took one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/tasks/TaskHost.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/PingObjectOnEnable.h"
#include "framework/engine/sound/RandomSound.h"
#include "framework/engine/sound/SoundCycle.h"
#include "framework/engine/sound/SoundPlayBase.h"
#include "framework/engine/sound/SoundSequenceUtil.h"
#include "framework/engine/sound/SoundStarter.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/framework/engine/sound/SoundTest.h"

namespace Quarn::Sound::Tests {
namespace {

using Platform::Ref;
using Platform::Vector3;

class SoundAssetsTest : public SoundTest {};

// ---- assets -----------------------------------------------------------------------------------

TEST_F(SoundAssetsTest, AReplayDelayRefusesTheSecondPlayWithoutKeepingATask) {
  // Full volume and a replay delay of 0.5 s.
  const auto sound = SoundOf(Clip(1), 1.0f, 0.5f);
  // An asset that has never played may play at once; the first Delay seconds of the run used to
  // refuse it.
  AudioInfo first = SoundUtil::PlayInstance(sound);
  ASSERT_TRUE(first.IsPlaying());
  StepSeconds(0.3f, 0.05f);
  AudioInfo second = SoundUtil::PlayInstance(sound);
  EXPECT_EQ(second.Source(), nullptr);
  EXPECT_FALSE(second.IsPlaying());
  // The first play still holds its own task, so the one free task is the one the refused play took
  // and returned.
  EXPECT_EQ(FreeInstanceTasks(), 1);  // the refused play's task went straight back
  // The shared-source path obeys the same delay as the instance path.
  EXPECT_EQ(player->PlaySound(sound).Source(), nullptr);
  // 0.3 + 0.25 = 0.55 s since the first play, but only 0.25 s since the refused ones: a refusal
  // does not start the delay again.
  StepSeconds(0.25f, 0.05f);
  EXPECT_TRUE(SoundUtil::PlayInstance(sound).IsPlaying());
  EXPECT_EQ(SoundUtil::PlayInstance(SoundOf(nullptr)).Source(), nullptr);
}

TEST_F(SoundAssetsTest, AnInstancePlayStartsAtTheTimeModuloTheClipLength) {
  AudioInfo handle = SoundUtil::PlayInstance(SoundOf(Clip(2)), std::nullopt, 7.5f);
  // 7.5 s into a clip of 2 s is three whole rounds and 1.5 s.
  EXPECT_NEAR(handle.Source()->Time(), 1.5f, 1e-3f);
  EXPECT_FLOAT_EQ(handle.Source()->Volume(), 1.0f);
}

// The instance play of an asset used to set the player's OverallSoundVolume to its volume
// argument, and so changed every later play; the volume is now the play's own factor.
TEST_F(SoundAssetsTest, AnInstanceVolumeIsThatPlaysFactorOnly) {
  player->SetOverallSoundVolume(0.8f);
  AudioInfo quiet =
      SoundUtil::PlayInstance(SoundOf(Clip(1), 0.5f), std::nullopt, 0.0f, std::nullopt, 0.5f);
  // The asset's 0.5 times the play's 0.5 gives 0.25; the overall 0.8 takes no part in instance
  // plays.
  EXPECT_FLOAT_EQ(quiet.Source()->Volume(), 0.25f);
  EXPECT_FLOAT_EQ(player->OverallSoundVolume(), 0.8f);
  AudioInfo plain = SoundUtil::PlayInstance(SoundOf(Clip(1), 0.5f));
  EXPECT_FLOAT_EQ(plain.Source()->Volume(), 0.5f);
  // Plays through PlaySound use the overall volume.
  AudioInfo looped = SoundUtil::Play(SoundOf(Clip(1), 0.5f, 0.0f, true));
  // A looping play on the shared path does include it: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(looped.Source()->Volume(), 0.4f);
}

TEST_F(SoundAssetsTest, ARandomSoundDrawsAnEntryAndSharesOneDelay) {
  const auto sound = Platform::ScriptableObject::CreateInstance<RandomSound>();
  sound->Sounds = {{Clip(1, "a"), 1.0f, 0.0f, false}, {Clip(1, "b"), 1.0f, 10.0f, false}};
  // Scripts the next draws: index 1 picks "b", then index 0 picks "a". The first play of "b"
  // passes despite its 10 s, since the asset has not played before.
  Platform::Random::Script({1, 0});
  AudioInfo b = SoundUtil::PlayInstance(sound);
  EXPECT_EQ(b.Clip()->Name(), "b");
  AudioInfo a = SoundUtil::PlayInstance(sound);
  EXPECT_EQ(a.Clip()->Name(), "a");  // its own Delay of 0 passes
  Platform::Random::Script({1});
  EXPECT_EQ(SoundUtil::PlayInstance(sound).Source(), nullptr);  // b's 10 s since the last play

  const auto empty = Platform::ScriptableObject::CreateInstance<RandomSound>();
  // An empty list is logged as an error and gives an empty handle instead of drawing from nothing.
  EXPECT_EQ(SoundUtil::PlayInstance(empty).Source(), nullptr);
  EXPECT_TRUE(ExpectLog("has no sounds", Platform::LogType::Error));
}

TEST_F(SoundAssetsTest, SoundDataPlaysAtTheSoundPlayerOrOnACallersSource) {
  // Clip, volume, delay and loop. The delay of 5 s is there to prove that raw data ignores it: a
  // second play right after the first is accepted.
  const Sound::SoundData data{Clip(1), 0.3f, 5.0f, true};
  AudioInfo atPlayer = SoundUtil::PlayInstance(data);
  EXPECT_EQ(atPlayer.Source()->Transform()->Position(), Vector3(5, 0, 0));
  EXPECT_FLOAT_EQ(atPlayer.Source()->Volume(), 0.3f);
  EXPECT_TRUE(atPlayer.IsLooping());
  EXPECT_TRUE(SoundUtil::PlayInstance(data).IsPlaying());  // Delay does not apply

  const auto own = CreateObject("Own")->AddComponent<Platform::AudioSource>();
  AudioInfo onOwn = SoundUtil::PlayInstance(data, own);
  EXPECT_EQ(onOwn.Source(), own);
  // Playing on the caller's source still uses a task, so the handle can be followed and stopped
  // like any other.
  EXPECT_TRUE(onOwn.Task());
}

// ---- flow channels and the device -------------------------------------------------------------

TEST_F(SoundAssetsTest, FlowChannelsGoOnMuteAndRemember) {
  const auto river = SoundOf(Clip(5, "river"), 1.0f, 0.0f, true);
  const auto wind = SoundOf(Clip(5, "wind"), 1.0f, 0.0f, true);
  // The result holds a handle only when the call really started something, so an empty result can
  // also mean that the sound goes on or is muted.
  const std::optional<AudioInfo> started = SoundUtil::PlayFlow(river, 2);
  ASSERT_TRUE(started);
  EXPECT_TRUE(started->IsPlaying());
  // Moves the clip away from its start; a restart by the next call would then show as a jump in
  // the time.
  StepSeconds(0.5f, 0.05f);
  const float time = started->Source()->Time();
  EXPECT_FALSE(SoundUtil::PlayFlow(river, 2));  // goes on
  EXPECT_FLOAT_EQ(started->Source()->Time(), time);
  EXPECT_EQ(SoundUtil::GetFlow(0, false), nullptr);  // the padding is no channel

  SoundUtil::MuteFlow(2);
  EXPECT_FALSE(started->Source()->IsPlaying());
  // While the channel is muted the call starts nothing, but the channel remembers the request.
  // Unmuting then plays "wind" on the same source, not the "river" that was muted.
  EXPECT_FALSE(SoundUtil::PlayFlow(wind, 2));
  SoundUtil::UnmuteFlow(2);
  EXPECT_TRUE(started->Source()->IsPlaying());
  EXPECT_EQ(started->Source()->Clip()->Name(), "wind");
  EXPECT_FLOAT_EQ(started->Source()->Volume(), 1.0f);
  SoundUtil::StopFlow(2);
  EXPECT_FALSE(started->Source()->IsPlaying());
  SoundUtil::StopFlow(9);  // a channel that does not exist: nothing
  // No sound to play gives an empty result, not a failure.
  EXPECT_FALSE(SoundUtil::PlayFlow(nullptr, 1));
}

TEST_F(SoundAssetsTest, TheDeviceVolumeComesFromTheDevice) {
  EXPECT_FLOAT_EQ(SoundUtil::DeviceVolume(), 7.0f);
  EXPECT_TRUE(SoundUtil::IsDeviceSoundEnabled());
  device->Answer = 0.0f;
  EXPECT_FALSE(SoundUtil::IsDeviceSoundEnabled());
  // One query for the volume and one for each of the two checks: the device is asked anew each
  // time, which is why the changed answer takes effect at once.
  EXPECT_EQ(device->MediaVolumeQueries, 3);
}

// ---- sequences --------------------------------------------------------------------------------

class SoundSequenceTest : public SoundTest {
 protected:
  // The time of each clip's start, relative to the first, by polling the last-played handle.
  std::vector<float> StartTimes(float seconds) {
    std::vector<float> starts;
    // Begins as null, so an empty handle before the first clip does not count as a start.
    const Platform::AudioClip* last = nullptr;
    float now = 0.0f;
    for (float t = 0.0f; t < seconds; t += kStep) {
      Step(1, kStep);
      now += kStep;
      const auto& clip = SoundSequenceUtil::LastPlayed().Clip();
      // A start is seen as a change of clip, so the same clip twice in a row would count once.
      // Sequences measured this way need different clips.
      if (clip.Get() != last) {
        last = clip.Get();
        starts.push_back(now);
      }
    }
    for (float& s : starts) s -= starts.front();
    return starts;
  }
  static constexpr float kStep = 0.01f;
};

TEST_F(SoundSequenceTest, ClipsFollowEachOtherAfterTheirLengthAndATenth) {
  SoundSequenceUtil::PlaySequence({Clip(1, "one"), Clip(2, "two"), Clip(0.5f, "three")});
  const std::vector<float> starts = StartTimes(4.0f);
  ASSERT_EQ(starts.size(), 3u);
  // Clip one lasts 1 s, so two is due at 1 + 0.1 = 1.1; two lasts 2 s, so three is due at 1.1 + 2
  // + 0.1 = 3.2. The tolerance is a step and a half, as a start is noticed only at the end of a
  // polling step.
  EXPECT_NEAR(starts[1], 1.1f, kStep * 1.5f);
  EXPECT_NEAR(starts[2], 3.2f, kStep * 1.5f);
}

TEST_F(SoundSequenceTest, StopSequenceStopsTheCurrentClipAndTheRest) {
  const auto two = Clip(2, "two");
  Platform::Sequence sequence =
      SoundSequenceUtil::PlaySequence({Clip(1, "one"), two, Clip(0.5f, "three")});
  // Clip two runs from about 1.1 to 3.1 s, so 1.5 s lies well inside it.
  StepSeconds(1.5f, kStep);
  AudioInfo playing = SoundSequenceUtil::LastPlayed();
  ASSERT_EQ(playing.Clip(), two);
  SoundSequenceUtil::StopSequence(0);
  EXPECT_FALSE(playing.IsPlaying());
  EXPECT_FALSE(sequence.IsActive());
  // Goes on to 4.5 s, past the 3.2 s at which the third clip would have begun.
  StepSeconds(3.0f, 0.05f);
  EXPECT_EQ(SoundSequenceUtil::LastPlayed().Clip(), two);  // the third never started
}

// A forgotten sequence that still played used to overwrite the handle StopSequence stops, so
// stopping could hit the old sequence's clip and leave the newest one's playing.
TEST_F(SoundSequenceTest, StopSequenceActsOnTheNewestSequenceOnly) {
  // The first clip ends at 0.2 s and the second is due at 0.3 s. The steps of 0.1 and 0.3 s below
  // add up to 0.4 s, so that start falls after the new sequence has begun.
  SoundSequenceUtil::PlaySequence({Clip(0.2f, "old1"), Clip(5, "old2")});
  StepSeconds(0.1f, kStep);
  const auto newest = Clip(5, "new");
  SoundSequenceUtil::PlaySequence({newest});
  StepSeconds(0.3f, kStep);  // the old sequence starts old2 meanwhile
  AudioInfo current = SoundSequenceUtil::LastPlayed();
  // The old sequence's later start must not replace the handle of the newest one, since
  // StopSequence acts on that handle.
  ASSERT_EQ(current.Clip(), newest);
  SoundSequenceUtil::StopSequence(0);
  EXPECT_FALSE(current.IsPlaying());
}

// ---- components -------------------------------------------------------------------------------

TEST_F(SoundAssetsTest, ClickSoundsNeedAnInteractableControlWhenAsked) {
  auto buttonObject = CreateObject("Button", {}, true);
  auto button = buttonObject->AddComponent<Platform::Button>();
  auto click = buttonObject->AddComponent<OnClickSoundPlay>();
  SetField(*click, "_audioClip", Base::Any::From(Clip(1, "click")));
  SetField(*click, "_onlyOnInteractable", Base::Any::From(true));
  Platform::PointerEventData event(nullptr);
  button->SetInteractable(false);
  click->OnPointerClick(event);
  // Not even a returned task: the click on a disabled button is refused before anything is taken
  // from either pool.
  EXPECT_EQ(FreeInstanceTasks(), 0);
  EXPECT_EQ(SoundPlayer::DefaultAudioSourceAudioTaskPool()->Count(), 0);
  button->SetInteractable(true);
  click->OnPointerClick(event);
  // A click hands back no handle, so the running tasks are searched for one whose source has the
  // clip.
  bool found = false;
  for (const auto& task : Reo::TaskHost::Main().Tasks()) {
    if (auto* audio = task.template As<AudioTask>(); audio != nullptr) {
      found = found || audio->AudioSource()->Clip()->Name() == "click";
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(SoundAssetsTest, ASoundCycleStartsItsMiddleWhenTheStartEnds) {
  auto object = CreateObject("Cycle");
  // Kept inactive while the fields are filled, because enabling the object starts the cycle.
  object->SetActive(false);
  auto cycle = object->AddComponent<SoundCycle>();
  SetField(*cycle, "_startSound", Base::Any::From(Ref<Sound>(SoundOf(Clip(0.3f, "start")))));
  SetField(*cycle, "_cycleSound",
           Base::Any::From(Ref<Sound>(SoundOf(Clip(0.5f, "middle"), 1, 0, true))));
  SetField(*cycle, "_endSound", Base::Any::From(Ref<Sound>(SoundOf(Clip(0.5f, "end")))));
  object->SetActive(true);
  // CycleAudioInfo stands for the middle sound, so it is not playing while the 0.3 s start sound
  // is.
  EXPECT_FALSE(cycle->CycleAudioInfo().IsPlaying());
  StepSeconds(0.4f, 0.05f);
  ASSERT_TRUE(cycle->CycleAudioInfo().IsPlaying());
  EXPECT_EQ(cycle->CycleAudioInfo().Clip()->Name(), "middle");
  // The middle sound has to follow its object; one frame is enough for the source to catch up.
  object->Transform()->SetPosition({0, 7, 0});
  Step(1, 0.05f);
  EXPECT_EQ(cycle->CycleAudioInfo().Source()->Transform()->Position(), Vector3(0, 7, 0));
  // The handle is copied first because the component goes away with its object. The middle loops,
  // so it falls silent only if the destruction stops it.
  const AudioInfo middle = cycle->CycleAudioInfo();
  Platform::Object::Destroy(object);
  Step(1, 0.05f);
  EXPECT_FALSE(middle.IsPlaying());
}

TEST_F(SoundAssetsTest, ASoundStarterPlaysOnItsSourceAndStopsWhenDisabled) {
  auto object = CreateObject("Starter");
  object->SetActive(false);
  object->Transform()->SetPosition({2, 0, 0});
  // The source sits on an object of its own, so the position seen later comes from the starter and
  // not from a shared transform.
  auto source = CreateObject("Speaker")->AddComponent<Platform::AudioSource>();
  auto starter = object->AddComponent<SoundStarter>();
  SetField(*starter, "_audioSource", Base::Any::From(source));
  SetField(*starter, "_sound", Base::Any::From(Sound::SoundData{Clip(5), 0.5f, 0.0f, true}));
  SetField(*starter, "_stopOnDisable", Base::Any::From(true));
  SetField(*starter, "_setPosition", Base::Any::From(true));
  object->SetActive(true);
  starter->Begin();
  EXPECT_TRUE(starter->Info().IsPlaying());
  EXPECT_EQ(source->Transform()->Position(), Vector3(2, 0, 0));
  // A clip given to Begin takes the place of the configured sound on the same source.
  starter->Begin(Clip(5, "other"));
  EXPECT_EQ(source->Clip()->Name(), "other");
  object->SetActive(false);
  EXPECT_FALSE(starter->Info().IsPlaying());
}

TEST_F(SoundAssetsTest, PingObjectOnEnablePingsTheScale) {
  auto object = CreateObject("Ping");
  object->SetActive(false);
  // Added to an inactive object, so the component is enabled by the activation that follows, and
  // that has to start exactly one tween.
  object->AddComponent<PingObjectOnEnable>();
  object->SetActive(true);
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), 1);
}

}  // namespace
}  // namespace Quarn::Sound::Tests
