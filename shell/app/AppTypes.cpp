/*
 * Describes the application's types to the reflection module: a text name for each type, its base
 * and interfaces, and the members that can be reached by name. One function does it all, section
 * by section, and hands the same builder to two helpers for the shared widget and game kit types.
 * Within it, a base or interface registered here comes before the types that name it. Window
 * controllers are tied to their views through ControllerForAttribute, which carries the view type
 * and a constructor. Names are literals, separate from the C++ identifiers, so the two have to be
 * kept in step by hand.
 */
#include "shell/app/AppTypes.h"

#include "base/reflection/Builder.h"
#include "framework/binding/PropertyField.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/engine/CreateAssetMenuAttribute.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "framework/widgets/ui/FlexibleColumnGridLayout.h"
#include "framework/widgets/ui/Object2DFollower.h"
#include "framework/widgets/ui/ProgressBarVertical.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/Config.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/EnvSpecificConfig.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/debug/DebugMenuHierarchy.h"
#include "shell/app/effects/CircleCameraEffect.h"
#include "shell/app/entry/EntryPoint.h"
#include "shell/app/gamestates/GameKitTypes.h"
#include "shell/app/loading/IOnboardingFlow.h"
#include "shell/app/loading/OnBoardingConfig.h"
#include "shell/app/notifications/FunvaleNotificationService.h"
#include "shell/app/services/UnavailableParentalGate.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/ViewInformer.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/app/ui/orientation/FadingViewHandler.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/app/ui/windows/NeedUpdateWindow.h"
#include "shell/app/ui/windows/NewVersionAvailableWindow.h"
#include "shell/app/ui/windows/ProgressBarController.h"
#include "shell/app/ui/windows/ProgressBarView.h"
#include "shell/app/ui/windows/SimpleExitButtonView.h"
#include "shell/app/ui/windows/SkeletonProgressBar.h"
#include "shell/app/ui/windows/StandardLoadingView.h"
#include "shell/app/widgets/SharedWidgetsTypes.h"
#include "shell/app/widgets/audio/SoundsSet.h"
#include "shell/backend/panel/UserIdViewController.h"

namespace Velmoor::App {

// Adding a member to a class does not register it: each one needs its own line here. The compiler
// checks the member pointer but not the text beside it, so a renamed member breaks the build while
// an outdated or mistyped string passes unnoticed. The field and method strings in this function
// repeat the member's spelling exactly, with its leading underscore where it has one.
void RegisterAppTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Base::Reflection;
  using Quarn::Service::IService;
  using Quarn::Service::ServiceBase;

  // ---- configuration ----
  m.Enum<App::BundleAssetsSourceInEditor>("Velmoor.App.BundleAssetsSourceInEditor")
      .Value(App::BundleAssetsSourceInEditor::EngineDatabase, "EngineDatabase")
      .Value(App::BundleAssetsSourceInEditor::LocalBundles, "LocalBundles")
      .Value(App::BundleAssetsSourceInEditor::RemoteBundles, "RemoteBundles");
  // A plain value type with a single field. The field has the same name as one in
  // EnvSpecificConfig, but the two are registered separately through their own member pointers, so
  // a change to one does not carry over to the other.
  m.Struct<RemotePointSettings>("Velmoor.App.RemotePointSettings")
      .DefaultConstructor()
      .Field("_remoteServiceEndPoints", &RemotePointSettings::_remoteServiceEndPoints);
  // An asset type holding the settings of one environment. Only names and member pointers are
  // given here, never values, so the addresses, keys and pass phrase live in the instances and not
  // in this registration. Spellings such as "_internetConnectionWaitTimout" are the member's own;
  // changing the text alone would give the field another name for whoever looks it up.
  m.Class<EnvSpecificConfig>("Velmoor.App.EnvSpecificConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_crossPromoDebugMode", &EnvSpecificConfig::_crossPromoDebugMode)
      .Field("_offlineMode", &EnvSpecificConfig::_offlineMode)
      .Field("_internetConnectionWaitTimout", &EnvSpecificConfig::_internetConnectionWaitTimout)
      .Field("_enableDebugButtons", &EnvSpecificConfig::_enableDebugButtons)
      .Field("_productDisplayName", &EnvSpecificConfig::_productDisplayName)
      .Field("_additionalEmbeddedBundles", &EnvSpecificConfig::_additionalEmbeddedBundles)
      .Field("_remoteServiceEndPoints", &EnvSpecificConfig::_remoteServiceEndPoints)
      .Field("_additionalRemotePointSettings", &EnvSpecificConfig::_additionalRemotePointSettings)
      .Field("_connectionCheckUrls", &EnvSpecificConfig::_connectionCheckUrls)
      .Field("_clientPassPhrase", &EnvSpecificConfig::_clientPassPhrase)
      .Field("_testGatewayUrl", &EnvSpecificConfig::_testGatewayUrl)
      .Field("_speechApiKey", &EnvSpecificConfig::_speechApiKey)
      .Field("_speechServiceHost", &EnvSpecificConfig::_speechServiceHost)
      .Field("_speechTokenUrl", &EnvSpecificConfig::_speechTokenUrl)
      .Field("_recognitionResultsUrl", &EnvSpecificConfig::_recognitionResultsUrl)
      .Field("_recognitionReviewToken", &EnvSpecificConfig::_recognitionReviewToken)
      .Field("_lecturesVideoFolderUrl", &EnvSpecificConfig::_lecturesVideoFolderUrl);
  // Two fields, one for each kind of build. "Develpment" is both the member and its registered
  // name, so the two can only be changed together, along with any data that uses the name.
  m.Struct<EnvConfigSettings>("Velmoor.App.EnvConfigSettings")
      .DefaultConstructor()
      .Field("Release", &EnvConfigSettings::Release)
      .Field("Develpment", &EnvConfigSettings::Develpment);
  // The menu attribute takes its text from Config::FileName, so changing that constant changes the
  // menu entry too and no second literal has to be edited. The constant is turned into a
  // std::string because the attribute keeps its arguments from this call.
  m.Class<Config>("Velmoor.App.Config")
      .Base<Platform::ScriptableObject>()
      .Attr<Quarn::Engine::CreateAssetMenuAttribute>(std::string(Config::FileName))
      .DefaultConstructor()
      .Field("_assetBundleVersion", &Config::_assetBundleVersion)
      .Field("_specificConfig", &Config::_specificConfig)
      .Field("_envConfig", &Config::_envConfig)
      .Field("_envConfigSettings", &Config::_envConfigSettings)
      .Field("_localizationConfig", &Config::_localizationConfig)
      .Field("_applicationConfig", &Config::_applicationConfig);

  // ---- marks, states and the entry ----
  m.AttributeClass<GameContentAttribute>("Velmoor.App.GameContentAttribute", {.inherited = false});
  // With inheritance off, as for the content mark above, a mark on a state class does not count
  // for classes derived from it; a derived state needs a mark of its own.
  m.AttributeClass<GameStateAttribute>("Velmoor.App.GameStateAttribute", {.inherited = false});
  // Registered without options, unlike the two marks before it. The window controllers further
  // down attach it with two arguments: the type of the view they serve and a way to construct the
  // controller for it.
  m.AttributeClass<ControllerForAttribute>("Velmoor.App.ControllerForAttribute");
  // A bare interface entry: it makes the type known by name and lists no members, so nothing of
  // its methods can be reached through this registration.
  m.Interface<IContentState>("Velmoor.App.IContentState");
  // The numeric values come from the C++ enumerators and the names from the strings, so the order
  // of these lines carries no meaning. An enumerator added to the type has no name here until it
  // gets a line too.
  m.Enum<LaunchMode>("Velmoor.App.LaunchMode")
      .Value(LaunchMode::GameIcon, "GameIcon")
      .Value(LaunchMode::LearningPlan, "LearningPlan")
      .Value(LaunchMode::SkillsMenu, "SkillsMenu");
  // Abstract and without a constructor, so it serves only as a common base; concrete states supply
  // their own registration.
  m.Class<AppStateBase>("Velmoor.App.AppStateBase").Interface<Quarn::States::IState>().Abstract();
  // A scene component, so it is registered with a default constructor: the engine creates
  // components without arguments and fills in fields such as the event system template afterwards.
  m.Class<EntryPoint>("Velmoor.App.EntryPoint")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_eventSystemTemplate", &EntryPoint::_eventSystemTemplate);

  // ---- services ----
  m.Class<EngineEventProxyComponent>("Velmoor.App.EngineEventProxyComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  // The service half of a pair: the component registered just above derives from MonoBehaviour and
  // can sit on a scene object, while this class derives from ServiceBase. Both have a default
  // constructor.
  m.Class<EngineEventProxy>("Velmoor.App.EngineEventProxy")
      .Base<ServiceBase>()
      .DefaultConstructor();
  m.Class<UiOrientationService>("Velmoor.App.UiOrientationService")
      .Base<ServiceBase>()
      .DefaultConstructor();
  // Registered with its base only. With no constructor listed, the entry describes the type but
  // gives no way to create it, unlike the orientation service above; the same holds for the debug
  // menu controller below.
  m.Class<UiNotificationService>("Velmoor.App.UiNotificationService").Base<ServiceBase>();
  m.Class<DebugMenuController>("Velmoor.App.DebugMenuController").Base<ServiceBase>();
  // Names the places a call for the parents can come from. The strings keep the enumerators'
  // underscores, as in "Popup_FB" and "Standard19_IntroView", so a value turned into text and back
  // needs exactly this form. A new origin must be added in the enum and here.
  m.Enum<CallParentsReference>("Velmoor.App.CallParentsReference")
      .Value(CallParentsReference::None, "None")
      .Value(CallParentsReference::Settings, "Settings")
      .Value(CallParentsReference::CrossApp, "CrossApp")
      .Value(CallParentsReference::CrossPromoWagon, "CrossPromoWagon")
      .Value(CallParentsReference::NetworkError, "NetworkError")
      .Value(CallParentsReference::AccountWindow, "AccountWindow")
      .Value(CallParentsReference::SignView, "SignView")
      .Value(CallParentsReference::CrossPromoTopBar, "CrossPromoTopBar")
      .Value(CallParentsReference::CrossPromoBottomBar, "CrossPromoBottomBar")
      .Value(CallParentsReference::MicrophoneCheck, "MicrophoneCheck")
      .Value(CallParentsReference::News, "News")
      .Value(CallParentsReference::Onboarding, "Onboarding")
      .Value(CallParentsReference::LoadingTrouble, "LoadingTrouble")
      .Value(CallParentsReference::BundlePopup, "BundlePopup")
      .Value(CallParentsReference::NewVersionAvailableWindow, "NewVersionAvailableWindow")
      .Value(CallParentsReference::RateUs, "RateUs")
      .Value(CallParentsReference::Nestora, "Nestora")
      .Value(CallParentsReference::Popup_FB, "Popup_FB")
      .Value(CallParentsReference::Standard19_IntroView, "Standard19_IntroView")
      .Value(CallParentsReference::CostDev_GameProgress, "CostDev_GameProgress");
  // The gate is itself a service interface, so a class that lists IParentalGate is reachable as an
  // IService through it.
  m.Interface<IParentalGate>("Velmoor.App.IParentalGate").Interface<IService>();
  // Lists the gate interface next to the service base, so code that asks for IParentalGate can be
  // given this class without knowing its name. No constructor is registered for it.
  m.Class<UnavailableParentalGate>("Velmoor.App.UnavailableParentalGate")
      .Base<ServiceBase>()
      .Interface<IParentalGate>();
  // Both onboarding entries are service interfaces alone; this function names no class that
  // implements them, so finding them by name says nothing about an implementation being present.
  m.Interface<IOnboardingFlow>("Velmoor.App.IOnboardingFlow").Interface<IService>();
  m.Interface<IOnBoardingViewFactory>("Velmoor.App.IOnBoardingViewFactory").Interface<IService>();

  // ---- the view kit ----
  m.Interface<IInformer>("Velmoor.App.IInformer");
  m.Interface<IController>("Velmoor.App.IController");
  // Extends IController, so the window controllers below list only this interface and still count
  // as controllers.
  m.Interface<IWindowController>("Velmoor.App.IWindowController").Interface<IController>();
  // The common base of the window views: a scene component that is also an informer. Being
  // abstract, it has no constructor here, and the concrete views add one each.
  m.Class<MonoInformerBase>("Velmoor.App.MonoInformerBase")
      .Base<Platform::MonoBehaviour>()
      .Interface<IInformer>()
      .Abstract();
  // Adds a binding context to the base view and registers a method beside its two fields, so the
  // close handler can be found by name as well. It stays abstract, so only derived views can be
  // created.
  m.Class<ViewInformer>("Velmoor.App.ViewInformer")
      .Base<MonoInformerBase>()
      .Interface<UIBinding::Base::IBindingContext>()
      .Abstract()
      .Field("OnShowed", &ViewInformer::OnShowed)
      .Field("OnHidden", &ViewInformer::OnHidden)
      .Method("OnClosePressed", &ViewInformer::OnClosePressed);

  // ---- the root UI ----
  m.Interface<IUIController>("Velmoor.App.IUIController").Interface<IService>();
  // Holds the parts shared by root views: panels, fade, camera and scaler. They are listed once
  // here, and UIInformer adds only its own fields below; moving a member between the two classes
  // means moving its line as well, since the member pointer names the class.
  m.Class<UIInformerBase>("Velmoor.App.UIInformerBase")
      .Base<Platform::MonoBehaviour>()
      .Abstract()
      .Field("_fadeDuration", &UIInformerBase::_fadeDuration)
      .Field("_hudPanel", &UIInformerBase::_hudPanel)
      .Field("_foregroundPanel", &UIInformerBase::_foregroundPanel)
      .Field("_frontPanel", &UIInformerBase::_frontPanel)
      .Field("_fadeoutImage", &UIInformerBase::_fadeoutImage)
      .Field("_uiCamera", &UIInformerBase::_uiCamera)
      .Field("_canvasScaler", &UIInformerBase::_canvasScaler)
      .Field("_userIdViewHierarchy", &UIInformerBase::_userIdViewHierarchy);
  // The concrete root view, with a default constructor that its abstract base lacks. Its five
  // fields come on top of the eight registered for UIInformerBase.
  m.Class<UIInformer>("Velmoor.App.UIInformer")
      .Base<UIInformerBase>()
      .DefaultConstructor()
      .Field("_backgroundSound", &UIInformer::_backgroundSound)
      .Field("_closeSound", &UIInformer::_closeSound)
      .Field("_contentSelectSound", &UIInformer::_contentSelectSound)
      .Field("_audioListenerFollower", &UIInformer::_audioListenerFollower)
      .Field("_circleEffectMeshFilter", &UIInformer::_circleEffectMeshFilter);
  // One instance of a class template, registered under a name without its argument. A second
  // instance, for another view type, would need a different name, as this text would no longer
  // tell the two apart.
  m.Class<UIControllerBase<UIInformer>>("Velmoor.App.UIControllerBase")
      .Base<ServiceBase>()
      .Interface<IUIController>()
      .Abstract();
  // Gets the service base and IUIController through the template instance above, so neither is
  // repeated. The template argument must be the one registered there; another would name a base
  // this function does not describe.
  m.Class<UIController>("Velmoor.App.UIController").Base<UIControllerBase<UIInformer>>();

  // ---- windows ----
  m.Enum<ConfirmWindowButton>("Velmoor.App.ConfirmWindowButton")
      .Value(ConfirmWindowButton::Confirm, "Confirm")
      .Value(ConfirmWindowButton::Cancel, "Cancel")
      .Value(ConfirmWindowButton::Close, "Close")
      .Value(ConfirmWindowButton::Ok, "Ok");
  // None is a value of its own, so a window without an icon still has a registered name for its
  // type.
  m.Enum<WindowIconType>("Velmoor.App.WindowIconType")
      .Value(WindowIconType::None, "None")
      .Value(WindowIconType::Dissapointed, "Dissapointed")
      .Value(WindowIconType::SaveFile, "SaveFile")
      .Value(WindowIconType::Microphone, "Microphone")
      .Value(WindowIconType::Wifi, "Wifi")
      .Value(WindowIconType::MediaGallery, "MediaGallery")
      .Value(WindowIconType::Speaker, "Speaker");
  // An entry that joins an icon type to the icon shown for it; it is a value with a default
  // constructor, so lists of such entries can be filled field by field.
  m.Struct<WindowIcon>("Velmoor.App.WindowIcon")
      .DefaultConstructor()
      .Field("IconType", &WindowIcon::IconType)
      .Field("Icon", &WindowIcon::Icon);
  // The view of the confirmation window. Its fields name the texts, icon parts and buttons, and
  // its five methods are the click handlers, registered so that they can be found by name. A
  // handler renamed in C++ needs its string changed too, and so does anything that refers to it by
  // the old text.
  m.Class<ConfirmWindowInformer>("Velmoor.App.ConfirmWindowInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_currentCaptionText", &ConfirmWindowInformer::_currentCaptionText)
      .Field("_currentMessageText", &ConfirmWindowInformer::_currentMessageText)
      .Field("_iconPanel", &ConfirmWindowInformer::_iconPanel)
      .Field("_iconImage", &ConfirmWindowInformer::_iconImage)
      .Field("_icons", &ConfirmWindowInformer::_icons)
      .Field("_closeButton", &ConfirmWindowInformer::_closeButton)
      .Field("_okButton", &ConfirmWindowInformer::_okButton)
      .Field("_confirmButton", &ConfirmWindowInformer::_confirmButton)
      .Field("_cancelButton", &ConfirmWindowInformer::_cancelButton)
      .Field("_textButton", &ConfirmWindowInformer::_textButton)
      .Field("_customConfirmButton", &ConfirmWindowInformer::_customConfirmButton)
      .Field("_confirmButtonLocalizedText", &ConfirmWindowInformer::_confirmButtonLocalizedText)
      .Field("_customConfirmButtonTexts", &ConfirmWindowInformer::_customConfirmButtonTexts)
      .Method("OnConfirmButtonClicked", &ConfirmWindowInformer::OnConfirmButtonClicked)
      .Method("OnCancelButtonClicked", &ConfirmWindowInformer::OnCancelButtonClicked)
      .Method("OnTextClicked", &ConfirmWindowInformer::OnTextClicked)
      .Method("OnBackgroundClicked", &ConfirmWindowInformer::OnBackgroundClicked)
      .Method("OnCloseButtonClicked", &ConfirmWindowInformer::OnCloseButtonClicked);
  // The attribute links view and controller: TypeOf gives the view type the controller is looked
  // up by, and ConstructorOf gives the function that builds it. Both name ConfirmWindowInformer
  // and must go on doing so; with two different views, the lookup would find a constructor meant
  // for the other. The controller itself is no scene component, so it has an interface but no base
  // and no default constructor.
  m.Class<ConfirmWindowController>("Velmoor.App.ConfirmWindowController")
      .Interface<IWindowController>()
      .Attr<ControllerForAttribute>(
          TypeOf<ConfirmWindowInformer>(),
          ControllerFactory::ConstructorOf<ConfirmWindowController, ConfirmWindowInformer>());
  // The loading view. Besides its scene parts it registers two plain settings, the automatic
  // progress switch and the duration, so these can be set on the view without touching the
  // controller.
  m.Class<ProgressBarViewInformer>("Velmoor.App.ProgressBarViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_progressBarObject", &ProgressBarViewInformer::_progressBarObject)
      .Field("_progressFill", &ProgressBarViewInformer::_progressFill)
      .Field("_percentText", &ProgressBarViewInformer::_percentText)
      .Field("_additionalText", &ProgressBarViewInformer::_additionalText)
      .Field("_onBoardingPanel", &ProgressBarViewInformer::_onBoardingPanel)
      .Field("_additionalCanvas", &ProgressBarViewInformer::_additionalCanvas)
      .Field("_autoProgressModeEnabled", &ProgressBarViewInformer::_autoProgressModeEnabled)
      .Field("_duration", &ProgressBarViewInformer::_duration);
  // Same pattern as the confirmation window: the view type appears twice, once as the key and once
  // for the constructor, and the two must agree.
  m.Class<ProgressBarViewController>("Velmoor.App.ProgressBarViewController")
      .Interface<IWindowController>()
      .Attr<ControllerForAttribute>(
          TypeOf<ProgressBarViewInformer>(),
          ControllerFactory::ConstructorOf<ProgressBarViewController, ProgressBarViewInformer>());
  // One view holds a plate for each of three shops, and a single handler serves the click. This
  // function registers no controller beside it, so the attribute lookup used by the other windows
  // has no entry from here for this view.
  m.Class<NeedUpdateWindowInformer>("Velmoor.App.NeedUpdateWindowInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_appStoreShopPlate", &NeedUpdateWindowInformer::_appStoreShopPlate)
      .Field("_googlePlayShopPlate", &NeedUpdateWindowInformer::_googlePlayShopPlate)
      .Field("_amazonShopPlate", &NeedUpdateWindowInformer::_amazonShopPlate)
      .Field("_messageLocalizedText", &NeedUpdateWindowInformer::_messageLocalizedText)
      .Method("OnGoToShopClicked", &NeedUpdateWindowInformer::OnGoToShopClicked);
  // Joins a store to its icon; AppData below does the same for an app id. The two are separate
  // types because their keys differ, although both have an "Icon" field.
  m.Struct<StoreData>("Velmoor.App.StoreData")
      .DefaultConstructor()
      .Field("Store", &StoreData::Store)
      .Field("Icon", &StoreData::Icon);
  m.Struct<AppData>("Velmoor.App.AppData")
      .DefaultConstructor()
      .Field("AppId", &AppData::AppId)
      .Field("Icon", &AppData::Icon);
  // Takes both kinds of entry, one list for stores and one for apps, next to the two images they
  // are meant for. The handler's text matches the member "OnStoreBtnClockedHandler" letter for
  // letter, so a lookup must use that spelling.
  m.Class<NewVersionAvailableViewInformer>("Velmoor.App.NewVersionAvailableViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_icon", &NewVersionAvailableViewInformer::_icon)
      .Field("_storeIcon", &NewVersionAvailableViewInformer::_storeIcon)
      .Field("_storeDatas", &NewVersionAvailableViewInformer::_storeDatas)
      .Field("_appDatas", &NewVersionAvailableViewInformer::_appDatas)
      .Method("OnStoreBtnClockedHandler",
              &NewVersionAvailableViewInformer::OnStoreBtnClockedHandler)
      .Method("OnCloseButtonClicked", &NewVersionAvailableViewInformer::OnCloseButtonClicked);
  // The key and the constructor's second argument are again the same view; when copying this block
  // for a new window, the controller appears twice and the view twice, and all four have to be
  // replaced.
  m.Class<NewVersionAvailableViewController>("Velmoor.App.NewVersionAvailableViewController")
      .Interface<IWindowController>()
      .Attr<ControllerForAttribute>(
          TypeOf<NewVersionAvailableViewInformer>(),
          ControllerFactory::ConstructorOf<NewVersionAvailableViewController,
                                           NewVersionAvailableViewInformer>());
  m.Class<SimpleExitButtonViewInformer>("Velmoor.App.SimpleExitButtonViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_glowObject", &SimpleExitButtonViewInformer::_glowObject)
      .Field("_exitButton", &SimpleExitButtonViewInformer::_exitButton)
      .Method("OnBackButtonClicked", &SimpleExitButtonViewInformer::OnBackButtonClicked);
  m.Class<SimpleExitButtonViewController>("Velmoor.App.SimpleExitButtonViewController")
      .Interface<IWindowController>()
      .Attr<ControllerForAttribute>(
          TypeOf<SimpleExitButtonViewInformer>(),
          ControllerFactory::ConstructorOf<SimpleExitButtonViewController,
                                           SimpleExitButtonViewInformer>());
  // A plain component outside the view and controller scheme: it derives straight from
  // MonoBehaviour, so it can be placed inside any view. Its names mix lower and upper case first
  // letters, as the members do.
  m.Class<SkeletonProgressBar>("Velmoor.App.SkeletonProgressBar")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("fillAnimationName", &SkeletonProgressBar::fillAnimationName)
      .Field("progressFill", &SkeletonProgressBar::progressFill)
      .Field("fxObject", &SkeletonProgressBar::fxObject)
      .Field("FollowBoneName", &SkeletonProgressBar::FollowBoneName)
      .Field("canvasReferencePixelsPerUnit", &SkeletonProgressBar::canvasReferencePixelsPerUnit);
  m.Class<StandardLoadingViewInformer>("Velmoor.App.StandardLoadingViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_closeButton", &StandardLoadingViewInformer::_closeButton)
      .Method("OnCloseButtonClicked", &StandardLoadingViewInformer::OnCloseButtonClicked);
  m.Class<StandardLoadingViewController>("Velmoor.App.StandardLoadingViewController")
      .Interface<IWindowController>()
      .Attr<ControllerForAttribute>(
          TypeOf<StandardLoadingViewInformer>(),
          ControllerFactory::ConstructorOf<StandardLoadingViewController,
                                           StandardLoadingViewInformer>());

  // ---- notifications ----
  m.Class<ToastNotificationHierarchy>("Velmoor.App.ToastNotificationHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Text", &ToastNotificationHierarchy::Text)
      .Field("PanelCanvasGroup", &ToastNotificationHierarchy::PanelCanvasGroup);
  // The plus sign follows the .NET way of naming a nested type, outer type first, so the
  // registered name differs from the C++ name TopNotificationStyle. A lookup by the C++ name would
  // not find it.
  m.Struct<TopNotificationStyle>("Velmoor.App.TopNotificationHierarchy+Style")
      .DefaultConstructor()
      .Field("Icon", &TopNotificationStyle::Icon)
      .Field("BackColor", &TopNotificationStyle::BackColor);
  // One complete placement of the notification: anchors, pivot, horizontal position, width and
  // scale. Keeping them in one value lets a layout be switched as a whole instead of field by
  // field.
  m.Struct<TopNotificationVisualParameters>("Velmoor.App.TopNotificationVisualParameters")
      .DefaultConstructor()
      .Field("AnchorMin", &TopNotificationVisualParameters::AnchorMin)
      .Field("AnchorMax", &TopNotificationVisualParameters::AnchorMax)
      .Field("Pivot", &TopNotificationVisualParameters::Pivot)
      .Field("PosX", &TopNotificationVisualParameters::PosX)
      .Field("Width", &TopNotificationVisualParameters::Width)
      .Field("Scale", &TopNotificationVisualParameters::Scale);
  // Two styles choose the look and four parameter sets the placement, one for each pairing of
  // landscape or portrait with tablet or phone, 2 x 2 = 4. Supporting a further screen kind would
  // take one more set for each orientation, in the class and here.
  m.Class<TopNotificationHierarchy>("Velmoor.App.TopNotificationHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ErrorStyle", &TopNotificationHierarchy::ErrorStyle)
      .Field("MessageStyle", &TopNotificationHierarchy::MessageStyle)
      .Field("CloseButton", &TopNotificationHierarchy::CloseButton)
      .Field("BackImage", &TopNotificationHierarchy::BackImage)
      .Field("IconImage", &TopNotificationHierarchy::IconImage)
      .Field("Message", &TopNotificationHierarchy::Message)
      .Field("MessageText", &TopNotificationHierarchy::MessageText)
      .Field("VerticalLayoutGroup", &TopNotificationHierarchy::VerticalLayoutGroup)
      .Field("LandscapeTabletVisualParameters",
             &TopNotificationHierarchy::LandscapeTabletVisualParameters)
      .Field("LandscapePhoneVisualParameters",
             &TopNotificationHierarchy::LandscapePhoneVisualParameters)
      .Field("PortraitTabletVisualParameters",
             &TopNotificationHierarchy::PortraitTabletVisualParameters)
      .Field("PortraitPhoneVisualParameters",
             &TopNotificationHierarchy::PortraitPhoneVisualParameters);
  // Holds the toast as a template and the top notification as a part of the view, next to the
  // canvas they belong to.
  m.Class<UiNotificationWindowInformer>("Velmoor.App.UiNotificationWindowInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("ToastTemplate", &UiNotificationWindowInformer::ToastTemplate)
      .Field("TopNotification", &UiNotificationWindowInformer::TopNotification)
      .Field("Canvas", &UiNotificationWindowInformer::Canvas);
  m.Class<UiNotificationWindowController>("Velmoor.App.UiNotificationWindowController")
      .Interface<IWindowController>()
      .Attr<ControllerForAttribute>(
          TypeOf<UiNotificationWindowInformer>(),
          ControllerFactory::ConstructorOf<UiNotificationWindowController,
                                           UiNotificationWindowInformer>());

  // ---- screen ----
  m.Class<FadingViewHandler>("Velmoor.App.FadingViewHandler")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("LoadingCanvas", &FadingViewHandler::LoadingCanvas)
      .Field("FadeInOutTime", &FadingViewHandler::FadeInOutTime)
      .Field("MinLoadingScreenTime", &FadingViewHandler::MinLoadingScreenTime);
  // One step of the zoom, a duration with a scale; the effect below holds its steps in ZoomSteps,
  // so the course of the effect is data and not code.
  m.Struct<UIZoomStep>("Velmoor.App.UIZoomStep")
      .DefaultConstructor()
      .Field("Duration", &UIZoomStep::Duration)
      .Field("Scale", &UIZoomStep::Scale);
  m.Class<CircleCameraEffect>("Velmoor.App.CircleCameraEffect")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ZoomSteps", &CircleCameraEffect::ZoomSteps);

  // ---- debug menu ----
  m.Struct<CustomPrefabsSetting>("Velmoor.App.CustomPrefabsSetting")
      .DefaultConstructor()
      .Field("Name", &CustomPrefabsSetting::Name)
      .Field("Prefab", &CustomPrefabsSetting::Prefab);
  // The scene parts of the debug menu: buttons, panels, and the prefabs it builds its content
  // from. CustomPrefabs goes with the name and prefab entries registered just above, which allow
  // further prefabs to be added as data.
  m.Class<DebugMenuHierarchy>("Velmoor.App.DebugMenuHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ShowButton", &DebugMenuHierarchy::ShowButton)
      .Field("ConsoleButton", &DebugMenuHierarchy::ConsoleButton)
      .Field("ButtonPanel", &DebugMenuHierarchy::ButtonPanel)
      .Field("ButtonPanelLayout", &DebugMenuHierarchy::ButtonPanelLayout)
      .Field("ButtonPrefab", &DebugMenuHierarchy::ButtonPrefab)
      .Field("HeaderPanel", &DebugMenuHierarchy::HeaderPanel)
      .Field("HeaderButtonPrefab", &DebugMenuHierarchy::HeaderButtonPrefab)
      .Field("PanelsRoot", &DebugMenuHierarchy::PanelsRoot)
      .Field("VerticalLayoutPrefab", &DebugMenuHierarchy::VerticalLayoutPrefab)
      .Field("HorizontalLayoutPrefab", &DebugMenuHierarchy::HorizontalLayoutPrefab)
      .Field("TextPrefab", &DebugMenuHierarchy::TextPrefab)
      .Field("Prefabs", &DebugMenuHierarchy::Prefabs)
      .Field("FlexibleGrid", &DebugMenuHierarchy::FlexibleGrid)
      .Field("FlexibleGridPanel", &DebugMenuHierarchy::FlexibleGridPanel)
      .Field("FixedGrid", &DebugMenuHierarchy::FixedGrid)
      .Field("CustomLayoutPanel", &DebugMenuHierarchy::CustomLayoutPanel)
      .Field("TextPanel", &DebugMenuHierarchy::TextPanel)
      .Field("TextPanelText", &DebugMenuHierarchy::TextPanelText)
      .Field("CanvasGroup", &DebugMenuHierarchy::CanvasGroup)
      .Field("CustomPrefabs", &DebugMenuHierarchy::CustomPrefabs);
  // The builder is kept in a variable because PropertyField is a free function that takes it as an
  // argument and so cannot be part of the chain.
  auto control = m.Class<DebugControlBase>("Velmoor.App.DebugControlBase");
  control.Base<UIBinding::Base::Bindit>().Abstract();
  // These three are registered as binding properties rather than plain fields, on the base class,
  // so the button and text controllers below need no lines of their own for them.
  UIBinding::Base::PropertyField(control, "Text", &DebugControlBase::Text);
  UIBinding::Base::PropertyField(control, "Backcolor", &DebugControlBase::Backcolor);
  UIBinding::Base::PropertyField(control, "Frontcolor", &DebugControlBase::Frontcolor);
  m.Class<DebugButtonController>("Velmoor.App.DebugButtonController").Base<DebugControlBase>();
  m.Class<DebugTextController>("Velmoor.App.DebugTextController").Base<DebugControlBase>();

  // ---- shared game components ----
  RegisterSharedWidgetsTypes(m);
  // Both helpers get the same builder, so their types end up in the same module as the ones above.
  // A type must be registered in one place only, here or in a helper.
  RegisterGameKitTypes(m);

  // ---- the questionnaire's configuration and bar ----
  m.Class<OnBoardingConfig>("Velmoor.App.OnBoardingConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("OnBoardingSounds", &OnBoardingConfig::OnBoardingSounds)
      .Field("OnboardingView", &OnBoardingConfig::OnboardingView)
      .Field("OnboardingViewPortrait", &OnBoardingConfig::OnboardingViewPortrait)
      .Field("OnboardingViewTidemarkPortrait", &OnBoardingConfig::OnboardingViewTidemarkPortrait)
      .Field("OnboardingViewPersonalizationPortrait",
             &OnBoardingConfig::OnboardingViewPersonalizationPortrait);
  // The bar of the questionnaire, a simple component with a slider, a text and a switch for the
  // loading text; it is unrelated to ProgressBarViewInformer, which is a window view with a
  // controller.
  m.Class<ProgressBarHierarchy>("Velmoor.App.ProgressBarHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Slider", &ProgressBarHierarchy::Slider)
      .Field("ProgressText", &ProgressBarHierarchy::ProgressText)
      .Field("DontUseLoadingText", &ProgressBarHierarchy::DontUseLoadingText);
}

}  // namespace Velmoor::App
