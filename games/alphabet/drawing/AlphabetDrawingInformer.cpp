/*
 * Runs the layers of a tracing template as a chain in which one layer is current at a time.
 * StartDrawing prepares the layers and activates the first; its Complete event leads through
 * OnLayerComplete to ActivateNextOrComplete, which moves to the next index or calls OnComplete.
 * With a controller bound, layer completion and colour choice go through it; without one the
 * informer acts by itself. OnEnable has to run before StartDrawing, because it fills the list that
 * the layer indexes refer to.
 */
#include "games/alphabet/drawing/AlphabetDrawingInformer.h"

#include <algorithm>

#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/math/geometry/GeometryUtil.h"
#include "games/alphabet/AlphabetGeneralConfig.h"
#include "games/alphabet/drawing/AlphabetDrawingController.h"
#include "games/alphabet/drawing/AlphabetDrawingLayerComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Alphabet {

using Quarn::Engine::TweenUtil;
using Quarn::Sound::SoundUtil;

namespace {
// In seconds. The delay holds back the completed event and the controller's notice as well as the
// sound.
constexpr float kCompleteSoundDelay = 2.0f;
}

AlphabetDrawingInformer::~AlphabetDrawingInformer() = default;

void AlphabetDrawingInformer::OnEnable() {
  if (_winTubesRoot) _winTubesRoot->SetActive(false);
  if (_boundsCollider) {
    Quarn::Engine::GeometryUtil::GetWorldBounds(_boundsCollider, _bottomLeftCorner,
                                                _rightTopCorner);
    _boundsCollider->SetEnabled(false);
  }
  _drawingLayers = GameObject()->GetComponentsInChildren<AlphabetDrawingLayerComponent>();
}

void AlphabetDrawingInformer::OnDestroy() {
  // Listeners of Ended are told first, while the tweens and subscriptions below are still in
  // place.
  if (auto controller = Controller()) controller->ended_.Raise(*controller);
  TweenUtil::KillAndClear(_completeTween);
  TweenUtil::KillAndClear(_cameraMoveTween);
  TweenUtil::KillAndClear(_cameraOrthoTween);
  _startSoundInfo.Stop();
  layerCompleteSubscription_.Dispose();
  for (auto& subscription : endSubscriptions_) subscription.Dispose();
  endSubscriptions_.clear();
}

void AlphabetDrawingInformer::Initialize(std::shared_ptr<AlphabetDrawingController> controller) {
  // Rebinding drops the old animator subscriptions, or an "End" state would still notify the
  // previous controller.
  for (auto& subscription : endSubscriptions_) subscription.Dispose();
  endSubscriptions_.clear();
  // A copy of its own lets Settings work without asking the controller again; binding null drops
  // it.
  _config =
      controller ? std::make_shared<const AlphabetGeneralConfig>(controller->Config()) : nullptr;
  MonoControllerInformerBase::Initialize(controller);
  auto animator = GetComponent<Platform::Animator>();
  if (!animator || !controller) return;
  // A weak pointer keeps these subscriptions from extending the controller's life.
  std::weak_ptr<AlphabetDrawingController> weak = controller;
  for (const auto& behaviour :
       animator->GetBehaviours<Lib::Animation::AnimatorStateReactorBehaviour>()) {
    if (behaviour->Tag().value_or("") != "End") continue;
    endSubscriptions_.push_back(behaviour->InRange().Subscribe([weak](const auto&) {
      if (auto bound = weak.lock()) bound->OnCompleteAnimatonsEnded();
    }));
  }
}

Common::StrokeSettings AlphabetDrawingInformer::Settings() const {
  Common::StrokeSettings settings;
  if (_config) {
    settings.LineMaterial = _config->LineMaterial();
    settings.MeshPointStep = _config->MeshPointStep();
    settings.MaxLinesCountPerLayer = _config->MaxLinesCountPerLayer();
  }
  return settings;
}

void AlphabetDrawingInformer::StartDrawing() {
  if (auto controller = Controller()) controller->started_.Raise(*controller);
  _onStartState.Invoke();
  _maxAllowedLayerIndex = 0;
  for (std::size_t i = 0; i < _drawingLayers.size(); ++i) {
    const auto& layer = _drawingLayers[i];
    // If _layerOrder is {B, A} and A comes first in _drawingLayers, A is initialised with index 0
    // and place 1; a layer missing from _layerOrder gets -1.
    const auto found = std::find(_layerOrder.begin(), _layerOrder.end(), layer);
    const int afterCompletion =
        found == _layerOrder.end() ? -1 : static_cast<int>(found - _layerOrder.begin());
    // A layer takes its camera from the informer here, so SetCamera has to come before
    // StartDrawing.
    layer->Initialize(this, static_cast<int>(i), afterCompletion);
  }
  _startSoundInfo = SoundUtil::PlayInstance(_startSound);
  if (_drawingLayers.empty()) {
    Quarn::LogUtil::LogWarning("The tracing template " + GameObject()->Name() +
                               " holds no tracing layer");
    OnComplete();
    return;
  }
  if (_startDelay > 0.0f) {
    Platform::Ref<AlphabetDrawingInformer> self(this);
    Platform::Tweens::DelayedCall(_startDelay, [self] {
      if (self) self->ActivateLayerDrawing(0);
    }).SetTarget(self);
  } else {
    ActivateLayerDrawing(0);
  }
}

void AlphabetDrawingInformer::ActivateLayerDrawing(int layerIndex) {
  // Activating the current layer again would rebuild its outlines and colliders, so a repeat is
  // ignored.
  if (layerIndex == _currentLayerIndex) return;
  if (layerIndex < 0 || layerIndex >= static_cast<int>(_drawingLayers.size())) return;
  // Set before the colour is chosen below, since SetDrawColor acts on the layer at this index.
  _currentLayerIndex = layerIndex;
  const auto& layer = _drawingLayers[static_cast<std::size_t>(layerIndex)];
  layer->ActivateDrawingMode();
  // One subscription slot serves the whole chain, so a layer left early can no longer advance it.
  layerCompleteSubscription_.Dispose();
  layerCompleteSubscription_ = layer->Complete().Subscribe(
      [this](AlphabetDrawingLayerComponent& completed) { OnLayerComplete(completed); });
  if (auto controller = Controller())
    controller->CommandRandomColor();
  else
    SetRandomDrawColor();
}

void AlphabetDrawingInformer::OnLayerComplete(AlphabetDrawingLayerComponent&) {
  // Dropped before moving on, so this layer cannot advance the chain twice; the next activation
  // subscribes to its own layer.
  layerCompleteSubscription_.Dispose();
  if (auto controller = Controller())
    controller->OnDrawingLayerComplete();
  else
    ActivateNextOrComplete();
}

void AlphabetDrawingInformer::ActivateNextOrComplete() {
  // With three layers, index 1 gives next = 2, which raises _maxAllowedLayerIndex to 2 and
  // activates the last layer; index 2 gives 3 and ends the chain.
  const int next = _currentLayerIndex + 1;
  if (next < static_cast<int>(_drawingLayers.size())) {
    _maxAllowedLayerIndex = std::max(_maxAllowedLayerIndex, next);
    ActivateLayerDrawing(next);
    return;
  }
  // A layer raises Complete before it leaves drawing mode, so the last one can still be in it
  // here.
  if (auto current = CurrentDrawingLayer(); current && current->IsDrawingMode())
    current->DeactivateDrawingMode();
  OnComplete();
}

void AlphabetDrawingInformer::OnComplete() {
  if (_winTubesRoot) _winTubesRoot->SetActive(true);
  Platform::Ref<AlphabetDrawingInformer> self(this);
  _completeTween = Platform::Tweens::DelayedCall(kCompleteSoundDelay, [self] {
                     if (!self) return;
                     SoundUtil::PlayInstance(self->_completeSound);
                     self->_onCompletedState.Invoke();
                     if (auto controller = self->Controller()) controller->OnDrawingCompleted();
                   }).SetTarget(self);
}

void AlphabetDrawingInformer::SetDrawColor(const Platform::Color& color) {
  if (auto layer = CurrentDrawingLayer()) layer->SetCurrentDrawColor(color);
}

void AlphabetDrawingInformer::SetRandomDrawColor() {
  // Without pencil colours the layer keeps the colour it has.
  if (_pencilColors.empty()) return;
  const Platform::Color color = Quarn::Collections::ArrayExt::Random(_pencilColors);
  if (auto controller = Controller())
    controller->CommandSetDrawColor(color, true);
  else
    SetDrawColor(color);
}

// Raises the event at once, without the sound or the delay that OnComplete uses; the flag is
// ignored.
void AlphabetDrawingInformer::StartCompleteSequence(bool) { _onCompletedState.Invoke(); }

Platform::Ref<AlphabetDrawingLayerComponent> AlphabetDrawingInformer::CurrentDrawingLayer() const {
  if (_currentLayerIndex < 0 || _currentLayerIndex >= static_cast<int>(_drawingLayers.size()))
    return nullptr;
  return _drawingLayers[static_cast<std::size_t>(_currentLayerIndex)];
}

// Measures the collider anew on each call, whereas BottomLeftCorner returns the corner stored by
// OnEnable; without a collider the result is a default vector.
Platform::Vector2 AlphabetDrawingInformer::BottomLeftCornerWorld() const {
  Platform::Vector2 bottomLeft, topRight;
  if (_boundsCollider)
    Quarn::Engine::GeometryUtil::GetWorldBounds(_boundsCollider, bottomLeft, topRight);
  return bottomLeft;
}

Platform::Vector2 AlphabetDrawingInformer::RightTopCornerWorld() const {
  Platform::Vector2 bottomLeft, topRight;
  if (_boundsCollider)
    Quarn::Engine::GeometryUtil::GetWorldBounds(_boundsCollider, bottomLeft, topRight);
  return topRight;
}

}  // namespace Velmoor::App::Alphabet
