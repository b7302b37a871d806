#pragma once
// LevelDataBase: the base of one level's stored progress. The field names are the stored names;
// "Complited" is spelled so because existing saves carry it.

#include <cstdint>

#include "shell/app/widgets/data/DataBase.h"

namespace Velmoor::Rarerar::Data {

class LevelDataBase : public DataBase {
 public:
  LevelDataBase() = default;

  bool Complited = false;
  std::uint32_t LevelStartCount = 0;
  bool LevelSeen = false;
};

}  // namespace Velmoor::Rarerar::Data
