#pragma once
// The library handles behind a Font, for the shaper and the glyph atlas of this module only.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/Font.h"

namespace Platform {

struct Font::Impl {
  std::string path;
  std::string familyName;
  std::string styleName;
  bool bold = false;
  bool italic = false;
  int unitsPerEm = 0;
  FontMetrics metrics;
  std::uint64_t id = 0;

  // FreeType and HarfBuzz both read this copy of the file; it outlives both faces.
  std::vector<unsigned char> data;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The pixel size last set on face, to skip redundant FT_Set_Pixel_Sizes calls.
  int pixelSize = 0;
  hb_blob_t* hbBlob = nullptr;
  hb_face_t* hbFace = nullptr;
  // Scaled to UnitsPerEm: HarfBuzz answers in font units, unhinted.
  hb_font_t* hbFont = nullptr;

  ~Impl();
};

}  // namespace Platform
