#pragma once
// MathDrawingNumberDescriptor: the root of one digit's template: its drawing layer, its animation
// ("Open" on success, "Move_out" as it leaves), the mask the hand demonstration shows, where the
// speech bubble points after success and the clip played when the lesson is won.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Platform {
class Animator;
class AudioClip;
class GameObject;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class MathDrawingNumberLayerComponent;

class MathDrawingNumberDescriptor : public Platform::MonoBehaviour {
 public:
  MathDrawingNumberDescriptor() = default;

  const Platform::Ref<MathDrawingNumberLayerComponent>& DrawingLayer() const noexcept {
    return _drawingLayer;
  }
  const Platform::Ref<Platform::Animator>& Animator() const noexcept { return _animator; }
  const Platform::Ref<Platform::GameObject>& ShowAllMask() const noexcept { return _showAllMask; }
  const Platform::Ref<Platform::Transform>& BubblePosition() const noexcept {
    return _bubblePosition;
  }
  const Platform::Ref<Platform::AudioClip>& CompleteSound() const noexcept {
    return _completeSound;
  }

  Platform::Ref<MathDrawingNumberLayerComponent> _drawingLayer;
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::GameObject> _showAllMask;
  Platform::Ref<Platform::Transform> _bubblePosition;
  Platform::Ref<Platform::AudioClip> _completeSound;
};

}  // namespace Velmoor::App::Classroom
