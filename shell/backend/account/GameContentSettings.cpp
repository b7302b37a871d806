/*
 * Picks one game's record out of the platform settings by content id and compares such records
 * through SameRecord, because == on shared pointers would compare addresses.
 */
#include "shell/backend/account/GameContentSettings.h"

#include "shell/backend/account/SameRecord.h"

namespace Velmoor::App {

using Rarerar::Account::SameRecord;

bool GameAppContentSetting::operator==(const GameAppContentSetting& other) const {
  return SameRecord(ServerSave, other.ServerSave);
}

std::shared_ptr<GameAppContentSetting> GameContentSettings::GetSetting(GameContentId id) const {
  switch (id) {
    case GameContentId::Puzzles:
      return Puzzles;
    // Trekwood's settings are held in the member named Safari.
    case GameContentId::Trekwood:
      return Safari;
    case GameContentId::Alphabet:
      return Alphabet;
    case GameContentId::Bamboo:
      return Bamboo;
    case GameContentId::Numbers:
      return Numbers;
    case GameContentId::Rockband:
      return Rockband;
    case GameContentId::Chemistry:
      return Chemistry;
    case GameContentId::Artgame:
      return Artgame;
    case GameContentId::Dino:
      return Dino;
    case GameContentId::CityLife:
      return CityLife;
    case GameContentId::LearningPlan:
      return LearningPlan;
    default:
      // Made anew on each call, so changes to it are not kept. Its ServerSave is null: test that
      // pointer before reading through it.
      return std::make_shared<GameAppContentSetting>();
  }
}

bool GameContentSettings::operator==(const GameContentSettings& o) const {
  // A member added to the struct must be added here too, or settings that differ only in it
  // compare equal.
  return SameRecord(Alphabet, o.Alphabet) && SameRecord(Artgame, o.Artgame) &&
         SameRecord(Chemistry, o.Chemistry) && SameRecord(CityLife, o.CityLife) &&
         SameRecord(Dino, o.Dino) && SameRecord(Puzzles, o.Puzzles) &&
         SameRecord(Bamboo, o.Bamboo) && SameRecord(Numbers, o.Numbers) &&
         SameRecord(Rockband, o.Rockband) && SameRecord(Safari, o.Safari) &&
         SameRecord(LearningPlan, o.LearningPlan);
}

}  // namespace Velmoor::App
