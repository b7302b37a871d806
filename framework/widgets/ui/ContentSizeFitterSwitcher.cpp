/*
 * Looks up a named object once in Awake and then polls its size each frame. One component toggles
 * a fitter as the target's width crosses a threshold; the other copies the target's width up to a
 * limit. A target that appears or is renamed after Awake is not picked up.
 */
#include "framework/widgets/ui/ContentSizeFitterSwitcher.h"

#include <algorithm>

#include "framework/engine/EngineUtil.h"
#include "framework/engine/RectTransformUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/layout/ContentSizeFitter.h"

namespace Velmoor::App::Components::UI {

using Quarn::Engine::EngineUtil;
using Quarn::Engine::RectTransformUtil;

namespace {
Platform::Ref<Platform::RectTransform> FindTarget(const Platform::Ref<Platform::GameObject>& self,
                                                  const std::string& name) {
  const Platform::Ref<Platform::GameObject> found = EngineUtil::FindParent(
      self, [&name](const Platform::Ref<Platform::GameObject>& o) { return o->Name() == name; });
  return found ? found->Transform().As<Platform::RectTransform>() : nullptr;
}
}  // namespace

void ContentSizeFitterSwitcher::Awake() {
  _rectTransform = Transform().As<Platform::RectTransform>();
  _contentSizeFitter = GetComponent<Platform::ContentSizeFitter>();
  // Relies on TargetTransformName being set before Awake, as the search is not repeated.
  _targetTransform = FindTarget(GameObject(), TargetTransformName);
  ApplyOffsets();
}

void ContentSizeFitterSwitcher::ApplyOffsets() {
  if (!_rectTransform) return;
  RectTransformUtil::SetLeft(_rectTransform, LeftOffset);
  RectTransformUtil::SetRight(_rectTransform, 0.0f);
}

void ContentSizeFitterSwitcher::Update() {
  if (!_targetTransform || !_contentSizeFitter) return;
  const float width = _targetTransform->Rect().Width();
  // _isTurnedOn makes this act only on a crossing, not every frame. With StartWidth 300, a width
  // of 300 switches the fitter on and 299.9 switches it off. Until the first crossing the fitter
  // keeps the enabled state it was set up with.
  if (width >= StartWidth && !_isTurnedOn) {
    _isTurnedOn = true;
    _contentSizeFitter->SetEnabled(true);
  } else if (width < StartWidth && _isTurnedOn) {
    _isTurnedOn = false;
    _contentSizeFitter->SetEnabled(false);
    // The fitter may have resized the rect while it was on, so the insets are set again after it
    // is off.
    ApplyOffsets();
  }
}

void ContentWidthFollower::Awake() {
  _rectTransform = Transform().As<Platform::RectTransform>();
  _targetTransform = FindTarget(GameObject(), TargetTransformName);
}

void ContentWidthFollower::Update() {
  if (!_targetTransform || !_rectTransform) return;
  // Works on size deltas, which equal widths only where the anchors do not stretch horizontally.
  // With MaxWidth 400, a target of 520 gives 400; the own height is kept.
  _rectTransform->SetSizeDelta(
      {std::min(MaxWidth, _targetTransform->SizeDelta().x), _rectTransform->SizeDelta().y});
}

}  // namespace Velmoor::App::Components::UI
