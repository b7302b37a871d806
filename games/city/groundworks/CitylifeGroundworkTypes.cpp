/*
 * Registers the excavator and concrete mixer games with reflection, four classes for each: the
 * game's view, its controller, its screen's view and that screen's controller. The views carry
 * fields and named methods, while each controller carries an attribute that pairs it with its view
 * type. That pairing is what lets the controller factory go from a view to a new controller, as
 * the mixer does for its screen when it starts. One public function runs both private steps on the
 * same builder.
 */
#include "base/reflection/Builder.h"
#include "base/reflection/TypeOf.h"
#include "framework/engine/sound/Sound.h"
#include "games/city/detail/CitylifeTypeParts.h"
#include "games/city/groundworks/ConcreteMixerCitylifeMinigameController.h"
#include "games/city/groundworks/ConcreteMixerCitylifeMinigameInformer.h"
#include "games/city/groundworks/ExcavatorCitylifeMinigameController.h"
#include "games/city/groundworks/ExcavatorCitylifeMinigameInformer.h"
#include "games/city/groundworks/GroundworksMinigameViews.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Citylife::detail {

namespace {

using Base::Reflection::TypeOf;

// The aliases Game and View are local to each function and stand for different classes in the two,
// so a block copied from one function to the other compiles with the other game's types.
void RegisterExcavator(Base::Reflection::ModuleBuilder& m) {
  using Game = ExcavatorCitylifeMinigameInformer;
  // OnPartClicked is registered by name as well as the fields. The mixer's view has no such entry,
  // because it attaches its pointer handlers in code when a pit is offered.
  m.Class<Game>("Velmoor.App.Citylife.ExcavatorCitylifeMinigameInformer")
      .Base<MonoInformerBase>()
      .Interface<ICitylifeMinigameInformer>()
      .DefaultConstructor()
      .Field("UI", &Game::UI)
      .Field("_excavatorAnimator", &Game::_excavatorAnimator)
      .Field("_hook", &Game::_hook)
      .Field("_scoopHeight", &Game::_scoopHeight)
      .Field("_scoopSpeed", &Game::_scoopSpeed)
      .Field("DigDepth", &Game::DigDepth)
      .Field("_digDuration", &Game::_digDuration)
      .Field("GroundMaterial", &Game::GroundMaterial)
      .Field("_startBuildingSound", &Game::_startBuildingSound)
      .Field("_startPutBlockSound", &Game::_startPutBlockSound)
      .Field("_endPutBlockSound", &Game::_endPutBlockSound)
      .Method("OnPartClicked", &Game::OnPartClicked);
  // No default constructor is registered, since a controller is built from its view. ConstructorOf
  // supplies that construction, and its second template argument must be the same view type that
  // TypeOf names.
  m.Class<ExcavatorCitylifeMinigameController>(
       "Velmoor.App.Citylife.ExcavatorCitylifeMinigameController")
      .Interface<ICitylifeMinigameController>()
      .Attr<ControllerForAttribute>(
          TypeOf<Game>(),
          ControllerFactory::ConstructorOf<ExcavatorCitylifeMinigameController, Game>());

  using View = ExcavatorMinigameViewInformer;
  m.Class<View>("Velmoor.App.Citylife.ExcavatorMinigameViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_backButton", &View::_backButton)
      .Field("_forwardButton", &View::_forwardButton)
      .Method("OnBackButtonClicked", &View::OnBackButtonClicked)
      .Method("OnForwardButtonClicked", &View::OnForwardButtonClicked);
  // Unlike the game controllers, the screen controllers declare no mini-game interface; they are
  // reached through the game controller that creates them.
  m.Class<ExcavatorMinigameViewController>("Velmoor.App.Citylife.ExcavatorMinigameViewController")
      .Attr<ControllerForAttribute>(
          TypeOf<View>(),
          ControllerFactory::ConstructorOf<ExcavatorMinigameViewController, View>());
}

void RegisterConcreteMixer(Base::Reflection::ModuleBuilder& m) {
  using Game = ConcreteMixerCitylifeMinigameInformer;
  // _minFingerHold and _maxFingerHold may be entered in either order, because the view sorts them
  // before it draws a hold time. The truck, the pipe and both materials may be left empty: the
  // view checks each before using it.
  m.Class<Game>("Velmoor.App.Citylife.ConcreteMixerCitylifeMinigameInformer")
      .Base<MonoInformerBase>()
      .Interface<ICitylifeMinigameInformer>()
      .DefaultConstructor()
      .Field("UI", &Game::UI)
      .Field("_concreteMixerAnimator", &Game::_concreteMixerAnimator)
      .Field("ConcreteMaterial", &Game::ConcreteMaterial)
      .Field("_concreteBlinkingMaterial", &Game::_concreteBlinkingMaterial)
      .Field("_hook", &Game::_hook)
      .Field("_pipeHeight", &Game::_pipeHeight)
      .Field("_pipeSpeed", &Game::_pipeSpeed)
      .Field("_minFingerHold", &Game::_minFingerHold)
      .Field("_maxFingerHold", &Game::_maxFingerHold)
      .Field("DigDuration", &Game::DigDuration)
      .Field("_startBuildingSound", &Game::_startBuildingSound)
      .Field("_startPutBlockSound", &Game::_startPutBlockSound)
      .Field("_endPutBlockSound", &Game::_endPutBlockSound);
  // The same pairing as for the excavator, so the city can start either game through
  // ICitylifeMinigameController without knowing the class.
  m.Class<ConcreteMixerCitylifeMinigameController>(
       "Velmoor.App.Citylife.ConcreteMixerCitylifeMinigameController")
      .Interface<ICitylifeMinigameController>()
      .Attr<ControllerForAttribute>(
          TypeOf<Game>(),
          ControllerFactory::ConstructorOf<ConcreteMixerCitylifeMinigameController, Game>());

  using View = ConcreteMixerMinigameViewInformer;
  // _timeLabel is the one field the excavator's screen lacks; the mixer shows the remaining hold
  // time over the pit.
  m.Class<View>("Velmoor.App.Citylife.ConcreteMixerMinigameViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_backButton", &View::_backButton)
      .Field("_forwardButton", &View::_forwardButton)
      .Field("_timeLabel", &View::_timeLabel)
      .Method("OnBackButtonClicked", &View::OnBackButtonClicked)
      .Method("OnForwardButtonClicked", &View::OnForwardButtonClicked);
  m.Class<ConcreteMixerMinigameViewController>(
       "Velmoor.App.Citylife.ConcreteMixerMinigameViewController")
      .Attr<ControllerForAttribute>(
          TypeOf<View>(),
          ControllerFactory::ConstructorOf<ConcreteMixerMinigameViewController, View>());
}

}  // namespace

// Both games must be registered before the controller factory is asked for one of their
// controllers, as the pairing attributes are added here.
void RegisterCitylifeGroundworkTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterExcavator(module);
  RegisterConcreteMixer(module);
}

}  // namespace Velmoor::App::Citylife::detail
