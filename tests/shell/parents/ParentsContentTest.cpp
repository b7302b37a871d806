// The parents' shipped content: every page the worksheet descriptor names is a picture the
// development backend serves (thumbnail and page), and the worksheets and lectures screens open
// from their templates with their parts in place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/assets/KtxTexture.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "shell/parents/NestoraData.h"
#include "shell/parents/NestoraView.h"
#include "shell/parents/PrintoutsDescriptor.h"
#include "shell/parents/PrintoutsView.h"
#include "tests/shell/parents/ParentsAreaTest.h"

namespace Velmoor::App::Parents {
namespace {

namespace fs = std::filesystem;

// Follows the addresses of the parents' pictures to files in the content folder and decodes them,
// then opens both screens from their templates. Served maps a worksheet address to its path, Bytes
// reads the file, and KtxTexture or Texture2D shows whether it is a picture. The files are read
// from disk and not asked of a server. A file that cannot be opened gives an empty vector and no
// error, so noticing it is left to the decoding check.
std::vector<std::uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ParentsContentTest : public ParentsAreaTest {
 protected:
  void SetUp() override {
    ParentsAreaTest::SetUp();
    Platform::Resources::AddRoot(fs::path(FUNVALE_CONTENT_DIR) / "Resources");
  }
  // The served file behind a worksheet address.
  static fs::path Served(const std::string& address, const std::string& folder) {
    // Looks for the folder at position 0 only. The cut below counts on it being the start of the
    // address.
    EXPECT_EQ(address.rfind(folder, 0), 0u) << address;
    return fs::path(FUNVALE_CONTENT_DIR) / "Server" / "Files" / "Worksheets" /
           address.substr(folder.size());
  }
};

TEST_F(ParentsContentTest, EveryPageOfTheDescriptorIsServedAsAPicture) {
  const auto descriptor =
      Platform::Resources::Load<PrintoutsDescriptor>(PrintoutsDescriptor::Filename);
  ASSERT_TRUE(descriptor);
  const std::string folder = descriptor->AmazonFolder();
  // Served replaces this folder with the local Worksheets directory, so the mapping holds only if
  // the address ends there.
  ASSERT_EQ(folder.substr(folder.size() - std::string("/files/Worksheets/").size()),
            "/files/Worksheets/");
  ASSERT_FALSE(descriptor->Sections().empty());
  // The section travels with the name because both are needed to build an address.
  struct Page {
    PrintoutsDescriptor::SectionData section;
    std::string name;
  };
  std::vector<Page> pages;
  // The learning plan is kept apart from Sections and would be missed by the loop over them. Each
  // of its names stands for two pages, the second ending in _2.
  const auto& plan = descriptor->LearningPlanSection();
  for (const auto& name : plan.GetPageNames("English"))
    for (const auto& page : {name, name + "_2"}) pages.push_back({plan, page});
  for (const auto& section : descriptor->Sections()) {
    // English is added by hand, as _localizations lists the further languages.
    std::vector<std::string> languages{"English"};
    languages.insert(languages.end(), section._localizations.begin(), section._localizations.end());
    for (const auto& language : languages)
      for (const auto& name : section.GetPageNames(language)) pages.push_back({section, name});
  }
  // Guards the loop below, which would pass without checking anything if the list were empty.
  ASSERT_GE(pages.size(), 10u);
  for (const Page& page : pages) {
    Platform::KtxErrorCode error{};
    EXPECT_TRUE(Platform::KtxTexture::Load(
        Bytes(Served(descriptor->ThumbnailAddress(page.section, page.name), folder)), error))
        << page.name;
    // A new texture for each page, so a failed load cannot pass on the width of the page before.
    Platform::Texture2D sheet;
    EXPECT_TRUE(
        sheet.LoadImage(Bytes(Served(descriptor->GetAmazonPath(page.section, page.name), folder))))
        << page.name;
    EXPECT_EQ(sheet.Width(), 240) << page.name;
  }
}

TEST_F(ParentsContentTest, EveryLectureHasItsCardPictureServed) {
  NestoraData::Load();
  ASSERT_EQ(NestoraData::VideoDatas().size(), 2u);
  const std::string folder = "/files/";
  for (const auto& lecture : NestoraData::VideoDatas()) {
    // The link is a full address; what follows the first /files/ is the path under Server/Files.
    const auto at = lecture.PictureLinkWide.find(folder);
    ASSERT_NE(at, std::string::npos) << lecture.Name;
    Platform::KtxErrorCode error{};
    EXPECT_TRUE(
        Platform::KtxTexture::Load(Bytes(fs::path(FUNVALE_CONTENT_DIR) / "Server" / "Files" /
                                         lecture.PictureLinkWide.substr(at + folder.size())),
                                   error))
        << lecture.Name;
  }
}

TEST_F(ParentsContentTest, TheScreensOpenFromTheirTemplates) {
  const auto printouts =
      Platform::Resources::Load<Platform::GameObject>("UI/Views/Printouts/PrintoutsView1");
  ASSERT_TRUE(printouts);
  const auto view = Platform::Object::Instantiate(printouts)->GetComponent<PrintoutsView>();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Sections().size(), PrintoutsDescriptor::Instance()->Sections().size());
  EXPECT_EQ(view->FreeSection()->Name->Value(), "LearningPlan");

  const auto lectures =
      Platform::Resources::Load<Platform::GameObject>("UI/Views/Nestora/NestoraView_New");
  ASSERT_TRUE(lectures);
  // Taken from the template itself without making a copy, so the two references below are those
  // stored in it.
  const auto nestora = lectures->GetComponent<NestoraView>();
  ASSERT_TRUE(nestora);
  EXPECT_TRUE(nestora->_videoLayer);
  EXPECT_TRUE(nestora->_videoSelection);
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Parents
