#pragma once
// Writes the games' server saves as custom properties (POST): every save owner of the account,
// or only the one given as "AppContentCore", "Save_" + its name → its container as compact JSON
// text; a save whose hash equals the one last confirmed is left out (the map goes out also when
// it is empty). With "ClearSave" present every such property is sent as null instead. On the
// reply: the all-saves form stamps CustomPropertiesLastServerTime with now; the one-owner form
// records the hash of the container it read. A failed upload records nothing.

#include <optional>
#include <string>
#include <string_view>

#include "shell/backend/commands/RemoteCommandCustomPropertiesBase.h"
#include "shell/content/ServerSaveContainer.h"

namespace Velmoor::App {

class IAccountServerSave;

// The value of the parameter "AppContentCore": the one owner whose save is sent, by its save
// name, and its save as it was when the upload was asked for. The command runs later; it reads
// the owner registered under that name then, or, when the owner has ended since (a save service
// of a game's layer uploads as its layer ends), sends that copy.
struct SaveOwnerParameter {
  SaveOwnerParameter(IAccountServerSave* owner);  // NOLINT: made from the owner
  std::string SaveName;
  std::optional<ServerSaveContainer> Container;
};

class RemoteCommandCustomPropertiesSavesUpdate : public RemoteCommandCustomPropertiesBase {
 public:
  static constexpr std::string_view AppContentCoreParamName = "AppContentCore";
  static constexpr std::string_view ClearSaveParamName = "ClearSave";

  RemoteCommandCustomPropertiesSavesUpdate() = default;

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override;

 private:
  // The name of the one owner given; none for every owner.
  std::optional<std::string> currentSaver_;
  std::optional<ServerSaveContainer> saveContainer_;
  bool clearSave_ = false;
};

}  // namespace Velmoor::App
