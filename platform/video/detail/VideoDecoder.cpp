/*
 * Uses FFmpeg to turn an opened input into timed pictures, scaled RGBA pixels and float sound
 * samples. Open sets up the decoders; from then on Next is the pump, reading packets until a
 * picture comes out and passing sound to the sink on the way. Scale works on the picture Next last
 * delivered, so it belongs between two calls of Next. Seek only moves the input and empties the
 * decoders, and the caller goes on with Next. An error found by Next stays: later calls return it
 * again, even after a Seek.
 */
#include "platform/video/detail/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Platform::detail {

namespace {

// Undecodable packets in a row before the data counts as corrupt.
constexpr int kMaxBadPackets = 50;

std::string DecoderError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// FFmpeg's free functions that take a pointer's address also null it, which in these deleters
// touches only the parameter.
struct FreeCodec {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FreeFrame {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct FreePacket {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FreeInput {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct FreeScaler {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct FreeResampler {
  void operator()(SwrContext* s) const { swr_free(&s); }
};
using CodecPtr = std::unique_ptr<AVCodecContext, FreeCodec>;

// Opens the decoder of `stream`; null with `error` set when there is none or it fails.
CodecPtr OpenCodec(const AVStream* stream, std::string& error) {
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (codec == nullptr) {
    error =
        std::string("no decoder for its ") + avcodec_get_name(stream->codecpar->codec_id) + " data";
    return nullptr;
  }
  CodecPtr context(avcodec_alloc_context3(codec));
  if (!context) {
    error = "out of memory";
    return nullptr;
  }
  int code = avcodec_parameters_to_context(context.get(), stream->codecpar);
  if (code >= 0) {
    // The codec parameters do not carry the stream's time base, which the decoder needs to
    // interpret packet time stamps.
    context->pkt_timebase = stream->time_base;
    // With one thread there is no frame threading, which would delay the output by a picture for
    // each further thread.
    context->thread_count = 1;
    code = avcodec_open2(context.get(), codec, nullptr);
  }
  if (code < 0) {
    error = "cannot open its decoder: " + DecoderError(code);
    return nullptr;
  }
  return context;
}

// Seconds from the stream's start for a time stamp in its time base.
double StreamSeconds(const AVStream* stream, std::int64_t stamp) {
  if (stamp == AV_NOPTS_VALUE) return 0;
  // Streams need not start at 0. With a start of 9000 and a time base of 1/90000, stamp 99000 is 1
  // s. A missing stamp counts as 0.
  if (stream->start_time != AV_NOPTS_VALUE) stamp -= stream->start_time;
  return static_cast<double>(stamp) * av_q2d(stream->time_base);
}

}  // namespace

// Has the form of libavformat's interrupt callback, where a result of 1 makes a blocking operation
// give up.
int VideoInterrupt::Check(void* self) {
  return static_cast<const VideoInterrupt*>(self)->stop.stop_requested() ? 1 : 0;
}

struct VideoDecoder::Impl {
  std::unique_ptr<VideoInterrupt> interrupt;  // first: outlives the input
  std::unique_ptr<AVFormatContext, FreeInput> input;
  // Both streams belong to input and are not freed here. After Open, sound is null when there is
  // no sound stream or it cannot be decoded, and sounds is then null too.
  AVStream* video = nullptr;
  AVStream* sound = nullptr;
  CodecPtr pictures, sounds;
  std::unique_ptr<AVFrame, FreeFrame> frame{av_frame_alloc()};  // the last picture
  std::unique_ptr<AVFrame, FreeFrame> soundFrame{av_frame_alloc()};
  std::unique_ptr<AVPacket, FreePacket> packet{av_packet_alloc()};
  std::unique_ptr<SwsContext, FreeScaler> scaler;
  std::unique_ptr<SwrContext, FreeResampler> resampler;
  std::vector<std::uint8_t> rgba;  // the scaled picture, top to bottom
  std::vector<float> samples;
  int soundChannels = 0;
  SoundSink sink;
  bool inputEnded = false;  // the decoder was told the input ended
  int badPackets = 0;
  std::string error;

  void DecodeSound(const AVPacket* packet);
  bool MakeResampler();
};

std::unique_ptr<VideoDecoder> VideoDecoder::Open(AVFormatContext* input,
                                                 std::unique_ptr<VideoInterrupt> interrupt,
                                                 int videoStream, std::string& error) {
  auto impl = std::make_unique<Impl>();
  impl->interrupt = std::move(interrupt);
  // Owned from here on, so the failing returns below close the input as well.
  impl->input.reset(input);
  if (!impl->frame || !impl->soundFrame || !impl->packet) {
    error = "out of memory";
    return nullptr;
  }
  if (videoStream < 0 || static_cast<unsigned>(videoStream) >= input->nb_streams) {
    error = "it holds no video stream";
    return nullptr;
  }
  impl->video = input->streams[videoStream];
  impl->pictures = OpenCodec(impl->video, error);
  if (!impl->pictures) return nullptr;
  // Naming the video as the related stream makes FFmpeg prefer sound from the same programme when
  // the input holds several.
  const int sound = av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, videoStream, nullptr, 0);
  if (sound >= 0) {
    std::string ignored;  // a video whose sound cannot be decoded still shows its pictures
    impl->sound = input->streams[sound];
    impl->sounds = OpenCodec(impl->sound, ignored);
    if (!impl->sounds || !impl->MakeResampler()) {
      // Cleared together, since HasSound asks sounds while Next asks sound.
      impl->sounds.reset();
      impl->sound = nullptr;
    }
  }
  // Packets of the other streams, such as subtitles or a second sound track, can be dropped by the
  // demuxer before Next has to read past them.
  for (unsigned i = 0; i < input->nb_streams; ++i)
    if (input->streams[i] != impl->video && input->streams[i] != impl->sound)
      input->streams[i]->discard = AVDISCARD_ALL;
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(impl)));
}

// Sets up conversion to interleaved float samples at the unchanged rate, in at most two channels:
// six are mixed down to two, while mono stays mono.
bool VideoDecoder::Impl::MakeResampler() {
  const AVCodecContext& c = *sounds;
  if (c.sample_rate <= 0 || c.ch_layout.nb_channels <= 0) return false;
  soundChannels = std::min(c.ch_layout.nb_channels, 2);
  AVChannelLayout out{};
  av_channel_layout_default(&out, soundChannels);
  SwrContext* raw = nullptr;
  // libswresample 4 takes the layouts as non-const though it only reads them.
  const int code = swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_FLT, c.sample_rate,
                                       const_cast<AVChannelLayout*>(&c.ch_layout), c.sample_fmt,
                                       c.sample_rate, 0, nullptr);
  av_channel_layout_uninit(&out);
  // Taken over before the result is checked, so a context that fails to initialise is still freed.
  resampler.reset(raw);
  return code >= 0 && raw != nullptr && swr_init(raw) >= 0;
}

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::HasSound() const noexcept { return impl_->sounds != nullptr; }
int VideoDecoder::SoundChannels() const noexcept { return impl_->soundChannels; }
int VideoDecoder::SoundFrequency() const noexcept {
  return impl_->sounds ? impl_->sounds->sample_rate : 0;
}
void VideoDecoder::SetSoundSink(SoundSink sink) { impl_->sink = std::move(sink); }
const std::string& VideoDecoder::Error() const noexcept { return impl_->error; }

void VideoDecoder::SetStop(std::stop_token stop) {
  // Check reads the token at each call, so the new one counts from then on, even for an input
  // opened under another.
  if (impl_->interrupt) impl_->interrupt->stop = std::move(stop);
}

void VideoDecoder::Seek(double seconds) {
  Impl& d = *impl_;
  // The reverse of StreamSeconds: 2 s at a time base of 1/90000 is 180000, plus a start of 9000
  // makes 189000.
  std::int64_t stamp =
      static_cast<std::int64_t>(std::max(seconds, 0.0) / av_q2d(d.video->time_base));
  if (d.video->start_time != AV_NOPTS_VALUE) stamp += d.video->start_time;
  // The backward flag lands on a key frame at or before the stamp, so the next pictures can be
  // earlier than the time asked for. If that fails, the stream's start is tried instead.
  if (av_seek_frame(d.input.get(), d.video->index, stamp, AVSEEK_FLAG_BACKWARD) < 0)
    av_seek_frame(d.input.get(), d.video->index,
                  d.video->start_time != AV_NOPTS_VALUE ? d.video->start_time : 0,
                  AVSEEK_FLAG_BACKWARD);
  // The decoders still hold data from the old place. Flushing also lets a decoder that was told of
  // the end take packets again, which is why inputEnded is reset along with it.
  avcodec_flush_buffers(d.pictures.get());
  if (d.sounds) avcodec_flush_buffers(d.sounds.get());
  d.inputEnded = false;
  d.badPackets = 0;
}

void VideoDecoder::Impl::DecodeSound(const AVPacket* data) {
  if (avcodec_send_packet(sounds.get(), data) < 0) return;  // a bad sound packet is only a gap
  AVFrame* frame = soundFrame.get();
  while (avcodec_receive_frame(sounds.get(), frame) >= 0) {
    const int count = frame->nb_samples;
    // At an unchanged rate no more samples come out than go in, so this is room enough: 1024
    // samples in stereo need 2048 floats.
    samples.resize(static_cast<std::size_t>(count) * soundChannels);
    auto* out = reinterpret_cast<std::uint8_t*>(samples.data());
    const int converted =
        swr_convert(resampler.get(), &out, count,
                    const_cast<const std::uint8_t**>(frame->extended_data), count);
    if (converted > 0 && sink) {
      const double at = StreamSeconds(sound, frame->best_effort_timestamp);
      // The position counts samples per channel from the sound stream's start: 1.5 s at 48000 Hz
      // is 72000. The span points into a buffer that the next frame overwrites, so the sink must
      // not keep it.
      sink(std::llround(at * sounds->sample_rate),
           std::span<const float>(samples.data(),
                                  static_cast<std::size_t>(converted) * soundChannels));
    }
    av_frame_unref(frame);
  }
}

VideoDecoder::Result VideoDecoder::Next(double& seconds) {
  Impl& d = *impl_;
  if (!d.error.empty()) return Result::Error;
  for (;;) {
    // Lets go of the previous picture, so after End or Error Scale finds an empty frame and gives
    // plain black.
    av_frame_unref(d.frame.get());
    // The decoder is asked for a picture before it is fed. A packet that yields several pictures
    // loses none, and the send below does not meet a decoder whose output is still waiting.
    int code = avcodec_receive_frame(d.pictures.get(), d.frame.get());
    if (code >= 0) {
      d.badPackets = 0;
      seconds = StreamSeconds(d.video, d.frame->best_effort_timestamp);
      return Result::Picture;
    }
    if (code == AVERROR_EOF) return Result::End;
    if (code != AVERROR(EAGAIN)) {
      d.error = "its pictures cannot be decoded: " + DecoderError(code);
      return Result::Error;
    }
    if (d.inputEnded) return Result::End;
    code = av_read_frame(d.input.get(), d.packet.get());
    if (code == AVERROR_EOF) {
      d.inputEnded = true;
      avcodec_send_packet(d.pictures.get(), nullptr);  // gives back the pictures still held
      continue;
    }
    if (code < 0) {
      d.error = "reading it failed: " + DecoderError(code);
      return Result::Error;
    }
    if (d.packet->stream_index == d.video->index) {
      // A refused packet is passed over. The count returns to 0 with each picture, so 49 refusals,
      // a picture and 49 more go on, while 50 without a picture between them end the decoding.
      if (avcodec_send_packet(d.pictures.get(), d.packet.get()) < 0 &&
          ++d.badPackets >= kMaxBadPackets) {
        av_packet_unref(d.packet.get());
        d.error = "its picture data is corrupt";
        return Result::Error;
      }
    } else if (d.sound != nullptr && d.packet->stream_index == d.sound->index) {
      d.DecodeSound(d.packet.get());
    }
    av_packet_unref(d.packet.get());
  }
}

void VideoDecoder::Scale(int width, int height, std::vector<Color32>& pixels) {
  Impl& d = *impl_;
  // Filled first, so the borders and the early returns below leave opaque black in a buffer of the
  // size asked for.
  pixels.assign(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0),
                Color32(0, 0, 0, 255));
  const AVFrame& f = *d.frame;
  if (width <= 0 || height <= 0 || f.width <= 0 || f.height <= 0) return;
  // The picture's shape on screen, with its pixels' own shape.
  double aspect = static_cast<double>(f.width) / f.height;
  // Pixels need not be square: 720 × 576 with 16:15 pixels shows as 1.25 × 16 / 15, which is 4:3.
  if (f.sample_aspect_ratio.num > 0 && f.sample_aspect_ratio.den > 0)
    aspect *= av_q2d(f.sample_aspect_ratio);
  // The width sets the scale: 640 wide at 16:9 gives 360 rows. The upper limit keeps a very
  // narrow, tall picture from asking for a huge buffer; such a picture is squeezed.
  const int scaledHeight = std::clamp(static_cast<int>(std::lround(width / aspect)), 1, 4 * height);
  // sws_getCachedContext either returns the old context or frees it and makes another, so the
  // pointer has to be released to it first.
  d.scaler.reset(sws_getCachedContext(d.scaler.release(), f.width, f.height,
                                      static_cast<AVPixelFormat>(f.format), width, scaledHeight,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!d.scaler) return;
  d.rgba.resize(static_cast<std::size_t>(width) * scaledHeight * 4);
  std::uint8_t* planes[4] = {d.rgba.data(), nullptr, nullptr, nullptr};
  const int strides[4] = {width * 4, 0, 0, 0};
  sws_scale(d.scaler.get(), f.data, f.linesize, 0, f.height, planes, strides);
  // Centred: a taller picture loses its top and bottom, a flatter one gets black borders.
  const int skip = std::max(0, (scaledHeight - height) / 2);
  // A picture of 360 rows in a height of 480 gets a border of 60 and no skip; 480 rows in 360 skip
  // 60 and get no border.
  const int border = std::max(0, (height - scaledHeight) / 2);
  const int rows = std::min(height, scaledHeight);
  for (int row = 0; row < rows; ++row) {
    const std::uint8_t* from = d.rgba.data() + static_cast<std::size_t>(skip + row) * width * 4;
    // The target's rows run bottom to top, the scaled picture's top to bottom. With height 480 and
    // border 60, row 0 goes to 480 - 1 - 60 = 419.
    Color32* to = pixels.data() + static_cast<std::size_t>(height - 1 - border - row) * width;
    // Copies raw bytes, which relies on Color32 being four bytes in the order red, green, blue,
    // alpha.
    std::memcpy(to, from, static_cast<std::size_t>(width) * 4);
  }
}

}  // namespace Platform::detail
