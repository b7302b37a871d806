#pragma once
// The root of the numbers scene, instantiated once per visit. Its fields are authored and only
// read: the level camera, the two panel templates each level clones (stickers, background), the
// catcher of taps on empty space and the two audio sources.

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/EventTrigger.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Numbers {

class NumbersRootInformer : public MonoInformerBase {
 public:
  NumbersRootInformer() = default;

  // The document's fields.
  Platform::Ref<Platform::Camera> NumbersCamera;
  Platform::Ref<Platform::Transform> StickersPanelPrefab;
  Platform::Ref<Platform::Transform> BackgroundPanelPrefab;
  Platform::Ref<Platform::EventTrigger> MouseCatcher;
  // Effects and spoken numbers.
  Platform::Ref<Platform::AudioSource> NumbersAudioSource;
  Platform::Ref<Platform::AudioSource> DrawingAudioSource;
};

}  // namespace Velmoor::App::Numbers
