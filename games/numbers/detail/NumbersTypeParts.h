#pragma once
// Each part of the numbers module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Numbers::detail {

// The content, configurations, levels, saved records, state, views, skill exercise and plan
// descriptor.
void RegisterNumbersModelTypes(Base::Reflection::ModuleBuilder& module);
// The level controllers' scene parts: the background view and the puzzle-event base.
void RegisterNumbersLevelTypes(Base::Reflection::ModuleBuilder& module);
// The select-number puzzles and their buttons.
void RegisterNumbersPuzzleTypes(Base::Reflection::ModuleBuilder& module);
// The bridge and key puzzles.
void RegisterNumbersUnlockTypes(Base::Reflection::ModuleBuilder& module);
// The sticker views, their outlines and the control points' views.
void RegisterNumbersStickerViewTypes(Base::Reflection::ModuleBuilder& module);
// The sticker tracing's own types.
void RegisterNumbersStickerTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Numbers::detail
