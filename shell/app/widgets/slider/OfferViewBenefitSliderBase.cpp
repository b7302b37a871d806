/*
 * Keeps two page records, left at index 0 and right at 1, which serve however many slides the
 * slider has.
 */
#include "shell/app/widgets/slider/OfferViewBenefitSliderBase.h"

#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/widgets/slider/UIPaginator.h"

namespace Velmoor::App {

void OfferViewBenefitSliderBase::EnsurePages() {
  // Init and OnPageCreation both come through here, so either may run first and the records are
  // still made once.
  if (!_pages.empty()) return;
  _pages.push_back(CreatePage());
  _pages.push_back(CreatePage());
}

void OfferViewBenefitSliderBase::Init(int count) {
  EnsurePages();
  if (_uiPaginator) _uiPaginator->SetSlideCount(count);
}

void OfferViewBenefitSliderBase::OnPageCreation(Platform::Ref<Platform::RectTransform> left,
                                                Platform::Ref<Platform::RectTransform> right) {
  EnsurePages();
  InitPage(0, left);
  InitPage(1, right);
}

void OfferViewBenefitSliderBase::UpdateTextTid(
    const Platform::Ref<Quarn::Engine::Localization::LocalizedRichText>& label,
    std::string_view key) {
  // An empty key leaves the label's present text in place.
  if (key.empty() || !label) return;
  label->SetKey(std::string(key));
}

}  // namespace Velmoor::App
