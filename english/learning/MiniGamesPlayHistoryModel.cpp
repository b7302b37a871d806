/*
 * Keeps the play counts and the priority list in one stored value, which is created on first
 * access. Each change copies that value, edits the copy and saves it whole, so both lists are
 * written together. Level events add names to the priority list, and launching a game takes its
 * name off again.
 */
#include "english/learning/MiniGamesPlayHistoryModel.h"

#include <algorithm>

#include "english/content/GeneralDescription.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/detail/LearningStorage.h"
#include "english/state/WordvaleGameState.h"
#include "framework/storage/StoredSetting.h"

namespace Velmoor::App::Wordvale {

using Quarn::Engine::Settings::StoredSetting;

MiniGamesPlayHistoryModel::MiniGamesPlayHistoryModel(
    std::function<HeaderList()> miniGames, std::shared_ptr<Quarn::Storage::IStorageService> storage)
    : miniGames_(std::move(miniGames)), storage_(std::move(storage)) {}

// Defined here because data_ needs the complete StoredSetting type, which the header only
// declares.
MiniGamesPlayHistoryModel::~MiniGamesPlayHistoryModel() = default;

StoredSetting<MiniGamesPlayHistoryData>& MiniGamesPlayHistoryModel::Data() {
  if (!data_) {
    if (!storage_) storage_ = detail::WordvaleStorage();
    detail::KeepUnreadable<MiniGamesPlayHistoryData>(*storage_, PropertyName);
    data_ = std::make_unique<StoredSetting<MiniGamesPlayHistoryData>>(
        PropertyName, MiniGamesPlayHistoryData{}, storage_);
  }
  return *data_;
}

MiniGamesPlayHistoryModel::HeaderList MiniGamesPlayHistoryModel::Headers() const {
  // A supplied function replaces the description entirely; without either source the list is empty
  // and no level adds a game.
  if (miniGames_) return miniGames_();
  HeaderList headers;
  if (const auto& description = WordvaleGameState::GeneralDescription())
    for (const auto& header : description->MiniGames)
      if (header) headers.emplace_back(header->MiniGameName, header->MinimalAvatarLevel);
  return headers;
}

void MiniGamesPlayHistoryModel::Initialize() {
  if (const auto player = detail::TryGetWordvaleService<PlayerModel>()) {
    AddDisposable(
        player->ActionLevelIncreased().Subscribe(this, &MiniGamesPlayHistoryModel::OnLevelReached));
  }
  if (Data().Value().History.empty()) OnLevelReached(1);
}

std::span<const std::string> MiniGamesPlayHistoryModel::GetPriorityPlayGames() {
  return Data().Value().PriorityPlayGames;
}

// The reference points into the stored value, so copy what you need before a call that changes the
// history.
const std::vector<MiniGameHistoryData>& MiniGamesPlayHistoryModel::History() {
  return Data().Value().History;
}

void MiniGamesPlayHistoryModel::OnLevelReached(std::int32_t level) {
  MiniGamesPlayHistoryData data = Data().Value();
  bool added = false;
  for (const auto& [name, minimalLevel] : Headers()) {
    // Only an exact match counts. A jump from level 1 to 3 still offers the games of level 2,
    // because PlayerModel raises its event for each level passed.
    if (minimalLevel != level) continue;
    data.PriorityPlayGames.push_back(name);
    added = true;
  }
  if (added) Data().AssignAndSave(std::move(data));
}

void MiniGamesPlayHistoryModel::IncreaseGamePlayCounter(const std::string& gameName) {
  MiniGamesPlayHistoryData data = Data().Value();
  auto entry =
      std::find_if(data.History.begin(), data.History.end(),
                   [&gameName](const MiniGameHistoryData& e) { return e.Name == gameName; });
  if (entry == data.History.end()) {
    data.History.push_back({gameName, 0});
    // push_back may move the elements, so the iterator is taken again. The new entry starts at 0
    // and the shared increment below makes it 1.
    entry = data.History.end() - 1;
  }
  // Removes every copy of the name, and does nothing if the game was not in the list.
  std::erase(data.PriorityPlayGames, gameName);
  ++entry->PlayCounter;
  Data().AssignAndSave(std::move(data));
}

void MiniGamesPlayHistoryModel::Reset() { Data().AssignAndSave(MiniGamesPlayHistoryData{}); }

}  // namespace Velmoor::App::Wordvale
