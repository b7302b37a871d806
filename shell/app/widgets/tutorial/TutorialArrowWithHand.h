#pragma once
// TutorialArrowWithHand: shows a young child what to drag where: an arrow from a start transform
// to a target and a hand that slides along it pass after pass (_moveTime each), pausing
// _hideTime between passes. The arrow and the hand follow the transforms as they move. OnHide is
// raised at the end of every pass and by HideAndDestroy. A pass ends the routine when the start
// or the target is destroyed. Made inactive from a template by Create; Show starts it, Hide stops
// it (Show may be called again). Main thread only.

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class LineRenderer;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

class TutorialArrowWithHand : public Platform::MonoBehaviour {
 public:
  static constexpr int kShaftPoints = 20;

  TutorialArrowWithHand() = default;

  // A copy of the template's object (not shown, not started) set to these values.
  static Platform::Ref<TutorialArrowWithHand> Create(
      const Platform::Ref<Platform::GameObject>& templateObject,
      Platform::Ref<Platform::Transform> start, Platform::Ref<Platform::Transform> finish,
      float moveTime, float hideTime);

  void Init(Platform::Ref<Platform::Transform> start, Platform::Ref<Platform::Transform> finish,
            float moveTime, float hideTime);
  void SetTarget(Platform::Ref<Platform::Transform> finish) { _finish = std::move(finish); }
  void Show();
  void Hide();
  void HideAndDestroy();
  // The head at start + (finish − start) × fraction, pointing along the arrow; the shaft 20
  // points from the start, as long as that less the head's length (never negative).
  void RedrawArrow(float fraction);

  Base::Event<>& OnHide() noexcept { return onHide_; }
  const Platform::Ref<Platform::GameObject>& Hand() const noexcept { return _hand; }

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Routine Showing();

  Platform::Ref<Platform::LineRenderer> _arrowBody;
  Platform::Ref<Platform::Transform> _arrowHead;
  float _arrowHeadLenght = 0.0f;
  Platform::Ref<Platform::GameObject> _hand;
  Platform::Ref<Platform::Transform> _start;
  Platform::Ref<Platform::Transform> _finish;
  float _moveTime = 1.0f;
  float _hideTime = 1.0f;
  Base::Event<> onHide_;
  Platform::Coroutine _showing;
};

}  // namespace Velmoor::App
