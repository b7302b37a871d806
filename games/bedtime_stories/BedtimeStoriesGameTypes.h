#pragma once
// The bedtime stories game's module, "BedtimeStories_Game_Assembly": its content, stories, save
// and state, the story menu, the story player with its page view and the story screen's overlay.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::BedtimeStories {

void RegisterBedtimeStoriesGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::BedtimeStories
