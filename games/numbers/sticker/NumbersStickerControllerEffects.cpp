// Skeleton: the sticker-views helper replaces this file.
#include "games/numbers/sticker/NumbersStickerController.h"

#include "platform/render/LineRenderer.h"

namespace Velmoor::App::Numbers {

void NumbersStickerController::GenerateCountourAndMaskMeshes() {}
Platform::Ref<Platform::LineRenderer> NumbersStickerController::GenerateContour(
    const std::vector<Platform::Vector3>&, const Platform::Ref<Platform::GameObject>&,
    std::int32_t) {
  return nullptr;
}
void NumbersStickerController::ShowHighlightRenderer() {}
void NumbersStickerController::HideHighlightRenderer() {}
void NumbersStickerController::ShowStickerMask(std::int32_t, bool) {}
void NumbersStickerController::PlayFlyParticles() {}
void NumbersStickerController::PlayObjectFinish(float) {}

}  // namespace Velmoor::App::Numbers
