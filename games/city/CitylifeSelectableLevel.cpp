/*
 * Resolves a blueprint's building reference to a loaded template object. The load goes through the
 * content of the city game that is running at that moment, and each failure is logged with the
 * blueprint's name and answered with an empty reference, so callers must test the result.
 */
#include "games/city/CitylifeSelectableLevel.h"

#include "base/reflection/TypeOf.h"
#include "framework/core/logging/LogUtil.h"
#include "games/city/CitylifeGameState.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

namespace Velmoor::App::Citylife {

Platform::Ref<Platform::GameObject> CitylifeSelectableLevel::LoadBuildingTemplate() {
  if (Building.IsNull()) {
    Quarn::LogUtil::LogError(*this, "The blueprint " + Name() + " names no building");
    return {};
  }
  CitylifeGameState* running = CitylifeGameState::Running();
  // With no game running the content stays empty and the loader is handed a null content.
  const Platform::Ref<CitylifeGameContent> content =
      running ? running->TypedContent() : Platform::Ref<CitylifeGameContent>();
  const Platform::Ref<Platform::Object> loaded =
      Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::LoadFromContentBundle(
          Building, *this, content ? content.Get() : nullptr,
          Base::Reflection::TypeOf<Platform::GameObject>());
  Platform::Ref<Platform::GameObject> building = loaded.As<Platform::GameObject>();
  if (!building)
    Quarn::LogUtil::LogError(*this, "The building of the blueprint " + Name() + " is missing");
  return building;
}

}  // namespace Velmoor::App::Citylife
