#include "games/rocket/flow/ZorbitController.h"

#include "games/rocket/ZorbitGameState.h"

namespace Velmoor::App::Zorbit {

namespace {
ZorbitController* instance = nullptr;
}

ZorbitController::ZorbitController() = default;

ZorbitController::~ZorbitController() {
  if (instance == this) instance = nullptr;
}

ZorbitController* ZorbitController::Instance() noexcept { return instance; }

Platform::Ref<ZorbitConfig> ZorbitController::Config() const {
  return _state ? _state->Config() : Platform::Ref<ZorbitConfig>();
}

void ZorbitController::Init(ZorbitGameState& state) {
  instance = this;
  _state = &state;
}

void ZorbitController::PrepareMapLevels() {}
ZorbitController::LevelRef ZorbitController::GetMissionLevel() const { return {}; }
bool ZorbitController::HasAnyLevelCompleted() const { return false; }
bool ZorbitController::IsTutorial() const { return false; }
void ZorbitController::OnCompleteTutorial() {}
std::int32_t ZorbitController::CurrentMissionIndex() const { return 0; }
void ZorbitController::UpdateDetailsStatus(std::int32_t) {}
ZorbitController::PartRef ZorbitController::GetLevelReward() const { return {}; }
bool ZorbitController::IsNewPart(const std::string&) const { return false; }
void ZorbitController::RemoveFromNewPart(const std::string&) {}
void ZorbitController::PlayMusic(const Platform::Ref<Quarn::Sound::AudioClipSound>&) {}
void ZorbitController::StopMusic() {}
void ZorbitController::ChangeMusicVolume(float, float) {}
std::int32_t ZorbitController::GetChildAge() const { return 2; }
void ZorbitController::LoadMap() {}
void ZorbitController::LoadHangar(bool) {}
void ZorbitController::LoadLaunching() {}
void ZorbitController::LoadFlight() {}
void ZorbitController::LoadLanding() {}
void ZorbitController::UnloadMap() {}
void ZorbitController::UnloadHangar() {}
void ZorbitController::UnloadLaunching() {}
void ZorbitController::UnloadFlight() {}
void ZorbitController::UnloadLanding() {}
void ZorbitController::MapLevelClicked(const LevelRef&) {}
void ZorbitController::BackToMapClicked() {}
void ZorbitController::RocketCompleted(const ZorbitRocketParts&) {}
void ZorbitController::ExitLaunching() {}
void ZorbitController::ExitFlight() {}
void ZorbitController::WinFlight() {}
void ZorbitController::ExitLanding() {}
void ZorbitController::BackToMainMenu() {}
void ZorbitController::Destroy() {}
void ZorbitController::UnlockAllRocketDetails() {}
void ZorbitController::CompleteAllLevels() {}
void ZorbitController::UnlockAllDetails(const Platform::Ref<ZorbitConfig>&, ZorbitStateStorage&) {}

}  // namespace Velmoor::App::Zorbit
