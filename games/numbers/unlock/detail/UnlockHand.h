#pragma once
// The tutorial hand of the bridge and key puzzles: the running numbers state's hand template,
// shown through the onboarding tutorial and put in front of (or behind) the puzzle's art.

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Transform;
}

namespace Velmoor::App::Numbers::detail {

// Reuses or makes the hand in `hand` at `position` under `parent`; its first renderer gets
// `sortingOrder` and every object of it the object layer `layer` (when the project has it).
// Without a running numbers state there is no hand: logged once per `missingLogged`.
void ShowUnlockHand(Platform::Ref<Platform::GameObject>& hand, const Platform::Vector3& position,
                    const Platform::Ref<Platform::Transform>& parent, int sortingOrder,
                    std::string_view layer, bool& missingLogged);

}  // namespace Velmoor::App::Numbers::detail
