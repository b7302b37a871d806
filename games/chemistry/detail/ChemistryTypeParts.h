#pragma once
// Each part of the module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Chemistry::detail {

// The state, content, element levels and saves, the controller and root screen, the experiment and
// make-machine views, the plan level.
void RegisterChemistryModelTypes(Base::Reflection::ModuleBuilder& module);
// The element table and its two strips.
void RegisterChemistryTableTypes(Base::Reflection::ModuleBuilder& module);
// The laboratory and the instrument base.
void RegisterChemistryLabTypes(Base::Reflection::ModuleBuilder& module);
// The battery, burner, make machine and teleport; gold and phosphorus in the laboratory.
void RegisterChemistryInstrumentTypes(Base::Reflection::ModuleBuilder& module);
// The bromine, magnet, water, phosphorus and mercury experiments.
void RegisterChemistryExperimentTypes(Base::Reflection::ModuleBuilder& module);
// Calcium, fluorine and sodium: their experiments and laboratory parts.
void RegisterChemistryElementTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Chemistry::detail
