#pragma once
// The wagons page: one blinking list item per configured skill, in the server's wagon order
// ("3,99,1": the skills of games 3 and 1; ids without a skill are skipped) or, without one, in
// configuration order. The user goes on once a skill is selected; the choice is only logged.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "onboarding/questionnaire/OnboardingListItemInformer.h"
#include "onboarding/questionnaire/OnboardingPageInformerBase.h"

namespace Platform {
class Sprite;
}

namespace Velmoor::Onboarding {

class OnboardingPageInformerWagons final : public OnboardingPageInformerBase {
 public:
  struct Skill {
    std::int32_t GameId = 0;
    Platform::Ref<Platform::Sprite> Icon;
    std::string TitleKey;
    bool Selected = false;
  };

  OnboardingPageInformerWagons() = default;

  void Show(const OnboardingPageShowParams& params) override;
  void Hide() override;
  bool CanContinue() const override;

  // The items for a wagon order (empty: configuration order).
  void BuildItems(const std::string& order);
  // The game ids of the items, in list order.
  std::vector<std::int32_t> ItemGameIds() const;
  OnboardingBlinkingList& List() noexcept { return _list; }

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

  std::vector<Skill> _skills;
  OnboardingBlinkingList _list;
};

}  // namespace Velmoor::Onboarding
