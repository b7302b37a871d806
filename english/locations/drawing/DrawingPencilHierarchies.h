#pragma once
// The scene components of the drawing page's pencil panel: one pencil, and the panel that
// carries every pencil of every set. The authored templates set their references.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Platform {
class AudioSource;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::App::Wordvale {

class DrawingLevelPencilHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::Transform> PencilRoot;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> Button;
  Platform::Ref<Platform::SpriteRenderer> Sprite;
  Platform::Ref<Platform::AudioSource> AudioSource;
};

class DrawingPencilPanelHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> DragPanel;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> SlideUpButton;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> SlideDownButton;
  Platform::Ref<Platform::Transform> PencilRoot;
  Platform::Ref<DrawingLevelPencilHierarchy> PencilPrefab;
};

}  // namespace Velmoor::App::Wordvale
