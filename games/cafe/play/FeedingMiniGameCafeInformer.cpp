#include "games/cafe/play/FeedingMiniGameCafeInformer.h"

namespace Velmoor::Cafe {

FeedingMiniGameCafeInformer::~FeedingMiniGameCafeInformer() = default;

void FeedingMiniGameCafeInformer::OnCreated() {}
void FeedingMiniGameCafeInformer::Update() {}
void FeedingMiniGameCafeInformer::OnDestroy() {}
void FeedingMiniGameCafeInformer::Initialize(
    std::shared_ptr<FeedingMiniGameCafeController> controller) {
  MonoControllerInformerBase::Initialize(std::move(controller));
}
void FeedingMiniGameCafeInformer::StartFeedingMeal(const Platform::Ref<PlateOnConveyor>& plate) {
  _plate = plate;
}

}  // namespace Velmoor::Cafe
