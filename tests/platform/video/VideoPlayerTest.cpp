/*
 * Drives a VideoPlayer frame by frame and checks its events, clock and state against a clip of
 * known length. SetUp writes the clip into the temp folder, and MakePlayer makes a player whose
 * events land in the fixture's vectors. Prepare and Play report their events with a later frame,
 * so a test asks, calls Step, and then reads the vectors and the player. The first frame after
 * Play on an unprepared player goes to preparing, and time runs from the second.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/testing/EngineTest.h"
#include "platform/video/VideoPlayer.h"

namespace Platform::Testing {
namespace {

constexpr float kStep = 0.1f;

class VideoPlayerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A real, tiny video: 25 raw frames of 16x8 at 10 fps, 2.5 s.
    video_ = TempFolder() / "clip.y4m";
    std::ofstream out(video_, std::ios::binary);
    out << "YUV4MPEG2 W16 H8 F10:1 Ip A1:1 C420jpeg\n";
    // Each frame holds 16 * 8 luma bytes plus half as many for the two chroma planes, 192 in all.
    // The fill value ends at 24 * 8 = 192, which still fits a byte.
    for (int frame = 0; frame < 25; ++frame)
      out << "FRAME\n" << std::string(16 * 8 * 3 / 2, static_cast<char>(frame * 8));
  }

  // A player on `url` that records its events.
  Ref<VideoPlayer> MakePlayer(const std::string& url) {
    Ref<VideoPlayer> player = CreateWith<VideoPlayer>("Screen");
    player->SetUrl(url);
    // The handlers write into the fixture, so all players of one test share the same vectors.
    subscriptions_.push_back(
        player->Prepared().Subscribe([this](VideoPlayer&) { events_.push_back("prepared"); }));
    subscriptions_.push_back(
        player->Started().Subscribe([this](VideoPlayer&) { events_.push_back("started"); }));
    subscriptions_.push_back(
        player->LoopPointReached().Subscribe([this](VideoPlayer&) { events_.push_back("end"); }));
    subscriptions_.push_back(player->ErrorReceived().Subscribe(
        [this](VideoPlayer&, const std::string& message) { errors_.push_back(message); }));
    return player;
  }

  std::filesystem::path video_;
  std::vector<std::string> events_;
  std::vector<std::string> errors_;
  std::vector<Base::Subscription> subscriptions_;
};

using Events = std::vector<std::string>;

TEST_F(VideoPlayerTest, PrepareReadsTheVideosFactsAndReportsWithTheNextFrame) {
  Ref<VideoPlayer> player = MakePlayer(video_.string());
  EXPECT_EQ(player->Frame(), -1);
  player->Prepare();
  EXPECT_FALSE(player->IsPrepared());
  EXPECT_TRUE(events_.empty());
  Step();
  EXPECT_EQ(events_, Events{"prepared"});
  EXPECT_TRUE(player->IsPrepared());
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_DOUBLE_EQ(player->Length(), 2.5);
  EXPECT_FLOAT_EQ(player->FrameRate(), 10.0f);
  EXPECT_EQ(player->FrameCount(), 25u);
  EXPECT_EQ(player->Width(), 16u);
  EXPECT_EQ(player->Height(), 8u);
  EXPECT_EQ(player->Frame(), 0);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(VideoPlayerTest, PlayPreparesRunsOnGameTimeAndStopsAtTheEnd) {
  Ref<VideoPlayer> player = MakePlayer("file://" + video_.string());
  player->Play();
  // This frame prepares and starts the video but adds no time, so the next 12 frames of 0.1 s
  // bring it to 1.2 s, frame 12.
  Step(1, kStep);
  EXPECT_EQ(events_, (Events{"prepared", "started"}));
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_DOUBLE_EQ(player->Time(), 0.0);
  Step(12, kStep);
  EXPECT_NEAR(player->Time(), 1.2, 1e-5);
  EXPECT_EQ(player->Frame(), 12);
  // 12 + 13 frames reach the 2.5 s length: the time stops exactly there, and the frame stays on
  // the last index, 24, not the count of 25.
  Step(13, kStep);
  EXPECT_EQ(events_, (Events{"prepared", "started", "end"}));
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_DOUBLE_EQ(player->Time(), 2.5);
  EXPECT_EQ(player->Frame(), 24);
  // Playing a finished video starts it over.
  player->Play();
  EXPECT_DOUBLE_EQ(player->Time(), 0.0);
  // The video is still prepared, so this frame already advances the clock, unlike the first one
  // after the earlier Play.
  Step(1, kStep);
  EXPECT_EQ(events_.back(), "started");
  EXPECT_NEAR(player->Time(), 0.1, 1e-5);
}

TEST_F(VideoPlayerTest, ALoopingVideoWrapsAndReportsEachPass) {
  Ref<VideoPlayer> player = MakePlayer(video_.string());
  player->SetIsLooping(true);
  player->Play();
  Step(1, kStep);
  // 30 * 0.1 s is 3.0 s: one pass of 2.5 s, reported by a single end event, and 0.5 s of the next.
  // The wrap carries the excess over and does not raise started again.
  Step(30, kStep);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_NEAR(player->Time(), 0.5, 1e-5);
  EXPECT_EQ(events_, (Events{"prepared", "started", "end"}));
}

TEST_F(VideoPlayerTest, TheClockIsGameTimeUnlessSetOtherwise) {
  Ref<VideoPlayer> player = MakePlayer(video_.string());
  player->Play();
  Step(1, kStep);
  Time::SetTimeScale(0.5f);
  Step(2, kStep);
  EXPECT_NEAR(player->Time(), 0.1, 1e-5);
  player->SetTimeUpdateMode(VideoTimeUpdateMode::UnscaledGameTime);
  player->SetPlaybackSpeed(2.0f);
  // Unscaled time ignores the 0.5 scale, but the playback speed still counts: 2 * 0.1 s * 2 adds
  // 0.4 s to the 0.1 s already played.
  Step(2, kStep);
  EXPECT_NEAR(player->Time(), 0.5, 1e-5);
  player->SetPlaybackSpeed(50.0f);
  EXPECT_FLOAT_EQ(player->PlaybackSpeed(), 10.0f);
}

TEST_F(VideoPlayerTest, APreparedHandlerCanSeekAndPlay) {
  Ref<VideoPlayer> player = MakePlayer(video_.string());
  // Play called inside the event must start the video in the same frame, and the seek must survive
  // that start: the next frame reads 1.0 + 0.1 s.
  auto seek = player->Prepared().Subscribe([](VideoPlayer& p) {
    p.SetTime(1.0);
    p.Play();
  });
  player->Prepare();
  Step(1, kStep);
  EXPECT_EQ(events_, (Events{"prepared", "started"}));
  Step(1, kStep);
  EXPECT_NEAR(player->Time(), 1.1, 1e-5);
}

TEST_F(VideoPlayerTest, PauseSeekAndStop) {
  Ref<VideoPlayer> player = MakePlayer(video_.string());
  player->Play();
  // One frame to prepare and four to run make 0.4 s, which the five frames after Pause must leave
  // unchanged.
  Step(5, kStep);
  player->Pause();
  EXPECT_TRUE(player->IsPaused());
  Step(5, kStep);
  EXPECT_NEAR(player->Time(), 0.4, 1e-5);
  player->SetTime(99);
  EXPECT_DOUBLE_EQ(player->Time(), 2.5);
  player->SetTime(-1);
  EXPECT_DOUBLE_EQ(player->Time(), 0.0);
  // Stop also drops the preparation, so the facts read from the file go back to their unprepared
  // values.
  player->Stop();
  EXPECT_FALSE(player->IsPrepared());
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_DOUBLE_EQ(player->Length(), 0.0);
  EXPECT_EQ(player->Frame(), -1);
}

TEST_F(VideoPlayerTest, DisablingStopsAndPlayOnAwakePlaysWhenEnabled) {
  Ref<VideoPlayer> player = MakePlayer(video_.string());
  player->Play();
  Step(3, kStep);
  player->SetEnabled(false);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_DOUBLE_EQ(player->Time(), 0.0);
  // Emptied so that the next check sees only the second run, whose prepared event shows that
  // disabling dropped the preparation too.
  events_.clear();
  player->SetEnabled(true);  // PlayOnAwake is on by default
  Step(1, kStep);
  EXPECT_EQ(events_, (Events{"prepared", "started"}));
  player->SetPlayOnAwake(false);
  player->SetEnabled(false);
  player->SetEnabled(true);
  EXPECT_FALSE(player->IsPlaying());
  player->SetEnabled(false);
  ClearLog();
  player->Play();
  EXPECT_TRUE(ExpectLog("Cannot play a disabled video player", LogType::Warning));
}

TEST_F(VideoPlayerTest, AnAddressThatIsNotAVideoRaisesAnError) {
  std::ofstream(TempFolder() / "notes.mp4") << "these are not the frames you are looking for";
  // A sound file: a real container without a video stream (44-byte header, 4 silent frames).
  const unsigned char wav[] = {'R', 'I', 'F',  'F',  44, 0, 0, 0, 'W', 'A', 'V', 'E',  'f',
                               'm', 't', ' ',  16,   0,  0, 0, 1, 0,   1,   0,   0x40, 0x1f,
                               0,   0,   0x80, 0x3e, 0,  0, 2, 0, 16,  0,   'd', 'a',  't',
                               'a', 8,   0,    0,    0,  0, 0, 0, 0,   0,   0,   0,    0};
  std::ofstream(TempFolder() / "sound.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav), sizeof wav);
  struct Case {
    std::string url;
    std::string reason;
  };
  // Each reason is a part of the message, looked up in both the raised error and the log. Both
  // parts of the concat address exist, so its expected reason shows the whole string being taken
  // as one file path.
  const Case cases[] = {
      {(TempFolder() / "missing.mp4").string(), "the file does not exist"},
      {(TempFolder() / "notes.mp4").string(), "Cannot play the video"},
      {(TempFolder() / "sound.wav").string(), "it holds no video stream"},
      {"ftp://example.invalid/clip.mp4", "the address scheme 'ftp' is not supported"},
      {"concat:" + video_.string() + "|" + video_.string(), "the file does not exist"},
      {"", "no address is set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    errors_.clear();
    events_.clear();
    ClearLog();
    Ref<VideoPlayer> player = MakePlayer(c.url);
    player->Play();
    // Play itself raises nothing, even for a bad address; the error comes with the next frame, as
    // the events do.
    EXPECT_TRUE(errors_.empty());
    Step(1, kStep);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(c.reason), std::string::npos) << errors_[0];
    EXPECT_TRUE(ExpectLog(c.reason, LogType::Error));
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());
    // A failed player must not try again and repeat its error in later frames.
    Step(3, kStep);
    EXPECT_EQ(errors_.size(), 1u);
  }
}

TEST_F(VideoPlayerTest, ChangingTheAddressStops) {
  Ref<VideoPlayer> player = MakePlayer(video_.string());
  player->Play();
  Step(3, kStep);
  player->SetUrl(video_.string());
  EXPECT_TRUE(player->IsPlaying());
  // No such file is written: the change of address alone must stop the player, within the call and
  // without a Step.
  player->SetUrl((TempFolder() / "other.y4m").string());
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(player->IsPrepared());
}

}  // namespace
}  // namespace Platform::Testing
