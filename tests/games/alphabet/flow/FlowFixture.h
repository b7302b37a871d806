#pragma once
// The level controller's fixture: the headless engine with every module registered, a 1920 x 1080
// screen, an orthographic game camera (size 5, so the view is 17.78 units wide) with the scene's
// 2D raycaster, the game view built in code, a common configuration whose templates are small
// objects made here and handed out by an asset provider standing in for the bundles, a level of
// the objects the test asks for, and the letters' records in a real level-data file. The
// controller under test reads the scene, the records and the launch mode from the fixture instead
// of a running game state.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "games/alphabet/AlphabetCommonBundleConfig.h"
#include "games/alphabet/AlphabetLevel.h"
#include "games/alphabet/AlphabetLevelData.h"
#include "games/alphabet/flow/AlphabetViewController.h"
#include "games/alphabet/flow/AlphabetViewInformer.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"
#include "tests/support/MapAssetProvider.h"
#include "platform/ui/events/PointerEventData.h"

namespace Platform {
class AudioSource;
class EventTrigger;
class SkeletonDataAsset;
}  // namespace Platform

namespace Velmoor::App::Alphabet::Testing {

using Platform::Ref;
using Platform::Vector3;

// Templates and clips by project path.
using FlowAssetProvider = Velmoor::Testing::MapAssetProvider;

class FlowTestController final : public AlphabetViewController {
 public:
  using AlphabetViewController::AlphabetViewController;
  using AlphabetViewController::StorageController;

  std::shared_ptr<StorageController> Records;
  bool LearningPlan = false;

 protected:
  std::shared_ptr<StorageController> Storage() const override { return Records; }
  bool IsLearningPlanSubState() const override { return LearningPlan; }
};

class FlowTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr std::int32_t kLevelId = 7;

  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // A template the provider hands out for `path` (parked far away, off screen).
  Ref<Platform::GameObject> MakeTemplate(const std::string& path, const std::string& name);
  // An object of the level at rope position x.
  AlphabetLevelObject& AddObject(std::int32_t id, float x);
  // The controller initialised with the level (menu launch unless said otherwise).
  std::shared_ptr<FlowTestController> Start(bool forceDrawing = false,
                                            std::optional<std::string> forceObject = {});
  std::shared_ptr<AlphabetLevelData> Record() const { return records->Get(kLevelId); }
  // A clip of `seconds` of silence.
  static Ref<Platform::AudioClip> Clip(float seconds, std::string name);

  // Pointer events as the event system hands them to a trigger; positions in pixels.
  static std::shared_ptr<Platform::PointerEventData> Pointer(int id, Platform::Vector2 position,
                                                             Platform::Vector2 delta = {},
                                                             bool dragging = false);
  static Ref<Platform::EventTrigger> TriggerOf(const AlphabetObjectView& view);
  Ref<Platform::EventTrigger> RootTrigger() const;
  // One drag step of `dx` world units through a trigger.
  void DragBy(const Ref<Platform::EventTrigger>& trigger, float dx, int pointerId = 0);
  static float PixelsPerUnit() { return 1080.0f / 10.0f; }
  // Rope x of each object view, in list order.
  std::vector<float> RopeXs() const;

  std::shared_ptr<FlowAssetProvider> provider;
  std::shared_ptr<FlowTestController::StorageController> records;
  Ref<Platform::Camera> camera;
  Ref<AlphabetViewInformer> view;
  Ref<Platform::AudioSource> viewAudio;
  Ref<AlphabetCommonBundleConfig> config;
  Ref<AlphabetLevel> level;
  Ref<Platform::SkeletonDataAsset> skeleton;
  AlphabetGeneralConfig general;
  std::shared_ptr<FlowTestController> controller;
  Ref<Platform::AudioClip> hello;
  Ref<Platform::AudioClip> letterClip;
  Ref<Platform::AudioClip> finalClip;
  Ref<Platform::AudioClip> scrollClip;
  int letterCompleted = 0;
  int letterStarted = 0;
  int backToMenu = 0;
  std::vector<Base::Subscription> subscriptions;
};

}  // namespace Velmoor::App::Alphabet::Testing
