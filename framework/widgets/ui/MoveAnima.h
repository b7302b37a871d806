#pragma once
// MoveAnima: moves its object by Offset from the local position it had when created (Do) and
// back (Undo), each over Duration with Easing, raising OnCompleted at the end of either move. Do
// raises _onStart first. The running move is killed when the component is destroyed.

#include "framework/widgets/ui/Anima.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Quarn::Engine::UI {

class MoveAnima : public Anima {
 public:
  MoveAnima() = default;

  Platform::Vector3 Offset{0.0f, 1.0f, 0.0f};
  float Duration = 1.0f;
  Platform::Ease Easing = Platform::Ease::Linear;

  // Do.
  void Invoke() override { Do(); }
  void Invoke(bool doOrUndo);
  void Do();
  void Undo();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  void MoveTo(const Platform::Vector3& position);

  Platform::Vector3 _defaultPos;
  Platform::Tween _tween;
};

}  // namespace Quarn::Engine::UI
