#pragma once
// The tweening library's state: its pooled tweens, settings and per-frame update.
//
// Tweens::* (platform/tween/Tweens.h) works on the current manager: the innermost one made
// explicitly and still alive, or else the one of the current engine. An engine's manager belongs
// to its "Tweens" extension (TweenExtension.h) and moves its tweens in the engine's frame: Normal
// tweens in Phase::Tweens, Late ones in Phase::Layout (the first phase after LateUpdate), Fixed
// ones in Phase::Physics (each fixed step). When the engine ends, its tweens are dropped silently;
// the next engine's manager starts from the default settings. An explicit manager needs no
// engine: its owner calls Update each frame (tests, tools).
//
// Frames: a tween made before a manager's update runs moves in it; one made during the update
// (in a callback) first moves in the next. A tween whose frame time is 0 (a scaled tween while
// the time scale is 0) does not move and runs no callback.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenExtension.h"

namespace Platform {

namespace detail {
struct TweenCore;
struct TweenOps;
}  // namespace detail

class TweenManager {
 public:
  // A manager driven by its owner's Update calls; current until destroyed.
  TweenManager();
  // Kills its tweens without callbacks.
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Throws Base::InvalidOperationException when there is neither an explicit manager nor an
  // engine with the "Tweens" extension.
  static TweenManager& Current();

  // One frame for the tweens of `updateType`: scaled tweens advance by `scaledDeltaTime`,
  // independent ones by `unscaledDeltaTime` (both times the library's TimeScale). Not
  // re-entrant; negative or non-finite times throw Base::ArgumentOutOfRangeException.
  void Update(float scaledDeltaTime, float unscaledDeltaTime) {
    Update(UpdateType::Normal, scaledDeltaTime, unscaledDeltaTime);
  }
  void Update(UpdateType updateType, float scaledDeltaTime, float unscaledDeltaTime);

  // Room for this many live tweeners and sequences, made now. Past it the pools grow, with one
  // warning per growth.
  void SetTweensCapacity(int tweeners, int sequences);
  int TweenersCapacity() const noexcept { return tweenerCapacity_; }
  int SequencesCapacity() const noexcept { return sequenceCapacity_; }

  // Ease of new tweeners (sequences start Linear). Default OutQuad.
  Ease DefaultEase() const noexcept { return defaultEase_; }
  void SetDefaultEase(Ease ease) noexcept { defaultEase_ = ease; }
  bool DefaultAutoKill() const noexcept { return defaultAutoKill_; }
  void SetDefaultAutoKill(bool autoKill) noexcept { defaultAutoKill_ = autoKill; }
  // Speed of every tween of this manager, scaled and independent alike. Default 1; negative or
  // non-finite values throw Base::ArgumentOutOfRangeException.
  float TimeScale() const noexcept { return timeScale_; }
  void SetTimeScale(float timeScale);

  // Top-level tweens (not nested in sequences) alive / alive and playing.
  int TotalActiveTweens() const;
  int TotalPlayingTweens() const;

 private:
  friend struct detail::TweenOps;
  friend ExtensionEntry TweenExtension();
  struct EngineBinding;
  struct BoundTag {};
  explicit TweenManager(BoundTag);

  // Defers freeing killed tweens while callbacks may still be running on them.
  class Scope {
   public:
    explicit Scope(TweenManager& manager) : manager_(manager) { ++manager_.depth_; }
    ~Scope() {
      if (--manager_.depth_ == 0) manager_.Flush();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    TweenManager& manager_;
  };

  detail::TweenCore& Acquire(bool sequence);
  // Kills `core` (and what is nested in it); OnKill runs when `notify`.
  void Kill(detail::TweenCore& core, bool notify);
  void Flush();
  void Grow(bool sequence);
  void Advance(detail::TweenCore& core, double dt);

  std::vector<std::unique_ptr<detail::TweenCore>> storage_;
  std::vector<detail::TweenCore*> free_;
  std::vector<detail::TweenCore*> active_;  // top-level and nested-to-be-removed, in creation order
  std::vector<detail::TweenCore*> dead_;    // killed, freed when no callback runs
  std::vector<detail::TweenCore*> freeing_;  // the batch being freed
  int tweenerCapacity_ = 200;
  int sequenceCapacity_ = 50;
  int tweenersInUse_ = 0;
  int sequencesInUse_ = 0;
  Ease defaultEase_ = Ease::OutQuad;
  bool defaultAutoKill_ = true;
  float timeScale_ = 1.0f;
  int depth_ = 0;
  bool updating_ = false;
  bool needsCompaction_ = false;
  bool explicit_ = true;
};

}  // namespace Platform
