#pragma once
// Each part of the alphabet module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Alphabet::detail {

// The content, state, levels, configurations, saved records, skill exercise and plan descriptor.
void RegisterAlphabetModelTypes(Base::Reflection::ModuleBuilder& module);
// The view, the view controller's templates: rope, objects.
void RegisterAlphabetFlowTypes(Base::Reflection::ModuleBuilder& module);
// The tracing mini-game and its layers.
void RegisterAlphabetDrawingTypes(Base::Reflection::ModuleBuilder& module);
// The crane, guess-the-letter and guess-the-syllables mini-games.
void RegisterAlphabetMinigameTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Alphabet::detail
