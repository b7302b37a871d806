// The speech capture component: the speech test, the sound-file microphone, and a whole
// utterance heard from a file, cut at the end of talk and recognised by the development backend.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "english/speech/DeviceMicrophone.h"
#include "english/speech/GCSpeechRecognition.h"
#include "english/speech/SpeechServiceSettings.h"
#include "english/speech/VoiceDetectionManager.h"
#include "platform/audio/Microphone.h"
#include "platform/engine/Time.h"
#include "platform/testing/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

std::filesystem::path VoiceFile(const char* name) {
  return std::filesystem::path(FUNVALE_TEST_VOICES_DIR) / name;
}

std::vector<float> Level(std::size_t count, float level) {
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = (i % 2 == 0 ? level : -level);
  return samples;
}

TEST(VoiceDetectionTest, VoiceIsTheLast400MsFarAboveTheRecordingsMean) {
  VoiceDetectionManager detection;
  // 0.58 s: not enough to tell; both amplitudes read 0.
  EXPECT_FALSE(detection.CheckVoiceV2(Level(9280, 0.5f), 1, 16000));
  EXPECT_EQ(detection.MicrophoneAmplitude(), 0);
  EXPECT_EQ(detection.AverageAmplitude(), 0);
  // Steady sound, loud or not, is no speech.
  EXPECT_FALSE(detection.CheckVoiceV2(Level(32000, 0.5f), 1, 16000));
  EXPECT_NEAR(detection.MicrophoneAmplitude(), detection.AverageAmplitude(), 1e-9);
  // Quiet, then the last 400 ms loud.
  std::vector<float> speech = Level(24000, 0.001f);
  const std::vector<float> loud = Level(6400, 0.3f);
  speech.insert(speech.end(), loud.begin(), loud.end());
  EXPECT_TRUE(detection.CheckVoiceV2(speech, 1, 16000));
  EXPECT_GT(detection.MicrophoneAmplitude(), detection.AverageAmplitude() + 1);
}

TEST(DeviceMicrophoneTest, TheSettingNamesFilesInOrder) {
  EXPECT_EQ(DeviceMicrophone::ParseSetting(" a.wav, b c.wav ,,c.wav"),
            (std::vector<std::filesystem::path>{"a.wav", "b c.wav", "c.wav"}));
  EXPECT_TRUE(DeviceMicrophone::ParseSetting(nullptr).empty());
  EXPECT_TRUE(DeviceMicrophone::ParseSetting(" , ").empty());
}

class SpeechCaptureTest : public Platform::Testing::EngineTest {
 protected:
  template <class Pred>
  bool StepUntil(Pred done, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
};

TEST_F(SpeechCaptureTest, TheNthRecordingHearsTheNthFileAndLaterOnesTheLast) {
  FileSequenceMicrophoneSource source({VoiceFile("tone.wav"), VoiceFile("apple.wav")});
  std::vector<float> heard;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(source.Start(16000));
    std::vector<float> samples;
    source.Read(2.0, samples);  // 1.5 s quiet, then the file's sound
    source.Stop();
    ASSERT_GE(samples.size(), 32000u);
    heard.push_back(samples[24000 + 200]);
  }
  EXPECT_EQ(source.Recordings(), 3);
  // The tone is loud at once; the voice starts softly: recordings 2 and 3 hear the same.
  EXPECT_NE(heard[0], heard[1]);
  EXPECT_EQ(heard[1], heard[2]);
}

TEST_F(SpeechCaptureTest, AnUtteranceIsCutAtTheEndOfTalkAndRecognised) {
  Platform::Testing::LoopbackServer server;
  server.AttachBackend();
  SpeechServiceSettings settings;
  settings.apiKey = "test-key";
  settings.serviceHost = server.BaseUrl();
  SpeechServiceSettings::SetCurrent(&settings);
  Platform::Microphone::AddDevice(
      DeviceMicrophone::DeviceName,
      std::make_shared<FileSequenceMicrophoneSource>(
          std::vector<std::filesystem::path>{VoiceFile("apple.wav")}));

  const auto speech = CreateWith<GCSpeechRecognition>("GCSpeechRecognition");
  EXPECT_EQ(GCSpeechRecognition::Instance(), speech);
  std::vector<std::string> events;
  float beganAt = -1;
  auto s1 = speech->BeginTalkingEvent.Subscribe([&] {
    events.push_back("begin");
    beganAt = Platform::Time::UnscaledTime();
  });
  auto s2 = speech->EndTalkingEvent.Subscribe(
      [&](const std::shared_ptr<EndTalkEventArgs>&) { events.push_back("end"); });
  std::shared_ptr<RecognitionResponse> answer;
  auto s3 = speech->RecognitionSuccessEvent.Subscribe(
      [&](const std::shared_ptr<RecognitionResponse>& r, const std::shared_ptr<NetworkResponse>&,
          std::int64_t) { answer = r; });
  int failures = 0;
  auto s4 = speech->NetworkRequestFailedEvent.Subscribe(
      [&](const std::shared_ptr<NetworkResponse>&) { ++failures; });

  speech->SetRecordingAfterDetectionTimeout(7);
  speech->SetServiceUrl(server.BaseUrl() + "/v1/speech:recognize");
  speech->SetContext({{"apple", "pear"}});
  const float start = Platform::Time::UnscaledTime();
  speech->StartRecord(true);
  EXPECT_TRUE(ExpectLog("Selected microphone 'Sound files (FUNVALE_DEVICE_MICROPHONE)'"));
  ASSERT_TRUE(speech->Media().IsRecording);
  for (int i = 0; i < 60 * 6 && events.size() < 2; ++i) Step();
  ASSERT_EQ(events, (std::vector<std::string>{"begin", "end"}));
  // Speech begins with the word, after the file's 1.5 s of quiet.
  EXPECT_GT(beganAt - start, 1.4f);
  EXPECT_FALSE(speech->Media().IsRecording);
  // The clip holds the whole recording: the quiet before the word included.
  EXPECT_GT(speech->GetLastRecordDuration(), 1.9f);
  EXPECT_LT(speech->GetLastRecordDuration(), 3.5f);

  speech->Recognize("");
  ASSERT_TRUE(StepUntil([&] { return answer || failures > 0; }));
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->results.size(), 1u);
  EXPECT_EQ(answer->results[0].alternatives.at(0).transcript, "apple");

  // A second start during no recording is fine; starting twice logs and goes on.
  speech->StartRecord(true);
  speech->StartRecord(true);
  EXPECT_TRUE(ExpectLog("Can not start! IsRecording:True IsCanWork:True"));
  speech->Abort();
  EXPECT_FALSE(speech->Media().IsRecording);
  SpeechServiceSettings::SetCurrent(nullptr);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
