#pragma once
// The apps page: one blinking list item per configured app (title and description keys, icon),
// centred in its parent when narrower; the selected apps' game ids are written, in configuration
// order, under the collect key when there is one.

#include <cstdint>
#include <string>
#include <vector>

#include "onboarding/questionnaire/OnboardingListItemInformer.h"
#include "onboarding/questionnaire/OnboardingPageInformerBase.h"

namespace Platform {
class Sprite;
}

namespace Velmoor::Onboarding {

class OnboardingPageInformerApps final : public OnboardingPageInformerBase {
 public:
  struct App {
    std::string GameId;
    Platform::Ref<Platform::Sprite> Icon;
    std::string TitleKey;
    std::string DescriptionKey;
    bool Selected = false;
  };

  OnboardingPageInformerApps() = default;

  void Show(const OnboardingPageShowParams& params) override;
  void Hide() override;
  void CollectData(OnboardingAnswers& answers) const override;
  // Pads the items' container so that it sits in the middle of a wider parent.
  void CenterItems();

  OnboardingBlinkingList& List() noexcept { return _list; }

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

  std::vector<App> _apps;
  OnboardingBlinkingList _list;
  std::string _collectKey;
};

}  // namespace Velmoor::Onboarding
