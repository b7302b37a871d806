#pragma once
// Reads the user's custom properties (GET) and applies them: the reply is
// {"lastUpdateTime": date text, "data": {name: text, ...}}; without either member nothing is
// applied, and a "data" that is no object makes the reply unreadable (ParsingError). Each entry of
// "data", in the reply's order, on its own:
//   "Save_<name>"       the owner of that server save takes the container (JSON text); an unknown
//                       owner is logged; a null value (a cleared save) is passed over;
//   "Language"          a language the localiser knows becomes the account's (else logged);
//   "ContentLanguages"  the content-languages record (JSON text) is stored;
//   "emails"            the e-mail list (JSON text) is stored;
// and every entry but the saves also becomes the value of the custom property source registered
// under its name. An entry that cannot be read (a value that is no text, JSON that does not fit)
// is logged with its name and the next one follows.
//
// RemoteCommandCustomPropertiesLoadFromFile is the debug form: it applies {"data": {...}} from the
// JSON file named by the parameter "FileName" at once, without touching the sources.

#include <string_view>

#include <nlohmann/json.hpp>

#include "shell/backend/commands/RemoteCommandCustomPropertiesBase.h"
#include "shell/backend/remote/RemoteCommandMock.h"

namespace Velmoor::Rarerar::Remote {
class CustomPropertySourcesContainer;
}

namespace Velmoor::App {

class RemoteCommandCustomPropertiesLoad : public RemoteCommandCustomPropertiesBase {
 public:
  RemoteCommandCustomPropertiesLoad() = default;

  // Applies a read "data" map; `sources` none: no source is updated. `asInformation` logs the
  // failing entries as information lines (the debug form).
  static void LoadUserProperties(FunvaleAccount& account, const nlohmann::ordered_json& data,
                                 Rarerar::Remote::CustomPropertySourcesContainer* sources,
                                 bool asInformation = false);
  // The same from the reply's text; false (logged) when it is no custom-properties reply.
  static bool LoadUserPropertiesText(FunvaleAccount& account, std::string_view json,
                                     Rarerar::Remote::CustomPropertySourcesContainer* sources);

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override;
};

class RemoteCommandCustomPropertiesLoadFromFile : public Rarerar::Remote::RemoteCommandMock {
 public:
  static constexpr std::string_view FileNameParameter = "FileName";

 protected:
  void ProcessCommand() override;
};

}  // namespace Velmoor::App
