// The worksheets screen against the loopback server: the descriptor's page names and addresses,
// the thumbnails of the selected section only (four at a time), the shared page queue (four at a
// time, each page once), a page saved to the gallery after the screen is gone, and the shipped
// screen's drawn section toggles and page tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/assets/Resources.h"
#include "platform/device/DeviceGallery.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/Config.h"
#include "shell/parents/PrintoutsService.h"
#include "shell/parents/PrintoutsView.h"
#include "tests/shell/parents/ParentsAreaTest.h"

namespace Velmoor::App::Parents {
namespace {

using Platform::Testing::ScriptedReply;
using Section = PrintoutsDescriptor::SectionData;

// A 1 x 1 RGBA KTX 1 picture.
std::string Ktx() {
  // The length is passed explicitly, as it must be for the pixel below, so the bytes are taken as
  // they are and not as text.
  std::string ktx("\xABKTX 11\xBB\r\n\x1A\n", 12);
  // Appends the four bytes as the machine holds them, so the numbers are in the host's byte order.
  auto u32 = [&](std::uint32_t v) { ktx.append(reinterpret_cast<const char*>(&v), 4); };
  // The last value, 4, is the byte length of the single pixel appended after the loop; the two
  // must change together.
  for (std::uint32_t v :
       {0x04030201u, 0x1401u, 1u, 0x1908u, 0x8058u, 0x1908u, 1u, 1u, 0u, 0u, 1u, 1u, 0u, 4u})
    u32(v);
  // The explicit length is needed here: the pixel holds zero bytes, and without it the string
  // would end after its first byte.
  return ktx + std::string("\xFF\x00\x00\xFF", 4);
}

// The count acts as the number of the last page, not as an amount: count 5 with start 2 gives
// pages 2 to 5, which is four pages. Fields not set here keep the descriptor's defaults.
Section MakeSection(std::string name, std::string pattern, std::int32_t count,
                    std::int32_t start = 1) {
  Section section;
  section._name = std::move(name);
  section._namePattern = std::move(pattern);
  section._count = count;
  section._startIndex = start;
  return section;
}

// Opens the worksheets view over a small descriptor that points at the loopback server. A
// recording gallery stands in for the device's, so saved files can be listed without touching a
// real album.
class PrintoutsViewTest : public ParentsAreaTest {
 protected:
  void SetUp() override {
    ParentsAreaTest::SetUp();
    // The page queue is static and outlives a view, so pages left by one test would otherwise
    // start downloading in the next. It is reset here and again in TearDown.
    PrintoutsView::ResetShared();
    descriptor = Platform::ScriptableObject::CreateInstance<PrintoutsDescriptor>();
    descriptor->_amazonFolder = server.BaseUrl() + "/ws/";
    // Math has six pages, more than the four downloads allowed at once, so the limit shows. Art's
    // two fit within it.
    descriptor->_sections = {MakeSection("Math", "Math", 6), MakeSection("Art", "Art", 2)};
    descriptor->_learningPlanSection = MakeSection("Free", "Day", 2);
    gallery = std::make_shared<Platform::Device::RecordingDeviceGallery>();
    // The gallery is a process-wide setting. The one replaced is kept and put back in TearDown, so
    // later tests don't write into this recorder.
    previousGallery_ = Platform::Device::SetGallery(gallery);
  }
  void TearDown() override {
    // The shared queue is emptied while the recording gallery is still in place, before the
    // previous one returns.
    PrintoutsView::ResetShared();
    Platform::Device::SetGallery(previousGallery_);
    ParentsAreaTest::TearDown();
  }
  // The files saved to the album, in the order saved.
  std::vector<std::string> Saved(const std::string& album) const {
    std::vector<std::string> files;
    for (const auto& saved : gallery->SavedImages)
      if (saved.album == album) files.push_back(saved.file);
    return files;
  }
  Platform::Ref<PrintoutsView> Open() {
    // The object is switched off before the view is added and switched on only once the descriptor
    // is set, so the view's start on activation finds its sections.
    auto object = CreateObject("PrintoutsView", {}, true);
    object->SetActive(false);
    auto view = object->AddComponent<PrintoutsView>();
    view->SetDescriptor(descriptor);
    object->SetActive(true);
    return view;
  }
  // The shipped screen over the test's descriptor.
  Platform::Ref<PrintoutsView> OpenShipped() {
    Platform::Resources::AddRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
    const auto prefab =
        Platform::Resources::Load<Platform::GameObject>("UI/Views/Printouts/PrintoutsView1");
    // A missing prefab gives an empty reference, so callers must check the result before using the
    // view.
    if (!prefab) return {};
    auto view = Platform::Object::Instantiate(prefab)->GetComponent<PrintoutsView>();
    // The prefab brings its own descriptor. Switching the copy off, replacing the descriptor and
    // switching it on again makes the view activate with the test's sections.
    view->GameObject()->SetActive(false);
    view->SetDescriptor(descriptor);
    view->GameObject()->SetActive(true);
    return view;
  }
  // Thumbnails of a section answered after `wait`.
  void ServeThumbnails(const std::string& section, const std::string& pattern, int count,
                       std::chrono::milliseconds wait) {
    // Thumbnails are numbered from 1 and live in the section's Preview folder as .ktx files, while
    // the full pages are .jpg files in the section's folder itself.
    for (int i = 1; i <= count; ++i)
      server.Script("GET", "/ws/" + section + "/Preview/" + pattern + std::to_string(i) + ".ktx",
                    {ScriptedReply::Answer(200, Ktx()).After(wait)});
  }
  void ServePages(const std::string& section, const std::string& pattern, int count,
                  std::chrono::milliseconds wait) {
    // The bodies are plain text, not pictures. That is enough here, as the tests compare only the
    // names of the saved files.
    for (int i = 1; i <= count; ++i)
      server.Script("GET", "/ws/" + section + "/" + pattern + std::to_string(i) + ".jpg",
                    {ScriptedReply::Answer(200, "JPEG" + std::to_string(i)).After(wait)});
  }

  // Open and OpenShipped read this member when called, so a test that changes or replaces the
  // descriptor must do so before opening the view.
  Platform::Ref<PrintoutsDescriptor> descriptor;
  std::shared_ptr<Platform::Device::RecordingDeviceGallery> gallery;

 private:
  std::shared_ptr<Platform::Device::IDeviceGallery> previousGallery_;
};

TEST_F(PrintoutsViewTest, PageNamesAndAddresses) {
  const std::string name = "German";
  struct Case {
    const char* what;
    Section section;
    std::vector<std::string> pages;
  };
  // Start 2 with a localised count of 3 gives pages 2 and 3, with the language as a suffix. The
  // suffix appears because the language asked for is among the section's localizations; Math lists
  // none and gets plain names.
  Section localized = MakeSection("Abc", "Abc", 5, 2);
  localized._localizations = {name};
  localized._countLocalized = 3;
  // Copied after the localised fields are filled, so only the count differs. A localised count of
  // 0 falls back to the plain count of 5, giving pages 2 to 5.
  Section counted = localized;
  counted._countLocalized = 0;
  for (const Case& c : std::vector<Case>{
           {"plain", MakeSection("Math", "Math", 3), {"Math1", "Math2", "Math3"}},
           {"start past the last", MakeSection("Math", "Math", 3, 4), {}},
           {"localised", localized, {"Abc2_" + name, "Abc3_" + name}},
           {"localised without its count",
            counted,
            {"Abc2_" + name, "Abc3_" + name, "Abc4_" + name, "Abc5_" + name}},
       })
    EXPECT_EQ(c.section.GetPageNames(name), c.pages) << c.what;
  // Only the folder is set, since the two address methods take the section as an argument. The
  // folder ends with a slash, and the section's name follows it directly.
  PrintoutsDescriptor folder;
  folder._amazonFolder = "https://files.example/ws/";
  const Section math = MakeSection("Math", "Math", 1);
  EXPECT_EQ(folder.ThumbnailAddress(math, "Math1"),
            "https://files.example/ws/Math/Preview/Math1.ktx");
  EXPECT_EQ(folder.GetAmazonPath(math, "Math1"), "https://files.example/ws/Math/Math1.jpg");
}

TEST_F(PrintoutsViewTest, SectionsAreListedAndNoneIsSelected) {
  // Index 1 is Art, so Math is the one section left to list.
  descriptor->_sections[1]._isDisabled = true;
  auto view = Open();
  ASSERT_EQ(view->Sections().size(), 1u);
  EXPECT_EQ(view->Sections()[0]->Name->Value(), "Math");
  // The free section is shown under a fixed name, not under the name in its data, which is "Free"
  // here.
  EXPECT_EQ(view->FreeSection()->Name->Value(), "LearningPlan");
  EXPECT_FALSE(view->CurrentSection());
  EXPECT_EQ(view->State(), AccountState::AvailableAndNotLoggedIn);
}

TEST_F(PrintoutsViewTest, AtMostFourThumbnailsAtOnceAndALateOneNeverLandsElsewhere) {
  // Three seconds keep the first Math thumbnails in flight while the items are listed and the
  // section is switched. Art's are answered at once.
  ServeThumbnails("Math", "Math", 6, std::chrono::milliseconds(3000));
  ServeThumbnails("Art", "Art", 2, std::chrono::milliseconds(0));
  auto view = Open();
  view->OnSectionSelected(view->Sections()[0], true);
  // The peak is sampled inside the wait's condition, once each time it is evaluated, because a
  // single reading afterwards could miss a moment with more downloads.
  std::size_t most = 0;
  StepUntil([&] {
    most = std::max(most, view->ThumbnailDownloadsInFlight());
    return view->Printouts().size() == 6;
  });
  EXPECT_EQ(most, 4u);
  // A copy, since the view's own list is replaced by the switch and the old items must still be
  // readable at the end.
  const auto mathItems = view->Printouts();
  view->OnSectionSelected(view->Sections()[1], true);
  // The old section's downloads are gone; the new section's first one started.
  EXPECT_EQ(view->ThumbnailDownloadsInFlight(), 1u);
  ASSERT_TRUE(StepUntil([&] {
    return view->Printouts().size() == 2 && view->Printouts()[0]->IsThumbnailLoaded &&
           view->Printouts()[1]->IsThumbnailLoaded;
  }));
  StepSeconds(1);
  // A late Math picture must not be applied even to the Math item it was requested for, once that
  // section has been left.
  for (const auto& item : mathItems) EXPECT_FALSE(item->IsThumbnailLoaded) << item->Page;
  for (const auto& item : view->Printouts()) EXPECT_EQ(item->Page.substr(0, 3), "Art");
}

TEST_F(PrintoutsViewTest, FourPagesAtOnceEachOnceAndSavedAfterTheViewIsGone) {
  ServeThumbnails("Math", "Math", 6, std::chrono::milliseconds(0));
  // Half a second a page keeps the first four in flight long enough to close the view under them.
  ServePages("Math", "Math", 6, std::chrono::milliseconds(500));
  auto view = Open();
  view->OnSectionSelected(view->Sections()[0], true);
  ASSERT_TRUE(StepUntil([&] { return view->Printouts().size() == 6; }));
  for (const auto& item : view->Printouts()) view->OnPrintableClicked(item);
  // The seventh tap repeats the first page. A page already waiting is not queued again, so the
  // count stays at six.
  view->OnPrintableClicked(view->Printouts()[0]);
  // A tap only queues; downloads start on a later step, which is why all six are still waiting
  // here.
  EXPECT_EQ(PrintoutsView::PageDownloadsQueued(), 6u);
  Step();
  // Of the six, four have started and two wait. A page leaves the queued count when its download
  // starts, so the two counts never overlap.
  EXPECT_EQ(PrintoutsView::PageDownloadsInFlight(), 4u);
  EXPECT_EQ(PrintoutsView::PageDownloadsQueued(), 2u);
  EXPECT_TRUE(view->Printouts()[0]->IsLoading);

  // The view closes while the first four download; they still save and mark.
  Platform::Object::Destroy(view->GameObject());
  Step();
  ASSERT_TRUE(StepUntil([&] { return printouts->DownloadedPrintouts().Value().size() == 4; }));
  auto saved = Saved("Brisola");
  // The downloads run side by side and may finish in any order, so the names are sorted before
  // they are compared.
  std::sort(saved.begin(), saved.end());
  EXPECT_EQ(saved, (std::vector<std::string>{"Math1.jpg", "Math2.jpg", "Math3.jpg", "Math4.jpg"}));
  // Queued pages wait for the next worksheets view.
  EXPECT_EQ(PrintoutsView::PageDownloadsQueued(), 2u);
  Open();  // a new worksheets view starts what waits
  ASSERT_TRUE(StepUntil([&] { return printouts->DownloadedPrintouts().Value().size() == 6; }));
  // Six files for six pages: reopening the view starts the two that waited and does not repeat the
  // four already saved.
  EXPECT_EQ(Saved("Brisola").size(), 6u);
  EXPECT_TRUE(ExpectLog("Ended to download printable"));
}

TEST_F(PrintoutsViewTest, AllPacksAreQueuedOnceWithTheirSecondPages) {
  ServeThumbnails("Free", "Day", 2, std::chrono::milliseconds(0));
  // A free pack is two files, the page and the same name with "_2", but it has a single thumbnail
  // and a single item in the list.
  for (const char* page : {"Day1", "Day1_2", "Day2", "Day2_2"})
    server.Script("GET", std::string("/ws/Free/") + page + ".jpg",
                  {ScriptedReply::Answer(200, page)});
  auto view = Open();
  view->OnFreeWorkSheetsSelected(true);
  ASSERT_TRUE(StepUntil([&] { return view->Printouts().size() == 2; }));
  view->OnGetAllClicked();
  view->OnGetAllClicked();
  // The queue counts packs, not files: two packs wait here, though four files are saved in the
  // end. The second press adds nothing.
  EXPECT_EQ(PrintoutsView::PageDownloadsQueued(), 2u);
  // Each file of a pack is marked by itself, so two packs of two pages give four marks.
  ASSERT_TRUE(StepUntil([&] { return printouts->DownloadedPrintouts().Value().size() == 4; }));
  auto saved = Saved("Brisola");
  std::sort(saved.begin(), saved.end());
  EXPECT_EQ(saved, (std::vector<std::string>{"Day1.jpg", "Day1_2.jpg", "Day2.jpg", "Day2_2.jpg"}));
  EXPECT_EQ(view->Printouts()[1]->State, PrintableState::Downloaded);
}

TEST_F(PrintoutsViewTest, AGalleryClosedToTheAppQueuesNothing) {
  ServeThumbnails("Free", "Day", 2, std::chrono::milliseconds(0));
  // Refused before the view opens, so both ways of asking for pages, the single tap and the button
  // for all of them, meet a closed gallery.
  gallery->Permission = Platform::Device::GalleryPermission::Denied;
  auto view = Open();
  view->OnFreeWorkSheetsSelected(true);
  ASSERT_TRUE(StepUntil([&] { return view->Printouts().size() == 2; }));
  view->OnPrintableClicked(view->Printouts()[0]);
  view->OnGetAllClicked();
  EXPECT_EQ(PrintoutsView::PageDownloadsQueued(), 0u);
  // Leaves time for a download to start by mistake, so the zero below is not merely read too
  // early.
  StepSeconds(0.5f);
  EXPECT_EQ(PrintoutsView::PageDownloadsInFlight(), 0u);
  EXPECT_TRUE(gallery->SavedImages.empty());
}

std::vector<std::string> NamesOf(const std::vector<Platform::Ref<Platform::GameObject>>& objects) {
  std::vector<std::string> names;
  // A missing object becomes "?", so a gap shows up in the compared list instead of crashing the
  // test.
  for (const auto& object : objects) names.push_back(object ? object->Name() : std::string("?"));
  return names;
}

TEST_F(PrintoutsViewTest, TheShippedScreenDrawsItsSectionsAndTheSelectedSectionsPages) {
  ServeThumbnails("Math", "Math", 6, std::chrono::milliseconds(3000));
  ServeThumbnails("Art", "Art", 2, std::chrono::milliseconds(0));
  auto view = OpenShipped();
  ASSERT_TRUE(view);
  const auto toggles = view->SectionToggles();
  // The free section's toggle comes first, then one for each listed section. The toggle at index 1
  // therefore belongs to section 0, Math, and the one at index 2 to section 1, Art.
  ASSERT_EQ(toggles.size(), 3u);
  for (const auto& toggle : toggles) {
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(toggle->IsOn());
  }
  EXPECT_EQ(toggles[0]->GameObject()->Name(), "LearningPlan");

  // Selects through the toggle itself, so the link from the drawn control to the view's selection
  // is tested too.
  toggles[1]->SetIsOn(true);
  EXPECT_EQ(view->CurrentSection(), view->Sections()[0]);
  ASSERT_TRUE(StepUntil([&] { return view->PrintoutTiles().size() == 6; }));
  EXPECT_EQ(NamesOf(view->PrintoutTiles()),
            (std::vector<std::string>{"Math1", "Math2", "Math3", "Math4", "Math5", "Math6"}));

  // A switch replaces the tiles; the old section's late thumbnails land on none of them.
  toggles[2]->SetIsOn(true);
  EXPECT_TRUE(toggles[2]->IsOn());
  EXPECT_FALSE(toggles[1]->IsOn());
  ASSERT_TRUE(StepUntil([&] {
    const auto& items = view->Printouts();
    return items.size() == 2 && items[0]->IsThumbnailLoaded && items[1]->IsThumbnailLoaded;
  }));
  // Loaded items do not yet prove that the tiles are drawn, so one more step runs before the tiles
  // are read.
  Step();
  const auto tiles = view->PrintoutTiles();
  EXPECT_EQ(NamesOf(tiles), (std::vector<std::string>{"Art1", "Art2"}));
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const auto picture =
        tiles[i]->Transform()->Find("Picture")->GameObject()->GetComponent<Platform::Image>();
    ASSERT_TRUE(picture);
    // Checked before the comparison, because two missing sprites would also be equal. The
    // comparison then ties each tile to the item at the same index.
    EXPECT_TRUE(picture->Sprite());
    EXPECT_EQ(picture->Sprite(), view->Printouts()[i]->Sprite->Value());
  }
  // Tapping the selected section's toggle again keeps it selected.
  toggles[2]->SetIsOn(false);
  EXPECT_TRUE(toggles[2]->IsOn());
  // The selection must stay as well as the toggle's look: Art is still the current section.
  EXPECT_EQ(view->CurrentSection(), view->Sections()[1]);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(PrintoutsViewTest, TheShippedWorksheetsComeFromTheBackendTheRunWasPointedAt) {
  // The development configuration and the worksheets as shipped, and the development backend on
  // the test's free port in place of the configured one (what --backend does).
  Platform::Resources::AddRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
  const auto env = Platform::Resources::Load<EnvSpecificConfig>("Configs/EnvDevelopment");
  ASSERT_TRUE(env);
  server.AttachBackend();
  server.ServeContent(FUNVALE_CONTENT_DIR);
  env->UseBackend(Api());
  Config::Instance()->SetEnvConfig(env);
  // Replaces the small descriptor made in SetUp. Open passes on this member, so the view below
  // runs over the shipped sections.
  descriptor = Platform::Resources::Load<PrintoutsDescriptor>(PrintoutsDescriptor::Filename);
  ASSERT_TRUE(descriptor);
  // The shipped folder must differ from the test server's address. If they were the same,
  // thumbnails arriving there would not show that the address had been redirected.
  ASSERT_FALSE(descriptor->AmazonFolder().starts_with(server.BaseUrl()))
      << "the shipped folder names the configured backend";

  auto view = Open();
  ASSERT_FALSE(view->Sections().empty());
  view->OnSectionSelected(view->Sections()[0], true);
  // The check for an empty list is needed because all_of is true for no items, and the wait would
  // end before the first page was listed.
  ASSERT_TRUE(StepUntil([&] {
    const auto& items = view->Printouts();
    return !items.empty() && std::all_of(items.begin(), items.end(),
                                         [](const auto& item) { return item->IsThumbnailLoaded; });
  }));
  const std::string thumbnails =
      "/files/Worksheets/" + view->Sections()[0]->Data.Name() + "/Preview/";
  std::size_t served = 0;
  for (const auto& request : server.Requests())
    if (request.path.starts_with(thumbnails)) ++served;
  // One request for each listed page: a thumbnail fetched twice, or one shown without being
  // requested, would make the numbers differ.
  EXPECT_EQ(served, view->Printouts().size());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(PrintoutsViewTest, ATappedTileIsQueuedShowsItsLoadingMarkAndIsSaved) {
  ServeThumbnails("Free", "Day", 2, std::chrono::milliseconds(0));
  // Only the second pack's files are scripted, as only its tile is tapped. The 300 ms delay leaves
  // time to see the loading mark.
  for (const char* page : {"Day2", "Day2_2"})
    server.Script("GET", std::string("/ws/Free/") + page + ".jpg",
                  {ScriptedReply::Answer(200, page).After(std::chrono::milliseconds(300))});
  auto view = OpenShipped();
  ASSERT_TRUE(view);
  view->SectionToggles()[0]->SetIsOn(true);
  EXPECT_TRUE(view->IsFreeSectionSelected());
  ASSERT_TRUE(StepUntil([&] { return view->PrintoutTiles().size() == 2; }));
  // Index 1 is the second page, Day2, which explains the file names expected at the end.
  const auto tile = view->PrintoutTiles()[1];
  const auto loading = tile->Transform()->Find("Loading")->GameObject();
  EXPECT_FALSE(loading->ActiveSelf());
  // A pack tile shows its second page too.
  EXPECT_TRUE(tile->Transform()->Find("Picture2")->GameObject()->ActiveSelf());

  // Goes through the tile's button, unlike the tests that call the view directly, so the wiring of
  // the drawn tile is covered.
  tile->GetComponent<AdvancedButton>()->OnClick().Invoke();
  EXPECT_EQ(PrintoutsView::PageDownloadsQueued(), 1u);
  // The first step takes the pack out of the queue and starts it; the second gives the tile a
  // chance to show the mark.
  Step();
  Step();
  EXPECT_TRUE(loading->ActiveSelf());
  ASSERT_TRUE(StepUntil([&] { return Saved("Brisola").size() == 2; }));
  // The files are recorded before the tile is redrawn, so one step passes before the mark is
  // expected to be gone.
  Step();
  EXPECT_FALSE(loading->ActiveSelf());
  auto saved = Saved("Brisola");
  std::sort(saved.begin(), saved.end());
  EXPECT_EQ(saved, (std::vector<std::string>{"Day2.jpg", "Day2_2.jpg"}));
}

}  // namespace
}  // namespace Velmoor::App::Parents
