/*
 * Checks the conversions between float samples, 16-bit PCM bytes, WAV files and Base64 text. The
 * raw converters take sample vectors and the clip converters take audio clips; AudioConvert builds
 * on the same WAV layout and encodes it as Base64. Scaling is by 32767 in both directions here,
 * with values cut toward zero on the way to integers. The tests also pin down which calls leave
 * their input alone and which write louder samples back into it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/Base64.h"
#include "base/Errors.h"
#include "english/speech/AudioClip2ByteConverter.h"
#include "english/speech/AudioClip2PCMConverter.h"
#include "english/speech/AudioClipRaw2ByteConverter.h"
#include "english/speech/AudioClipRaw2PCMConverter.h"
#include "english/speech/AudioConvert.h"
#include "english/speech/AudioTools.h"
#include "english/speech/Pcm2AudioClipConverter.h"
#include "tests/english/speech/SpeechAudioFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::LogType;

class PcmConvertersTest : public SpeechAudioTest {};

// Joins the low byte with the high byte shifted by 8, so 0x01, 0x80 becomes 0x8001, which is
// -32767 as a signed 16-bit value.
std::vector<std::int16_t> AsPcm(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::int16_t> values;
  // Testing i + 1 against the size drops an odd last byte and also works for an empty vector,
  // where size() - 1 would wrap around.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    values.push_back(static_cast<std::int16_t>(bytes[i] | (bytes[i + 1] << 8)));
  return values;
}

TEST_F(PcmConvertersTest, FloatsBecomeClampedLittleEndian16BitValues) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float sample;
    std::int16_t pcm;
  };
  // Truncation gives 0.5 × 32767 = 16383.5 → 16383, and the tiny negative sample becomes 0. Full
  // scale is symmetric, so -32768 is not produced even by -1.5. Infinities and NaN are not clamped
  // but become silence.
  const std::vector<Case> cases{
      {0.0f, 0},
      {0.5f, 16383},
      {-0.5f, -16383},
      {1.0f, 32767},
      {-1.0f, -32767},
      {-0.00001f, 0},
      // Overdriven samples stay at full scale instead of wrapping to the opposite sign.
      {1.5f, 32767},
      {-1.5f, -32767},
      {1000.0f, 32767},
      {inf, 0},
      {-inf, 0},
      {std::nanf(""), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample);
    const auto bytes = AudioClipRaw2ByteConverter::FloatToByte(std::vector<float>{c.sample});
    ASSERT_EQ(bytes.size(), 2u);
    EXPECT_EQ(AsPcm(bytes), std::vector<std::int16_t>{c.pcm});
  }
  // Literal bytes pin the order without relying on AsPcm: -32767 is 0x8001, stored low byte first.
  EXPECT_EQ(AudioClipRaw2ByteConverter::FloatToByte(std::vector<float>{-1.0f}),
            (std::vector<std::uint8_t>{0x01, 0x80}));
}

TEST_F(PcmConvertersTest, BytesComeBackDividedBy32767) {
  // The pairs read 32767, -32767, -32768 and 16384, followed by a lone byte. -32768 comes back
  // slightly below -1.0, since this direction does not clamp.
  const std::vector<std::uint8_t> bytes{0xFF, 0x7F, 0x01, 0x80, 0x00, 0x80, 0x00, 0x40, 0x55};
  const std::vector<float> expected{1.0f, -1.0f, -32768 / 32767.0f, 16384 / 32767.0f};
  EXPECT_EQ(AudioClipRaw2ByteConverter::ByteToFloat(bytes), expected);  // odd last byte ignored
  EXPECT_EQ(AudioClip2ByteConverter::ByteToFloat(bytes), expected);
}

TEST_F(PcmConvertersTest, CallerArraysAreFilledOrRefusedWhenTooSmall) {
  const std::vector<float> samples{0.5f, -0.5f};
  // Two samples need four bytes. The 0xAA filling shows that the rest of a larger array is left
  // untouched.
  std::vector<std::uint8_t> bytes(6, 0xAA);
  AudioClipRaw2ByteConverter::FloatToByte(samples, bytes);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xFF, 0x3F, 0x01, 0xC0, 0xAA, 0xAA}));

  std::vector<std::uint8_t> small(3);
  // The exception is caught by hand because its text matters too, and just the beginning is
  // compared, so anything after that sentence is free to differ.
  try {
    AudioClipRaw2ByteConverter::FloatToByte(samples, small);
    ADD_FAILURE() << "no error for a 3-byte array";
  } catch (const Base::ArgumentException& error) {
    EXPECT_THAT(error.Message(),
                ::testing::StartsWith("The bytesData array is too small to hold the result."));
  }

  // Six bytes, including the two filler ones, decode to three floats, so three places are just
  // enough and two are refused.
  std::vector<float> into(3, 9.0f);
  AudioClipRaw2ByteConverter::ByteToFloat(bytes, into);
  EXPECT_FLOAT_EQ(into[0], 16383 / 32767.0f);
  std::vector<float> tooFew(2);
  EXPECT_THROW(AudioClipRaw2ByteConverter::ByteToFloat(bytes, tooFew), Base::ArgumentException);
}

TEST_F(PcmConvertersTest, VolumeIsScaledOnACopyBeforeConversion) {
  const std::vector<float> samples{0.25f, -0.3f, 0.7f};
  const auto louder = AudioClipRaw2ByteConverter::AudioClipRawToByte(samples, true, 2.0f);
  // 0.25 doubles to 0.5 → 16383, -0.3 to -0.6 → -19660, and 0.7 to 1.4, which is clamped to 32767.
  EXPECT_EQ(AsPcm(louder), (std::vector<std::int16_t>{16383, -19660, 32767}));
  EXPECT_EQ(samples, (std::vector<float>{0.25f, -0.3f, 0.7f}));
  // With the flag off the multiplier is ignored, even though it is 2.
  EXPECT_EQ(AudioClipRaw2ByteConverter::AudioClipRawToByte(samples, false, 2.0f),
            AudioClipRaw2ByteConverter::FloatToByte(samples));

  const auto clip = MakeClip(samples);
  EXPECT_EQ(AudioClip2ByteConverter::AudioClipToByte(clip, true, 2.0f), louder);
  // The clip still holds its old samples. AudioConvert behaves differently for clips: there the
  // louder samples are written back.
  EXPECT_EQ(ClipSamples(clip), samples);
  EXPECT_TRUE(AudioClip2ByteConverter::AudioClipToByte(nullptr, false, 1.0f).empty());
  EXPECT_TRUE(ExpectLog("no clip", LogType::Error));
}

TEST_F(PcmConvertersTest, RawSamplesBecomeA16kHzWavFile) {
  // Silence up to the last sample makes the check at index 7999 prove that the data block runs to
  // its end. 8000 samples of 2 bytes and a 44-byte header give 16044.
  std::vector<float> samples(8000, 0.0f);
  samples[7999] = -0.5f;
  const auto bytes = AudioClipRaw2PCMConverter::AudioClipRaw2PCM(samples, 1);
  ASSERT_EQ(bytes.size(), 16044u);
  ExpectPcmHeader(bytes);
  const WavFields fields = ReadFields(bytes);
  EXPECT_EQ(fields.channels, 1u);
  EXPECT_EQ(fields.sampleRate, 16000u);
  EXPECT_EQ(fields.byteRate, 32000u);
  EXPECT_EQ(fields.blockAlign, 2u);
  EXPECT_EQ(fields.dataLength, 16000u);
  EXPECT_EQ(Pcm(bytes, 7999), -16383);

  // The declared rate stays 16000 Hz whatever the channels.
  const auto stereo = AudioClipRaw2PCMConverter::AudioClipRaw2PCM(std::vector<float>(10), 2);
  // Ten values over two channels are five frames of 4 bytes, so the data is 20 bytes and the byte
  // rate 16000 × 4 = 64000.
  const WavFields two = ReadFields(stereo);
  EXPECT_EQ(two.channels, 2u);
  EXPECT_EQ(two.sampleRate, 16000u);
  EXPECT_EQ(two.byteRate, 64000u);
  EXPECT_EQ(two.blockAlign, 4u);
  EXPECT_EQ(two.dataLength, 20u);

  // Zero channels would make a meaningless header, so the result is empty and an error is logged.
  EXPECT_TRUE(AudioClipRaw2PCMConverter::AudioClipRaw2PCM(samples, 0).empty());
  EXPECT_TRUE(ExpectLog("not a channel count", LogType::Error));
}

TEST_F(PcmConvertersTest, AClipBecomesAWavFileOfItsFrequency) {
  // Unlike the raw writer, this one takes the rate from the clip: 8000 × 2 gives the byte rate of
  // 16000. The 1.5 is clamped on the way out.
  const auto bytes = AudioClip2PCMConverter::AudioClip2PCM(MakeClip({0.5f, 1.5f, -1.0f}, 1, 8000));
  ASSERT_EQ(bytes.size(), 50u);
  ExpectPcmHeader(bytes);
  const WavFields fields = ReadFields(bytes);
  EXPECT_EQ(fields.channels, 1u);
  EXPECT_EQ(fields.sampleRate, 8000u);
  EXPECT_EQ(fields.byteRate, 16000u);
  EXPECT_EQ(fields.blockAlign, 2u);
  EXPECT_EQ(fields.dataLength, 6u);
  EXPECT_EQ((std::vector<std::int16_t>{Pcm(bytes, 0), Pcm(bytes, 1), Pcm(bytes, 2)}),
            (std::vector<std::int16_t>{16383, 32767, -32767}));
  EXPECT_TRUE(AudioClip2PCMConverter::AudioClip2PCM(nullptr).empty());
}

TEST_F(PcmConvertersTest, WavBytesBecomeAClipNamed100) {
  // Dividing by 32767 brings full scale back as exactly 1.0, unlike AudioClipUtil::Load with its
  // 32768.
  const auto mono = Pcm2AudioClipConverter::Pcm2AudioClip(MakeWav(1, 16000, 6, {32767, -32767, 0}));
  ASSERT_TRUE(mono);
  EXPECT_EQ(mono->Name(), "100");
  EXPECT_EQ(mono->Samples(), 3);
  EXPECT_EQ(mono->Frequency(), 16000);
  EXPECT_EQ(ClipSamples(mono), (std::vector<float>{1.0f, -1.0f, 0.0f}));

  // A stereo file gives a frame per two values, not a clip twice as long.
  const auto stereo =
      Pcm2AudioClipConverter::Pcm2AudioClip(MakeWav(2, 44100, 8, {32767, 0, 0, -32767}));
  ASSERT_TRUE(stereo);
  EXPECT_EQ(stereo->Channels(), 2);
  EXPECT_EQ(stereo->Samples(), 2);
  EXPECT_EQ(ClipSamples(stereo), (std::vector<float>{1.0f, 0.0f, 0.0f, -1.0f}));
  EXPECT_TRUE(ExpectNoErrors());

  auto cut = MakeWav(1, 16000, 0, {});
  cut.resize(20);
  // The refused files are, in order, a header cut at 20 bytes, 100 declared bytes with 4 held, no
  // channels, no frequency, and a declared length of 0 although a sample follows. The last shows
  // that the declared length decides, not the bytes present.
  for (const auto& bytes : {cut, MakeWav(1, 16000, 100, {1, 2}), MakeWav(0, 16000, 4, {1, 2}),
                            MakeWav(1, 0, 4, {1, 2}), MakeWav(1, 16000, 0, {1})}) {
    ClearLog();
    EXPECT_FALSE(Pcm2AudioClipConverter::Pcm2AudioClip(bytes));
    EXPECT_EQ(CountLog("Not a valid WAV file.", LogType::Error), 1);
  }
}

TEST_F(PcmConvertersTest, Base64OfRawSamplesIsTheRawWriterFile) {
  const std::vector<float> samples{0.1f, -0.2f, 0.3f, 0.0f};
  const auto wav = AudioClipRaw2PCMConverter::AudioClipRaw2PCM(samples, 1);
  EXPECT_EQ(AudioConvert::ToBase64(samples, AudioEncoding::LINEAR16, 1, false, 1.0f),
            Base::Base64::Encode(wav));
  EXPECT_EQ(AudioConvert::Convert(samples, AudioEncoding::LINEAR16, 1, false, 1.0f),
            Base::Base64::Encode(wav));

  const auto louder =
      Base::Base64::Decode(AudioConvert::ToBase64(samples, AudioEncoding::LINEAR16, 1, true, 4.0f));
  // A 44-byte header and four samples of 2 bytes.
  ASSERT_EQ(louder.size(), 52u);
  // 16-bit rounding on the way may move a value by one step.
  const std::vector<int> expected{13106, -26213, 32767, 0};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(Pcm(louder, i), expected[i], 1);
  EXPECT_EQ(samples, (std::vector<float>{0.1f, -0.2f, 0.3f, 0.0f}));
}

TEST_F(PcmConvertersTest, Base64OfAClipKeepsTheLouderSamplesInTheClip) {
  const auto clip = MakeClip({0.1f, -0.2f, 0.3f});
  // The multiplier has no effect while the flag is false, so the clip is still unscaled for the
  // louder conversion below.
  const auto plain = AudioConvert::ToBase64(clip, AudioEncoding::LINEAR16, false, 2.0f);
  EXPECT_EQ(plain, Base::Base64::Encode(AudioClip2PCMConverter::AudioClip2PCM(clip)));

  // This call changes the clip itself, so repeating it with the flag on would amplify samples that
  // are already louder. The text returned matches the clip as it stands afterwards.
  const auto louder = AudioConvert::Convert(clip, AudioEncoding::LINEAR16, true, 4.0f);
  const auto samples = ClipSamples(clip);
  const std::vector<float> scaled{0.4f, -0.8f, 1.0f};  // 1.2 is held at full scale
  for (std::size_t i = 0; i < scaled.size(); ++i) EXPECT_NEAR(samples[i], scaled[i], 1.0f / 32767);
  EXPECT_EQ(louder, Base::Base64::Encode(AudioClip2PCMConverter::AudioClip2PCM(clip)));

  EXPECT_EQ(AudioConvert::ToBase64(nullptr, AudioEncoding::LINEAR16, false, 1.0f), "");
  EXPECT_TRUE(ExpectLog("no clip", LogType::Error));
}

TEST_F(PcmConvertersTest, OnlyLinear16IsConverted) {
  const std::vector<float> samples{0.1f};
  const auto clip = MakeClip(samples);
  // The volume flag is on for the clip call below, so a check of the encoding made too late would
  // leave the clip doubled.
  for (const auto& [encoding, name] : std::vector<std::pair<AudioEncoding, std::string>>{
           {AudioEncoding::FLAC, "FLAC"},
           {AudioEncoding::OGG_OPUS, "OGG_OPUS"},
           {AudioEncoding::ENCODING_UNSPECIFIED, "ENCODING_UNSPECIFIED"}}) {
    const std::string message = name + " doesn't supported for converting!";
    try {
      AudioConvert::ToBase64(samples, encoding, 1, false, 1.0f);
      ADD_FAILURE() << name;
    } catch (const Base::NotSupportedException& error) {
      EXPECT_EQ(error.Message(), message);
    }
    EXPECT_THROW(AudioConvert::ToBase64(clip, encoding, true, 2.0f), Base::NotSupportedException);
  }
  EXPECT_EQ(ClipSamples(clip), samples);  // refused before the volume changed anything
}

TEST_F(PcmConvertersTest, IncreaseVolumeScalesInPlaceByTheMultiplier) {
  std::vector<float> samples{0.1f, -0.25f, 0.0f, 0.5f};
  const auto result = AudioTools::IncreaseVolume(samples, 2.0f);
  // The same data pointer shows that the result refers to the caller's own storage and not to a
  // copy.
  EXPECT_EQ(result.data(), samples.data());
  const std::vector<float> expected{0.2f, -0.5f, 0.0f, 1.0f};
  for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(samples[i], expected[i], 1e-6f);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
