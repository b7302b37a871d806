/*
 * Describes the standard questionnaire's types to the reflection builder, tying text names to C++
 * types, member pointers and base types. One function does it all in a single pass and keeps no
 * state of its own. Types go in from general to specific: services and the mode enum, the view,
 * the page bases, then the page kinds. Within this function a base is registered before the types
 * derived from it, and a nested struct before its page; keep that order when adding a type. Each
 * entry lists its own members and names its base for the inherited ones.
 */
#include "base/reflection/Builder.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "onboarding/questionnaire/OnBoardingViewFactory.h"
#include "onboarding/questionnaire/OnBoardingViewHierarchy.h"
#include "onboarding/questionnaire/OnboardingListItemInformer.h"
#include "onboarding/questionnaire/OnboardingPageInformerAges.h"
#include "onboarding/questionnaire/OnboardingPageInformerApps.h"
#include "onboarding/questionnaire/OnboardingPageInformerEmail.h"
#include "onboarding/questionnaire/OnboardingPageInformerEnding.h"
#include "onboarding/questionnaire/OnboardingPageInformerLanguage.h"
#include "onboarding/questionnaire/OnboardingPageInformerLevels.h"
#include "onboarding/questionnaire/OnboardingPageInformerLogin.h"
#include "onboarding/questionnaire/OnboardingPageInformerWagons.h"
#include "onboarding/questionnaire/QuestionnairePageView.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputFieldBase.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/windows/ProgressBarController.h"
#include "shell/app/ui/windows/SkeletonProgressBar.h"
#include "shell/backend/login/SignUpButtonController.h"

namespace Velmoor::Onboarding {

// The standard questionnaire's view, pages and services (module "Onboarding").
void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m) {
  // The types shared with the portrait questionnaires are registered through this call, so they
  // need no entries below. Calling that function separately on the same builder would register
  // them a second time.
  RegisterPortraitQuestionnaireTypes(m);
  // The factory is tied to App::IOnBoardingViewFactory here, so code that knows just the interface
  // can be matched to this class. The default constructor lets it be created without arguments.
  m.Class<OnBoardingViewFactory>("Velmoor.Onboarding.OnBoardingViewFactory")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<App::IOnBoardingViewFactory>()
      .DefaultConstructor();
  // An interface entry has no constructor, because it cannot be created itself; the class
  // registered next is the one that implements it.
  m.Interface<ILocalizationService>("Velmoor.Onboarding.ILocalizationService")
      .Interface<Quarn::Service::IService>();
  // Another implementation of ILocalizationService would need its own entry with the same
  // Interface line.
  m.Class<LocalizatorLocalizationService>("Velmoor.Onboarding.LocalizatorLocalizationService")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<ILocalizationService>()
      .DefaultConstructor();
  // Each enumerator is paired with its text by hand. A new Mode value has no registered name until
  // a Value line is added here, and renaming an enumerator in C++ leaves the text as it was.
  m.Enum<Mode>("Velmoor.Onboarding.Mode")
      .Value(Mode::Progress, "Progress")
      .Value(Mode::Button, "Button")
      .Value(Mode::Nothing, "Nothing")
      .Value(Mode::Empty, "Empty");

  // ---- the view ----
  m.Class<OnBoardingPageCounterBase>("Velmoor.Onboarding.OnBoardingPageCounterBase")
      .Base<Platform::MonoBehaviour>()
      .Abstract();
  // Both counters derive from the abstract base above, which has no constructor entry. Code
  // holding the base type can therefore work with either the text counter or the one with points.
  m.Class<OnBoardingPageCounter>("Velmoor.Onboarding.OnBoardingPageCounter")
      .Base<OnBoardingPageCounterBase>()
      .DefaultConstructor()
      .Field("OnBoardingPagesCounterText", &OnBoardingPageCounter::OnBoardingPagesCounterText);
  // This is a component of its own and not a counter, so it derives from MonoBehaviour and not
  // from the counter base.
  m.Class<OnBoardingPageCounterWithPointsItemHierarchy>(
       "Velmoor.Onboarding.OnBoardingPageCounterWithPointsItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Selected", &OnBoardingPageCounterWithPointsItemHierarchy::Selected);
  // Registers just the template field; the `Selected` field belongs to the item component above.
  m.Class<OnBoardingPageCounterWithPoints>("Velmoor.Onboarding.OnBoardingPageCounterWithPoints")
      .Base<OnBoardingPageCounterBase>()
      .DefaultConstructor()
      .Field("PointTemplate", &OnBoardingPageCounterWithPoints::PointTemplate);
  // These fields are registered without a leading underscore, unlike those of the pages below. The
  // text must match what the data uses, so follow the spelling of the type at hand when adding a
  // field.
  m.Class<OnBoardingViewHierarchy>("Velmoor.Onboarding.OnBoardingViewHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ItemSound", &OnBoardingViewHierarchy::ItemSound)
      .Field("ContinueSound", &OnBoardingViewHierarchy::ContinueSound)
      .Field("OnBoardingPages", &OnBoardingViewHierarchy::OnBoardingPages)
      .Field("PageCounter", &OnBoardingViewHierarchy::PageCounter)
      .Field("ContinueButton", &OnBoardingViewHierarchy::ContinueButton)
      .Field("CloseButton", &OnBoardingViewHierarchy::CloseButton)
      .Field("BackButton", &OnBoardingViewHierarchy::BackButton)
      .Field("ContinueButtonText", &OnBoardingViewHierarchy::ContinueButtonText)
      .Field("ContinueButtonLocalizedText", &OnBoardingViewHierarchy::ContinueButtonLocalizedText)
      .Field("ContinueButtonTextNormalColor",
             &OnBoardingViewHierarchy::ContinueButtonTextNormalColor)
      .Field("ContinueButtonTextDisabledColor",
             &OnBoardingViewHierarchy::ContinueButtonTextDisabledColor)
      .Field("ProgressBarHierarchy", &OnBoardingViewHierarchy::ProgressBarHierarchy);

  // ---- the page kit ----
  using Base_ = OnboardingPageInformerBase;
  // The root of the page kinds below: they reach it directly, or through the policy page. A field
  // added here is therefore shared by all of them and needs no repeat in their entries. Taking
  // `&Base_::_mode` and the like needs those members to be accessible from this function, so
  // making one private without a friend declaration stops the build. Spellings such as
  // `_analiticsName` are part of the registered name and must stay the same on both sides.
  m.Class<Base_>("Velmoor.Onboarding.OnboardingPageInformerBase")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_pageCanvasGroup", &Base_::_pageCanvasGroup)
      .Field("_additionalCanvasGroups", &Base_::_additionalCanvasGroups)
      .Field("_messageText", &Base_::_messageText)
      .Field("_mode", &Base_::_mode)
      .Field("_pageType", &Base_::_pageType)
      .Field("_namedTextKey", &Base_::_namedTextKey)
      .Field("_unnamedTextKey", &Base_::_unnamedTextKey)
      .Field("_analiticsName", &Base_::_analiticsName)
      .Field("_continueButtonLocalizedTextKey", &Base_::_continueButtonLocalizedTextKey)
      .Field("_hidePageCounter", &Base_::_hidePageCounter)
      .Field("_hideBackButton", &Base_::_hideBackButton);
  using Policy = OnboardingPageInformerWithPolicy;
  // Adds the option and policy commands as methods callable by name. Pages that need them name
  // Policy as their base; pages that name Base_ do not have them. Changing a page's base between
  // the two therefore adds or removes these five methods.
  m.Class<Policy>("Velmoor.Onboarding.OnboardingPageInformerWithPolicy")
      .Base<Base_>()
      .DefaultConstructor()
      .Field("_selectedOptionsTopicAnalyticsName", &Policy::_selectedOptionsTopicAnalyticsName)
      .Method("OnOptionClick", &Policy::OnOptionClick)
      .Method("OnOptionValueChanged", &Policy::OnOptionValueChanged)
      .Method("CommandOpenPolicy", &Policy::CommandOpenPolicy)
      .Method("CommandOpenTermsOfUse", &Policy::CommandOpenTermsOfUse)
      .Method("CommandOpenUrl", &Policy::CommandOpenUrl);
  // A component for one list entry, not a page, so it has none of the page base's fields.
  m.Class<OnboardingListItemInformer>("Velmoor.Onboarding.OnboardingListItemInformer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Icon", &OnboardingListItemInformer::Icon)
      .Field("Texts", &OnboardingListItemInformer::Texts)
      .Method("ToggleChanged", &OnboardingListItemInformer::ToggleChanged);
  // Registered as a struct: a plain value with a default constructor and no base, and not a
  // component that sits on an object by itself.
  m.Struct<OnboardingBlinkingList>("Velmoor.Onboarding.OnboardingBlinkingList")
      .DefaultConstructor()
      .Field("ItemTemplate", &OnboardingBlinkingList::ItemTemplate)
      .Field("PauseBeforeCycle", &OnboardingBlinkingList::PauseBeforeCycle)
      .Field("BlinkDuration", &OnboardingBlinkingList::BlinkDuration)
      .Field("PauseBetweenItems", &OnboardingBlinkingList::PauseBetweenItems);

  // ---- the page kinds ----
  using Ages = OnboardingPageInformerAges;
  // The four fixed age handlers stand beside the general OnAgeSelected, each under its own name. A
  // further fixed age needs both a method on the class and a line here.
  m.Class<Ages>("Velmoor.Onboarding.OnboardingPageInformerAges")
      .Base<Policy>()
      .DefaultConstructor()
      .Field("_ages", &Ages::_ages)
      .Field("_nameInput", &Ages::_nameInput)
      .Field("_ageRequired", &Ages::_ageRequired)
      .Field("_agesDropdown", &Ages::_agesDropdown)
      .Method("On2PlusSelected", &Ages::On2PlusSelected)
      .Method("On3PlusSelected", &Ages::On3PlusSelected)
      .Method("On4PlusSelected", &Ages::On4PlusSelected)
      .Method("On5PlusSelected", &Ages::On5PlusSelected)
      .Method("OnAgeSelected", &Ages::OnAgeSelected);
  using AgesShort = OnboardingPageInformerAgesShort;
  // The cast picks the OnAgeSelected that takes a string, since a bare member pointer would be
  // ambiguous among overloads. The text "OnAgeSelected" is also registered on Ages, so the name
  // exists at both levels of this chain. The input, dropdown and age list come from Ages and are
  // not repeated.
  m.Class<AgesShort>("Velmoor.Onboarding.OnboardingPageInformerAgesShort")
      .Base<Ages>()
      .DefaultConstructor()
      .Field("_continueButton", &AgesShort::_continueButton)
      .Field("_toggleGroup", &AgesShort::_toggleGroup)
      .Method("OnAgeSelected",
              static_cast<void (AgesShort::*)(const std::string&)>(&AgesShort::OnAgeSelected))
      .Method("OnBackButtonClicked", &AgesShort::OnBackButtonClicked)
      .Method("OnContinueButtonClicked", &AgesShort::OnContinueButtonClicked);
  using Curriculum = OnboardingPageInformerClassroomCurriculum;
  // Derives from Base_ and not from Ages, so its `_nameInput` is a separate field that happens to
  // have the same name as the one there. A change to the Ages field does not reach this one.
  m.Class<Curriculum>("Velmoor.Onboarding.OnboardingPageInformerClassroomCurriculum")
      .Base<Base_>()
      .DefaultConstructor()
      .Field("_nameInput", &Curriculum::_nameInput)
      .Method("PreReceptionSelectedHandler", &Curriculum::PreReceptionSelectedHandler)
      .Method("ReceptionSelectedHandler", &Curriculum::ReceptionSelectedHandler)
      .Method("FirstGradeSelectedHandler", &Curriculum::FirstGradeSelectedHandler);
  // Despite the word Ages in its name, this page derives from Policy, so it has none of the age
  // handlers or fields registered for Ages.
  m.Class<OnboardingPageInformerCurriculumInfoAges>(
       "Velmoor.Onboarding.OnboardingPageInformerCurriculumInfoAges")
      .Base<Policy>()
      .DefaultConstructor()
      .Field("_pages", &OnboardingPageInformerCurriculumInfoAges::_pages);
  using Device = OnboardingPageInformerDeviceBelong;
  // Two handlers, one for each answer, so the choice is carried by which method is called.
  m.Class<Device>("Velmoor.Onboarding.OnboardingPageInformerDeviceBelong")
      .Base<Policy>()
      .DefaultConstructor()
      .Method("OnChildDeviceSelected", &Device::OnChildDeviceSelected)
      .Method("OnOtherDeviceSelected", &Device::OnOtherDeviceSelected);
  // One handler serves this page, in contrast to the device page's method for each answer.
  m.Class<OnboardingPageInformerGamesDesire>("Velmoor.Onboarding.OnboardingPageInformerGamesDesire")
      .Base<Policy>()
      .DefaultConstructor()
      .Method("OnOptionSelected", &OnboardingPageInformerGamesDesire::OnOptionSelected);
  using Levels = OnboardingPageInformerLevels;
  // Built on Base_, so the policy commands are not available here. The handlers are numbered 1 to
  // 4 and bound one by one; adding entries to `_levels` does not create a handler for them.
  m.Class<Levels>("Velmoor.Onboarding.OnboardingPageInformerLevels")
      .Base<Base_>()
      .DefaultConstructor()
      .Field("_levels", &Levels::_levels)
      .Method("On1Selected", &Levels::On1Selected)
      .Method("On2Selected", &Levels::On2Selected)
      .Method("On3Selected", &Levels::On3Selected)
      .Method("On4Selected", &Levels::On4Selected);
  using Email = OnboardingPageInformerEmail;
  // First of three email pages, each derived from the one before. The input field is registered
  // here once for the whole chain.
  m.Class<Email>("Velmoor.Onboarding.OnboardingPageInformerEmail")
      .Base<Policy>()
      .DefaultConstructor()
      .Field("_emailInput", &Email::_emailInput);
  using EmailTMP = OnboardingPageInformerEmailTMP;
  // Adds one field to Email. `_emailRequired` here and `_required` on the next type are different
  // members, so take care not to swap them.
  m.Class<EmailTMP>("Velmoor.Onboarding.OnboardingPageInformerEmailTMP")
      .Base<Email>()
      .DefaultConstructor()
      .Field("_emailRequired", &EmailTMP::_emailRequired);
  using EmailRequired = OnboardingPageInformerEmailRequired;
  // End of the email chain: it has `_emailInput` from Email, `_emailRequired` from EmailTMP, and
  // its own `_required` and `_hint`. OnEmailTextChanged exists at this level alone, so the two
  // simpler pages have no such method to bind.
  m.Class<EmailRequired>("Velmoor.Onboarding.OnboardingPageInformerEmailRequired")
      .Base<EmailTMP>()
      .DefaultConstructor()
      .Field("_required", &EmailRequired::_required)
      .Field("_hint", &EmailRequired::_hint)
      .Method("OnEmailTextChanged", &EmailRequired::OnEmailTextChanged);
  using Ending = OnboardingPageInformerEnding;
  // A nested type is named as outer type, plus sign, inner type. The sign is part of the name:
  // with a dot in its place, the text would be a different name.
  m.Struct<Ending::Item>("Velmoor.Onboarding.OnboardingPageInformerEnding+Item")
      .DefaultConstructor()
      .Field("CheckLayer", &Ending::Item::CheckLayer)
      .Field("Duration", &Ending::Item::Duration);
  // The page's own fields come after its nested Item. Moving Item out of the class in C++ would
  // not change the text above; that has to be edited by hand.
  m.Class<Ending>("Velmoor.Onboarding.OnboardingPageInformerEnding")
      .Base<Base_>()
      .DefaultConstructor()
      .Field("_items", &Ending::_items)
      .Field("_showPushRequest", &Ending::_showPushRequest);
  using ProgressEnding = OnboardingPageInformerProgressEnding;
  // Also called Item, but a different struct from the one in Ending: it has Layer and Toggle where
  // the other has CheckLayer and Duration. The outer name keeps the two apart.
  m.Struct<ProgressEnding::Item>("Velmoor.Onboarding.OnboardingPageInformerProgressEnding+Item")
      .DefaultConstructor()
      .Field("Layer", &ProgressEnding::Item::Layer)
      .Field("Toggle", &ProgressEnding::Item::Toggle);
  // Derives from Base_ and not from Ending, so `_items` and `_showPushRequest` are registered
  // again here as separate members with their own types.
  m.Class<ProgressEnding>("Velmoor.Onboarding.OnboardingPageInformerProgressEnding")
      .Base<Base_>()
      .DefaultConstructor()
      .Field("_waitBefore", &ProgressEnding::_waitBefore)
      .Field("_waitAfter", &ProgressEnding::_waitAfter)
      .Field("_duration", &ProgressEnding::_duration)
      .Field("_progressText", &ProgressEnding::_progressText)
      .Field("_skeletonProgressBar", &ProgressEnding::_skeletonProgressBar)
      .Field("_particles", &ProgressEnding::_particles)
      .Field("_items", &ProgressEnding::_items)
      .Field("_showPushRequest", &ProgressEnding::_showPushRequest);
  // Has no fields of its own; what can be set on it comes from Base_. OnCancelClicked is the one
  // action it adds.
  m.Class<OnboardingPageInformerPush>("Velmoor.Onboarding.OnboardingPageInformerPush")
      .Base<Base_>()
      .DefaultConstructor()
      .Method("OnCancelClicked", &OnboardingPageInformerPush::OnCancelClicked);
  using Wagons = OnboardingPageInformerWagons;
  // One entry's data: a game id, an icon and a text key. The title is named by key, not given as
  // finished text.
  m.Struct<Wagons::Skill>("Velmoor.Onboarding.OnboardingPageInformerWagons+Skill")
      .DefaultConstructor()
      .Field("GameId", &Wagons::Skill::GameId)
      .Field("Icon", &Wagons::Skill::Icon)
      .Field("TitleKey", &Wagons::Skill::TitleKey);
  // Skill is registered just before the page that contains it, as with the other nested structs
  // here.
  m.Class<Wagons>("Velmoor.Onboarding.OnboardingPageInformerWagons")
      .Base<Base_>()
      .DefaultConstructor()
      .Field("_skills", &Wagons::_skills)
      .Field("_list", &Wagons::_list);
  using Apps = OnboardingPageInformerApps;
  // Has the same three fields as Wagons' Skill plus DescriptionKey, yet the types are unrelated,
  // so a field added to one does not appear in the other.
  m.Struct<Apps::App>("Velmoor.Onboarding.OnboardingPageInformerApps+App")
      .DefaultConstructor()
      .Field("GameId", &Apps::App::GameId)
      .Field("Icon", &Apps::App::Icon)
      .Field("TitleKey", &Apps::App::TitleKey)
      .Field("DescriptionKey", &Apps::App::DescriptionKey);
  // Repeats the layout of the Wagons page, with `_collectKey` in addition. `_list` is a separate
  // member on each page.
  m.Class<Apps>("Velmoor.Onboarding.OnboardingPageInformerApps")
      .Base<Base_>()
      .DefaultConstructor()
      .Field("_apps", &Apps::_apps)
      .Field("_list", &Apps::_list)
      .Field("_collectKey", &Apps::_collectKey);
  using Language = OnboardingPageInformerLanguage;
  // Has fields and no methods, so nothing on this page itself can be called by name through this
  // entry.
  m.Class<Language>("Velmoor.Onboarding.OnboardingPageInformerLanguage")
      .Base<Base_>()
      .DefaultConstructor()
      .Field("_itemPanel", &Language::_itemPanel)
      .Field("_viewPanel", &Language::_viewPanel)
      .Field("_list", &Language::_list);
  using LanguageDropdown = OnboardingPageInformerLanguageDropdown;
  // A sibling of the Language page and not derived from it: the panels and list are absent here,
  // and the choice arrives through OnLanguageSelected.
  m.Class<LanguageDropdown>("Velmoor.Onboarding.OnboardingPageInformerLanguageDropdown")
      .Base<Base_>()
      .DefaultConstructor()
      .Field("_dropdown", &LanguageDropdown::_dropdown)
      .Method("OnLanguageSelected", &LanguageDropdown::OnLanguageSelected);
  using Login = OnboardingPageInformerLogin;
  // Based on Policy, so the privacy policy and terms commands are available beside the login
  // button. Login and continue are separate methods, which lets each button be bound to its own
  // action.
  m.Class<Login>("Velmoor.Onboarding.OnboardingPageInformerLogin")
      .Base<Policy>()
      .DefaultConstructor()
      .Field("_loginButton", &Login::_loginButton)
      .Field("_signUpButtonHierarchy", &Login::_signUpButtonHierarchy)
      .Method("OnLoginButtonClicked", &Login::OnLoginButtonClicked)
      .Method("OnContinueButtonClicked", &Login::OnContinueButtonClicked);
}

}  // namespace Velmoor::Onboarding
