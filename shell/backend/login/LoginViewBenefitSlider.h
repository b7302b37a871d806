#pragma once
// The benefit slider beside the e-mail field of some login views: the pages set in the view's
// template, narrowed to the ids the account's "LoginView" option lists (in that order; an unknown
// id is skipped, an id given twice shows twice; no ids: every page). Each of the slider's two
// page objects shows its page's picture (child "Image"), description key (child "Description";
// an empty key leaves the text) and "coming soon" mark (child "ComingSoon").

#include <optional>
#include <string>
#include <vector>

#include "shell/app/widgets/slider/OfferViewBenefitSliderBase.h"

namespace Platform {
class GameObject;
class Image;
class Sprite;
}  // namespace Platform

namespace Velmoor::Rarerar::Account {

class LoginViewBenefitSlider final : public App::OfferViewBenefitSliderBase {
 public:
  struct PageData {
    std::string Id;
    Platform::Ref<Platform::Sprite> Sprite;
    std::string DescriptionTid;
    bool ComingSoon = false;
  };

  LoginViewBenefitSlider() = default;

  void Init(const std::optional<std::vector<std::string>>& availablePageIds);

  const std::vector<PageData>& AvailablePages() const noexcept { return availablePages_; }

  std::vector<PageData> Pages;

 protected:
  std::shared_ptr<Page> CreatePage() override;
  void InitPage(int pageIndex, const Platform::Ref<Platform::RectTransform>& page) override;
  void OnTransition(float t, int leftIndex, int rightIndex) override;

 private:
  struct PageHierarchy final : Page {
    Platform::Ref<Platform::Image> Image;
    Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> Description;
    Platform::Ref<Platform::GameObject> ComingSoon;
  };
  void Draw(std::size_t pageView, int pageIndex);

  std::vector<PageData> availablePages_;
};

}  // namespace Velmoor::Rarerar::Account
