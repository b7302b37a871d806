/*
 * Turns saved choices, a slot and an item number, into animator parameters. TakeConfig sorts the
 * configured items by slot, ResetStuff clears parameters, Put sets one item's value, and the
 * trigger then has the animator apply the result. UpdateStuff does this for the whole outfit,
 * SetStuff for one slot, either on a direct call or through the service's event.
 */
#include "shell/dailyquests/CustomizationManager.h"

#include "framework/core/services/IService.h"
#include "shell/dailyquests/DailyQuestsService.h"

namespace Velmoor::App::DailyQuests {

namespace {
std::shared_ptr<DailyQuestsService> Service() {
  return Quarn::Service::IService::GetOrNull<DailyQuestsService>();
}
std::size_t SlotIndex(StuffPosition slot) { return static_cast<std::size_t>(slot); }
// A negative value wraps to a huge index, so the one comparison rejects it too.
bool ValidSlot(StuffPosition slot) { return SlotIndex(slot) < CustomizationManager::SlotCount; }
}  // namespace

const std::vector<std::string>& CustomizationManager::StuffAnimatorParameters(StuffPosition slot) {
  // The order must follow the numeric values of StuffPosition, which index this array.
  static const std::array<std::vector<std::string>, SlotCount> parameters{
      std::vector<std::string>{"Hat", "Glasses"}, std::vector<std::string>{"Tshirt"},
      std::vector<std::string>{"Short", "Shoes"}};
  static const std::vector<std::string> none;
  return ValidSlot(slot) ? parameters[SlotIndex(slot)] : none;
}

void CustomizationManager::Awake() {
  if (const auto service = Service())
    stuffChanged_ = service->OnStuffChanged().Subscribe(
        [this](StuffPosition slot, std::int32_t index) { SetStuff(slot, index); });
  UpdateStuff();
}

void CustomizationManager::OnDestroy() { stuffChanged_.Dispose(); }

// Clearing first keeps a repeated call from adding the items twice. Items keep the order of the
// configuration within their slot, and saved numbers count in that order, so reordering the asset
// changes what an existing save shows.
void CustomizationManager::TakeConfig() {
  for (auto& items : _allStuff) items.clear();
  const auto service = Service();
  const auto config = service ? service->Config() : DailyQuestsConfig::Instance();
  if (!config) return;
  for (const auto& item : config->_stuff)
    if (item && ValidSlot(item->Position())) _allStuff[SlotIndex(item->Position())].push_back(item);
}

// Without a slot all parameters are cleared.
void CustomizationManager::ResetStuff(std::optional<StuffPosition> slot) {
  if (!_animator) return;
  for (std::size_t i = 0; i < SlotCount; ++i) {
    const auto position = static_cast<StuffPosition>(i);
    if (slot && *slot != position) continue;
    for (const std::string& parameter : StuffAnimatorParameters(position))
      _animator->SetInteger(parameter, 0);
  }
}

// Numbers start at 1: with three items, 2 picks items[1], and 0 or 4 sets nothing. The item is not
// null, because TakeConfig leaves null ones out.
void CustomizationManager::Put(StuffPosition slot, std::int32_t index) {
  if (!_animator || index <= 0 || !ValidSlot(slot)) return;
  const auto& items = _allStuff[SlotIndex(slot)];
  // A saved index past the configured items (a shorter list since) shows nothing.
  if (static_cast<std::size_t>(index) > items.size()) return;
  const auto& item = items[static_cast<std::size_t>(index - 1)];
  _animator->SetInteger(item->AnimatorParameterKey(), item->AnimatorParameterValue());
}

// Loads the items if none are held yet, as an event can come before they were read. The reset has
// to precede Put: items of one slot may use different parameters, so changing from "Hat" to
// "Glasses" would otherwise show both.
void CustomizationManager::SetStuff(StuffPosition slot, std::int32_t index) {
  if (_allStuff[0].empty() && _allStuff[1].empty() && _allStuff[2].empty()) TakeConfig();
  ResetStuff(slot);
  Put(slot, index);
  if (_animator) _animator->SetTrigger(UpdateClothTrigger);
}

void CustomizationManager::UpdateStuff() {
  TakeConfig();
  ResetStuff();
  const auto service = Service();
  const auto data = service ? service->Data() : nullptr;
  if (data)
    for (const auto& [slot, index] : data->Customization) Put(slot, index);
  // Fired after the integers are set, so the animator reacts to the complete outfit.
  if (_animator) _animator->SetTrigger(UpdateClothTrigger);
}

}  // namespace Velmoor::App::DailyQuests
