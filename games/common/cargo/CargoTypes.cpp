/*
 * Describes the cargo kit to reflection: view interfaces first, then the view classes with their
 * serialised fields, then the controllers. The views are linked to their interfaces and bases
 * here, and the two container controllers carry an attribute that pairs them with a view class and
 * a way to construct them. Registration reaches private members because the views name
 * RegisterCargoTypes as a friend.
 */
#include "games/common/cargo/CargoTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/TypeOf.h"
#include "games/common/cargo/CargoController.h"
#include "games/common/cargo/PuzzleCargoInformer.h"
#include "games/common/cargo/SequentialContainerController.h"
#include "games/common/cargo/SequentialContainerInformer.h"
#include "platform/physics/2d/Collider2D.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Common {

void RegisterCargoTypes(Base::Reflection::ModuleBuilder& m) {
  using Base::Reflection::TypeOf;
  m.Interface<ICargoInformer>("Velmoor.App.Common.ICargoInformer");
  // The nested Interface call records that a puzzle cargo view is also a cargo view, matching the
  // C++ inheritance.
  m.Interface<IPuzzleCargoInformer>("Velmoor.App.Common.IPuzzleCargoInformer")
      .Interface<ICargoInformer>();
  m.Interface<IContainerInformer>("Velmoor.App.Common.IContainerInformer");
  m.Interface<ISequentialContainerInformer>("Velmoor.App.Common.ISequentialContainerInformer")
      .Interface<IContainerInformer>();

  // The field names lack the members' leading underscore. The rigid body and the draggable are not
  // registered, since OnCreated looks them up.
  m.Class<CargoInformer>("Velmoor.App.Common.CargoInformer")
      .Base<MonoInformerBase>()
      .Interface<ICargoInformer>()
      .DefaultConstructor()
      .Field("Tags", &CargoInformer::_tags)
      .Field("ReturnSpeed", &CargoInformer::_returnSpeed)
      .Field("ReturnEasing", &CargoInformer::_returnEasing);
  // Adds just its three renderers; tags and return settings are registered on the base,
  // CargoInformer.
  m.Class<PuzzleCargoInformer>("Velmoor.App.Common.PuzzleCargoInformer")
      .Base<CargoInformer>()
      .Interface<IPuzzleCargoInformer>()
      .DefaultConstructor()
      .Field("PuzzleMeshRenderer", &PuzzleCargoInformer::_puzzleMeshRenderer)
      .Field("OutlineLineRenderer", &PuzzleCargoInformer::_outlineLineRenderer)
      .Field("ShadowMeshRenderer", &PuzzleCargoInformer::_shadowMeshRenderer);

  // The curve and the sound may be left unset here, as OnCreated fills a null one. The two trigger
  // events are runtime state and are not registered.
  m.Class<ContainerInformer>("Velmoor.App.Common.ContainerInformer")
      .Base<MonoInformerBase>()
      .Interface<IContainerInformer>()
      .DefaultConstructor()
      .Field("AllowedTags", &ContainerInformer::_allowedTags)
      .Field("RequiredAmount", &ContainerInformer::_requiredAmount)
      .Field("ResolveSpeed", &ContainerInformer::_resolveSpeed)
      .Field("ResolveSpeedEasing", &ContainerInformer::_resolveSpeedEasing)
      .Field("ResolveCurve", &ContainerInformer::_resolveCurve)
      .Field("CargoResolve", &ContainerInformer::_cargoResolve)
      .Field("CargoResolveSound", &ContainerInformer::_cargoResolveSound);
  m.Class<SequentialContainerInformer>("Velmoor.App.Common.SequentialContainerInformer")
      .Base<ContainerInformer>()
      .Interface<ISequentialContainerInformer>()
      .DefaultConstructor()
      .Field("ContainerUnlocked", &SequentialContainerInformer::_containerUnlocked)
      .Field("LockedUntil", &SequentialContainerInformer::_lockedUntil);

  // Has no ControllerForAttribute, so this registration pairs it with no view class, unlike the
  // container controllers below.
  m.Class<CargoController>("Velmoor.App.Common.CargoController");
  // The factory takes the first marked class whose view type fits, and a sequential view is also
  // a plain one: the sequential controller is declared first.
  m.Class<SequentialContainerController>("Velmoor.App.Common.SequentialContainerController")
      .Base<SimpleContainerController>()
      .Attr<ControllerForAttribute>(
          TypeOf<SequentialContainerInformer>(),
          ControllerFactory::ConstructorOf<SequentialContainerController,
                                           SequentialContainerInformer>());
  // The attribute names the concrete view class, although the controller's constructor takes the
  // IContainerInformer interface.
  m.Class<SimpleContainerController>("Velmoor.App.Common.SimpleContainerController")
      .Attr<ControllerForAttribute>(
          TypeOf<ContainerInformer>(),
          ControllerFactory::ConstructorOf<SimpleContainerController, ContainerInformer>());
}

}  // namespace Velmoor::App::Common
