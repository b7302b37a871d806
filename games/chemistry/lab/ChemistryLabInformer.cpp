#include "games/chemistry/lab/ChemistryLabInformer.h"

#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Chemistry {

void ChemistryLabInformer::Init(const Platform::Ref<ChemistryRootInformer>& root) {
  _rootInformer = root;
  GameObject()->SetActive(false);
}

void ChemistryLabInformer::Show(std::int32_t elementId) {
  _currentElementId = elementId;
  GameObject()->SetActive(true);
}

void ChemistryLabInformer::Hide() { GameObject()->SetActive(false); }

}  // namespace Velmoor::App::Chemistry
