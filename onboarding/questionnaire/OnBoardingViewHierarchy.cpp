/*
 * Shows the position within the pages, either as coloured text or as a row of points with one lit.
 */
#include "onboarding/questionnaire/OnBoardingViewHierarchy.h"

#include "base/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::Onboarding {

void OnBoardingPageCounterBase::SetVisible(bool visible) { GameObject()->SetActive(visible); }

void OnBoardingPageCounter::SetValue(std::int32_t current, std::int32_t total) {
  if (OnBoardingPagesCounterText)
    OnBoardingPagesCounterText->SetText(
        Base::Format("<color=#ffffff>{0}</color>/{1}", current, total));
}

void OnBoardingPageCounterWithPoints::SetValue(std::int32_t current, std::int32_t total) {
  if (points_.empty() && PointTemplate) {
    // The template itself is the first point, so a total of 4 makes only 3 clones.
    points_.push_back(PointTemplate);
    for (std::int32_t i = 1; i < total; ++i) {
      auto point = Platform::Object::Instantiate(PointTemplate, Transform());
      if (point->Selected) point->Selected->SetActive(false);
      points_.push_back(point);
    }
  }
  // Point i stands for page i + 1: a current of 2 lights points_[1] and turns the others off, and
  // a current beyond the row lights none.
  for (std::size_t i = 0; i < points_.size(); ++i)
    if (points_[i] && points_[i]->Selected)
      points_[i]->Selected->SetActive(static_cast<std::int32_t>(i) + 1 == current);
}

}  // namespace Velmoor::Onboarding
