#include "games/rocket/lanes/ZorbitFlightInformer.h"

#include "games/rocket/lanes/ZorbitConstantMovement.h"
#include "games/rocket/lanes/ZorbitFlightObjectComponent.h"
#include "games/rocket/lanes/ZorbitObjectFXComponent.h"

namespace Velmoor::App::Zorbit {

ZorbitFlightInformer::ZorbitFlightInformer() = default;
ZorbitFlightInformer::~ZorbitFlightInformer() = default;

void ZorbitFlightInformer::Init(const std::vector<Platform::Ref<ZorbitRocketItemConfig>>& items,
                                const Platform::Ref<ZorbitSelectableLevel>& levelData,
                                Base::Action<float> onUpdateDistanceAction) {
  (void)items;
  (void)levelData;
  OnUpdateDistanceAction = std::move(onUpdateDistanceAction);
}

void ZorbitFlightInformer::Update() {}

}  // namespace Velmoor::App::Zorbit
