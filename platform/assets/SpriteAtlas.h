#pragma once
// A sprite atlas: named sprites that are drawn from one packed set, loaded from a file
// "<Tag>.spriteatlas" (in the resources or a content bundle) that lists the pictures it packs:
//
//   {"packables": ["Star.png", "Sheet.png"]}      // files beside the atlas file
//
// Every sprite of each picture belongs to the atlas (all of a sheet's sprites, see Sprite.h), in
// list order. The atlas's tag is its asset name. A listed picture that is missing or gives no
// sprite makes the whole file a load error.
//
// Atlases are bound late: the engine does not know where an atlas lives until one is handed to
// it. SpriteAtlasManager::RequestAtlas raises AtlasRequested with the tag and a callback that
// binds the atlas the listener loaded; a bound atlas answers at once from then on.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "platform/assets/Sprite.h"

namespace Platform {

class SpriteAtlas final : public Object {
 public:
  SpriteAtlas() = default;

  std::string Tag() const { return Name(); }
  int SpriteCount() const noexcept { return static_cast<int>(sprites_.size()); }
  // The first sprite of that name (none when there is none).
  Ref<Sprite> GetSprite(std::string_view name) const;
  std::vector<Ref<Sprite>> GetSprites() const { return sprites_; }
  bool CanBindTo(const Ref<Sprite>& sprite) const;

  void SetSprites(std::vector<Ref<Sprite>> sprites) { sprites_ = std::move(sprites); }

 private:
  friend void RegisterAssetTypes(Base::Reflection::Registry& registry);
  std::vector<Ref<Sprite>> sprites_;
};

namespace SpriteAtlasManager {

using BindAtlas = std::function<void(const Ref<SpriteAtlas>& atlas)>;

// Raised by RequestAtlas for a tag that no live atlas is bound to; a listener that has the atlas
// calls the callback with it (at once or later). Main thread.
Base::Event<const std::string&, const BindAtlas&>& AtlasRequested();
// Raised when an atlas is bound.
Base::Event<const Ref<SpriteAtlas>&>& AtlasRegistered();

// The atlas bound to the tag; when none is (or it was destroyed), raises AtlasRequested and
// returns what the listeners bound meanwhile (none when nobody had it).
Ref<SpriteAtlas> RequestAtlas(std::string_view tag);
// Binds an atlas under its tag (replacing one bound before) and raises AtlasRegistered.
void Register(const Ref<SpriteAtlas>& atlas);
// The atlas bound to the tag, without asking anyone.
Ref<SpriteAtlas> BoundAtlas(std::string_view tag);

}  // namespace SpriteAtlasManager

namespace detail {
void RegisterSpriteAtlasLoader();
}

}  // namespace Platform
