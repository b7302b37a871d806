#pragma once
// The view at the root of every element experiment: the contract between the host (the root
// screen) and the experiment's own logic. The host makes a new instance per showing, parents it,
// sets ChemistryCamera (so experiment components may read it when they start), subscribes and
// calls one CommandShow: the fly-in (0.5 s from nothing to full size with one full turn, then
// OnEndShow) from the table, the next-element control and the learning plan, or the in-place
// show of the teleport's replay, which sets "FromTeleport" on every animator below that has it.
// Both invoke the start events, each after its own unscaled delay, without waiting for the
// fly-in. The experiment calls CommandFinish (directly or from an event bound in the asset)
// when the element is caught; the host then closes it.

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/engine/animation/AnimationParameterRandomizer.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/MonoInformerBase.h"

#include <vector>

namespace Platform {
class Camera;
}

namespace Velmoor::App::Chemistry {

class ChemistryMiniGameInformer final : public MonoInformerBase {
 public:
  static constexpr float ShowDuration = 0.5f;

  ChemistryMiniGameInformer() = default;

  // The fly-in show.
  void CommandShow(const Platform::Vector3& start, const Platform::Vector3& end);
  // The teleport's in-place show.
  void CommandShow();
  // From start at scale 0 to end at full scale with one turn about the view axis, linear, then
  // the callback.
  void RotateAndMove(const Platform::Vector3& start, const Platform::Vector3& end, float duration,
                     Base::Action<> callback);
  // The element is caught: OnElementCatched when someone listens.
  void CommandFinish();

  Base::Event<const Platform::Ref<ChemistryMiniGameInformer>&> OnElementCatched;
  Base::Event<const Platform::Ref<ChemistryMiniGameInformer>&> OnEndShow;
  // The root screen's camera; set by the host before the first frame.
  Platform::Ref<Platform::Camera> ChemistryCamera;

  // The document's field: (delay, event) pairs invoked on every show.
  std::vector<Velmoor::Lib::Animation::DelayedEngineEvent> _onStartEvents;

 protected:
  void OnDestroy() override;

 private:
  void InvokeStartEvents();

  Platform::Sequence _showSequence;
};

}  // namespace Velmoor::App::Chemistry
