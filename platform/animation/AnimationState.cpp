/*
 * Runs one current entry per track, each with a linked queue behind it. Update moves track times
 * on and swaps in queued entries; Apply then poses the skeleton and records what was shown in the
 * entry's next* fields, which the following Update copies into its *Last_ fields. Queue switches
 * and track ends are judged by that applied time, so the two are called in turn, Update first.
 * Changes only post notices while they work, and Drain raises them once the tracks are consistent,
 * so handlers can call back in.
 */
#include "platform/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "platform/animation/Skeleton.h"
#include "platform/engine/Debug.h"

namespace Platform {

// ---- AnimationStateData ----

AnimationStateData::AnimationStateData(std::shared_ptr<const Platform::SkeletonData> skeletonData)
    : data_(std::move(skeletonData)) {
  if (!data_) throw Base::ArgumentNullException("skeletonData");
  defaultMix_ = data_->DefaultMix();
  // SetMix throws for a name the skeleton data lacks, so one bad mix makes construction fail.
  for (const AnimationMix& mix : data_->Mixes()) SetMix(mix.from, mix.to, mix.duration);
}

void AnimationStateData::SetMix(std::string_view from, std::string_view to, float duration) {
  auto a = data_->FindAnimation(from);
  auto b = data_->FindAnimation(to);
  if (!a) throw Base::ArgumentException("Animation not found: " + std::string(from), "from");
  if (!b) throw Base::ArgumentException("Animation not found: " + std::string(to), "to");
  // A pair is directed and is matched by address: a mix from A to B says nothing about B to A.
  // Setting it again overwrites the duration, so a pair is listed once.
  for (Pair& p : mixes_) {
    if (p.from == a.get() && p.to == b.get()) {
      p.duration = duration;
      return;
    }
  }
  mixes_.push_back({a.get(), b.get(), duration});
}

float AnimationStateData::GetMix(const Animation& from, const Animation& to) const {
  for (const Pair& p : mixes_)
    if (p.from == &from && p.to == &to) return p.duration;
  return defaultMix_;
}

// ---- TrackEntry ----

float TrackEntry::AnimationTime() const {
  if (loop_) {
    const float duration = animationEnd_ - animationStart_;
    // fmod by zero would give NaN.
    if (duration == 0) return animationStart_;
    // With the range [0.5, 1.5] and a track time of 2.25, this is 0.25 + 0.5 = 0.75. Without
    // looping, the same entry is held at 1.5.
    return std::fmod(trackTime_, duration) + animationStart_;
  }
  return std::min(trackTime_ + animationStart_, animationEnd_);
}

bool TrackEntry::IsEmptyAnimation() const noexcept {
  return animation_ == AnimationState::EmptyAnimation();
}

// ---- AnimationState ----

const std::shared_ptr<const Animation>& AnimationState::EmptyAnimation() {
  // One shared instance, recognised by its address and not by its name, so Check and
  // IsEmptyAnimation must compare with this very object.
  static const std::shared_ptr<const Animation> empty =
      std::make_shared<const Animation>("<empty>", 0.0f);
  return empty;
}

AnimationState::AnimationState(std::shared_ptr<AnimationStateData> data) : data_(std::move(data)) {
  if (!data_) throw Base::ArgumentNullException("data");
}

AnimationState::~AnimationState() = default;

std::shared_ptr<const Animation> AnimationState::Find(std::string_view name) const {
  auto animation = data_->SkeletonData()->FindAnimation(name);
  if (!animation)
    throw Base::ArgumentException("Animation not found: " + std::string(name), "animationName");
  return animation;
}

// Compares pointers, so an animation of the same name from other skeleton data is refused.
void AnimationState::Check(const std::shared_ptr<const Animation>& animation) const {
  if (!animation) throw Base::ArgumentNullException("animation");
  if (animation == EmptyAnimation()) return;
  const auto& own = data_->SkeletonData()->Animations();
  if (std::find(own.begin(), own.end(), animation) == own.end())
    throw Base::ArgumentException(
        "The animation '" + animation->Name() + "' is not one of this skeleton's.", "animation");
}

// Grows the list with null slots as needed. The reference is valid only until the tracks are
// resized, so don't hold it across a Drain, whose handlers may add tracks.
std::shared_ptr<TrackEntry>& AnimationState::Track(int trackIndex) {
  if (trackIndex < 0)
    throw Base::ArgumentOutOfRangeException("trackIndex", "Track indices start at 0.");
  if (static_cast<std::size_t>(trackIndex) >= tracks_.size())
    tracks_.resize(static_cast<std::size_t>(trackIndex) + 1);
  return tracks_[static_cast<std::size_t>(trackIndex)];
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(trackIndex)];
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int trackIndex,
                                                     std::shared_ptr<const Animation> animation,
                                                     bool loop, const TrackEntry* last) {
  auto entry = std::make_shared<TrackEntry>();
  entry->trackIndex_ = trackIndex;
  entry->loop_ = loop;
  entry->animationEnd_ = animation->Duration();
  // With no previous entry there is nothing to mix from, so the duration is 0. The animation is
  // still read here, so it is moved into the entry only afterwards.
  entry->mixDuration_ = last != nullptr ? data_->GetMix(*last->animation_, *animation) : 0.0f;
  entry->animation_ = std::move(animation);
  return entry;
}

void AnimationState::Post(Kind kind, const std::shared_ptr<TrackEntry>& entry,
                          SkeletonEvent event) {
  notices_.push_back(Notice{kind, entry, std::move(event)});
}

// Raises the notices in the order posted. The size is read again on each pass, so notices added by
// handlers are raised in this same loop, and the list is cleared only at the end.
void AnimationState::Drain() {
  if (draining_) return;  // the outer drain takes what handlers add
  draining_ = true;
  // Clears the flag on every way out; if it stayed set, later drains would return at once.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{draining_};
  for (std::size_t i = 0; i < notices_.size(); ++i) {
    // A copy, because a growing list would leave a reference dangling. It also keeps the entry
    // alive while its handlers run.
    const Notice notice = notices_[i];  // handlers may add notices
    TrackEntry& entry = *notice.entry;
    auto guarded = [](auto&& raise) {
      try {
        raise();
      } catch (...) {
        Debug::LogException(std::current_exception());
      }
    };
    // The two raises are guarded separately, so an error from the entry's own handlers does not
    // keep the state's handlers from being called.
    auto raise = [&](Base::Event<TrackEntry&>& own, Base::Event<TrackEntry&>& shared) {
      guarded([&] { own.Raise(entry); });
      guarded([&] { shared.Raise(entry); });
    };
    switch (notice.kind) {
      case Kind::Start:
        raise(entry.start_, start_);
        break;
      case Kind::Interrupt:
        raise(entry.interrupt_, interrupt_);
        break;
      case Kind::End:
        raise(entry.end_, end_);
        break;
      case Kind::Dispose:
        raise(entry.dispose_, dispose_);
        break;
      case Kind::Complete:
        raise(entry.complete_, complete_);
        break;
      case Kind::Event:
        guarded([&] { entry.event_.Raise(entry, notice.event); });
        guarded([&] { event_.Raise(entry, notice.event); });
        break;
    }
  }
  notices_.clear();
}

// Queued entries were never current, so they get Dispose without End. Each one is unlinked on the
// way, so a dropped entry that a caller still holds has no Next.
void AnimationState::DisposeNext(TrackEntry& entry) {
  std::shared_ptr<TrackEntry> next = std::move(entry.next_);
  while (next) {
    Post(Kind::Dispose, next);
    next = std::move(next->next_);
  }
}

// Swaps the slot first and posts afterwards; the caller must Drain. The old entry's queue is not
// touched here, so callers drop or unlink it themselves.
void AnimationState::SetCurrent(int trackIndex, std::shared_ptr<TrackEntry> entry, bool interrupt) {
  std::shared_ptr<TrackEntry>& slot = Track(trackIndex);
  std::shared_ptr<TrackEntry> from = std::move(slot);
  slot = entry;
  if (from) {
    if (interrupt) Post(Kind::Interrupt, from);
    // Remembers what was showing, so that the first Apply of the new entry can reset what it
    // leaves unkeyed.
    entry->cutFrom_ = from->animation_;
  }
  Post(Kind::Start, entry);
  if (from) {
    Post(Kind::End, from);
    Post(Kind::Dispose, from);
  }
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex,
                                                         std::string_view animationName,
                                                         bool loop) {
  return SetAnimation(trackIndex, Find(animationName), loop);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex,
                                                         std::shared_ptr<const Animation> animation,
                                                         bool loop) {
  Check(animation);
  std::shared_ptr<TrackEntry>& slot = Track(trackIndex);
  bool interrupt = true;
  std::shared_ptr<TrackEntry> current = slot;
  std::shared_ptr<const Animation> cutFrom;
  if (current) {
    // nextTrackLast_ stays -1 until the first Apply.
    if (current->nextTrackLast_ == -1) {
      // Never applied: it goes without having shown anything.
      cutFrom = current->cutFrom_;
      // With the slot emptied, SetCurrent finds no old entry and does not post these notices
      // twice. NewEntry also gets no previous entry, so the mix duration is 0.
      slot.reset();
      Post(Kind::Interrupt, current);
      Post(Kind::End, current);
      Post(Kind::Dispose, current);
      DisposeNext(*current);
      current.reset();
      interrupt = false;
    } else {
      DisposeNext(*current);
    }
  }
  auto entry = NewEntry(trackIndex, std::move(animation), loop, current.get());
  SetCurrent(trackIndex, entry, interrupt);
  // Hands on the animation that is really on show. If A was applied, then B and C are set before
  // the next Apply, C must reset what A keyed, not B.
  if (cutFrom) entry->cutFrom_ = std::move(cutFrom);
  Drain();
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex,
                                                         std::string_view animationName, bool loop,
                                                         float delay) {
  return AddAnimation(trackIndex, Find(animationName), loop, delay);
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex,
                                                         std::shared_ptr<const Animation> animation,
                                                         bool loop, float delay) {
  Check(animation);
  TrackEntry* last = Track(trackIndex).get();
  if (last != nullptr)
    while (last->next_) last = last->next_.get();
  auto entry = NewEntry(trackIndex, std::move(animation), loop, last);
  // On an empty track the entry becomes current at once, but a delay above 0 still holds it back:
  // Update counts it down and Apply skips the track meanwhile.
  if (last == nullptr) {
    SetCurrent(trackIndex, entry, true);
    Drain();
  } else {
    last->next_ = entry;
    if (delay <= 0) {
      const float duration = last->animationEnd_ - last->animationStart_;
      // Turns the delay into a track time of the previous entry. If that loops over 2 seconds and
      // stands at 3, its pass ends at 2 * (1 + 1) = 4; a mix duration of 0.2 gives 3.8.
      if (duration != 0) {
        if (last->loop_)
          delay += duration * (1 + std::floor(last->trackTime_ / duration));
        else
          delay += std::max(duration, last->trackTime_);
        delay -= entry->mixDuration_;
      } else {
        delay = last->trackTime_;
      }
    }
  }
  entry->delay_ = delay;
  return entry;
}

// Update ends the track once the applied time reaches trackEnd_. That time is -1 before the first
// Apply, so even with a duration of 0 the entry is applied once, which on track 0 resets what the
// old animation keyed.
std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int trackIndex, float mixDuration) {
  auto entry = SetAnimation(trackIndex, EmptyAnimation(), false);
  entry->mixDuration_ = mixDuration;
  entry->trackEnd_ = mixDuration;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int trackIndex, float mixDuration,
                                                              float delay) {
  if (delay <= 0) delay -= mixDuration;
  auto entry = AddAnimation(trackIndex, EmptyAnimation(), false, delay);
  entry->mixDuration_ = mixDuration;
  entry->trackEnd_ = mixDuration;
  return entry;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
  // Each call drains, so handlers may change the tracks in between; hence the index and the fresh
  // size check.
  for (std::size_t i = 0; i < tracks_.size(); ++i)
    if (tracks_[i]) SetEmptyAnimation(static_cast<int>(i), mixDuration);
}

void AnimationState::ClearTrack(int trackIndex) {
  if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return;
  std::shared_ptr<TrackEntry> current = std::move(tracks_[static_cast<std::size_t>(trackIndex)]);
  if (!current) return;
  Post(Kind::End, current);
  Post(Kind::Dispose, current);
  DisposeNext(*current);
  Drain();
}

void AnimationState::ClearTracks() {
  const bool wasDraining = draining_;
  // Makes the Drain in ClearTrack return at once. The old value is put back because a handler may
  // have called this; the outer drain then raises the notices.
  draining_ = true;  // one drain for all tracks
  for (std::size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
  draining_ = wasDraining;
  tracks_.clear();
  Drain();
}

void AnimationState::Update(float deltaTime) {
  deltaTime *= timeScale_;
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    // Keeps the entry alive after its slot is emptied or replaced below.
    std::shared_ptr<TrackEntry> current = tracks_[i];
    if (!current) continue;
    current->animationLast_ = current->nextAnimationLast_;
    current->trackLast_ = current->nextTrackLast_;
    float currentDelta = deltaTime * current->timeScale_;
    if (current->delay_ > 0) {
      current->delay_ -= currentDelta;
      if (current->delay_ > 0) continue;
      // Only the time beyond the delay is played: with 0.3 left and a step of 0.5, the entry
      // advances 0.2.
      currentDelta = -current->delay_;
      current->delay_ = 0;
    }
    if (std::shared_ptr<TrackEntry> next = current->next_) {
      // A queued entry starts once the current one has played to its delay, keeping the excess.
      const float nextTime = current->trackLast_ - next->delay_;
      if (nextTime >= 0) {
        next->delay_ = 0;
        // Converts the excess into state time, adds this step, then applies the new entry's scale.
        // With 0.2 over at scale 2, a step of 0.1 and a new scale of 0.5: (0.1 + 0.1) * 0.5 = 0.1.
        // A current scale of 0 cannot be divided by.
        next->trackTime_ += current->timeScale_ == 0
                                ? 0
                                : (nextTime / current->timeScale_ + deltaTime) * next->timeScale_;
        current->trackTime_ += currentDelta;
        // Unlinks the new entry from the old one; its own queue stays attached to it.
        current->next_.reset();
        SetCurrent(static_cast<int>(i), next, true);
        continue;
      }
    } else if (current->trackLast_ >= current->trackEnd_) {
      tracks_[i].reset();
      Post(Kind::End, current);
      Post(Kind::Dispose, current);
      continue;
    }
    current->trackTime_ += currentDelta;
  }
  Drain();
}

bool AnimationState::Apply(Skeleton& skeleton) {
  bool applied = false;
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    std::shared_ptr<TrackEntry> current = tracks_[i];
    if (!current || current->delay_ > 0) continue;
    applied = true;
    const bool first = i == 0;
    // Must come before the new animation is applied, and happens once per switch. Higher tracks
    // just forget the old animation, leaving its values in the pose.
    if (current->cutFrom_) {
      if (first) current->cutFrom_->ResetUnkeyed(skeleton, current->animation_.get());
      current->cutFrom_.reset();
    }
    const float animationTime = current->AnimationTime();
    fired_.clear();
    current->animation_->Apply(skeleton, current->animationLast_, animationTime, current->loop_,
                               &fired_, 1.0f, first);
    // Needs the previous animationLast_ and trackLast_ to tell what was passed, which the next*
    // fields set below leave alone until Update.
    QueueEvents(*current, animationTime, fired_);
    current->nextAnimationLast_ = animationTime;
    current->nextTrackLast_ = current->trackTime_;
  }
  Drain();
  return applied;
}

void AnimationState::QueueEvents(TrackEntry& entry, float animationTime,
                                 const std::vector<SkeletonEvent>& events) {
  std::shared_ptr<TrackEntry> shared = entry.shared_from_this();
  const float start = entry.animationStart_;
  const float end = entry.animationEnd_;
  const float duration = end - start;
  const float trackLastWrapped = duration > 0 ? std::fmod(entry.trackLast_, duration) : 0.0f;

  // Events before the wrap come before Complete, those after it after.
  std::size_t i = 0;
  // Over a wrap the later times come first. For a 1 second loop going from 0.9 to 1.1 with events
  // at 0.95 and 0.05, this posts 0.95 and stops at 0.05; Complete follows, then 0.05.
  for (; i < events.size(); ++i) {
    const SkeletonEvent& e = events[i];
    if (e.time < trackLastWrapped) break;
    if (e.time > end) continue;
    Post(Kind::Event, shared, e);
  }
  bool complete;
  if (entry.loop_)
    complete = duration == 0 || trackLastWrapped > std::fmod(entry.trackTime_, duration);
  else
    complete = animationTime >= end && entry.animationLast_ < end;
  if (complete) Post(Kind::Complete, shared);
  for (; i < events.size(); ++i) {
    if (events[i].time < start) continue;
    Post(Kind::Event, shared, events[i]);
  }
}

}  // namespace Platform
