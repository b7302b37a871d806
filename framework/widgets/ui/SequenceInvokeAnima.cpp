/*
 * Chains animations through their completion events: each member's handler looks up its successor
 * by position in the list and starts it, directly or through a delayed call. That call is kept in
 * _tween so that OnDisable can kill it.
 */
#include "framework/widgets/ui/SequenceInvokeAnima.h"

#include <memory>

#include "framework/collections/ArrayExtAccess.h"
#include "framework/engine/TweenUtil.h"
#include "platform/tween/Tweens.h"

namespace Quarn::Engine::UI {

void SequenceInvokeAnima::OnEnable() {
  if (_onEnable) Invoke();
}

void SequenceInvokeAnima::OnDisable() { TweenUtil::TryKill(_tween); }

void SequenceInvokeAnima::Invoke() {
  _onStart.Invoke();
  const Platform::Ref<Anima> first = Collections::ArrayExt::GetSafeWithClamp(_animas, 0);
  if (first) StartMember(first);
}

void SequenceInvokeAnima::StartMember(const Platform::Ref<Anima>& member) {
  // One-shot: the handler removes itself when the member completes.
  auto subscription = std::make_shared<Base::Subscription>();
  // The subscription sits in shared storage because the handler is built before Subscribe returns
  // it.
  const Platform::Ref<SequenceInvokeAnima> self(this);
  *subscription = member->OnCompleted().Subscribe([self, member, subscription] {
    subscription->Dispose();
    if (self) self->MemberCompleted(member);
  });
  // Comes after subscribing, since a member may complete within this very call.
  member->Invoke();
}

void SequenceInvokeAnima::MemberCompleted(const Platform::Ref<Anima>& member) {
  const int i = Collections::ArrayExt::IndexOf(_animas, member);
  const int next = i + 1;
  // With three members, index 1 leads on to 2, while index 2 gives 3 and ends the sequence.
  if (next < static_cast<int>(_animas.size())) {
    const Platform::Ref<Anima> nextMember = _animas[static_cast<std::size_t>(next)];
    const Platform::Ref<SequenceInvokeAnima> self(this);
    if (_deltaDelay > 0.0f) {
      _tween = Platform::Tweens::DelayedCall(_deltaDelay, [self, nextMember] {
        if (self && nextMember) self->StartMember(nextMember);
      });
    } else if (nextMember) {
      StartMember(nextMember);
    }
    return;
  }
  InvokeOnCompleted();
}

}  // namespace Quarn::Engine::UI
