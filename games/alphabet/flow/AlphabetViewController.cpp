#include "games/alphabet/flow/AlphabetViewController.h"

namespace Velmoor::App::Alphabet {

AlphabetViewController::AlphabetViewController(Platform::Ref<AlphabetViewInformer> informer)
    : ControllerBase<AlphabetViewInformer>(std::move(informer)) {}

AlphabetViewController::~AlphabetViewController() = default;

void AlphabetViewController::Initialize(const AlphabetControllerInitArgs& initArgs) {
  _initArgs = initArgs;
}

void AlphabetViewController::ShowObjects() {}

void AlphabetViewController::ClearOldObjects() {}

void AlphabetViewController::Close() {}

void AlphabetViewController::Destroy() { ControllerBase<AlphabetViewInformer>::Destroy(); }

}  // namespace Velmoor::App::Alphabet
