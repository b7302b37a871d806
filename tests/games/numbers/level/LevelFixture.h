#pragma once
// The tracing level controller's fixture: the headless engine with every module registered, an
// orthographic numbers camera (size 5 at depth -10), the numbers scene's root view with its two
// panel templates and audio sources, the game's view with its back button and level strip, and a
// level whose background and sticker templates are small objects made here and handed out by an
// asset provider standing in for the bundles. The records live in a real level-data file.
//
// The background template has an animator with "ObjectCompleted" and "Interacting", a particle
// system that does not start by itself and its target circle; the background-panel template has
// an animator with "Completed" and "Continue". The tests stand in for the stickers' tracing by
// calling the controller's sticker callbacks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "games/numbers/NumbersContentBundleConfig.h"
#include "games/numbers/NumbersLevel.h"
#include "games/numbers/NumbersLevelData.h"
#include "games/numbers/NumbersRootInformer.h"
#include "games/numbers/NumbersViewInformer.h"
#include "games/numbers/level/LevelController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"
#include "tests/support/MapAssetProvider.h"
#include "shell/backend/data/LevelDataController.h"

namespace Velmoor::App::Numbers::Testing {

using Platform::Ref;
using Platform::Vector3;

// Templates and clips by project path.
using LevelAssetProvider = Velmoor::Testing::MapAssetProvider;

// The target of the puzzle events' authored calls: Hit(k) records k.
class PuzzleEventProbe final : public Platform::MonoBehaviour {
 public:
  void Hit(int which) { Hits.push_back(which); }
  std::vector<int> Hits;
};

class NumbersLevelTest : public Platform::Testing::EngineTest {
 protected:
  using Records = Rarerar::Data::LevelDataController<NumbersLevelData>;

  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // `count` stickers with ids 0..count-1.
  void AddStickers(int count);
  // The controller initialised with the level.
  void Start();
  NumbersLevelStickerData& StickerRecord(std::int32_t id) { return Record()->Item(id); }
  std::shared_ptr<NumbersLevelData> Record() const { return records->Get(level->ID()); }
  NumbersStickerController& Sticker(std::size_t index) const {
    return *controller->StickerControllers().at(index);
  }
  // The sticker reporting its completion as its tracing does.
  void Complete(std::size_t index, bool withAnimation);
  void PressBack();
  // The six puzzle events of the level's background call the probe: 1..3 completed, 10..12
  // continued (first, second, third).
  void ProbePuzzleEvents();
  // The background clone's hedgehog animator.
  Ref<Platform::Animator> Hedgehog() const;
  Vector3 CameraPosition() const { return camera->Transform()->Position(); }
  static Ref<Platform::AudioClip> Clip(float seconds, std::string name);

  std::shared_ptr<LevelAssetProvider> provider;
  std::shared_ptr<Records> records;
  Ref<Platform::Camera> camera;
  Ref<NumbersRootInformer> root;
  Ref<NumbersViewInformer> view;
  Ref<Platform::Animator> panelAnimator;
  Ref<NumbersContentBundleConfig> sounds;
  Ref<NumbersLevel> level;
  Ref<PuzzleEventProbe> probe;
  NumbersGeneralConfig general;
  std::shared_ptr<LevelController> controller;
  int levelCompleted = 0;
  // Every BackToMainMenu call with its circle.
  std::vector<Ref<Platform::CircleCollider2D>> backCalls;
};

}  // namespace Velmoor::App::Numbers::Testing
