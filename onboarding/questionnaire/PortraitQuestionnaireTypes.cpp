/*
 * Describes the questionnaire types to the reflection module, giving each a full dotted name, its
 * base, and the members that can be reached by name. Plain data goes through Field, handlers
 * through Method, and observable properties and lists through PropertyField. PropertyField takes
 * the class builder as an argument, which is why classes with such members keep their builder in a
 * local while the others are a single chain. Types used ahead of both sections come first, then
 * the personalization pages, then the Tidemark ones, and a base registered here stands before the
 * classes that name it.
 */
#include "base/reflection/Builder.h"
#include "framework/binding/PropertyField.h"
#include "framework/widgets/ui/InfiniteScrollLayoutGroup.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "onboarding/questionnaire/OnboardingReviewsSlider.h"
#include "onboarding/questionnaire/PersonalizationOnBoardingViewController.h"
#include "onboarding/questionnaire/PersonalizationOnBoardingViewHierarchy.h"
#include "onboarding/questionnaire/TidemarkOnBoardingViewController.h"
#include "onboarding/questionnaire/TidemarkOnBoardingViewHierarchy.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace Velmoor::Onboarding {

// The personalization and Tidemark questionnaires' views, pages and view models.
void RegisterPortraitQuestionnaireTypes(Base::Reflection::ModuleBuilder& m) {
  using UIBinding::Base::PropertyField;
  // The names are separate literals, so renaming an enumerator in C++ leaves its registered name
  // as it was.
  m.Enum<ContinueButtonStyle>("Velmoor.Onboarding.ContinueButtonStyle")
      .Value(ContinueButtonStyle::Continue, "Continue")
      .Value(ContinueButtonStyle::YesOrNo, "YesOrNo")
      .Value(ContinueButtonStyle::Custom, "Custom");
  // Abstract and without a constructor, so it serves only as a base. CompletePage is virtual, so
  // calling it through this entry still reaches an override, such as the variant page's with its
  // push request.
  m.Class<QuestionnairePageView>("Velmoor.Onboarding.QuestionnairePageView")
      .Base<App::ViewInformer>()
      .Abstract()
      .Field("AnaliticsName", &QuestionnairePageView::AnaliticsName)
      .Field("ButtonStyle", &QuestionnairePageView::ButtonStyle)
      .Method("CompletePage", &QuestionnairePageView::CompletePage);
  // Configured data for one step; the personalization page's _items holds these, and AddNewItem
  // turns them into CreatingItem objects one at a time.
  m.Struct<CreateItemInfo>("Velmoor.Onboarding.CreateItemInfo")
      .DefaultConstructor()
      .Field("_name", &CreateItemInfo::_name)
      .Field("_questionName", &CreateItemInfo::_questionName)
      .Field("_color", &CreateItemInfo::_color);
  // The live form of a step, which the view can observe. Its Answer member, written by OnAnswered,
  // is not registered here.
  auto creating = m.Class<CreatingItem>("Velmoor.Onboarding.CreatingItem");
  creating.Base<UIBinding::Base::Bindit>().DefaultConstructor();
  PropertyField(creating, "Name", &CreatingItem::Name);
  PropertyField(creating, "Question", &CreatingItem::Question);
  PropertyField(creating, "Progress", &CreatingItem::Progress);
  PropertyField(creating, "Color", &CreatingItem::Color);

  // ---- personalization ----
  using PHierarchy = PersonalizationOnBoardingViewHierarchy;
  // Only the press handlers are registered; the OnBack, OnContinue and OnSkip callbacks they
  // forward to are assigned from C++. Pages holds references to the base page type, so the page
  // kinds can be mixed in one list, and its order is the order FillReviews searches.
  m.Class<PHierarchy>("Velmoor.Onboarding.PersonalizationOnBoardingViewHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("PageTransitionDuration", &PHierarchy::PageTransitionDuration)
      .Field("Pages", &PHierarchy::Pages)
      .Method("OnBackPressed", &PHierarchy::OnBackPressed)
      .Method("OnContinuePressed", &PHierarchy::OnContinuePressed)
      .Method("OnSkipPressed", &PHierarchy::OnSkipPressed);
  using PSteps = PersonalizationOnBoardingViewController::StepsBindingSource;
  // The plus sign separates the outer class from the nested one, as in .NET reflection names. The
  // C++ form with colons would be a different string.
  auto pSteps = m.Class<PSteps>(
      "Velmoor.Onboarding.PersonalizationOnBoardingViewController+StepsBindingSource");
  pSteps.Base<UIBinding::Base::Bindit>().DefaultConstructor();
  PropertyField(pSteps, "ContinueStyle", &PSteps::ContinueStyle);
  PropertyField(pSteps, "ProgressStep", &PSteps::ProgressStep);
  PropertyField(pSteps, "IsProgressShowed", &PSteps::IsProgressShowed);
  // Unlike QuestionnairePageView this base can be constructed, so a page that needs no members of
  // its own can use it directly.
  m.Class<PersonalizationOnBoardingBasePageView>(
       "Velmoor.Onboarding.PersonalizationOnBoardingBasePageView")
      .Base<QuestionnairePageView>()
      .DefaultConstructor();
  using PWelcome = PersonalizationOnBoardingWelcomePageView;
  // IsLoginPressed is left out of the table: OnLoginPressed sets it and GetAnalyticData reads it,
  // both from C++.
  auto pWelcome = m.Class<PWelcome>("Velmoor.Onboarding.PersonalizationOnBoardingWelcomePageView");
  pWelcome.Base<PersonalizationOnBoardingBasePageView>()
      .DefaultConstructor()
      .Method("OnLoginPressed", &PWelcome::OnLoginPressed)
      .Method("OnPrivacyPolicyClicked", &PWelcome::OnPrivacyPolicyClicked)
      .Method("OnTermsOfUseClicked", &PWelcome::OnTermsOfUseClicked);
  // Starts false and returns to false whenever the page is disabled, so it has to be set again for
  // each showing.
  PropertyField(pWelcome, "CanSkip", &PWelcome::CanSkip);
  PropertyField(pWelcome, "IsLoginShow", &PWelcome::IsLoginShow);
  using Items = PersonalizationOnboardingItemsPage;
  // The two fields are private; this function can name them because the page declares it a friend.
  // Changing this function's name or signature means changing the friend declarations in the
  // header too. Names set after the first Init have no effect, since the list is already built by
  // then.
  auto items = m.Class<Items>("Velmoor.Onboarding.PersonalizationOnboardingItemsPage");
  items.Base<PersonalizationOnBoardingBasePageView>()
      .DefaultConstructor()
      .Field("_itemsAnalyticAttributeName", &Items::_itemsAnalyticAttributeName)
      .Field("_itemNames", &Items::_itemNames);
  // The first Items is the alias for the page class, the second its list member.
  PropertyField(items, "Items", &Items::Items);
  using Variant = PersonalizationOnboardingVariantSelectPage;
  // _analyticName is the key the answer is sent under, so two pages given the same name would send
  // the same key.
  auto variant = m.Class<Variant>("Velmoor.Onboarding.PersonalizationOnboardingVariantSelectPage");
  variant.Base<PersonalizationOnBoardingBasePageView>()
      .DefaultConstructor()
      .Field("_analyticName", &Variant::_analyticName)
      .Field("ShowPushRequest", &Variant::ShowPushRequest)
      .Method("SetSelectedIndex", &Variant::SetSelectedIndex);
  // SetSelectedIndex writes this same property without a range check; -1 stands for no choice.
  PropertyField(variant, "SelectedIndex", &Variant::SelectedIndex);
  // Adds no members to its base. The difference lies in the overridden GetAnalyticData, which
  // sends the first choice as 0 instead of 2.
  m.Class<PersonalizationOnboardingVariantPushPage>(
       "Velmoor.Onboarding.PersonalizationOnboardingVariantPushPage")
      .Base<Variant>()
      .DefaultConstructor();
  // ageIndex is compared directly with the age page's SelectedIndex, so it counts choices from 0
  // and is not an age in years. A descriptor that leaves it out keeps the default 0 and belongs to
  // the first choice.
  m.Struct<ReviewItemDescriptor>("Velmoor.Onboarding.ReviewItemDescriptor")
      .DefaultConstructor()
      .Field("ageIndex", &ReviewItemDescriptor::ageIndex)
      .Field("_authorTid", &ReviewItemDescriptor::_authorTid)
      .Field("_messageTid", &ReviewItemDescriptor::_messageTid);
  // What the view sees of a chosen review: the two text ids without the age index. FillReviews
  // makes one for each review it takes.
  auto review = m.Class<ReviewItem>("Velmoor.Onboarding.ReviewItem");
  review.Base<UIBinding::Base::Bindit>().DefaultConstructor();
  PropertyField(review, "AuthorTid", &ReviewItem::AuthorTid);
  PropertyField(review, "MessageTid", &ReviewItem::MessageTid);
  using PCreating = PersonalizationOnboardingCreatingProgramPage;
  // _progressSpeed is the time one full item takes, so a larger value makes the page slower. It
  // defaults to 1, and the closing pause is half of it.
  auto pCreating =
      m.Class<PCreating>("Velmoor.Onboarding.PersonalizationOnboardingCreatingProgramPage");
  pCreating.Base<PersonalizationOnBoardingBasePageView>()
      .DefaultConstructor()
      .Field("_items", &PCreating::_items)
      .Field("_progressSpeed", &PCreating::_progressSpeed)
      .Field("_reviewItems", &PCreating::_reviewItems)
      .Field("_reviewsSlider", &PCreating::_reviewsSlider)
      .Method("OnAnswered", &PCreating::OnAnswered);
  // The type behind _reviewsSlider above. Its slides come from C++ through Show, so the table
  // needs only the base and a constructor.
  m.Class<OnboardingReviewsSlider>("Velmoor.Onboarding.OnboardingReviewsSlider")
      .Base<App::OfferViewBenefitSliderBase>()
      .DefaultConstructor();
  // The page holds its lists and properties through const members, and Init clears their contents
  // rather than replacing the objects. Whatever is bound to them therefore stays attached when the
  // page starts again.
  PropertyField(pCreating, "CreatingItems", &PCreating::CreatingItems);
  PropertyField(pCreating, "CurrentItem", &PCreating::CurrentItem);
  PropertyField(pCreating, "IsQuestionShowed", &PCreating::IsQuestionShowed);
  PropertyField(pCreating, "ReviewItems", &PCreating::ReviewItems);

  // ---- Tidemark ----
  using THierarchy = TidemarkOnBoardingViewHierarchy;
  // Differs from the personalization hierarchy in having no back handler, and in adding a progress
  // bar transform and an answer handler of its own.
  m.Class<THierarchy>("Velmoor.Onboarding.TidemarkOnBoardingViewHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("PageTransitionDuration", &THierarchy::PageTransitionDuration)
      .Field("Pages", &THierarchy::Pages)
      .Field("ProgressBarTransform", &THierarchy::ProgressBarTransform)
      .Method("OnContinuePressed", &THierarchy::OnContinuePressed)
      .Method("OnSkipPressed", &THierarchy::OnSkipPressed)
      .Method("OnAnswered", &THierarchy::OnAnswered);
  using TSteps = TidemarkOnBoardingViewController::StepsBindingSource;
  // Progress is split here into three separate step properties and a bar width, where the
  // personalization source has one ProgressStep.
  auto tSteps =
      m.Class<TSteps>("Velmoor.Onboarding.TidemarkOnBoardingViewController+StepsBindingSource");
  tSteps.Base<UIBinding::Base::Bindit>().DefaultConstructor();
  PropertyField(tSteps, "ContinueStyle", &TSteps::ContinueStyle);
  PropertyField(tSteps, "ProgressBarWidth", &TSteps::ProgressBarWidth);
  PropertyField(tSteps, "IsContinueAllowed", &TSteps::IsContinueAllowed);
  PropertyField(tSteps, "ProgressStepAboutYou", &TSteps::ProgressStepAboutYou);
  PropertyField(tSteps, "ProgressStepGoals", &TSteps::ProgressStepGoals);
  PropertyField(tSteps, "ProgressStepPreferences", &TSteps::ProgressStepPreferences);
  // StepBarCoef is registered once on this base, and the Tidemark pages below reach it through
  // their Base entries.
  m.Class<TidemarkOnBoardingBasePageView>("Velmoor.Onboarding.TidemarkOnBoardingBasePageView")
      .Base<QuestionnairePageView>()
      .DefaultConstructor()
      .Field("StepBarCoef", &TidemarkOnBoardingBasePageView::StepBarCoef);
  using TWelcome = TidemarkOnBoardingWelcomePageView;
  // OnContinuePressed exists on this page as well as on the hierarchy. The two entries belong to
  // different classes, so a binding must name the right target.
  auto tWelcome = m.Class<TWelcome>("Velmoor.Onboarding.TidemarkOnBoardingWelcomePageView");
  tWelcome.Base<TidemarkOnBoardingBasePageView>()
      .DefaultConstructor()
      .Method("OnContinuePressed", &TWelcome::OnContinuePressed)
      .Method("OnLoginPressed", &TWelcome::OnLoginPressed)
      .Method("OnPrivacyPolicyClicked", &TWelcome::OnPrivacyPolicyClicked)
      .Method("OnTermsOfUseClicked", &TWelcome::OnTermsOfUseClicked);
  PropertyField(tWelcome, "CanSkip", &TWelcome::CanSkip);
  PropertyField(tWelcome, "IsLoginShow", &TWelcome::IsLoginShow);
  PropertyField(tWelcome, "IsExplicitLoginVariant", &TWelcome::IsExplicitLoginVariant);
  using Age = TidemarkOnboardingAgeSelectPage;
  // The index has both a setter method and an observable property, the same pairing as on the
  // personalization variant page.
  auto age = m.Class<Age>("Velmoor.Onboarding.TidemarkOnboardingAgeSelectPage");
  age.Base<TidemarkOnBoardingBasePageView>().DefaultConstructor().Method("SetSelectedAgeIndex",
                                                                         &Age::SetSelectedAgeIndex);
  PropertyField(age, "SelectedAgeIndex", &Age::SelectedAgeIndex);
  using Name = TidemarkOnboardingNameSelectPage;
  auto name = m.Class<Name>("Velmoor.Onboarding.TidemarkOnboardingNameSelectPage");
  name.Base<TidemarkOnBoardingBasePageView>().DefaultConstructor().Method("SetSelectedName",
                                                                          &Name::SetSelectedName);
  PropertyField(name, "IsWithLockWarning", &Name::IsWithLockWarning);
  PropertyField(name, "SelectedName", &Name::SelectedName);
  // Has no constructor and no members in the table; it only groups the areas, cases and goals
  // pages under one base. Each of those registers its own configured names and its own bound list.
  m.Class<TidemarkOnboardingChoicePage>("Velmoor.Onboarding.TidemarkOnboardingChoicePage")
      .Base<TidemarkOnBoardingBasePageView>()
      .Abstract();
  using Areas = TidemarkOnboardingAreasPage;
  auto areas = m.Class<Areas>("Velmoor.Onboarding.TidemarkOnboardingAreasPage");
  areas.Base<TidemarkOnboardingChoicePage>()
      .DefaultConstructor()
      .Field("_layoutGroup", &Areas::_layoutGroup)
      .Field("_areasNames", &Areas::_areasNames);
  PropertyField(areas, "Areas", &Areas::Areas);
  using Cases = TidemarkOnboardingCasesPage;
  auto cases = m.Class<Cases>("Velmoor.Onboarding.TidemarkOnboardingCasesPage");
  cases.Base<TidemarkOnboardingChoicePage>().DefaultConstructor().Field("_casesNames",
                                                                        &Cases::_casesNames);
  PropertyField(cases, "Cases", &Cases::Cases);
  using Goals = TidemarkOnboardingGoalsPage;
  auto goals = m.Class<Goals>("Velmoor.Onboarding.TidemarkOnboardingGoalsPage");
  goals.Base<TidemarkOnboardingChoicePage>().DefaultConstructor().Field("_goalNames",
                                                                        &Goals::_goalNames);
  PropertyField(goals, "Goals", &Goals::Goals);
  // Adds nothing to its base here, but needs its own entry to be constructed under its own name.
  m.Class<TidemarkOnboardingQuestionPage>("Velmoor.Onboarding.TidemarkOnboardingQuestionPage")
      .Base<TidemarkOnBoardingBasePageView>()
      .DefaultConstructor();
  using Time = TidemarkOnBoardingTimePage;
  // Another nested type, so the plus sign appears again in its name.
  auto number = m.Class<Time::NumberBindingSource>(
      "Velmoor.Onboarding.TidemarkOnBoardingTimePage+NumberBindingSource");
  number.Base<UIBinding::Base::Bindit>().DefaultConstructor();
  PropertyField(number, "Minute", &Time::NumberBindingSource::Minute);
  auto time = m.Class<Time>("Velmoor.Onboarding.TidemarkOnBoardingTimePage");
  time.Base<TidemarkOnBoardingBasePageView>()
      .DefaultConstructor()
      .Field("_infiniteScroll", &Time::_infiniteScroll)
      .Field("_scrollViewElementSnapper", &Time::_scrollViewElementSnapper);
  PropertyField(time, "IsNotRecommended", &Time::IsNotRecommended);
  PropertyField(time, "Effectiveness", &Time::Effectiveness);
  using Bell = TidemarkOnboardingBellPage;
  // Three separate flags and no handler, so the properties are all that this page offers by name.
  auto bell = m.Class<Bell>("Velmoor.Onboarding.TidemarkOnboardingBellPage");
  bell.Base<TidemarkOnBoardingBasePageView>().DefaultConstructor();
  PropertyField(bell, "IsRegularityOfEducation", &Bell::IsRegularityOfEducation);
  PropertyField(bell, "IsStayingMotivated", &Bell::IsStayingMotivated);
  PropertyField(bell, "IsAppUpdates", &Bell::IsAppUpdates);
  using TCreating = TidemarkOnboardingCreatingProgramPage;
  // Registers the same step members as the personalization page, without the reviews. The two
  // classes are unrelated below QuestionnairePageView, so a member added to one must be registered
  // for the other separately.
  auto tCreating = m.Class<TCreating>("Velmoor.Onboarding.TidemarkOnboardingCreatingProgramPage");
  tCreating.Base<TidemarkOnBoardingBasePageView>()
      .DefaultConstructor()
      .Field("_items", &TCreating::_items)
      .Field("_progressSpeed", &TCreating::_progressSpeed)
      .Method("OnAnswered", &TCreating::OnAnswered);
  PropertyField(tCreating, "CreatingItems", &TCreating::CreatingItems);
  PropertyField(tCreating, "CurrentItem", &TCreating::CurrentItem);
  PropertyField(tCreating, "IsQuestionShowed", &TCreating::IsQuestionShowed);
}

}  // namespace Velmoor::Onboarding
