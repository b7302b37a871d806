#pragma once
// JSON forms of the engine's value types, for documents and for every other JSON user:
//   Vector2/3/4, Vector2Int/3Int   [x, y, z] or {"x": .., "y": .., "z": ..} (missing keys are 0)
//   Quaternion                    {"x","y","z","w"} or [x, y, z, w]; Euler degrees as [x, y, z]
//                                 or {"euler": [x, y, z]}
//   Color                         "#RRGGBB", "#RRGGBBAA" or {"r","g","b","a"} (0..1; missing a
//                                 is 1); Color32 the same with 0..255 components
//   Rect                          {"x","y","width","height"} or [x, y, width, height]
//   RectOffset                    {"left","right","top","bottom"} or [left, right, top, bottom]
//   Bounds                        {"center": vector3, "size": vector3}
//   LayerMask                     a number (the bit mask) or a list of layer names
// Values are written as objects with the member names, as records are.

namespace Platform {

// Registers the converters with Base::Json (start-up; repeating it does no harm).
void RegisterAssetJsonConverters();

}  // namespace Platform
