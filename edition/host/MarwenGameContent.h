#pragma once
// The licensed edition's content descriptor (GameContentId::Marwen, 17): three configurations
// (math, English, and the default one the menu starts with) and the edition's save, one
// progress store per child (MarwenLevelDataController) at SaveFilePath. The edition's bundles
// are named by its configurations, not by the descriptor, so it has no content bundle.

#include <memory>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "shell/content/BundledGameContent.h"

namespace Velmoor::Marwen::Core {
class MarwenConfig;
class MarwenLevelDataController;
}  // namespace Velmoor::Marwen::Core

namespace Velmoor::FV::Marwen {

class MarwenGameContent final : public Velmoor::App::BundledGameContent {
 public:
  using ConfigReference = Quarn::Engine::AssetReference<Velmoor::Marwen::Core::MarwenConfig>;

  MarwenGameContent() = default;

  const ConfigReference& MathConfig() const noexcept { return _mathConfig; }
  const ConfigReference& EnglishConfig() const noexcept { return _englishConfig; }
  const ConfigReference& Config() const noexcept { return _config; }

  void RegisterContentData(Velmoor::App::FunvaleAccount& account) override;
  bool HasSavedData() override;
  void ClearSavedData(Velmoor::App::FunvaleAccount& account) override;
  // Exactly one element: the account's progress store, none when it has none.
  std::vector<std::shared_ptr<Velmoor::Rarerar::Data::IServerSerializableData>>
  GetServerSerializableData(Velmoor::App::FunvaleAccount& account) override;

  // The account's progress store; none before RegisterContentData.
  std::shared_ptr<Velmoor::Marwen::Core::MarwenLevelDataController> GetLevelStorage(
      Velmoor::App::FunvaleAccount& account);

  // The document's fields.
  ConfigReference _mathConfig;
  ConfigReference _englishConfig;
  ConfigReference _config;
};

}  // namespace Velmoor::FV::Marwen
