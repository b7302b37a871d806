#include "base/reflection/Builder.h"
#include "games/rocket/detail/ZorbitTypeParts.h"
#include "games/rocket/flight/ISwiper.h"
#include "games/rocket/flight/IZorbitFlightNeighbours.h"
#include "games/rocket/flight/ZorbitFlightAvatarComponent.h"
#include "games/rocket/flight/ZorbitFlightBoostComponent.h"
#include "games/rocket/flight/ZorbitFlightController.h"
#include "games/rocket/flight/ZorbitFlightRocketComponent.h"
#include "games/rocket/flight/ZorbitFlightSwipeComponent.h"
#include "games/rocket/flight/ZorbitFlightViewController.h"
#include "games/rocket/flight/ZorbitFlightViewInformer.h"

namespace Velmoor::App::Zorbit::detail {

void RegisterZorbitFlightTypes(Base::Reflection::ModuleBuilder& module) { (void)module; }

}  // namespace Velmoor::App::Zorbit::detail
