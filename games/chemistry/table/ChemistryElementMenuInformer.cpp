#include "games/chemistry/table/ChemistryElementMenuInformer.h"

#include "games/chemistry/ChemistryGameContent.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"

namespace Velmoor::App::Chemistry {

void ChemistryElementMenuInformer::Init(const Platform::Ref<ChemistryGameContent>& game,
                                        const Platform::Ref<ChemistryRootInformer>& root) {
  _game = game;
  _rootInformer = root;
}

}  // namespace Velmoor::App::Chemistry
