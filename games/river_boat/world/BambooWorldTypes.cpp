/*
 * Describes the level's boat, panda and scene types to the reflection module: names, bases,
 * interfaces, fields and the pairing of views with controllers. RegisterBambooWorldTypes is the
 * entry and hands the same module builder to three functions, one per group. Within a group a view
 * class lists its fields by registered name, and its controller carries an attribute holding the
 * view's type and a constructor function for the pair. The registered strings stand apart from the
 * C++ names, so renaming a member does not change them.
 */
#include "base/reflection/Builder.h"
#include "base/reflection/TypeOf.h"
#include "games/river_boat/detail/BambooTypeParts.h"
#include "games/river_boat/world/BambooSceneController.h"
#include "games/river_boat/world/BambooSceneInformer.h"
#include "games/river_boat/world/PandaController.h"
#include "games/river_boat/world/PandaInformer.h"
#include "games/river_boat/world/PlayerController.h"
#include "games/river_boat/world/PlayerInformer.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Bamboo {

using Base::Reflection::TypeOf;

void RegisterPlayerTypes(Base::Reflection::ModuleBuilder& m) {
  m.Struct<PlayerSounds>("Velmoor.App.Bamboo.PlayerSounds")
      .DefaultConstructor()
      .Field("BoatSlowMovingSound", &PlayerSounds::BoatSlowMovingSound)
      .Field("BoatAccelerationSound", &PlayerSounds::BoatAccelerationSound)
      .Field("BoatStopSound", &PlayerSounds::BoatStopSound);
  m.Interface<IPlayerInformer>("Velmoor.App.Bamboo.IPlayerInformer");
  m.Interface<IPlayerController>("Velmoor.App.Bamboo.IPlayerController");
  using View = PlayerInformer;
  // Registered names need not match the members: "ForceCurve" binds _forceCurveKeys. Changing a
  // string changes the name under which the field is known, even though the code still compiles.
  m.Class<View>("Velmoor.App.Bamboo.PlayerInformer")
      .Base<MonoInformerBase>()
      .Interface<IPlayerInformer>()
      .DefaultConstructor()
      .Field("SpawnSystem", &View::_spawnSystem)
      .Field("Rigidbody", &View::_rigidbody)
      .Field("PaddleParticles", &View::_paddleParticles)
      .Field("PaddleParticlesMaxSize", &View::_paddleParticlesMaxSize)
      .Field("BoatBowParticlesMaxSize", &View::_boatBowParticlesMaxSize)
      .Field("BoatBowParticles", &View::_boatBowParticles)
      .Field("MaxSpeed", &View::_maxSpeed)
      .Field("MaxForce", &View::_maxForce)
      .Field("ConstantForce", &View::_constantForce)
      .Field("Drag", &View::_drag)
      .Field("ForceCurve", &View::_forceCurveKeys)
      .Field("CatAnimator", &View::_catAnimator)
      .Field("BoatRoot", &View::_boatRoot)
      .Field("OnGameEnd", &View::_onGameEnd)
      .Field("PlayerSounds", &View::_playerSounds);
  // The attribute ties the controller to PlayerInformer, the view it is built from; TypeOf and
  // ConstructorOf have to name the same view.
  m.Class<PlayerController>("Velmoor.App.Bamboo.PlayerController")
      .Interface<IPlayerController>()
      .Attr<ControllerForAttribute>(
          TypeOf<PlayerInformer>(),
          ControllerFactory::ConstructorOf<PlayerController, PlayerInformer>());
}

void RegisterPandaTypes(Base::Reflection::ModuleBuilder& m) {
  m.Struct<PandaSounds>("Velmoor.App.Bamboo.PandaSounds")
      .DefaultConstructor()
      .Field("GiftOpenSound", &PandaSounds::GiftOpenSound)
      .Field("GiftGlowSound", &PandaSounds::GiftGlowSound)
      .Field("GiftFlySound", &PandaSounds::GiftFlySound)
      .Field("CargoOkSound", &PandaSounds::CargoOkSound)
      .Field("CargoWrongSound", &PandaSounds::CargoWrongSound)
      .Field("YesSounds", &PandaSounds::YesSounds)
      .Field("NoSounds", &PandaSounds::NoSounds)
      .Field("HurraySounds", &PandaSounds::HurraySounds);
  m.Struct<GameEndSettings>("Velmoor.App.Bamboo.GameEndSettings")
      .DefaultConstructor()
      .Field("PandaJoyStartTime", &GameEndSettings::PandaJoyStartTime)
      .Field("BirdFlyStartTime", &GameEndSettings::BirdFlyStartTime)
      .Field("BirdFlyDuration", &GameEndSettings::BirdFlyDuration)
      .Field("BirdTarget", &GameEndSettings::BirdTarget)
      .Field("BirdTransform", &GameEndSettings::BirdTransform)
      .Field("BirdAnimator", &GameEndSettings::BirdAnimator);
  m.Interface<IPandaInformer>("Velmoor.App.Bamboo.IPandaInformer");
  m.Interface<IPandaController>("Velmoor.App.Bamboo.IPandaController");
  using View = PandaInformer;
  // One field, "_rewardLocalPosition", is registered with its leading underscore while its
  // neighbours go without; a lookup by name has to use the string exactly as written here.
  m.Class<View>("Velmoor.App.Bamboo.PandaInformer")
      .Base<MonoInformerBase>()
      .Interface<IPandaInformer>()
      .DefaultConstructor()
      .Field("DreamBubble", &View::_dreamBubble)
      .Field("_rewardLocalPosition", &View::_rewardLocalPosition)
      .Field("PandaSounds", &View::_pandaSounds)
      .Field("OnGameEnd", &View::_onGameEnd)
      .Field("GameEndSettings", &View::_gameEndSettings);
  m.Class<PandaController>("Velmoor.App.Bamboo.PandaController")
      .Interface<IPandaController>()
      .Attr<ControllerForAttribute>(
          TypeOf<PandaInformer>(),
          ControllerFactory::ConstructorOf<PandaController, PandaInformer>());
}

// BambooSceneInformer names this function as a friend, which is what lets it take pointers to the
// private fields. It has to stay in this namespace with this signature, or the friendship no
// longer applies and the field lines fail to compile.
void RegisterSceneTypes(Base::Reflection::ModuleBuilder& m) {
  using View = BambooSceneInformer;
  m.Class<View>("Velmoor.App.Bamboo.BambooSceneInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_startPoint", &View::_startPoint)
      .Field("_pausePoint", &View::_pausePoint)
      .Field("_endPoint", &View::_endPoint)
      .Field("_blockPoint", &View::_blockPoint)
      .Field("ContainerSpawns", &View::_containerSpawns)
      .Field("RewardSpawns", &View::_rewardSpawns);
  // Unlike the boat and panda controllers, this one is registered without an interface. Its
  // constructor is protected, and ControllerFactory, a friend of the class, can reach it.
  m.Class<BambooSceneController>("Velmoor.App.Bamboo.BambooSceneController")
      .Attr<ControllerForAttribute>(
          TypeOf<BambooSceneInformer>(),
          ControllerFactory::ConstructorOf<BambooSceneController, BambooSceneInformer>());
  m.Class<FabrikaWheel>("Velmoor.App.Bamboo.FabrikaWheel")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("speed", &FabrikaWheel::speed);
}

namespace detail {

// A new world type has to be added to one of these three groups to be registered through this
// call.
void RegisterBambooWorldTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterPlayerTypes(module);
  RegisterPandaTypes(module);
  RegisterSceneTypes(module);
}

}  // namespace detail
}  // namespace Velmoor::App::Bamboo
