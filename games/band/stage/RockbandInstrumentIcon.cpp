/*
 * Turns a card by tweening only its x scale, while Update watches the sign of that scale and swaps
 * the face and back objects when it changes.
 */
#include "games/band/stage/RockbandInstrumentIcon.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"

namespace Velmoor::App::Rockband {

void RockbandInstrumentIcon::AddContent(const Platform::Ref<Platform::GameObject>& content) {
  _faceObjects.push_back(content);
}

// The object keeps its present visibility until the next enable or swap.
void RockbandInstrumentIcon::AddBackfaceObject(const Platform::Ref<Platform::GameObject>& content) {
  _backfaceObjects.push_back(content);
}

Platform::Tween RockbandInstrumentIcon::StartFlipping(float duration,
                                                      std::function<void()> onComplete) {
  // The target follows the side shown now: face up, the scale runs from 1 to -1. A second call
  // before the crossing aims at the same side again.
  Platform::Tween tween =
      Platform::Tweens::ScaleX(Transform(), _isBackfaced ? 1.0f : -1.0f, duration);
  if (onComplete) tween.OnComplete(std::move(onComplete));
  return tween;
}

void RockbandInstrumentIcon::OnEnable() {
  for (const auto& object : _backfaceObjects)
    if (object) object->SetActive(false);
}

void RockbandInstrumentIcon::Update() {
  const float x = Transform()->LocalScale().x;
  // Acts only when the sign and the shown side disagree, so objects are not switched every frame;
  // exactly 0 counts as face up.
  if (x < 0.0f && !_isBackfaced)
    ShowSide(true);
  else if (x >= 0.0f && _isBackfaced)
    ShowSide(false);
}

void RockbandInstrumentIcon::ShowSide(bool backfaced) {
  _isBackfaced = backfaced;
  for (const auto& object : _faceObjects)
    if (object) object->SetActive(!backfaced);
  for (const auto& object : _backfaceObjects)
    if (object) object->SetActive(backfaced);
}

}  // namespace Velmoor::App::Rockband
