/*
 * Turns an info into what one half shows: the picture for its side, its number and the mirrored
 * root position. Awake installs the default info, so it has to run before the first SetInfo, whose
 * info it would otherwise replace.
 */
#include "classroom/numbers/PlatePart.h"

#include <cmath>

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

void PlatePart::Awake() {
  MaskInteractiveDoubleNumber::Awake();
  _currentInfo = _defaultInfo;
  if (_part) {
    _defaultPosition = _part->Transform()->Position();
    _defaultLocalPosition = _part->Transform()->LocalPosition();
  }
}

void PlatePart::SetInfo(std::shared_ptr<Info> info) {
  if (!info) {
    Quarn::LogUtil::LogError(*this, Name() + ": no plate info to show");
    return;
  }
  _currentInfo = std::move(info);
  const auto side = static_cast<std::size_t>(_currentInfo->Side);
  if (!_platePart)
    Quarn::LogUtil::LogError(*this, Name() + ": the half-plate renderer is missing");
  else if (side >= _sprites.size())
    Quarn::LogUtil::LogError(*this, Name() + ": no half-plate picture for the side");
  else
    _platePart->SetSprite(_sprites[side]);
  // The info is stored by now, so CurrentInfo() carries this number even when the widget refuses
  // to show it.
  SetCurrentNumber(_currentInfo->Number);
  if (_root) {
    auto position = _root->LocalPosition();
    // Taking the absolute value first makes this repeatable: x = 3 becomes −3 on the left and
    // stays −3 when the left side is applied again, where plain negation would flip it back.
    position.x = _currentInfo->Side == Side::Left ? -std::abs(position.x) : std::abs(position.x);
    _root->SetLocalPosition(position);
  }
}

void PlatePart::SetVisible(bool visible) {
  if (_part) _part->SetActive(visible);
}

bool PlatePart::Visible() const { return _part && _part->ActiveSelf(); }

void PlatePart::SetPlatePartVisible(bool visible) {
  if (_platePart) _platePart->SetEnabled(visible);
}

void PlatePart::SetColliderEnabled(bool enabled) {
  if (_collider) _collider->SetEnabled(enabled);
}

// Before Awake there is no current info, so the default's side answers, and Left when that is
// missing too.
PlatePart::Side PlatePart::CurrentSide() const {
  return _currentInfo ? _currentInfo->Side : _defaultInfo ? _defaultInfo->Side : Side::Left;
}

}  // namespace Velmoor::App::Classroom
