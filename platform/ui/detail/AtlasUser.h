#pragma once
// A label whose glyph UVs go stale when its font's atlas grows or is cleared; the layout phase
// asks each registered one before the rebuild, and again after it, since a label rebuilt later
// in the same pass may have grown the atlas under those rebuilt before it.

namespace Platform::detail {

class IAtlasUser {
 public:
  virtual ~IAtlasUser() = default;
  // True when the label's mesh was stale and is now marked for rebuilding.
  virtual bool CheckAtlas() = 0;
};

void AddAtlasUser(IAtlasUser* user);
void RemoveAtlasUser(IAtlasUser* user);

}  // namespace Platform::detail
