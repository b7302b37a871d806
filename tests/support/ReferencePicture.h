#pragma once
// Screenshots compared with the reference pictures in tests/reference/<name>.png. A pixel
// differs when a channel is more than kChannelTolerance off; a picture matches while at most
// kDifferingFraction of its pixels differ (room for rounding in the rasteriser, not for a moved
// or missing element). A failing comparison keeps the picture it got in the temporary folder
// (the path is in the message). Needs a current engine (the pictures are decoded as textures).
//
// When a change to the pictures is intended, write new references by running the tests with
// FUNVALE_UPDATE_REFERENCES=1, and look at them before committing:
//   FUNVALE_UPDATE_REFERENCES=1 ctest --test-dir build-sanitize -R ReferenceImage
// A test then writes its picture and skips the comparison.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"

namespace Platform::Testing {

inline constexpr int kChannelTolerance = 24;
inline constexpr double kDifferingFraction = 0.002;

inline bool UpdatingReferences() { return std::getenv("FUNVALE_UPDATE_REFERENCES") != nullptr; }

// `contentDir` is the source tree's content folder (the references sit beside it).
inline std::filesystem::path ReferencePicturePath(const std::filesystem::path& contentDir,
                                                  const std::string& name) {
  return contentDir.parent_path() / "tests" / "reference" / (name + ".png");
}

// Compares the PNG file `shot` with its reference; while updating, writes it as the reference.
inline ::testing::AssertionResult MatchesReference(const std::filesystem::path& shot,
                                                   const std::filesystem::path& reference) {
  const auto bytes = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
  };
  if (UpdatingReferences()) {
    std::filesystem::create_directories(reference.parent_path());
    std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
    return ::testing::AssertionSuccess() << "wrote " << reference;
  }
  Ref<Texture2D> seen = Object::CreateAsset<Texture2D>(1, 1);
  if (!seen->LoadImage(bytes(shot))) return ::testing::AssertionFailure() << "no picture " << shot;
  Ref<Texture2D> wanted = Object::CreateAsset<Texture2D>(1, 1);
  if (!wanted->LoadImage(bytes(reference)))
    return ::testing::AssertionFailure() << "no reference picture at " << reference;
  if (seen->Width() != wanted->Width() || seen->Height() != wanted->Height())
    return ::testing::AssertionFailure() << seen->Width() << " x " << seen->Height() << " is not "
                                         << wanted->Width() << " x " << wanted->Height();
  int differing = 0;
  int worst = 0;
  for (int y = 0; y < seen->Height(); ++y) {
    for (int x = 0; x < seen->Width(); ++x) {
      const Color32 a = seen->GetPixel(x, y);
      const Color32 b = wanted->GetPixel(x, y);
      const int off = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      worst = std::max(worst, off);
      differing += off > kChannelTolerance;
    }
  }
  const int allowed = static_cast<int>(kDifferingFraction * seen->Width() * seen->Height());
  if (differing <= allowed) return ::testing::AssertionSuccess();
  const std::filesystem::path kept = std::filesystem::temp_directory_path() /
                                     ("funvale-reference-" + reference.filename().string());
  std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing);
  return ::testing::AssertionFailure()
         << differing << " pixels differ from " << reference << " (at most " << allowed
         << " may; the largest difference is " << worst << "); the picture is at " << kept;
}

}  // namespace Platform::Testing
