/*
 * Gives building code short paths into the running city, so callers need not repeat the null
 * checks on the way. Each function starts from a raw city pointer and follows it to the state,
 * configuration, view or screen, answering empty as soon as a link is missing. Nothing is cached:
 * every call walks the path again and sees the present state. The pointer may be null but not
 * dangling, so callers hold the city while they call.
 */
#include "games/city/building/detail/CityAccess.h"

#include "games/city/CitylifeConfig.h"
#include "games/city/CitylifeGameContent.h"
#include "games/city/CitylifeGameState.h"
#include "games/city/CitylifeSelectableLevel.h"
#include "games/city/flow/CityController.h"
#include "games/city/flow/CityInformer.h"
#include "games/city/flow/CitylifeController.h"
#include "games/city/groundworks/ConcreteMixerCitylifeMinigameInformer.h"
#include "games/city/groundworks/ExcavatorCitylifeMinigameInformer.h"
#include "games/city/world/CitylifeViewController.h"
#include "games/city/world/CitylifeViewInformer.h"
#include "platform/render/Material.h"

namespace Velmoor::App::Citylife::detail {

std::shared_ptr<CitylifeController> RootOf(const CityController* city) {
  return city ? city->CitylifeController() : nullptr;
}

std::shared_ptr<CitylifeGameState> StateOf(const CityController* city) {
  return city ? city->GameState() : nullptr;
}

Platform::Ref<CitylifeConfig> ConfigOf(const CityController* city) {
  return city ? city->Config() : Platform::Ref<CitylifeConfig>();
}

Platform::Ref<CityInformer> CityViewOf(const CityController* city) {
  return city ? city->Informer() : Platform::Ref<CityInformer>();
}

// The path is city, state, content, level. An empty result does not tell which of them was
// missing.
Platform::Ref<CitylifeSelectableLevel> BlueprintById(const CityController* city, int id) {
  auto state = StateOf(city);
  auto content = state ? state->TypedContent() : Platform::Ref<CitylifeGameContent>();
  return content ? content->GetLevelById(id) : Platform::Ref<CitylifeSelectableLevel>();
}

namespace {

// Finds the configured excavator by its informer type; the settings are read from that informer,
// the second half of the pair.
Platform::Ref<ExcavatorCitylifeMinigameInformer> ExcavatorOf(const CityController* city) {
  auto config = ConfigOf(city);
  return config ? config->FindMiniGame<ExcavatorCitylifeMinigameInformer>().second
                : Platform::Ref<ExcavatorCitylifeMinigameInformer>();
}

Platform::Ref<ConcreteMixerCitylifeMinigameInformer> MixerOf(const CityController* city) {
  auto config = ConfigOf(city);
  return config ? config->FindMiniGame<ConcreteMixerCitylifeMinigameInformer>().second
                : Platform::Ref<ConcreteMixerCitylifeMinigameInformer>();
}

}  // namespace

// An empty optional means no excavator is configured, which differs from an excavator whose depth
// is 0.
std::optional<float> DigDepthOf(const CityController* city) {
  auto excavator = ExcavatorOf(city);
  return excavator ? std::optional<float>(excavator->DigDepth) : std::nullopt;
}

bool HasExcavator(const CityController* city) { return static_cast<bool>(ExcavatorOf(city)); }

// Empty both without an excavator and with one that has no material; HasExcavator tells the two
// apart.
Platform::Ref<Platform::Material> GroundMaterialOf(const CityController* city) {
  auto excavator = ExcavatorOf(city);
  return excavator ? excavator->GroundMaterial : Platform::Ref<Platform::Material>();
}

bool HasConcreteMixer(const CityController* city) { return static_cast<bool>(MixerOf(city)); }

// As with the ground material, ask HasConcreteMixer to tell a missing mixer from a missing
// material.
Platform::Ref<Platform::Material> ConcreteMaterialOf(const CityController* city) {
  auto mixer = MixerOf(city);
  return mixer ? mixer->ConcreteMaterial : Platform::Ref<Platform::Material>();
}

namespace {

// Both the view controller and its informer can be absent, so the panel functions below test the
// result and quietly do nothing.
Platform::Ref<CitylifeViewInformer> ScreenOf(const CityController* city) {
  auto screen = city ? city->ViewController() : nullptr;
  return screen ? screen->Informer() : Platform::Ref<CitylifeViewInformer>();
}

}  // namespace

// The crane is passed along as a shared pointer so the panel has the game that a picked look
// belongs to.
void ShowBlockVariants(const CityController* city,
                       const std::shared_ptr<CraneCitylifeMinigameController>& crane,
                       const Platform::Ref<BuildingBlockHostBase>& host,
                       const Platform::Ref<BuildingBlockBehaviour>& block) {
  if (auto screen = ScreenOf(city)) screen->ShowBlockVariants(crane, host, block);
}

void HideScreenPanel(const CityController* city) {
  if (auto screen = ScreenOf(city)) screen->Hide();
}

void DisableScreenButtons(const CityController* city) {
  if (auto screen = ScreenOf(city)) screen->DisableAllButtons();
}

}  // namespace Velmoor::App::Citylife::detail
