/*
 * Drives the countdown label on the mixer's screen: showing, placing, filling and hiding it.
 * Callers pass a screen point, which is converted to a world position on the plane of the label's
 * parent, so the label lands correctly whichever way the canvas is drawn. Without a label the
 * methods do nothing, and the text reads as empty.
 */
#include "games/city/groundworks/GroundworksMinigameViews.h"

#include "games/city/groundworks/detail/GroundworksCity.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RectTransformUtilityCamera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App::Citylife {

void ConcreteMixerMinigameViewInformer::OnCreated() {
  WindowInformer::OnCreated();
  if (_timeLabel) _timeLabel->SetActive(false);
}

void ConcreteMixerMinigameViewInformer::ShowTimeLabel(const Platform::Vector3& screenPosition) {
  if (!_timeLabel) return;
  _timeLabel->SetActive(true);
  UpdateTimeLabelPostion(screenPosition);
}

void ConcreteMixerMinigameViewInformer::UpdateTimeLabelPostion(
    const Platform::Vector3& screenPosition) {
  if (!_timeLabel) return;
  const auto parent = _timeLabel->Transform()->Parent().As<Platform::RectTransform>();
  // The screen point on the screen's own plane, through the camera its canvas is drawn by (none
  // for an overlay canvas, whose world is the screen): a fixed depth in front of the UI camera
  // would miss a canvas that is not drawn by it.
  const auto canvas = _timeLabel->GetComponentInParent<Platform::Canvas>(true);
  // A nested canvas is drawn the way its root is, so the render mode and camera are taken from the
  // root.
  const auto root = canvas ? canvas->RootCanvas() : Platform::Ref<Platform::Canvas>();
  Platform::Ref<Platform::Camera> camera;
  if (root && root->RenderMode() != Platform::RenderMode::ScreenSpaceOverlay)
    camera = root->WorldCamera() ? root->WorldCamera() : detail::UICamera();
  const Platform::Vector2 point(screenPosition.x, screenPosition.y);
  // Starts as the screen point itself, which suits an overlay canvas: (400, 300) becomes (400,
  // 300, 0). The depth passed in is dropped.
  Platform::Vector3 world(point.x, point.y, 0.0f);
  if (parent && Platform::RectTransformUtility::ScreenPointToWorldPointInRectangle(parent, point,
                                                                                   camera, world)) {
    _timeLabel->Transform()->SetPosition(world);
    return;
  }
  // Reached when the parent is no RectTransform or the point misses its plane; the label then goes
  // one unit in front of the camera, if there is one.
  if (camera) world = camera->ScreenToWorldPoint(Platform::Vector3(point.x, point.y, 1.0f));
  _timeLabel->Transform()->SetPosition(world);
}

void ConcreteMixerMinigameViewInformer::HideTimeLabel() {
  if (_timeLabel) _timeLabel->SetActive(false);
}

void ConcreteMixerMinigameViewInformer::SetTimeForLabel(int seconds) {
  if (!_timeLabel) return;
  // Inactive children are searched too, so the number can be set while the label is still hidden.
  if (const auto text = _timeLabel->GetComponentInChildren<Platform::RichTextUI>(true))
    text->SetText(std::to_string(seconds));
}

std::string ConcreteMixerMinigameViewInformer::TimeLabelText() const {
  if (!_timeLabel) return {};
  const auto text = _timeLabel->GetComponentInChildren<Platform::RichTextUI>(true);
  return text ? text->Text() : std::string();
}

}  // namespace Velmoor::App::Citylife
