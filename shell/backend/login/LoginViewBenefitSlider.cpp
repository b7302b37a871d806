/*
 * Chooses the benefit pages to offer and draws them into the slider's page objects. Init fills
 * availablePages_ and hands their number to the base class, InitPage looks up the parts of each
 * page object, and OnTransition redraws both objects. Two index ranges meet here: _pages holds the
 * page objects, availablePages_ the content they show.
 */
#include "shell/backend/login/LoginViewBenefitSlider.h"

#include <algorithm>

#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::Rarerar::Account {

void LoginViewBenefitSlider::Init(const std::optional<std::vector<std::string>>& availablePageIds) {
  availablePages_.clear();
  if (!availablePageIds || availablePageIds->empty()) {
    availablePages_ = Pages;
  } else {
    for (const std::string& id : *availablePageIds) {
      auto found = std::find_if(Pages.begin(), Pages.end(),
                                [&](const PageData& page) { return page.Id == id; });
      // When a non-empty list holds only unknown ids, the slider gets 0 pages; the full set is
      // used only for a missing or empty list.
      if (found != Pages.end()) availablePages_.push_back(*found);
    }
  }
  // The list must be complete by now, as drawing reads it. It holds copies, so later changes to
  // Pages need another Init.
  OfferViewBenefitSliderBase::Init(static_cast<int>(availablePages_.size()));
}

std::shared_ptr<LoginViewBenefitSlider::Page> LoginViewBenefitSlider::CreatePage() {
  return std::make_shared<PageHierarchy>();
}

void LoginViewBenefitSlider::InitPage(int pageIndex,
                                      const Platform::Ref<Platform::RectTransform>& page) {
  if (pageIndex < 0 || static_cast<std::size_t>(pageIndex) >= _pages.size() || !page) return;
  // The cast relies on CreatePage making nothing but PageHierarchy objects. Children the template
  // lacks leave their reference empty, and Draw passes over an empty picture or mark.
  auto& view = static_cast<PageHierarchy&>(*_pages[static_cast<std::size_t>(pageIndex)]);
  if (auto image = page->Find("Image"))
    view.Image = image->GameObject()->GetComponent<Platform::Image>();
  if (auto description = page->Find("Description"))
    view.Description =
        description->GameObject()->GetComponent<Quarn::Engine::Localization::LocalizedRichText>();
  if (auto comingSoon = page->Find("ComingSoon")) view.ComingSoon = comingSoon->GameObject();
}

void LoginViewBenefitSlider::OnTransition(float, int leftIndex, int rightIndex) {
  Draw(0, leftIndex);
  Draw(1, rightIndex);
}

void LoginViewBenefitSlider::Draw(std::size_t pageView, int pageIndex) {
  if (pageView >= _pages.size() || pageIndex < 0 ||
      static_cast<std::size_t>(pageIndex) >= availablePages_.size())
    return;
  const auto& view = static_cast<const PageHierarchy&>(*_pages[pageView]);
  const PageData& page = availablePages_[static_cast<std::size_t>(pageIndex)];
  if (view.Image) view.Image->SetSprite(page.Sprite);
  if (view.ComingSoon) view.ComingSoon->SetActive(page.ComingSoon);
  UpdateTextTid(view.Description, page.DescriptionTid);
}

}  // namespace Velmoor::Rarerar::Account
