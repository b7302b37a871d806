/*
 * Shows an experiment by a fly-in or in place, and reports when it has arrived and when its
 * element is caught. Both shows activate the object first and invoke the start events last. Only
 * the fly-in uses the tween sequence, whose final step raises OnEndShow, so a host must not wait
 * for that event after the in-place show.
 */
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"

#include <utility>

#include "framework/engine/Extensions.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Chemistry {

namespace {

constexpr const char* kFromTeleport = "FromTeleport";

}  // namespace

void ChemistryMiniGameInformer::CommandShow(const Platform::Vector3& start,
                                            const Platform::Vector3& end) {
  GameObject()->SetActive(true);
  const Platform::Ref<ChemistryMiniGameInformer> self(this);
  RotateAndMove(start, end, ShowDuration, [self] {
    if (self) self->OnEndShow.Raise(self);
  });
  InvokeStartEvents();
}

void ChemistryMiniGameInformer::CommandShow() {
  GameObject()->SetActive(true);
  // Animators without the parameter are left alone, so an asset may mix both kinds.
  for (const Platform::Ref<Platform::Animator>& animator :
       GetComponentsInChildren<Platform::Animator>(true))
    if (Velmoor::Lib::Extensions::Extensions::ContainsParam(animator, kFromTeleport))
      animator->SetBool(kFromTeleport, true);
  InvokeStartEvents();
}

void ChemistryMiniGameInformer::RotateAndMove(const Platform::Vector3& start,
                                              const Platform::Vector3& end, float duration,
                                              Base::Action<> callback) {
  const Platform::Ref<Platform::Transform> transform = Transform();
  transform->SetPosition(start);
  transform->SetLocalScale(Platform::Vector3(0, 0, 0));
  // A sequence still running would go on moving the same transform against the new one.
  _showSequence.Kill();
  // Move, scale and turn run side by side, so the whole takes one duration: at 0.25 s of 0.5 s the
  // object is halfway, at scale 0.5 and turned by 180 degrees. FastBeyond360 is needed because the
  // shortest way to 360 degrees is no turn.
  _showSequence =
      Platform::Tweens::Sequence()
          .Append(Platform::Tweens::Move(transform, end, duration).SetEase(Platform::Ease::Linear))
          .Join(Platform::Tweens::Scale(transform, Platform::Vector3(1, 1, 1), duration)
                    .SetEase(Platform::Ease::Linear))
          .Join(Platform::Tweens::Rotate(transform, Platform::Vector3(0, 0, 360), duration,
                                         Platform::RotateMode::FastBeyond360)
                    .SetEase(Platform::Ease::Linear))
          .SetTarget(Platform::Ref<Platform::Object>(GameObject()));
  // Appended rather than joined, so it runs after the three tweens end.
  if (callback) _showSequence.AppendCallback(std::move(callback));
}

void ChemistryMiniGameInformer::CommandFinish() {
  if (OnElementCatched.HasSubscribers()) OnElementCatched.Raise(Platform::Ref(this));
}

void ChemistryMiniGameInformer::InvokeStartEvents() {
  for (Velmoor::Lib::Animation::DelayedEngineEvent& event : _onStartEvents) event.Invoke();
}

// Stops the tweens from reaching for a transform that is going away.
void ChemistryMiniGameInformer::OnDestroy() { _showSequence.Kill(); }

}  // namespace Velmoor::App::Chemistry
