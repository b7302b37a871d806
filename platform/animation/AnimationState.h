#pragma once
// Playback of skeleton animations on tracks. Each track plays one entry at a time and queues
// more; higher tracks are applied over lower ones. Update(dt) moves time on and switches to
// queued entries; Apply(skeleton) poses the skeleton and fires the animations' events.
//
// Notifications, per entry and state-wide (the entry's handlers first):
//   Start      the entry became current (inside SetAnimation, or in the Update that reached a
//              queued entry's start);
//   Interrupt  another entry replaced it;
//   End        it stopped being current (replaced, cleared, or its track end was reached);
//   Dispose    it will not be used again (after End, or when a queued entry was dropped);
//   Complete   during Apply, at the end of every loop of a looping entry and once at the end of
//              one that does not loop;
//   Event      during Apply, for each event key passed.
// A switch reports the old entry's Interrupt, the new one's Start, then the old one's End and
// Dispose. Handlers may call back into the state; what they cause is reported after the
// notification in progress. A handler's error is logged and the notifications go on.
//
// Switching entries is a cut, not a cross-fade: the new entry takes over at once, its
// MixDuration is kept for queries and delays only, and on track 0 what the old animation keyed
// and the new one does not returns to the setup pose (what a finished mix leaves).

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "platform/animation/Animation.h"

namespace Platform {

class Skeleton;

// The mix durations between animations (for TrackEntry::MixDuration and queue delays).
class AnimationStateData {
 public:
  explicit AnimationStateData(std::shared_ptr<const Platform::SkeletonData> skeletonData);

  const std::shared_ptr<const Platform::SkeletonData>& SkeletonData() const noexcept {
    return data_;
  }
  float DefaultMix() const noexcept { return defaultMix_; }
  void SetDefaultMix(float seconds) noexcept { defaultMix_ = seconds; }
  // ArgumentException for unknown animation names.
  void SetMix(std::string_view from, std::string_view to, float duration);
  float GetMix(const Animation& from, const Animation& to) const;

 private:
  std::shared_ptr<const Platform::SkeletonData> data_;
  float defaultMix_ = 0.0f;
  struct Pair {
    const Animation* from;
    const Animation* to;
    float duration;
  };
  std::vector<Pair> mixes_;
};

class TrackEntry;

// The notifications above, as an entry and its state each raise them.
class TrackEvents {
 public:
  Base::Event<TrackEntry&>& Start() noexcept { return start_; }
  Base::Event<TrackEntry&>& Interrupt() noexcept { return interrupt_; }
  Base::Event<TrackEntry&>& End() noexcept { return end_; }
  Base::Event<TrackEntry&>& Dispose() noexcept { return dispose_; }
  Base::Event<TrackEntry&>& Complete() noexcept { return complete_; }
  Base::Event<TrackEntry&, const SkeletonEvent&>& Event() noexcept { return event_; }

 protected:
  TrackEvents() = default;
  ~TrackEvents() = default;

  Base::Event<TrackEntry&> start_, interrupt_, end_, dispose_, complete_;
  Base::Event<TrackEntry&, const SkeletonEvent&> event_;
};

class TrackEntry : public std::enable_shared_from_this<TrackEntry>, public TrackEvents {
 public:
  const std::shared_ptr<const Platform::Animation>& Animation() const noexcept {
    return animation_;
  }
  int TrackIndex() const noexcept { return trackIndex_; }
  bool Loop() const noexcept { return loop_; }
  void SetLoop(bool loop) noexcept { loop_ = loop; }
  // Seconds before the entry starts playing (queued: after the previous one started).
  float Delay() const noexcept { return delay_; }
  void SetDelay(float seconds) noexcept { delay_ = seconds; }
  // Seconds the entry has played (its own time scale applied).
  float TrackTime() const noexcept { return trackTime_; }
  void SetTrackTime(float seconds) noexcept { trackTime_ = seconds; }
  // The track is cleared when TrackTime reaches this (never by default).
  float TrackEnd() const noexcept { return trackEnd_; }
  void SetTrackEnd(float seconds) noexcept { trackEnd_ = seconds; }
  // The part of the animation played: [AnimationStart, AnimationEnd] (0 and its duration).
  float AnimationStart() const noexcept { return animationStart_; }
  void SetAnimationStart(float seconds) noexcept { animationStart_ = seconds; }
  float AnimationEnd() const noexcept { return animationEnd_; }
  void SetAnimationEnd(float seconds) noexcept { animationEnd_ = seconds; }
  // The animation time applied last (-1 before the first Apply).
  float AnimationLast() const noexcept { return animationLast_; }
  void SetAnimationLast(float seconds) noexcept {
    animationLast_ = seconds;
    nextAnimationLast_ = seconds;
  }
  // TrackTime mapped into the animation: wrapped when looping, held at the end otherwise.
  float AnimationTime() const;
  float TimeScale() const noexcept { return timeScale_; }
  void SetTimeScale(float scale) noexcept { timeScale_ = scale; }
  float MixDuration() const noexcept { return mixDuration_; }
  void SetMixDuration(float seconds) noexcept { mixDuration_ = seconds; }
  // At least one full pass played.
  bool IsComplete() const noexcept { return trackTime_ >= animationEnd_ - animationStart_; }
  bool IsEmptyAnimation() const noexcept;
  // The entry queued after this one, or null.
  std::shared_ptr<TrackEntry> Next() const noexcept { return next_; }

 private:
  friend class AnimationState;
  std::shared_ptr<const Platform::Animation> animation_;
  std::shared_ptr<TrackEntry> next_;
  std::shared_ptr<const Platform::Animation> cutFrom_;  // reset to setup at the first Apply
  int trackIndex_ = 0;
  bool loop_ = false;
  float delay_ = 0, trackTime_ = 0, trackLast_ = -1, nextTrackLast_ = -1;
  float trackEnd_ = std::numeric_limits<float>::max();
  float animationStart_ = 0, animationEnd_ = 0, animationLast_ = -1, nextAnimationLast_ = -1;
  float timeScale_ = 1, mixDuration_ = 0;
};

class AnimationState : public TrackEvents {
 public:
  explicit AnimationState(std::shared_ptr<AnimationStateData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const std::shared_ptr<AnimationStateData>& Data() const noexcept { return data_; }
  float TimeScale() const noexcept { return timeScale_; }
  void SetTimeScale(float scale) noexcept { timeScale_ = scale; }

  // Replaces the track's current entry (and drops its queue). ArgumentException "Animation not
  // found: <name>" for an unknown name (and for an animation of other skeleton data);
  // ArgumentOutOfRangeException for a negative track.
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName,
                                           bool loop);
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex,
                                           std::shared_ptr<const Animation> animation, bool loop);
  // Queues after the track's last entry (plays at once on an empty track). A delay above 0
  // counts from the previous entry's start; 0 or less counts from the end of the previous
  // entry's current pass (its whole length when it does not loop), less the mix duration.
  std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, std::string_view animationName,
                                           bool loop, float delay);
  std::shared_ptr<TrackEntry> AddAnimation(int trackIndex,
                                           std::shared_ptr<const Animation> animation, bool loop,
                                           float delay);
  // An animation of nothing that ends the track after `mixDuration`.
  std::shared_ptr<TrackEntry> SetEmptyAnimation(int trackIndex, float mixDuration);
  std::shared_ptr<TrackEntry> AddEmptyAnimation(int trackIndex, float mixDuration, float delay);
  void SetEmptyAnimations(float mixDuration);
  // Ends the track's entry and drops its queue; the pose stays as it is.
  void ClearTrack(int trackIndex);
  void ClearTracks();
  // Null when the track plays nothing.
  std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
  // Current entries by track index (null for empty tracks).
  const std::vector<std::shared_ptr<TrackEntry>>& Tracks() const noexcept { return tracks_; }

  void Update(float deltaTime);
  // Whether any track was applied.
  bool Apply(Skeleton& skeleton);

  // The animation of empty entries.
  static const std::shared_ptr<const Animation>& EmptyAnimation();

 private:
  enum class Kind { Start, Interrupt, End, Dispose, Complete, Event };
  struct Notice {
    Kind kind;
    std::shared_ptr<TrackEntry> entry;
    SkeletonEvent event;
  };

  std::shared_ptr<const Animation> Find(std::string_view name) const;
  // ArgumentException unless it is one of the data's animations (or the empty one).
  void Check(const std::shared_ptr<const Animation>& animation) const;
  std::shared_ptr<TrackEntry>& Track(int trackIndex);
  std::shared_ptr<TrackEntry> NewEntry(int trackIndex, std::shared_ptr<const Animation> animation,
                                       bool loop, const TrackEntry* last);
  void SetCurrent(int trackIndex, std::shared_ptr<TrackEntry> entry, bool interrupt);
  void DisposeNext(TrackEntry& entry);
  // Only posts: no handler runs before the Drain that ends Apply, so `events` may be the scratch.
  void QueueEvents(TrackEntry& entry, float animationTime,
                   const std::vector<SkeletonEvent>& events);
  void Post(Kind kind, const std::shared_ptr<TrackEntry>& entry, SkeletonEvent event = {});
  void Drain();

  std::shared_ptr<AnimationStateData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  float timeScale_ = 1.0f;
  std::vector<Notice> notices_;
  bool draining_ = false;
  std::vector<SkeletonEvent> fired_;  // scratch
};

}  // namespace Platform
