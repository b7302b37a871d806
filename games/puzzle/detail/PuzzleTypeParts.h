#pragma once
// Each part of the puzzle module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Puzzle::detail {

// The content, configurations, levels, saved records, state, neighbours, skill exercise and plan
// descriptor.
void RegisterPuzzleModelTypes(Base::Reflection::ModuleBuilder& module);
// The board's view, the scenery and the stand-alone piece generator.
void RegisterPuzzleBoardTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Puzzle::detail
