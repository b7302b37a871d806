#pragma once
// MiniGamesPlayHistoryModel: how often each mini-game was launched from the main window, and the
// mini-games to offer first (those unlocked at a newly reached level and not played since),
// stored as "WQk.MiniGamesPlayHistoryData". On each level the player model reaches, the headers
// of that MinimalAvatarLevel join the priority list in header order; an empty history counts as
// reaching level 1. A service of the English game's layer; main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/core/services/ServiceBase.h"

namespace Quarn::Engine::Settings {
template <class T>
class StoredSetting;
}
namespace Quarn::Storage {
class IStorageService;
}

namespace Velmoor::App::Wordvale {

struct MiniGameHistoryData {
  std::string Name;
  std::int32_t PlayCounter = 0;
  bool operator==(const MiniGameHistoryData&) const = default;
};

struct MiniGamesPlayHistoryData {
  std::vector<std::string> PriorityPlayGames;
  std::vector<MiniGameHistoryData> History;
  bool operator==(const MiniGamesPlayHistoryData&) const = default;
};

class MiniGamesPlayHistoryModel final : public Quarn::Service::ServiceBase {
 public:
  static constexpr const char* PropertyName = "WQk.MiniGamesPlayHistoryData";

  // `miniGames` none: the mini-game headers of the game's general description, as
  // (MiniGameName, MinimalAvatarLevel) in header order.
  using HeaderList = std::vector<std::pair<std::string, std::int32_t>>;
  explicit MiniGamesPlayHistoryModel(
      std::function<HeaderList()> miniGames = {},
      std::shared_ptr<Quarn::Storage::IStorageService> storage = nullptr);
  ~MiniGamesPlayHistoryModel() override;

  // Subscribes to the player model's levels (when the layer has one).
  void Initialize() override;
  std::optional<std::string> LogName() const override { return "MiniGamesPlayHistoryModel"; }

  std::span<const std::string> GetPriorityPlayGames();
  const std::vector<MiniGameHistoryData>& History();
  void IncreaseGamePlayCounter(const std::string& gameName);
  void Reset();
  // The games of that minimal level join the priority list.
  void OnLevelReached(std::int32_t level);

 private:
  Quarn::Engine::Settings::StoredSetting<MiniGamesPlayHistoryData>& Data();
  HeaderList Headers() const;

  std::function<HeaderList()> miniGames_;
  std::shared_ptr<Quarn::Storage::IStorageService> storage_;
  std::unique_ptr<Quarn::Engine::Settings::StoredSetting<MiniGamesPlayHistoryData>> data_;
};

}  // namespace Velmoor::App::Wordvale
