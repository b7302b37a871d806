// The player's pictures and sound, on the test episodes that tools/video_contents/encoder wrote:
// each picture in the target texture is the encoded one (within the codec's loss, and closer to
// it than to its neighbours), at the player's clock, and the tone follows the same clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/RenderTexture.h"
#include "platform/testing/EngineTest.h"
#include "platform/video/VideoPlayer.h"
#include "tests/support/LoopbackServer.h"
#include "tools/video_contents/encoder/EpisodeFrames.h"

namespace Platform::Testing {
namespace {

namespace Episodes = Tools::TestEpisodes;

constexpr int kWidth = 1024, kHeight = 512;  // the player view's texture
constexpr float kFrame = 1.0f / Episodes::kFrameRate;

std::filesystem::path EpisodeFile(int episode, const char* quality) {
  return std::filesystem::path(FUNVALE_CONTENT_DIR) / "Server" / "Videos" /
         Episodes::FileName(Episodes::Episodes()[static_cast<std::size_t>(episode - 1)],
                            {quality, 0, 0, 0});
}

class VideoDecodingTest : public EngineTest {
 protected:
  Ref<VideoPlayer> MakePlayer(const std::filesystem::path& file) {
    return MakePlayer(file.string());
  }
  Ref<VideoPlayer> MakePlayer(const std::string& url) {
    texture_ = RenderTexture::Create(kWidth, kHeight, 32);
    Ref<VideoPlayer> player = CreateWith<VideoPlayer>("Screen");
    player->SetPlayOnAwake(false);
    player->SetTargetTexture(Ref<Object>(texture_));
    player->SetUrl(url);
    subscriptions_.push_back(player->ErrorReceived().Subscribe(
        [this](VideoPlayer&, const std::string& message) { errors_.push_back(message); }));
    subscriptions_.push_back(
        player->LoopPointReached().Subscribe([this](VideoPlayer&) { ++ends_; }));
    return player;
  }

  // Mean difference per channel between the texture and frame `frame` of `episode` as encoded,
  // over the digits' box (where neighbouring frames differ most) or the whole picture. The
  // encoded picture is 16:9 and fills the texture's width, so its top and bottom are cut.
  double Difference(int episode, int frame, bool digitsOnly) const {
    const int scaledHeight = kWidth * 9 / 16;
    const std::vector<std::uint8_t> expected = Episodes::DrawFrame(
        Episodes::Episodes()[static_cast<std::size_t>(episode - 1)], frame, kWidth, scaledHeight);
    const int skip = (scaledHeight - kHeight) / 2;
    // The digits: 20 % .. 70 % of the picture's height, the middle third of its width.
    const int top = digitsOnly ? static_cast<int>(0.2 * scaledHeight) - skip : 0;
    const int bottom = digitsOnly ? static_cast<int>(0.7 * scaledHeight) - skip : kHeight;
    const int left = digitsOnly ? kWidth / 3 : 0, right = digitsOnly ? kWidth * 2 / 3 : kWidth;
    double sum = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const Color32 got = texture_->GetPixel(x, kHeight - 1 - y);  // rows bottom to top
        const std::uint8_t* want =
            &expected[(static_cast<std::size_t>(y + skip) * kWidth + static_cast<std::size_t>(x)) *
                      3];
        sum += std::abs(got.r - want[0]) + std::abs(got.g - want[1]) + std::abs(got.b - want[2]);
        if (got.a != 255) return 1e9;  // not a picture
      }
    }
    return sum / (3.0 * (bottom - top) * (right - left));
  }

  // The texture shows `frame`: near its encoded picture, and nearer to it than to the frames
  // before and after it.
  ::testing::AssertionResult Shows(int episode, int frame, double tolerance) const {
    const double own = Difference(episode, frame, true);
    if (own > tolerance)
      return ::testing::AssertionFailure()
             << "frame " << frame << " differs by " << own << " (tolerance " << tolerance << ")";
    for (int other : {frame - 1, frame + 1}) {
      if (other < 0) continue;
      const double next = Difference(episode, other, true);
      if (next < own + 1)
        return ::testing::AssertionFailure()
               << "frame " << frame << " (difference " << own << ") looks like frame " << other
               << " (" << next << ")";
    }
    return ::testing::AssertionSuccess();
  }

  Ref<RenderTexture> texture_;
  std::vector<std::string> errors_;
  int ends_ = 0;
  std::vector<Base::Subscription> subscriptions_;
};

TEST_F(VideoDecodingTest, EachQualityShowsTheEncodedPictureAtTheTimeSought) {
  struct Case {
    const char* quality;
    double tolerance;  // mean difference per channel over the digits, of 255
  };
  for (const Case& c : {Case{"HD", 4}, Case{"SD", 8}, Case{"Low", 14}}) {
    SCOPED_TRACE(c.quality);
    errors_.clear();
    Ref<VideoPlayer> player = MakePlayer(EpisodeFile(3, c.quality));
    player->Prepare();
    Step();
    ASSERT_TRUE(player->IsPrepared());
    EXPECT_TRUE(Shows(3, 0, c.tolerance));  // the first picture as soon as it is prepared
    EXPECT_LT(Difference(3, 0, false), c.tolerance);
    // Forwards across key frames, then back, while paused.
    for (int frame : {7, 26, 180, 199, 3}) {
      player->SetTime((frame + 0.5) * kFrame);
      Step();
      EXPECT_TRUE(Shows(3, frame, c.tolerance)) << "sought to " << frame;
    }
    EXPECT_TRUE(errors_.empty());
    Object::DestroyImmediate(player->GameObject());
  }
}

TEST_F(VideoDecodingTest, PlayingShowsThePictureOfTheClockToTheEndAndLoops) {
  Ref<VideoPlayer> player = MakePlayer(EpisodeFile(2, "SD"));
  player->SetIsLooping(true);
  player->Play();
  Step(1, kFrame);  // prepared and started
  ASSERT_TRUE(player->IsPlaying());
  int frame = 0;
  for (int step = 1; step <= 140; ++step) {  // 5 s and a little more
    Step(1, kFrame);
    frame = static_cast<int>(std::floor(player->Time() * Episodes::kFrameRate + 1e-3));
    if (step % 9 == 0 || step == 124) {
      ASSERT_TRUE(Shows(2, frame, 8)) << "step " << step << ", time " << player->Time();
    }
  }
  EXPECT_EQ(ends_, 1);
  EXPECT_LT(player->Time(), 1.0);  // went round
  EXPECT_TRUE(errors_.empty());
}

TEST_F(VideoDecodingTest, TheToneFollowsTheClockAndStopsWithPause) {
  CreateWith<AudioListener>("Listener");
  // The mix at the tone's own rate; crossings of zero count the tone's pitch.
  auto crossings = [](const std::vector<float>& samples) {
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
      if ((samples[i - 1] < 0) != (samples[i] < 0)) ++count;
    return count;
  };
  auto mix = [](int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames), 0.0f);
    AudioEngine::Mix(out, frames, 1, Episodes::kSampleRate);
    return out;
  };
  struct Case {
    int episode;
    double hz;
  };
  for (const Case& c : {Case{1, 440.0}, Case{4, 783.99}}) {
    SCOPED_TRACE(c.episode);
    Ref<VideoPlayer> player = MakePlayer(EpisodeFile(c.episode, "Low"));
    player->Play();
    StepSeconds(1.0f, kFrame);
    ASSERT_TRUE(player->IsPlaying());
    const std::vector<float> heard = mix(Episodes::kSampleRate / 20);
    double power = 0;
    for (float sample : heard) power += sample * sample;
    EXPECT_NEAR(std::sqrt(power / heard.size()), 0.25 / std::sqrt(2.0), 0.03);  // the tone's level
    EXPECT_NEAR(crossings(heard), 2 * c.hz / 20, 3);
    player->Pause();
    Step(1, kFrame);
    const std::vector<float> paused = mix(1000);
    EXPECT_EQ(*std::max_element(paused.begin(), paused.end()), 0.0f);
    Object::DestroyImmediate(player->GameObject());
    EXPECT_EQ(AudioEngine::ActiveVoiceCount(), 0);  // the player let its voice go
  }
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(VideoDecodingTest, ARemoteVideoShowsItsPicturesAsTheyArriveAndSeeksBothWays) {
  LoopbackServer server;
  server.Script("GET", "/videos/episode1_Low.mp4",
                {ScriptedReply::Answer(200, ReadAll(EpisodeFile(1, "Low")))
                     .WithHeader("Content-Type", "video/mp4")});
  Ref<VideoPlayer> player = MakePlayer(server.BaseUrl() + "/videos/episode1_Low.mp4");
  player->Prepare();
  // The network is real: frames go by (paused, so the clock stands) until the picture is there.
  auto waitFor = [&](auto done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      Step(1, kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  };
  ASSERT_TRUE(waitFor([&] { return player->IsPrepared(); }));
  EXPECT_TRUE(waitFor([&] { return Shows(1, 0, 14); }));
  for (int frame : {100, 12}) {
    player->SetTime((frame + 0.5) * kFrame);
    EXPECT_TRUE(waitFor([&] { return Shows(1, frame, 14); })) << Shows(1, frame, 14).message();
  }
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(VideoDecodingTest, AServerErrorOrABrokenReplyIsAnErrorEvent) {
  LoopbackServer server;
  const std::string video = ReadAll(EpisodeFile(1, "Low"));
  struct Case {
    const char* name;
    ScriptedReply reply;
  };
  const Case cases[] = {
      {"server error", ScriptedReply::Answer(500, "{}")},
      {"missing", ScriptedReply::Answer(404)},
      {"dropped", ScriptedReply::Broken(ScriptedReply::Fault::Drop)},
      {"garbage", ScriptedReply::Answer(200, video.substr(video.size() / 2))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors_.clear();
    server.Script("GET", "/videos/bad.mp4", {c.reply});
    Ref<VideoPlayer> player = MakePlayer(server.BaseUrl() + "/videos/bad.mp4");
    player->Play();
    for (int i = 0; i < 2000 && errors_.empty(); ++i) {
      Step(1, kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("Cannot play the video"), std::string::npos) << errors_[0];
    EXPECT_FALSE(player->IsPlaying());
    Object::DestroyImmediate(player->GameObject());
  }
}

TEST_F(VideoDecodingTest, AFileCutShortReportsAnErrorWhenPlaybackReachesTheCut) {
  const std::string whole = ReadAll(EpisodeFile(4, "Low"));
  const std::filesystem::path cut = TempFolder() / "cut.mp4";
  std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.size() / 2);
  Ref<VideoPlayer> player = MakePlayer(cut);
  player->Play();
  Step(1, kFrame);
  ASSERT_TRUE(player->IsPrepared());  // its index is whole
  EXPECT_NEAR(player->Length(), 10.0, 0.05);
  for (int step = 0; step < 10 * Episodes::kFrameRate && errors_.empty(); ++step) Step(1, kFrame);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("cut short"), std::string::npos) << errors_[0];
  EXPECT_TRUE(ExpectLog("Cannot play the video", LogType::Error));
  EXPECT_GT(player->Time(), 1.0);
  EXPECT_LT(player->Time(), 9.0);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(player->IsPrepared());
  EXPECT_EQ(ends_, 0);
  // It can be prepared again (a host retries after an error).
  player->Prepare();
  Step();
  EXPECT_TRUE(player->IsPrepared());
}

}  // namespace
}  // namespace Platform::Testing
