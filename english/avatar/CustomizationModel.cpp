/*
 * Keeps two saved maps: which item each part kind wears, and how far each item has been opened. An
 * item goes from Award to OpenedNew when awards are marked, and to Opened when first worn.
 * Initialize lets the server's copies replace the local maps, and from then on each raise of
 * modelChanged_ writes both maps back to the user properties. Everything outside the class is
 * reached through the neighbours' functions, which default to the game's services. Initialize has
 * to run after construction, once a shared pointer owns the model.
 */
#include "english/avatar/CustomizationModel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "english/content/GeneralDescription.h"
#include "english/learning/PlayerModel.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/IStorageService.h"
#include "shell/app/debug/DebugControlBase.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/backend/account/UserDataBase.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::App::Wordvale {

namespace {

using Quarn::Service::IService;

// Both an empty text and the JSON word null count as no copy, which is not an error and is not
// logged.
bool IsCopy(const std::string& text) { return !text.empty() && text != "null"; }

// The server's copy of the worn map; none, logged, for a text that is no such map.
std::optional<AssignedPartsMap> ParseAssigned(const std::string& text) {
  // With exceptions turned off, malformed text yields a discarded value, which is no object and so
  // ends in the same return.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  AssignedPartsMap map;
  for (const auto& [key, value] : json.items()) {
    // One value of the wrong type rejects the whole map, so a half-read copy cannot replace the
    // local one.
    if (!value.is_string()) return std::nullopt;
    map.emplace(key, value.get<std::string>());
  }
  return map;
}

// The server's copy of the state map (states as their numbers); none for a text that is no such
// map or names a state that does not exist.
std::optional<OpenedPartsMap> ParseOpened(const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  OpenedPartsMap map;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    // Checked as a 64-bit number before the cast, so a large value cannot be cut down into the
    // range. 2 becomes OpenedNew, while -1 or 4 rejects the whole map.
    if (number < static_cast<std::int64_t>(PartState::Blocked) ||
        number > static_cast<std::int64_t>(PartState::Opened))
      return std::nullopt;
    map.emplace(key, static_cast<PartState>(number));
  }
  return map;
}

// The JSON object sorts its keys, so equal maps give equal text whatever order they were filled
// in. An empty map gives "{}", which IsCopy accepts as a real copy.
std::string Indented(const AssignedPartsMap& map) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : map) json[key] = value;
  return json.dump(2);
}

std::string Indented(const OpenedPartsMap& map) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : map) json[key] = static_cast<std::int32_t>(value);
  return json.dump(2);
}

// A stored text that is no map of T is moved to "<key>.corrupt" before the setting reads the key,
// so the setting starts empty and nothing stored is lost.
template <class T>
const std::shared_ptr<Quarn::Storage::IStorageService>& KeepUnreadable(
    const std::shared_ptr<Quarn::Storage::IStorageService>& storage, const std::string& key) {
  if (!storage || !storage->Exists(key)) return storage;
  std::string text;
  try {
    // A trial read whose result is thrown away: it is done to learn whether the conversion throws,
    // and readable text stays where it is.
    text = storage->Get(key);
    (void)Quarn::Engine::Settings::detail::FromText<T>(text);
    return storage;
  } catch (const std::exception& e) {
    Quarn::LogUtil::LogError("Unreadable stored \"" + key + "\" kept as \"" + key +
                             ".corrupt\": " + e.what());
  }
  // The copy is written before the key is removed, so the text is held under at least one key
  // throughout. An older ".corrupt" copy of the same key is overwritten.
  storage->Set(key + ".corrupt", text);
  storage->Remove(key);
  storage->Save();
  return storage;
}

std::shared_ptr<Quarn::Storage::IStorageService> LayerStorage(
    std::shared_ptr<Quarn::Storage::IStorageService> storage) {
  return storage ? std::move(storage)
                 : WordvaleGameState::GetService<Quarn::Storage::IStorageService>();
}

}  // namespace

// The two settings use storage_ in their initialisers, so it must be declared ahead of them in the
// class. KeepUnreadable runs as a constructor argument and has therefore moved a bad text away
// before the setting is built.
CustomizationModel::CustomizationModel(CustomizationModelNeighbours neighbours,
                                       std::shared_ptr<Quarn::Storage::IStorageService> storage)
    : neighbours_(std::move(neighbours)),
      storage_(LayerStorage(std::move(storage))),
      assignedParts_(AssignedPartsPropertyName, AssignedPartsMap{},
                     KeepUnreadable<AssignedPartsMap>(storage_, AssignedPartsPropertyName)),
      openedParts_(OpenedPartsPropertyName, OpenedPartsMap{},
                   KeepUnreadable<OpenedPartsMap>(storage_, OpenedPartsPropertyName)) {
  // Each neighbour that was not given gets a default here. The defaults look their service up when
  // called and not now, so the model can be built before those services exist. Without a general
  // description there is no avatar description, and the callers check for that.
  if (!neighbours_.Description) {
    neighbours_.Description = []() -> Platform::Ref<AvatarDescription> {
      const auto& general = WordvaleGameState::GeneralDescription();
      return general ? general->AvatarDescription : nullptr;
    };
  }
  if (!neighbours_.PlayerLevel) {
    neighbours_.PlayerLevel = [] {
      return WordvaleGameState::GetService<PlayerModel>()->AvatarLevel();
    };
  }
  if (!neighbours_.SubscribePlayerModelChanged) {
    neighbours_.SubscribePlayerModelChanged = [](Base::Action<> handler) {
      return WordvaleGameState::GetService<PlayerModel>()->ModelChanged().Subscribe(
          std::move(handler));
    };
  }
  if (!neighbours_.ResetPlayer) {
    neighbours_.ResetPlayer = [] { WordvaleGameState::GetService<PlayerModel>()->Reset(); };
  }
  if (!neighbours_.UserProperties) {
    neighbours_.UserProperties = []() -> std::shared_ptr<Rarerar::Account::UserProperties> {
      const auto& storage = WordvaleGameState::Storage();
      const auto data = storage ? storage->Data() : nullptr;
      return data ? data->UserProperties : nullptr;
    };
  }
  if (!neighbours_.ScheduleUserPropertiesUpdate) {
    neighbours_.ScheduleUserPropertiesUpdate = [] {
      // The record's copy replaces the local maps at the next start, so it is written now: a
      // copy left older than the maps would take back what the child has earned since.
      if (const auto& storage = WordvaleGameState::Storage()) {
        // A failed write is logged and goes no further, so the upload below is still scheduled.
        try {
          storage->FlushBuffers();
        } catch (const std::exception& e) {
          Quarn::LogUtil::LogError(std::string("The English record was not written: ") + e.what());
        }
      }
      if (const auto remote = IService::GetOrNull<Rarerar::Remote::RemoteService>())
        remote->ScheduleUserPropertiesUpdate();
    };
  }
}

CustomizationModel::~CustomizationModel() = default;

void CustomizationModel::Initialize() {
  {
    // weak_from_this is empty until a shared pointer owns the model, which is why this is not done
    // in the constructor. The handlers hold the model weakly and do nothing once it is gone.
    const std::weak_ptr<CustomizationModel> weak = weak_from_this();
    playerChanged_ = neighbours_.SubscribePlayerModelChanged([weak] {
      if (const auto self = weak.lock()) self->OnPlayerModelChanged();
    });
  }

  // The menu is remembered so that OnDispose removes the buttons from the same one. Without a menu
  // the model works the same, just without buttons.
  debugMenu_ =
      neighbours_.DebugMenu ? neighbours_.DebugMenu : IService::GetOrNull<DebugMenuController>();
  if (debugMenu_) {
    const std::weak_ptr<CustomizationModel> weak = weak_from_this();
    buttons_.reserve(2);
    buttons_.push_back(debugMenu_->AddButton(DebugMenuController::DebugResetGroup, "All Reset",
                                             [weak](DebugButtonController&) {
                                               const auto self = weak.lock();
                                               if (!self) return;
                                               // The maps are emptied before the player is reset.
                                               // If that reset reports a player change, the awards
                                               // it brings are added to the emptied map and not
                                               // wiped again.
                                               self->ResetCustomization();
                                               self->neighbours_.ResetPlayer();
                                             }));
    buttons_.push_back(debugMenu_->AddButton(DebugMenuController::DebugResetGroup,
                                             "Customization Reset", [weak](DebugButtonController&) {
                                               if (const auto self = weak.lock())
                                                 self->ResetCustomization();
                                             }));
  }

  // The server's copies are taken before the subscription, so the first change pushed already
  // builds on them.
  TakeServerCopies();
  selfChanged_ = modelChanged_.Subscribe([this] { PushToServer(); });
}

void CustomizationModel::OnDispose() {
  playerChanged_.Dispose();
  selfChanged_.Dispose();
  if (debugMenu_)
    for (const auto& button : buttons_) debugMenu_->RemoveButton(button);
  buttons_.clear();
}

// The two maps are judged separately: a bad copy of one does not stop the other from being taken.
// Without user properties the local maps stay as they are.
void CustomizationModel::TakeServerCopies() {
  const auto properties = neighbours_.UserProperties();
  if (!properties) return;
  const std::string assigned = properties->GetString(AssignedPartsPropertyName);
  if (IsCopy(assigned)) {
    if (auto map = ParseAssigned(assigned))
      assignedParts_.AssignAndSave(std::move(*map));
    else
      Quarn::LogUtil::LogError(*this, Base::Format("The server copy of {0} is no map of item "
                                                   "names; the local one is kept",
                                                   AssignedPartsPropertyName));
  }
  const std::string opened = properties->GetString(OpenedPartsPropertyName);
  if (IsCopy(opened)) {
    if (auto map = ParseOpened(opened)) {
      openedParts_.AssignAndSave(std::move(*map));
      // The server's states were taken, so there is nothing to send back.
      return;
    }
    Quarn::LogUtil::LogError(*this, Base::Format("The server copy of {0} is no map of item "
                                                 "states; the local one is kept",
                                                 OpenedPartsPropertyName));
  }
  // Reached when the server had no usable states. Progress held locally is then sent up, for
  // example a single item in Award, while an empty map sends nothing.
  if (!openedParts_.Value().empty()) PushToServer();
}

void CustomizationModel::PushToServer() {
  const auto properties = neighbours_.UserProperties();
  if (!properties) return;
  // Both are written every time; either one changed is enough to send them.
  const bool assignedChanged =
      properties->SetString(AssignedPartsPropertyName, Indented(assignedParts_.Value()));
  const bool openedChanged =
      properties->SetString(OpenedPartsPropertyName, Indented(openedParts_.Value()));
  // Nothing is scheduled when both texts were already there, so repeated raises without a change
  // cost no upload.
  if (assignedChanged || openedChanged) neighbours_.ScheduleUserPropertiesUpdate();
}

Platform::Ref<AvatarDescription> CustomizationModel::Description() const {
  return neighbours_.Description();
}

// Adds the awards of each level reached so far, not just the newest, so several levels gained at
// once are covered. At level 3 the entries for 1, 2 and 3 count and the one for 4 is skipped.
void CustomizationModel::OnPlayerModelChanged() {
  const auto description = Description();
  if (!description) return;
  const std::int32_t level = neighbours_.PlayerLevel();
  OpenedPartsMap opened = openedParts_.Value();
  bool added = false;
  for (const AvatarLevel& entry : description->AvatarLevels) {
    if (entry.Level > level) continue;
    for (const Platform::Ref<AvatarPartDescription>& award : entry.Awards) {
      if (!award) continue;
      // emplace leaves an existing entry alone, so an item already Opened does not fall back to
      // Award. It reports true for a new name, and without one nothing is saved.
      added |= opened.emplace(award->PartName(), PartState::Award).second;
    }
  }
  if (added) openedParts_.AssignAndSave(std::move(opened));
}

void CustomizationModel::SetCustomization(const std::string& partName,
                                          const std::optional<std::string>& itemName) {
  AssignedPartsMap assigned = assignedParts_.Value();
  if (itemName) {
    const PartState state = GetPartState(*itemName);
    // Blocked and Award items are refused before either map is touched, and no change is raised.
    // An award has to pass through MarkAwardParts first.
    if (state != PartState::OpenedNew && state != PartState::Opened) {
      Quarn::LogUtil::LogError(
          *this, Base::Format("Try to assign not opened customization {0} with state {1}",
                              *itemName, ToString(state)));
      return;
    }
    // The first wearing ends the "new" state, so HasNewElements stops counting this item.
    if (state == PartState::OpenedNew) {
      OpenedPartsMap opened = openedParts_.Value();
      opened[*itemName] = PartState::Opened;
      openedParts_.AssignAndSave(std::move(opened));
    }
    assigned[partName] = *itemName;
  } else {
    // Taking off a part that wears nothing is harmless, though it still saves and raises.
    assigned.erase(partName);
  }
  assignedParts_.AssignAndSave(std::move(assigned));
  // Raised after both maps are saved, because the push it triggers reads the two of them.
  modelChanged_.Raise();
}

PartState CustomizationModel::GetPartState(const std::string& itemName) {
  const OpenedPartsMap& opened = openedParts_.Value();
  // Uses find so that asking about an unknown item does not add an entry, which would make
  // HasNotClosedElements true.
  const auto found = opened.find(itemName);
  return found == opened.end() ? PartState::Blocked : found->second;
}

bool CustomizationModel::IsPartAssignable(const std::string& itemName) {
  const PartState state = GetPartState(itemName);
  return state == PartState::OpenedNew || state == PartState::Opened;
}

// The result follows the order of the stored map and not that of the category. It is empty when
// there is no description or no category.
std::vector<Platform::Ref<AvatarPartDescription>> CustomizationModel::GetAwardParts() {
  std::vector<Platform::Ref<AvatarPartDescription>> parts;
  const auto description = Description();
  const auto category = description ? description->PartsCustomizations : nullptr;
  if (!category) return parts;
  for (const auto& [name, state] : openedParts_.Value()) {
    if (state != PartState::Award) continue;
    // A stored name that no longer matches an item (after a content change) is skipped.
    for (const Platform::Ref<AvatarPartDescription>& item : category->Assets()) {
      if (item && item->PartName() == name) {
        parts.push_back(item);
        // The first item with the name is taken, so each stored name gives at most one.
        break;
      }
    }
  }
  return parts;
}

// Makes the awards wearable. Call GetAwardParts before this, since afterwards no entry is left in
// Award and it returns an empty list.
void CustomizationModel::MarkAwardParts() {
  OpenedPartsMap opened = openedParts_.Value();
  for (auto& [name, state] : opened)
    if (state == PartState::Award) state = PartState::OpenedNew;
  openedParts_.AssignAndSave(std::move(opened));
  modelChanged_.Raise();
}

bool CustomizationModel::HasNewElements() {
  for (const auto& [name, state] : openedParts_.Value())
    if (state == PartState::OpenedNew) return true;
  return false;
}

// Any stored entry counts, whatever its state.
bool CustomizationModel::HasNotClosedElements() { return !openedParts_.Value().empty(); }

// Both maps are emptied before the single raise, so a listener does not see worn items without
// their states. The push then writes "{}" for both, which the next start reads as valid empty
// maps, so the reset lasts.
void CustomizationModel::ResetCustomization() {
  assignedParts_.AssignAndSave(AssignedPartsMap{});
  openedParts_.AssignAndSave(OpenedPartsMap{});
  Quarn::LogUtil::Log("[PlayerModel] Reset customization");
  modelChanged_.Raise();
}

}  // namespace Velmoor::App::Wordvale
