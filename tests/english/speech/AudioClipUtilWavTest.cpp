/*
 * Checks how AudioClipUtil stores a clip as a 16-bit PCM WAV file and turns such a file back into
 * a clip. Samples go out multiplied by 32767 and come back divided by 32768, so a sample of 1.0
 * returns as 32767 / 32768. The tests write below a temporary folder, then inspect the raw bytes
 * with shared header and PCM helpers, or load the file again. A malformed file, a missing file or
 * a null clip gives an empty or false result and a logged error, while a target that cannot be
 * written throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/File.h"
#include "english/speech/AudioClipUtil.h"
#include "tests/english/speech/SpeechAudioFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::LogType;

class AudioClipUtilWavTest : public SpeechAudioTest {
 protected:
  // A failed read marks the test as failed without stopping it. The empty vector handed back then
  // fails the caller's size check, which the callers that index bytes make with ASSERT_EQ first.
  std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
    auto bytes = Base::File::ReadAllBytes(file);
    EXPECT_TRUE(bytes.has_value()) << file;
    return bytes.value_or(std::vector<std::uint8_t>{});
  }
  // The stream is a temporary, so the file is closed and flushed before the path is returned.
  // Opening it truncates, which lets successive cases reuse one name without keeping the tail of a
  // longer file.
  std::filesystem::path WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const auto file = TempFolder() / name;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return file;
  }
};

TEST_F(AudioClipUtilWavTest, SavesASecondOfMonoAsA32044ByteFile) {
  // The first two samples and the very last one are set, so a shifted or shortened data block
  // shows up. The size is 44 header bytes plus 16000 × 2.
  std::vector<float> samples(16000, 0.0f);
  samples[0] = 0.5f;
  samples[1] = -1.0f;
  samples[15999] = 1.0f;
  // The test does not create the records folder itself, and the name has no extension, so Save has
  // to cope with both.
  const auto file = TempFolder() / "records" / "one_second";

  ASSERT_TRUE(AudioClipUtil::Save(file.string(), MakeClip(samples)));

  EXPECT_TRUE(ExpectLog("Save file " + file.string() + ".wav", LogType::Log));
  const auto bytes = ReadFile(file.string() + ".wav");
  ASSERT_EQ(bytes.size(), 32044u);
  ExpectPcmHeader(bytes);
  const WavFields fields = ReadFields(bytes);
  EXPECT_EQ(fields.channels, 1u);
  EXPECT_EQ(fields.sampleRate, 16000u);
  EXPECT_EQ(fields.byteRate, 32000u);
  EXPECT_EQ(fields.blockAlign, 2u);
  EXPECT_EQ(fields.dataLength, 32000u);
  EXPECT_EQ(Pcm(bytes, 0), 16383);
  EXPECT_EQ(Pcm(bytes, 1), -32767);
  EXPECT_EQ(Pcm(bytes, 15999), 32767);
}

TEST_F(AudioClipUtilWavTest, StereoFilesDeclareEveryChannelAndLoadBackDividedBy32768) {
  // Interleaved left/right frames, written as sample × 32767 toward zero.
  const std::vector<float> samples{0.5f, -0.25f, 0.0f, 1.0f, -1.0f, 0.125f};
  const auto file = TempFolder() / "stereo.WAV";
  // The upper-case extension counts as one, so no second ".wav" is appended.
  ASSERT_TRUE(AudioClipUtil::Save(file.string(), MakeClip(samples, 2, 22050)));

  const auto bytes = ReadFile(file);  // the name kept its own extension
  ASSERT_EQ(bytes.size(), 44u + 12u);
  const WavFields fields = ReadFields(bytes);
  EXPECT_EQ(fields.channels, 2u);
  EXPECT_EQ(fields.sampleRate, 22050u);
  EXPECT_EQ(fields.byteRate, 22050u * 4);
  EXPECT_EQ(fields.blockAlign, 4u);
  EXPECT_EQ(fields.dataLength, 12u);

  const auto clip = AudioClipUtil::Load(file);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "LoadedClip");
  EXPECT_EQ(clip->Channels(), 2);
  // Samples() counts frames, not values: six interleaved values over two channels make 3.
  EXPECT_EQ(clip->Samples(), 3);
  EXPECT_EQ(clip->Frequency(), 22050);
  const auto loaded = ClipSamples(clip);
  const std::vector<std::int16_t> pcm{16383, -8191, 0, 32767, -32767, 4095};
  ASSERT_EQ(loaded.size(), pcm.size());
  for (std::size_t i = 0; i < pcm.size(); ++i) EXPECT_FLOAT_EQ(loaded[i], pcm[i] / 32768.0f) << i;
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(AudioClipUtilWavTest, SaveReplacesAnOlderFileAndRefusesNoClip) {
  const auto file = TempFolder() / "again.wav";
  ASSERT_TRUE(AudioClipUtil::Save(file.string(), MakeClip(std::vector<float>(100, 0.1f))));
  ASSERT_TRUE(AudioClipUtil::Save(file.string(), MakeClip(std::vector<float>(10, 0.1f))));
  // The first save made 244 bytes. 44 + 10 × 2 = 64 shows that nothing of the longer file is left
  // behind it.
  EXPECT_EQ(ReadFile(file).size(), 64u);

  EXPECT_FALSE(AudioClipUtil::Save((TempFolder() / "none").string(), nullptr));
  EXPECT_TRUE(ExpectLog("no clip", LogType::Error));
  EXPECT_FALSE(std::filesystem::exists(TempFolder() / "none.wav"));
}

TEST_F(AudioClipUtilWavTest, AFileThatCannotBeWrittenThrows) {
  const auto folder = TempFolder() / "taken.wav";
  std::filesystem::create_directories(folder);  // a folder where the file should go
  EXPECT_THROW(AudioClipUtil::Save(folder.string(), MakeClip({0.1f})), Base::IOException);
}

TEST_F(AudioClipUtilWavTest, LoadOfAMissingFileLogsItsPath) {
  const auto file = TempFolder() / "absent.wav";
  EXPECT_FALSE(AudioClipUtil::Load(file));
  EXPECT_TRUE(ExpectLog("File not found at: " + file.string(), LogType::Error));
}

// Every short or inconsistent file is refused before a byte past its end is read.
TEST_F(AudioClipUtilWavTest, ShortOrInconsistentFilesAreNotValidWav) {
  // These four values take 8 bytes, the length a consistent mono header would declare. The cases
  // below vary that declared length, the third argument of MakeWav, against the bytes really held.
  const std::vector<std::int16_t> four{1, 2, 3, 4};
  auto cutHeader = MakeWav(1, 16000, 0, {});
  cutHeader.pop_back();
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // The huge length guards against 32-bit wrap-around: 44 + 0xFFFFFFF0 would wrap to 28 and seem
  // to fit. In the last case a frame of 4 channels takes 8 bytes, so 6 bytes hold none.
  const std::vector<Case> cases{
      {"three bytes", {'R', 'I', 'F'}},
      {"header cut short", cutHeader},
      {"not RIFF", MakeWav(1, 16000, 8, four, "RIFX")},
      {"more data declared than held", MakeWav(1, 16000, 10, four)},
      {"a huge data length", MakeWav(1, 16000, 0xFFFFFFF0u, four)},
      {"no channels", MakeWav(0, 16000, 8, four)},
      {"no frequency", MakeWav(1, 0, 8, four)},
      {"no samples", MakeWav(1, 16000, 0, {})},
      {"less than a frame", MakeWav(4, 16000, 6, {1, 2, 3})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counts below are totals since the last clear: ReadWav logs once, then Load logs the
    // second time for the same bytes.
    ClearLog();
    EXPECT_FALSE(AudioClipUtil::ReadWav(c.bytes));
    EXPECT_EQ(CountLog("Not a valid WAV file.", LogType::Error), 1);
    EXPECT_FALSE(AudioClipUtil::Load(WriteFile("case.wav", c.bytes)));
    EXPECT_EQ(CountLog("Not a valid WAV file.", LogType::Error), 2);
  }
}

TEST_F(AudioClipUtilWavTest, ReadsTheDeclaredDataAndIgnoresWhatFollowsIt) {
  // 3 bytes of data hold one mono sample; the odd byte and the trailing chunk are not samples.
  auto bytes = MakeWav(1, 8000, 3, {-16384, 0x7F7F, 0x1111});
  // Three declared bytes give 3 / 2 = 1 whole sample, and -16384 / 32768 is -0.5.
  const auto wav = AudioClipUtil::ReadWav(bytes);
  ASSERT_TRUE(wav);
  EXPECT_EQ(wav->ChannelCount, 1);
  EXPECT_EQ(wav->SampleCount, 1);
  EXPECT_EQ(wav->Frequency, 8000);
  ASSERT_EQ(wav->Samples.size(), 1u);
  EXPECT_FLOAT_EQ(wav->Samples[0], -0.5f);
}

// Four matching bytes are enough, with no header behind them. The comparison is case-sensitive,
// and input shorter than four bytes, even empty, answers false.
TEST_F(AudioClipUtilWavTest, IsWavFileLooksAtTheFirstFourBytes) {
  EXPECT_TRUE(AudioClipUtil::IsWavFile(std::vector<std::uint8_t>{'R', 'I', 'F', 'F'}));
  EXPECT_FALSE(AudioClipUtil::IsWavFile(std::vector<std::uint8_t>{'R', 'I', 'F'}));
  EXPECT_FALSE(AudioClipUtil::IsWavFile(std::vector<std::uint8_t>{'r', 'i', 'f', 'f', 0}));
  EXPECT_FALSE(AudioClipUtil::IsWavFile({}));
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
