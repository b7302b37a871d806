#pragma once
// TextSizeSynchronizer: gives a group of plain labels one font size, the largest that every label
// can take by best fit. After every frame's updates it checks whether a label's text changed
// (unchanged texts cause no work); when one did, each label is laid out with best fit between 1
// and 160 and left on best fit, and once every label reports its best-fit size the smallest of
// those of the active, enabled, non-empty labels (less 2, plus _additionalSizeValue) becomes
// every enabled, non-empty label's fixed size. With no label to measure nothing changes.

#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class Canvas;
class Label;
}  // namespace Platform

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

class TextSizeSynchronizer : public Platform::MonoBehaviour {
 public:
  TextSizeSynchronizer() = default;

  void UpdateText(bool force);
  void UpdateSizes();
  // Some label's text differs from the cached copy (or the group changed size).
  bool TextChanged() const;
  // Some label still reports a best-fit size of 0.
  bool AllTextResizingForBestFit() const;

  void SetTexts(std::vector<Platform::Ref<Platform::Label>> texts) { _texts = std::move(texts); }
  void SetAdditionalSizeValue(int value) noexcept { _additionalSizeValue = value; }

 protected:
  void LateUpdate() override { UpdateText(false); }

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Routine WaitForBestFit();

  std::vector<Platform::Ref<Platform::Label>> _texts;
  int _additionalSizeValue = 0;
  Platform::Ref<Platform::Canvas> _canvas;
  std::vector<std::string> _cachedTexts;
};

}  // namespace Velmoor::App
