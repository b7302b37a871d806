/*
 * Moves the slider's set-up from Awake to enabling, and feeds slide titles to its two pages.
 * SlideContainer finds a SlideHierarchy on each page in OnPageCreation, and OnTransition then
 * passes each the item for its index.
 */
#include "shell/app/widgets/slider/SliderPaginator.h"

#include "framework/storage/localization/LocalizedRichText.h"

namespace Velmoor::App {

void SliderPaginator::Awake() {
  // Set up on enabling instead.
  UIBehaviour::Awake();
}

void SliderPaginator::OnEnable() {
  UIPaginator::OnEnable();
  // The first enabling sets up; later ones only refresh the counts.
  if (IsSetUp())
    UpdatePageCounts();
  else
    SetUp();
}

void SliderPaginator::UpdatePageCounts() {
  if (!IsActiveAndEnabled()) return;
  UIPaginator::UpdatePageCounts();
}

void SlideHierarchy::OnTransition(const SlideItem& item) {
  if (_title) _title->SetKey(item.TitleKey);
}

void SlideContainer::Init(const std::string&, Base::Action<> onSlideClicked) {
  _onSlideClicked = std::move(onSlideClicked);
  if (_paginator) _paginator->SetSlideCount(static_cast<int>(_items.size()));
}

void SlideContainer::OnPageCreation(Platform::Ref<Platform::RectTransform> left,
                                    Platform::Ref<Platform::RectTransform> right) {
  // A page without the component gives null, and OnTransition then skips that side.
  _leftSlide = left ? left->GetComponent<SlideHierarchy>() : nullptr;
  _rightSlide = right ? right->GetComponent<SlideHierarchy>() : nullptr;
}

void SlideContainer::OnTransition(float, int leftIndex, int rightIndex) {
  const auto count = static_cast<int>(_items.size());
  // Checked before the cast, since a negative index would become a huge size_t. An index out of
  // range leaves the page's title untouched.
  if (_leftSlide && leftIndex >= 0 && leftIndex < count)
    _leftSlide->OnTransition(_items[static_cast<std::size_t>(leftIndex)]);
  if (_rightSlide && rightIndex >= 0 && rightIndex < count)
    _rightSlide->OnTransition(_items[static_cast<std::size_t>(rightIndex)]);
}

}  // namespace Velmoor::App
