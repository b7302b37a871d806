#include "games/cafe/play/CookingMiniGameCafeInformer.h"

namespace Velmoor::Cafe {

CookingMiniGameCafeInformer::~CookingMiniGameCafeInformer() = default;

void CookingMiniGameCafeInformer::OnCreated() {}
void CookingMiniGameCafeInformer::Update() {}
void CookingMiniGameCafeInformer::OnDestroy() {}
void CookingMiniGameCafeInformer::CreateTimeOfDay(const std::string& name) { _timeOfDay = name; }
void CookingMiniGameCafeInformer::StartCookingGame(bool, bool) {}
void CookingMiniGameCafeInformer::CommandCook() {}

}  // namespace Velmoor::Cafe
