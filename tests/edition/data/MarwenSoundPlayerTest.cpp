// The edition's sound player: lists of clips back to back with 0.1 s gaps, a looping single clip
// that never ends, a non-looping list that disposes itself 0.1 s after its last clip, fades and
// stops on unscaled time, an empty place in a list skipped, and every playback going with the
// player.

#include "edition/core/data/MarwenSoundPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Marwen::Core {
namespace {

using Clip = Platform::Ref<Platform::AudioClip>;
using Playback = MarwenSoundPlayer::SoundPlaybackController;

// Drives the sound player with silent clips of known length and small fixed frames, so ends and
// gaps can be checked as times.
class MarwenSoundPlayerTest : public Velmoor::App::Testing::ShellAppTest {
 protected:
  // The channels get different volumes so that a test can tell which template a playback was made
  // from.
  void SetUp() override {
    ShellAppTest::SetUp();
    music = Channel("MusicChannel", 0.6f);
    sound = Channel("SoundChannel", 1.0f);
    player = std::make_shared<MarwenSoundPlayer>(music, sound);
  }
  // One test disposes the player itself, hence the check before disposing here.
  void TearDown() override {
    if (player && !player->IsDisposed()) player->Dispose();
    ShellAppTest::TearDown();
  }
  // Makes the template a channel's playbacks are created from. Play on awake is off so that a
  // source doesn't start before Play is called.
  Platform::Ref<Platform::GameObject> Channel(const char* name, float volume) {
    auto object = CreateObject(name);
    auto source = object->AddComponent<Platform::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetVolume(volume);
    return object;
  }
  // A clip of `seconds` at 1000 Hz.
  static Clip Seconds(const char* name, float seconds) {
    return Platform::AudioClip::Create(name, static_cast<int>(seconds * 1000), 1, 1000);
  }
  // The clips the playback's source holds, each with the time it took it, over `seconds`.
  std::vector<std::pair<std::string, float>> Timeline(const std::shared_ptr<Playback>& playback,
                                                      float seconds) {
    std::vector<std::pair<std::string, float>> taken;
    // Measured on unscaled time because that is the clock the player's own timers follow.
    const float start = Platform::Time::UnscaledTime();
    Platform::Ref<Platform::AudioClip> last;
    // Needed for a source that starts with no clip: `last` is empty too, so without the flag that
    // first state would look like no change and go unrecorded.
    bool first = true;
    const auto note = [&] {
      // Once the playback has ended there is no source to read, and the timeline simply stops
      // growing.
      if (playback->IsDisposed() || !playback->AudioSource()) return;
      const Clip now = playback->AudioSource()->Clip();
      if (!first && now == last) return;
      first = false;
      last = now;
      taken.emplace_back(now ? now->Name() : "<none>", Platform::Time::UnscaledTime() - start);
    };
    // Noted before the first step, so the clip set by Play is recorded at time 0.
    note();
    for (float t = 0; t < seconds; t += 0.01f) {
      Step(1, 0.01f);
      note();
    }
    return taken;
  }

  Platform::Ref<Platform::GameObject> music, sound;
  std::shared_ptr<MarwenSoundPlayer> player;
};

TEST_F(MarwenSoundPlayerTest, ALoopingListPlaysItsClipsRoundWithGaps) {
  const auto playback =
      player->Create({Seconds("one", 0.5f), Seconds("two", 0.3f), Seconds("three", 0.2f)},
                     MarwenSoundPlayer::Channel::Music);
  playback->Play(true);
  EXPECT_FALSE(playback->AudioSource()->Loop()) << "a list loops by itself, not its source";
  const auto timeline = Timeline(playback, 2.0f);
  // Each start is the previous start plus that clip and a 0.1 s gap: 0.5 + 0.1 gives 0.6, then 0.3
  // + 0.1 gives 1.0, then 0.2 + 0.1 gives 1.3, where the list begins again. The next change would
  // come at 2.3 s, after the 2 s watched.
  const std::vector<std::pair<std::string, float>> expected = {
      {"one", 0.0f}, {"two", 0.6f}, {"three", 1.0f}, {"one", 1.3f}, {"two", 1.9f}};
  ASSERT_EQ(timeline.size(), expected.size());
  // The tolerance grows with the index because lateness adds up from hop to hop: 0.011 s for the
  // first entry, 0.055 s for the fifth.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(timeline[i].first, expected[i].first) << i;
    // Each hop may land up to a frame late.
    EXPECT_NEAR(timeline[i].second, expected[i].second, 0.011f * static_cast<float>(i + 1)) << i;
  }
  EXPECT_FALSE(playback->IsDisposed());
}

TEST_F(MarwenSoundPlayerTest, ALoopingSingleClipNeverEnds) {
  const auto playback = player->Create(Seconds("theme", 0.4f), MarwenSoundPlayer::Channel::Music);
  playback->Play(true);
  // A single clip is looped by the source itself, without the 0.1 s gap a looping list has.
  EXPECT_TRUE(playback->AudioSource()->Loop());
  EXPECT_TRUE(playback->AudioSource()->IsPlaying());
  // Long enough for seven full rounds of the 0.4 s clip.
  StepSeconds(3.0f);
  EXPECT_FALSE(playback->IsDisposed());
  EXPECT_FLOAT_EQ(playback->AudioSource()->Volume(), 0.6f) << "the channel's volume";
}

TEST_F(MarwenSoundPlayerTest, AListPlayedOnceEndsATenthAfterItsLastClipWithAnEmptyPlaceSkipped) {
  struct Case {
    const char* what;
    std::vector<Clip> clips;
    float end;
  };
  // Every place in a list costs its clip's length plus 0.1 s, and an empty place costs just the
  // 0.1 s. The third row is therefore 0.5 + 0.1, then 0.1, then 0.3 + 0.1, which makes 1.1 s.
  const std::vector<Case> cases = {
      {"one clip", {Seconds("a", 0.5f)}, 0.6f},
      {"two clips", {Seconds("a", 0.5f), Seconds("b", 0.3f)}, 1.0f},
      {"a missing clip between", {Seconds("a", 0.5f), nullptr, Seconds("b", 0.3f)}, 1.1f},
      {"nothing that loaded", {nullptr}, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto playback = player->Create(c.clips, MarwenSoundPlayer::Channel::Sound);
    playback->Play(false);
    // Taken before the playback ends, as its source can't be asked afterwards. The check allows
    // for a playback that has no source.
    const Platform::Ref<Platform::GameObject> instance =
        playback->AudioSource() ? playback->AudioSource()->GameObject() : nullptr;
    // The 3 s limit keeps a playback that never ends from hanging the run; the checks after the
    // loop then fail instead.
    const float start = Platform::Time::UnscaledTime();
    while (!playback->IsDisposed() && Platform::Time::UnscaledTime() - start < 3.0f) Step(1, 0.01f);
    EXPECT_TRUE(playback->IsDisposed());
    EXPECT_NEAR(Platform::Time::UnscaledTime() - start, c.end, 0.035f);
    // One more frame lets the destruction take effect. The reference then tests false although it
    // is still held here.
    Step();
    EXPECT_FALSE(instance) << "the instance goes with the playback";
  }
}

TEST_F(MarwenSoundPlayerTest, TimersAndFadesRunOnUnscaledTime) {
  // With game time stopped, anything timed on the scaled clock would stand still and the checks
  // below would fail.
  Platform::Time::SetTimeScale(0.0f);
  const auto playback = player->Create(Seconds("a", 0.5f), MarwenSoundPlayer::Channel::Sound);
  playback->Play(false);
  // A fade from 1 to 0 over 0.4 s is about half done after the 0.2 s stepped next.
  playback->SetVolume(0.0f, 0.4f);
  StepSeconds(0.2f, 0.01f);
  const float volume = playback->AudioSource()->Volume();
  EXPECT_GT(volume, 0.0f);
  EXPECT_LT(volume, 1.0f) << "on its way down";
  // Brings the total to 0.65 s, just past the clip's 0.5 s plus the 0.1 s after it.
  StepSeconds(0.45f, 0.01f);
  EXPECT_TRUE(playback->IsDisposed()) << "ended 0.1 s after its clip, game time stopped";
  // The time scale is global, so it has to be put back for later tests. The checks above are
  // non-fatal, so a failed one doesn't skip this line.
  Platform::Time::SetTimeScale(1.0f);
}

TEST_F(MarwenSoundPlayerTest, ASetVolumeWithoutDurationCancelsTheFade) {
  const auto playback = player->Create(Seconds("a", 2.0f), MarwenSoundPlayer::Channel::Sound);
  playback->Play(false);
  playback->SetVolume(0.0f, 1.0f);
  StepSeconds(0.2f, 0.01f);
  // Interrupts the fade at about 0.8. Had it gone on, the volume would be near 0.3 after the 0.5 s
  // stepped below, instead of staying at 0.7.
  playback->SetVolume(0.7f, 0.0f);
  EXPECT_FLOAT_EQ(playback->AudioSource()->Volume(), 0.7f);
  StepSeconds(0.5f, 0.01f);
  EXPECT_FLOAT_EQ(playback->AudioSource()->Volume(), 0.7f) << "the old fade is gone";
}

TEST_F(MarwenSoundPlayerTest, StopFadesOutThenDisposesOrDisposesAtOnce) {
  const auto fading = player->Create(Seconds("a", 5.0f), MarwenSoundPlayer::Channel::Sound);
  fading->Play(false);
  // Halfway through the 0.3 s fade the volume is about 0.5, hence the bound of 0.7. The 5 s clip
  // can't end by itself in this time, so the disposal at 0.35 s is due to the stop.
  fading->Stop(0.3f);
  StepSeconds(0.15f, 0.01f);
  EXPECT_FALSE(fading->IsDisposed());
  EXPECT_LT(fading->AudioSource()->Volume(), 0.7f);
  StepSeconds(0.2f, 0.01f);
  EXPECT_TRUE(fading->IsDisposed());

  const auto cut = player->Create(Seconds("b", 5.0f), MarwenSoundPlayer::Channel::Sound);
  cut->Play(false);
  // Without a duration the disposal happens inside the call: no frame is stepped before the check.
  cut->Stop(0.0f);
  EXPECT_TRUE(cut->IsDisposed());
}

TEST_F(MarwenSoundPlayerTest, DisposingThePlayerStopsEveryPlaybackAndAChannelWithoutTemplateFails) {
  const auto a = player->Create(Seconds("a", 5.0f), MarwenSoundPlayer::Channel::Music);
  const auto b = player->Create(Seconds("b", 5.0f), MarwenSoundPlayer::Channel::Sound);
  a->Play(true);
  b->Play(false);
  b->Dispose();  // ended elsewhere: the player lets it go
  player->Dispose();
  EXPECT_TRUE(a->IsDisposed());
  // Had the player tried to dispose `b` a second time, this message would be in the log.
  EXPECT_EQ(CountLog("Object already disposed"), 0);

  // A missing template is accepted by the constructor and only reported when a playback is asked
  // for on that channel. This player is local, so TearDown doesn't dispose it and the test has to.
  MarwenSoundPlayer noMusic(nullptr, sound);
  EXPECT_THROW(noMusic.Create(Seconds("c", 1.0f), MarwenSoundPlayer::Channel::Music),
               Base::ArgumentException);
  noMusic.Dispose();
}

}  // namespace
}  // namespace Velmoor::Marwen::Core
