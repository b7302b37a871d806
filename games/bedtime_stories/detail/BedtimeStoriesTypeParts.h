#pragma once
// Each part of the bedtime stories module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::BedtimeStories::detail {

// The content, the story levels, the save record, the state and the skill exercise.
void RegisterBedtimeStoriesModelTypes(Base::Reflection::ModuleBuilder& module);
// The story assets, the page view and the story screen's overlay.
void RegisterBedtimeStoriesStoryTypes(Base::Reflection::ModuleBuilder& module);
// The story carousel.
void RegisterBedtimeStoriesMenuTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::BedtimeStories::detail
