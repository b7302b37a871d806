/*
 * Turns a section's data into page names, and those names into file addresses. GetAllNames joins
 * pattern and number, GetPageNames adds the language ending, and the two address methods join
 * folder, section and page. The methods that take no language read the current one anew at each
 * call, so their answers change with it.
 */
#include "shell/parents/PrintoutsDescriptor.h"

#include <algorithm>

#include "framework/storage/localization/Localizator.h"
#include "shell/app/EnvSpecificConfig.h"

namespace Velmoor::App::Parents {

namespace {
// With no current language the name is empty, which IsNotLocalized takes as not English.
std::string CurrentLanguageName() {
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  return language ? language->Name() : std::string();
}
}  // namespace

bool PrintoutsDescriptor::SectionData::IsLocalized(const std::string& language) const {
  return std::find(_localizations.begin(), _localizations.end(), language) != _localizations.end();
}

bool PrintoutsDescriptor::SectionData::IsLocalized() const {
  return IsLocalized(CurrentLanguageName());
}

bool PrintoutsDescriptor::SectionData::IsNotLocalized() const {
  return CurrentLanguageName().find("English") == std::string::npos && !IsLocalized();
}

std::vector<std::string> PrintoutsDescriptor::SectionData::GetAllNames() const {
  return GetAllNames(CurrentLanguageName());
}

std::vector<std::string> PrintoutsDescriptor::SectionData::GetAllNames(
    const std::string& language) const {
  // The last page number, inclusive, not the number of pages: start 3 and last 5 give three names,
  // and a start past the last gives none. A localised section whose own count is 0 falls back to
  // _count.
  const std::int32_t last =
      IsLocalized(language) && _countLocalized >= 1 ? _countLocalized : _count;
  std::vector<std::string> names;
  for (std::int32_t number = _startIndex; number <= last; ++number)
    names.push_back(_namePattern + std::to_string(number));
  return names;
}

std::vector<std::string> PrintoutsDescriptor::SectionData::GetPageNames() const {
  return GetPageNames(CurrentLanguageName());
}

std::vector<std::string> PrintoutsDescriptor::SectionData::GetPageNames(
    const std::string& language) const {
  std::vector<std::string> names = GetAllNames(language);
  if (IsLocalized(language))
    for (std::string& name : names) name += "_" + language;
  return names;
}

std::string PrintoutsDescriptor::ThumbnailAddress(const SectionData& section,
                                                  const std::string& page) const {
  // The folder is joined as it is, so it must already end with "/"; GetAmazonPath adds a slash
  // where one is needed.
  return EnvSpecificConfig::ResolveBackendAddress(_amazonFolder) + section.Name() + "/Preview/" +
         page + ".ktx";
}

std::string PrintoutsDescriptor::GetAmazonPath(const SectionData& section,
                                               const std::string& page) const {
  std::string path = EnvSpecificConfig::ResolveBackendAddress(_amazonFolder);
  // An empty folder gets no slash, which would make the path start at the root.
  if (!path.empty() && path.back() != '/') path += '/';
  path += section.Name();
  if (!path.empty() && path.back() != '/') path += '/';
  return path + page + ".jpg";
}

}  // namespace Velmoor::App::Parents
