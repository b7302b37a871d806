#pragma once
// SequenceInvokeAnima: runs the animations of _animas one after another. Invoke raises _onStart
// and starts the first; each member's completion starts the next one, _deltaDelay seconds of
// real time later when that is positive; after the last one the sequence raises OnCompleted.
// Enabling invokes it when _onEnable is set; disabling kills a pending delay (the running member
// goes on, but the chain ends). A member listed twice continues after its first place; a member
// destroyed before it completes ends the chain there.

#include <vector>

#include "framework/widgets/ui/Anima.h"
#include "platform/tween/Tween.h"

namespace Quarn::Engine::UI {

class SequenceInvokeAnima : public Anima {
 public:
  SequenceInvokeAnima() = default;

  void Invoke() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  void StartMember(const Platform::Ref<Anima>& member);
  void MemberCompleted(const Platform::Ref<Anima>& member);

  std::vector<Platform::Ref<Anima>> _animas;
  float _deltaDelay = 3.0f;
  bool _onEnable = true;
  Platform::Tween _tween;
};

}  // namespace Quarn::Engine::UI
