#pragma once
// The child's avatar items, a service of the "WQK" layer: which item each part kind wears
// ("WQK.AssignedParts": part-kind name to item name) and how far each item has got
// ("WQK.OpenedParts": item name to PartState number), both stored as JSON in the English game's
// storage file and mirrored as the server user properties "WQK.AssignedParts" and
// "WQK.OpenedParts" (kept as "WQK_AssignedParts" and "WQK_OpenedParts") of the English record.
//
// Initialize: follows the player model (every change hands out the awards of the levels
// reached), adds "All Reset" and "Customization Reset" to the debug menu's "Reset" group, takes
// the server copies once (a copy that is empty or "null" is no copy; one that is no valid map is
// logged and ignored), and from then on pushes both maps to the server on every ModelChanged; a
// push that changes them also writes the English record, whose copy is read at the next start.
//
// Items move forward only: Blocked -> Award (level reached) -> OpenedNew (presented) -> Opened
// (first worn); only the resets clear them. A stored map that cannot be read starts empty; its
// text is kept under "<key>.corrupt". Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "english/avatar/AvatarDescription.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/storage/StoredSetting.h"

namespace Velmoor::Rarerar::Account {
struct UserProperties;
}

namespace Velmoor::App {
class DebugButtonController;
class DebugMenuController;
}  // namespace Velmoor::App

namespace Quarn::Storage {
class IStorageService;
}

namespace Velmoor::App::Wordvale {

using AssignedPartsMap = std::map<std::string, std::string>;
using OpenedPartsMap = std::map<std::string, PartState>;

// What the model asks of the rest of the game; an empty member takes the running game's own
// (the player model and the description through WordvaleGameState, the English record's user
// properties, the backend client, the permanent debug menu).
struct CustomizationModelNeighbours {
  Base::Func<Platform::Ref<AvatarDescription>> Description;
  Base::Func<std::int32_t> PlayerLevel;
  Base::Func<Base::Subscription, Base::Action<>> SubscribePlayerModelChanged;
  Base::Action<> ResetPlayer;
  // None: no server copy to read or write.
  Base::Func<std::shared_ptr<Rarerar::Account::UserProperties>> UserProperties;
  // After a change of the copy: the game's writes the English record and asks the backend
  // client to send the user properties.
  Base::Action<> ScheduleUserPropertiesUpdate;
  std::shared_ptr<DebugMenuController> DebugMenu;
};

class CustomizationModel final : public Quarn::Service::ServiceBase,
                                 public std::enable_shared_from_this<CustomizationModel> {
 public:
  static constexpr const char* AssignedPartsPropertyName = "WQK.AssignedParts";
  static constexpr const char* OpenedPartsPropertyName = "WQK.OpenedParts";

  // `storage` none: the "WQK" layer's storage service.
  explicit CustomizationModel(CustomizationModelNeighbours neighbours = {},
                              std::shared_ptr<Quarn::Storage::IStorageService> storage = nullptr);
  ~CustomizationModel() override;

  void Initialize() override;
  std::optional<std::string> LogName() const override { return "CustomizationModel"; }

  Base::Event<>& ModelChanged() { return modelChanged_; }

  Quarn::Engine::Settings::StoredSetting<AssignedPartsMap>& AssignedParts() {
    return assignedParts_;
  }
  Quarn::Engine::Settings::StoredSetting<OpenedPartsMap>& OpenedParts() { return openedParts_; }

  // Wears `itemName` on the part kind (none: takes it off). Refused, logged, for an item that is
  // neither OpenedNew nor Opened.
  void SetCustomization(const std::string& partName, const std::optional<std::string>& itemName);
  PartState GetPartState(const std::string& itemName);
  bool IsPartAssignable(const std::string& itemName);
  std::vector<Platform::Ref<AvatarPartDescription>> GetAwardParts();
  // Every Award becomes OpenedNew.
  void MarkAwardParts();
  bool HasNewElements();
  bool HasNotClosedElements();
  // Both maps empty, saved; ModelChanged.
  void ResetCustomization();

 protected:
  void OnDispose() override;

 private:
  void OnPlayerModelChanged();
  void TakeServerCopies();
  void PushToServer();
  Platform::Ref<AvatarDescription> Description() const;

  CustomizationModelNeighbours neighbours_;
  Base::Event<> modelChanged_;
  std::shared_ptr<DebugMenuController> debugMenu_;
  std::vector<std::shared_ptr<DebugButtonController>> buttons_;
  Base::Subscription playerChanged_, selfChanged_;
  std::shared_ptr<Quarn::Storage::IStorageService> storage_;
  Quarn::Engine::Settings::StoredSetting<AssignedPartsMap> assignedParts_;
  Quarn::Engine::Settings::StoredSetting<OpenedPartsMap> openedParts_;
};

}  // namespace Velmoor::App::Wordvale
