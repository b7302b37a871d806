#pragma once
// The dot outlines of the number-bond dice lessons: each dot of a Dice carries its outline as
// the sprite renderer of its first child. The two dice lessons glow them one by one or all at
// once and stop them together.

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace Platform {
class SpriteRenderer;
}

namespace Velmoor::App::Classroom {

class Dice;

namespace BondDiceOutlines {

using Outlines = std::vector<Platform::Ref<Platform::SpriteRenderer>>;

// `count` slots, slot i the outline of dot i (none where the dice lacks the dot or the dot lacks
// the child); dots beyond the slots are ignored. `tweens` gets as many empty slots.
void Collect(const Platform::Ref<Dice>& dice, std::int32_t count, Outlines& outlines,
             std::vector<Platform::Tween>& tweens);
// The shared outline glow (three blinks down to alpha 0.4 over 2 s, then shown) into slot i.
void Glow(const Outlines& outlines, std::vector<Platform::Tween>& tweens, std::size_t i);
void GlowAll(const Outlines& outlines, std::vector<Platform::Tween>& tweens);
// Every blink killed, outlines at full alpha and hidden.
void StopAll(const Outlines& outlines, std::vector<Platform::Tween>& tweens);

}  // namespace BondDiceOutlines
}  // namespace Velmoor::App::Classroom
