/*
 * Builds what the reward tests share, so a test only picks a view type and its settings. A test
 * normally makes templates with MakeTemplate, fills a spawn layout from Layout, passes Settings
 * through MakeController, and reads the results back with Spawned and SpriteOf. The pieces are
 * joined by fixed names: the sorting layers defined in SetUp are the ones the templates and
 * settings ask for, and the trail object's name is the one Spawned leaves out. Objects are created
 * in the engine scene of the running test, so these helpers work only after SetUp.
 */
#pragma once
// Reward templates built in code: a 1 x 1 sprite on "Rewards" (order 3) with a box collider and
// the kind's view; the rewards controller over a spawn system, a light, a particle trail and a
// straight flight curve.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "framework/engine/scene/SpawnSystem.h"
#include "games/river_boat/BambooGameTypes.h"
#include "games/river_boat/rewards/RewardsController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/SetField.h"

namespace Velmoor::App::Bamboo::Testing {

using Platform::Ref;
using Platform::Vector3;
using Platform::Testing::SetField;

class RewardsFixture : public Platform::Testing::EngineTest {
 protected:
  // The view types are registered once for the whole suite, before the first test adds one of them
  // to an object.
  static void SetUpTestSuite() { RegisterBambooGameTypes(Base::Reflection::Registry::Global()); }

  void SetUp() override {
    // The base fixture goes first, because the layers below are defined in the engine it prepares.
    EngineTest::SetUp();
    // List order is drawing order, so a reward moved from "Rewards" to "Flight" is drawn above
    // those still lying in place.
    Platform::SortingLayer::Define({"Default", "Rewards", "Flight"});
  }

  // A reward template far from the action; `configure` sets its view's fields before any clone
  // is made.
  template <class View, class Configure>
  Ref<View> MakeTemplate(const std::string& name, Configure configure) {
    Ref<Platform::GameObject> object = CreateObject(name);
    object->Transform()->SetPosition({-100, -100, 0});
    object->AddComponent<Platform::BoxCollider2D>()->SetSize({1, 1});
    // The sprite sits on a child, not on the root beside the collider, so code that looks for it
    // must search the children, as SpriteOf does.
    Ref<Platform::SpriteRenderer> sprite =
        CreateObject("Sprite", object->Transform())->AddComponent<Platform::SpriteRenderer>();
    sprite->SetSortingLayerName("Rewards");
    sprite->SetSortingOrder(3);
    Ref<View> view = object->AddComponent<View>();
    configure(*view);
    return view;
  }
  template <class View>
  Ref<View> MakeTemplate(const std::string& name) {
    return MakeTemplate<View>(name, [](View&) {});
  }

  // An audio source on its own object with a short clip.
  Ref<Platform::AudioSource> MakeSound(const std::string& name, float volume = 1.0f) {
    Ref<Platform::AudioSource> source = CreateWith<Platform::AudioSource>(name);
    // 44100 samples at 44100 per second make one second of sound.
    source->SetClip(Platform::AudioClip::Create(name, 44100, 1, 44100));
    source->SetVolume(volume);
    return source;
  }

  Ref<Lib::Spawning::SpawnLayout> Layout(std::vector<Vector3> points) {
    Ref<Lib::Spawning::SpawnLayout> layout =
        Platform::Object::CreateAsset<Lib::Spawning::SpawnLayout>();
    // The points are written straight into the field by its name, so renaming that field breaks
    // this helper.
    SetField(layout.Get(), "_points", points);
    return layout;
  }

  // Each call creates a new light, trail and curve in the scene. A test may change the returned
  // copy before handing it to MakeController.
  RewardSettings Settings() {
    RewardSettings settings;
    settings._speed = 10.0f;
    settings._easing = Platform::Ease::Linear;
    settings._transitionDelay = 0.5f;
    settings._rewardSpawnDelay = 0.25f;
    settings._lightDuration = 0.5f;
    settings._transitionSortingLayer = "Flight";
    settings._transitionSortingOrder = 100;
    Ref<Platform::GameObject> light = CreateObject("Light");
    light->AddComponent<Platform::Animator>();
    settings._lightPrefab = light;
    Ref<Platform::GameObject> particles = CreateObject("Trail");
    particles->AddComponent<Platform::ParticleSystem>();
    settings._particles = particles;
    Ref<Platform::BezierCurve> curve = CreateWith<Platform::BezierCurve>("Path");
    // Two points one unit apart with zero handles give a straight path along x, so positions along
    // the flight are easy to predict.
    curve->SetPoints({{{0, 0, 0}, {}, {}}, {{1, 0, 0}, {}, {}}});
    settings._transitionCurve = curve;
    return settings;
  }

  // The effects root is replaced on each call, so the field refers to the latest controller's
  // root.
  std::shared_ptr<RewardsController> MakeController(RewardSettings settings) {
    effects = CreateObject("Effects")->Transform();
    auto controller = std::make_shared<RewardsController>(
        std::make_shared<RewardsInformer>(effects, std::move(settings)));
    RewardControllerStartArgs args;
    // The arguments carry a plain pointer to the controller itself; the returned shared pointer is
    // what keeps it alive, so the test must hold on to it.
    args.RewardsController = controller.get();
    controller->Init(args);
    return controller;
  }

  Ref<Lib::Spawning::SpawnSystem> MakeSpawnSystem(Vector3 position) {
    Ref<Platform::GameObject> object = CreateObject("RewardSpawns");
    object->Transform()->SetPosition(position);
    return object->AddComponent<Lib::Spawning::SpawnSystem>();
  }

  // The reward objects a spawn system holds, in order.
  static std::vector<Ref<Platform::GameObject>> Spawned(
      const Ref<Lib::Spawning::SpawnSystem>& system) {
    std::vector<Ref<Platform::GameObject>> objects;
    const Ref<Platform::Transform> container = system->Container();
    for (int i = 0; i < container->ChildCount(); ++i) {
      Ref<Platform::GameObject> child = container->GetChild(i)->GameObject();
      // Trails can share the container with the rewards. Leaving them out by exact name keeps
      // indexes in step with the rewards: children A, Trail, B give A at 0 and B at 1.
      if (child->Name() != "Trail") objects.push_back(child);
    }
    return objects;
  }

  static Ref<Platform::SpriteRenderer> SpriteOf(const Ref<Platform::GameObject>& object) {
    return object->GetComponentInChildren<Platform::SpriteRenderer>(true);
  }

  // Empty until MakeController runs.
  Ref<Platform::Transform> effects;
};

}  // namespace Velmoor::App::Bamboo::Testing
