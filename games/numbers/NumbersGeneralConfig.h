#pragma once
// The references of the numbers game's configuration assets and templates, a record inside the
// content descriptor.

#include "framework/engine/assets/AssetReference.h"
#include "games/numbers/NumbersLevel.h"

namespace Velmoor::App::Numbers {

class NumbersContentBundleConfig;
class NumbersLevelSelectionConfig;

struct NumbersGeneralConfig {
  Quarn::Engine::AssetReference<NumbersContentBundleConfig> NumbersContentBundleConfigRef;
  Quarn::Engine::AssetReference<NumbersLevelSelectionConfig> LevelSelectionConfig;
  // The NumbersViewInformer template.
  TemplateReference View;
  TemplateReference ControlPointPrefab;
  // The tutorial hand.
  TemplateReference HandPrefab;
  TemplateReference MoveHandPrefab;
  TemplateReference CountourLinePrefab;
  TemplateReference HighlightLinePrefab;
  TemplateReference DrawingParticlesPrefab;
};

}  // namespace Velmoor::App::Numbers
