/*
 * Holds what the activities of one level share: the state machine, signals, activity factory and
 * level pack, all made in the constructor. The common and section packs are not held here but
 * looked up through the provider at each call.
 */
#include "edition/core/level/LevelMarwenStateContext.h"

#include <utility>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/SectionMarwenStateContext.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/level/LevelMarwenStateSignals.h"
#include "edition/core/level/MarwenActivityStateFactory.h"

namespace Velmoor::Marwen::Core {

// A pack passed in is used instead of a new one, and in both cases this context disposes it.
// Without one the provider must not be null, as it creates the pack.
LevelMarwenStateContext::LevelMarwenStateContext(
    std::shared_ptr<MarwenContextProvider> marwenContext, LevelRef level,
    std::shared_ptr<IResourcePack> levelPack)
    : marwenContext_(std::move(marwenContext)), levelDescription_(std::move(level)) {
  stateMachine_ = AddDisposable(std::make_shared<ActivityStateMachine>());
  signals_ = AddDisposable(std::make_shared<LevelMarwenStateSignals>());
  // The factory receives this context before the level pack is set, so at this point it can reach
  // the state machine and the signals but not the pack.
  factory_ = std::make_unique<Core::MarwenActivityStateFactory>(*this);
  if (!levelPack)
    levelPack =
        marwenContext_->MarwenApplicationSpecificContext().CreateResourcesPack(LevelBundleNames());
  levelPack_ = AddDisposable(std::move(levelPack));
  currentAccuracyCoefficient_ = 1.0f;
}

LevelMarwenStateContext::~LevelMarwenStateContext() {
  if (!IsDisposed()) Dispose();
}

// Null until the provider has a section context, which LevelMarwenState may set only after
// building this object; the result should therefore not be cached early.
SectionRef LevelMarwenStateContext::SectionDescription() const {
  const auto& section = marwenContext_ ? marwenContext_->SectionContext() : nullptr;
  return section ? section->SectionDescription() : SectionRef();
}

// Already used by the constructor, which works because levelDescription_ is set in the initializer
// list.
std::vector<std::string> LevelMarwenStateContext::LevelBundleNames() const {
  return levelDescription_ ? levelDescription_->GetBundleNames() : std::vector<std::string>{};
}

std::shared_ptr<IResourcePack> LevelMarwenStateContext::CommonPack() const {
  return marwenContext_ ? marwenContext_->CommonResources() : nullptr;
}

// Follows the provider's current section, so the pack is null while there is none.
std::shared_ptr<IResourcePack> LevelMarwenStateContext::SectionPack() const {
  const auto& section = marwenContext_ ? marwenContext_->SectionContext() : nullptr;
  return section ? section->MarwenSectionBundlePack() : nullptr;
}

}  // namespace Velmoor::Marwen::Core
