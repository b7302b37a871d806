/*
 * Loads JSON documents as object templates, scenes and configuration assets and checks the objects
 * that come out. Tests either pass text straight to DocumentLoader, where a bad document throws a
 * FormatException, or write files and go through Resources or SceneManager, where the failure is
 * logged instead. Probe components hold the values a document filled in and record when Awake ran,
 * which shows both that references were wired and that fields were set before waking. The
 * fixture's registration must have run first, as documents name their types by registered names.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/reflection/Registry.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/assets/DocumentSceneSource.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/text/RichTextWorld.h"
#include "platform/ui/text/SpriteAsset.h"
#include "tests/platform/assets/AssetTestTypes.h"

namespace Platform::Testing {
namespace {

using DocumentTest = AssetsTest;

// Shared by the two tests below. Reference paths start beneath the root and leave its name out, so
// "Panel/Button" is the button and an empty path is the root itself. The root names its component
// by the short "Probe", the button by the full "AssetTests.Probe"; both forms must work. Panel is
// inactive, which keeps the button's probe asleep in instances.
constexpr const char* kPanel = R"({
  "name": "Root",
  "layer": "UI", "tag": "Player",
  "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [10, 20],
                    "anchoredPosition": [3, 4], "pivot": [0, 1]},
  "components": [{"type": "Probe", "fields": {
      "count": 7, "speed": 1.5, "label": "hello", "flag": true, "mood": "Grumpy",
      "tint": "#FF000080", "offset": [1, 2, 3], "turn": [0, 90, 0], "numbers": [1, 2, 3],
      "target": {"ref": "Panel/Button"},
      "buddy": {"ref": "Panel/Button", "component": "AssetTests.Probe"},
      "anchor": {"ref": "Panel"},
      "slots": [{"label": "first", "item": {"ref": ""}}]}}],
  "children": [
    {"name": "Panel", "active": false, "transform": {"position": [5, 6, 7], "scale": [2, 2, 2]},
     "children": [
       {"name": "Button", "components": [{"type": "AssetTests.Probe", "enabled": false,
                                          "fields": {"count": 2, "buddy": {"ref": ""}}}]}]}
  ]
})";

TEST_F(DocumentTest, TemplateFillsFieldsAndWiresReferencesInsideIt) {
  Ref<GameObject> root = DocumentLoader::LoadTemplate(kPanel, "Panel.prefab.json", "Panel");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->Name(), "Root");
  // The layer name "UI" resolves to number 5.
  EXPECT_EQ(root->Layer(), 5);
  EXPECT_EQ(root->Tag(), "Player");
  // The "rectTransform" key gives the object a RectTransform in place of a plain transform, so the
  // cast must succeed.
  auto rect = root->Transform().As<RectTransform>();
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));
  EXPECT_EQ(rect->SizeDelta(), Vector2(10, 20));
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(3, 4));
  EXPECT_EQ(rect->Pivot(), Vector2(0, 1));

  Ref<Probe> probe = root->GetComponent<Probe>();
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->count, 7);
  EXPECT_FLOAT_EQ(probe->speed, 1.5f);
  EXPECT_EQ(probe->label, "hello");
  EXPECT_TRUE(probe->flag);
  EXPECT_EQ(probe->mood, Mood::Grumpy);
  // The last two digits are alpha: 0x80 is 128.
  EXPECT_EQ(Color32(probe->tint), Color32(255, 0, 0, 128));
  EXPECT_EQ(probe->offset, Vector3(1, 2, 3));
  // The angles pass through a quaternion and back, so an exact match cannot be expected.
  EXPECT_NEAR(probe->turn.EulerAngles().y, 90.0f, 1e-3);
  EXPECT_EQ(probe->numbers, (std::vector<int>{1, 2, 3}));

  Ref<Transform> panel = root->Transform()->Find("Panel");
  Ref<Transform> button = root->Transform()->Find("Panel/Button");
  ASSERT_TRUE(panel && button);
  // ActiveSelf is the object's own switch, taken from "active": false.
  EXPECT_FALSE(panel->GameObject()->ActiveSelf());
  EXPECT_EQ(panel->LocalPosition(), Vector3(5, 6, 7));
  EXPECT_EQ(panel->LocalScale(), Vector3(2, 2, 2));
  // These compare identity: a reference must lead to the very object or component in this tree,
  // not to one with equal values.
  EXPECT_TRUE(probe->target == button->GameObject());
  EXPECT_TRUE(probe->buddy == button->GetComponent<Probe>());
  EXPECT_TRUE(probe->anchor == panel);
  ASSERT_EQ(probe->slots.size(), 1u);
  EXPECT_EQ(probe->slots[0].label, "first");
  // The empty path gives the root as an object here. For the button's buddy below, the field's
  // type makes the same path mean the Probe on the root.
  EXPECT_TRUE(probe->slots[0].item == root);
  Ref<Probe> inner = button->GetComponent<Probe>();
  EXPECT_FALSE(inner->Enabled());
  EXPECT_TRUE(inner->buddy == probe);

  // A template lives in no scene and never wakes.
  EXPECT_EQ(probe->awakes, 0);
  // The root's own switch is on, yet it does not count as active, because it belongs to no scene.
  EXPECT_FALSE(root->ActiveInHierarchy());
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_FALSE(Object::FindObjectOfType<Probe>(true));
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(DocumentTest, InstancesOfATemplateAreIndependentAndOnlyTheyWake) {
  Ref<GameObject> root = DocumentLoader::LoadTemplate(kPanel, "Panel.prefab.json", "Panel");
  ASSERT_TRUE(root);
  // Both copies come from one template, so any state they shared would show up between a and b.
  Ref<GameObject> a = Object::Instantiate(root);
  Ref<GameObject> b = Object::Instantiate(root);
  ASSERT_TRUE(a && b);
  Ref<Probe> pa = a->GetComponent<Probe>();
  Ref<Probe> pb = b->GetComponent<Probe>();
  // No frame is stepped before this check, so Awake has to run within Instantiate.
  EXPECT_EQ(pa->awakes, 1);
  EXPECT_EQ(pa->awakeCount, 7);  // fields were in place before Awake
  EXPECT_EQ(root->GetComponent<Probe>()->awakes, 0);
  EXPECT_TRUE(a->ActiveInHierarchy());
  EXPECT_EQ(a->Scene(), SceneManager::GetActiveScene());

  // Changing one copy must reach neither the other copy nor the template.
  pa->count = 100;
  EXPECT_EQ(pb->count, 7);
  EXPECT_EQ(root->GetComponent<Probe>()->count, 7);
  // References inside the tree point into each copy.
  EXPECT_TRUE(pa->target == a->Transform()->Find("Panel/Button")->GameObject());
  EXPECT_TRUE(pb->target == b->Transform()->Find("Panel/Button")->GameObject());
  EXPECT_FALSE(pa->target == pb->target);
  // The empty path meant the template's root. In the copy it must mean the copy's root.
  EXPECT_TRUE(pa->slots[0].item == a);

  // The inactive child stays asleep until activated.
  Ref<Probe> button = a->Transform()->Find("Panel/Button")->GetComponent<Probe>();
  EXPECT_EQ(button->awakes, 0);
  // Panel is switched on, not the button. The button is active itself and wakes as soon as its
  // parent lets it, within the call.
  a->Transform()->Find("Panel")->GameObject()->SetActive(true);
  EXPECT_EQ(button->awakes, 1);
}

TEST_F(DocumentTest, AFieldOfAnInterfaceHoldsTheComponentThatImplementsItAlsoInAClone) {
  // The first form names the component type. The second gives just the object, and the loader has
  // to find the component on it that implements the field's interface.
  for (const char* reference :
       {R"({"ref": "Mark", "component": "AssetTests.Marked"})", R"({"ref": "Mark"})"}) {
    const std::string document =
        std::string(R"({"name": "Root", "components": [{"type": "Probe", "fields": {"mark": )") +
        reference +
        R"(}}], "children": [{"name": "Mark", "components": [{"type": "AssetTests.Marked"}]}]})";
    Ref<GameObject> root = DocumentLoader::LoadTemplate(document, "Mark.prefab.json", "Mark");
    ASSERT_TRUE(root) << reference;
    Ref<Probe> probe = root->GetComponent<Probe>();
    Ref<Transform> mark = root->Transform()->Find("Mark");
    ASSERT_TRUE(probe && mark);
    ASSERT_TRUE(probe->mark) << reference;
    EXPECT_EQ(probe->mark->Mark(), 42);
    // The field holds the component through its IMark base, while GetComponent returns it as
    // Marked. Both must still count as the same object.
    EXPECT_TRUE(probe->mark == mark->GetComponent<Marked>());
    Ref<GameObject> clone = Object::Instantiate(root);
    Ref<Probe> cloned = clone->GetComponent<Probe>();
    // Cloning must redirect interface references too, to the Marked inside the clone and not the
    // one in the template.
    EXPECT_TRUE(cloned->mark == clone->Transform()->Find("Mark")->GetComponent<Marked>());
  }
  // The empty path leads to the root, whose one listed component is a Probe. That does not
  // implement IMark, so the load fails instead of leaving the field empty.
  EXPECT_THROW(
      DocumentLoader::LoadTemplate(
          R"({"name": "Root", "components": [{"type": "Probe", "fields": {"mark": {"ref": ""}}}]})",
          "Unmarked.prefab.json", "Unmarked"),
      Base::FormatException);
}

TEST_F(DocumentTest, BadDocumentsNameTheDocumentAndPathAndMakeNothing) {
  // The message is a fragment that must occur in the exception's text. Where it starts with the
  // document name, it also fixes the path to the faulty object, such as Root/Panel/Button.
  struct Case {
    const char* name;
    const char* document;
    const char* message;
  };
  const Case cases[] = {
      {"unknown component",
       R"({"name": "Root", "children": [{"name": "Panel", "children": [{"name": "Button",
          "components": [{"type": "Buton"}]}]}]})",
       "Doc.prefab.json: Root/Panel/Button: component 'Buton' is not registered"},
      {"unknown field",
       R"({"name": "Root", "components": [{"type": "Probe", "fields": {"cont": 1}}]})",
       "Doc.prefab.json: Root: AssetTests.Probe: 'AssetTests.Probe' has no serialized field "
       "'cont'"},
      {"wrong kind of value",
       R"({"name": "Root", "components": [{"type": "Probe", "fields": {"count": "seven"}}]})",
       "Doc.prefab.json: Root: AssetTests.Probe.count: "},
      {"unknown enum name",
       R"({"name": "Root", "components": [{"type": "Probe", "fields": {"mood": "Sleepy"}}]})",
       "Requested value 'Sleepy' was not found."},
      {"missing reference",
       R"({"name": "Root", "components": [{"type": "Probe", "fields": {"target": {"ref": "Nope"}}}]})",
       "Doc.prefab.json: Root: AssetTests.Probe.target: no object 'Nope' in this document"},
      {"reference of the wrong type",
       R"({"name": "Root", "components": [{"type": "Probe", "fields": {
          "anchor": {"ref": "", "component": "Probe"}}}]})",
       "'AssetTests.Probe' is not a 'Platform.Transform'"},
      {"reference to a missing component",
       R"({"name": "Root", "components": [{"type": "Plain", "fields": {}}], "children": [
          {"name": "Child", "components": [{"type": "Probe", "fields": {"buddy": {"ref": ""}}}]}]})",
       "Root/Child: AssetTests.Probe.buddy: '' has no component 'AssetTests.Probe'"},
      {"missing asset",
       R"({"name": "Root", "components": [{"type": "Probe", "fields": {"icon": {"asset": "No/Such"}}}]})",
       "asset 'No/Such' (Platform.Sprite) was not found"},
      {"unknown object key", R"({"name": "Root", "compnents": []})",
       "Doc.prefab.json: Root: unknown key 'compnents'"},
      {"transform as a component",
       R"({"name": "Root", "components": [{"type": "Platform.Transform"}]})",
       "the transform is given by"},
      {"malformed JSON", R"({"name": "Root", )", "Doc.prefab.json: Malformed JSON"},
      {"non-behaviour disabled",
       R"({"name": "Root", "components": [{"type": "Plain", "enabled": false}]})",
       "cannot be disabled"},
  };
  // Each round of the first loop opens one array and one object, and the second loop closes them
  // in pairs. With the root that makes 301 nested objects, well past the limit of 200, in
  // otherwise valid JSON.
  std::string deep = R"({"name": "Root")";
  for (int i = 0; i < 300; ++i) deep += R"(, "children": [{"name": "N")";
  for (int i = 0; i < 300; ++i) deep += "}]";
  deep += "}";
  // The case keeps a bare pointer into deep, so the string must stay alive and unchanged until the
  // loop below is done.
  const Case deepCase{"nested too deeply", deep.c_str(),
                      "objects are nested deeper than 200 levels"};
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.push_back(deepCase);
  for (const Case& c : all) {
    SCOPED_TRACE(c.name);
    try {
      DocumentLoader::LoadTemplate(c.document, "Doc.prefab.json", "Doc");
      // Reached when the document loaded without an exception, which is a failure for each of
      // these cases.
      ADD_FAILURE() << "loaded";
    } catch (const Base::FormatException& e) {
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
    }
  }
  // Whatever the failed loads had made is gone.
  Step();
  EXPECT_TRUE(Object::FindObjectsOfType<Probe>(true).empty());
  EXPECT_TRUE(Object::FindObjectsOfType<Plain>(true).empty());
}

TEST_F(DocumentTest, FailedLoadDestroysThePartsAlreadyMade) {
  // The bad field comes after a whole object with a component was made.
  const char* document = R"({"name": "Root", "children": [
      {"name": "Good", "components": [{"type": "Probe"}]},
      {"name": "Bad", "components": [{"type": "Probe", "fields": {"count": true}}]}]})";
  // A JSON true is not accepted for the int field count. By then the object Good and its probe
  // come earlier in the document.
  EXPECT_THROW(DocumentLoader::LoadTemplate(document, "Doc.prefab.json", "Doc"),
               Base::FormatException);
  // A scene document fails the same way and leaves the scene as it was.
  const std::string sceneDocument = std::string(R"({"roots": [)") + document + "]}";
  const int before = SceneManager::GetActiveScene().RootCount();
  EXPECT_THROW(DocumentLoader::LoadScene(sceneDocument, "Doc.scene.json"), Base::FormatException);
  // Checked without stepping a frame, so the roots must be gone from the scene by the time the
  // exception arrives.
  EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), before);
  // Good's probe would have noted its Awake here. Objects may therefore not wake until the whole
  // document has been read.
  EXPECT_TRUE(ProbeLog().empty());  // nothing woke
}

TEST_F(DocumentTest, ASpriteAssetDocumentGivesALabelItsInlineSprites) {
  // The fixture registers the asset types and the test types. The UI types named in the documents
  // below have to be added before those are loaded.
  RegisterUiTypes(Base::Reflection::Registry::Global());
  WriteBytes("Digits/One.png", Png(4, 8));
  WriteBytes("Digits/Two.png", Png(4, 8));
  // Names and sprites are paired by position: "2" is at index 1, which is Digits/Two.
  Write("Digits/Digits.asset.json", R"({"type": "Platform.SpriteAsset", "fields": {
      "m_Names": ["1", "2"], "m_Sprites": [{"asset": "Digits/One"}, {"asset": "Digits/Two"}]}})");
  // The text uses both ways to pick a sprite. sprite=1 is an index and means the second sprite,
  // while name "1" means the first.
  Write("Views/Number.prefab.json", R"({"components": [{"type": "Platform.RichTextWorld",
      "fields": {"m_text": "<sprite=1 tint=1><sprite name=\"1\">", "m_fontSize": 3,
                 "m_spriteAsset": {"asset": "Digits/Digits"}}}]})");
  const Ref<SpriteAsset> digits = Resources::Load<SpriteAsset>("Digits/Digits");
  ASSERT_TRUE(digits);
  EXPECT_EQ(digits->SpriteCount(), 2);
  EXPECT_EQ(digits->GetSpriteIndexFromName("2"), 1);
  EXPECT_TRUE(digits->GetSprite(1) == Resources::Load<Sprite>("Digits/Two"));
  const Ref<GameObject> number = Object::Instantiate(Resources::Load<GameObject>("Views/Number"));
  const Ref<RichTextWorld> label = number->GetComponent<RichTextWorld>();
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->SpriteAsset() == digits);
  // No frame runs in this test, so the text is laid out by hand before its sprite count is read.
  label->ForceMeshUpdate();
  EXPECT_EQ(label->TextInfo().spriteCount, 2) << "both tags inline a sprite, none shows as text";
}

TEST_F(DocumentTest, AssetReferencesResolveFromResources) {
  // Assets are asked for without their extension: Sprites/Bell finds Bell.png, and Views/Card
  // finds Card.prefab.json.
  WriteBytes("Sprites/Bell.png", Png(4, 2));
  Write("Texts/Hello.txt", "hi there");
  Write("Views/Card.prefab.json", R"({"components": [{"type": "Probe", "fields": {
      "icon": {"asset": "Sprites/Bell"}, "text": {"asset": "Texts/Hello"},
      "frames": [{"asset": "Sprites/Bell"}, null]}}]})");
  Ref<GameObject> card = Resources::Load<GameObject>("Views/Card");
  ASSERT_TRUE(card);
  // The document gives no name, so the root takes the file's name without the extensions.
  EXPECT_EQ(card->Name(), "Card");
  Ref<Probe> probe = card->GetComponent<Probe>();
  ASSERT_TRUE(probe->icon);
  // Loading the path again must return the same sprite the field holds, not a second one made from
  // the same file.
  EXPECT_TRUE(probe->icon == Resources::Load<Sprite>("Sprites/Bell"));
  EXPECT_EQ(probe->icon->Rect(), Rect(0, 0, 4, 2));
  ASSERT_TRUE(probe->text);
  EXPECT_EQ(probe->text->Text(), "hi there");
  ASSERT_EQ(probe->frames.size(), 2u);
  EXPECT_TRUE(probe->frames[0] == probe->icon);
  // A null entry keeps its place in the list as an empty reference, so the size above is 2.
  EXPECT_FALSE(probe->frames[1]);
  // Copies keep pointing at the same assets.
  Ref<Probe> copy = Object::Instantiate(probe);
  // References to assets are shared by copies, unlike references inside the tree, which move to
  // the copy.
  EXPECT_TRUE(copy->icon == probe->icon);
  EXPECT_TRUE(ExpectNoErrors());
}

// As a program without the module that owns an asset meets it (a test program of one game).
TEST_F(DocumentTest, AnAssetOfAnUnregisteredTypeIsNoneWhereReferencedWithOneWarning) {
  Write("Config/Ghost.asset.json", R"({"type": "Elsewhere.GhostContent", "fields": {"x": 1}})");
  Write("Config/Kept.asset.json", R"({"type": "AssetTests.Settings", "fields": {"level": 2}})");
  // Ghost is listed twice, with a loadable asset in between. This shows that an empty entry does
  // not stop the list and that the warning is not repeated.
  Write("Config/List.asset.json", R"({"type": "AssetTests.Settings", "fields": {
      "parts": [{"asset": "Config/Ghost"}, {"asset": "Config/Kept"}, {"asset": "Config/Ghost"}]}})");
  Ref<Settings> list = Resources::Load<Settings>("Config/List");
  ASSERT_TRUE(list) << "the referring document loads";
  ASSERT_EQ(list->parts.size(), 3u);
  EXPECT_FALSE(list->parts[0]);
  // The entry after the unknown one still loads and keeps its index.
  EXPECT_TRUE(list->parts[1] && list->parts[1]->level == 2);
  EXPECT_FALSE(list->parts[2]);
  // A direct load gives none as well. It is the third request for Ghost, and the count below must
  // still be 1.
  EXPECT_FALSE(Resources::Load<ScriptableObject>("Config/Ghost"));
  EXPECT_EQ(CountLog("Ghost.asset.json: type 'Elsewhere.GhostContent' is not a registered "
                     "ScriptableObject; it loads as none",
                     LogType::Warning),
            1);
  // The warning does not count as an error here.
  EXPECT_TRUE(ExpectNoErrors());

  // A registered type that is no configuration asset, and a missing asset, still fail the load.
  Write("Config/Wrong.asset.json", R"({"type": "AssetTests.Probe"})");
  Write("Config/WrongList.asset.json",
        R"({"type": "AssetTests.Settings", "fields": {"parts": [{"asset": "Config/Wrong"}]}})");
  Write("Config/MissingList.asset.json",
        R"({"type": "AssetTests.Settings", "fields": {"parts": [{"asset": "Config/None"}]}})");
  // In contrast to the unknown type, these faults lose the whole referring document: the load
  // returns none and the reason is logged.
  EXPECT_FALSE(Resources::Load<Settings>("Config/WrongList"));
  EXPECT_TRUE(
      ExpectLog("type 'AssetTests.Probe' is not a registered ScriptableObject", LogType::Error));
  EXPECT_FALSE(Resources::Load<Settings>("Config/MissingList"));
  EXPECT_TRUE(ExpectLog("asset 'Config/None' (AssetTests.Settings) was not found", LogType::Error));
}

TEST_F(DocumentTest, SceneDocumentLoadsThroughSceneManager) {
  const auto scenes = Application::DataPath() / "Scenes";
  WriteFile(scenes / "Menu.scene.json", R"({"roots": [
      {"name": "Canvas", "components": [{"type": "Probe", "fields": {
          "count": 3, "target": {"ref": "Canvas/Title"}}}],
       "children": [{"name": "Title"}]},
      {"name": "Camera"}]})");
  WriteFile(scenes / "Games" / "Puzzle.scene.json", R"({"roots": []})");
  DocumentSceneSource::Install();
  // The count includes the scene in the Games subfolder.
  EXPECT_EQ(SceneManager::SceneCountInBuildSettings(), 2);

  // A frame is stepped after the request, before the active scene is looked at.
  SceneManager::LoadScene("Menu");
  Step();
  Scene menu = SceneManager::GetActiveScene();
  EXPECT_EQ(menu.Name(), "Menu");
  auto roots = menu.GetRootGameObjects();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->Name(), "Canvas");
  EXPECT_EQ(roots[1]->Name(), "Camera");
  Ref<Probe> probe = roots[0]->GetComponent<Probe>();
  EXPECT_EQ(probe->awakes, 1);
  // Awake saw the 3 from the document, so scene objects too are filled in before they wake.
  EXPECT_EQ(probe->awakeCount, 3);
  // A scene can have several roots, so its paths begin with the root's name: "Canvas/Title", where
  // a template would say "Title".
  EXPECT_TRUE(probe->target == GameObject::Find("Canvas/Title"));

  SceneManager::LoadScene("Games/Puzzle");
  Step();
  // The scene is requested by its path below Scenes but is named by the last part alone. A
  // document without roots is valid.
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Puzzle");
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(DocumentTest, BrokenSceneDocumentLogsAndLoadsEmpty) {
  WriteFile(Application::DataPath() / "Scenes" / "Broken.scene.json",
            R"({"roots": [{"name": "A", "components": [{"type": "Nothing"}]}]})");
  DocumentSceneSource::Install();
  SceneManager::LoadScene("Broken");
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Broken");
  // The broken scene still becomes the active one, with nothing in it. The failure reaches the log
  // and not the caller of LoadScene.
  EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 0);
  EXPECT_TRUE(
      ExpectLog("Broken.scene.json: A: component 'Nothing' is not registered", LogType::Error));
}

TEST_F(DocumentTest, ConfigurationAssetsLoadCreateAndClone) {
  WriteBytes("Sprites/Star.png", Png(2, 2));
  Write("Config/Game.asset.json", R"({"type": "AssetTests.Settings", "fields": {
      "level": 4, "title": "Forest", "names": ["a", "b"], "mood": "Happy",
      "icon": {"asset": "Sprites/Star"}, "extras": [{"asset": "Sprites/Star"}, null]}})");
  Ref<Settings> settings = Resources::Load<Settings>("Config/Game");
  ASSERT_TRUE(settings);
  // The asset's name comes from its file, not from the title field.
  EXPECT_EQ(settings->Name(), "Game");
  EXPECT_EQ(settings->level, 4);
  EXPECT_EQ(settings->awakeLevel, 4);  // Awake ran after the fields were filled
  EXPECT_TRUE(settings->enabled);
  EXPECT_EQ(settings->names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(settings->mood, Mood::Happy);
  EXPECT_TRUE(settings->icon == Resources::Load<Sprite>("Sprites/Star"));
  // An optional list of engine objects: present, and none when null.
  ASSERT_TRUE(settings->extras.has_value());
  ASSERT_EQ(settings->extras->size(), 2u);
  EXPECT_TRUE((*settings->extras)[0] == settings->icon);
  EXPECT_FALSE((*settings->extras)[1]);
  // A null for the whole list leaves the optional empty, which differs from a list that holds a
  // null entry. The short type name works here as well.
  EXPECT_FALSE(DocumentLoader::LoadConfigAsset(
                   R"({"type": "Settings", "fields": {"extras": null}})", "N.asset.json", "N")
                   .As<Settings>()
                   ->extras.has_value());
  // Asking through the base type must give the same object as asking through Settings, not a
  // second copy.
  EXPECT_TRUE(Resources::Load<ScriptableObject>("Config/Game") == settings);

  Ref<Settings> clone = Object::Instantiate(settings);
  ASSERT_TRUE(clone);
  EXPECT_FALSE(clone == settings);
  // The clone is a separate object with the same field values, so raising its level to 9 leaves
  // the original at 4.
  EXPECT_EQ(clone->title, "Forest");
  clone->level = 9;
  EXPECT_EQ(settings->level, 4);

  Ref<Settings> made = ScriptableObject::CreateInstance<Settings>();
  // awakeLevel starts at -1, so the 1 proves that Awake ran and saw the default level.
  EXPECT_TRUE(made && made->enabled && made->awakeLevel == 1);
  EXPECT_TRUE(ScriptableObject::CreateInstance("AssetTests.Settings").As<Settings>());
  EXPECT_TRUE(ScriptableObject::CreateInstance("Settings").As<Settings>());
  // Probe is registered but is no ScriptableObject. Creating it by name returns none and logs an
  // error, while loading a document of that type throws, as the last check shows.
  EXPECT_FALSE(ScriptableObject::CreateInstance("AssetTests.Probe"));
  EXPECT_TRUE(
      ExpectLog("Instance of AssetTests.Probe couldn't be created because there is no "
                "script with that name.",
                LogType::Error));

  // A configuration asset has no object tree, so a "ref" has nothing to point into and is refused.
  EXPECT_THROW(DocumentLoader::LoadConfigAsset(R"({"type": "Settings", "fields": {
                   "icon": {"ref": ""}}})",
                                               "X.asset.json", "X"),
               Base::FormatException);
  EXPECT_THROW(DocumentLoader::LoadConfigAsset(R"({"type": "Probe"})", "X.asset.json", "X"),
               Base::FormatException);
}

}  // namespace
}  // namespace Platform::Testing
