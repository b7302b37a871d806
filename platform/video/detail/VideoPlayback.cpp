/*
 * Runs a decoder on a worker thread that fills a short queue of scaled pictures, from which the
 * main thread takes the one due at its clock. Run waits for room or a seek, decodes without the
 * lock and queues the result under it; Advance empties the queue up to the asked time and wakes
 * the worker. mutex_ guards the queue, the size, the seek request and the end or error state, and
 * changed_ carries wake-ups both ways. A seek raises generation_, so a picture whose decoding it
 * overtook is dropped.
 */
#include "platform/video/detail/VideoPlayback.h"

#include <algorithm>
#include <chrono>

#include "platform/audio/AudioStream.h"
#include "platform/video/detail/VideoDecoder.h"

namespace Platform::detail {

namespace {
// Pictures decoded ahead of the clock; the sound read with them keeps the mixer ahead too.
constexpr std::size_t kPicturesAhead = 8;
// A picture at 0.04 is thus taken when the clock says 0.03995, since 0.03995 + 0.0001 passes 0.04.
constexpr double kClockSlack = 1e-4;  // seconds: the clock's rounding
// A local file whose decoding stalls this long is shown late rather than holding the frame.
constexpr auto kLongestWait = std::chrono::seconds(2);
}  // namespace

VideoPlayback::VideoPlayback(std::unique_ptr<VideoDecoder> decoder, double frameRate, int width,
                             int height)
    : decoder_(std::move(decoder)),
      frameSeconds_(frameRate > 0 ? 1 / frameRate : 0.04),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)) {
  if (decoder_->HasSound()) {
    sound_ = std::make_unique<AudioStream>(decoder_->SoundChannels(), decoder_->SoundFrequency());
    AudioStream* sound = sound_.get();
    decoder_->SetSoundSink([sound](std::int64_t first, std::span<const float> samples) {
      sound->Write(first, samples);
    });
  }
  // Started last: Run uses the decoder with its sink at once, and from here on the decoder is the
  // worker's alone.
  thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

VideoPlayback::~VideoPlayback() {
  thread_.request_stop();
  changed_.notify_all();
  // The stop token also reaches the decoder through SetStop, so a read waiting on the network
  // gives up and the join need not sit it out.
  if (thread_.joinable()) thread_.join();
}

bool VideoPlayback::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  std::lock_guard lock(mutex_);
  if (width == width_ && height == height_) return false;
  width_ = width;
  height_ = height;
  return true;
}

void VideoPlayback::Seek(double seconds) {
  {
    std::lock_guard lock(mutex_);
    ++generation_;
    seekDue_ = true;
    seekTo_ = std::max(seconds, 0.0);
    queue_.clear();
    ended_ = false;
    lastPicture_ = std::max(seekTo_ - frameSeconds_, 0.0);  // what a seek past the end leaves
    error_.clear();
  }
  current_ = {};
  shown_ = -1;
  changed_.notify_all();
}

bool VideoPlayback::Advance(double seconds, bool wait) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  std::unique_lock lock(mutex_);
  for (;;) {
    bool took = false;
    while (!queue_.empty() && queue_.front().time <= seconds + kClockSlack) {
      current_ = std::move(queue_.front());
      queue_.pop_front();
      took = true;
    }
    if (took) changed_.notify_all();  // room for the decoder
    // Known once a later picture is there, or nothing more comes.
    if (!wait || !queue_.empty() || ended_ || !error_.empty()) break;
    if (changed_.wait_until(lock, deadline) == std::cv_status::timeout) break;
  }
  lock.unlock();
  if (current_.serial < 0 || current_.serial == shown_) return false;
  shown_ = current_.serial;
  // At size 0 x 0 pictures carry no pixels: current_ and its time still move on, but there is
  // nothing to show.
  return !current_.pixels.empty();
}

std::string VideoPlayback::Error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

bool VideoPlayback::Ended(double& lastPicture) const {
  std::lock_guard lock(mutex_);
  lastPicture = lastPicture_;
  return ended_;
}

void VideoPlayback::Run(std::stop_token stop) {
  decoder_->SetStop(stop);
  std::int64_t serial = 0;
  double skipUntil = -1;  // after a seek: pictures that end before this are not shown
  while (!stop.stop_requested()) {
    std::uint64_t generation;
    int width, height;
    bool seek = false;
    double seekTo = 0;
    {
      std::unique_lock lock(mutex_);
      // Sleeps while the queue is full, and after an end or an error until a seek clears it. A
      // stop request ends the wait too, hence the check that follows.
      changed_.wait(lock, stop, [&] {
        return seekDue_ || (!ended_ && error_.empty() && queue_.size() < kPicturesAhead);
      });
      if (stop.stop_requested()) return;
      if (seekDue_) {
        seekDue_ = false;
        seek = true;
        seekTo = seekTo_;
      }
      generation = generation_;
      width = width_;
      height = height_;
    }
    if (seek) {
      decoder_->Seek(seekTo);
      // Between the decoder's Seek and the next read: sound written by a read that the seek
      // overtook goes, and none of the new sound is lost.
      if (sound_) sound_->Clear();
      skipUntil = seekTo;
    }
    double time = 0;
    const VideoDecoder::Result result = decoder_->Next(time);
    // At 25 pictures a second a seek to 1.02 drops the picture at 0.96, which ends at 1.00, and
    // keeps the one at 1.00, which ends at 1.04 and so covers the target.
    if (result == VideoDecoder::Result::Picture && time + frameSeconds_ <= skipUntil + kClockSlack)
      continue;  // before the seek's target
    Picture picture;
    if (result == VideoDecoder::Result::Picture) {
      picture.serial = serial++;
      picture.time = time;
      picture.width = width;
      picture.height = height;
      if (width > 0 && height > 0) decoder_->Scale(width, height, picture.pixels);
    }
    {
      std::lock_guard lock(mutex_);
      if (generation != generation_) continue;  // a seek came meanwhile
      switch (result) {
        case VideoDecoder::Result::Picture:
          lastPicture_ = picture.time;
          queue_.push_back(std::move(picture));
          break;
        case VideoDecoder::Result::End:
          ended_ = true;
          break;
        case VideoDecoder::Result::Error:
          error_ = decoder_->Error();
          break;
      }
    }
    changed_.notify_all();
  }
}

}  // namespace Platform::detail
