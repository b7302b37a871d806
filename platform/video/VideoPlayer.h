#pragma once
// Plays a video file or http(s) address on the engine clock. Prepare reads the video's facts
// (length, frame rate, frame count, size) with libavformat; Play prepares first when needed. The
// player reports through its events, raised during a later frame (never inside the call that
// caused them): Prepared, Started, LoopPointReached at the end of the video (each pass when
// looping; otherwise playback stops there), ErrorReceived with a message when the address is
// missing, unreadable or not a video.
//
// Time follows game time (Time.timeScale applies) unless TimeUpdateMode says otherwise, times
// PlaybackSpeed; a play started during a frame advances from the next one. Stop rewinds to 0 and
// drops the preparation. Disabling the player stops it; enabling it plays again when PlayOnAwake
// is set and there is an address.
//
// Once prepared, the picture at Time goes into TargetTexture (a RenderTexture; anything else is
// left alone) with each frame, playing or not: scaled to the texture's width and centred, cropped
// or bordered in black above and below as the video's shape asks. Stop keeps the last picture.
// Decoding runs on a thread of its own; a local file's picture is waited for (so every frame is
// exact), a remote one's shows once it has arrived.
// The sound plays straight to the listener (its volume and pause apply) and follows Time, so it
// pauses, seeks and loops with the picture. A video that turns out damaged or cut short while it
// plays raises ErrorReceived when playback reaches the damage, and stops there.

#include <cstdint>
#include <memory>
#include <string>

#include "base/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/video/detail/VideoProbe.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

namespace detail {
class VideoPlayback;
class VideoWorld;
struct VideoProbeJob;
}  // namespace detail

// The clock the player follows; the device's audio clock here is the unscaled one.
enum class VideoTimeUpdateMode { DSPTime, GameTime, UnscaledGameTime };

class VideoPlayer final : public Behaviour {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  // A file path (or file:// address) or an http(s) address. Changing it stops the player.
  const std::string& Url() const noexcept { return url_; }
  void SetUrl(std::string url);

  void Prepare();
  void Play();
  void Pause();
  void Stop();

  bool IsPrepared() const noexcept { return state_ == State::Prepared; }
  bool IsPlaying() const noexcept { return playing_; }
  bool IsPaused() const noexcept { return paused_; }
  bool IsLooping() const noexcept { return looping_; }
  void SetIsLooping(bool looping) { looping_ = looping; }
  bool PlayOnAwake() const noexcept { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  // 0..10 (clamped).
  float PlaybackSpeed() const noexcept { return playbackSpeed_; }
  void SetPlaybackSpeed(float speed);
  VideoTimeUpdateMode TimeUpdateMode() const noexcept { return timeUpdateMode_; }
  void SetTimeUpdateMode(VideoTimeUpdateMode mode) { timeUpdateMode_ = mode; }

  // Seconds; setting it seeks (clamped to the video once prepared).
  double Time() const noexcept { return time_; }
  void SetTime(double seconds);
  // The frame shown at Time; -1 until prepared.
  std::int64_t Frame() const;
  // The video's facts; 0 until prepared.
  double Length() const noexcept { return info_.length; }
  std::uint64_t FrameCount() const noexcept { return info_.frameCount; }
  float FrameRate() const noexcept { return static_cast<float>(info_.frameRate); }
  unsigned Width() const noexcept { return static_cast<unsigned>(info_.width); }
  unsigned Height() const noexcept { return static_cast<unsigned>(info_.height); }

  // The render texture the pictures go to.
  Ref<Object> TargetTexture() const { return targetTexture_; }
  void SetTargetTexture(Ref<Object> texture) { targetTexture_ = std::move(texture); }

  Base::Event<VideoPlayer&>& Prepared() { return prepared_; }
  Base::Event<VideoPlayer&>& Started() { return started_; }
  Base::Event<VideoPlayer&>& LoopPointReached() { return loopPointReached_; }
  Base::Event<VideoPlayer&, const std::string&>& ErrorReceived() { return errorReceived_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::VideoWorld;
  friend void RegisterVideoTypes(Base::Reflection::Registry& registry);

  enum class State { Idle, Preparing, Prepared };

  void Update(int frame);
  void Finish(detail::ProbeResult result);
  void StartPlaying();
  void CancelProbe();
  // Pictures and sound at time_, after the clock moved.
  void Present();
  void Fail(const std::string& reason);

  // Serialized.
  std::string url_;
  bool playOnAwake_ = true;
  bool looping_ = false;
  float playbackSpeed_ = 1;
  VideoTimeUpdateMode timeUpdateMode_ = VideoTimeUpdateMode::GameTime;
  Ref<Object> targetTexture_;

  // Run time.
  State state_ = State::Idle;
  detail::VideoInfo info_;
  std::unique_ptr<detail::VideoProbeJob> job_;       // a remote preparation under way
  std::unique_ptr<detail::VideoPlayback> playback_;  // decoding, once prepared
  bool probeDue_ = false;                            // a local preparation waits for the frame
  bool playRequested_ = false;                       // Play came before the preparation ended
  bool playing_ = false;
  bool paused_ = false;
  bool startedDue_ = false;
  std::string errorDue_;  // an error found in a call, raised with the frame
  int startFrame_ = 0;
  double time_ = 0;
  bool registered_ = false;

  Base::Event<VideoPlayer&> prepared_;
  Base::Event<VideoPlayer&> started_;
  Base::Event<VideoPlayer&> loopPointReached_;
  Base::Event<VideoPlayer&, const std::string&> errorReceived_;
};

}  // namespace Platform
