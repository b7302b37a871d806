#include "games/city/groundworks/GroundworksMinigameViews.h"

#include "games/city/groundworks/detail/GroundworksCity.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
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
  const auto camera = detail::UICamera();
  const Platform::Vector3 point(screenPosition.x, screenPosition.y, 1.0f);
  _timeLabel->Transform()->SetPosition(camera ? camera->ScreenToWorldPoint(point)
                                              : Platform::Vector3(point.x, point.y, 0.0f));
}

void ConcreteMixerMinigameViewInformer::HideTimeLabel() {
  if (_timeLabel) _timeLabel->SetActive(false);
}

void ConcreteMixerMinigameViewInformer::SetTimeForLabel(int seconds) {
  if (!_timeLabel) return;
  if (const auto text = _timeLabel->GetComponentInChildren<Platform::RichTextUI>(true))
    text->SetText(std::to_string(seconds));
}

std::string ConcreteMixerMinigameViewInformer::TimeLabelText() const {
  if (!_timeLabel) return {};
  const auto text = _timeLabel->GetComponentInChildren<Platform::RichTextUI>(true);
  return text ? text->Text() : std::string();
}

}  // namespace Velmoor::App::Citylife
