/*
 * Registers the river rewards with the reflection module: the settings struct, the views with
 * their named fields, and the controllers marked with the view they serve.
 * RegisterBambooRewardTypes is the entry point; it records the reward interfaces and base views
 * ahead of the types built on them and leaves the controllers to the end, as their markers refer
 * to view types. The quoted names are plain strings that the compiler does not compare with the
 * C++ members, so renaming a member leaves its registered name unchanged.
 */
#include "base/reflection/Builder.h"
#include "base/reflection/TypeOf.h"
#include "games/river_boat/detail/BambooTypeParts.h"
#include "games/river_boat/rewards/BellReward.h"
#include "games/river_boat/rewards/CloudReward.h"
#include "games/river_boat/rewards/DragonflyReward.h"
#include "games/river_boat/rewards/FireworksReward.h"
#include "games/river_boat/rewards/FishReward.h"
#include "games/river_boat/rewards/GenericReward.h"
#include "games/river_boat/rewards/ReplaceableRewardController.h"
#include "games/river_boat/rewards/RewardSettings.h"
#include "games/river_boat/rewards/RewardsController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/ParticleSystem.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Bamboo::detail {

namespace {

// Marks a controller class with its view type and the constructor entry made for that pair, which
// lets a controller be found from a view. Call order matters, because the classes are registered
// in the order of the calls.
template <class TController, class TInformer>
void Controller(Base::Reflection::ModuleBuilder& m, const char* name) {
  // The `template` keyword is required: the builder's type depends on TController, and without it
  // `Attr<` would be parsed as a comparison.
  m.Class<TController>(name).template Attr<ControllerForAttribute>(
      Base::Reflection::TypeOf<TInformer>(),
      ControllerFactory::ConstructorOf<TController, TInformer>());
}

void RegisterSettings(Base::Reflection::ModuleBuilder& m) {
  using Settings = RewardSettings;
  m.Struct<Settings>("Velmoor.App.Bamboo.RewardSettings")
      .DefaultConstructor()
      .Field("_speed", &Settings::_speed)
      .Field("_easing", &Settings::_easing)
      .Field("_particles", &Settings::_particles)
      .Field("_particlesDespawnTime", &Settings::_particlesDespawnTime)
      .Field("_hideGift", &Settings::_hideGift)
      .Field("_transitionDelay", &Settings::_transitionDelay)
      .Field("_transitionCurve", &Settings::_transitionCurve)
      .Field("_lightPrefab", &Settings::_lightPrefab)
      .Field("_lightDuration", &Settings::_lightDuration)
      .Field("_transitionSortingLayer", &Settings::_transitionSortingLayer)
      .Field("_transitionSortingOrder", &Settings::_transitionSortingOrder)
      .Field("_rewardSpawnDelay", &Settings::_rewardSpawnDelay);
}

void RegisterControllers(Base::Reflection::ModuleBuilder& m) {
  m.Interface<IRewardsController>("Velmoor.App.Bamboo.IRewardsController");
  // This controller serves no view, so it carries its interface and no marker; ChainRewards
  // constructs it directly.
  m.Class<RewardsController>("Velmoor.App.Bamboo.RewardsController")
      .Interface<IRewardsController>();
  // The factory takes the first marked class whose view fits: a frog's view is also a generic
  // one and the boat's a replaceable one, so they come first.
  Controller<FrogRewardController, FrogRewardInformer>(m, "Velmoor.App.Bamboo.FrogRewardController");
  Controller<GenericRewardController, GenericRewardInformer>(
      m, "Velmoor.App.Bamboo.GenericRewardController");
  // From here to the fish pool the order is free: these views derive from the clickable view or
  // the reward base, neither of which has a controller of its own, so none of them fits another's
  // entry.
  Controller<CloudRewardController, CloudRewardInformer>(m,
                                                         "Velmoor.App.Bamboo.CloudRewardController");
  Controller<BellRewardController, BellRewardInformer>(m, "Velmoor.App.Bamboo.BellRewardController");
  Controller<DragonflyRewardController, DragonflyRewardInformer>(
      m, "Velmoor.App.Bamboo.DragonflyRewardController");
  Controller<FireworksRewardController, FireworksRewardInformer>(
      m, "Velmoor.App.Bamboo.FireworksRewardController");
  Controller<FishRewardController, FishRewardInformer>(m, "Velmoor.App.Bamboo.FishRewardController");
  Controller<FishPoolRewardController, FishPoolRewardInformer>(
      m, "Velmoor.App.Bamboo.FishPoolRewardController");
  // A new view derived from one already listed needs its entry above that one. With these two
  // swapped, a boat view would fit the replaceable entry first and get
  // ReplaceableRewardController.
  Controller<ReplaceableBoatController, ReplaceableBoatInformer>(
      m, "Velmoor.App.Bamboo.ReplaceableBoatController");
  Controller<ReplaceableRewardController, ReplaceableRewardInformer>(
      m, "Velmoor.App.Bamboo.ReplaceableRewardController");
}

}  // namespace

// The views' fields are private to them and their registration.
void RegisterBambooRewardTypes(Base::Reflection::ModuleBuilder& m) {
  // The settings can be registered in a helper because their members are accessible there. Private
  // view fields have to be named inside this function, which the view classes declare as a friend.
  RegisterSettings(m);
  m.Interface<IRewardInformer>("Velmoor.App.Bamboo.IRewardInformer");
  m.Interface<IReplaceableRewardInformer>("Velmoor.App.Bamboo.IReplaceableRewardInformer")
      .Interface<IRewardInformer>();
  // These four fields are registered without the leading underscore of their members, unlike the
  // fields of the views below. Derived views name this class as their base and do not list the
  // four again.
  m.Class<RewardInformerBase>("Velmoor.App.Bamboo.RewardInformerBase")
      .Base<MonoInformerBase>()
      .Interface<IRewardInformer>()
      .Field("StartScale", &RewardInformerBase::_startScale)
      .Field("DestinationOffset", &RewardInformerBase::_destinationOffset)
      .Field("EndLevelDelay", &RewardInformerBase::_endLevelDelay)
      .Field("ActionSounds", &RewardInformerBase::_actionSounds);
  // Like the reward base, this view gets no default constructor here; it serves as a base for the
  // tappable views, which register their own.
  m.Class<ClickableRewardInformer>("Velmoor.App.Bamboo.ClickableRewardInformer")
      .Base<RewardInformerBase>();
  // Adds no fields, yet needs its own entry, since the view's type is what selects the controller.
  m.Class<GenericRewardInformer>("Velmoor.App.Bamboo.GenericRewardInformer")
      .Base<RewardInformerBase>()
      .DefaultConstructor();
  m.Class<FrogRewardInformer>("Velmoor.App.Bamboo.FrogRewardInformer")
      .Base<GenericRewardInformer>()
      .DefaultConstructor()
      .Field("_onNewLevelStarted", &FrogRewardInformer::_onNewLevelStarted)
      .Field("_onFirstTimeShown", &FrogRewardInformer::_onFirstTimeShown);
  m.Class<CloudRewardInformer>("Velmoor.App.Bamboo.CloudRewardInformer")
      .Base<ClickableRewardInformer>()
      .DefaultConstructor()
      .Field("_cloudAnimator", &CloudRewardInformer::_cloudAnimator)
      .Field("_collider2D", &CloudRewardInformer::_collider2D);
  // The bell's `_animator` is not registered, because OnCreated fills it from the view's own
  // components.
  m.Class<BellRewardInformer>("Velmoor.App.Bamboo.BellRewardInformer")
      .Base<ClickableRewardInformer>()
      .DefaultConstructor()
      .Field("_clickActions", &BellRewardInformer::_clickActions)
      .Field("_startSoundFadeNormilizedTime", &BellRewardInformer::_startSoundFadeNormilizedTime);
  using Dragonfly = DragonflyRewardInformer;
  // The easing field is spelled `_speedEaseing` here and for the fireworks but `_speedEasing` for
  // the fish. Each string matches its own member, so these lines cannot be copied between views
  // unchanged.
  m.Class<Dragonfly>("Velmoor.App.Bamboo.DragonflyRewardInformer")
      .Base<ClickableRewardInformer>()
      .DefaultConstructor()
      .Field("_animator", &Dragonfly::_animator)
      .Field("_flightCurve", &Dragonfly::_flightCurve)
      .Field("_speed", &Dragonfly::_speed)
      .Field("_speedEaseing", &Dragonfly::_speedEaseing)
      .Field("_visual", &Dragonfly::_visual);
  using Fireworks = FireworksRewardInformer;
  m.Class<Fireworks>("Velmoor.App.Bamboo.FireworksRewardInformer")
      .Base<ClickableRewardInformer>()
      .DefaultConstructor()
      .Field("_visual", &Fireworks::_visual)
      .Field("_flightCurve", &Fireworks::_flightCurve)
      .Field("_flightSpeed", &Fireworks::_flightSpeed)
      .Field("_speedEaseing", &Fireworks::_speedEaseing)
      .Field("_rocketAnimator", &Fireworks::_rocketAnimator)
      .Field("_boomParticles", &Fireworks::_boomParticles)
      .Field("_collider2D", &Fireworks::_collider2D);
  using Fish = FishRewardInformer;
  // The collider is `_collider` here, while the cloud and the fireworks use `_collider2D`. The two
  // dive cooldown bounds are separate fields, and nothing at this point checks that the first is
  // the smaller.
  m.Class<Fish>("Velmoor.App.Bamboo.FishRewardInformer")
      .Base<ClickableRewardInformer>()
      .DefaultConstructor()
      .Field("_animator", &Fish::_animator)
      .Field("_bubbles", &Fish::_bubbles)
      .Field("_path", &Fish::_path)
      .Field("_collider", &Fish::_collider)
      .Field("_speed", &Fish::_speed)
      .Field("_speedEasing", &Fish::_speedEasing)
      .Field("_visual", &Fish::_visual)
      .Field("_diveCooldownFrom", &Fish::_diveCooldownFrom)
      .Field("_diveCooldownTo", &Fish::_diveCooldownTo);
  // Built on the reward base and not on the clickable view, so it has no click base, unlike the
  // single fish.
  m.Class<FishPoolRewardInformer>("Velmoor.App.Bamboo.FishPoolRewardInformer")
      .Base<RewardInformerBase>()
      .DefaultConstructor();
  using Replaceable = ReplaceableRewardInformer;
  // The replaceable interface is listed on top of the base, which already brings IRewardInformer.
  m.Class<Replaceable>("Velmoor.App.Bamboo.ReplaceableRewardInformer")
      .Base<RewardInformerBase>()
      .Interface<IReplaceableRewardInformer>()
      .DefaultConstructor()
      .Field("_tag", &Replaceable::_tag)
      .Field("_level", &Replaceable::_level)
      .Field("_rewardStarted", &Replaceable::_rewardStarted)
      .Field("_replaceStarted", &Replaceable::_replaceStarted)
      .Field("_replaceEnded", &Replaceable::_replaceEnded)
      .Field("_replaceDuration", &Replaceable::_replaceDuration);
  // Inherits the replaceable fields and interface through its base; the separate type exists in
  // the registry so that the boat can have its own controller.
  m.Class<ReplaceableBoatInformer>("Velmoor.App.Bamboo.ReplaceableBoatInformer")
      .Base<ReplaceableRewardInformer>()
      .DefaultConstructor();
  RegisterControllers(m);
}

}  // namespace Velmoor::App::Bamboo::detail
