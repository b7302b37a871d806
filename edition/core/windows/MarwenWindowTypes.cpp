/*
 * Declares the section, level selection, level and result windows and the level map to the
 * module's reflection builder, so that they can be found and filled by name. A window takes two
 * entries: its informer, with the members exposed by name, and its controller, tied to that
 * informer by an attribute. Scene components that hold the references of a template are declared
 * like informers but on MonoBehaviour, and controllers outside the window scheme get a bare name.
 * The strings are matched to C++ names by hand, so renaming a member does not rename its entry.
 */
#include <string>

#include "base/reflection/Builder.h"
#include "base/reflection/TypeOf.h"
#include "edition/core/windows/MarwenLevelContentPanelMover.h"
#include "edition/core/windows/MarwenLevelResultView.h"
#include "edition/core/windows/MarwenLevelWindow.h"
#include "edition/core/windows/MarwenSelectLevelItem.h"
#include "edition/core/windows/MarwenSelectLevelView.h"
#include "edition/core/windows/MarwenSelectLevelWindow.h"
#include "edition/core/windows/MarwenSelectSectionWindow.h"
#include "edition/detail/MarwenTypeParts.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/analytics/crosspromo/CrossPromoTopBarController.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::FV::Marwen::detail {

namespace {

using namespace Velmoor::Marwen::Core;
using Velmoor::App::ControllerFactory;
using Velmoor::App::ControllerForAttribute;

// Named("MarwenLevelWindowInformer") gives "Velmoor.Marwen.Core.MarwenLevelWindowInformer": dots
// where C++ has ::, and the namespace of the windows, not the detail namespace around this code.
std::string Named(const char* type) { return std::string("Velmoor.Marwen.Core.") + type; }

// Declares a window controller together with the way to make it: the attribute holds the
// informer's type and a factory around the constructor that takes such an informer. From the
// informer type alone the matching controller can thus be found and built. No default constructor
// is declared, since a controller is made from its informer.
template <class TController, class TInformer>
void Controller(Base::Reflection::ModuleBuilder& m, const char* name) {
  // The builder's type depends on TController, so the chained member templates need the template
  // keyword to parse.
  m.Class<TController>(Named(name))
      .template Interface<Velmoor::App::IWindowController>()
      .template Attr<ControllerForAttribute>(
          Base::Reflection::TypeOf<TInformer>(),
          ControllerFactory::ConstructorOf<TController, TInformer>());
}

}  // namespace

void RegisterMarwenWindowTypes(Base::Reflection::ModuleBuilder& m) {
  using Velmoor::App::MonoInformerBase;

  using Sections = MarwenSelectSectionWindowInformer;
  // The C++ parent is the WindowInformer template; the entry names MonoInformerBase as the base
  // instead. OnCloseButtonClicked is inherited and is exposed so that it can be called by name.
  m.Class<Sections>(Named("MarwenSelectSectionWindowInformer"))
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("HomeButton", &Sections::HomeButton)
      .Field("ContentPanel", &Sections::ContentPanel)
      .Field("ItemPrefab", &Sections::ItemPrefab)
      // The authored name begins with the Cyrillic Es (U+0421).
      .Field("\u0421rosspromoTopBarHierarchy", &Sections::CrosspromoTopBarHierarchy)
      .Method("OnCloseButtonClicked", &Sections::OnCloseButtonClicked);
  Controller<MarwensSelectSectionWindowController, Sections>(
      m, "MarwensSelectSectionWindowController");
  m.Class<SelectSectionItemHierarchy>(Named("SelectSectionItemHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("LocalizedLabel", &SelectSectionItemHierarchy::LocalizedLabel)
      .Field("LocalizedLabelShadow", &SelectSectionItemHierarchy::LocalizedLabelShadow)
      .Field("Button", &SelectSectionItemHierarchy::Button);
  // Name only: its constructor needs a section and an instance, and CreateItem calls it directly.
  m.Class<SelectSectionItemController>(Named("SelectSectionItemController"));

  using Levels = MarwenSelectLevelWindowInformer;
  m.Class<Levels>(Named("MarwenSelectLevelWindowInformer"))
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("HomeButton", &Levels::HomeButton)
      .Method("OnCloseButtonClicked", &Levels::OnCloseButtonClicked);
  Controller<MarwenSelectLevelWindowController, Levels>(m, "MarwenSelectLevelWindowController");

  using Map = MarwenSelectLevelViewHierarchy;
  m.Class<Map>(Named("MarwenSelectLevelViewHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ScrollPanel", &Map::ScrollPanel)
      .Field("ContentPanel", &Map::ContentPanel)
      .Field("HeroesAnimator", &Map::HeroesAnimator)
      .Field("ItemPrefab", &Map::ItemPrefab)
      .Field("DistanceBetweenItems", &Map::DistanceBetweenItems);
  using Balloon = MarwenSelectLevelItemHierarchy;
  m.Class<Balloon>(Named("MarwenSelectLevelItemHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &Balloon::Animator)
      .Field("Title", &Balloon::Title)
      .Field("Button", &Balloon::Button)
      .Field("LockedIcon", &Balloon::LockedIcon)
      .Field("ComingSoonIcon", &Balloon::ComingSoonIcon)
      .Field("VideoIcon", &Balloon::VideoIcon)
      .Field("Renderers", &Balloon::Renderers);
  // Name only as well: the map's constructor takes a template, a section, a level and the progress
  // storage, which no default construction could supply.
  m.Class<MarwenSelectLevelViewController>(Named("MarwenSelectLevelViewController"));
  m.Class<MarwenSelectLevelItemController>(Named("MarwenSelectLevelItemController"));
  m.Class<MarwenLevelContentPanelMover>(Named("MarwenLevelContentPanelMover"));

  using Level = MarwenLevelWindowInformer;
  m.Class<Level>(Named("MarwenLevelWindowInformer"))
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("BackButton", &Level::BackButton)
      .Field("PassButton", &Level::PassButton);
  Controller<MarwenLevelWindowController, Level>(m, "MarwenLevelWindowController");

  using Result = MarwenLevelResultViewInformer;
  // The leading underscores and the spelling _looseSound are part of the entry names; changing a
  // string here would cut the field off from data stored under it.
  m.Class<Result>(Named("MarwenLevelResultViewInformer"))
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_winObj", &Result::_winObj)
      .Field("_loseObj", &Result::_loseObj)
      .Field("_stars", &Result::_stars)
      .Field("_text", &Result::_text)
      .Field("_mossel", &Result::_mossel)
      .Field("_showDuration", &Result::_showDuration)
      .Field("_textsKeys", &Result::_textsKeys)
      .Field("_audioSource", &Result::_audioSource)
      .Field("_starSounds", &Result::_starSounds)
      .Field("_winSound", &Result::_winSound)
      .Field("_looseSound", &Result::_looseSound)
      .Method("OnNextButtonPressedHandler", &Result::OnNextButtonPressedHandler);
  Controller<MarwenLevelResultViewController, Result>(m, "MarwenLevelResultViewController");
}

}  // namespace Velmoor::FV::Marwen::detail
