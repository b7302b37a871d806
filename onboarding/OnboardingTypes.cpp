/*
 * Describes the onboarding, tutorial and video player types to the reflection registry, with their
 * bases, interfaces, fields and methods. The registry overload is the way in: it stops if the work
 * is done, registers the shell's types, adds the "Onboarding" module and passes its builder on.
 * The builder overload registers the service's own types and hands the same builder to the other
 * parts in a fixed order. The strings are names in their own right: renaming a C++ member breaks
 * the build here but leaves its string as it was, and a changed string is noticed only by whatever
 * looks it up.
 */
#include "onboarding/OnboardingTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "onboarding/questionnaire/OnBoardingService.h"
#include "onboarding/questionnaire/override/YoutubeOnBoardingViewHierarchy.h"
#include "onboarding/tutorial/OnBoardingTutorialMaskItem.h"
#include "onboarding/tutorial/OnBoardingTutorialPageBase.h"
#include "onboarding/tutorial/OnBoardingTutorialViewController.h"
#include "onboarding/tutorial/TimedTutorialHand.h"
#include "onboarding/tutorial/TutorialService.h"
#include "onboarding/video/SubtitlePlayer.h"
#include "onboarding/video/VideoPlayerView.h"
#include "onboarding/video/VideoSelectionViewInformer.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/video/VideoPlayer.h"
#include "shell/ShellTypes.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/orientation/FadingViewHandler.h"
#include "shell/app/ui/windows/SkeletonProgressBar.h"

namespace Velmoor::Onboarding {

// A plain declaration, so that the builder overload below can call it. If its signature drifts
// from the definition's, the mistake shows up only when linking.
void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);
// Registers the tutorial's types in dependency order: the page base before the pages, each item
// struct before the page it is named under, and the informer before the controller that refers to
// it. New pages belong after OnBoardingTutorialPageBase.
void RegisterTutorialTypes(Base::Reflection::ModuleBuilder& m) {
  using Base::Reflection::TypeOf;
  using Informer = OnBoardingTutorialViewInformer;
  // Values are listed one by one, so a new status has no registered name until it is added here as
  // well.
  m.Enum<TutorialStatus>("Velmoor.Onboarding.TutorialStatus")
      .Value(TutorialStatus::Initialize, "Initialize")
      .Value(TutorialStatus::Show, "Show")
      .Value(TutorialStatus::Pass, "Pass")
      .Value(TutorialStatus::Completed, "Completed");
  // Only the base, the interfaces and the constructor are registered; the service's fields and
  // methods can't be reached by name.
  m.Class<TutorialService>("Velmoor.Onboarding.TutorialService")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<Rarerar::Remote::ITutorialStatus>()
      .Interface<App::MainMenu::IMenuTutorial>()
      .DefaultConstructor();
  // The strings drop the underscore that the members carry: _shiningImage is found as
  // "ShiningImage", not under its C++ name.
  m.Class<OnBoardingTutorialMaskItem>("Velmoor.Onboarding.OnBoardingTutorialMaskItem")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ShiningImage", &OnBoardingTutorialMaskItem::_shiningImage)
      .Field("Mask", &OnBoardingTutorialMaskItem::_mask);
  // AnalyticsName is registered here alone. The pages below name this class as their base and list
  // just what they add.
  m.Class<OnBoardingTutorialPageBase>("Velmoor.Onboarding.OnBoardingTutorialPageBase")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("AnalyticsName", &OnBoardingTutorialPageBase::AnalyticsName);
  // The handler is reachable by its string, so a binding that stores "OnAgeSelectedHandler" stops
  // matching if the string changes, even though the code still compiles.
  m.Class<OnBoardingTutorialPageAge>("Velmoor.Onboarding.OnBoardingTutorialPageAge")
      .Base<OnBoardingTutorialPageBase>()
      .DefaultConstructor()
      .Method("OnAgeSelectedHandler", &OnBoardingTutorialPageAge::OnAgeSelectedHandler);
  // Here the string keeps the underscore, unlike the mask item's fields, so the spelling has to be
  // checked for each field.
  m.Class<OnBoardingTutorialPageName>("Velmoor.Onboarding.OnBoardingTutorialPageName")
      .Base<OnBoardingTutorialPageBase>()
      .DefaultConstructor()
      .Field("_nameInput", &OnBoardingTutorialPageName::_nameInput);
  // Registered as an Item nested in the grid page, with "+" between outer and nested type, while
  // C++ calls it OnBoardingTutorialGridToggle. A lookup by the C++ name won't find it.
  m.Struct<OnBoardingTutorialGridToggle>("Velmoor.Onboarding.OnBoardingTutorialPageGrid+Item")
      .DefaultConstructor()
      .Field("Name", &OnBoardingTutorialGridToggle::Name)
      .Field("Toggle", &OnBoardingTutorialGridToggle::Toggle);
  m.Class<OnBoardingTutorialPageGrid>("Velmoor.Onboarding.OnBoardingTutorialPageGrid")
      .Base<OnBoardingTutorialPageBase>()
      .DefaultConstructor()
      .Field("Toggles", &OnBoardingTutorialPageGrid::Toggles);
  // AnalyticsPropertyName is a field of its own beside the inherited AnalyticsName; setting one
  // leaves the other unset.
  m.Class<OnBoardingTutorialPagePush>("Velmoor.Onboarding.OnBoardingTutorialPagePush")
      .Base<OnBoardingTutorialPageBase>()
      .DefaultConstructor()
      .Field("AnalyticsPropertyName", &OnBoardingTutorialPagePush::AnalyticsPropertyName)
      .Method("OnSelectedHandler", &OnBoardingTutorialPagePush::OnSelectedHandler);
  // "Emiters" and "EmitersDelay" have one t and "EmitterSound" has two. The spelling is part of
  // each registered name, so data that stores a name has to follow it exactly.
  m.Class<OnBoardingTutorialPageStart>("Velmoor.Onboarding.OnBoardingTutorialPageStart")
      .Base<OnBoardingTutorialPageBase>()
      .DefaultConstructor()
      .Field("Emiters", &OnBoardingTutorialPageStart::Emiters)
      .Field("EmitersDelay", &OnBoardingTutorialPageStart::EmitersDelay)
      .Field("EmitterSound", &OnBoardingTutorialPageStart::EmitterSound);
  // A second struct registered as "+Item"; the page name in front is what keeps it apart from the
  // grid's.
  m.Struct<OnBoardingTutorialEndingItem>("Velmoor.Onboarding.OnBoardingTutorialPageEnding+Item")
      .DefaultConstructor()
      .Field("Group", &OnBoardingTutorialEndingItem::Group)
      .Field("Toggle", &OnBoardingTutorialEndingItem::Toggle);
  // Registers fields but no handler, so unlike the age and push pages it adds nothing that can be
  // called by name.
  m.Class<OnBoardingTutorialPageEnding>("Velmoor.Onboarding.OnBoardingTutorialPageEnding")
      .Base<OnBoardingTutorialPageBase>()
      .DefaultConstructor()
      .Field("_waitBefore", &OnBoardingTutorialPageEnding::_waitBefore)
      .Field("_waitAfter", &OnBoardingTutorialPageEnding::_waitAfter)
      .Field("_duration", &OnBoardingTutorialPageEnding::_duration)
      .Field("_progressText", &OnBoardingTutorialPageEnding::_progressText)
      .Field("_progressBar", &OnBoardingTutorialPageEnding::_progressBar)
      .Field("_particles", &OnBoardingTutorialPageEnding::_particles)
      .Field("_items", &OnBoardingTutorialPageEnding::_items);
  // Page really is nested in the informer in C++, reached through the local alias, so its
  // registered name mirrors the code, unlike the two Item structs above.
  m.Struct<Informer::Page>("Velmoor.Onboarding.OnBoardingTutorialViewInformer+Page")
      .DefaultConstructor()
      .Field("ShowLoginButton", &Informer::Page::ShowLoginButton)
      .Field("ShowCat", &Informer::Page::ShowCat)
      .Field("Dialog", &Informer::Page::Dialog)
      .Field("Masks", &Informer::Page::Masks)
      .Field("MoveTrain", &Informer::Page::MoveTrain)
      .Field("TrainDelta", &Informer::Page::TrainDelta)
      .Field("ContentId", &Informer::Page::ContentId)
      .Field("Data", &Informer::Page::Data);
  // The alias Informer is local to this function; the registered name is spelled out in full and
  // doesn't follow it.
  m.Class<Informer>("Velmoor.Onboarding.OnBoardingTutorialViewInformer")
      .Base<App::MonoInformerBase>()
      .DefaultConstructor()
      .Field("LoginButton", &Informer::LoginButton)
      .Field("Cat", &Informer::Cat)
      .Field("Pages", &Informer::Pages)
      .Field("PushTestPages", &Informer::PushTestPages)
      .Method("OnNextClickedHandler", &Informer::OnNextClickedHandler)
      .Method("OnBackClickedHandler", &Informer::OnBackClickedHandler)
      .Method("OnSkipClickedHandler", &Informer::OnSkipClickedHandler)
      .Method("OnCompleteClickedHandler", &Informer::OnCompleteClickedHandler)
      .Method("OnLogInClickedHandler", &Informer::OnLogInClickedHandler);
  // Has no default constructor registered: the attribute carries the function that builds the
  // controller. Informer appears twice, as the type the controller is for and as the constructor's
  // argument, and both must change together.
  m.Class<OnBoardingTutorialViewController>("Velmoor.Onboarding.OnBoardingTutorialViewController")
      .Interface<App::IWindowController>()
      .Attr<App::ControllerForAttribute>(
          TypeOf<Informer>(),
          App::ControllerFactory::ConstructorOf<OnBoardingTutorialViewController, Informer>());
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

// These types are named under "Velmoor.Video" but go into the same module as the tutorial. The
// subtitle player comes first because the view has a field for it.
void RegisterVideoPlayerTypes(Base::Reflection::ModuleBuilder& m) {
  using Video::SubtitlePlayer;
  using Video::VideoPlayerView;
  // Registered ahead of its outer class, whose _mode field selects between the two values.
  m.Enum<SubtitlePlayer::Mode>("Velmoor.Video.SubtitlePlayer+Mode")
      .Value(SubtitlePlayer::Mode::Instant, "Instant")
      .Value(SubtitlePlayer::Mode::CharacterByCharacter, "CharacterByCharacter");
  m.Class<SubtitlePlayer>("Velmoor.Video.SubtitlePlayer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_mode", &SubtitlePlayer::_mode)
      .Field("_text", &SubtitlePlayer::_text)
      .Field("_videoPlayer", &SubtitlePlayer::_videoPlayer);
  m.Enum<VideoPlayerView::States>("Velmoor.Video.VideoPlayerView+States")
      .Value(VideoPlayerView::States::Initializing, "Initializing")
      .Value(VideoPlayerView::States::LoadingToPlay, "LoadingToPlay")
      .Value(VideoPlayerView::States::Play, "Play")
      .Value(VideoPlayerView::States::Pause, "Pause")
      .Value(VideoPlayerView::States::End, "End")
      .Value(VideoPlayerView::States::Error, "Error");
  // The base belongs to the App namespace, one reason why the shell's types have to be registered
  // before this module. A control added to the view needs its own Field line here to be reachable
  // by name.
  m.Class<VideoPlayerView>("Velmoor.Video.VideoPlayerView")
      .Base<App::Parents::VideoPlayerViewBase>()
      .DefaultConstructor()
      .Field("_videoPlayer", &VideoPlayerView::_videoPlayer)
      .Field("_pauseBtn", &VideoPlayerView::_pauseBtn)
      .Field("_pauseGroup", &VideoPlayerView::_pauseGroup)
      .Field("_timeline", &VideoPlayerView::_timeline)
      .Field("_currentTime", &VideoPlayerView::_currentTime)
      .Field("_videoDuration", &VideoPlayerView::_videoDuration)
      .Field("_episode", &VideoPlayerView::_episode)
      .Field("_title", &VideoPlayerView::_title)
      .Field("_prevBtn", &VideoPlayerView::_prevBtn)
      .Field("_nextBtn", &VideoPlayerView::_nextBtn)
      .Field("_qualityHigh", &VideoPlayerView::_qualityHigh)
      .Field("_qualityMid", &VideoPlayerView::_qualityMid)
      .Field("_qualityLow", &VideoPlayerView::_qualityLow)
      .Field("_blocked", &VideoPlayerView::_blocked)
      .Field("_backButton", &VideoPlayerView::_backButton)
      .Field("_upperTitle", &VideoPlayerView::_upperTitle)
      .Field("_upperTitleText", &VideoPlayerView::_upperTitleText)
      .Field("_subtitleObject", &VideoPlayerView::_subtitleObject)
      .Field("_subtitleText", &VideoPlayerView::_subtitleText)
      .Field("_subtitlesToggle", &VideoPlayerView::_subtitlesToggle)
      .Field("_rawImage", &VideoPlayerView::_rawImage)
      .Field("_subtitlePlayer", &VideoPlayerView::_subtitlePlayer)
      .Field("_fadingViewHandler", &VideoPlayerView::_fadingViewHandler)
      .Method("PauseClicked", &VideoPlayerView::PauseClicked)
      .Method("PlayClicked", &VideoPlayerView::PlayClicked)
      .Method("VideoSliderMoved", &VideoPlayerView::VideoSliderMoved)
      .Method("NextVideoClicked", &VideoPlayerView::NextVideoClicked)
      .Method("PrevVideoClicked", &VideoPlayerView::PrevVideoClicked)
      .Method("BackClicked", &VideoPlayerView::BackClicked)
      .Method("QualityHighValueChanged", &VideoPlayerView::QualityHighValueChanged)
      .Method("QualityMidValueChanged", &VideoPlayerView::QualityMidValueChanged)
      .Method("QualityLowValueChanged", &VideoPlayerView::QualityLowValueChanged)
      .Method("ShowSubtitlesChanged", &VideoPlayerView::ShowSubtitlesChanged)
      .Method("SetTime", &VideoPlayerView::SetTime);
}

// Works on a module that already exists and doesn't check for earlier calls. That check sits in
// the registry overload, which is the one to call from outside.
void RegisterOnboardingTypes(Base::Reflection::ModuleBuilder& m) {
  // Its name doubles as the marker for the whole module: the registry overload looks up this exact
  // string, so a rename has to be made in both places or the check stops finding it.
  m.Class<OnBoardingService>("Velmoor.Onboarding.OnBoardingService")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<Brisola::Analytics::IOnboardingAnalytics>()
      .Interface<Rarerar::Remote::IOnboardingStatus>()
      .Interface<App::IOnboardingFlow>()
      .Interface<Quarn::Service::IResettableService>()
      .DefaultConstructor();
  // The type and value names write "OnBoarding" with a capital B, while the module and namespace
  // write "Onboarding". The two spellings are different strings.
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
  // The parts share this builder, so their types land in the "Onboarding" module whatever
  // namespace their names begin with.
  RegisterTutorialTypes(m);
  RegisterVideoPlayerTypes(m);
  // After the player view, which the selection view holds.
  Video::RegisterTheaterTypes(m);
  RegisterQuestionnaireTypes(m);
}

// Other modules call this to make sure the onboarding types exist. RegisterVideoContentsGameTypes
// registers the shell's types and then comes here, so on that path RegisterShellTypes runs twice
// and has to put up with repeats.
void RegisterOnboardingTypes(Base::Reflection::Registry& registry) {
  // Tested before anything is added, so a later call returns without a second "Onboarding" module.
  if (registry.FindType("Velmoor.Onboarding.OnBoardingService") != nullptr) return;
  RegisterShellTypes(registry);
  // Other modules refer to this one by its name: the cartoons' and songs' modules list
  // "Onboarding" among their references, so renaming it means changing them too.
  Base::Reflection::ModuleBuilder m = registry.AddModule(
      {.fullName = "Onboarding", .references = {"Base", "Platform", "Quarn", "App_Assembly"}});
  // Passing a ModuleBuilder selects the other overload, so this is not a recursive call.
  RegisterOnboardingTypes(m);
}

}  // namespace Velmoor::Onboarding
