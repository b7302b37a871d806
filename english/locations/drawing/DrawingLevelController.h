#pragma once
// DrawingLevelController: one open colouring page. It clones the location's page scene, shows
// the page's outlines, builds the pencil panel and a tap-to-fill painter over the stored drawing
// (or a blank page), and restarts the sparkles of the stored sparkling zones. Each fill bursts
// particles over the filled pixels, plays a paint sound and sets or clears the zone's sparkles by
// the pencil. Once the distinct filled zones reach the page's minimum: the praise, the photo
// button's hint ("ShowButtonHint") and MinimalAreaDrawn, once, until the eraser clears the page
// and the count restarts. A page opened at or above its minimum starts as reached. The close
// button raises Exit; the photo button opens the photo view (TakePhotoController) and raises
// TakePhotoClicked (the gallery stores the page). A photo tap while a photo is open is ignored.
//
// A page scene that cannot be made (no template, no page component) logs an error naming it and
// leaves the controller broken (IsBroken): its owner returns to the gallery. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "english/locations/drawing/DrawingLevelDescription.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
class PointerEventData;
class Sprite;
class Texture2D;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class DrawingDescription;
class DrawingLevelHierarchy;
class DrawingLevelPencilController;
class DrawingSparkleParticleSystemController;
class MainCamera;
class PencilPanelSlider;
class PhraseProvider;
class TakePhotoController;
class WQKFillPainter;
class WQKSoundsService;

class DrawingLevelController final : public Base::IDisposable {
 public:
  static constexpr const char* ShowButtonHint = "ShowButtonHint";
  static constexpr float DrawSoundFade = 0.3f;
  static constexpr float BurstSpeed = 1.5f;

  DrawingLevelController(Platform::Ref<DrawingLevelDescription> levelDescription,
                         Platform::Ref<DrawingDescription> drawingDescription,
                         const Platform::Ref<Platform::Texture2D>& drawingTexture,
                         const DrawingLevelCustomData& customData);
  ~DrawingLevelController() override;

  Base::Event<>& MinimalAreaDrawn() noexcept { return minimalAreaDrawn_; }
  Base::Event<>& Exit() noexcept { return exit_; }
  Base::Event<>& TakePhotoClicked() noexcept { return takePhotoClicked_; }
  const Platform::Ref<DrawingLevelDescription>& LevelDescription() const noexcept {
    return _levelDescription;
  }
  bool IsBroken() const noexcept { return !_painter; }

  Platform::Ref<Platform::Texture2D> GetDrawingImage() const;
  Platform::Ref<Platform::Texture2D> GetBorderImage() const;
  std::vector<std::int32_t> GetZonesWithSparkle() const;
  const std::vector<int>& DrawnZones() const noexcept { return _drawnZones; }
  WQKFillPainter* Painter() const noexcept { return _painter.get(); }
  PencilPanelSlider* PencilPanel() const noexcept { return _pencilPanel.get(); }
  const Platform::Ref<DrawingLevelHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  const std::shared_ptr<TakePhotoController>& Photo() const noexcept { return _takePhoto; }

  void SelectColor(DrawingLevelPencilController& pencil);
  void SetLockDrawingAndPencils(bool locked);
  void HandleEraserClicked();
  void HandleCloseButtonClicked();
  void HandleTakePhotoClicked();
  void HandleDraw(float volume);
  void HandleEndDraw(const std::vector<int>& zoneIds, const std::vector<Platform::Vector3>& points);
  void ApplyEffect(int zoneId, const std::vector<Platform::Vector3>& points, bool hasSparkles);
  void Spawn(const std::vector<Platform::Vector3>& points);
  void Dispose() override;

 private:
  void Build(const Platform::Ref<Platform::Texture2D>& drawingTexture,
             const DrawingLevelCustomData& customData);
  void SetHint(bool shown);

  Platform::Ref<DrawingLevelDescription> _levelDescription;
  Platform::Ref<DrawingDescription> _drawingDescription;
  std::shared_ptr<WQKSoundsService> _sounds;
  std::shared_ptr<PhraseProvider> _phrases;
  std::shared_ptr<MainCamera> _mainCamera;
  Platform::Ref<Platform::GameObject> _scene;
  Platform::Ref<DrawingLevelHierarchy> _hierarchy;
  std::unique_ptr<WQKFillPainter> _painter;
  std::vector<int> _drawnZones;
  std::unique_ptr<PencilPanelSlider> _pencilPanel;
  Platform::Tween _animatePencilSequence;
  Platform::Tween _drawPlaySoundSequence;
  float _drawingSoundMaxVolume = 1.0f;
  bool _minimalFilled = false;
  bool _disposed = false;
  std::unique_ptr<DrawingSparkleParticleSystemController> _sparkles;
  std::shared_ptr<TakePhotoController> _takePhoto;
  // Photos closed from inside their own event, freed later.
  std::vector<std::shared_ptr<TakePhotoController>> _closedPhotos;
  std::vector<Base::Subscription> subscriptions_;
  Base::Subscription photoClosed_;
  Base::Event<> minimalAreaDrawn_, exit_, takePhotoClicked_;
};

}  // namespace Velmoor::App::Wordvale
