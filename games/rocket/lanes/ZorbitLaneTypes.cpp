/*
 * Describes the lane and flight types to the reflection builder: an enum, components and small
 * structs, each under a full dotted text name, with fields given as a text name and a member
 * pointer. RegisterZorbitLaneTypes is the entry point and passes the same builder through three
 * local helpers, for objects, scene and background. Nothing is stored here; all results go into
 * the builder. The compiler checks the member pointers but not the texts, so renaming a C++ member
 * leaves its registered name as it was.
 */
#include "base/reflection/Builder.h"
#include "framework/engine/sound/LocalizedAudioClipSound.h"
#include "framework/engine/sound/Sound.h"
#include "games/rocket/ZorbitFlightObjectsPatternConfig.h"
#include "games/rocket/detail/ZorbitTypeParts.h"
#include "games/rocket/flight/ZorbitFlightRocketComponent.h"
#include "games/rocket/lanes/FlightObjectType.h"
#include "games/rocket/lanes/GameObjectVerticalTileGenerator.h"
#include "games/rocket/lanes/SpriteRendererBlinkerComponent.h"
#include "games/rocket/lanes/ZorbitConstantMovement.h"
#include "games/rocket/lanes/ZorbitFlightInformer.h"
#include "games/rocket/lanes/ZorbitFlightObjectComponent.h"
#include "games/rocket/lanes/ZorbitObjectFXComponent.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

namespace Velmoor::App::Zorbit::detail {

namespace {

// Enumerators are listed by hand. A new FlightObjectType value compiles without a line here, but
// it then has no registered name.
void RegisterObjects(Base::Reflection::ModuleBuilder& m) {
  m.Enum<FlightObjectType>("Velmoor.App.Zorbit.FlightObjectType")
      .Value(FlightObjectType::None, "None")
      .Value(FlightObjectType::Fact, "Fact")
      .Value(FlightObjectType::Meteor, "Meteor")
      .Value(FlightObjectType::Shield, "Shield")
      .Value(FlightObjectType::SmallRocks, "SmallRocks")
      .Value(FlightObjectType::SatelliteParts, "SatelliteParts")
      .Value(FlightObjectType::SunWindBoost, "SunWindBoost")
      .Value(FlightObjectType::SuperRocketBoost, "SuperRocketBoost")
      .Value(FlightObjectType::DustCloudBoost, "DustCloudBoost")
      .Value(FlightObjectType::BlackHoleBoost, "BlackHoleBoost");
  // ObjectType is the one registered field. The cached collider, the flags and the tweens are
  // runtime state that the component builds for itself, so they stay out of the description.
  m.Class<ZorbitFlightObjectComponent>("Velmoor.App.Zorbit.ZorbitFlightObjectComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ObjectType", &ZorbitFlightObjectComponent::ObjectType);
  // No fields are listed because the collector's only state is a callback, handed over in code
  // through its Init. The IPhysicsMessages interface it also derives from is not declared as a
  // base here.
  m.Class<ZorbitFlightObjectCollectorComponent>(
       "Velmoor.App.Zorbit.ZorbitFlightObjectCollectorComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  // The two value types below are registered as structs and, unlike the components, name no base.
  m.Struct<FlightObjectStyle>("Velmoor.App.Zorbit.FlightObjectStyle")
      .DefaultConstructor()
      .Field("Prefabs", &FlightObjectStyle::Prefabs);
  m.Struct<BonusTutorialTip>("Velmoor.App.Zorbit.BonusTutorialTip")
      .DefaultConstructor()
      .Field("BonusType", &BonusTutorialTip::BonusType)
      .Field("TutorialTipSound", &BonusTutorialTip::TutorialTipSound);
}

void RegisterScene(Base::Reflection::ModuleBuilder& m) {
  // The uneven numbering, SpeedBoostValue beside SpeedBoost2Value, is that of the C++ members; the
  // texts repeat it exactly.
  m.Class<ZorbitConstantMovement>("Velmoor.App.Zorbit.ZorbitConstantMovement")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("SpeedBoostValue", &ZorbitConstantMovement::SpeedBoostValue)
      .Field("SpeedBoost1", &ZorbitConstantMovement::SpeedBoost1)
      .Field("SpeedBoost2Value", &ZorbitConstantMovement::SpeedBoost2Value)
      .Field("SpeedBoost2", &ZorbitConstantMovement::SpeedBoost2);
  // The component's header only forward-declares SkeletonAnimation and ParticleSystem; the
  // includes at the top of this file supply the full types behind these two references.
  // CompleteAnimation is the only method registered in this file, so its text name needs the same
  // care as a field name when it is renamed.
  m.Class<ZorbitObjectFXComponent>("Velmoor.App.Zorbit.ZorbitObjectFXComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animation", &ZorbitObjectFXComponent::Animation)
      .Field("ParticleSystem", &ZorbitObjectFXComponent::ParticleSystem)
      .Method("CompleteAnimation", &ZorbitObjectFXComponent::CompleteAnimation);

  using I = ZorbitFlightInformer;
  // Derives from MonoInformerBase rather than directly from MonoBehaviour like the other
  // components here. The list is pure wiring: it carries names and member pointers, with no
  // defaults, ranges or null checks, so code that reads these fields cannot rely on registration
  // for any of that. The spelling of ShiedSound and ShiedHitSound is the same in the text and in
  // the member.
  m.Class<I>("Velmoor.App.Zorbit.ZorbitFlightInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("GameCamera", &I::GameCamera)
      .Field("CameraMover", &I::CameraMover)
      .Field("Rocket", &I::Rocket)
      .Field("RocketTransform", &I::RocketTransform)
      .Field("BackgroundHolder", &I::BackgroundHolder)
      .Field("PlanetHolder", &I::PlanetHolder)
      .Field("ObjectsCollector", &I::ObjectsCollector)
      .Field("LinesDelta", &I::LinesDelta)
      .Field("LinesCount", &I::LinesCount)
      .Field("ShieldPrefab", &I::ShieldPrefab)
      .Field("MeteorStylesPrefabs", &I::MeteorStylesPrefabs)
      .Field("SmallRocksStylesPrefabs", &I::SmallRocksStylesPrefabs)
      .Field("SatellitePartsStylesPrefabs", &I::SatellitePartsStylesPrefabs)
      .Field("SunWindBoost", &I::SunWindBoost)
      .Field("SuperRocketBoost", &I::SuperRocketBoost)
      .Field("DustCloudBoost", &I::DustCloudBoost)
      .Field("BlackHoleBoost", &I::BlackHoleBoost)
      .Field("MeteorFXPrefab", &I::MeteorFXPrefab)
      .Field("FactFXPrefab", &I::FactFXPrefab)
      .Field("WinSound", &I::WinSound)
      .Field("HitSound", &I::HitSound)
      .Field("ShiedSound", &I::ShiedSound)
      .Field("ShiedHitSound", &I::ShiedHitSound)
      .Field("BoostSound", &I::BoostSound)
      .Field("RocketChangeLineTime", &I::RocketChangeLineTime)
      .Field("RocketChangeLineAngle", &I::RocketChangeLineAngle)
      .Field("GenerateObjectsPatternDistance", &I::GenerateObjectsPatternDistance)
      .Field("CameraShakeStrength", &I::CameraShakeStrength)
      .Field("CameraSpeed", &I::CameraSpeed)
      .Field("CameraReducedSpeed", &I::CameraReducedSpeed)
      .Field("CameraReduceSpeedDuration", &I::CameraReduceSpeedDuration)
      .Field("CameraRecoverSpeedDuration", &I::CameraRecoverSpeedDuration)
      .Field("TutorialLetsGo", &I::TutorialLetsGo)
      .Field("TutorialMoveLeftAndRight", &I::TutorialMoveLeftAndRight)
      .Field("TutorialBeCareful", &I::TutorialBeCareful)
      .Field("TutorialMoveLeftAndRightLineIndex", &I::TutorialMoveLeftAndRightLineIndex)
      .Field("TutorialBeCarefulLineIndex", &I::TutorialBeCarefulLineIndex)
      .Field("ObjectPatterns", &I::ObjectPatterns)
      .Field("TutorialPattern", &I::TutorialPattern)
      .Field("DefaultPattern", &I::DefaultPattern)
      .Field("BonusTutorialTips", &I::BonusTutorialTips);
}

void RegisterBackground(Base::Reflection::ModuleBuilder& m) {
  using G = GameObjectVerticalTileGenerator;
  m.Class<G>("Velmoor.App.Zorbit.GameObjectVerticalTileGenerator")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Tiles", &G::Tiles)
      .Field("TileSize", &G::TileSize)
      .Field("ExtraTiles", &G::ExtraTiles);
  // DelayMin and DelayMax are registered as independent fields; nothing at this level keeps the
  // first from exceeding the second.
  m.Class<SpriteRendererBlinkerComponent>("Velmoor.App.Zorbit.SpriteRendererBlinkerComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ItemsPercent", &SpriteRendererBlinkerComponent::ItemsPercent)
      .Field("DelayMin", &SpriteRendererBlinkerComponent::DelayMin)
      .Field("DelayMax", &SpriteRendererBlinkerComponent::DelayMax);
}

}  // namespace

// The helpers have internal linkage, so this is the only way to reach them: a new helper has no
// effect until it is called here.
void RegisterZorbitLaneTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterObjects(module);
  RegisterScene(module);
  RegisterBackground(module);
}

}  // namespace Velmoor::App::Zorbit::detail
