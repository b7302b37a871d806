/*
 * Turns pointer events on one pencil into selection and drag events, and builds the tweens that
 * slide it out and back. SetPosition has to run before Move, because it records the resting
 * position and scale of the inner root that Move works from. Scrolling changes the outer transform
 * while Move changes the inner root, so the two don't overwrite each other.
 */
#include "english/locations/drawing/DrawingLevelPencilController.h"

#include "english/locations/drawing/DrawingPencilHierarchies.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Wordvale {

using Platform::PointerEventData;
namespace Tw = Platform::Tweens;

// The hierarchy must not be null, as it is dereferenced at once; its sprite, button, root and
// audio source may be missing.
DrawingLevelPencilController::DrawingLevelPencilController(
    Platform::Ref<DrawingLevelPencilHierarchy> hierarchy,
    Velmoor::Wordvale::Drawing::DrawingPencil pencil)
    : _hierarchy(std::move(hierarchy)), _pencil(std::move(pencil)) {
  _transform = _hierarchy->Transform();
  if (_pencil.SelectPencilClip.IsNotNull())
    _selectClip = Quarn::Engine::AssetProvider::GetOrNull(_pencil.SelectPencilClip);
  if (_hierarchy->Sprite && _pencil.Sprite) _hierarchy->Sprite->SetSprite(_pencil.Sprite);
  if (const auto& button = _hierarchy->Button) {
    subscriptions_.push_back(
        button->PointerUp.Subscribe([this](PointerEventData& data) { HandleClicked(data); }));
    // The lock is read for each event, so SetLocked takes effect at once without resubscribing.
    subscriptions_.push_back(button->BeginDrag.Subscribe([this](PointerEventData& data) {
      if (!_locked) beginDrag_.Raise(data);
    }));
    subscriptions_.push_back(button->Drag.Subscribe([this](PointerEventData& data) {
      if (!_locked) drag_.Raise(data);
    }));
    subscriptions_.push_back(button->EndDrag.Subscribe([this](PointerEventData& data) {
      if (!_locked) endDrag_.Raise(data);
    }));
  }
}

DrawingLevelPencilController::~DrawingLevelPencilController() { Dispose(); }

void DrawingLevelPencilController::SetPosition(const Platform::Vector3& position) {
  _transform->SetPosition(position);
  if (const auto& root = _hierarchy->PencilRoot) {
    _savedPosition = root->LocalPosition();
    _savedScale = root->LocalScale();
  }
}

float DrawingLevelPencilController::GetPositionY() const { return _transform->Position().y; }

void DrawingLevelPencilController::SetPositionY(float y) {
  Platform::Vector3 position = _transform->Position();
  position.y = y;
  _transform->SetPosition(position);
}

Platform::Sequence DrawingLevelPencilController::Move(bool enabled) {
  Platform::Sequence sequence = Tw::Sequence();
  const auto& root = _hierarchy->PencilRoot;
  if (!root) return sequence;
  // Restores the resting scale at once, so that a pulse cut short doesn't leave the pencil at,
  // say, 0.8 of its size.
  root->SetLocalScale(_savedScale);
  if (!enabled) {
    sequence.Append(
        Tw::LocalMove(root, _savedPosition, MoveDuration).SetEase(Platform::Ease::OutBack));
    return sequence;
  }
  // The target is measured from the saved position, not the current one, so selecting twice
  // doesn't drift: a resting x of 1.0 gives 0.6 both times.
  sequence.Append(
      Tw::LocalMove(root, _savedPosition + Platform::Vector3(SelectedOffsetX, 0, 0), MoveDuration)
          .SetEase(Platform::Ease::OutBack));
  // The pulse runs beside the slide and lasts as long: 0.08 + 0.16 + 0.16 = 0.4 s, which is
  // MoveDuration.
  sequence.Join(Tw::Sequence()
                    .Append(Tw::Scale(root, _savedScale * 0.8f, 0.08f))
                    .Append(Tw::Scale(root, _savedScale * 1.2f, 0.16f))
                    .Append(Tw::Scale(root, _savedScale, 0.16f)));
  if (_hierarchy->AudioSource && _selectClip) _hierarchy->AudioSource->PlayOneShot(_selectClip);
  return sequence;
}

void DrawingLevelPencilController::HandleClicked(PointerEventData& eventData) {
  if (_locked || eventData.Dragging()) return;
  colorSelected_.Raise(*this);
}

// The handlers hold this, so they must go before the object does; clearing the list makes a second
// call harmless.
void DrawingLevelPencilController::Dispose() {
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
}

}  // namespace Velmoor::App::Wordvale
