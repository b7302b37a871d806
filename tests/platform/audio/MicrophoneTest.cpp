/*
 * Records from a microphone backed by a generated WAV file and checks the recording clip's
 * samples, the write position and the logged errors. The fixture writes the file and registers it
 * as the device "File" before every test. A test then starts a recording, moves time on with Step
 * and reads the clip back, so positions follow from stepped time: 800 samples a step at 16 kHz.
 * Samples can be compared exactly because the file stores floats.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/WavFileMicrophoneSource.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace Platform::Testing {
namespace {

constexpr int kRate = 16000;
constexpr float kStep = 0.05f;  // 800 samples at 16 kHz

class MicrophoneTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    // Half a second of a ramp that never repeats a value.
    speech_.resize(kRate / 2);
    // Runs from 1/8001 to 8000/8001, so no speech sample is 0 and silence cannot pass for speech.
    for (std::size_t i = 0; i < speech_.size(); ++i)
      speech_[i] = static_cast<float>(i + 1) / static_cast<float>(speech_.size() + 1);
    // A float format keeps each sample as it is; a 16-bit one would round them and break the exact
    // comparisons below.
    WriteSound(TempFolder() / "speech.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, kRate, speech_);
    Microphone::AddDevice("File",
                          std::make_shared<WavFileMicrophoneSource>(TempFolder() / "speech.wav"));
  }

  // `count` sets the size of the vector that GetData fills. The clips are mono, so `from` and
  // `count` are samples and frames alike.
  static std::vector<float> Read(const Ref<AudioClip>& clip, int from, int count) {
    std::vector<float> data(static_cast<std::size_t>(count));
    clip->GetData(data, from);
    return data;
  }

  std::vector<float> speech_;
};

TEST_F(MicrophoneTest, TheFilePlaysIntoTheClipAtTheRealTimeRate) {
  EXPECT_EQ(Microphone::Devices(), std::vector<std::string>{"File"});
  // The empty name picks "File", the one device there is. One second at 16 kHz gives a clip of
  // 16000 samples.
  Ref<AudioClip> clip = Microphone::Start("", true, 1, kRate);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Samples(), kRate);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->Frequency(), kRate);
  EXPECT_TRUE(Microphone::IsRecording("File"));
  EXPECT_EQ(Microphone::GetPosition(""), 0);
  Step(5, kStep);
  EXPECT_EQ(Microphone::GetPosition("File"), 4000);
  EXPECT_EQ(Read(clip, 0, 4000), std::vector<float>(speech_.begin(), speech_.begin() + 4000));
  // The sample at the write position has not been recorded yet, so it still holds 0.
  EXPECT_EQ(Read(clip, 4000, 1), std::vector<float>{0.0f});
  // After the file's end the microphone hears silence; the clip wraps around after 1 s.
  Step(20, kStep);
  // 25 steps make 20000 samples, and 20000 - 16000 = 4000. Samples 16000 to 19999 of the recording
  // are silence and have replaced the speech at the clip's start.
  EXPECT_EQ(Microphone::GetPosition("File"), 4000);
  EXPECT_EQ(Read(clip, 0, 4000), std::vector<float>(4000, 0.0f));
  EXPECT_EQ(Read(clip, 4000, 4000), std::vector<float>(speech_.begin() + 4000, speech_.end()));
  EXPECT_EQ(Read(clip, 8000, 8000), std::vector<float>(8000, 0.0f));
  Microphone::End("");
  EXPECT_FALSE(Microphone::IsRecording("File"));
  EXPECT_EQ(Microphone::GetPosition("File"), 0);
}

TEST_F(MicrophoneTest, ARecordingThatDoesNotLoopEndsWhenItsClipIsFull) {
  Ref<AudioClip> clip = Microphone::Start("File", false, 1, kRate);
  // 19 * 800 = 15200, one step short of the clip's 16000 samples.
  Step(19, kStep);
  EXPECT_TRUE(Microphone::IsRecording("File"));
  EXPECT_EQ(Microphone::GetPosition("File"), 15200);
  Step(1, kStep);
  EXPECT_FALSE(Microphone::IsRecording("File"));
  // A recording that went on would wrap and write silence over the start of the clip, which the
  // next check would notice.
  Step(5, kStep);
  EXPECT_EQ(Read(clip, 0, 100), std::vector<float>(speech_.begin(), speech_.begin() + 100));
}

TEST_F(MicrophoneTest, TheFileIsResampledToTheRecordingsFrequency) {
  Ref<AudioClip> clip = Microphone::Start("File", true, 2, kRate / 2);
  Step(10, kStep);
  // Ten steps are half a second, which is 4000 samples at 8 kHz.
  EXPECT_EQ(Microphone::GetPosition("File"), 4000);
  const std::vector<float> half = Read(clip, 0, 4000);
  // At half the rate, sample i falls exactly on file sample 2i, so no neighbour is blended in.
  for (std::size_t i = 0; i < half.size(); i += 250) EXPECT_FLOAT_EQ(half[i], speech_[2 * i]);
}

TEST_F(MicrophoneTest, StartingAgainStartsOverWithANewClip) {
  Ref<AudioClip> first = Microphone::Start("File", true, 1, kRate);
  Step(2, kStep);
  Ref<AudioClip> second = Microphone::Start("File", true, 1, kRate);
  EXPECT_NE(first, second);
  EXPECT_EQ(Microphone::GetPosition("File"), 0);
  Step(1, kStep);
  // The second recording hears the file from its first sample, not from sample 1600 where the
  // first one had got to.
  EXPECT_EQ(Read(second, 0, 800), std::vector<float>(speech_.begin(), speech_.begin() + 800));
}

TEST_F(MicrophoneTest, BadStartsAreLoggedAndGiveNoClip) {
  struct Case {
    const char* device;
    int length, frequency;
    const char* error;
  };
  for (Case c : {Case{"Other", 1, kRate, "there is no microphone named 'Other'"},
                 Case{"File", 0, kRate, "the length must be 1 to 3600 seconds"},
                 Case{"File", 3601, kRate, "the length must be 1 to 3600 seconds"},
                 Case{"File", 1, 0, "the frequency must be above 0 Hz"}}) {
    // Clears the log so that the error found belongs to this case and not to an earlier one.
    ClearLog();
    EXPECT_FALSE(Microphone::Start(c.device, true, c.length, c.frequency));
    EXPECT_TRUE(ExpectLog(c.error, LogType::Error));
  }
  EXPECT_FALSE(Microphone::IsRecording(""));

  Microphone::AddDevice("Broken",
                        std::make_shared<WavFileMicrophoneSource>(TempFolder() / "missing.wav"));
  ClearLog();
  // A missing file does not stop AddDevice; it shows at Start, which logs one error about the file
  // and one about the device.
  EXPECT_FALSE(Microphone::Start("Broken", true, 1, kRate));
  EXPECT_TRUE(ExpectLog("The microphone file", LogType::Error));
  EXPECT_TRUE(ExpectLog("the microphone 'Broken' cannot start", LogType::Error));

  EXPECT_TRUE(Microphone::RemoveDevice("Broken"));
  EXPECT_TRUE(Microphone::RemoveDevice("File"));
  EXPECT_FALSE(Microphone::RemoveDevice("File"));
  ClearLog();
  // With both devices removed, the empty name has nothing to pick.
  EXPECT_FALSE(Microphone::Start("", true, 1, kRate));
  EXPECT_TRUE(ExpectLog("no microphone is available", LogType::Error));
}

TEST_F(MicrophoneTest, DevicesNeedADistinctNameAndASource) {
  EXPECT_THROW(Microphone::AddDevice("File", std::make_shared<WavFileMicrophoneSource>("x")),
               Base::ArgumentException);
  EXPECT_THROW(Microphone::AddDevice("", std::make_shared<WavFileMicrophoneSource>("x")),
               Base::ArgumentException);
  EXPECT_THROW(Microphone::AddDevice("Null", nullptr), Base::ArgumentNullException);
  // Starting at -1 proves that the call wrote the zeros.
  int min = -1, max = -1;
  Microphone::GetDeviceCaps("File", min, max);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 0);
}

TEST_F(MicrophoneTest, RemovingADeviceEndsItsRecording) {
  Microphone::Start("File", true, 1, kRate);
  EXPECT_TRUE(Microphone::RemoveDevice("File"));
  EXPECT_FALSE(Microphone::IsRecording("File"));
  EXPECT_TRUE(Microphone::Devices().empty());
}

}  // namespace
}  // namespace Platform::Testing
