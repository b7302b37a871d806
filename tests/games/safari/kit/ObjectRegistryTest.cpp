// The GUID registry and the component serializers: collection under the "root" objects, repeated
// GUIDs, lookups before the registry is ready, replacing and removing entries, and the physics
// body's record.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "base/Errors.h"
#include "games/safari/kit/ComponentSerializers.h"
#include "games/safari/kit/GUIDStorage.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "tests/games/safari/kit/KitFixture.h"

namespace Velmoor::App::Safari::Testing {
namespace {

using Platform::Ref;

// Neither helper calls GUIDStorage itself, so each test chooses how its objects get in: collected
// by Init, or handed over through Register or Add.
class ObjectRegistryTest : public KitTest {
 protected:
  Ref<Platform::GameObject> WithGuid(const std::string& name, const std::string& guid,
                                     Ref<Platform::Transform> parent = {}) {
    Ref<Platform::GameObject> object = CreateObject(name, parent);
    object->AddComponent<GUIDSystem>()->SetGUID(guid);
    return object;
  }
  Ref<Platform::GameObject> Root(const std::string& name) {
    Ref<Platform::GameObject> root = CreateObject(name);
    root->SetTag("root");
    return root;
  }
};

// The expected total of 2 is "train" and "crate": Copy repeats a GUID already taken, and Stray has
// no tagged object above it.
TEST_F(ObjectRegistryTest, CollectsUnderRootsOnlyAndKeepsTheFirstOfARepeatedGuid) {
  Ref<Platform::GameObject> level = Root("Level");
  Ref<Platform::GameObject> train = WithGuid("Train", "train", level->Transform());
  // Crate hangs under Train, not directly under Level, so the collection has to go deeper than a
  // root's direct children to find it.
  Ref<Platform::GameObject> hidden = WithGuid("Crate", "crate", train->Transform());
  hidden->SetActive(false);  // switched-off objects count too
  // Same parent as Train but created later, so Train is the entry that stays; the warning checked
  // below names Copy as the new one and Train as the current one.
  WithGuid("Copy", "train", level->Transform());
  WithGuid("Stray", "stray");  // not under a root
  Ref<GUIDStorage> storage = GUIDStorage::Instance();
  storage->Init();
  EXPECT_TRUE(storage->IsInitialized());
  EXPECT_EQ(storage->Count(), 2u);
  EXPECT_TRUE(storage->Get("train") == train);
  EXPECT_TRUE(storage->Get("crate") == hidden);
  EXPECT_FALSE(storage->Contains("stray"));
  EXPECT_EQ(CountLog("Trying to add a new GUID entry, but it's not unique. New - Level/Copy, "
                     "current - Level/Train",
                     Platform::LogType::Warning),
            1);
  EXPECT_TRUE(ExpectLog("[GUIDStorage] Done collectings GUIDs. Total amount: 2"));
}

TEST_F(ObjectRegistryTest, LookupsBeforeInitLogAndStillAnswer) {
  Ref<GUIDStorage> storage = GUIDStorage::Instance();
  Ref<Platform::GameObject> bell = CreateObject("Bell");
  // Registering works without Init. The lookup that follows logs an error about the missing Init
  // and still returns the object.
  storage->Register("bell", bell);
  EXPECT_TRUE(storage->Get("bell") == bell);
  EXPECT_TRUE(ExpectLog("GUIDStorage isn't initialized yet!", Platform::LogType::Error));
  // An empty GUID and an unknown one both give an empty reference, but each leaves its own message
  // in the log.
  EXPECT_FALSE(storage->Get(""));
  EXPECT_TRUE(ExpectLog("Trying to retrive object while GUID is empty or null"));
  EXPECT_FALSE(storage->Get("nothing"));
  EXPECT_TRUE(ExpectLog("Can't find an object with GUID nothing", Platform::LogType::Warning));
}

TEST_F(ObjectRegistryTest, RegisterReplacesUnregisterForgetsValidateDropsTheDestroyed) {
  Ref<GUIDStorage> storage = GUIDStorage::Instance();
  storage->Init();
  Ref<Platform::GameObject> first = CreateObject("First");
  Ref<Platform::GameObject> second = CreateObject("Second");
  storage->Register("a", first);
  // Register lets the later object win, the opposite of the collection in Init, which keeps the
  // first holder of a GUID.
  storage->Register("a", second);
  EXPECT_TRUE(storage->Get("a") == second);
  // A GUID that was never registered has to be accepted quietly: the test only gets further if
  // this call returns without throwing.
  storage->Unregister("missing");
  storage->Unregister("a");
  EXPECT_FALSE(storage->Contains("a"));

  storage->Register("keep", first);
  storage->Register("gone", second);
  Platform::Object::Destroy(second);
  // The step lets the destruction take effect first; ValidateObjects is then expected to drop
  // "gone" and leave the living "keep" alone.
  Step();
  storage->ValidateObjects();
  EXPECT_TRUE(storage->Contains("keep"));
  EXPECT_FALSE(storage->Contains("gone"));
}

TEST_F(ObjectRegistryTest, AddRegistersOnlyANewGuidAndNewGuidsAreLowerCaseHex) {
  Ref<GUIDStorage> storage = GUIDStorage::Instance();
  storage->Init();
  // Both objects are made after Init and outside any root, so it is Add that brings "same" into
  // the storage.
  Ref<Platform::GameObject> one = WithGuid("One", "same");
  Ref<Platform::GameObject> two = WithGuid("Two", "same");
  EXPECT_TRUE(storage->Add(one->GetComponent<GUIDSystem>()));
  // Unlike Register, Add refuses a GUID that is already held and reports it with false; the static
  // lookup below still finds One.
  EXPECT_FALSE(storage->Add(two->GetComponent<GUIDSystem>()));
  EXPECT_TRUE(GUIDSystem::Get("same") == one);

  // regex_match needs the whole string to fit, so extra characters, braces or upper-case digits
  // would fail: 32 hex digits in groups of 8, 4, 4, 4 and 12.
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  const std::string a = GUIDSystem::GenerateNew();
  EXPECT_TRUE(std::regex_match(a, form)) << a;
  EXPECT_NE(a, GUIDSystem::GenerateNew());
}

TEST_F(ObjectRegistryTest, TheBodySerializerWritesAndAppliesItsRecord) {
  Ref<Platform::GameObject> crate = CreateObject("Crate");
  Ref<Platform::Rigidbody2D> body = crate->AddComponent<Platform::Rigidbody2D>();
  crate->AddComponent<Platform::BoxCollider2D>();
  body->SetConstraints(Platform::RigidbodyConstraints2D::FreezeRotation);
  body->SetSleepMode(Platform::RigidbodySleepMode2D::StartAsleep);
  body->SetVelocity({1.5f, -2.0f});
  SerializerOfRigidbody2D serializer;
  EXPECT_EQ(serializer.SerializedType(), "Rigidbody2D");
  // The cast gives null if the serializer returns another kind of record; the ASSERT then ends the
  // test before any field is read.
  auto record = std::dynamic_pointer_cast<Rigidbody2DData>(serializer.Serialize(body));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Type, "Rigidbody2D");
  EXPECT_FALSE(record->isKinematic);
  // The record holds the enums as plain numbers: FreezeRotation is saved as 4 and StartAsleep as
  // 2, so renumbering either enum would change what saved records mean.
  EXPECT_EQ(record->constraints, 4);
  EXPECT_EQ(record->sleepMode, 2);
  EXPECT_FLOAT_EQ(record->velocity.x, 1.5f);
  EXPECT_FLOAT_EQ(record->velocity.y, -2.0f);

  // A second, untouched body receives the record, so the values checked on it come from the record
  // and not from the setters called on the first body.
  Ref<Platform::GameObject> copy = CreateObject("Copy");
  Ref<Platform::Rigidbody2D> other = copy->AddComponent<Platform::Rigidbody2D>();
  // Only these two fields are edited. The sleep mode stays 2 from the first body, which is why the
  // copy ends as StartAsleep, and 7 comes back as FreezeAll.
  record->isKinematic = true;
  record->constraints = 7;
  serializer.Deserealize(other, record);
  EXPECT_TRUE(other->IsKinematic());
  EXPECT_EQ(other->Constraints(), Platform::RigidbodyConstraints2D::FreezeAll);
  EXPECT_EQ(other->SleepMode(), Platform::RigidbodySleepMode2D::StartAsleep);
}

TEST_F(ObjectRegistryTest, TheSerializerRefusesOtherKinds) {
  Ref<Platform::GameObject> crate = CreateObject("Crate");
  Ref<Platform::BoxCollider2D> collider = crate->AddComponent<Platform::BoxCollider2D>();
  Ref<Platform::Rigidbody2D> body = crate->GetComponent<Platform::Rigidbody2D>();
  // The body is added only if the lookup finds none; the second half needs a real one, so that the
  // record is the only wrong argument there.
  if (!body) body = crate->AddComponent<Platform::Rigidbody2D>();
  SerializerOfRigidbody2D serializer;
  try {
    serializer.Serialize(collider);
    // Reached only when nothing was thrown. An exception of another type is not caught below and
    // fails the test as well.
    FAIL() << "no error";
  } catch (const Base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "target");
  }
  try {
    // The signature accepts this record type, so the mismatch can only show at run time; the
    // parameter name in the exception tells it from the wrong component above.
    serializer.Deserealize(body, std::make_shared<SafariObjectComponentData>());
    FAIL() << "no error";
  } catch (const Base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "data");
  }
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
