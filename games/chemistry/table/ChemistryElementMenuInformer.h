#pragma once
// The element table, as the root screen drives it: made once per game visit from the content's
// view template, initialised with the content and the root screen, shown on every return to the
// table and hidden while an element is open. What the table does inside (the two strips, the
// characters, the hand, the mentor, the downloads) belongs to the table itself.

#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Chemistry {

class ChemistryGameContent;
class ChemistryRootInformer;

class ChemistryElementMenuInformer : public MonoInformerBase {
 public:
  ChemistryElementMenuInformer() = default;

  // Once, right after the view was made.
  virtual void Init(const Platform::Ref<ChemistryGameContent>& game,
                    const Platform::Ref<ChemistryRootInformer>& root);

  const Platform::Ref<ChemistryRootInformer>& RootInformer() const noexcept {
    return _rootInformer;
  }

 protected:
  Platform::Ref<ChemistryGameContent> _game;
  Platform::Ref<ChemistryRootInformer> _rootInformer;
};

}  // namespace Velmoor::App::Chemistry
