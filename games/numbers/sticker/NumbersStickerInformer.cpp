// Skeleton: the sticker-views helper replaces this file.
#include "games/numbers/sticker/NumbersStickerInformer.h"

namespace Velmoor::App::Numbers {

std::int32_t StickerOutlineConfig::GetNumberByIndex(std::int32_t index, std::int32_t startNumber,
                                                    bool excludeFirst) {
  if (excludeFirst) return index == 0 ? 0 : index + startNumber - 1;
  return index + startNumber;
}

void NumbersStickerInformer::RegenerateInvoke() { RegenerateMeshes(false); }
void NumbersStickerInformer::RegenerateMeshes(bool) {}
void NumbersStickerInformer::Test() {}

}  // namespace Velmoor::App::Numbers
