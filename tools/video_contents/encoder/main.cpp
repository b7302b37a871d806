// funvale_test_episodes <folder>: writes the development backend's test episodes into the folder
// (content/Server/Videos/): each episode in every quality as an MP4 file (H.264 numbered frames,
// an AAC tone) and the SubRip file of episode 1; and the classroom's lesson clip under
// "Classroom/" at the addresses its video level names (360, 540 and 720 lines, English
// subtitles); and the parents' lectures under "Common/Video/Nestora/" (SD). The output is the same
// byte for byte on every run: bit-exact flags, one encoder thread, no dates or version strings in
// the files. A video already in the folder is kept: the encoder's bytes can differ between
// processors (one clip did), so to change the videos delete them first.
//
// funvale_test_episodes --story <pictures> <width> <height> <frames> <sound> <prefix>: encodes
// an episode a generator drew (tools/video_contents/episodes.py) in every quality, as
// <prefix>_HD.mp4, _SD.mp4 and _Low.mp4: <pictures> holds the frames as RGB, 3 bytes a pixel,
// rows top to bottom, at 25 frames a second; <sound> the sound as 32-bit float samples, mono,
// little-endian, at 44100 Hz. Existing files are kept here too.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tools/video_contents/encoder/EpisodeFrames.h"

namespace {

using namespace Tools::TestEpisodes;

void Check(int code, const char* what) {
  if (code >= 0) return;
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  throw std::runtime_error(std::string(what) + ": " + text);
}

template <typename T>
T* NotNull(T* value, const char* what) {
  if (value == nullptr) throw std::runtime_error(std::string("cannot ") + what);
  return value;
}

struct FreeCodec {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FreeFrame {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct FreePacket {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FreeOutput {
  void operator()(AVFormatContext* f) const {
    if ((f->oformat->flags & AVFMT_NOFILE) == 0) avio_closep(&f->pb);
    avformat_free_context(f);
  }
};
struct FreeScaler {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};
using Codec = std::unique_ptr<AVCodecContext, FreeCodec>;
using Frame = std::unique_ptr<AVFrame, FreeFrame>;

// What a video shows and sounds: `frames` pictures of `width` x `height` (RGB, drawn for each
// frame index) and `samples` sound samples.
struct Source {
  int width, height, frames;
  std::int64_t samples;
  std::function<std::vector<std::uint8_t>(int frame)> picture;
  std::function<float(std::int64_t sample)> sound;
};

Source EpisodeSource(const Episode& episode, const Quality& quality) {
  return {quality.width, quality.height, episode.seconds * kFrameRate,
          static_cast<std::int64_t>(episode.seconds) * kSampleRate,
          [&episode, &quality](int frame) {
            return DrawFrame(episode, frame, quality.width, quality.height);
          },
          [&episode](std::int64_t sample) { return ToneSample(episode, sample); }};
}

class EpisodeWriter {
 public:
  EpisodeWriter(const std::filesystem::path& file, Source source, const Quality& quality)
      : source_(std::move(source)), quality_(quality) {
    AVFormatContext* raw = nullptr;
    Check(avformat_alloc_output_context2(&raw, nullptr, "mp4", file.c_str()), "output");
    output_.reset(raw);
    output_->flags |= AVFMT_FLAG_BITEXACT;
    OpenVideo();
    OpenAudio();
    Check(avio_open(&output_->pb, file.c_str(), AVIO_FLAG_WRITE), "open the file");
    AVDictionary* options = nullptr;
    // The index goes first, so that a player streaming over http can start at once.
    av_dict_set(&options, "movflags", "+faststart", 0);
    const int code = avformat_write_header(output_.get(), &options);
    av_dict_free(&options);
    Check(code, "header");
  }

  void Write() {
    const int frames = source_.frames;
    const std::int64_t samples = source_.samples;
    std::int64_t sample = 0;
    for (int f = 0; f < frames; ++f) {
      // Sound up to the end of this picture, so the two stay interleaved.
      const std::int64_t until =
          std::min<std::int64_t>(samples, (f + 1) * kSampleRate / kFrameRate);
      while (sample < until) sample = WriteAudio(sample, samples);
      WriteVideo(f);
    }
    while (sample < samples) sample = WriteAudio(sample, samples);
    Drain(video_.get(), videoStream_, nullptr);
    Drain(audio_.get(), audioStream_, nullptr);
    Check(av_write_trailer(output_.get()), "trailer");
  }

 private:
  void OpenVideo() {
    const AVCodec* codec = NotNull(avcodec_find_encoder_by_name("libx264"), "find libx264");
    video_.reset(NotNull(avcodec_alloc_context3(codec), "allocate the video encoder"));
    video_->width = quality_.width;
    video_->height = quality_.height;
    video_->pix_fmt = AV_PIX_FMT_YUV420P;
    video_->time_base = {1, kFrameRate};
    video_->framerate = {kFrameRate, 1};
    video_->gop_size = kFrameRate;  // a key frame each second keeps seeks short
    video_->thread_count = 1;
    video_->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(video_->priv_data, "preset", "medium", 0);
    av_opt_set(video_->priv_data, "crf", std::to_string(quality_.crf).c_str(), 0);
    av_opt_set(video_->priv_data, "x264-params", "scenecut=0:threads=1:lookahead-threads=1", 0);
    Check(avcodec_open2(video_.get(), codec, nullptr), "open the video encoder");
    videoStream_ = NotNull(avformat_new_stream(output_.get(), nullptr), "add the video stream");
    videoStream_->time_base = video_->time_base;
    Check(avcodec_parameters_from_context(videoStream_->codecpar, video_.get()), "video stream");

    picture_.reset(NotNull(av_frame_alloc(), "allocate a frame"));
    picture_->format = video_->pix_fmt;
    picture_->width = video_->width;
    picture_->height = video_->height;
    Check(av_frame_get_buffer(picture_.get(), 0), "frame buffer");
    scaler_.reset(NotNull(
        sws_getContext(source_.width, source_.height, AV_PIX_FMT_RGB24, quality_.width,
                       quality_.height, AV_PIX_FMT_YUV420P,
                       SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr),
        "make the colour converter"));
  }

  void OpenAudio() {
    const AVCodec* codec = NotNull(avcodec_find_encoder(AV_CODEC_ID_AAC), "find the AAC encoder");
    audio_.reset(NotNull(avcodec_alloc_context3(codec), "allocate the audio encoder"));
    audio_->sample_fmt = AV_SAMPLE_FMT_FLTP;
    audio_->sample_rate = kSampleRate;
    av_channel_layout_default(&audio_->ch_layout, 1);
    audio_->bit_rate = 32000;
    audio_->time_base = {1, kSampleRate};
    audio_->thread_count = 1;
    audio_->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(audio_.get(), codec, nullptr), "open the audio encoder");
    audioStream_ = NotNull(avformat_new_stream(output_.get(), nullptr), "add the audio stream");
    audioStream_->time_base = audio_->time_base;
    Check(avcodec_parameters_from_context(audioStream_->codecpar, audio_.get()), "audio stream");

    sound_.reset(NotNull(av_frame_alloc(), "allocate a frame"));
    sound_->format = audio_->sample_fmt;
    sound_->nb_samples = audio_->frame_size;
    Check(av_channel_layout_copy(&sound_->ch_layout, &audio_->ch_layout), "channel layout");
    Check(av_frame_get_buffer(sound_.get(), 0), "sound buffer");
  }

  void WriteVideo(int index) {
    const std::vector<std::uint8_t> rgb = source_.picture(index);
    Check(av_frame_make_writable(picture_.get()), "frame");
    const std::uint8_t* source[1] = {rgb.data()};
    const int stride[1] = {source_.width * 3};
    sws_scale(scaler_.get(), source, stride, 0, source_.height, picture_->data,
              picture_->linesize);
    picture_->pts = index;
    Drain(video_.get(), videoStream_, picture_.get());
  }

  // Encodes one encoder frame of tone from `sample` on; returns where the next starts.
  std::int64_t WriteAudio(std::int64_t sample, std::int64_t total) {
    Check(av_frame_make_writable(sound_.get()), "sound frame");
    const int count = static_cast<int>(std::min<std::int64_t>(audio_->frame_size, total - sample));
    sound_->nb_samples = count;
    auto* out = reinterpret_cast<float*>(sound_->data[0]);
    for (int i = 0; i < count; ++i) out[i] = source_.sound(sample + i);
    sound_->pts = sample;
    Drain(audio_.get(), audioStream_, sound_.get());
    return sample + count;
  }

  // Sends the frame (none: the end) and writes every packet the encoder gives back.
  void Drain(AVCodecContext* codec, AVStream* stream, const AVFrame* frame) {
    Check(avcodec_send_frame(codec, frame), "encode");
    std::unique_ptr<AVPacket, FreePacket> packet(NotNull(av_packet_alloc(), "allocate a packet"));
    for (;;) {
      const int code = avcodec_receive_packet(codec, packet.get());
      if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return;
      Check(code, "encode");
      // x264 leaves the duration out; without it the last picture falls outside the file's
      // edit list and is never shown.
      if (packet->duration == 0 && codec->codec_type == AVMEDIA_TYPE_VIDEO) packet->duration = 1;
      av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      Check(av_interleaved_write_frame(output_.get(), packet.get()), "write");
    }
  }

  Source source_;
  const Quality& quality_;
  std::unique_ptr<AVFormatContext, FreeOutput> output_;
  Codec video_, audio_;
  AVStream* videoStream_ = nullptr;
  AVStream* audioStream_ = nullptr;
  Frame picture_, sound_;
  std::unique_ptr<SwsContext, FreeScaler> scaler_;
};

// The classroom's video lesson: a short clip of its own colour and tone.
constexpr Episode kClassroomLesson{5, 4, 587.33, 39, 150, 110};
constexpr const char* kClassroomClip = "Classroom/Math/Block1/Classroom_Math1_intro";

struct ClassroomQuality {
  Quality quality;
  const char* suffix;
};

bool Exists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::file_size(file, error) > 0 && !error;
}

// Writes the video unless the file is there.
void WriteVideo(const std::filesystem::path& file, const Episode& episode, const Quality& quality) {
  if (Exists(file)) return;
  EpisodeWriter(file, EpisodeSource(episode, quality), quality).Write();
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) throw std::runtime_error("cannot read " + file.string());
  return bytes;
}

int Positive(const char* text, const char* what) {
  const int value = std::atoi(text);
  if (value <= 0 || value > 4096) throw std::runtime_error(std::string("bad ") + what);
  return value;
}

// The --story mode: a drawn episode in every quality.
void WriteStory(char** args) {
  const int width = Positive(args[1], "width"), height = Positive(args[2], "height");
  const int frames = Positive(args[3], "frame count");
  const std::vector<std::uint8_t> pictures = ReadFile(args[0]);
  const std::size_t frameBytes = static_cast<std::size_t>(width) * height * 3;
  if (pictures.size() != frameBytes * static_cast<std::size_t>(frames))
    throw std::runtime_error("the pictures do not hold " + std::to_string(frames) + " frames");
  const std::vector<std::uint8_t> soundBytes = ReadFile(args[4]);
  std::vector<float> sound(soundBytes.size() / sizeof(float));
  std::memcpy(sound.data(), soundBytes.data(), sound.size() * sizeof(float));
  const std::string prefix = args[5];
  for (const Quality& quality : Qualities()) {
    const std::filesystem::path file = prefix + "_" + quality.name + ".mp4";
    if (Exists(file)) continue;
    Source source{width, height, frames, static_cast<std::int64_t>(sound.size()),
                  [&](int frame) {
                    const auto* first = pictures.data() + frameBytes * static_cast<std::size_t>(frame);
                    return std::vector<std::uint8_t>(first, first + frameBytes);
                  },
                  [&](std::int64_t sample) { return sound[static_cast<std::size_t>(sample)]; }};
    EpisodeWriter(file, std::move(source), quality).Write();
  }
}

void WriteClassroomClips(const std::filesystem::path& folder) {
  static const ClassroomQuality qualities[] = {{{"360p", 640, 360, 26}, "_360p.mp4"},
                                               {{"540p", 960, 540, 26}, "_540p.mp4"},
                                               {{"720p", 1280, 720, 26}, "_720p.mp4"}};
  const std::filesystem::path clip = folder / kClassroomClip;
  std::filesystem::create_directories(clip.parent_path());
  for (const ClassroomQuality& q : qualities)
    WriteVideo(clip.string() + q.suffix, kClassroomLesson, q.quality);
  const std::string subtitlesFile = clip.string() + "_English.srt";
  std::ofstream subtitles(subtitlesFile, std::ios::binary | std::ios::trunc);
  subtitles << "1\r\n00:00:00,300 --> 00:00:01,800\r\nOne banana more!\r\n\r\n"
               "2\r\n00:00:02,000 --> 00:00:03,700\r\nOne banana less!\r\n";
  if (!subtitles.flush()) throw std::runtime_error("cannot write " + subtitlesFile);
}

// The parents' lectures, one short clip each under the lecture folder the app's environment
// names ("Common/Video/Nestora/"), at the file names of "Configs/nq-lectures".
constexpr Episode kLectureClips[] = {{6, 6, 392.0, 58, 92, 124}, {7, 6, 349.23, 96, 70, 40}};
constexpr const char* kLectureFiles[] = {"reading_together.mp4", "counting_games.mp4"};

void WriteLectureClips(const std::filesystem::path& folder) {
  const std::filesystem::path lectures = folder / "Common" / "Video" / "Nestora";
  std::filesystem::create_directories(lectures);
  for (std::size_t i = 0; i < std::size(kLectureClips); ++i)
    WriteVideo(lectures / kLectureFiles[i], kLectureClips[i], Qualities()[1]);
}

}  // namespace

int main(int argc, char** argv) {
  av_log_set_level(AV_LOG_ERROR);
  if (argc == 8 && std::string(argv[1]) == "--story") {
    try {
      WriteStory(argv + 2);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "funvale_test_episodes: %s\n", error.what());
      return 1;
    }
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr,
                 "usage: %s <folder>\n       %s --story <pictures> <width> <height> <frames> "
                 "<sound> <prefix>\n",
                 argv[0], argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  try {
    std::filesystem::create_directories(folder);
    for (const Episode& episode : Episodes())
      for (const Quality& quality : Qualities())
        WriteVideo(folder / FileName(episode, quality), episode, quality);
    std::ofstream subtitles(folder / "episode1.srt", std::ios::binary | std::ios::trunc);
    subtitles << EpisodeOneSubtitles();
    if (!subtitles.flush()) throw std::runtime_error("cannot write episode1.srt");
    WriteClassroomClips(folder);
    WriteLectureClips(folder);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "funvale_test_episodes: %s\n", error.what());
    return 1;
  }
  return 0;
}
