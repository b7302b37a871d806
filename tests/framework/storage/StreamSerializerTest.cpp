/*
 * Pins down the binary format of the stream serializer and the behaviour built on it: primitives,
 * strings, arrays, object graphs, events, links and the static facade. An object stream starts
 * with the offset of a type table, then holds references and object contents, and ends with the
 * table that tells a reader which objects to create. While a stream is written, an object's buffer
 * index marks its place, and it returns to its earlier value afterwards, so the same objects can
 * be serialized again. Objects known to a linker travel as a reference and are resolved to the
 * same instance by a reader that uses that linker. The small classes at the top supply the object
 * types, and the fixture registers the reflection data they need.
 */
#include "framework/storage/serialization/StreamSerializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/reflection/Builder.h"
#include "framework/storage/StorageTypes.h"
#include "framework/storage/serialization/DataLinker.h"
#include "framework/storage/serialization/EngineStreamSerializer.h"
#include "framework/storage/serialization/EngineStreamSerializerUtil.h"
#include "framework/storage/serialization/StreamSerializerExtensions.h"
#include "framework/storage/serialization/StreamSerializerService.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/testing/EngineTest.h"

namespace Quarn::Serialization {
namespace {

using S = EngineStreamSerializer;
using Bytes = std::vector<std::uint8_t>;

// Holds the buffer index that the serializer and the linker use to recognise an object. On its own
// it has no type id and no content, which lets the event test use it as a target that cannot be
// written.
class Indexed : public virtual ISerializablePointer<S> {
 public:
  std::int32_t BufferIndex() const override { return index_; }
  void SetBufferIndex(std::int32_t value) override { index_ = value; }

 private:
  // Zero means that the object belongs to no stream and no linker. The tests check for it after a
  // write, a failed write and the removal of a link.
  std::int32_t index_ = 0;
};

// A node of an object graph: a value, a reference and the objects it links.
class Node : public Indexed, public ISerializable<S> {
 public:
  std::int32_t Value = 0;
  std::shared_ptr<Node> Next;
  std::vector<std::shared_ptr<Node>> Held;
  std::int32_t Pinged = 0;

  // Must equal the id under which `NodeTypes` registers this class.
  std::int32_t TypeID() const override { return 1; }
  // The order of the fields is the format: `Read` has to take the value and then the reference in
  // the same order, as nothing in the stream names them.
  void Write(S& writer) override {
    writer.WriteInt(Value);
    writer.WriteObject(Next);
  }
  void Read(S& reader) override {
    Value = reader.ReadInt();
    Next = reader.Read<Node>();
  }
  // Linking a node also links the nodes in `Held`, but not `Next`, so `Next` can point to an
  // object outside the linker.
  void CollectLinks(ISerializationLinker<S>& linker) override {
    for (const auto& held : Held) linker.AddLink(held);
  }
  void Ping(std::int32_t amount) { Pinged += amount; }
};

// A second registered type with no content. It serves to show what happens when a stream's type id
// leads to the wrong class.
class Other : public Indexed, public ISerializable<S> {
 public:
  std::int32_t TypeID() const override { return 2; }
  void Write(S&) override {}
  void Read(S&) override {}
  void CollectLinks(ISerializationLinker<S>&) override {}
};

// A generic class: its instantiations carry extra write and read steps.
template <class T>
class Box : public Indexed, public ISerializable<S> {
 public:
  T Item{};
  // The id comes from the registration of each instantiation, not from here, and the item is
  // carried by the registered write and read steps; this is why the methods below are empty.
  std::int32_t TypeID() const override { return 0; }
  void Write(S&) override {}
  void Read(S&) override {}
  void CollectLinks(ISerializationLinker<S>&) override {}
};

// An engine asset that can also be streamed. It shares id 1 with `Node`, which works because its
// test uses a separate type table.
class Config : public Platform::ScriptableObject, public Indexed, public ISerializable<S> {
 public:
  std::int32_t Level = 0;
  std::int32_t TypeID() const override { return 1; }
  void Write(S& writer) override { writer.WriteInt(Level); }
  void Read(S& reader) override { Level = reader.ReadInt(); }
  void CollectLinks(ISerializationLinker<S>&) override {}
};

void RegisterStreamTestTypes() {
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  RegisterStorageTypes(registry);
  // The registry is global and set-up runs before each test, so the module must be added once and
  // found again afterwards.
  if (registry.FindModule("Quarn.Tests.Stream") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "Quarn.Tests.Stream", .references = {"Quarn"}});
  m.GenericClass<Box>("Quarn.Tests.Stream.Box`1", {"T"});
  m.Class<Config>("Quarn.Tests.Stream.Config")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor();
}

// Returns a fresh table on each call, so an event method added in one test does not reach another.
// The types are added in the order of their ids, because a reader constructs by registration
// position: id 1 makes the first type added.
std::shared_ptr<TypeCreatorStream<S>> NodeTypes() {
  auto types = std::make_shared<TypeCreatorStream<S>>();
  types->AddType<Node>(1);
  types->AddType<Other>(2);
  return types;
}

// Breaks the reference cycles a test made, so that nothing leaks.
void Unlink(const std::vector<std::shared_ptr<Node>>& nodes) {
  // The links are cleared through copies of the pointers held by the vector, so a node stays alive
  // until the loop has finished, even when the cycle was its last owner.
  for (const auto& node : nodes) {
    if (node != nullptr) node->Next = nullptr;
  }
}

class StreamSerializerTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterStreamTestTypes();
  }
};

// A string has a two-byte prefix of its byte count plus one, which leaves 0 for a null string and
// 1 for an empty one. "A" is one two-byte character, so its prefix is 3, followed by 0x41, 0. The
// float 1.0 is stored low byte first as 0, 0, 0x80, 0x3F. The twelve bytes also outgrow the
// initial size of 4.
TEST_F(StreamSerializerTest, StringsAndPrimitivesHaveTheirByteLayout) {
  S serializer(nullptr, 4);
  serializer.WriteString(std::nullopt);
  serializer.WriteString("");
  serializer.WriteString("A");
  serializer.WriteFloat(1.0f);
  EXPECT_EQ(serializer.GetBytes(), (Bytes{0, 0, 1, 0, 3, 0, 0x41, 0, 0, 0, 0x80, 0x3F}));

  S reader(nullptr, 0);
  // The byte 2 reads as false, so a bool is not simply "anything but zero".
  reader.SetBytes({2, 1});
  EXPECT_FALSE(reader.ReadBool());
  EXPECT_TRUE(reader.ReadBool());
}

TEST_F(StreamSerializerTest, PrimitivesRoundTripInOrder) {
  S writer(nullptr, 0);  // a zero-sized buffer grows as needed
  writer.WriteShort(-3);
  writer.WriteUshort(65535);
  writer.WriteUint(4000000000u);
  writer.WriteLong(-5);
  writer.WriteScalar(FInt::Half);
  writer.Write(Integer2(-1, 7));
  writer.Write(Scalar2(FInt::One, FInt::Zero));
  writer.Write(Platform::Vector2(1.5f, -2.0f));
  writer.Write(Platform::Vector3(1.0f, 2.0f, 3.0f));
  writer.WriteString("ünïcode ✓");
  S reader(nullptr, 16);
  reader.SetBytes(writer.GetBytes());
  EXPECT_EQ(reader.ReadShort(), -3);
  EXPECT_EQ(reader.ReadUShort(), 65535);
  EXPECT_EQ(reader.ReadUInt(), 4000000000u);
  EXPECT_EQ(reader.ReadLong(), -5);
  EXPECT_EQ(reader.ReadScalar(), FInt::Half);
  EXPECT_EQ(reader.ReadInteger2(), Integer2(-1, 7));
  EXPECT_EQ(reader.ReadScalar2(), Scalar2(FInt::One, FInt::Zero));
  EXPECT_EQ(reader.ReadVector2(), Platform::Vector2(1.5f, -2.0f));
  EXPECT_EQ(reader.ReadVector3(), Platform::Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(reader.ReadString(), "ünïcode ✓");
  // The reads above consumed exactly what was written; one more byte must be an error and not a
  // zero.
  EXPECT_THROW(reader.ReadByte(), Base::FormatException);

  S timers(nullptr, 0);
  // Two plain floats are read back as an elapsed timer, which fixes its layout as the value
  // followed by the target. A remaining timer is likewise its value and then its initial time.
  timers.WriteFloat(2.0f);
  timers.WriteFloat(5.0f);
  FloatRemaining remaining;
  remaining.Value = 1.0f;
  remaining.Initial = 3.0f;
  timers.WriteRemaining(remaining);
  // Giving the serializer its own bytes puts it back at the start for reading.
  timers.SetBytes(timers.GetBytes());
  const FloatElapsed elapsed = timers.ReadFloatElapsed();
  EXPECT_EQ(elapsed.Value, 2.0f);
  EXPECT_EQ(elapsed.Target, 5.0f);
  const FloatRemaining back = timers.ReadFloatRemaining();
  EXPECT_EQ(back.Value, 1.0f);
  EXPECT_EQ(back.Initial, 3.0f);
}

// The prefix has 16 bits and counts bytes. 40000 characters would need 80000 bytes, which it
// cannot express, while the 32766 that come back take 65532 bytes and a prefix of 65533. The rest
// is dropped without an error.
TEST_F(StreamSerializerTest, LongStringsComeBackCut) {
  S serializer(nullptr, 8);
  serializer.WriteString(std::string(40000, 'q'));
  S reader(nullptr, 8);
  reader.SetBytes(serializer.GetBytes());
  EXPECT_EQ(reader.ReadString()->size(), 32766u);
}

TEST_F(StreamSerializerTest, ObjectStreamsHaveTheDocumentedLayout) {
  S serializer(NodeTypes(), 16);
  // A null root still makes a complete stream: table offset 8, reference 0 for null, and a table
  // with a count of 0.
  EXPECT_EQ(serializer.Serialize(nullptr), (Bytes{8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  // Type id 1 writing the int32 5: header, reference, contents, count, table.
  class Five : public Indexed, public ISerializable<S> {
   public:
    std::int32_t TypeID() const override { return 1; }
    void Write(S& writer) override { writer.WriteInt(5); }
    void Read(S&) override {}
    void CollectLinks(ISerializationLinker<S>&) override {}
  };
  auto five = std::make_shared<Five>();
  // The offset 0x0C skips the header, the reference and the contents, four bytes each. Reference 2
  // means the first object of the table, since free objects are numbered 2, 4, 6 and so on. The
  // table holds the count 1 and the type id 1 in two bytes.
  EXPECT_EQ(serializer.Serialize(five),
            (Bytes{0x0C, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 1, 0}));
  // The index must be cleared after the write, or a later stream would take the object for one it
  // already contains.
  EXPECT_EQ(five->BufferIndex(), 0);
}

TEST_F(StreamSerializerTest, CyclicGraphsRoundTripWithEachObjectOnce) {
  S serializer(NodeTypes(), 16);
  auto self = std::make_shared<Node>();
  self->Value = 7;
  // The smallest cycle: the object is referenced while its own contents are being written, so it
  // has to have its index before its members are visited.
  self->Next = self;
  auto a = std::make_shared<Node>();
  auto b = std::make_shared<Node>();
  a->Value = 1;
  b->Value = 2;
  a->Next = b;
  b->Next = a;

  std::shared_ptr<Node> selfCopy = StreamSerializerExtensions::NewCopy(serializer, self);
  ASSERT_NE(selfCopy, nullptr);
  EXPECT_NE(selfCopy, self);
  // The copy must point to itself and not back to the original, which shows that the reference was
  // resolved within the new graph.
  EXPECT_EQ(selfCopy->Next, selfCopy);
  EXPECT_EQ(selfCopy->Value, 7);

  const Bytes bytes = serializer.Serialize(a);
  S reader(NodeTypes(), 16);
  std::shared_ptr<Node> a2 = StreamSerializerExtensions::Deserialize<Node>(reader, bytes);
  ASSERT_NE(a2, nullptr);
  ASSERT_NE(a2->Next, nullptr);
  EXPECT_EQ(a2->Value, 1);
  EXPECT_EQ(a2->Next->Value, 2);
  // Following a, b, a arrives at the same instance again, so the second reference to a did not
  // create another object.
  EXPECT_EQ(a2->Next->Next, a2);
  EXPECT_EQ(reader.ObjectCount(), 2u);  // the table holds the created objects until a reset

  // The argument list copies `a2->Next` before any link is cleared, so the second node of the copy
  // is reached too.
  Unlink({self, selfCopy, a, b, a2, a2->Next});
}

TEST_F(StreamSerializerTest, ArraysOfObjectsAndNullArrays) {
  S serializer(NodeTypes(), 16);
  // A null array is written as the count -1 and an empty one as 0, which lets the reader return no
  // value for the first and an empty vector for the second.
  serializer.WriteArray<std::int32_t>(nullptr, [](S& s, std::int32_t v) { s.WriteInt(v); });
  serializer.WriteArray(std::vector<std::int32_t>{}, [](S& s, std::int32_t v) { s.WriteInt(v); });
  EXPECT_EQ(serializer.GetBytes(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
  S reader(nullptr, 0);
  reader.SetBytes(serializer.GetBytes());
  auto readInt = [](S& s) { return s.ReadInt(); };
  EXPECT_FALSE(reader.ReadArray<std::int32_t>(readInt).has_value());
  EXPECT_EQ(reader.ReadArray<std::int32_t>(readInt), std::vector<std::int32_t>{});

  auto shared = std::make_shared<Node>();
  shared->Value = 3;
  // The same node appears twice around a null. The copy must keep both facts: the first and third
  // elements are one object, and the second stays null.
  const std::vector<std::shared_ptr<Node>> nodes = {shared, nullptr, shared};
  auto copy = StreamSerializerExtensions::NewCopy(serializer, nodes);
  ASSERT_TRUE(copy.has_value());
  ASSERT_EQ(copy->size(), 3u);
  EXPECT_EQ((*copy)[0], (*copy)[2]);
  EXPECT_EQ((*copy)[1], nullptr);
  EXPECT_EQ((*copy)[0]->Value, 3);
  EXPECT_FALSE(StreamSerializerExtensions::NewCopy<Node>(
                   serializer, static_cast<const std::vector<std::shared_ptr<Node>>*>(nullptr))
                   .has_value());
}

// A members write stores the contents of the root without creating it on reading, so the caller
// supplies the object to fill. Objects below the root are created as usual.
TEST_F(StreamSerializerTest, MembersWritesFillAnExistingObject) {
  S serializer(NodeTypes(), 16);
  int added = 0;
  serializer.OnObjectAddedToSerialization.Subscribe([&](S&, const S::ObjectPointer&) { ++added; });
  auto root = std::make_shared<Node>();
  root->Value = 11;
  root->Next = std::make_shared<Node>();
  root->Next->Value = 12;
  const Bytes bytes = serializer.SerializeMembers(root);
  EXPECT_EQ(added, 1);  // the child only: the root of a members write raises nothing

  auto target = std::make_shared<Node>();
  S reader(NodeTypes(), 16);
  StreamSerializerExtensions::DeserializeMembers(reader, target, bytes);
  EXPECT_EQ(target->Value, 11);
  ASSERT_NE(target->Next, nullptr);
  EXPECT_EQ(target->Next->Value, 12);
  // Unlike a plain deserialization, this call leaves the object table empty, although it created
  // the child.
  EXPECT_EQ(reader.ObjectCount(), 0u);
}

TEST_F(StreamSerializerTest, TypeIdsConstructByRegistrationPosition) {
  auto types = std::make_shared<TypeCreatorStream<S>>();
  // The ids are right but the order is reversed. The stream asks for id 1, the reader makes the
  // first type added, `Other`, and that cannot be returned as a `Node`.
  types->AddType<Other>(2);
  types->AddType<Node>(1);
  S writer(NodeTypes(), 16);
  const Bytes bytes = writer.Serialize(std::make_shared<Node>());
  S reader(types, 16);
  reader.SetBytes(bytes);
  EXPECT_THROW(reader.Deserialize<Node>(), Base::FormatException);  // id 1 made an Other
}

TEST_F(StreamSerializerTest, GenericClassesNeedTheirWriteStep) {
  auto types = std::make_shared<TypeCreatorStream<S>>();
  types->AddType<Node>(1);
  // The two steps do the work that the empty `Write` and `Read` of `Box` leave out. They must
  // handle the same fields in the same order.
  types->AddGenericType<Box<std::int32_t>>(
      2, [](S& s, ISerializable<S>& o) { s.WriteInt(static_cast<Box<std::int32_t>&>(o).Item); },
      [](S& s, ISerializable<S>& o) { static_cast<Box<std::int32_t>&>(o).Item = s.ReadInt(); });
  S serializer(types, 16);
  auto box = std::make_shared<Box<std::int32_t>>();
  box->Item = 99;
  auto copy = StreamSerializerExtensions::NewCopy(serializer, box);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Item, 99);

  // `Box<float>` is a different type from the registered `Box<std::int32_t>`, and this table is
  // empty, so there is no step to write it with.
  auto unregistered = std::make_shared<Box<float>>();
  auto typesWithId = std::make_shared<TypeCreatorStream<S>>();
  S failing(typesWithId, 16);
  try {
    failing.Serialize(unregistered);
    FAIL() << "expected an error";
  } catch (const Base::InvalidOperationException& error) {
    EXPECT_NE(std::string(error.what()).find("Can not find WriteFunc for generic type"),
              std::string::npos);
  }
  // The index is cleared on the failing path as well, so the object can be used with another
  // serializer.
  EXPECT_EQ(unregistered->BufferIndex(), 0);
}

TEST_F(StreamSerializerTest, ObjectsWithoutATypeIdAreRefused) {
  class Nameless : public Indexed, public ISerializable<S> {
   public:
    // With id 0 and no generic registration, a reader could not know what to create, so the write
    // is refused instead of producing an unreadable stream.
    std::int32_t TypeID() const override { return 0; }
    void Write(S&) override {}
    void Read(S&) override {}
    void CollectLinks(ISerializationLinker<S>&) override {}
  };
  S serializer(NodeTypes(), 16);
  auto nameless = std::make_shared<Nameless>();
  EXPECT_THROW(serializer.Serialize(nameless), Base::InvalidOperationException);
  EXPECT_EQ(nameless->BufferIndex(), 0);
}

TEST_F(StreamSerializerTest, EventsBindOnlyToRegisteredMethods) {
  auto types = NodeTypes();
  // A method is stored by name and looked up again on reading, so the reader's table needs the
  // same registration as the writer's.
  types->AddEventMethod("Ping", &Node::Ping);
  S serializer(types, 16);
  auto target = std::make_shared<Node>();
  auto plain = std::make_shared<Indexed>();  // not a stream object: skipped
  using Handler = StreamHandler<S, std::int32_t>;
  // Of the two handlers, the one whose target cannot be written is dropped, so one comes back.
  const std::vector<Handler> handlers = {{plain, "Ping", {}}, {target, "Ping", {}}};
  serializer.Serialize(handlers, [](const std::vector<Handler>& h, S& s) { s.WriteEvent(h); });
  const Bytes bytes = serializer.GetBytes();

  S reader(types, 16);
  reader.SetBytes(bytes);
  std::vector<Handler> back = reader.Deserialize([](S& s) { return s.ReadEvent<std::int32_t>(); });
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].Method, "Ping");
  // The returned function is bound to the target created by the reader: calling it with 4 changes
  // that copy, not the original node.
  back[0].Function(4);
  EXPECT_EQ(std::dynamic_pointer_cast<Node>(back[0].Target)->Pinged, 4);

  // This table knows the type but has no `Ping`, so an event naming it is a format error and not a
  // handler without a function.
  S noMethods(NodeTypes(), 16);
  noMethods.SetBytes(bytes);
  EXPECT_THROW(noMethods.Deserialize([](S& s) { return s.ReadEvent<std::int32_t>(); }),
               Base::FormatException);

  // If no handler can be written, the event is still readable and comes back empty.
  const std::vector<Handler> unserializable = {{plain, "Ping", {}}};
  serializer.Serialize(unserializable,
                       [](const std::vector<Handler>& h, S& s) { s.WriteEvent(h); });
  reader.SetBytes(serializer.GetBytes());
  EXPECT_TRUE(reader.Deserialize([](S& s) { return s.ReadEvent<std::int32_t>(); }).empty());
}

TEST_F(StreamSerializerTest, HostileStreamsAreFormatErrors) {
  struct Case {
    const char* name;
    Bytes bytes;
  };
  // Read each case as offset, root reference, then the rest, low byte first. For example,
  // reference 4 asks for the second object of a table that has none, 0xFFFFFFFE is -2, and the odd
  // reference 3 asks for link 1 although the reader has no linker.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"table offset past the end", {0x40, 0, 0, 0, 0, 0, 0, 0}},
      {"negative table offset", {0xFF, 0xFF, 0xFF, 0xFF}},
      {"count beyond the data", {8, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}},
      {"negative count", {8, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"unregistered type id", {8, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 9, 0}},
      {"reference past the table", {8, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0}},
      {"negative reference", {8, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
      {"linked reference without linker", {8, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
      {"table cut short", {0x0C, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 1}},
      {"contents cut short", {0x0C, 0, 0, 0, 2, 0, 0, 0, 5, 0, 1, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    S reader(NodeTypes(), 4);
    reader.SetBytes(c.bytes);
    EXPECT_THROW(reader.Deserialize<Node>(), Base::FormatException) << c.name;
    // A failed read must also leave no half-built objects in the table, so the reader holds
    // nothing from the broken stream.
    EXPECT_EQ(reader.ObjectCount(), 0u) << c.name;
  }
  S reader(nullptr, 4);
  // The count claims 16 elements with two bytes left. The array read has to fail on this even
  // though those two bytes could be read as elements.
  reader.SetBytes({0x10, 0, 0, 0, 1, 0});
  EXPECT_THROW(reader.ReadArray<std::uint8_t>([](S& s) { return s.ReadByte(); }),
               Base::FormatException);
}

// The end of reading is the length of the new stream, not the size of the buffer. After the two
// bytes are taken, nothing from the long written earlier may be returned.
TEST_F(StreamSerializerTest, StaleBytesOfAnEarlierStreamAreNotRead) {
  S serializer(nullptr, 64);
  serializer.WriteLong(0x0102030405060708);
  serializer.SetBytes({1, 2});
  serializer.ReadUShort();
  EXPECT_THROW(serializer.ReadByte(), Base::FormatException);
}

TEST_F(StreamSerializerTest, LinksArePermanentOrTemporary) {
  DataLinker<S> linker;
  auto first = std::make_shared<Node>();
  auto second = std::make_shared<Node>();
  linker.AddLink(first);
  linker.AddLink(second);
  // Adding the same object again changes nothing: it keeps its index and the linker still has two
  // objects.
  linker.AddLink(first);
  // Permanent links get the odd ids 1, 3, 5 and so on, and the buffer index is twice the id plus
  // one: 1 gives 3 and 3 gives 7. The odd index sets a link apart from the even indexes of free
  // objects.
  EXPECT_EQ(first->BufferIndex(), 3);
  EXPECT_EQ(second->BufferIndex(), 7);
  EXPECT_EQ(linker.Objects().size(), 2u);
  EXPECT_EQ(linker.Get(1), first);
  EXPECT_EQ(linker.Get(3), second);

  auto five = std::make_shared<Node>();
  auto minusOne = std::make_shared<Node>();
  linker.AddTemporaryLink(five, 5);
  linker.AddTemporaryLink(minusOne, -1);
  // A temporary id is doubled first, which keeps it clear of the odd permanent ids. 5 becomes link
  // 10 with index 21, and -1 becomes link -2 with index -3.
  EXPECT_EQ(five->BufferIndex(), 21);
  EXPECT_EQ(minusOne->BufferIndex(), -3);
  EXPECT_EQ(linker.Get(10), five);
  EXPECT_EQ(linker.Get(-2), minusOne);
  // 5 is the temporary id as the caller gave it, not the link id it is stored under, and as a
  // permanent id it has not been handed out yet.
  EXPECT_THROW(linker.Get(5), Base::KeyNotFoundException);
  EXPECT_THROW(linker.Get(12), Base::KeyNotFoundException);

  // An object's held objects follow it.
  DataLinker<S> collecting;
  auto owner = std::make_shared<Node>();
  owner->Held = {std::make_shared<Node>(), std::make_shared<Node>()};
  collecting.AddLink(owner);
  EXPECT_EQ(collecting.Objects(),
            (std::vector<S::ObjectPointer>{owner, owner->Held[0], owner->Held[1]}));

  DataLinkerUtil::Add(collecting, std::vector<std::shared_ptr<Node>>{});
  EXPECT_EQ(collecting.Objects().size(), 3u);

  // Removing leaves later links where they were.
  collecting.RemoveLink(owner->Held[0]);
  EXPECT_EQ(owner->Held[0]->BufferIndex(), 0);
  // The second held object keeps id 5 after the removal of id 3. Ids already written into streams
  // would otherwise lead to another object.
  EXPECT_EQ(collecting.Get(5), owner->Held[1]);
}

TEST_F(StreamSerializerTest, TooBigTemporaryIdsAreLoggedAndNotLinked) {
  DataLinker<S> linker;
  auto node = std::make_shared<Node>();
  // Doubling 2 to the power of 30 gives 2 to the power of 31, one more than a 32-bit signed
  // integer can hold. The linker logs this and leaves the object unlinked instead of throwing.
  linker.AddTemporaryLink(node, 1 << 30);
  EXPECT_TRUE(ExpectLog("Linker error. 1073741824 is too big!"));
  EXPECT_EQ(node->BufferIndex(), 0);
}

TEST_F(StreamSerializerTest, LinkedObjectsTravelByReference) {
  auto linker = std::make_shared<DataLinker<S>>();
  auto shared = std::make_shared<Node>();
  shared->Value = 5;
  auto temporary = std::make_shared<Node>();
  linker->AddLink(shared);
  linker->AddTemporaryLink(temporary, -4);
  const std::int32_t sharedIndex = shared->BufferIndex();

  auto holder = std::make_shared<Node>();
  holder->Next = shared;
  S serializer(NodeTypes(), 16);
  serializer.SetLinker(linker);
  const Bytes bytes = serializer.Serialize(holder);
  // A linked object's index is its link and must survive the write, whereas the index of a free
  // object goes back to 0.
  EXPECT_EQ(shared->BufferIndex(), sharedIndex);

  S reader(NodeTypes(), 16);
  reader.SetLinker(linker);
  auto back = StreamSerializerExtensions::Deserialize<Node>(reader, bytes);
  // The reader returns the very instance from the linker, not a copy. This works because both
  // sides use the same linker.
  EXPECT_EQ(back->Next, shared);

  holder->Next = temporary;  // a negative temporary link is a link too, not a free object
  auto viaTemporary =
      StreamSerializerExtensions::Deserialize<Node>(reader, serializer.Serialize(holder));
  EXPECT_EQ(viaTemporary->Next, temporary);
  // The id -4 becomes link -8, and twice that plus one is -15. It has to be unchanged after the
  // write.
  EXPECT_EQ(temporary->BufferIndex(), -15);

  // With force the linked object itself is copied with its content; its links stay shared.
  shared->Next = temporary;
  auto copy = StreamSerializerExtensions::NewCopy(serializer, shared);
  EXPECT_NE(copy, shared);
  EXPECT_EQ(copy->Value, 5);
  EXPECT_EQ(copy->Next, temporary);
  // Copying the linked object itself needs a stream index for a while, so its link index has to be
  // put back at the end.
  EXPECT_EQ(shared->BufferIndex(), sharedIndex);
  Unlink({shared, holder});
}

TEST_F(StreamSerializerTest, AssetTypesAreMadeByTheEngine) {
  auto types = std::make_shared<TypeCreatorStreamEngine<S>>();
  types->AddType<Config>(1);
  S serializer(types, 16);
  auto original = Platform::ScriptableObject::CreateInstance<Config>();
  original->Level = 8;
  // The pointer shares an empty owner, so it does not own the asset and will not delete it.
  // `original` has to outlive `view`.
  std::shared_ptr<Config> view(std::shared_ptr<void>(), original.Get());
  auto copy = StreamSerializerExtensions::NewCopy(serializer, view);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Level, 8);
  // The reference is true only for an asset the engine knows, which a plainly constructed `Config`
  // would not satisfy.
  EXPECT_TRUE(Platform::Ref<Config>(copy.get()));  // a live engine asset
}

TEST_F(StreamSerializerTest, TheFacadeNeedsAnInitialisedService) {
  EXPECT_THROW(EngineStreamSerializerUtil::Serialize(nullptr), Base::InvalidOperationException);
  {
    // The facade works through the service's current instance, which exists after `Initialize` and
    // is gone when the service is destroyed at the end of this block.
    StreamSerializerService<S> service(std::make_shared<S>(NodeTypes(), 64));
    service.Initialize();
    auto node = std::make_shared<Node>();
    node->Value = 21;
    auto copy = EngineStreamSerializerUtil::NewCopy(node);
    EXPECT_EQ(copy->Value, 21);
    const Bytes bytes = EngineStreamSerializerUtil::Serialize(node);
    EXPECT_EQ(EngineStreamSerializerUtil::Deserialize<Node>(bytes)->Value, 21);
  }
  EXPECT_EQ(StreamSerializerService<S>::Instance(), nullptr);
}

}  // namespace
}  // namespace Quarn::Serialization
