/*
 * Registers the reflection records of the login windows, the parent panel, the rate-us,
 * touch-point and cross-promotion prompts and the parental gate, all through one ModuleBuilder.
 * RegisterParentsTypes is the way in: it writes the gate's records itself, then hands the same
 * builder to three helpers local to this source. A window is usually described in two parts: a
 * view record listing fields and handlers under string names, and a controller record whose
 * attribute points to that view type and carries the function that constructs the controller.
 * Where one record names another type registered here, that type comes first.
 */
#include "shell/backend/ParentsTypes.h"

#include "base/reflection/Builder.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/RichTextInputField.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/analytics/crosspromo/CrossPromoAnalytics.h"
#include "shell/analytics/crosspromo/CrossPromoAppsService.h"
#include "shell/analytics/crosspromo/CrossPromoTopBarController.h"
#include "shell/analytics/rateus/RateUsAnalytics.h"
#include "shell/analytics/rateus/RateUsFeedbackWindow.h"
#include "shell/analytics/rateus/RateUsService.h"
#include "shell/analytics/rateus/RateUsWindowController.h"
#include "shell/analytics/touchpoints/FunvaleTouchPointsService.h"
#include "shell/analytics/touchpoints/TouchPointsAnalytics.h"
#include "shell/analytics/touchpoints/TouchPointsService.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/backend/gate/CallParentsService.h"
#include "shell/backend/gate/FunvaleCallParentsService.h"
#include "shell/backend/gate/GateAnalytics.h"
#include "shell/backend/gate/ParentalGateViewController.h"
#include "shell/backend/gate/ParentalGateViewInformer.h"
#include "shell/backend/login/LoginAccountV3Informer.h"
#include "shell/backend/login/LoginAccountV3WindowController.h"
#include "shell/backend/login/LoginAnalytics.h"
#include "shell/backend/login/LoginViewBenefitSlider.h"
#include "shell/backend/login/LoginViewHierarchy.h"
#include "shell/backend/login/SignUpButtonController.h"
#include "shell/backend/panel/ParentPanelViewController.h"
#include "shell/backend/panel/UserIdViewController.h"

namespace Velmoor::Rarerar {

namespace {

// Takes the addresses of view members from a free function, so they must be accessible from
// outside their classes: making one of these fields private stops this function from compiling.
void RegisterLogin(Base::Reflection::ModuleBuilder& m) {
  using namespace Account;
  using Base::Reflection::TypeOf;
  // An interface has no base class, so its parent IService is added with Interface, the same call
  // a class uses for an interface it implements.
  m.Interface<ILoginAnalytics>("Velmoor.Rarerar.Account.ILoginAnalytics")
      .Interface<Quarn::Service::IService>();
  // Abstract, so it has no constructor entry. It holds the two fields that the sign-in and
  // send-answer views share; their records name it in Base and do not list these fields again.
  m.Class<LoginViewHierarchyBase>("Velmoor.Rarerar.Account.LoginViewHierarchyBase")
      .Base<Platform::MonoBehaviour>()
      .Abstract()
      .Field("ProcessingPanel", &LoginViewHierarchyBase::ProcessingPanel)
      .Field("CloseButton", &LoginViewHierarchyBase::CloseButton);
  // Each string is the name reflection knows the field by, and the member pointer beside it is the
  // field itself. The compiler checks only the pointer: renaming a member breaks the build here,
  // while a mistyped string compiles and registers the field under the wrong name.
  m.Class<SignViewHierarchy>("Velmoor.Rarerar.Account.SignViewHierarchy")
      .Base<LoginViewHierarchyBase>()
      .DefaultConstructor()
      .Field("EmailInputField", &SignViewHierarchy::EmailInputField)
      .Field("SignInButton", &SignViewHierarchy::SignInButton)
      .Field("SignUpButton", &SignViewHierarchy::SignUpButton)
      .Field("PolicyButton", &SignViewHierarchy::PolicyButton)
      .Field("Title", &SignViewHierarchy::Title)
      .Field("Description", &SignViewHierarchy::Description)
      .Field("DontMoveOnEdit", &SignViewHierarchy::DontMoveOnEdit)
      .Field("WrongEmailInputImage", &SignViewHierarchy::WrongEmailInputImage)
      .Field("WrongEmailInputSprite", &SignViewHierarchy::WrongEmailInputSprite)
      .Field("WrongEmailInputSpriteColor", &SignViewHierarchy::WrongEmailInputSpriteColor)
      .Field("WrongEmailInputTextColor", &SignViewHierarchy::WrongEmailInputTextColor)
      .Field("DescriptionNormalTid", &SignViewHierarchy::DescriptionNormalTid)
      .Field("DescriptionWorksheetTid", &SignViewHierarchy::DescriptionWorksheetTid)
      .Field("ErrorText", &SignViewHierarchy::ErrorText)
      .Field("DontLockLoginButton", &SignViewHierarchy::DontLockLoginButton);
  // The plus sign is the reflection spelling of a nested type: outer name, plus, inner name. With
  // a dot instead, the text would read as a type PageData in a namespace called
  // LoginViewBenefitSlider.
  m.Struct<LoginViewBenefitSlider::PageData>(
       "Velmoor.Rarerar.Account.LoginViewBenefitSlider+PageData")
      .DefaultConstructor()
      .Field("Id", &LoginViewBenefitSlider::PageData::Id)
      .Field("Sprite", &LoginViewBenefitSlider::PageData::Sprite)
      .Field("DescriptionTid", &LoginViewBenefitSlider::PageData::DescriptionTid)
      .Field("ComingSoon", &LoginViewBenefitSlider::PageData::ComingSoon);
  m.Class<LoginViewBenefitSlider>("Velmoor.Rarerar.Account.LoginViewBenefitSlider")
      .Base<App::OfferViewBenefitSliderBase>()
      .DefaultConstructor()
      .Field("Pages", &LoginViewBenefitSlider::Pages);
  // Lists just the field this class adds. The rest come through the Base chain: EmailInputField is
  // one step up in SignViewHierarchy, CloseButton two steps up in LoginViewHierarchyBase.
  m.Class<SignViewWithFeaturesHierarchy>("Velmoor.Rarerar.Account.SignViewWithFeaturesHierarchy")
      .Base<SignViewHierarchy>()
      .DefaultConstructor()
      .Field("BenefitSlider", &SignViewWithFeaturesHierarchy::BenefitSlider);
  m.Class<RequestAnswerButtonHierarchy>("Velmoor.Rarerar.Account.RequestAnswerButtonHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Button", &RequestAnswerButtonHierarchy::Button)
      .Field("BackgroundEnabled", &RequestAnswerButtonHierarchy::BackgroundEnabled)
      .Field("BackgroundDisabled", &RequestAnswerButtonHierarchy::BackgroundDisabled)
      .Field("Counter", &RequestAnswerButtonHierarchy::Counter);
  // The field RequestAnswerButtonHierarchy has the same name as the class registered just above.
  // Qualified with SendAnswerViewHierarchy, it means the member, and the string beside it is a
  // field name, not a type name.
  m.Class<SendAnswerViewHierarchy>("Velmoor.Rarerar.Account.SendAnswerViewHierarchy")
      .Base<LoginViewHierarchyBase>()
      .DefaultConstructor()
      .Field("AnswerInputField", &SendAnswerViewHierarchy::AnswerInputField)
      .Field("SendAnswerButton", &SendAnswerViewHierarchy::SendAnswerButton)
      .Field("RequestAnswerButtonHierarchy", &SendAnswerViewHierarchy::RequestAnswerButtonHierarchy)
      .Field("ReturnButton", &SendAnswerViewHierarchy::ReturnButton)
      .Field("Message", &SendAnswerViewHierarchy::Message);
  // Two fields here are also named after view classes registered above. Renaming one of those
  // classes does not change the field strings, which follow the members of this informer.
  m.Class<LoginAccountV3Informer>("Velmoor.Rarerar.Account.LoginAccountV3Informer")
      .Base<App::MonoInformerBase>()
      .DefaultConstructor()
      .Field("SignViewHierarchy", &LoginAccountV3Informer::SignViewHierarchy)
      .Field("SendAnswerViewHierarchy", &LoginAccountV3Informer::SendAnswerViewHierarchy)
      .Field("LoadingAccountDataPanel", &LoginAccountV3Informer::LoadingAccountDataPanel)
      .Field("BackgroundButton", &LoginAccountV3Informer::BackgroundButton)
      .Field("CloseButtons", &LoginAccountV3Informer::CloseButtons)
      .Field("DontAutoCloseAfterLogin", &LoginAccountV3Informer::DontAutoCloseAfterLogin);
  // There is no default constructor entry: the means of creating the controller travels in the
  // attribute. LoginAccountV3Informer appears twice, as the view type the attribute points to and
  // as the second argument of ConstructorOf. Change both together, or the controller is tied to
  // one view type while its constructor function is made for another.
  m.Class<LoginAccountV3WindowController>("Velmoor.Rarerar.Account.LoginAccountV3WindowController")
      .Interface<App::IWindowController>()
      .Attr<App::ControllerForAttribute>(
          TypeOf<LoginAccountV3Informer>(),
          App::ControllerFactory::ConstructorOf<LoginAccountV3WindowController,
                                                LoginAccountV3Informer>());
}

// The parent panel, the user-id label and the account button.
void RegisterPanel(Base::Reflection::ModuleBuilder& m) {
  using namespace Account;
  m.Class<IdViewHierarchy>("Velmoor.Rarerar.Account.IdViewHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("IdText", &IdViewHierarchy::IdText)
      .Field("Button", &IdViewHierarchy::Button);
  // The record knows only what the chain names, so a field added to the C++ class also needs its
  // own Field line before reflection can find it.
  m.Class<ParentPanelViewHierarchy>("Velmoor.Rarerar.Account.ParentPanelViewHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("UserIdViewHierarchy", &ParentPanelViewHierarchy::UserIdViewHierarchy)
      .Field("PrintoutsButtonNew", &ParentPanelViewHierarchy::PrintoutsButtonNew)
      .Field("SkillsButton", &ParentPanelViewHierarchy::SkillsButton)
      .Field("NestoraButton", &ParentPanelViewHierarchy::NestoraButton)
      .Field("SettingsButton", &ParentPanelViewHierarchy::SettingsButton)
      .Field("NewLabel", &ParentPanelViewHierarchy::NewLabel);
  m.Class<SignUpButtonHierarchy>("Velmoor.Rarerar.Account.SignUpButtonHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("HintGameObject", &SignUpButtonHierarchy::HintGameObject)
      .Field("AccountNamePanel", &SignUpButtonHierarchy::AccountNamePanel)
      .Field("AccountNameTitle", &SignUpButtonHierarchy::AccountNameTitle)
      .Field("AccountButton", &SignUpButtonHierarchy::AccountButton);
}

// The prompts to parents: rate-us, touch points, cross-promotion.
void RegisterPrompts(Base::Reflection::ModuleBuilder& m) {
  using Quarn::Service::IService;
  using Quarn::Service::ServiceBase;
  // Only the contract is recorded for each of the three analytics interfaces. An interface cannot
  // be constructed, so an instance has to come from a class that implements it.
  m.Interface<RateUs::IRateUsAnalytics>("Velmoor.Rarerar.RateUs.IRateUsAnalytics")
      .Interface<IService>();
  m.Interface<TouchPoints::ITouchPointsAnalytics>(
       "Velmoor.Rarerar.TouchPoints.ITouchPointsAnalytics")
      .Interface<IService>();
  m.Interface<CrossPromo::ICrossPromoAnalytics>("Velmoor.Rarerar.CrossPromo.ICrossPromoAnalytics")
      .Interface<IService>();
  m.Class<RateUs::RateUsService>("Velmoor.Rarerar.RateUs.RateUsService")
      .Base<ServiceBase>()
      .DefaultConstructor();
  m.Class<TouchPoints::TouchPointsService>("Velmoor.Rarerar.TouchPoints.TouchPointsService")
      .Base<ServiceBase>()
      .DefaultConstructor();
  // The registered name sits under Velmoor.App although the C++ class lives in the TouchPoints
  // namespace, so a lookup by name must use the string, not the C++ path. Unlike its base's
  // record, this one lists no default constructor.
  m.Class<TouchPoints::FunvaleTouchPointsService>("Velmoor.App.FunvaleTouchPointsService")
      .Base<TouchPoints::TouchPointsService>();
  {
    using namespace RateUs;
    using Base::Reflection::TypeOf;
    // The using lines hold only inside this block, which is why RateUs types are unqualified here
    // while the cross-promotion types after it are spelled with their namespace.
    m.Class<RateUsWindowGroupInformer>("Velmoor.Rarerar.RateUs.RateUsWindowGroupInformer")
        .Base<Platform::MonoBehaviour>()
        .DefaultConstructor()
        .Field("Group", &RateUsWindowGroupInformer::Group)
        .Field("Stars", &RateUsWindowGroupInformer::Stars)
        .Field("AcceptButton", &RateUsWindowGroupInformer::AcceptButton)
        .Field("CancelButton", &RateUsWindowGroupInformer::CancelButton);
    // Method records a handler by name next to the fields. OnCloseButtonClicked also appears in
    // the feedback and gate views without a clash, because each entry belongs to its own type's
    // record.
    m.Class<RateUsWindowInformer>("Velmoor.Rarerar.RateUs.RateUsWindowInformer")
        .Base<App::MonoInformerBase>()
        .DefaultConstructor()
        .Field("MainGroup", &RateUsWindowInformer::MainGroup)
        .Field("GoodGroup", &RateUsWindowInformer::GoodGroup)
        .Field("BadGroup", &RateUsWindowInformer::BadGroup)
        .Method("OnCloseButtonClicked", &RateUsWindowInformer::OnCloseButtonClicked);
    // Pairs the controller with its view in the same way as the login window. A copy of this chain
    // for a new window needs four edits: the controller type, its registered string, and the
    // controller and view given to the attribute.
    m.Class<RateUsWindowController>("Velmoor.Rarerar.RateUs.RateUsWindowController")
        .Interface<App::IWindowController>()
        .Attr<App::ControllerForAttribute>(
            TypeOf<RateUsWindowInformer>(),
            App::ControllerFactory::ConstructorOf<RateUsWindowController, RateUsWindowInformer>());
    // The strings keep the leading underscore because they repeat the member names exactly;
    // "submitButton" would be a different name from "_submitButton".
    m.Class<RateUsFeedbackWindowInformer>("Velmoor.Rarerar.RateUs.RateUsFeedbackWindowInformer")
        .Base<App::MonoInformerBase>()
        .DefaultConstructor()
        .Field("_submitButton", &RateUsFeedbackWindowInformer::_submitButton)
        .Field("_inputField", &RateUsFeedbackWindowInformer::_inputField)
        .Method("OnCloseButtonClicked", &RateUsFeedbackWindowInformer::OnCloseButtonClicked);
    m.Class<RateUsFeedbackWindowController>("Velmoor.Rarerar.RateUs.RateUsFeedbackWindowController")
        .Interface<App::IWindowController>()
        .Attr<App::ControllerForAttribute>(
            TypeOf<RateUsFeedbackWindowInformer>(),
            App::ControllerFactory::ConstructorOf<RateUsFeedbackWindowController,
                                                  RateUsFeedbackWindowInformer>());
    m.Class<HelpUsWindowInformer>("Velmoor.Rarerar.RateUs.HelpUsWindowInformer")
        .Base<App::MonoInformerBase>()
        .DefaultConstructor()
        .Method("OnGoClicked", &HelpUsWindowInformer::OnGoClicked);
  }
  m.Class<CrossPromo::CrossPromoAppsService>("Velmoor.Rarerar.CrossPromo.CrossPromoAppsService")
      .Base<ServiceBase>()
      .DefaultConstructor();
  m.Class<CrossPromo::CrossPromoTopBarHierarchy>(
       "Velmoor.Rarerar.CrossPromo.CrossPromoTopBarHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("CrossPromoContainer", &CrossPromo::CrossPromoTopBarHierarchy::CrossPromoContainer)
      .Field("CrossPromoText", &CrossPromo::CrossPromoTopBarHierarchy::CrossPromoText)
      .Field("CrossPromoButtonText", &CrossPromo::CrossPromoTopBarHierarchy::CrossPromoButtonText)
      .Field("CrossPromoButton", &CrossPromo::CrossPromoTopBarHierarchy::CrossPromoButton);
}

}  // namespace

// The gate's view keeps its fields private: this function is its friend.
void RegisterParentsTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace CallParents;
  using namespace Base::Reflection;
  m.Interface<IGateAnalytics>("Velmoor.Rarerar.CallParents.IGateAnalytics")
      .Interface<Quarn::Service::IService>();
  // Records the gate's interface on an abstract class, so the interface is known here but no
  // instance can be made from this record. A concrete subclass has to supply one.
  m.Class<CallParentsService>("Velmoor.Rarerar.CallParents.CallParentsService")
      .Interface<App::IParentalGate>()
      .Abstract();
  // Concrete, with a default constructor. IParentalGate is not listed again, since it is reached
  // through Base. As with the touch-points subclass, the registered name is under Velmoor.App
  // rather than the C++ namespace.
  m.Class<FunvaleCallParentsService>("Velmoor.App.FunvaleCallParentsService")
      .Base<CallParentsService>()
      .DefaultConstructor();
  // The registered name and the C++ name differ on purpose of lookup: ParentalGateStyle is known
  // to reflection as Style nested in ParentalGateViewInformer. Renaming the C++ struct leaves that
  // string as it is.
  m.Struct<ParentalGateStyle>("Velmoor.Rarerar.CallParents.ParentalGateViewInformer+Style")
      .DefaultConstructor()
      .Field("References", &ParentalGateStyle::References)
      .Field("TitleTid", &ParentalGateStyle::TitleTid)
      .Field("DescriptionTid", &ParentalGateStyle::DescriptionTid);
  // This chain has to stay in the body of RegisterParentsTypes. Friendship does not pass on to
  // functions a friend calls, so moving it into a helper like the three below would lose access to
  // the private members. The strings follow the members' spelling letter for letter,
  // _answerTextHiden included.
  m.Class<ParentalGateViewInformer>("Velmoor.Rarerar.CallParents.ParentalGateViewInformer")
      .Base<App::MonoInformerBase>()
      .DefaultConstructor()
      .Field("_minAnswer", &ParentalGateViewInformer::_minAnswer)
      .Field("_maxAnswer", &ParentalGateViewInformer::_maxAnswer)
      .Field("_questText", &ParentalGateViewInformer::_questText)
      .Field("_answerTextHiden", &ParentalGateViewInformer::_answerTextHiden)
      .Field("_answerTextShown", &ParentalGateViewInformer::_answerTextShown)
      .Field("_variantTexts", &ParentalGateViewInformer::_variantTexts)
      .Field("_userId", &ParentalGateViewInformer::_userId)
      .Field("_title", &ParentalGateViewInformer::_title)
      .Field("_description", &ParentalGateViewInformer::_description)
      .Field("_styles", &ParentalGateViewInformer::_styles)
      .Method("OnVariantClicked", &ParentalGateViewInformer::OnVariantClicked)
      .Method("OnResetClicked", &ParentalGateViewInformer::OnResetClicked)
      .Method("OnUserIdClicked", &ParentalGateViewInformer::OnUserIdClicked)
      .Method("OnEmailClicked", &ParentalGateViewInformer::OnEmailClicked)
      .Method("OnCloseButtonClicked", &ParentalGateViewInformer::OnCloseButtonClicked);
  m.Class<ParentalGateViewController>("Velmoor.Rarerar.CallParents.ParentalGateViewController")
      .Interface<App::IWindowController>()
      .Attr<App::ControllerForAttribute>(
          TypeOf<ParentalGateViewInformer>(),
          App::ControllerFactory::ConstructorOf<ParentalGateViewController,
                                                ParentalGateViewInformer>());
  // No chain in one helper names a type registered by another helper or by the gate code above, so
  // the order that matters is the one inside each function: bases before derived classes and views
  // before their controllers.
  RegisterLogin(m);
  RegisterPanel(m);
  RegisterPrompts(m);
}

}  // namespace Velmoor::Rarerar
