#pragma once
// The numbers game's level descriptors, configuration assets that arrive in the game's bundles:
// a tracing level (NumbersLevel: a background with number stickers) or a puzzle level
// (NumbersCustomLevel: select-number, or select-variant with bridge and key puzzles). A level
// makes the controller that runs it on the game's view.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "shell/content/SelectableLevel.h"

namespace Velmoor::App::Numbers {

class LevelControllerBase;
class NumbersViewInformer;

using TemplateReference = Quarn::Engine::AssetReference<Platform::GameObject>;

struct NumbersLevelSettings {
  Platform::Color DrawingColor{1.0f, 1.0f, 1.0f, 1.0f};
  Platform::Color CountourColor{1.0f, 1.0f, 1.0f, 1.0f};
  Platform::Color DrawCountourColor{1.0f, 1.0f, 1.0f, 1.0f};
};

// One sticker of a tracing level; ID keys its saved record.
struct NumbersLevelObject {
  std::int32_t ID = 0;
  std::string Caption;
  std::string AnalyticName;
  // The sticker view template (NumbersStickerInformer at its root).
  TemplateReference StickerGameObjectReference;
};

class NumbersLevelBase : public SelectableLevel {
 public:
  // The controller of this level on `view`: a LevelController here.
  virtual std::shared_ptr<LevelControllerBase> Create(
      const Platform::Ref<NumbersViewInformer>& view);

  // The document's fields.
  // The background view template (NumbersBackgroundInformer at its root).
  TemplateReference BackgroundReference;
  float ShowHelpHandTimeout = 12.0f;
  float AutoExitTimout = 0.0f;

 protected:
  NumbersLevelBase() = default;
};

class NumbersLevel final : public NumbersLevelBase {
 public:
  NumbersLevel() = default;

  // The document's fields.
  NumbersLevelSettings LevelSettings;
  std::vector<NumbersLevelObject> Objects;
  std::int32_t StartingNumber = 1;
  std::int32_t StartingNumberIncrement = 1;
  bool ShowLines = true;
  bool ShowMovingTipLine = true;
  bool ShowMarkerArrowTip = true;
  bool ShowHandTip = true;
};

enum class CustomController : std::int32_t {
  NumbersSelectVariantController = 0,
  NumbersSelectNumberController = 1,
};

class NumbersCustomLevel final : public NumbersLevelBase {
 public:
  NumbersCustomLevel() = default;

  // A SelectVariantLevelController or a SelectNumberLevelController, by Controller.
  std::shared_ptr<LevelControllerBase> Create(
      const Platform::Ref<NumbersViewInformer>& view) override;

  // The document's field.
  CustomController Controller = CustomController::NumbersSelectVariantController;
};

}  // namespace Velmoor::App::Numbers
