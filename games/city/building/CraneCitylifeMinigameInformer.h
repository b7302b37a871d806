#pragma once
// The crane game's view: the crane model, the hook, the ghost (a see-through copy of the block
// offered, pressed to place it), the lowering of a block and the game's sounds. The controller
// drives it; every material it makes for the ghost is destroyed with the next ghost or the view.

#include <functional>
#include <memory>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "framework/math/geometry/CameraUtil.h"
#include "games/city/flow/ICitylifeMinigame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class Material;
class Renderer;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Citylife {

class BuildingBlockBehaviour;
class BuildingPlacement;
class CityInformer;
class CraneCitylifeMinigameController;

class CraneCitylifeMinigameInformer final
    : public MonoControllerInformerBase<CraneCitylifeMinigameController>,
      public virtual ICitylifeMinigameInformer {
 public:
  static constexpr float kLoweringDuration = 2.33f;
  static constexpr float kFocusFlightDuration = 1.0f;

  // ICitylifeMinigameInformer
  void OnExit() override;
  bool IsCompleted(const CitylifeLevelData& record) const override;

  // The crane at the placement's crane stand; the city camera's pose kept; the start sound.
  void StartView(const BuildingPlacement& placement);
  // The part becomes current and hidden, its ghost offered (see the header of the controller).
  void PrepareStage(const Platform::Ref<BuildingBlockBehaviour>& part);
  // Lowers (or lets appear) the current part; onEnd after the end sound started.
  void PlaceCurrentPart(std::function<void()> onEnd);
  void DestroyGhost();
  // The current part shown in place again with a small punch (redo).
  void ShowCurrentPartInPlace();
  void HideCurrentPart();
  void PlayPartSound(bool start);

  const Platform::Ref<BuildingBlockBehaviour>& CurrentPart() const noexcept { return _currentPart; }
  const Platform::Ref<Platform::GameObject>& GhostPart() const noexcept { return _ghostPart; }
  const Platform::Ref<Platform::GameObject>& CraneClone() const noexcept { return _craneClone; }
  const Platform::Ref<Platform::GameObject>& HookClone() const noexcept { return _hookClone; }
  bool IsPartFocused() const noexcept { return _isPartFocused; }
  bool IsPlacing() const;

  // The back/forward window's template (a CraneMinigameViewInformer).
  Platform::Ref<Platform::GameObject> UI;
  Platform::Ref<Platform::GameObject> _craneAnimator;
  Platform::Ref<Platform::Material> BuildingGhostMaterial;
  Platform::Ref<Platform::GameObject> _hook;
  Platform::Ref<Quarn::Sound::Sound> _startBuildingSound;
  Platform::Ref<Quarn::Sound::Sound> _startPutBlockSound;
  Platform::Ref<Quarn::Sound::Sound> _endPutBlockSound;

 protected:
  void OnDestroy() override;

 private:
  void OnPartClicked();
  Platform::Ref<CityInformer> CityView() const;
  void DestroyGhostMaterials();
  void FocusCamera(const Platform::Ref<BuildingBlockBehaviour>& part);

  Platform::Ref<Platform::GameObject> _craneClone;
  Quarn::Sound::AudioInfo _startBuildingSoundInfo;
  Quarn::Sound::AudioInfo _startPutBlockSoundInfo;
  Quarn::Sound::AudioInfo _endPutBlockSoundInfo;
  std::vector<Platform::Ref<Platform::Renderer>> _renderers;
  Platform::Ref<BuildingBlockBehaviour> _currentPart;
  Platform::Ref<Platform::GameObject> _ghostPart;
  bool _isPartFocused = false;
  Quarn::Engine::CameraMatrixData _defaultCameraSettings;
  std::vector<Platform::Ref<Platform::Material>> _ghostMaterials;
  Platform::Vector3 _currentPartOriginalPosition;
  Platform::Ref<Platform::GameObject> _hookClone;
  Platform::Tween _placingTween;
  Platform::Tween _punchTween;
};

}  // namespace Velmoor::App::Citylife
