/*
 * Exercises audio clips from creation to decoding. The first tests build clips in memory and pin
 * down how sample access counts: offsets are in frames, buffers hold interleaved values, and
 * positions wrap at the end of the clip. The later ones write real sound files into the temp
 * folder, load or decode them, and compare shape and samples with what was written. Bad shapes
 * throw, while bad offsets and unreadable files are logged as errors and reported through the
 * return value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "base/Errors.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace Platform::Testing {
namespace {

using AudioClipTest = AudioTest;

// Sawtooth that repeats every 200 values: index 0 gives -0.5, 100 gives 0 and 199 gives 0.495. It
// stays inside -1 to 1, so 16-bit formats can store it without clipping.
std::vector<float> Ramp(std::size_t count) {
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<float>(i % 200) / 200.0f - 0.5f;
  return samples;
}

TEST_F(AudioClipTest, CreateMakesASilentClipOfTheGivenShape) {
  Ref<AudioClip> clip = AudioClip::Create("Beep", 22050, 2, 44100);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "Beep");
  EXPECT_EQ(clip->Samples(), 22050);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frequency(), 44100);
  EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
  EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Loaded);
  // Starts at 1 so that the zeros expected below must have been written by GetData. Eight values
  // are four stereo frames, read from frame 100.
  std::vector<float> data(8, 1.0f);
  ASSERT_TRUE(clip->GetData(data, 100));
  EXPECT_EQ(data, std::vector<float>(8, 0.0f));
}

TEST_F(AudioClipTest, CreateRejectsEmptyOrImpossibleShapes) {
  struct Case {
    int samples, channels, frequency;
  };
  // The last case has a valid channel count and frequency, but 2^30 frames of 8 channels are 2^33
  // values, more than a 32-bit int can count.
  for (Case c : {Case{0, 1, 44100}, Case{-5, 1, 44100}, Case{100, 0, 44100}, Case{100, 65, 44100},
                 Case{100, 1, 0}, Case{1 << 30, 8, 44100}}) {
    EXPECT_THROW(AudioClip::Create("Bad", c.samples, c.channels, c.frequency),
                 Base::ArgumentOutOfRangeException)
        << c.samples << " " << c.channels << " " << c.frequency;
  }
}

TEST_F(AudioClipTest, GetAndSetDataCountFramesAndWrapAroundTheEnd) {
  Ref<AudioClip> clip = AudioClip::Create("Stereo", 4, 2, 8000);
  const std::vector<float> first = {1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(clip->SetData(first, 0));
  // Frame 3 is values 6 and 7; the read goes on from frame 0.
  std::vector<float> read(6);
  ASSERT_TRUE(clip->GetData(read, 3));
  EXPECT_EQ(read, (std::vector<float>{7, 8, 1, 2, 3, 4}));
  const std::vector<float> wrapped = {-1, -2, -3, -4};
  // Two frames written at frame 3 of 4: -1 and -2 land in frame 3, -3 and -4 go on into frame 0.
  ASSERT_TRUE(clip->SetData(wrapped, 3));
  std::vector<float> all(8);
  clip->GetData(all, 0);
  EXPECT_EQ(all, (std::vector<float>{-3, -4, 3, 4, 5, 6, -1, -2}));
  // An offset past the end counts around the clip.
  ASSERT_TRUE(clip->GetData(read, 5));
  // Offset 5 in a clip of 4 frames is frame 1, so the read starts at value index 2 and ends with
  // the rewritten frame 3.
  EXPECT_EQ(read, (std::vector<float>{3, 4, 5, 6, -1, -2}));
}

TEST_F(AudioClipTest, NegativeOffsetsAreLoggedAndRefused) {
  Ref<AudioClip> clip = AudioClip::Create("Mono", 4, 1, 8000);
  std::vector<float> data(2, 9.0f);
  EXPECT_FALSE(clip->GetData(data, -1));
  EXPECT_FALSE(clip->SetData(data, -1));
  EXPECT_EQ(CountLog("offset must not be negative", LogType::Error), 2);
  // Reading from a valid offset shows that the refused SetData stored none of its 9s.
  clip->GetData(data, 0);
  EXPECT_EQ(data, std::vector<float>(2, 0.0f));
}

TEST_F(AudioClipTest, LoadsSoundFilesWithTheirShapeAndSamples) {
  struct Case {
    const char* file;
    int format;
    int channels;
    int frequency;
    float tolerance;
  };
  // The tolerance is one 16-bit step for the PCM formats. It is 0 for the float file, whose
  // samples must come back exactly.
  const Case cases[] = {
      {"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 16000, 1.0f / 32768},
      {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 44100, 0.0f},
      {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 22050, 1.0f / 32768},
      {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Integer division: 22050 / 4 gives 5512 frames, slightly under 0.25 s. The expected length is
    // therefore computed from frames.
    const int frames = c.frequency / 4;  // 0.25 s
    const std::vector<float> samples = Ramp(static_cast<std::size_t>(frames) * c.channels);
    WriteSound(TempFolder() / c.file, c.format, c.channels, c.frequency, samples);
    Ref<AudioClip> clip = AudioClip::Load(TempFolder() / c.file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), std::filesystem::path(c.file).stem().string());
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->Frequency(), c.frequency);
    EXPECT_EQ(clip->Samples(), frames);
    EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(frames) / c.frequency);
    if (c.format & SF_FORMAT_VORBIS) continue;  // lossy: the shape is what counts
    std::vector<float> read(samples.size());
    clip->GetData(read, 0);
    // The stride of 97 is odd, so in stereo files the checks alternate between both channels.
    for (std::size_t i = 0; i < read.size(); i += 97) EXPECT_NEAR(read[i], samples[i], c.tolerance);
  }
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(AudioClipTest, DecodesFromBytesInMemory) {
  WriteSound(TempFolder() / "bytes.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000,
             std::vector<float>(800, 0.25f));
  std::ifstream in(TempFolder() / "bytes.wav", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Ref<AudioClip> clip = AudioClip::Decode("FromBundle", std::as_bytes(std::span(bytes)));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "FromBundle");
  EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
}

TEST_F(AudioClipTest, BrokenFilesAreLoggedAndGiveNoClip) {
  WriteSound(TempFolder() / "good.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000,
             std::vector<float>(800, 0.25f));
  std::ifstream in(TempFolder() / "good.wav", std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"text", "this is not a sound at all, only some words"},
      {"header only", good.substr(0, 12)},
      {"no samples", good.substr(0, 44)},
      {"riff garbage", "RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00" + std::string(64, '\xff')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case so that the count of 1 below covers this load alone.
    ClearLog();
    const auto path = TempFolder() / (std::string(c.name) + ".wav");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it. The empty case still creates a file of zero bytes.
    std::ofstream(path, std::ios::binary) << c.bytes;
    EXPECT_FALSE(AudioClip::Load(path));
    EXPECT_EQ(CountLog("Cannot load the audio clip '" + std::string(c.name) + "'", LogType::Error),
              1);
  }
  ClearLog();
  EXPECT_FALSE(AudioClip::Load(TempFolder() / "missing.wav"));
  EXPECT_TRUE(ExpectLog("the file cannot be read", LogType::Error));
}

}  // namespace
}  // namespace Platform::Testing
