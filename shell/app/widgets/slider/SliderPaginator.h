#pragma once
// SliderPaginator: the self-contained variant of the paged slider with indicators. Its units
// per page are its own field (10000 at construction), its drag gain is fixed at 200, a tap always
// slides, and the indicators leave the button's own selected-state colour alone.
// UpdatePageCounts does nothing while the component is not active and enabled; enabling it again
// redraws and restarts the slide show on the pages it made the first time (it makes no second
// pair of pages and no second set of input entries). SlideContainer and SlideHierarchy are its
// listeners that show a title per slide.

#include <string>
#include <vector>

#include "base/Delegate.h"
#include "shell/app/widgets/slider/UIPaginator.h"

namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::App {

class SliderPaginator : public UIPaginator {
 public:
  SliderPaginator() = default;

  void UpdatePageCounts() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  std::int64_t UnitsPerPage() const override { return _currentOffsetRatio; }
  float DragGain() const override { return 200.0f; }
  bool SlidesOnClick() const override { return true; }
  bool KeepsSelectedStateColor() const override { return true; }

 private:
  std::int64_t _currentOffsetRatio = kUnitsPerPage;
};

class SlideHierarchy : public Platform::MonoBehaviour {
 public:
  struct SlideItem {
    std::string TitleKey;
  };

  SlideHierarchy() = default;
  void OnTransition(const SlideItem& item);

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _title;
};

class SlideContainer : public Platform::MonoBehaviour {
 public:
  SlideContainer() = default;

  // As many slides as items (0 without).
  void Init(const std::string& appId, Base::Action<> onSlideClicked);
  void OnPageCreation(Platform::Ref<Platform::RectTransform> left,
                      Platform::Ref<Platform::RectTransform> right);
  // Indices outside the items show nothing.
  void OnTransition(float t, int leftIndex, int rightIndex);

  void SetItems(std::vector<SlideHierarchy::SlideItem> items) { _items = std::move(items); }

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<SliderPaginator> _paginator;
  std::vector<SlideHierarchy::SlideItem> _items;
  Base::Action<> _onSlideClicked;
  Platform::Ref<SlideHierarchy> _leftSlide;
  Platform::Ref<SlideHierarchy> _rightSlide;
};

}  // namespace Velmoor::App
