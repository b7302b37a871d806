/*
 * Runs the hint as a small timer driven by Update: a countdown runs out, one slide or arrow
 * starts, and tweenInProgress holds off the next. A slide's completion callback clears that flag
 * and sets the countdown to downtime, which makes the loop. The arrow path leaves the flag set,
 * because the arrow repeats by itself. Both paths get their two objects through FindEnds, so a
 * missing end delays either kind in the same way.
 */
#include "games/safari/world/Hint.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "games/safari/kit/GUIDStorage.h"
#include "games/safari/world/detail/ObjectPath.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"

namespace Velmoor::App::Safari {

void Hint::Resolve() {
  GameObject()->SetActive(false);
  _onResolvedEvent.Invoke();
}

void Hint::OnEnable() {
  timeBeforeStart = delay;
  sprite = GetComponentInChildren<Platform::SpriteRenderer>(true);
  HideSprite();
  _onHintedEvent.Invoke();
}

void Hint::HideSprite() {
  if (sprite) sprite->SetEnabled(false);
}

void Hint::Update() {
  const float dt = Platform::Time::DeltaTime();
  timeBeforeStart -= dt;
  // Hides the sprite once it has rested at the end point for longer than delayBeforeShutdown. With
  // the default 0 this happens in the first Update with a positive delta after the slide's end.
  if (!tweenInProgress) {
    timeSinceTweenEnd += dt;
    if (timeSinceTweenEnd > delayBeforeShutdown) HideSprite();
  }
  if (timeBeforeStart > 0.0f || tweenInProgress) return;
  if (_arrowPrefab) {
    HideSprite();
    ShowArrow();
  } else {
    StartSlide();
  }
}

bool Hint::FindEnds(Platform::Ref<Platform::GameObject>& from,
                    Platform::Ref<Platform::GameObject>& to) {
  from = GUIDSystem::Get(fromGUID);
  to = GUIDSystem::Get(toGUID);
  const std::string path = detail::PathOf(GameObject());
  if (!from) {
    Quarn::LogUtil::LogError("Trying to start tween " + path + " but from with GUID " + fromGUID +
                             " doesn't exists");
  }
  if (!to) {
    Quarn::LogUtil::LogError("Trying to start tween " + path + " but to with GUID " + toGUID +
                             " doesn't exists");
  }
  if (from && to) return true;
  // Nothing to point at: the next try comes after the usual pause, not every frame.
  timeBeforeStart = downtime;
  return false;
}

void Hint::StartSlide() {
  Platform::Ref<Platform::GameObject> from;
  Platform::Ref<Platform::GameObject> to;
  if (!FindEnds(from, to)) return;
  if (sprite) sprite->SetEnabled(true);
  tweenInProgress = true;
  const Platform::Vector3 start = from->Transform()->Position();
  const Platform::Vector3 end = to->Transform()->Position();
  Transform()->SetPosition(start);
  // The speed is constant, so longer ways take longer: 6 units at speed 3 slide for 2 seconds. A
  // zero or negative speed gives duration 0 instead of a division by zero.
  const float duration =
      translationSpeed > 0.0f ? Platform::Vector3::Distance(start, end) / translationSpeed : 0.0f;
  const Platform::Ref<Hint> self(this);
  _slide = Platform::Tweens::Move(Transform(), end, duration).SetEase(easing).OnComplete([self] {
    if (!self) return;
    self->tweenInProgress = false;
    self->timeSinceTweenEnd = 0.0f;
    self->timeBeforeStart = self->downtime;
  });
}

void Hint::ShowArrow() {
  // Returns with the countdown still run out, so Update tries again each frame until the GUID
  // storage is ready.
  if (!GUIDStorage::IsInstantiated() || !GUIDStorage::Current()->IsInitialized()) return;
  Platform::Ref<Platform::GameObject> from;
  Platform::Ref<Platform::GameObject> to;
  if (!FindEnds(from, to)) return;
  const Platform::Ref<Platform::GameObject> arrow =
      Quarn::Engine::EngineUtil::Clone(_arrowPrefab, Transform(), Platform::Vector3::Zero());
  _arrow = arrow->GetComponentInChildren<TutorialArrowWithHand>(true);
  if (!_arrow) return;
  const Platform::Vector3 a = from->Transform()->Position();
  const Platform::Vector3 b = to->Transform()->Position();
  // Measured in the x-y plane, so a difference in depth between the ends does not lengthen the
  // arrow's run.
  const float distance = Platform::Vector2::Distance({a.x, a.y}, {b.x, b.y});
  _arrow->Init(from->Transform(), to->Transform(),
               translationSpeed > 0.0f ? distance / translationSpeed : 0.0f, downtime);
  _arrow->Show();
  tweenInProgress = true;
}

}  // namespace Velmoor::App::Safari
