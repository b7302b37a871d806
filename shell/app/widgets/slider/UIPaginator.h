#pragma once
// UIPaginator: the paged slider with a row of indicator buttons, one per slide, the current one
// in the selected colour (the left slide until the right page shows by half). Tapping an
// indicator slides there. With right-to-left flipping on and a right-to-left language the row
// reads the other way. UIPaginatorWithArrows adds next and previous for arrow buttons.

#include <vector>

#include "platform/engine/math/Color.h"
#include "shell/app/widgets/slider/UIPaginatorBase.h"

namespace Platform {
class Button;
}

namespace Velmoor::App {

class UIPaginator : public UIPaginatorBase {
 public:
  // One indicator button. Its colours go to the button's colour block (with its multiplier),
  // faded over the indicator's animation duration.
  class ImageSliderIndicator {
   public:
    ImageSliderIndicator(Platform::Ref<Platform::Button> button, Platform::Color selected,
                         Platform::Color unselected, bool isSelected, float animationDuration,
                         bool keepSelectedStateColor = false);

    void Show();
    // Destroys the button's object.
    void Destroy();
    bool Selected() const noexcept { return _selected; }
    void SetSelected(bool selected);
    const Platform::Ref<Platform::Button>& Button() const noexcept { return _button; }
    Platform::Color GetIndicatorTargetColor() const;
    void UpdateButtonState();

   private:
    Platform::Ref<Platform::Button> _button;
    Platform::Color PaginatorButtonSelectedColor;
    Platform::Color PaginatorButtonUnselectedColor;
    bool _selected = false;
    float _animationDuration = 0.0f;
    // The button's own selected-state colour is left as it is.
    bool keepSelectedStateColor_ = false;
  };

  UIPaginator() = default;

  void UpdatePageCounts() override;
  float Redraw() override;
  void SetSelectedIndicator(int index);
  void OnIndicatorClicked(int index);
  ImageSliderIndicator CreateIndicator(bool selected, float animationDuration);

  const Platform::Ref<Platform::RectTransform>& PaginatorsPanel() const noexcept {
    return _paginatorsPanel;
  }
  const Platform::Ref<Platform::Button>& PaginatorButtonTemplate() const noexcept {
    return _paginatorButtonTemplate;
  }
  const std::vector<ImageSliderIndicator>& Indicators() const noexcept { return _paginatorButtons; }

  Platform::Color PaginatorButtonSelectedColor = Platform::Color::White();
  Platform::Color PaginatorButtonUnselectedColor = Platform::Color::Gray();

 protected:
  virtual bool KeepsSelectedStateColor() const { return false; }

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::RectTransform> _paginatorsPanel;
  Platform::Ref<Platform::Button> _paginatorButtonTemplate;
  std::vector<ImageSliderIndicator> _paginatorButtons;
};

class UIPaginatorWithArrows : public UIPaginatorBase {
 public:
  UIPaginatorWithArrows() = default;
  void Next();
  void Previous();
};

}  // namespace Velmoor::App
