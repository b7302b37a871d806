/*
 * Describes the level screens to the reflection module: their enums, the view classes with the
 * fields and handlers that can be reached by name, and the controllers that belong to the views.
 * For each screen the informer is registered first, then RegisterScreenController ties its
 * controller to it. The function keeps no state of its own; all it produces goes into the module
 * builder passed in. The strings are the registered names, while the member pointers tie them to
 * the C++ members. The compiler checks the pointers but not the strings, so a renamed member needs
 * both changed by hand.
 */
#include "base/reflection/Builder.h"
#include "base/reflection/TypeOf.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/level/ClassroomLevelContinueViewController.h"
#include "classroom/level/ClassroomLevelResultViewController.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "classroom/level/ClassroomPreassesmentResultViewController.h"
#include "framework/engine/sound/Sound.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Outline.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Classroom::detail {

namespace {

// Registers a controller as an IWindowController and attaches a ControllerForAttribute that holds
// the informer's type and a way to construct the controller. That attribute is the link from view
// to controller, so the two template arguments must belong to the same screen. No default
// constructor is registered: a controller such as the placement one is built from its view. The
// "template" keyword before Interface and Attr is required because the builder's type depends on
// TController.
template <class TController, class TInformer>
void RegisterScreenController(Base::Reflection::ModuleBuilder& m, std::string name) {
  m.Class<TController>(std::move(name))
      .template Interface<IWindowController>()
      .template Attr<ControllerForAttribute>(
          Base::Reflection::TypeOf<TInformer>(),
          ControllerFactory::ConstructorOf<TController, TInformer>());
}

}  // namespace

void RegisterClassroomScreenTypes(Base::Reflection::ModuleBuilder& m) {
  // The enumerators are listed by hand. A new one compiles without an entry here but then has no
  // registered name.
  m.Enum<ClassroomLevelState>("Velmoor.App.Classroom.ClassroomLevelState")
      .Value(ClassroomLevelState::Empty, "Empty")
      .Value(ClassroomLevelState::Passed, "Passed")
      .Value(ClassroomLevelState::Completed, "Completed")
      .Value(ClassroomLevelState::Failed, "Failed")
      .Value(ClassroomLevelState::EndEmpty, "EndEmpty")
      .Value(ClassroomLevelState::Current, "Current");

  using Item = ClassroomLevelItemInformer;
  // The fields match the six ClassroomLevelState values by name, so a change to the states
  // concerns this list as well as the enum above.
  m.Class<Item>("Velmoor.App.Classroom.ClassroomLevelItemInformer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_empty", &Item::_empty)
      .Field("_endEmpty", &Item::_endEmpty)
      .Field("_passed", &Item::_passed)
      .Field("_completed", &Item::_completed)
      .Field("_failed", &Item::_failed)
      .Field("_current", &Item::_current);

  using Bubble = ClassroomLevelBubbleInformer;
  // Like the item above, the bubble is a plain MonoBehaviour and not a window: it has no
  // controller and no handlers registered.
  m.Class<Bubble>("Velmoor.App.Classroom.ClassroomLevelBubbleInformer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_canvasGroup", &Bubble::_canvasGroup)
      .Field("_tail", &Bubble::_tail)
      .Field("_localizedText", &Bubble::_localizedText)
      .Field("_text", &Bubble::_text)
      .Field("_rectTransform", &Bubble::_rectTransform)
      .Field("_outline", &Bubble::_outline)
      .Field("_picture", &Bubble::_picture);

  using View = ClassroomLevelViewInformer;
  // Mode is nested in the informer. Its registered name joins the two with a dot, where C++ writes
  // "::", so renaming the informer changes this string too.
  m.Enum<View::Mode>("Velmoor.App.Classroom.ClassroomLevelViewInformer.Mode")
      .Value(View::Mode::Fail, "Fail")
      .Value(View::Mode::Normal, "Normal")
      .Value(View::Mode::Hidden, "Hidden")
      .Value(View::Mode::HiddenExceptExit, "HiddenExceptExit")
      .Value(View::Mode::Video, "Video")
      .Value(View::Mode::TutorialVideo, "TutorialVideo");
  // The main level view. Fields and methods are bound through pointers taken outside the class, so
  // the members named here have to stay accessible to this function; making one private breaks the
  // build.
  m.Class<View>("Velmoor.App.Classroom.ClassroomLevelViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_itemTemplate", &View::_itemTemplate)
      .Field("_content", &View::_content)
      .Field("_faqButton", &View::_faqButton)
      .Field("_acceptButton", &View::_acceptButton)
      .Field("_passButton", &View::_passButton)
      .Field("_restartButton", &View::_restartButton)
      .Field("_restartInTutorialVideoButton", &View::_restartInTutorialVideoButton)
      .Field("_failButton", &View::_failButton)
      .Field("_exitButton", &View::_exitButton)
      .Field("_videoButton", &View::_videoButton)
      .Field("_musicToggle", &View::_musicToggle)
      .Field("_faqPopup", &View::_faqPopup)
      .Field("_controlGroup", &View::_controlGroup)
      .Field("_activitiesList", &View::_activitiesList)
      .Field("_faqTitle", &View::_faqTitle)
      .Field("_faqText", &View::_faqText)
      .Field("_replayScreenLocker", &View::_replayScreenLocker)
      .Field("_screenLocker", &View::_screenLocker)
      .Field("_additionalEffect", &View::_additionalEffect)
      .Field("_acceptButtonNormalStyle", &View::_acceptButtonNormalStyle)
      .Field("_acceptButtonGlowStyle", &View::_acceptButtonGlowStyle)
      .Field("_bubble", &View::_bubble)
      .Field("_acceptHelpHand", &View::_acceptHelpHand)
      .Field("_faqHelpHand", &View::_faqHelpHand)
      .Field("_shadePlane", &View::_shadePlane)
      .Field("_clickSound", &View::_clickSound)
      .Method("OnPassButtonPressedHandler", &View::OnPassButtonPressedHandler)
      .Method("OnFAQButtonPressedHandler", &View::OnFAQButtonPressedHandler)
      .Method("OnFaqPopupPressedHandler", &View::OnFaqPopupPressedHandler)
      .Method("OnAcceptButtonPressedHandler", &View::OnAcceptButtonPressedHandler)
      .Method("OnRestartButtonPressedHandler", &View::OnRestartButtonPressedHandler)
      .Method("OnBackButtonPressedHandler", &View::OnBackButtonPressedHandler)
      .Method("OnRestartFromVideoButtonPressedHandler",
              &View::OnRestartFromVideoButtonPressedHandler)
      .Method("OnPlayTutorialVideoButtonPressedHandler",
              &View::OnPlayTutorialVideoButtonPressedHandler)
      .Method("OnMusicToggleHandler", &View::OnMusicToggleHandler, {"isOn"})
      .Method("OnCloseButtonClicked", &View::OnCloseButtonClicked);
  // The link uses the same View alias as the class above, which keeps the controller and the
  // registered informer from drifting apart.
  RegisterScreenController<ClassroomLevelViewController, View>(
      m, "Velmoor.App.Classroom.ClassroomLevelViewController");

  using Result = ClassroomLevelResultViewInformer;
  // The result screen has one view for both outcomes: _winObj and _loseObj are fields of the same
  // class, and so are the handlers for trying again and for going on.
  m.Class<Result>("Velmoor.App.Classroom.ClassroomLevelResultViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_winObj", &Result::_winObj)
      .Field("_loseObj", &Result::_loseObj)
      .Field("_stars", &Result::_stars)
      .Field("_text", &Result::_text)
      .Field("_mascot", &Result::_mascot)
      .Field("_showDuration", &Result::_showDuration)
      .Field("_textsKeys", &Result::_textsKeys)
      .Method("OnTryAgainButtonPressedHandler", &Result::OnTryAgainButtonPressedHandler)
      .Method("OnNextButtonPressedHandler", &Result::OnNextButtonPressedHandler)
      .Method("OnCloseButtonClicked", &Result::OnCloseButtonClicked);
  // From here on the pattern repeats with another pair of types; only the controller's registered
  // name is written out.
  RegisterScreenController<ClassroomLevelResultViewController, Result>(
      m, "Velmoor.App.Classroom.ClassroomLevelResultViewController");

  using Continue = ClassroomLevelContinueViewInformer;
  // This view exposes no fields, only its handlers for restart, continue and close.
  m.Class<Continue>("Velmoor.App.Classroom.ClassroomLevelContinueViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Method("OnRestartButtonPressedHandler", &Continue::OnRestartButtonPressedHandler)
      .Method("OnContinueButtonPressedHandler", &Continue::OnContinueButtonPressedHandler)
      .Method("OnCloseButtonClicked", &Continue::OnCloseButtonClicked);
  RegisterScreenController<ClassroomLevelContinueViewController, Continue>(
      m, "Velmoor.App.Classroom.ClassroomLevelContinueViewController");

  using Placement = ClassroomPreassesmentResultViewInformer;
  // Only the template is exposed. The cloned items are left out because they are private run-time
  // state that Init fills. The C++ class derives from WindowInformer, but the base named here is
  // MonoInformerBase, as for the other views.
  m.Class<Placement>("Velmoor.App.Classroom.ClassroomPreassesmentResultViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_itemTemplate", &Placement::_itemTemplate)
      .Method("OnCloseButtonClicked", &Placement::OnCloseButtonClicked);
  RegisterScreenController<ClassroomPreassesmentResultViewController, Placement>(
      m, "Velmoor.App.Classroom.ClassroomPreassesmentResultViewController");
}

}  // namespace Velmoor::App::Classroom::detail
