/*
 * Turns trigger and pointer events into events for the location, and plays the tweens of the maze
 * pictures and panel icons. Entering a picture's trigger opens a stay and subscribes to the fixed
 * update; each step then raises the seconds so far, and leaving closes the stay. The listener
 * decides when a stay is long enough and answers with Collected or AbortCollect, which both end
 * the step subscription and mute the later exit. Panel icons have no such cycle: their owner calls
 * Activate and Complete. Both classes animate around a base scale read once at construction.
 */
#include "english/locations/labyrinth/LabyrinthItemController.h"

#include <algorithm>

#include "framework/core/services/IService.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale {

namespace {

// Scale to 0.9, then 1.2 times the base, then back, 0.2 s each.
Platform::Tween Bounce(const Platform::Ref<Platform::Transform>& transform,
                       Platform::Vector3 base) {
  // The three targets are absolute, so a bounce started after an earlier one was cut short still
  // ends on the base. With a base of 2 the scale goes to 1.8, then 2.4, then 2, in 0.6 s.
  return Platform::Tweens::Sequence()
      .Append(Platform::Tweens::Scale(transform, base * 0.9f, 0.2f))
      .Append(Platform::Tweens::Scale(transform, base * 1.2f, 0.2f))
      .Append(Platform::Tweens::Scale(transform, base, 0.2f));
}

Platform::Tween Fade(const Platform::Ref<Platform::SpriteRenderer>& sprite, float alpha,
                     float duration) {
  // The setter changes alpha alone, so the sprite's tint survives the fade. Both lambdas test the
  // sprite because it can be gone while the tween still runs.
  return Platform::Tweens::ToTarget(
      sprite, [sprite] { return sprite ? sprite->Color().a : 0.0f; },
      [sprite](float a) {
        if (!sprite) return;
        auto color = sprite->Color();
        color.a = a;
        sprite->SetColor(color);
      },
      alpha, duration);
}

}  // namespace

LabyrinthItemController::LabyrinthItemController(Platform::Ref<WordDescription> word,
                                                 Platform::Ref<LabyrinthItemHierarchy> hierarchy,
                                                 Platform::Vector2Int position)
    : _word(std::move(word)),
      _hierarchy(std::move(hierarchy)),
      _eventEvent(Quarn::Service::IService::Get<EngineEventProxy>()),
      _position(position) {
  if (!_hierarchy) return;
  if (_hierarchy->SpriteRenderer) {
    if (_word)
      _hierarchy->SpriteRenderer->SetSprite(Quarn::Engine::AssetProvider::Get(_word->Sprite));
    // Read before any bounce runs; a later reading could catch the sprite in mid-animation and
    // make that size permanent.
    _baseScale = _hierarchy->SpriteRenderer->Transform()->LocalScale();
  }
  _enter = _hierarchy->TriggerEnter.Subscribe(this, &LabyrinthItemController::HandleTriggerEnter);
  _exit = _hierarchy->TriggerExit.Subscribe(this, &LabyrinthItemController::HandleTriggerExit);
  if (_hierarchy->Button)
    _tap = _hierarchy->Button->PointerUp.Subscribe(this, &LabyrinthItemController::HandlePointerUp);
}

// Dispose stops the running step and the tweens. The trigger and tap subscriptions hold this
// object's address, so they must end here as well.
LabyrinthItemController::~LabyrinthItemController() {
  Dispose();
  _enter.Dispose();
  _exit.Dispose();
  _tap.Dispose();
}

std::string LabyrinthItemController::NameTextTid() const {
  return _word ? _word->FirstNameTid() : std::string();
}

Platform::Vector3 LabyrinthItemController::WorldPosition() const {
  return _hierarchy && _hierarchy->SpriteRenderer
             ? _hierarchy->SpriteRenderer->Transform()->Position()
             : Platform::Vector3{};
}

// The stay ends before the collider goes off: should that cause a trigger exit, HandleTriggerExit
// finds nothing in progress and sends no abort for a picture already collected.
void LabyrinthItemController::Collected() {
  _collectInProgress = false;
  _step.Dispose();
  if (!_hierarchy) return;
  if (_hierarchy->Collider2d) _hierarchy->Collider2d->SetEnabled(false);
  // Kept apart from _animateSequence, so a tap that kills the bounce does not stop the fade.
  if (_hierarchy->SpriteRenderer) _hideTween = Fade(_hierarchy->SpriteRenderer, 0, 0.3f);
  if (_hierarchy->Fx) _hierarchy->Fx->SetActive(true);
}

void LabyrinthItemController::AbortCollect() {
  _collectInProgress = false;
  _step.Dispose();
}

void LabyrinthItemController::Dispose() {
  _step.Dispose();
  _hideTween.Kill();
  _animateSequence.Kill();
}

void LabyrinthItemController::HandleTriggerEnter() {
  _collectInProgress = true;
  _collectStart = Platform::Time::Time();
  // Drops the subscription of an earlier stay, so that a repeated enter does not report twice per
  // physics step.
  _step.Dispose();
  if (_eventEvent)
    _step = _eventEvent->FixedUpdated().Subscribe(this, &LabyrinthItemController::HandleUpdated);
  _collectStarted.Raise(*this);
}

void LabyrinthItemController::HandleTriggerExit() {
  // A stay that the listener has already ended through Collected or AbortCollect must not be
  // reported as aborted too.
  if (!_collectInProgress) return;
  _collectInProgress = false;
  _step.Dispose();
  _collectAborted.Raise(*this);
}

void LabyrinthItemController::HandleUpdated() {
  // The listener may end the stay from inside this call, so nothing after it relies on the stay
  // still being open.
  if (_collectInProgress) _collect.Raise(*this, Platform::Time::Time() - _collectStart);
}

void LabyrinthItemController::HandlePointerUp(Platform::PointerEventData& data) {
  if (data.Dragging()) return;
  _hintRequested.Raise(NameTextTid());
  _animateSequence.Kill();
  if (_hierarchy && _hierarchy->SpriteRenderer)
    _animateSequence = Bounce(_hierarchy->SpriteRenderer->Transform(), _baseScale);
}

LabyrinthLocationCollectItemController::LabyrinthLocationCollectItemController(
    Platform::Ref<LabyrinthLocationCollectItemHierarchy> hierarchy,
    Platform::Ref<WordDescription> word)
    : _hierarchy(std::move(hierarchy)), _word(std::move(word)) {
  if (!_hierarchy) return;
  if (const auto& sprite = _hierarchy->SpriteRenderer) {
    if (_word) sprite->SetSprite(Quarn::Engine::AssetProvider::Get(_word->Sprite));
    sprite->SetColor({1, 1, 1, 0.3f});
    _baseScale = sprite->Transform()->LocalScale();
  }
  if (_hierarchy->Button)
    _tap = _hierarchy->Button->PointerUp.Subscribe(
        this, &LabyrinthLocationCollectItemController::HandlePointerUp);
}

LabyrinthLocationCollectItemController::~LabyrinthLocationCollectItemController() {
  Dispose();
  _tap.Dispose();
}

void LabyrinthLocationCollectItemController::Activate() {
  const auto sprite = _hierarchy ? _hierarchy->SpriteRenderer : nullptr;
  if (!sprite) return;
  // The fade and the growth to 1.3 times the base share the first 0.3 s, and the return to the
  // base takes 0.2 s more.
  _animateSequence =
      Platform::Tweens::Sequence()
          .Append(Fade(sprite, 1, 0.3f))
          .Join(Platform::Tweens::Scale(sprite->Transform(), _baseScale * 1.3f, 0.3f))
          .Append(Platform::Tweens::Scale(sprite->Transform(), _baseScale, 0.2f));
}

void LabyrinthLocationCollectItemController::Complete() {
  if (!_hierarchy) return;
  if (_hierarchy->CheckMark) _hierarchy->CheckMark->SetActive(true);
  const auto sprite = _hierarchy->SpriteRenderer;
  if (!sprite) return;
  const auto material = sprite->Material();
  // The lambda holds the material itself, not this controller. The silhouette value runs from 0 to
  // 1 in 0.4 s while the icon grows, then the icon shrinks back in 0.2 s.
  _animateSequence =
      Platform::Tweens::Sequence()
          .Append(Platform::Tweens::To(
              [material](float value) {
                if (material) material->SetFloat(SilhouetteLerp, value);
              },
              0.0f, 1.0f, 0.4f))
          .Join(Platform::Tweens::Scale(sprite->Transform(), _baseScale * 1.3f, 0.4f))
          .Append(Platform::Tweens::Scale(sprite->Transform(), _baseScale, 0.2f));
}

void LabyrinthLocationCollectItemController::Dispose() { _animateSequence.Kill(); }

void LabyrinthLocationCollectItemController::HandlePointerUp(Platform::PointerEventData& data) {
  if (data.Dragging()) return;
  _hintRequested.Raise(_word ? _word->FirstNameTid() : std::string());
  _animateSequence.Kill();
  if (_hierarchy && _hierarchy->SpriteRenderer)
    _animateSequence = Bounce(_hierarchy->SpriteRenderer->Transform(), _baseScale);
}

}  // namespace Velmoor::App::Wordvale
