#pragma once
// The English game's saved record of one child: the values mirrored as the server's user
// properties (the avatar's worn parts). The English services keep their own stored settings in
// the game's storage file, not here.

#include <memory>

#include "shell/app/widgets/data/DataBase.h"
#include "shell/backend/account/UserDataBase.h"
#include "shell/backend/data/ContentDataController.h"

namespace Velmoor::App::Wordvale {

class WordvaleStateData final : public Rarerar::Data::DataBase {
 public:
  WordvaleStateData() = default;

  // The stored field; a new record has an empty set.
  std::shared_ptr<Rarerar::Account::UserProperties> UserProperties =
      std::make_shared<Rarerar::Account::UserProperties>();
};

using WordvaleStorage = Rarerar::Data::ContentDataController<WordvaleStateData>;

}  // namespace Velmoor::App::Wordvale
