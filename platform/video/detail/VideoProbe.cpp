/*
 * Turns a path or address into an opened video with its facts and a decoder ready to run. The
 * scheme picks the address form and the protocols libavformat may use; the input is then opened,
 * its streams are examined, and the first real video stream gives size, rate, length and frame
 * count. Each early failure returns through Fail with a message. At the end the input and its
 * interrupt state pass together to VideoDecoder::Open, whose outcome decides ok.
 */
#include "platform/video/detail/VideoProbe.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/dict.h>
}

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>

#include "base/Text.h"
#include "platform/video/detail/VideoDecoder.h"

namespace Platform::detail {

namespace {

// The scheme before "://", lower case; empty for a plain path.
std::string SchemeOf(const std::string& url) {
  const auto end = url.find("://");
  if (end == std::string::npos || end == 0) return {};
  const std::string scheme = url.substr(0, end);
  const bool word = std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
  });
  return word ? Base::Text::ToLowerInvariant(scheme) : std::string();
}

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

struct CloseInput {
  void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};

ProbeResult Fail(std::string error) {
  ProbeResult result;
  result.error = std::move(error);
  return result;
}

}  // namespace

// Defined here, where VideoDecoder is complete: the header only declares it, and the unique_ptr
// member needs the full type to delete it.
ProbeResult::ProbeResult() = default;
ProbeResult::~ProbeResult() = default;
ProbeResult::ProbeResult(ProbeResult&&) noexcept = default;
ProbeResult& ProbeResult::operator=(ProbeResult&&) noexcept = default;

bool IsRemoteUrl(const std::string& url) {
  const std::string scheme = SchemeOf(url);
  return scheme == "http" || scheme == "https";
}

ProbeResult ProbeVideo(const std::string& url, std::stop_token stop) {
  static std::once_flag quiet;
  // Our own messages say what went wrong; libav's would only add noise on standard error.
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });

  const std::string scheme = SchemeOf(url);
  std::string address;
  const char* protocols = nullptr;
  if (scheme.empty() || scheme == "file") {
    std::string path = scheme.empty() ? url : url.substr(url.find("://") + 3);
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return Fail("the file does not exist");
    // The prefix fixes the protocol, so a file name that itself holds a colon is not read as
    // naming another one.
    address = "file:" + path;
    protocols = "file";
  } else if (scheme == "http" || scheme == "https") {
    address = url;
    // http runs over tcp and https over tls, so the lower layers must be on the list too.
    protocols = "http,https,tcp,tls";
  } else {
    return Fail("the address scheme '" + scheme + "' is not supported");
  }

  auto interrupt = std::make_unique<VideoInterrupt>();  // before the input: outlives it
  interrupt->stop = std::move(stop);
  AVFormatContext* raw = avformat_alloc_context();
  if (raw == nullptr) return Fail("out of memory");
  // Set before the input is opened, because the opening itself can block and must be open to a
  // stop request.
  raw->interrupt_callback.callback = &VideoInterrupt::Check;
  raw->interrupt_callback.opaque = interrupt.get();
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", protocols, 0);
  // 15,000,000 microseconds are 15 seconds.
  av_dict_set(&options, "rw_timeout", "15000000", 0);  // microseconds
  int code = avformat_open_input(&raw, address.c_str(), nullptr, &options);
  av_dict_free(&options);
  if (code < 0) return Fail(AvError(code));  // libav frees the context on failure
  std::unique_ptr<AVFormatContext, CloseInput> context(raw);
  if ((code = avformat_find_stream_info(context.get(), nullptr)) < 0) return Fail(AvError(code));

  AVStream* stream = nullptr;
  for (unsigned i = 0; i < context->nb_streams; ++i) {
    AVStream* s = context->streams[i];
    // Cover art inside a sound file is not a video.
    if (s->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
        (s->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0) {
      stream = s;
      break;
    }
  }
  if (stream == nullptr) return Fail("it holds no video stream");

  ProbeResult result;
  result.ok = true;
  VideoInfo& info = result.info;
  info.width = stream->codecpar->width;
  info.height = stream->codecpar->height;
  AVRational rate = av_guess_frame_rate(context.get(), stream, nullptr);
  if (rate.num > 0 && rate.den > 0) info.frameRate = av_q2d(rate);
  // A stream counts in its own time base: 900,000 ticks of 1/90000 are 10 seconds. Failing that,
  // the container's duration is used, in units of 1/AV_TIME_BASE.
  if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
    info.length = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
  else if (context->duration != AV_NOPTS_VALUE && context->duration > 0)
    info.length = static_cast<double>(context->duration) / AV_TIME_BASE;
  if (!std::isfinite(info.length) || info.length < 0) info.length = 0;
  // Without a stored count it is estimated: 10 seconds at 29.97 make 299.7, rounded to 300. An
  // unknown length or rate gives 0.
  if (stream->nb_frames > 0)
    info.frameCount = static_cast<std::uint64_t>(stream->nb_frames);
  else
    info.frameCount = static_cast<std::uint64_t>(std::llround(info.length * info.frameRate));
  // release() gives up the input for good, as Open closes it on failure; stream belongs to it and
  // must not be used after this call.
  result.decoder =
      VideoDecoder::Open(context.release(), std::move(interrupt), stream->index, result.error);
  result.ok = result.decoder != nullptr;
  return result;
}

}  // namespace Platform::detail
