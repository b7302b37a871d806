#pragma once
// The laboratory of one element, as the root screen drives it: set up once with the root screen
// (its object then inactive), opened for an element and closed, its story stopped before the
// teleport's replay of the experiment and its next-element control refreshed after it. What the
// laboratory does inside (the carousel of instruments, the title, the element story, the
// next-element control) belongs to the laboratory itself.

#include <cstdint>

#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Chemistry {

class ChemistryRootInformer;

class ChemistryLabInformer : public MonoInformerBase {
 public:
  ChemistryLabInformer() = default;

  // Keeps the root screen; the laboratory's object goes inactive.
  virtual void Init(const Platform::Ref<ChemistryRootInformer>& root);
  // Opens for the element: the object active.
  virtual void Show(std::int32_t elementId);
  // Closes: the object inactive.
  void Hide() override;
  virtual void StopStoryPlay() {}
  virtual void UpdateNextButton() {}

  const Platform::Ref<ChemistryRootInformer>& RootInformer() const noexcept {
    return _rootInformer;
  }
  std::int32_t CurrentElementId() const noexcept { return _currentElementId; }

 protected:
  Platform::Ref<ChemistryRootInformer> _rootInformer;
  std::int32_t _currentElementId = -1;
};

}  // namespace Velmoor::App::Chemistry
