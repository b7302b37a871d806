/*
 * Shows the reviews through reused page views that the base slider moves. Show sets the slide
 * count, CreatePage and InitPage prepare a view's text references, and each OnTransition redraws
 * the left slide into view 0 and the right one into view 1.
 */
#include "onboarding/questionnaire/OnboardingReviewsSlider.h"

#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/engine/ComponentQueries.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::Onboarding {

void OnboardingReviewsSlider::Show(std::vector<Review> reviews) {
  reviews_ = std::move(reviews);
  // Reads the size from reviews_, as the parameter was just moved from.
  Init(static_cast<int>(reviews_.size()));
}

// InitPage and Draw cast each page to PageHierarchy unchecked, so this must go on making that
// type.
std::shared_ptr<OnboardingReviewsSlider::Page> OnboardingReviewsSlider::CreatePage() {
  return std::make_shared<PageHierarchy>();
}

void OnboardingReviewsSlider::InitPage(int pageIndex,
                                       const Platform::Ref<Platform::RectTransform>& page) {
  if (pageIndex < 0 || static_cast<std::size_t>(pageIndex) >= _pages.size() || !page) return;
  auto& view = static_cast<PageHierarchy&>(*_pages[static_cast<std::size_t>(pageIndex)]);
  using Quarn::Engine::Localization::LocalizedRichText;
  if (auto author = page->Find("Author"))
    view.Author = author->GameObject()->GetComponent<LocalizedRichText>();
  if (auto message = page->Find("Message"))
    view.Message = message->GameObject()->GetComponent<LocalizedRichText>();
}

void OnboardingReviewsSlider::OnTransition(float, int leftIndex, int rightIndex) {
  Draw(0, leftIndex);
  Draw(1, rightIndex);
}

void OnboardingReviewsSlider::Draw(std::size_t pageView, int slide) {
  // A slide outside the list leaves the view's texts as they were: with 3 reviews, slides 0 to 2
  // are drawn.
  if (pageView >= _pages.size() || slide < 0 || static_cast<std::size_t>(slide) >= reviews_.size())
    return;
  const auto& view = static_cast<const PageHierarchy&>(*_pages[pageView]);
  const Review& review = reviews_[static_cast<std::size_t>(slide)];
  UpdateTextTid(view.Author, review.AuthorTid);
  UpdateTextTid(view.Message, review.MessageTid);
}

}  // namespace Velmoor::Onboarding
