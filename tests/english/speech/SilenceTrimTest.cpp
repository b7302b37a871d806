/*
 * Runs one table of sample lists through the trimmers of three classes, and tests the in-place
 * normaliser on its own buffers. The clip-returning trimmers are read back with ClipSamples, while
 * the raw trimmer returns a plain vector. Where bad input is tested it comes after the good cases,
 * because the check that no error was logged must run before errors are provoked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "english/speech/AudioClip2PCMConverter.h"
#include "english/speech/AudioClipRaw2PCMConverter.h"
#include "english/speech/AudioClipUtil.h"
#include "tests/english/speech/SpeechAudioFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::LogType;

class SilenceTrimTest : public SpeechAudioTest {};

struct TrimCase {
  const char* name;
  std::vector<float> samples;
  std::vector<float> kept;
};

// What every trimmer keeps: from the first to the last sample louder than 0.01, both included;
// a sample exactly at the threshold counts as quiet.
const std::vector<TrimCase>& TrimCases() {
  // Trimming copies samples without computing on them, so the expected floats can be compared
  // exactly.
  static const std::vector<TrimCase> cases{
      {"quiet ends", {0.0f, 0.005f, 0.2f, 0.3f, 0.001f}, {0.2f, 0.3f}},
      {"quiet inside kept",
       {0.01f, -0.5f, 0.0f, 0.002f, 0.4f, -0.01f},
       {-0.5f, 0.0f, 0.002f, 0.4f}},
      {"nothing to trim", {0.5f, -0.02f, 0.3f}, {0.5f, -0.02f, 0.3f}},
      {"all quiet: kept whole", {0.0f, 0.01f, -0.005f}, {0.0f, 0.01f, -0.005f}},
  };
  return cases;
}

TEST_F(SilenceTrimTest, ClipTrimmersKeepTheLoudPartInANewClip) {
  for (const TrimCase& c : TrimCases()) {
    SCOPED_TRACE(c.name);
    const auto clip = MakeClip(c.samples, 1, 16000);
    for (const auto& trimmed : {AudioClipUtil::TrimSilence(clip, 0.01f),
                                AudioClip2PCMConverter::TrimSilence(clip, 0.01f)}) {
      ASSERT_TRUE(trimmed);
      // A new clip is required even when nothing was cut, as in the "nothing to trim" and "all
      // quiet" cases.
      EXPECT_NE(trimmed.Get(), clip.Get());
      EXPECT_EQ(trimmed->Name(), "TempClip");
      EXPECT_EQ(trimmed->Frequency(), 16000);
      EXPECT_EQ(trimmed->Channels(), 1);
      EXPECT_EQ(ClipSamples(trimmed), c.kept);
    }
    EXPECT_EQ(ClipSamples(clip), c.samples);
  }
}

TEST_F(SilenceTrimTest, SampleTrimmersTakeTheGivenClipShape) {
  for (const TrimCase& c : TrimCases()) {
    SCOPED_TRACE(c.name);
    // 8000 differs from MakeClip's default of 16000, so the check below shows that the rate comes
    // from the argument.
    const auto trimmed = AudioClipUtil::TrimSilence(c.samples, 0.01f, 1, 8000, true);
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed->Name(), "TempClip");
    EXPECT_EQ(trimmed->Frequency(), 8000);
    EXPECT_EQ(ClipSamples(trimmed), c.kept);
    EXPECT_EQ(ClipSamples(AudioClip2PCMConverter::TrimSilence(c.samples, 0.01f, 1, 8000, false)),
              c.kept);
  }
  EXPECT_TRUE(ExpectNoErrors());

  // An empty list, zero channels, zero frequency and a null clip each give a null result and one
  // error, hence the count of 4.
  EXPECT_FALSE(AudioClipUtil::TrimSilence(std::vector<float>{}, 0.01f, 1, 16000, false));
  EXPECT_FALSE(AudioClipUtil::TrimSilence(std::vector<float>{0.5f}, 0.01f, 0, 16000, false));
  EXPECT_FALSE(AudioClipUtil::TrimSilence(std::vector<float>{0.5f}, 0.01f, 1, 0, false));
  EXPECT_FALSE(AudioClipUtil::TrimSilence(nullptr, 0.01f));
  EXPECT_EQ(CountLog("TrimSilence", LogType::Error), 4);
}

TEST_F(SilenceTrimTest, RawTrimmerGivesTheLoudSamples) {
  for (const TrimCase& c : TrimCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AudioClipRaw2PCMConverter::TrimSilence(c.samples, 0.01f), c.kept);
    EXPECT_EQ(AudioClipRaw2PCMConverter::TrimSilence(c.samples, 0.01f, 2, 44100), c.kept);
  }
  EXPECT_TRUE(ExpectNoErrors());

  EXPECT_TRUE(AudioClipRaw2PCMConverter::TrimSilence(std::vector<float>{}, 0.01f).empty());
  EXPECT_TRUE(ExpectLog("Samples list is null or empty.", LogType::Error));
  // With one loud sample the raw trimmer's result is empty, and that is logged as a warning, not
  // an error.
  EXPECT_TRUE(
      AudioClipRaw2PCMConverter::TrimSilence(std::vector<float>{0.0f, 0.7f, 0.0f}, 0.01f).empty());
  EXPECT_TRUE(ExpectLog("No audio left after trimming silence.", LogType::Warning));
}

TEST_F(SilenceTrimTest, NormalizePartDividesOnlyThePartByItsPeak) {
  std::vector<float> buffer{0.9f, 0.1f, -0.25f, 0.2f, 0.05f, -0.9f};
  // The arguments are start and count, so indexes 1 to 4 change. Their peak is 0.25, from the
  // negative sample: 0.1 / 0.25 = 0.4 and -0.25 becomes -1. The louder 0.9 values outside the part
  // do not count.
  AudioClipUtil::NormalizePart(buffer, 1, 4);
  EXPECT_EQ(buffer, (std::vector<float>{0.9f, 0.4f, -1.0f, 0.8f, 0.2f, -0.9f}));

  // A peak of zero leaves the part as it is; dividing by it would give NaN.
  std::vector<float> silent{0.0f, 0.0f};
  AudioClipUtil::NormalizePart(silent, 0, 2);
  EXPECT_EQ(silent, (std::vector<float>{0.0f, 0.0f}));
  const std::vector<float> before = buffer;
  // A count of zero or less is a silent no-op, even with a start beyond the buffer.
  AudioClipUtil::NormalizePart(buffer, 0, 0);
  AudioClipUtil::NormalizePart(buffer, 9, -1);
  EXPECT_TRUE(ExpectNoErrors());
  // 3 + 4 = 7 runs past the 6 samples, and the next call starts below 0. Both log an error and
  // change nothing.
  AudioClipUtil::NormalizePart(buffer, 3, 4);
  AudioClipUtil::NormalizePart(buffer, -1, 2);
  EXPECT_EQ(buffer, before);
  EXPECT_EQ(CountLog("outside the buffer", LogType::Error), 2);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
