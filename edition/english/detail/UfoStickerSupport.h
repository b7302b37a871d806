#pragma once
// What the UFO and the mark-object activities share: pointer points on the play field, the
// random picks of their hints, and one-shot clips.

#include <cstddef>
#include <optional>

#include "base/Event.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class AudioSource;
class Camera;
class PointerEventData;
}  // namespace Platform

namespace Velmoor::Marwen::Core::Activities {

// The world point of a screen point at z 0 through the edition camera; without a camera the
// screen point is taken as a world point.
Platform::Vector3 ScreenToWorld(const Platform::Ref<Platform::Camera>& camera,
                                const Platform::Vector2& screen);

// A uniform index below `count`, as a pick from a filtered sequence: none when empty, no draw
// for a single candidate.
std::optional<std::size_t> PickIndex(std::size_t count);

// Sets a pointer handler field of a draggable behaviour, replacing what was there. The field
// keeps the handler until cleared: whoever assigns it clears it before it goes.
void AssignHandler(Base::Event<Platform::PointerEventData&>& field,
                   Base::Event<Platform::PointerEventData&>::Handler handler);

// Plays the clip once on the source; nothing when either is missing.
void PlayOneShot(const Platform::Ref<Platform::AudioSource>& source,
                 const Platform::Ref<Platform::AudioClip>& clip);

}  // namespace Velmoor::Marwen::Core::Activities
