#pragma once
// What the elements' visits share: the visit's log lines and the spot a seat stands for.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::App::Dino::detail {

// "<dinosaur> start interact with <element>" and its " end " twin, as warnings.
template <class Dino>
void LogVisit(const Platform::Ref<Dino>& dino, std::string_view what,
              const Platform::Component& element) {
  const std::string dinoName = dino ? dino->GameObject()->Name() : std::string("<none>");
  Quarn::LogUtil::LogWarning(dinoName + std::string(what) + element.GameObject()->Name());
}

// The world position of spot `seat`; an element without spots has the dinosaur come to itself.
inline Platform::Vector3 SpotPosition(const std::vector<Platform::Ref<Platform::Transform>>& spots,
                                      std::size_t seat, const Platform::Component& element) {
  if (seat < spots.size() && spots[seat]) return spots[seat]->Position();
  return element.Transform()->Position();
}

}  // namespace Velmoor::App::Dino::detail
