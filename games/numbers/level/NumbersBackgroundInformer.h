#pragma once
// A level's background view: its authored start and finale events, the target circle that
// centres the exit fade, and three events its animations raise (hedgehog happy and sad, animation
// finished).

#include <vector>

#include "base/Event.h"
#include "games/numbers/level/PuzzleNumberInformer.h"
#include "platform/physics/2d/CircleCollider2D.h"

namespace Velmoor::App::Numbers {

class NumbersBackgroundInformer : public PuzzleNumberInformer {
 public:
  NumbersBackgroundInformer() = default;

  const Platform::Ref<Platform::CircleCollider2D>& TargetCircleCollider2D() const noexcept {
    return _targetCircleCollider2D;
  }
  Base::Event<>& OnInvokePlayHedgehogHappy() noexcept { return onInvokePlayHedgehogHappy_; }
  Base::Event<>& OnInvokePlayHedgehogSad() noexcept { return onInvokePlayHedgehogSad_; }
  Base::Event<>& OnAnimationFinished() noexcept { return onAnimationFinished_; }

  // Each delayed event in order, each after its own delay.
  void InvokeLevelStarted();
  void InvokeOnAllObjectsCompleted();
  // Called by the background's animations and authored event slots.
  void InvokePlayHedgehogHappy();
  void InvokePlayHedgehogSad();
  void InvokeAnimationFinished();

  // The document's fields.
  std::vector<DelayedEngineEvent> _onLevelStarted;
  std::vector<DelayedEngineEvent> _onAllObjectsCompleted;
  Platform::Ref<Platform::CircleCollider2D> _targetCircleCollider2D;

 private:
  Base::Event<> onInvokePlayHedgehogHappy_;
  Base::Event<> onInvokePlayHedgehogSad_;
  Base::Event<> onAnimationFinished_;
};

}  // namespace Velmoor::App::Numbers
