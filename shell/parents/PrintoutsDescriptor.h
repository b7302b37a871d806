#pragma once
// The worksheets' descriptor ("Configs/PrintoutsDescriptor" in the resources): the folder that
// holds every worksheet file (ending with "/"), the learning-plan section (two-page packs) and the
// other sections in display order. A section's pages are its name pattern followed by the numbers
// from its start index to its last number (the localised count in a language of its own);
// the page name shown carries "_" and the language then.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/engine/ScriptableObjectSingleton.h"

namespace Velmoor::App::Parents {

class PrintoutsDescriptor : public Quarn::Engine::ScriptableObjectSingleton<PrintoutsDescriptor> {
 public:
  static constexpr const char* Filename = "Configs/PrintoutsDescriptor";
  static constexpr const char* Menuname = "Configs/PrintoutsDescriptor";

  struct SectionData {
    bool _isDisabled = false;
    std::string _name;
    std::string _tid;
    std::string _namePattern;
    std::vector<std::string> _localizations;
    std::int32_t _count = 0;
    std::int32_t _startIndex = 1;
    std::int32_t _countLocalized = 0;

    bool IsDisabled() const noexcept { return _isDisabled; }
    const std::string& Name() const noexcept { return _name; }
    const std::string& Tid() const noexcept { return _tid; }
    // `_localizations` holds the current language's name.
    bool IsLocalized() const;
    bool IsLocalized(const std::string& language) const;
    std::vector<std::string> GetAllNames() const;
    std::vector<std::string> GetAllNames(const std::string& language) const;
    // The page names as listed: localised ones end in "_" and the language's name.
    std::vector<std::string> GetPageNames() const;
    std::vector<std::string> GetPageNames(const std::string& language) const;
    // The language's name does not contain "English" and the section has no pages of its own.
    bool IsNotLocalized() const;
  };

  const std::string& AmazonFolder() const noexcept { return _amazonFolder; }
  const SectionData& LearningPlanSection() const noexcept { return _learningPlanSection; }
  const std::vector<SectionData>& Sections() const noexcept { return _sections; }

  // F + section + "/Preview/" + page + ".ktx".
  std::string ThumbnailAddress(const SectionData& section, const std::string& page) const;
  // F, section and page + ".jpg" joined as path parts.
  std::string GetAmazonPath(const SectionData& section, const std::string& page) const;

  // The document's fields.
  std::string _amazonFolder;
  SectionData _learningPlanSection;
  std::vector<SectionData> _sections;
};

}  // namespace Velmoor::App::Parents
