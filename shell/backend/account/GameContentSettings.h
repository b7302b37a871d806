#pragma once
// Per-game settings of the platform settings ("gameContentSettings"): whether a game's save
// goes to the server and after how much play.

#include <memory>

#include "shell/content/GameContentId.h"

namespace Velmoor::App {

struct ServerSaveAppContentSetting {
  bool IsDisabled = false;  // "isDisabled": the game's save is not sent
  float TriggerTime = -1;   // "triggerTime": play seconds after which a changed save is sent

  bool operator==(const ServerSaveAppContentSetting&) const = default;
};

struct GameAppContentSetting {
  virtual ~GameAppContentSetting() = default;
  std::shared_ptr<ServerSaveAppContentSetting> ServerSave;  // "serverSave"

  bool operator==(const GameAppContentSetting& other) const;
};

struct LearningPlanContentSetting : GameAppContentSetting {};

struct GameContentSettings {
  std::shared_ptr<GameAppContentSetting> Alphabet;           // "alphabet"
  std::shared_ptr<GameAppContentSetting> Artgame;            // "artgame"
  std::shared_ptr<GameAppContentSetting> Chemistry;          // "chemistry"
  std::shared_ptr<GameAppContentSetting> CityLife;           // "citylife"
  std::shared_ptr<GameAppContentSetting> Dino;               // "dino"
  std::shared_ptr<GameAppContentSetting> Puzzles;            // "puzzles"
  std::shared_ptr<GameAppContentSetting> Bamboo;             // "bamboo"
  std::shared_ptr<GameAppContentSetting> Numbers;            // "numbers"
  std::shared_ptr<GameAppContentSetting> Rockband;           // "rockband"
  std::shared_ptr<GameAppContentSetting> Safari;             // "safari"
  std::shared_ptr<LearningPlanContentSetting> LearningPlan;  // "learningPlan"

  // The member of the game (none when the settings lacked it); for a content without a member a
  // new setting without a server-save block.
  std::shared_ptr<GameAppContentSetting> GetSetting(GameContentId id) const;

  bool operator==(const GameContentSettings& other) const;
};

}  // namespace Velmoor::App
