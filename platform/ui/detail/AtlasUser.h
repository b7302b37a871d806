#pragma once
// A label whose glyph UVs go stale when its font's atlas grows or is cleared; the layout phase
// asks each registered one before the rebuild.

namespace Platform::detail {

class IAtlasUser {
 public:
  virtual ~IAtlasUser() = default;
  virtual void CheckAtlas() = 0;
};

void AddAtlasUser(IAtlasUser* user);
void RemoveAtlasUser(IAtlasUser* user);

}  // namespace Platform::detail
