#pragma once
// The creating-program page's reviews on its paged slider: Show hands it the reviews the page
// took for the child's age, one slide each, and each of the slider's two page objects shows
// its slide's author (child "Author") and message (child "Message"), both localised text keys.
// Wire OnPageCreation and OnTransition to the slider's events, as for every benefit slider.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "shell/app/widgets/slider/OfferViewBenefitSliderBase.h"

namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::Onboarding {

class OnboardingReviewsSlider final : public App::OfferViewBenefitSliderBase {
 public:
  struct Review {
    std::string AuthorTid;
    std::string MessageTid;
  };

  OnboardingReviewsSlider() = default;

  // As many slides as reviews, in their order.
  void Show(std::vector<Review> reviews);
  const std::vector<Review>& Reviews() const noexcept { return reviews_; }

 protected:
  std::shared_ptr<Page> CreatePage() override;
  void InitPage(int pageIndex, const Platform::Ref<Platform::RectTransform>& page) override;
  void OnTransition(float t, int leftIndex, int rightIndex) override;

 private:
  struct PageHierarchy final : Page {
    Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> Author;
    Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> Message;
  };
  void Draw(std::size_t pageView, int slide);

  std::vector<Review> reviews_;
};

}  // namespace Velmoor::Onboarding
