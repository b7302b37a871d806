/*
 * Describes the city's building classes to the reflection module, each under a full string name
 * with the fields, methods, base types and attributes it exposes. RegisterCitylifeBuildingTypes is
 * the entry point and passes one builder through three helpers: blocks and their appearing
 * behaviours, then block hosts, then the crane game. Within these helpers a base class defined in
 * this folder is registered ahead of the classes that name it as their base. No state is kept
 * here; everything goes into the builder.
 */
#include "base/reflection/Builder.h"
#include "base/reflection/TypeOf.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "framework/engine/sound/Sound.h"
#include "games/city/building/BlockAppearingBehaviour.h"
#include "games/city/building/BlockStyle.h"
#include "games/city/building/BuildingBlockBehaviour.h"
#include "games/city/building/BuildingBlockHostBase.h"
#include "games/city/building/BuildingInformer.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/building/CraneCitylifeMinigameController.h"
#include "games/city/building/CraneCitylifeMinigameInformer.h"
#include "games/city/building/CraneMinigameView.h"
#include "games/city/building/GroundBlockBehaviour.h"
#include "games/city/detail/CitylifeTypeParts.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Citylife::detail {

namespace {

using Base::Reflection::TypeOf;

// The strings are not checked against the members beside them. Renaming a C++ member breaks its
// pointer at compile time, but the registered name changes only when the string is edited too, and
// whatever looks the field up by name then has to follow.
void RegisterBlocks(Base::Reflection::ModuleBuilder& m) {
  // The asset reference type for textures is registered ahead of BlockStyle, which has a
  // TextureReference field.
  Quarn::Engine::RegisterAssetReference<Platform::Texture2D>(m);
  m.Struct<BlockStyle>("Velmoor.App.Citylife.BlockStyle")
      .DefaultConstructor()
      .Field("StyleName", &BlockStyle::StyleName)
      .Field("TextureReference", &BlockStyle::TextureReference);
  m.Struct<StyleSet>("Velmoor.App.Citylife.StyleSet")
      .DefaultConstructor()
      .Field("StyleName", &StyleSet::StyleName);

  // Registered as abstract and without a default constructor: it serves as the common base of the
  // two behaviours below and is not created by itself.
  m.Class<BlockAppearingBehaviour>("Velmoor.App.Citylife.BlockAppearingBehaviour")
      .Base<Platform::MonoBehaviour>()
      .Abstract();
  using Pop = BlockUndergroundPopAppearingBehaviour;
  // Taking the address of an underscore member such as _yDelta compiles only while the class
  // grants this function access to it.
  m.Class<Pop>("Velmoor.App.Citylife.BlockUndergroundPopAppearingBehaviour")
      .Base<BlockAppearingBehaviour>()
      .DefaultConstructor()
      .Field("_yDelta", &Pop::_yDelta);
  using Hook = CraneHookAppearingBehaviour;
  m.Class<Hook>("Velmoor.App.Citylife.CraneHookAppearingBehaviour")
      .Base<BlockAppearingBehaviour>()
      .DefaultConstructor()
      .Field("_hookAttach", &Hook::_hookAttach)
      .Field("_hook", &Hook::_hook)
      .Field("_yDelta", &Hook::_yDelta)
      .Field("_installationDuration", &Hook::_installationDuration);

  using Block = BuildingBlockBehaviour;
  m.Class<Block>("Velmoor.App.Citylife.BuildingBlockBehaviour")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Camera", &Block::Camera)
      .Field("Styles", &Block::Styles)
      .Field("StyledRenderers", &Block::StyledRenderers)
      .Field("StartPutBlockSound", &Block::StartPutBlockSound)
      .Field("EndPutBlockSound", &Block::EndPutBlockSound);
  using Ground = GroundBlockBehaviour;
  m.Class<Ground>("Velmoor.App.Citylife.GroundBlockBehaviour")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ID", &Ground::ID)
      .Field("StartPutBlockSound", &Ground::StartPutBlockSound)
      .Field("EndPutBlockSound", &Ground::EndPutBlockSound);
}

// Both concrete hosts name Host as their base, so BlocksOrder and BlockStyles are listed once, on
// the base, and not repeated below.
void RegisterHosts(Base::Reflection::ModuleBuilder& m) {
  using Host = BuildingBlockHostBase;
  m.Class<Host>("Velmoor.App.Citylife.BuildingBlockHostBase")
      .Base<Platform::MonoBehaviour>()
      .Abstract()
      .Field("BlocksOrder", &Host::BlocksOrder)
      .Field("BlockStyles", &Host::BlockStyles);
  m.Class<BuildingInformer>("Velmoor.App.Citylife.BuildingInformer")
      .Base<Host>()
      .DefaultConstructor()
      .Field("CelebrationPosition", &BuildingInformer::CelebrationPosition)
      .Field("GroundBlocksIndexes", &BuildingInformer::GroundBlocksIndexes);
  using Placement = BuildingPlacement;
  // These are the public members the header groups as the scene's fields. The private ones (chosen
  // blueprint, building view, save record, box and its tween) are left out because they are set at
  // run time. A new scene field needs a line here as well as its declaration.
  m.Class<Placement>("Velmoor.App.Citylife.BuildingPlacement")
      .Base<Host>()
      .DefaultConstructor()
      .Field("ID", &Placement::ID)
      .Field("BlueprintIds", &Placement::BlueprintIds)
      .Field("TouchCollider", &Placement::TouchCollider)
      .Field("BuildingCamera", &Placement::BuildingCamera)
      .Field("ExcavatorCamera", &Placement::ExcavatorCamera)
      .Field("ConcreteMixerCamera", &Placement::ConcreteMixerCamera)
      .Field("ExcavatorPosition", &Placement::ExcavatorPosition)
      .Field("ConcreteMixerPosition", &Placement::ConcreteMixerPosition)
      .Field("CranePosition", &Placement::CranePosition)
      .Field("Surface", &Placement::Surface)
      .Field("SurfaceMaterial", &Placement::SurfaceMaterial)
      .Field("ConstructionBoxPosition", &Placement::ConstructionBoxPosition);
}

void RegisterCrane(Base::Reflection::ModuleBuilder& m) {
  using View = CraneMinigameViewInformer;
  // The click handlers are registered by name next to the button fields, so they can be found
  // through reflection without a C++ call to them.
  m.Class<View>("Velmoor.App.Citylife.CraneMinigameViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_backButton", &View::_backButton)
      .Field("_forwardButton", &View::_forwardButton)
      .Method("OnMinigameBackClicked", &View::OnMinigameBackClicked)
      .Method("OnMinigameForwardClicked", &View::OnMinigameForwardClicked)
      .Method("OnCloseButtonClicked", &View::OnCloseButtonClicked);
  // A controller gets no DefaultConstructor here. The attribute ties it to its informer type and
  // carries the function that constructs it, which is how ControllerFactory can get from a view to
  // its controller.
  m.Class<CraneMinigameViewController>("Velmoor.App.Citylife.CraneMinigameViewController")
      .Attr<ControllerForAttribute>(
          TypeOf<View>(), ControllerFactory::ConstructorOf<CraneMinigameViewController, View>());

  using Game = CraneCitylifeMinigameInformer;
  m.Class<Game>("Velmoor.App.Citylife.CraneCitylifeMinigameInformer")
      .Base<MonoInformerBase>()
      .Interface<ICitylifeMinigameInformer>()
      .DefaultConstructor()
      .Field("UI", &Game::UI)
      .Field("_craneAnimator", &Game::_craneAnimator)
      .Field("BuildingGhostMaterial", &Game::BuildingGhostMaterial)
      .Field("_hook", &Game::_hook)
      .Field("_startBuildingSound", &Game::_startBuildingSound)
      .Field("_startPutBlockSound", &Game::_startPutBlockSound)
      .Field("_endPutBlockSound", &Game::_endPutBlockSound);
  // Paired with its informer in the same way as the view controller above, and also registered
  // under the minigame controller interface.
  m.Class<CraneCitylifeMinigameController>("Velmoor.App.Citylife.CraneCitylifeMinigameController")
      .Interface<ICitylifeMinigameController>()
      .Attr<ControllerForAttribute>(
          TypeOf<Game>(),
          ControllerFactory::ConstructorOf<CraneCitylifeMinigameController, Game>());
}

}  // namespace

void RegisterCitylifeBuildingTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterBlocks(module);
  RegisterHosts(module);
  RegisterCrane(module);
}

}  // namespace Velmoor::App::Citylife::detail
