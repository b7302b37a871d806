#include "games/city/flow/CityInformer.h"

#include <cmath>
#include <utility>

#include "framework/math/geometry/MatrixUtil.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Citylife {

void CityInformer::Initialize(std::shared_ptr<CityController> controller) {
  MonoControllerInformerBase::Initialize(std::move(controller));
}

void CityInformer::SetCameraInputEnabled(bool isEnabled) { (void)isEnabled; }

}  // namespace Velmoor::App::Citylife
