/*
 * Registers the laboratory screen and the common base of its instruments with the reflection
 * module, so that their fields, and two methods of the screen, can be reached by name. Each entry
 * pairs a text with a member pointer: renaming the member in C++ leaves the registered text as it
 * was, so the two have to be kept in step by hand.
 */
#include "base/reflection/Builder.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "games/chemistry/detail/ChemistryTypeParts.h"
#include "games/chemistry/lab/ChemistryLabInformer.h"
#include "games/chemistry/lab/LaboratoryInstrumentBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Chemistry::detail {

void RegisterChemistryLabTypes(Base::Reflection::ModuleBuilder& module) {
  // The carousel's index, its tweens and the rest of the private state stay out; a member pointer
  // to them could not be formed here.
  module.Class<ChemistryLabInformer>("Velmoor.App.Chemistry.ChemistryLabInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_titleText", &ChemistryLabInformer::_titleText)
      .Field("_prevInstrument", &ChemistryLabInformer::_prevInstrument)
      .Field("_nextInstrument", &ChemistryLabInformer::_nextInstrument)
      .Field("_nextElement", &ChemistryLabInformer::_nextElement)
      .Field("_storyButton", &ChemistryLabInformer::_storyButton)
      .Field("_instrumentWidth", &ChemistryLabInformer::_instrumentWidth)
      .Field("_instrumentChangeDuration", &ChemistryLabInformer::_instrumentChangeDuration)
      .Field("_storyAudioSource", &ChemistryLabInformer::_storyAudioSource)
      .Method("ReplayStory", &ChemistryLabInformer::ReplayStory)
      .Method("HideNextButton", &ChemistryLabInformer::HideNextButton);
  using Base = LaboratoryInstrumentBase;
  // Below the alias, Base means the instrument class and no longer the namespace, so code that
  // needs Base::Reflection has to stand above it.
  module.Class<Base>("Velmoor.App.Chemistry.LaboratoryInstrumentBase")
      .Base<Platform::MonoBehaviour>()
      .Field("Pin", &Base::Pin)
      .Field("ElementRoot", &Base::ElementRoot)
      .Field("BoxCollider2D", &Base::BoxCollider2D)
      .Field("RangeBorders", &Base::RangeBorders)
      .Field("RangeChangeSound", &Base::RangeChangeSound)
      .Field("InstrumentAudioSource", &Base::InstrumentAudioSource)
      .Field("RangeChangedAudioSource", &Base::RangeChangedAudioSource);
}

}  // namespace Velmoor::App::Chemistry::detail
