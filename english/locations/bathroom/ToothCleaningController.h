#pragma once
// Tooth cleaning: the avatar's teeth are dirty. The child squeezes toothpaste onto the brush,
// then brushes; as the brush nears the mouth (world x 2.6) the camera zooms in on the face
// (orthographic size 5 → 2). Each brush step finds the point on the teeth (submesh 2 of the
// avatar's baked head mesh), and stamps an 11 × 11 window of the dirt overlay there: a pixel
// loses 0.3 of alpha a stamp (three stamps clear a full one), and a still brush erases nothing
// more. Above ToothCleanPercentage of the dirty pixels clear, Completed is raised; after the
// brush is released, the 2 s zoom-out and then ZoomAfterCompleteFinished follow.
//
// The brush moves only with paste on it; dragging it before makes the paste pulse twice. The dirt
// shows only while the avatar shows its teeth (EmotionTeethCleaningStateChanged). Disposing puts
// the camera back (orthographic size 5).
//
// Content: the description's EmotionDirty template holds a SpriteRenderer whose sprite's texture
// is readable and lies over the teeth's uv (mirrored on both axes); the avatar's
// HeadMeshRenderer is a SkinnedMeshRenderer with the teeth as submesh 2; the hierarchy's
// Toothpaste and Toothbrush tools carry the paste's and the brush's items (take tids for the
// hints; the words said on a tap). A dirt template that is missing or has no dirty pixel logs an
// error, and the first stamp on the teeth completes the cleaning.

#include <memory>
#include <vector>

#include "base/Event.h"
#include "english/locations/bathroom/BathroomActivityHierarchies.h"
#include "english/locations/bathroom/BathroomActivityHierarchy.h"
#include "english/locations/bathroom/BathroomFillerController.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Mesh;
class Sprite;
class SpriteRenderer;
class Texture2D;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class AvatarController;
class AvatarHierarchy;
class BathroomDescription;
class BathroomHintController;
class MainCamera;

class BathroomToothbrushController final : public BathroomFillerController {
 public:
  static std::shared_ptr<BathroomToothbrushController> Create(
      Platform::Ref<BathroomToothbrushHierarchy> hierarchy);
  explicit BathroomToothbrushController(Platform::Ref<BathroomToothbrushHierarchy> hierarchy);

  // The brush's FillerCenter.
  Platform::Ref<Platform::Transform> Transform() const;
  void ActivateToothpaste();
  void EmitParticles();

 private:
  Platform::Ref<BathroomToothbrushHierarchy> _brushHierarchy;
};

class ToothCleaningController final : public IBathroomActivityController {
 public:
  static constexpr int TeethSubMesh = 2;
  static constexpr int StampRadius = 5;
  static constexpr float StampAlpha = 0.3f;
  // World x where the zoom is full, and the camera's zoomed place and sizes.
  static constexpr float ZoomFullX = 2.6f;
  static constexpr float ZoomX = 3.64f, ZoomY = -0.1f;

  ToothCleaningController(Platform::Ref<ToothCleaningActivityHierarchy> hierarchy,
                          std::shared_ptr<AvatarController> avatar,
                          std::shared_ptr<BathroomHintController> hintController,
                          Platform::Ref<BathroomDescription> bathroomDescription);
  ~ToothCleaningController() override;
  ToothCleaningController(const ToothCleaningController&) = delete;
  ToothCleaningController& operator=(const ToothCleaningController&) = delete;

  Base::Event<>& Completed() override { return _completed; }
  Base::Event<>& ZoomAfterCompleteFinished() { return _zoomAfterCompleteFinished; }
  bool IsCompleted() const override { return _isCompleted; }
  bool HasHint() const override;
  bool PlayHint() override;
  void Dispose() override;

  bool PasteOnToothbrush() const noexcept { return _pasteOnToothbrush; }
  bool CleaningCompleted() const noexcept { return _cleaningCompleted; }
  int DirtyPixelStartCount() const noexcept { return _dirtyPixelStartCount; }
  int DirtyPixelCurrentCount() const noexcept { return _dirtyPixelCurrentCount; }
  float CurrentZoom() const noexcept { return _currentZoom; }
  const Platform::Ref<Platform::Texture2D>& DirtTexture() const noexcept {
    return _tempDirtyTexture;
  }
  const Platform::Ref<Platform::SpriteRenderer>& DirtRenderer() const noexcept {
    return _dirtySpriteRenderer;
  }
  const std::shared_ptr<BathroomFillerController>& Toothpaste() const noexcept {
    return _toothpaste;
  }
  const std::shared_ptr<BathroomToothbrushController>& Toothbrush() const noexcept {
    return _toothbrush;
  }
  // Cleans at a world point: true when it lies on the teeth (a stamp was made).
  bool Clean(const Platform::Vector2& point);

 private:
  void CreateDirt();
  void WireTool(BathroomFillerController& tool);
  void HandleTeethCleaningChanged(bool value);
  void PasteStep(BathroomFillerController::FillArgs& args);
  void BrushStep(BathroomFillerController::FillArgs& args);
  void Paint(const Platform::Vector2& uv);
  void StartZoom();
  void ApplyZoom();
  void BrushEndDrag();

  Base::Event<> _zoomAfterCompleteFinished, _completed;
  std::shared_ptr<MainCamera> _camera;
  Platform::Vector3 _cameraStartPosition;
  Platform::Vector2 _startBrushPosition;
  std::shared_ptr<BathroomFillerController> _toothpaste;
  std::shared_ptr<BathroomToothbrushController> _toothbrush;
  Platform::Sequence _zoomCameraSequence;
  float _targetZoom = 0, _currentZoom = 0;
  bool _trackBrushPositionOnZoom = false;
  std::vector<Platform::Vector3> _vertices;
  std::vector<Platform::Vector2> _uvs;
  Platform::Ref<Platform::Mesh> _bakedMesh;
  Platform::Ref<Platform::Texture2D> _tempDirtyTexture;
  int _dirtyPixelStartCount = 0, _dirtyPixelCurrentCount = 0;
  Platform::Ref<Platform::Sprite> _sprite;
  std::shared_ptr<BathroomHintController> _hintController;
  Platform::Ref<ToothCleaningActivityHierarchy> _hierarchy;
  Platform::Ref<AvatarHierarchy> _avatarHierarchy;
  Platform::Ref<Platform::SpriteRenderer> _dirtySpriteRenderer;
  float _toothCleanPercentage = 0.8f;
  std::shared_ptr<AvatarController> _avatar;
  Platform::Ref<BathroomDescription> _description;
  Platform::Vector2Int _lastCenter;
  bool _pasteOnToothbrush = false;
  bool _cleaningCompleted = false;
  bool _isCompleted = false;
  bool _disposed = false;
  std::vector<Base::Subscription> _subscriptions;
  Base::Subscription _teethState;
};

}  // namespace Velmoor::App::Wordvale
