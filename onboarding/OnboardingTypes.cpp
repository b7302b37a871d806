#include "onboarding/OnboardingTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "onboarding/questionnaire/OnBoardingService.h"
#include "onboarding/questionnaire/override/YoutubeOnBoardingViewHierarchy.h"
#include "onboarding/video/VideoInformer.h"
#include "onboarding/video/VideoSelectionViewInformer.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/video/VideoPlayer.h"
#include "shell/ShellTypes.h"

namespace Velmoor::Onboarding {

void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

void RegisterOnboardingTypes(Base::Reflection::ModuleBuilder& m) {
  m.Class<OnBoardingService>("Velmoor.Onboarding.OnBoardingService")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<Brisola::Analytics::IOnboardingAnalytics>()
      .Interface<Rarerar::Remote::IOnboardingStatus>()
      .Interface<App::IOnboardingFlow>()
      .Interface<Quarn::Service::IResettableService>()
      .DefaultConstructor();
  m.Enum<OnBoardingType>("Velmoor.Onboarding.OnBoardingType")
      .Value(OnBoardingType::Installation, "Installation")
      .Value(OnBoardingType::NoOnBoarding, "NoOnBoarding")
      .Value(OnBoardingType::OnBoardingWithStandardOffer, "OnBoardingWithStandardOffer")
      .Value(OnBoardingType::Repeat, "Repeat");
  m.Enum<OnBoardingOverrideType>("Velmoor.Onboarding.OnBoardingOverrideType")
      .Value(OnBoardingOverrideType::None, "None")
      .Value(OnBoardingOverrideType::Youtube, "Youtube");
  m.Class<YoutubeOnBoardingViewHierarchy>("Velmoor.Onboarding.YoutubeOnBoardingViewHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("MediaPlayer", &YoutubeOnBoardingViewHierarchy::MediaPlayer)
      .Field("SkipBtn", &YoutubeOnBoardingViewHierarchy::SkipBtn)
      .Field("SkipGroup", &YoutubeOnBoardingViewHierarchy::SkipGroup)
      .Field("VideoPath", &YoutubeOnBoardingViewHierarchy::VideoPath);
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
