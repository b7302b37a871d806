#include "framework/widgets/effects/VisualEffect.h"

#include "platform/engine/GameObject.h"

namespace Quarn {

void VisualEffect::OnStart() {
  state_ = Reo::TaskState::Active;
  isEffectPlaying_ = true;
  GameObject()->SetActive(true);
}

void VisualEffect::Stop(bool isCancelled) {
  if (state_ != Reo::TaskState::Active) return;
  state_ = Reo::TaskState::None;
  const Base::Any context = context_;
  end_.Raise(*this, context, isCancelled);
}

void VisualEffect::OnHostRemoved() { Dispose(); }

Platform::Routine VisualEffect::Precache() {
  if (isPrecached_) return {};
  isPrecached_ = true;
  return _precache();
}

void VisualEffect::TaskUpdate() {
  if (!Platform::Ref<VisualEffect>(this)) {
    Stop(false);
    return;
  }
  _taskUpdate();
}

void VisualEffect::OnDestroy() {
  PooledComponent::OnDestroy();
  Stop(true);
}

}  // namespace Quarn
