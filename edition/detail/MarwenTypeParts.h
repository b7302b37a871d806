#pragma once
// Each part of the edition's module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::FV::Marwen::detail {

// The content descriptor and the host bridge.
void RegisterMarwenHostTypes(Base::Reflection::ModuleBuilder& module);
// The context and signals, the game state, controller and selection states, the analytics.
void RegisterMarwenCoreTypes(Base::Reflection::ModuleBuilder& module);
// The resource packs, the progress store, the descriptions, the sound and conversation players.
void RegisterMarwenDataTypes(Base::Reflection::ModuleBuilder& module);
// The level run, its context and signals, the screen state base; the activity contract, the video
// activity and the speaker button.
void RegisterMarwenLevelTypes(Base::Reflection::ModuleBuilder& module);
// The section, level and result windows and the level map.
void RegisterMarwenWindowTypes(Base::Reflection::ModuleBuilder& module);
// The math activities (math/, one directory each) and the English ones (english/).
void RegisterMarwenMathActivityTypes(Base::Reflection::ModuleBuilder& module);
void RegisterMarwenEnglishActivityTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::FV::Marwen::detail
