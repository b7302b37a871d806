#pragma once
// What a running level hands to everything inside it: the activity state machine (one activity
// at a time), the level's signals, the edition context, the activity state factory, the level's
// description, the pack of the bundles its activities name and the adaptive tracing accuracy.
//
// LoadAsset finds an activity's templates and assets: first in the edition's common pack, then
// in the current section's pack, last in the level pack restricted to the level's bundles (which
// fails with the pack's not-found error, naming those bundles). CurrentAccuracyCoefficient
// starts at 1 with each level and carries over from one activity to the next.
//
// Disposal releases, newest first, the level pack, the signals (every event cleared) and the
// state machine (the running activity state is disposed). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "edition/core/MarwenSignals.h"
#include "edition/core/data/IResourcePack.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/states/SimpleStateMachine.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/Object.h"

namespace Velmoor::Marwen::Core {

class LevelMarwenStateSignals;
class MarwenActivityStateFactory;
class MarwenContextProvider;
class MarwenSectionDescription;

class LevelMarwenStateContext final : public Quarn::Disposable::DisposableBase {
 public:
  using ActivityStateMachine = Quarn::States::SimpleStateMachine<Quarn::States::ISimpleState>;

  // Without a pack, the host makes one over the level's bundle names; the context owns it.
  LevelMarwenStateContext(std::shared_ptr<MarwenContextProvider> marwenContext, LevelRef level,
                          std::shared_ptr<IResourcePack> levelPack = nullptr);
  ~LevelMarwenStateContext() override;

  ActivityStateMachine& StateMachine() const noexcept { return *stateMachine_; }
  LevelMarwenStateSignals& Signals() const noexcept { return *signals_; }
  const std::shared_ptr<MarwenContextProvider>& MarwenContext() const noexcept {
    return marwenContext_;
  }
  Core::MarwenActivityStateFactory& MarwenActivityStateFactory() const noexcept {
    return *factory_;
  }
  const LevelRef& LevelDescription() const noexcept { return levelDescription_; }
  const std::shared_ptr<IResourcePack>& MarwenLevelBundlePack() const noexcept {
    return levelPack_;
  }
  float CurrentAccuracyCoefficient() const noexcept { return currentAccuracyCoefficient_; }
  void SetCurrentAccuracyCoefficient(float value) noexcept { currentAccuracyCoefficient_ = value; }

  // The section of the provider's current section context; none without one.
  SectionRef SectionDescription() const;

  // The asset at the path (see above).
  template <class T>
  Platform::Ref<T> LoadAsset(const std::string& path) const;
  template <class T>
  Platform::Ref<T> LoadAsset(const Quarn::Engine::AssetReference<>& reference) const {
    return LoadAsset<T>(reference.Path());
  }

 private:
  std::vector<std::string> LevelBundleNames() const;
  // The edition's common pack; none before the context loaded it.
  std::shared_ptr<IResourcePack> CommonPack() const;
  // The current section context's pack; none without one.
  std::shared_ptr<IResourcePack> SectionPack() const;

  std::shared_ptr<ActivityStateMachine> stateMachine_;
  std::shared_ptr<LevelMarwenStateSignals> signals_;
  std::shared_ptr<MarwenContextProvider> marwenContext_;
  std::unique_ptr<Core::MarwenActivityStateFactory> factory_;
  LevelRef levelDescription_;
  std::shared_ptr<IResourcePack> levelPack_;
  float currentAccuracyCoefficient_ = 1.0f;
};

// ---- implementation -------------------------------------------------------------------------

template <class T>
Platform::Ref<T> LevelMarwenStateContext::LoadAsset(const std::string& path) const {
  const std::vector<std::string> bundleNames = LevelBundleNames();
  const std::shared_ptr<IResourcePack> common = CommonPack();
  Platform::Ref<T> asset;
  if (common && common->TryLoadAsset<T>(path, asset)) return asset;
  if (const std::shared_ptr<IResourcePack> section = SectionPack();
      section && section->TryLoadAsset<T>(path, asset))
    return asset;
  return levelPack_->LoadAsset<T>(path, bundleNames);
}

}  // namespace Velmoor::Marwen::Core
