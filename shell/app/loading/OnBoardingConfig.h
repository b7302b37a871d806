#pragma once
// The questionnaire's configuration asset ("Configs/OnBoardingConfig", named by the app
// configuration): the welcome sounds and the view templates of the styles. The standard view
// takes OnboardingView (landscape) or OnboardingViewPortrait; the Tidemark and personalization
// views take theirs. Read-only at run time.

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App {

class SoundsSet;

class OnBoardingConfig : public Platform::ScriptableObject {
 public:
  using ViewReference = Quarn::Engine::AssetReference<Platform::GameObject>;

  OnBoardingConfig() = default;

  // The document's fields.
  Platform::Ref<SoundsSet> OnBoardingSounds;
  ViewReference OnboardingView;
  ViewReference OnboardingViewPortrait;
  ViewReference OnboardingViewTidemarkPortrait;
  ViewReference OnboardingViewPersonalizationPortrait;
};

}  // namespace Velmoor::App
