/*
 * Adds a row of indicator buttons to the base slider, one per slide. UpdatePageCounts rebuilds the
 * row from a template, and Redraw marks the indicator of the slide nearest to view. Clicks on
 * indicators, like the arrow calls, end the running tween, start a slide by a signed step and then
 * raise OnSlideOrButtonClick.
 */
#include "shell/app/widgets/slider/UIPaginator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/controls/Button.h"

namespace Velmoor::App {

UIPaginator::ImageSliderIndicator::ImageSliderIndicator(Platform::Ref<Platform::Button> button,
                                                        Platform::Color selected,
                                                        Platform::Color unselected, bool isSelected,
                                                        float animationDuration,
                                                        bool keepSelectedStateColor)
    : _button(std::move(button)),
      PaginatorButtonSelectedColor(selected),
      PaginatorButtonUnselectedColor(unselected),
      _selected(isSelected),
      _animationDuration(animationDuration),
      keepSelectedStateColor_(keepSelectedStateColor) {}

void UIPaginator::ImageSliderIndicator::Show() {
  if (!_button) return;
  _button->GameObject()->SetActive(true);
  UpdateButtonState();
}

void UIPaginator::ImageSliderIndicator::Destroy() {
  if (_button) Platform::Object::Destroy(_button->GameObject());
}

void UIPaginator::ImageSliderIndicator::SetSelected(bool selected) {
  // The choice is stored even without a button; only the recolouring is skipped then.
  _selected = selected;
  UpdateButtonState();
}

Platform::Color UIPaginator::ImageSliderIndicator::GetIndicatorTargetColor() const {
  return _selected ? PaginatorButtonSelectedColor : PaginatorButtonUnselectedColor;
}

void UIPaginator::ImageSliderIndicator::UpdateButtonState() {
  if (!_button) return;
  const Platform::Color target = GetIndicatorTargetColor();
  // This is a local copy, so nothing shows until SetColors, and fields not assigned below keep the
  // button's own values.
  Platform::ColorBlock colors = _button->Colors();
  colors.normalColor = target;
  colors.highlightedColor = target;
  colors.pressedColor = target;
  // When the flag is set, the button's own selected colour stays as it was.
  if (!keepSelectedStateColor_) colors.selectedColor = target;
  colors.disabledColor = target;
  colors.fadeDuration = _animationDuration;
  _button->SetColors(colors);
}

UIPaginator::ImageSliderIndicator UIPaginator::CreateIndicator(bool selected,
                                                               float animationDuration) {
  const auto button = Platform::Object::Instantiate(
      _paginatorButtonTemplate, _paginatorsPanel.As<Platform::Transform>(), false);
  return ImageSliderIndicator(button, PaginatorButtonSelectedColor, PaginatorButtonUnselectedColor,
                              selected, animationDuration, KeepsSelectedStateColor());
}

void UIPaginator::UpdatePageCounts() {
  // The button objects are destroyed first, because clearing the list alone would leave them in
  // the panel.
  for (ImageSliderIndicator& indicator : _paginatorButtons) indicator.Destroy();
  _paginatorButtons.clear();
  // Without a template or a panel there are no indicators, but the base update below still runs.
  if (_paginatorButtonTemplate && _paginatorsPanel) {
    _paginatorButtonTemplate->GameObject()->SetActive(true);
    const bool reversed = FlipsForRightToLeft();
    for (int i = 0; i < _slideCount; ++i) {
      ImageSliderIndicator indicator = CreateIndicator(i == 0, SlideAnimationDuration);
      Platform::Ref<UIPaginator> self(this);
      // i is captured by value, so each button keeps its own index; self is tested because a click
      // may arrive after the paginator is gone.
      indicator.Button()->OnClick().AddListener([self, i] {
        if (self) self->OnIndicatorClicked(i);
      });
      // Each new button goes to the front, so three slides stand as 2, 1, 0 in the panel while the
      // list stays 0, 1, 2 and indices need no flipping.
      if (reversed) indicator.Button()->Transform()->SetAsFirstSibling();
      indicator.Show();
      _paginatorButtons.push_back(std::move(indicator));
    }
    // Turned off again so that the template doesn't appear as an extra indicator.
    _paginatorButtonTemplate->GameObject()->SetActive(false);
  }
  UIPaginatorBase::UpdatePageCounts();
}

float UIPaginator::Redraw() {
  const float t = UIPaginatorBase::Redraw();
  // The mark changes halfway: t = 0.4 selects the left page's slide, t = 0.5 already the right
  // one's.
  SetSelectedIndicator(t < 0.5f ? LeftImageIndex() : RightImageIndex());
  return t;
}

void UIPaginator::SetSelectedIndicator(int index) {
  // Visits every indicator so that the old mark is cleared; an index outside the list leaves none
  // selected.
  for (std::size_t i = 0; i < _paginatorButtons.size(); ++i)
    _paginatorButtons[i].SetSelected(static_cast<int>(i) == index);
}

void UIPaginator::OnIndicatorClicked(int index) {
  KillCurrentTween();
  // The step is relative to the left page: from slide 1, a click on 4 gives 3 and a click on 0
  // gives -1.
  StartSlide(false, index - LeftImageIndex(), 1.0f);
  OnSlideOrButtonClick.Invoke();
}

void UIPaginatorWithArrows::Next() {
  KillCurrentTween();
  StartSlide(false, GetIndexDirection(), 0.25f);
  OnSlideOrButtonClick.Invoke();
}

void UIPaginatorWithArrows::Previous() {
  KillCurrentTween();
  // The same step as Next with the sign turned, so both follow whatever direction
  // GetIndexDirection gives.
  StartSlide(false, -GetIndexDirection(), 0.25f);
  OnSlideOrButtonClick.Invoke();
}

}  // namespace Velmoor::App
