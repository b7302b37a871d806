#pragma once
// The standard onboarding view's template parts: its pages in template order, the buttons, the
// page counter (a text "<color=#ffffff>{0}</color>/{1}" or a row of points made on first use)
// and the progress bar it shows on Progress-mode pages.

#include <cstdint>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class AudioClip;
class Button;
class RichTextUI;
}  // namespace Platform

namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::App {
class ProgressBarHierarchy;
}

namespace Velmoor::Onboarding {

void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

class OnboardingPageInformerBase;

class OnBoardingPageCounterBase : public Platform::MonoBehaviour {
 public:
  void SetVisible(bool visible);
  // The current page from 1, of `total`.
  virtual void SetValue(std::int32_t current, std::int32_t total) = 0;
};

class OnBoardingPageCounter final : public OnBoardingPageCounterBase {
 public:
  OnBoardingPageCounter() = default;
  void SetValue(std::int32_t current, std::int32_t total) override;

  // The document's fields.
  Platform::Ref<Platform::RichTextUI> OnBoardingPagesCounterText;
};

class OnBoardingPageCounterWithPointsItemHierarchy final : public Platform::MonoBehaviour {
 public:
  OnBoardingPageCounterWithPointsItemHierarchy() = default;

  // The document's fields.
  Platform::Ref<Platform::GameObject> Selected;
};

class OnBoardingPageCounterWithPoints final : public OnBoardingPageCounterBase {
 public:
  OnBoardingPageCounterWithPoints() = default;
  // The points are made on the first call only; a later total keeps them.
  void SetValue(std::int32_t current, std::int32_t total) override;
  const std::vector<Platform::Ref<OnBoardingPageCounterWithPointsItemHierarchy>>& Points() const {
    return points_;
  }

  // The document's fields.
  Platform::Ref<OnBoardingPageCounterWithPointsItemHierarchy> PointTemplate;

 private:
  std::vector<Platform::Ref<OnBoardingPageCounterWithPointsItemHierarchy>> points_;
};

class OnBoardingViewHierarchy final : public Platform::MonoBehaviour {
 public:
  OnBoardingViewHierarchy() = default;

  // The document's fields.
  Platform::Ref<Platform::AudioClip> ItemSound;
  Platform::Ref<Platform::AudioClip> ContinueSound;
  std::vector<Platform::Ref<OnboardingPageInformerBase>> OnBoardingPages;
  Platform::Ref<OnBoardingPageCounterBase> PageCounter;
  Platform::Ref<Platform::Button> ContinueButton;
  Platform::Ref<Platform::Button> CloseButton;
  Platform::Ref<Platform::Button> BackButton;
  Platform::Ref<Platform::RichTextUI> ContinueButtonText;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> ContinueButtonLocalizedText;
  Platform::Color ContinueButtonTextNormalColor = Platform::Color(1.0f, 1.0f, 1.0f, 1.0f);
  Platform::Color ContinueButtonTextDisabledColor = Platform::Color(0.6f, 0.6f, 0.6f, 1.0f);
  Platform::Ref<App::ProgressBarHierarchy> ProgressBarHierarchy;
};

}  // namespace Velmoor::Onboarding
