#pragma once
// The view component of a letter's tracing template. It runs the template's tracing layers one
// after the other: when enabled it hides the win effect, takes the corners of _boundsCollider
// and switches it off, and lists the tracing layers of the template's active objects in hierarchy
// order.
//
//   Initialize(controller)  binds the controller; "End"-tagged state behaviours of its animator
//                           raise the controller's OnCompleteAnimationsEnded
//   StartDrawing            Started, _onStartState; every layer initialised (its place in
//                           _layerOrder or -1); the start sound; layer 0 after _startDelay s (at
//                           once for 0 or less)
//   a layer's Complete      the next layer is activated, with a random pencil colour; after the
//                           last, it leaves drawing mode, the win effect shows, and 2 s later the
//                           complete sound, _onCompletedState and the controller's Complete
//   destroyed               the controller's Ended; tweens killed; the start sound stopped
//
// A template without tracing layers completes when started (logged). Main thread only; delayed
// calls do nothing once the informer is gone.

#include <memory>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "games/common/strokes/IStrokeLayerHost.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class BoxCollider2D;
class Camera;
class GameObject;
}  // namespace Platform
namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Alphabet {

class AlphabetDrawingController;
class AlphabetDrawingLayerComponent;
struct AlphabetGeneralConfig;

namespace detail {
void RegisterAlphabetDrawingTypes(Base::Reflection::ModuleBuilder& module);
}

class AlphabetDrawingInformer : public MonoControllerInformerBase<AlphabetDrawingController>,
                                public Common::IStrokeLayerHost {
 public:
  AlphabetDrawingInformer() = default;
  ~AlphabetDrawingInformer() override;

  void Initialize(std::shared_ptr<AlphabetDrawingController> controller) override;

  void StartDrawing();
  void ActivateLayerDrawing(int layerIndex);
  void ActivateNextOrComplete();
  virtual void OnComplete();
  // Nothing when no layer is current.
  void SetDrawColor(const Platform::Color& color);
  void SetRandomDrawColor();
  void StartCompleteSequence(bool isViewing);

  // What the layers read.
  Platform::Ref<Platform::Camera> Camera() const override { return _camera; }
  Common::StrokeSettings Settings() const override;
  Platform::Ref<Quarn::Sound::Sound> DrawSound() const override { return _drawSound; }
  Platform::Ref<Platform::BoxCollider2D> BoundsCollider() const override { return _boundsCollider; }
  // None before Initialize.
  const AlphabetGeneralConfig* Config() const noexcept { return _config.get(); }

  void SetCamera(Platform::Ref<Platform::Camera> camera) { _camera = std::move(camera); }
  // None when no layer is current.
  Platform::Ref<AlphabetDrawingLayerComponent> CurrentDrawingLayer() const;
  const std::vector<Platform::Ref<AlphabetDrawingLayerComponent>>& DrawingLayers() const noexcept {
    return _drawingLayers;
  }
  int CurrentLayerIndex() const noexcept { return _currentLayerIndex; }
  int MaxAllowedLayerIndex() const noexcept { return _maxAllowedLayerIndex; }
  const Platform::Vector2& BottomLeftCorner() const noexcept { return _bottomLeftCorner; }
  const Platform::Vector2& RightTopCorner() const noexcept { return _rightTopCorner; }
  Platform::Vector2 BottomLeftCornerWorld() const;
  Platform::Vector2 RightTopCornerWorld() const;
  const Platform::Ref<Platform::GameObject>& WinTubesRoot() const noexcept { return _winTubesRoot; }
  Platform::InspectorEvent<>& OnStartState() noexcept { return _onStartState; }
  Platform::InspectorEvent<>& OnCompletedState() noexcept { return _onCompletedState; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend void detail::RegisterAlphabetDrawingTypes(Base::Reflection::ModuleBuilder& module);
  friend class AlphabetDrawingController;

  void OnLayerComplete(AlphabetDrawingLayerComponent& layer);

  // Serialized.
  Platform::Ref<Platform::GameObject> _winTubesRoot;
  std::vector<Platform::Color> _pencilColors;
  float _startDelay = 0.0f;
  Platform::Ref<Quarn::Sound::Sound> _startSound;
  Platform::Ref<Quarn::Sound::Sound> _drawSound;
  Platform::Ref<Quarn::Sound::Sound> _completeSound;
  Platform::Ref<Platform::BoxCollider2D> _boundsCollider;
  Platform::InspectorEvent<> _onStartState;
  Platform::InspectorEvent<> _onCompletedState;
  std::vector<Platform::Ref<AlphabetDrawingLayerComponent>> _layerOrder;

  // Runtime.
  Platform::Ref<Platform::Camera> _camera;
  std::shared_ptr<const AlphabetGeneralConfig> _config;
  Platform::Vector2 _bottomLeftCorner;
  Platform::Vector2 _rightTopCorner;
  std::vector<Platform::Ref<AlphabetDrawingLayerComponent>> _drawingLayers;
  Quarn::Sound::AudioInfo _startSoundInfo;
  int _currentLayerIndex = -1;
  int _maxAllowedLayerIndex = 0;
  Platform::Tween _completeTween;
  Platform::Tween _cameraMoveTween;
  Platform::Tween _cameraOrthoTween;
  Base::Subscription layerCompleteSubscription_;
  std::vector<Base::Subscription> endSubscriptions_;
};

}  // namespace Velmoor::App::Alphabet
