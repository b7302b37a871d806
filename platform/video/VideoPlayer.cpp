/*
 * Runs a video through the states Idle, Preparing and Prepared. The public calls mostly set flags
 * or start a probe; Update, called with the frame number, turns those into events, moves time_ on
 * and ends in Present, which passes time_ to the playback for pictures and sound. Stop and Fail
 * both drop the playback and go back to Idle. Event handlers may disable or destroy the player, so
 * Update checks for that after raising events and before it goes on.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/audio/AudioStream.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/render/RenderTexture.h"
#include "platform/video/detail/VideoDecoder.h"
#include "platform/video/detail/VideoPlayback.h"
#include "platform/video/detail/VideoWorld.h"

namespace Platform {

namespace detail {
// A remote preparation: probed on its own thread, picked up by the frame hook.
struct VideoProbeJob {
  // Guards done and result, which the probing thread writes and Update reads.
  std::mutex mutex;
  bool done = false;
  ProbeResult result;
  std::jthread thread;  // last: joined (after a stop request) before the rest goes
};
}  // namespace detail

namespace {
constexpr float kMaxSpeed = 10.0f;
// A video whose pictures stop this long before its stated length is cut short.
constexpr double kCutShort = 0.5;

// Null when the object is not a render texture; Finish and Present then pass on a size of 0 × 0.
RenderTexture* TargetTextureOf(const Ref<Object>& texture) {
  return dynamic_cast<RenderTexture*>(texture.Get());
}
}  // namespace

VideoPlayer::VideoPlayer() = default;

// A player destroyed while still registered has to leave the world's list, which would otherwise
// keep a dangling pointer.
VideoPlayer::~VideoPlayer() {
  CancelProbe();
  if (registered_)
    if (detail::VideoWorld* world = detail::VideoWorld::Existing()) world->Remove(this);
}

void VideoPlayer::SetUrl(std::string url) {
  if (url == url_) return;
  Stop();
  url_ = std::move(url);
}

void VideoPlayer::Prepare() {
  // Only an idle player starts preparing, so repeated calls do not launch a second probe.
  if (state_ != State::Idle) return;
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("Cannot prepare a disabled video player.", this);
    return;
  }
  if (url_.empty()) {
    errorDue_ = "Cannot play the video: no address is set.";
    return;
  }
  state_ = State::Preparing;
  if (!detail::IsRemoteUrl(url_)) {
    probeDue_ = true;  // a local file is read with the next frame
    return;
  }
  job_ = std::make_unique<detail::VideoProbeJob>();
  detail::VideoProbeJob* job = job_.get();
  // The thread copies the address but keeps a bare pointer to the job, which holds because
  // destroying the job joins the thread first. Probing happens outside the lock, so Update waits
  // at most for the result to be moved.
  job->thread = std::jthread([job, url = url_](std::stop_token stop) {
    detail::ProbeResult result = detail::ProbeVideo(url, stop);
    std::lock_guard lock(job->mutex);
    job->result = std::move(result);
    job->done = true;
  });
}

void VideoPlayer::Play() {
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("Cannot play a disabled video player.", this);
    return;
  }
  if (state_ == State::Prepared) {
    StartPlaying();
    return;
  }
  // If a preparation is already under way, Prepare returns at once and this flag alone makes
  // Finish start the playback.
  playRequested_ = true;
  paused_ = false;
  Prepare();
}

void VideoPlayer::Pause() {
  playing_ = false;
  playRequested_ = false;
  // A start not yet reported is withdrawn: Play followed by Pause before the next Update raises no
  // Started.
  startedDue_ = false;
  paused_ = true;
  // Pausing an idle player prepares it without a play request, so its picture can be shown while
  // time_ stands still.
  if (state_ == State::Idle && IsActiveAndEnabled()) Prepare();
}

void VideoPlayer::Stop() {
  CancelProbe();
  playback_.reset();
  state_ = State::Idle;
  info_ = {};
  probeDue_ = false;
  playRequested_ = false;
  playing_ = false;
  paused_ = false;
  startedDue_ = false;
  // An error still waiting for its frame belongs to the attempt being dropped and is not raised.
  errorDue_.clear();
  time_ = 0;
}

// Destroying a job asks its thread to stop and joins it, so this blocks until ProbeVideo returns.
void VideoPlayer::CancelProbe() { job_.reset(); }

void VideoPlayer::StartPlaying() {
  playRequested_ = false;
  paused_ = false;
  if (playing_) return;
  if (info_.length > 0 && time_ >= info_.length) {  // a finished video starts over
    time_ = 0;
    if (playback_) playback_->Seek(0);
  }
  playing_ = true;
  // A play started in frame 10 leaves time_ alone in Update(10) and adds its first delta in
  // Update(11).
  startFrame_ = Time::FrameCount();
  startedDue_ = true;
}

void VideoPlayer::SetPlaybackSpeed(float speed) {
  // NaN would pass through the clamp, since its comparisons with both ends are false.
  if (std::isnan(speed)) return;
  playbackSpeed_ = std::clamp(speed, 0.0f, kMaxSpeed);
}

void VideoPlayer::SetTime(double seconds) {
  if (!std::isfinite(seconds)) return;
  seconds = std::max(seconds, 0.0);
  // Before preparation the length is unknown, so a late time is kept as it is and cut when Finish
  // calls this again: 90 s in a 60 s video becomes 60.
  if (state_ == State::Prepared && info_.length > 0) seconds = std::min(seconds, info_.length);
  time_ = seconds;
  if (playback_) playback_->Seek(time_);
}

std::int64_t VideoPlayer::Frame() const {
  if (state_ != State::Prepared) return -1;
  if (info_.frameRate <= 0) return 0;
  // At 30 frames a second, 2.5 s is frame 75. At the very end, 10 s of a 300-frame video would
  // give 300, so the result is held to 299.
  auto frame = static_cast<std::int64_t>(std::floor(time_ * info_.frameRate));
  if (info_.frameCount > 0)
    frame = std::min(frame, static_cast<std::int64_t>(info_.frameCount) - 1);
  return frame;
}

void VideoPlayer::OnEnable() {
  detail::VideoWorld::Current().Add(this);
  registered_ = true;
  if (playOnAwake_ && !url_.empty()) Play();
}

void VideoPlayer::OnDisable() {
  Stop();
  if (detail::VideoWorld* world = detail::VideoWorld::Existing()) world->Remove(this);
  registered_ = false;
}

void VideoPlayer::Finish(detail::ProbeResult result) {
  if (!result.ok) {
    // The state is settled before the event goes out, so a handler can set another address and
    // call Play without having that overwritten.
    state_ = State::Idle;
    playRequested_ = false;
    const std::string message = "Cannot play the video '" + url_ + "': " + result.error + ".";
    Debug::LogError(message, this);
    errorReceived_.Raise(*this, message);
    return;
  }
  info_ = result.info;
  state_ = State::Prepared;
  SetTime(time_);
  const RenderTexture* target = TargetTextureOf(targetTexture_);
  playback_ = std::make_unique<detail::VideoPlayback>(std::move(result.decoder), info_.frameRate,
                                                      target != nullptr ? target->Width() : 0,
                                                      target != nullptr ? target->Height() : 0);
  // SetTime above ran before the playback existed, so the seek has to be made here.
  if (time_ > 0) playback_->Seek(time_);
  Ref<VideoPlayer> self(this);
  prepared_.Raise(*this);
  if (!self) return;
  // Read afresh, as a Prepared handler may have called Stop. If it called Play, playback has
  // started and playRequested_ is already false.
  if (state_ == State::Prepared && playRequested_) StartPlaying();
}

void VideoPlayer::Update(int frame) {
  Ref<VideoPlayer> self(this);
  auto gone = [&] { return !self || !registered_; };
  if (!errorDue_.empty()) {
    // Moved to a local first, because a handler that calls Stop clears errorDue_ while the text is
    // still in use.
    const std::string message = std::move(errorDue_);
    errorDue_.clear();
    Debug::LogError(message, this);
    errorReceived_.Raise(*this, message);
    if (gone()) return;
  }
  if (state_ == State::Preparing) {
    if (probeDue_) {
      probeDue_ = false;
      Finish(detail::ProbeVideo(url_));
    } else if (job_) {
      detail::ProbeResult result;
      bool done = false;
      {
        std::lock_guard lock(job_->mutex);
        if ((done = job_->done)) result = std::move(job_->result);
      }
      if (done) {
        // The lock is released by now, as this destroys the mutex too. It comes before Finish,
        // whose handlers may start a new job that a later reset would throw away.
        job_.reset();
        Finish(std::move(result));
      }
    }
    if (gone()) return;
  }
  if (startedDue_) {
    startedDue_ = false;
    started_.Raise(*this);
    if (gone()) return;
  }
  if (playing_ && startFrame_ != frame) {
    const double delta = timeUpdateMode_ == VideoTimeUpdateMode::GameTime
                             ? Platform::Time::DeltaTime()
                             : Platform::Time::UnscaledDeltaTime();
    time_ += delta * playbackSpeed_;
    if (info_.length > 0 && time_ >= info_.length) {
      if (looping_) {
        // Keeps the overshoot: 10.02 s in a 10 s video goes on at 0.02 s.
        time_ = std::fmod(time_, info_.length);
        if (playback_) playback_->Seek(time_);
      } else {
        time_ = info_.length;
        playing_ = false;
      }
      loopPointReached_.Raise(*this);
      if (gone()) return;
    }
  }
  Present();
}

void VideoPlayer::Present() {
  if (state_ != State::Prepared || !playback_) return;
  RenderTexture* target = TargetTextureOf(targetTexture_);
  const int width = target != nullptr ? target->Width() : 0;
  const int height = target != nullptr ? target->Height() : 0;
  if (playback_->SetSize(width, height)) playback_->Seek(time_);
  if (playback_->Advance(time_, !detail::IsRemoteUrl(url_)) && target != nullptr) {
    const std::vector<Color32>& picture = playback_->Pixels();
    // Copied only if the picture fits the target exactly; otherwise the texture keeps what it had.
    if (picture.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
      if (!target->IsCreated()) target->Create();
      const std::span<Color32> pixels = target->Pixels();
      if (pixels.size() == picture.size())
        std::copy(picture.begin(), picture.end(), pixels.begin());
    }
  }
  if (AudioStream* sound = playback_->Sound()) {
    float speed = playbackSpeed_;
    // Keeps the sound at the rate of time_: speed 2 at a time scale of 0.5 plays at 1.
    if (timeUpdateMode_ == VideoTimeUpdateMode::GameTime) speed *= Platform::Time::TimeScale();
    sound->Follow(time_, playing_, speed);
  }
  // Held in a local because Fail destroys the playback before it builds its message.
  if (const std::string error = playback_->Error(); !error.empty()) {
    Fail(error);
    return;
  }
  double last = 0;
  // In a 60 s video, pictures ending at 40 s fail once time_ passes 40.5 s; pictures ending at
  // 59.7 s do not, as 60.2 is not below 60.
  if (playing_ && playback_->Ended(last) && last + kCutShort < info_.length &&
      time_ > last + kCutShort) {
    char at[64];
    std::snprintf(at, sizeof at, "%.2f s of its %.2f s", last, info_.length);
    Fail(std::string("it is cut short: its pictures end at ") + at);
  }
}

// Unlike Stop, this keeps info_ and time_, so a handler can still read where playback broke off.
void VideoPlayer::Fail(const std::string& reason) {
  CancelProbe();
  playback_.reset();
  state_ = State::Idle;
  playRequested_ = false;
  playing_ = false;
  startedDue_ = false;
  const std::string message = "Cannot play the video '" + url_ + "': " + reason + ".";
  Debug::LogError(message, this);
  errorReceived_.Raise(*this, message);
}

}  // namespace Platform
