#include "onboarding/OnboardingTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "onboarding/questionnaire/OnBoardingService.h"
#include "onboarding/video/VideoInformer.h"
#include "onboarding/video/VideoSelectionViewInformer.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/ShellTypes.h"

namespace Velmoor::Onboarding {

void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

void RegisterOnboardingTypes(Base::Reflection::ModuleBuilder& m) {
  m.Class<OnBoardingService>("Velmoor.Onboarding.OnBoardingService")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<Brisola::Analytics::IOnboardingAnalytics>()
      .Interface<Rarerar::Remote::IOnboardingStatus>()
      .Interface<App::IOnboardingFlow>()
      .DefaultConstructor();
  m.Class<Video::VideoInformer>("Velmoor.Video.VideoInformer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  m.Class<Video::VideoSelectionViewInformer>("Velmoor.Video.VideoSelectionViewInformer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_selectionList", &Video::VideoSelectionViewInformer::_selectionList);
  RegisterQuestionnaireTypes(m);
}

void RegisterOnboardingTypes(Base::Reflection::Registry& registry) {
  if (registry.FindType("Velmoor.Onboarding.OnBoardingService") != nullptr) return;
  RegisterShellTypes(registry);
  Base::Reflection::ModuleBuilder m = registry.AddModule(
      {.fullName = "Onboarding", .references = {"Base", "Platform", "Quarn", "App_Assembly"}});
  RegisterOnboardingTypes(m);
}

}  // namespace Velmoor::Onboarding
