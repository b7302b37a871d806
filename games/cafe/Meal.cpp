#include "games/cafe/Meal.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/cafe/MealFilling.h"

namespace Velmoor::Cafe {

std::int32_t Meal::GetAnimatorIdForQuality(MealQuality quality) const {
  if (AnimatorIds.empty()) return 0;
  const auto index = static_cast<std::int32_t>(quality);
  if (AnimatorIds.size() == 1 || index < 0) return AnimatorIds.front();
  // With three ids, Good (3) is past the end and gives the third id, while Medium (2) gives it by
  // its own index.
  if (static_cast<std::size_t>(index) >= AnimatorIds.size()) return AnimatorIds.back();
  return AnimatorIds[static_cast<std::size_t>(index)];
}

Platform::Ref<MealFilling> Meal::CreateMeal(MealQuality quality,
                                            const Platform::Ref<Platform::GameObject>& parent) {
  // A negative quality turns into a huge unsigned index, so the size check below turns it away
  // too.
  const auto index = static_cast<std::size_t>(quality);
  Platform::Ref<Platform::GameObject> filling;
  if (index < QualitySpriteSets.size())
    filling = Quarn::Engine::AssetProvider::Get(QualitySpriteSets[index].FillingReference);
  const Platform::Ref<MealFilling> fillingTemplate =
      filling ? filling->GetComponent<MealFilling>() : Platform::Ref<MealFilling>();
  if (!fillingTemplate) {
    Quarn::LogUtil::LogError("[Meal] " + Name + " has no filling for quality " +
                             std::to_string(static_cast<int>(quality)));
    return nullptr;
  }
  const Platform::Ref<MealFilling> made = Quarn::Engine::EngineUtil::Clone(fillingTemplate, parent);
  // The clone starts in whatever state the template was saved in, so it is set to full explicitly.
  made->SetFilled(1.0f);
  return made;
}

Platform::Ref<Platform::Sprite> Meal::SpoonFillSprite(MealQuality quality) {
  const auto index = static_cast<std::size_t>(quality);
  if (index >= QualitySpriteSets.size()) return nullptr;
  return Quarn::Engine::AssetProvider::Get(QualitySpriteSets[index].SpoonFillTextureReference);
}

}  // namespace Velmoor::Cafe
