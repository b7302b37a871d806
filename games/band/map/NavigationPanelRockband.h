#pragma once
// The band screen's melody strip: the level strip over the location's melodies, with nothing of
// its own.

#include "games/band/flow/RockBandLevel.h"
#include "shell/app/levels/NavigationPanelBase.h"

namespace Velmoor::App::Rockband {

class NavigationPanelRockband final : public NavigationPanelBase<Sequence> {
 public:
  NavigationPanelRockband() = default;
};

}  // namespace Velmoor::App::Rockband
