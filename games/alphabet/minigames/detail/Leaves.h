#pragma once
// What the letter leaves and the syllable leaves share: their skeletal animations and the tap
// of their click area (a press shrinks the leaf, the release anywhere restores it and taps).

#include <string>
#include <string_view>

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/engine/Object.h"

namespace Platform {
class SkeletonAnimation;
class Transform;
}  // namespace Platform
namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::App::Alphabet::detail {

inline constexpr const char* kLeafStart = "Start";
inline constexpr const char* kLeafIdle = "Idle";
inline constexpr const char* kLeafNoAnimation = "w_NoAnimation";
inline constexpr const char* kLeafMoveUp = "MoveUp";
inline constexpr float kLeafPressScale = 0.95f;

// Plays the animation on track 0; a skeleton that is not ready or lacks it is logged and left.
void PlayLeafAnimation(const Platform::Ref<Platform::SkeletonAnimation>& animation,
                       std::string_view name, bool loop);
// "Start" once, then "Idle" looping.
void PlayLeafStart(const Platform::Ref<Platform::SkeletonAnimation>& animation);

// Subscribes the press and release of the click area (replacing the two tokens' old ones).
void SubscribeLeafTap(const Platform::Ref<Lib::Util::SimpleDraggableBehaviour>& clickArea,
                      const Platform::Ref<Platform::Transform>& leaf, Base::Action<> onTap,
                      Base::Subscription& down, Base::Subscription& up);

void SetClickAreaEnabled(const Platform::Ref<Lib::Util::SimpleDraggableBehaviour>& clickArea,
                         bool enabled);

}  // namespace Velmoor::App::Alphabet::detail
