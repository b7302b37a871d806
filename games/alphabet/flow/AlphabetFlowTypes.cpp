/*
 * Registers the level flow's classes with the reflection system: the main view with its
 * controller, the service that reaches the app's UI, the rope object's component, a test helper
 * and the tracing window. Components get a default constructor and named fields so that they can
 * be built from templates, while the view controller is tied to its informer by an attribute.
 * Methods are registered where something outside the code calls them by name.
 */
#include "base/reflection/Builder.h"
#include "base/reflection/TypeOf.h"
#include "framework/binding/PropertyField.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "games/alphabet/AlphabetLevel.h"
#include "games/alphabet/detail/AlphabetTypeParts.h"
#include "games/alphabet/flow/AlphabetDrawingViewController.h"
#include "games/alphabet/flow/AlphabetFlowNeighbours.h"
#include "games/alphabet/flow/AlphabetObjectInformer.h"
#include "games/alphabet/flow/AlphabetTestHelper.h"
#include "games/alphabet/flow/AlphabetViewController.h"
#include "games/alphabet/flow/AlphabetViewInformer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/EventTrigger.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Alphabet::detail {

void RegisterAlphabetFlowTypes(Base::Reflection::ModuleBuilder& m) {
  using Base::Reflection::TypeOf;
  // The class description is kept in a variable because the bindable property below is added to it
  // by a separate call.
  auto view = m.Class<AlphabetViewInformer>("Velmoor.App.Alphabet.AlphabetViewInformer");
  view.Base<NavigationViewInformer>()
      .DefaultConstructor()
      .Field("BackButton", &AlphabetViewInformer::BackButton)
      .Field("ResetButton", &AlphabetViewInformer::ResetButton)
      .Field("MouseCatcher", &AlphabetViewInformer::MouseCatcher)
      .Field("AudioSource", &AlphabetViewInformer::AudioSource)
      .Field("ClickSound", &AlphabetViewInformer::ClickSound);
  // IsExitingBack is a bindable property and not an authored field, so it goes through
  // PropertyField and not Field.
  UIBinding::Base::PropertyField(view, "IsExitingBack", &AlphabetViewInformer::IsExitingBack);
  // No default constructor here: the controller needs its informer. The attribute names the
  // informer type and supplies the constructor to use, so a factory can go from the informer to
  // its controller.
  m.Class<AlphabetViewController>("Velmoor.App.Alphabet.AlphabetViewController")
      .Attr<ControllerForAttribute>(
          TypeOf<AlphabetViewInformer>(),
          ControllerFactory::ConstructorOf<AlphabetViewController, AlphabetViewInformer>());

  // The interface is registered before the class that implements it and serves as the key under
  // which the service is looked up.
  m.Interface<IAlphabetFlowNeighbours>("Velmoor.App.Alphabet.IAlphabetFlowNeighbours")
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the controller finds it.
  m.Class<AlphabetFlowNeighbours>("Velmoor.App.Alphabet.AlphabetFlowNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IAlphabetFlowNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(TypeOf<IAlphabetFlowNeighbours>())
      .DefaultConstructor();

  // The rope's animation events reach these three methods by name, so the strings must stay as the
  // animations have them.
  m.Class<AlphabetObjectInformer>("Velmoor.App.Alphabet.AlphabetObjectInformer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_questionMarkRoot", &AlphabetObjectInformer::_questionMarkRoot)
      .Field("_objectContainer", &AlphabetObjectInformer::_objectContainer)
      .Field("_leafAnimator", &AlphabetObjectInformer::_leafAnimator)
      .Method("CommandEndStartRotate", &AlphabetObjectInformer::CommandEndStartRotate)
      .Method("CommandEndRotate", &AlphabetObjectInformer::CommandEndRotate)
      .Method("FromAnimationShowObject", &AlphabetObjectInformer::FromAnimationShowObject);

  // Registered so that a test scene holding the component can load with its references.
  m.Class<AlphabetTestHelper>("Velmoor.App.Alphabet.AlphabetTestHelper")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_alphabetLevel", &AlphabetTestHelper::_alphabetLevel)
      .Field("_camera", &AlphabetTestHelper::_camera)
      .Field("_bigRadius", &AlphabetTestHelper::_bigRadius)
      .Field("_smallRadius", &AlphabetTestHelper::_smallRadius)
      .Field("_objectRoot", &AlphabetTestHelper::_objectRoot);

  // OnExitButtonClicked is the informer's own; OnCloseButtonClicked is inherited from its window
  // base.
  m.Class<AlphabetDrawingViewInformer>("Velmoor.App.Alphabet.AlphabetDrawingViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Method("OnExitButtonClicked", &AlphabetDrawingViewInformer::OnExitButtonClicked)
      .Method("OnCloseButtonClicked", &AlphabetDrawingViewInformer::OnCloseButtonClicked);
  // Unlike the view controller above, it carries no attribute that links it to its informer.
  m.Class<AlphabetDrawingViewController>("Velmoor.App.Alphabet.AlphabetDrawingViewController")
      .Interface<IWindowController>();
}

}  // namespace Velmoor::App::Alphabet::detail
