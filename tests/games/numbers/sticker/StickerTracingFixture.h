#pragma once
// A number sticker built in code: a square contour 4 units wide (one or two outlines with their
// dots at the corners), a drawing panel, an event trigger, an orthographic camera (size 5), the
// level's records in a real level-data file, and templates and clips handed out by an asset
// provider standing in for the bundles. Clips are constant sounds, so the mix tells which plays.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "games/numbers/NumbersContentBundleConfig.h"
#include "games/numbers/NumbersLevel.h"
#include "games/numbers/NumbersRootInformer.h"
#include "games/numbers/level/NumbersControllerInitArgs.h"
#include "games/numbers/sticker/NumbersStickerController.h"
#include "platform/testing/EngineTest.h"
#include "tests/support/MapAssetProvider.h"

namespace Platform {
class AudioClip;
class AudioSource;
class EventTrigger;
}  // namespace Platform

namespace Velmoor::App::Numbers::TracingTesting {

using Platform::Ref;
using Platform::Vector2;

using TracingStickerAssets = Velmoor::Testing::MapAssetProvider;

struct OutlineSpec {
  std::vector<float> offsets{0.0f, 0.25f, 0.5f, 0.75f};
  bool inverted = false;
};

class StickerTracingTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr std::int32_t kLevelId = 7;
  static constexpr std::int32_t kStickerId = 3;
  static constexpr int kM = 20;

  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // The sticker view; `side` is the square's width.
  Ref<NumbersStickerInformer> BuildView(std::vector<OutlineSpec> outlines = {OutlineSpec{}},
                                        float side = 4.0f);
  // A controller on the view, initialised, zoomed in and drawing.
  std::shared_ptr<NumbersStickerController> Start(const Ref<NumbersStickerInformer>& view);
  NumbersLevelStickerData& Record() const;

  // Pointer events through the view's trigger, at world points.
  void Press(const Vector2& world, int pointerId = 0);
  void MoveTo(const Vector2& world, int pointerId = 0);
  void Release(const Vector2& world, int pointerId = 0);
  // A stroke far from the contour: it can mark nothing itself and never breaks.
  void StrokeAway(bool release = true);
  // Marks control points first..last of the current outline.
  void Mark(int first, int last);
  // The value the mix plays now (0 when silent).
  static float Heard();
  static Ref<Platform::AudioClip> ConstantClip(float seconds, float value);

  std::shared_ptr<TracingStickerAssets> assets;
  std::shared_ptr<NumbersControllerInitArgs::DataController> records;
  Ref<Platform::Camera> camera;
  Ref<NumbersRootInformer> root;
  Ref<Platform::AudioSource> numbersAudio;
  Ref<NumbersLevel> level;
  Ref<NumbersContentBundleConfig> bundle;
  NumbersGeneralConfig general;
  DifficultySetSetting difficulty;
  std::vector<std::string> languages{"English"};
  Ref<NumbersStickerInformer> view;
  std::shared_ptr<NumbersStickerController> sticker;
  int completions = 0;
  std::vector<bool> completionsAnimated;
};

}  // namespace Velmoor::App::Numbers::TracingTesting
