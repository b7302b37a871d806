/*
 * Small stateless helpers for pointer-driven play: they turn a pointer position into a world
 * point, draw a random index, swap a pointer handler and fire a clip. A missing camera, source or
 * clip, or a count of zero, is dealt with inside.
 */
#include "edition/english/detail/UfoStickerSupport.h"

#include <utility>

#include "framework/core/disposables/DisposableBase.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::Marwen::Core::Activities {

Platform::Vector3 ScreenToWorld(const Platform::Ref<Platform::Camera>& camera,
                                const Platform::Vector2& screen) {
  const Platform::Vector3 point(screen.x, screen.y, 0.0f);
  return camera ? camera->ScreenToWorldPoint(point) : point;
}

std::optional<std::size_t> PickIndex(std::size_t count) {
  if (count == 0) return std::nullopt;
  if (count == 1) return 0;
  // The upper bound is exclusive: a count of 3 gives 0, 1 or 2.
  return static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(count)));
}

void AssignHandler(Base::Event<Platform::PointerEventData&>& field,
                   Base::Event<Platform::PointerEventData&>::Handler handler) {
  // Without this a second assignment would leave both handlers running on one press.
  field.Clear();
  // The subscription is not kept: clearing the field is what removes the handler.
  (void)field.Subscribe(std::move(handler));
}

void PlayOneShot(const Platform::Ref<Platform::AudioSource>& source,
                 const Platform::Ref<Platform::AudioClip>& clip) {
  if (source && clip) source->PlayOneShot(clip);
}

}  // namespace Velmoor::Marwen::Core::Activities
