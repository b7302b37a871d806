#include "onboarding/OnboardingTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "onboarding/questionnaire/OnBoardingService.h"
#include "onboarding/tutorial/TimedTutorialHand.h"
#include "onboarding/video/VideoInformer.h"
#include "onboarding/video/VideoSelectionViewInformer.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/ShellTypes.h"

namespace Velmoor::Onboarding {

void RegisterTutorialTypes(Base::Reflection::ModuleBuilder& m) {
  m.Class<TimedTutorialHand>("Velmoor.Onboarding.TimedTutorialHand")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_onEnabledEvent", &TimedTutorialHand::_onEnabledEvent)
      .Field("_helpHandPrefab", &TimedTutorialHand::_helpHandPrefab)
      .Method("SetTarget", &TimedTutorialHand::SetTarget)
      .Method("ShowWithDelay", &TimedTutorialHand::ShowWithDelay)
      .Method("Hide", &TimedTutorialHand::Hide)
      .Method("HideAndShowWithDelay", &TimedTutorialHand::HideAndShowWithDelay)
      .Method("HideTemporary", &TimedTutorialHand::HideTemporary)
      .Method("ShowIfWasShowed", &TimedTutorialHand::ShowIfWasShowed);
}

void RegisterOnboardingTypes(Base::Reflection::ModuleBuilder& m) {
  RegisterTutorialTypes(m);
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
}

void RegisterOnboardingTypes(Base::Reflection::Registry& registry) {
  if (registry.FindType("Velmoor.Onboarding.OnBoardingService") != nullptr) return;
  RegisterShellTypes(registry);
  Base::Reflection::ModuleBuilder m = registry.AddModule(
      {.fullName = "Onboarding", .references = {"Base", "Platform", "Quarn", "App_Assembly"}});
  RegisterOnboardingTypes(m);
}

}  // namespace Velmoor::Onboarding
