/*
 * Feeds short CSV texts to CsvReader and CsvSerializer and pins which cells reach which callback,
 * and in what order. The early tests drive a CsvReader by hand; it has to be advanced with Read()
 * before a record can be taken from it. The middle tests hand a reader or raw text to the row,
 * column and span helpers. The later ones build a tree of schemes, where a root makes objects from
 * rows and its child schemes read further cells of the same table, then run it through ReadCsv.
 * Callbacks append to local vectors, so most expectations compare a whole trace and a changed call
 * order fails them too.
 */
#include "framework/storage/serialization/CsvSerializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/storage/serialization/DefaultNamedTypeCreator.h"
#include "tests/framework/storage/StorageTestTypes.h"

namespace Quarn::StorageTests {
namespace {

using Serialization::CsvReader;
using Serialization::Fon::CsvSerializer;
using Row = CsvSerializer::Row;

// gtest builds a new fixture for each test, so Register() runs again before each test body and has
// to bear repeated calls within one process.
class CsvTest : public ::testing::Test {
 protected:
  void SetUp() override { Register(); }
};

// Collects the whole table with the header as element 0. The header is put in front after the loop
// because it comes in with the first Read(), which takes Row() from 0 straight to 2.
std::vector<Row> AllRecords(const std::string& text) {
  CsvReader reader = CsvSerializer::CreateReader(text);
  std::vector<Row> records;
  while (reader.Read()) records.push_back(reader.CurrentRecord());
  records.insert(records.begin(), reader.HeaderRecord());
  return records;
}

TEST_F(CsvTest, ReaderSplitsRecordsAndQuotedFields) {
  // One text covers four rules: the leading byte-order mark is dropped, the empty line gives no
  // record, a doubled quote becomes one, and a bare \n inside quotes comes back as \r\n. The comma
  // that ends the Dog line still yields a last, empty field.
  EXPECT_EQ(AllRecords("\xEF\xBB\xBFName,Note\r\n\r\nCat,\"a, \"\"b\"\"\nc\"\nDog,\n"),
            (std::vector<Row>{{"Name", "Note"}, {"Cat", "a, \"b\"\r\nc"}, {"Dog", ""}}));
  // A lone \r ends a record, and the last record needs no line end.
  EXPECT_EQ(AllRecords("H\rx\ry"), (std::vector<Row>{{"H"}, {"x"}, {"y"}}));
  // A quote opens a quoted field only at the field's start; inside an unquoted field it is an
  // ordinary character.
  EXPECT_EQ(AllRecords("a\"b,c\n"), (std::vector<Row>{{"a\"b", "c"}}));

  CsvReader reader = CsvSerializer::CreateReader("H1,H2\nx,y\nz,w\n");
  EXPECT_EQ(reader.Row(), 0);
  // There is no current record before the first Read(), and asking for one throws instead of
  // returning an empty row.
  EXPECT_THROW(reader.CurrentRecord(), Base::InvalidOperationException);
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.Row(), 2);  // the header record and the first record
  // Fields count from 0, so index 2 is one past the end of a record with two fields.
  EXPECT_THROW(reader.GetField(2), Base::IndexOutOfRangeException);
  ASSERT_TRUE(reader.Read());
  EXPECT_FALSE(reader.Read());
  // The failed Read() leaves Row() at the header plus two records, yet the last record is no
  // longer available.
  EXPECT_EQ(reader.Row(), 3);
  EXPECT_FALSE(reader.HasRecord());

  // The two malformed shapes are a quote still open at the end of the text and characters between
  // a closing quote and the next comma.
  for (const char* bad : {"H\n\"open", "H\n\"closed\"late,x"}) {
    CsvReader broken = CsvSerializer::CreateReader(bad);
    // The whole loop sits inside the macro because the exception may come from any Read(), not
    // just the first.
    EXPECT_THROW(while (broken.Read()){}, Base::FormatException) << bad;
  }
}

TEST_F(CsvTest, RowLoopSetsParameterColumnsOfEachObject) {
  CsvReader reader = CsvSerializer::CreateReader("Name,Speed,Weight\nCat,2,3\nDog,,5");
  std::vector<std::string> calls;
  // The last two arguments, 1 and 2, bound the parameter columns and both ends count: Speed is
  // column 1 and Weight column 2. Name, column 0, is used only by the factory.
  auto objects = CsvSerializer::ReadObjectsFromRowsWithParamsInColumns<Meal>(
      reader,
      [](CsvReader& r) {
        auto meal = std::make_shared<Meal>();
        meal->Name = r.GetField(0);
        return meal;
      },
      [&](Meal& meal, const std::string& header, const std::string& cell) {
        // Dog's empty Speed still arrives here, as "Dog.Speed=", so a callback has to cope with
        // empty cells itself.
        calls.push_back(meal.Name + "." + header + "=" + cell);
      },
      {}, std::nullopt, false, 1, 2);
  EXPECT_EQ(objects.size(), 2u);
  EXPECT_EQ(calls, (std::vector<std::string>{"Cat.Speed=2", "Cat.Weight=3",
                                             "Dog.Speed=", "Dog.Weight=5"}));

  // A table with a header and no data gives an empty list, not an exception.
  CsvReader empty = CsvSerializer::CreateReader("Name,Speed\n");
  EXPECT_TRUE((CsvSerializer::ReadObjectsFromRows<Meal>(
                   empty, [](CsvReader&) { return std::make_shared<Meal>(); },
                   [](CsvReader&, const Row&, Meal&) {})
                   .empty()));
}

TEST_F(CsvTest, HeadersForEveryItemTakeNamesFromTheObjectRow) {
  // Each object takes two rows here. "Meal,Name,Amount" makes the object and names its columns,
  // then ",Pie,2" supplies the values. The second meal's row puts Amount in column 1, so its 5
  // lands in Amount although that column held Name for the first meal. The file's own header has a
  // single column and could not supply these names.
  CsvReader reader = CsvSerializer::CreateReader("H\nMeal,Name,Amount\n,Pie,2\nMeal,Amount\n,5\n");
  CsvSerializer serializer;
  auto meals = serializer.ReadObjectsFromRowsWithParamsInColumns<Meal>(
      reader,
      [](CsvReader& r) { return r.GetField(0).empty() ? nullptr : std::make_shared<Meal>(); }, {},
      0, true, 1, std::nullopt);
  ASSERT_EQ(meals.size(), 2u);
  EXPECT_EQ(meals[0]->Name, "Pie");
  EXPECT_EQ(meals[0]->Amount, 2);
  EXPECT_EQ(meals[1]->Amount, 5);
}

TEST_F(CsvTest, ColumnHelpers) {
  // The record has one cell more than the header. Only columns 0 and 1 are visited, as the
  // header's width sets the limit.
  CsvReader reader = CsvSerializer::CreateReader("A,B\n1,2,3\n");
  reader.Read();
  std::vector<std::int32_t> columns;
  CsvSerializer::ReadColumnsToObject(
      reader, reader.HeaderRecord(),
      [&](std::int32_t c, const std::string&, const std::string&) { columns.push_back(c); }, {}, 0,
      std::nullopt);
  EXPECT_EQ(columns, (std::vector<std::int32_t>{0, 1}));

  // Each cell holds its own column number, so the values show where spans begin. Starting at
  // column 1 with two columns per span gives 1, 3 and 5; the last span has just one column left
  // and is created all the same.
  CsvReader spans = CsvSerializer::CreateReader("a,b,c,d,e,f\n0,1,2,3,4,5\n");
  spans.Read();
  std::vector<std::string> starts;
  CsvSerializer::ReadColumnsSpansToObject<std::string>(
      spans, spans.HeaderRecord(),
      [&](const std::string& value) {
        starts.push_back(value);
        return value;
      },
      [](std::int32_t, const std::string&, const std::string&, const std::string&) {}, {}, 1, 2);
  EXPECT_EQ(starts, (std::vector<std::string>{"1", "3", "5"}));

  // Rows count from 0 with the header included, and an index past the last row gives no value
  // instead of an empty row.
  EXPECT_EQ(CsvSerializer::GetColumnNames("A,B\nc,d\n", 0), (Row{"A", "B"}));
  EXPECT_EQ(CsvSerializer::GetColumnNames("A,B\nc,d\n", 1), (Row{"c", "d"}));
  EXPECT_FALSE(CsvSerializer::GetColumnNames("A,B\nc,d\n", 2).has_value());

  std::vector<std::string> pairs;
  CsvSerializer::ReadKeyValueLines(
      "Key,Value\na,1\nb,\nc,3\n",
      [&](const std::string& k, const std::string& v) { pairs.push_back(k + v); });
  // The header line is not reported, and neither is "b", whose value is empty.
  EXPECT_EQ(pairs, (std::vector<std::string>{"a1", "c3"}));

  // Row 2 supplies the names, so the rows above it are passed over, and the end row 5 is excluded:
  // rows 3 and 4 are reported. The headers still count from column 0, so headers[1] is "P", while
  // the values begin at column 1. With column Q left out, row 3 hands over only "3", which is why
  // the first and last value are the same.
  std::vector<std::string> rows;
  CsvSerializer::ReadColumnsWithCallback(
      "H,X,Y\nignored,1,2\nnames,P,Q\nr1,3,4\nr2,5,6\nr3,7,8\n",
      [&](std::int32_t index, const Row& headers, const Row& values) {
        rows.push_back(std::to_string(index) + ":" + headers[1] + values[0] + values.back());
      },
      2, 5, 1, std::nullopt, {"Q"});
  EXPECT_EQ(rows, (std::vector<std::string>{"3:P33", "4:P55"}));
}

TEST_F(CsvTest, RowObjectsWithSubRows) {
  // Rows with an empty first cell belong to the named row above. ",early" comes before any name,
  // so it has no owner.
  CsvReader reader = CsvSerializer::CreateReader("Name,Value\n,early\nA,1\n,a1\n,a2\nB,2\n");
  std::vector<std::string> events;
  std::vector<std::string> context;
  auto objects = CsvSerializer::ReadMultipleRowObjects<Meal, std::vector<std::string>>(
      reader, context, 0,
      [](const std::string& name) {
        auto meal = std::make_shared<Meal>();
        meal->Name = name;
        return meal;
      },
      [](CsvReader&, Meal&) {},
      [&](const std::shared_ptr<Meal>& meal, std::vector<std::string>& rows) {
        // The group callback runs with a null object for rows that precede the first named one.
        std::string line = meal == nullptr ? "none" : meal->Name;
        for (const auto& r : rows) line += "," + r;
        events.push_back(line);
        // The same context vector serves all groups, so it has to be emptied here. Without this,
        // A's event would read "A,early,a1,a2".
        rows.clear();
      },
      [](CsvReader& r, std::vector<std::string>& rows) { rows.push_back(r.GetField(1)); });
  EXPECT_EQ(objects.size(), 2u);
  // A named row's own cells do not go to the sub-row callback: neither "1" nor "2" shows up. B has
  // no sub-rows and its group is still closed once, at the end of the table.
  EXPECT_EQ(events, (std::vector<std::string>{"none,early", "A,a1,a2", "B"}));

  // Here each row goes to exactly one of two callbacks: named rows to the object reader, rows
  // without a name to the level reader, in table order.
  CsvReader levels = CsvSerializer::CreateReader("Name,Value\nA,1\n,x\nB,2\n");
  std::vector<std::string> levelReads;
  auto rowObjects = CsvSerializer::ReadRowObjects<Meal>(
      levels, 0, [](const std::string&) { return std::make_shared<Meal>(); },
      [&](CsvReader& r, Meal&) { levelReads.push_back("obj" + r.GetField(1)); },
      [&](CsvReader& r) { levelReads.push_back("level" + r.GetField(1)); });
  EXPECT_EQ(rowObjects.size(), 2u);
  EXPECT_EQ(levelReads, (std::vector<std::string>{"obj1", "levelx", "obj2"}));
}

TEST_F(CsvTest, ObjectsInColumnsCopyEmptyCellsFromTheLeft) {
  CsvSerializer serializer;
  // The table is turned on its side: each column from L1 on is an object and each row a field. An
  // empty cell takes the value to its left, so Amount reads 2, 2, 4 and Name reads a, b, b.
  auto meals = serializer.ReadColumnLeveledObjects<Meal>(
      "Field,L1,L2,L3\nAmount,2,,4\nName,a,b,\n", [] { return std::make_shared<Meal>(); }, 1, 2);
  ASSERT_EQ(meals.size(), 3u);
  EXPECT_EQ(meals[0]->Amount, 2);
  EXPECT_EQ(meals[1]->Amount, 2);
  EXPECT_EQ(meals[2]->Amount, 4);
  EXPECT_EQ(meals[2]->Name, "b");
}

TEST_F(CsvTest, KeyValueRowsAndColumnSets) {
  CsvSerializer serializer;
  auto food = std::make_shared<Food>();
  // Data rows count from 1 after the header and the end row is included, so 1 to 3 covers Price,
  // Stock and Kind.
  serializer.ReadObject(food, "Key,Value\nPrice,3\nStock,\nKind,fruit\nVip,true\n", 1, 3);
  EXPECT_EQ(food->Price, 3);
  EXPECT_EQ(food->Kind, "fruit");
  EXPECT_FALSE(food->Vip);  // data row 4 is past the end row

  // Rows are matched to this list by position, not by name. The null entry uses up the "Skip" row;
  // without it, Milk's meals would go to the wrong object.
  std::vector<std::shared_ptr<Serialization::INamedSerializable>> foods = {
      std::make_shared<Food>(), nullptr, std::make_shared<Food>()};
  // The names are in row 1, below "Top". From column 1 on, each pair of columns fills one Meal, so
  // Apple gets pie/1 and juice/2.
  CsvSerializer::ReadColumnSetsToPropertyOfObjects<Meal>(
      "Top\nFood,Name,Amount,Name,Amount\nApple,pie,1,juice,2\nSkip,x,1,y,2\nMilk,shake,3,,\n",
      foods, "Meals",
      [](std::string_view,
         const Base::Reflection::Type*&) -> std::shared_ptr<Serialization::INamedSerializable> {
        return std::make_shared<Meal>();
      },
      2, std::nullopt, std::nullopt, 1, 2, {}, {});
  const auto& apple = dynamic_cast<Food&>(*foods[0]).Meals;
  ASSERT_EQ(apple.size(), 2u);
  EXPECT_EQ(apple[1]->Name, "juice");
  EXPECT_EQ(apple[1]->Amount, 2);
  const auto& milk = dynamic_cast<Food&>(*foods[2]).Meals;
  // Milk's second pair is empty and still produces a Meal, with its fields left at their defaults.
  ASSERT_EQ(milk.size(), 2u);
  EXPECT_EQ(milk[0]->Amount, 3);
  EXPECT_EQ(milk[1]->Name, "");
}

// The cafe's ingredient table read with a row scheme and a span child.
TEST_F(CsvTest, SchemesReadTheIngredientTable) {
  std::vector<std::string> events;
  CsvSerializer::ReadObjectsFromRowsScheme<Food> root;
  // Both ends count: columns 1 to 3 are Price, Stock and Vip. Column 0 goes to DataConstructor as
  // the name.
  root.ParameterColumnStart = 1;
  root.ParameterColumnEnd = 3;
  root.DataConstructor = [&](const std::string& name) {
    events.push_back("make " + name);
    return std::make_shared<Food>();
  };
  // Setting this hook replaces the normal assignment, so it has to pass the value on to the
  // serializer itself. Vip is only logged and the Food's member stays as it was.
  root.SetParam = [&](auto& scheme, Food& food, const std::string& name, const std::string& value) {
    events.push_back(name + "=" + value);
    if (name != "Vip") scheme.CsvSerializer->SetParam(food, name, value);
  };
  auto meals = std::make_shared<CsvSerializer::ColumnSpanToArrayScheme<Meal>>();
  // No span size or end column is set, so one span runs from column 4 to the last column and each
  // row gets a single Meal.
  meals->ColumnStart = 4;
  meals->CreateSpan = [&](const std::string& value) {
    events.push_back("span " + value);
    return std::make_shared<Meal>();
  };
  // Called for each column of the span, including the first one, whose value CreateSpan has
  // already received. That is how the name grows from "pie" to "piejuice".
  meals->OnSpanItemAdd = [&](std::int32_t column, const std::string& header,
                             const std::string& value, const std::shared_ptr<Meal>& meal) {
    events.push_back(std::to_string(column) + " " + header + " " + value);
    meal->Name += value;
  };
  meals->OnReadFinished = [&](auto& scheme, const std::vector<std::shared_ptr<Meal>>& spans) {
    // The parent item is the Food of the row being read. The template keyword is required because
    // the type of scheme is a deduced parameter.
    scheme.template GetParentItem<std::shared_ptr<Food>>()->Meals = spans;
  };
  root.Schemes = {meals};
  std::vector<std::shared_ptr<Food>> foods;
  root.OnReadFinished = [&](auto&, const std::vector<std::shared_ptr<Food>>& all) { foods = all; };

  CsvSerializer::ReadCsv(root,
                         "Name,Price,Stock,Vip,Meal A,Meal B\nApple,3,10,0,pie,juice\n"
                         "Milk,2,5,1,shake,\n");
  // Within a row the order is constructor, child schemes, then parameters. A child therefore finds
  // the Food's Price and Stock still unset.
  EXPECT_EQ(events, (std::vector<std::string>{"make Apple", "span pie", "4 Meal A pie",
                                              "5 Meal B juice", "Price=3", "Stock=10", "Vip=0",
                                              "make Milk", "span shake", "4 Meal A shake",
                                              "5 Meal B ", "Price=2", "Stock=5", "Vip=1"}));
  ASSERT_EQ(foods.size(), 2u);
  EXPECT_EQ(foods[0]->Price, 3);
  EXPECT_EQ(foods[1]->Stock, 5);
  ASSERT_EQ(foods[0]->Meals.size(), 1u);
  EXPECT_EQ(foods[0]->Meals[0]->Name, "piejuice");
}

TEST_F(CsvTest, RowsWithoutAnObjectStillRunTheChildren) {
  CsvSerializer::ReadObjectsFromRowsScheme<Food> root;
  // A null result means the row has no object. Its parameters are then skipped, so "Price2" is
  // missing below, but the child schemes run as for other rows.
  root.DataConstructor = [](const std::string& name) {
    return name.empty() ? nullptr : std::make_shared<Food>();
  };
  std::vector<std::string> params;
  root.SetParam = [&](auto&, Food&, const std::string& name, const std::string& value) {
    params.push_back(name + value);
  };
  auto cell = std::make_shared<CsvSerializer::ReadCellScheme>();
  cell->ObjectColumn = 1;
  std::vector<bool> parents;
  cell->OnReadFinished = [&](CsvSerializer::ReadCellScheme& scheme, const std::string&) {
    // Children must expect a null parent; it is null here for the row ",2".
    parents.push_back(scheme.GetParentItem<std::shared_ptr<Food>>() != nullptr);
  };
  root.Schemes = {cell};
  CsvSerializer::ReadCsv(root, "Name,Price\nA,1\n,2\nB,3\n");
  EXPECT_EQ(parents, (std::vector<bool>{true, false, true}));
  // No parameter range is set, and the Name column is still not reported as a parameter.
  EXPECT_EQ(params, (std::vector<std::string>{"Price1", "Price3"}));
  // After the read, the scheme keeps the last cell it took.
  EXPECT_EQ(cell->CurrentItem, "3");
}

TEST_F(CsvTest, RowLevelledObjectsGroupTheirRows) {
  // A group goes on while the name is empty or repeats the current one. A's three rows x, y and z
  // thus share one Food, and DataConstructor runs once for each group, not for each row.
  Serialization::Fon::ReadRowLeveledScheme<Food> root;
  std::vector<std::string> names;
  root.DataConstructor = [&](const std::string& name) {
    names.push_back(name);
    auto food = std::make_shared<Food>();
    food->Kind = name;
    return food;
  };
  auto rows = std::make_shared<CsvSerializer::ReadObjectsFromRowsScheme<Meal>>();
  rows->DataConstructor = [](const std::string&) { return std::make_shared<Meal>(); };
  rows->SetParam = [](auto& scheme, Meal& meal, const std::string&, const std::string& value) {
    meal.Name = scheme.template GetParentItem<std::shared_ptr<Food>>()->Kind + value;
  };
  std::vector<std::string> groups;
  // The nested scheme finishes once per group with only that group's meals, so the list starts
  // afresh for B.
  rows->OnReadFinished = [&](auto&, const std::vector<std::shared_ptr<Meal>>& meals) {
    std::string group;
    for (const auto& meal : meals) group += meal->Name + " ";
    groups.push_back(group);
  };
  root.Schemes = {rows};
  CsvSerializer::ReadCsv(root, "Name,Value\nA,x\n,y\nA,z\nB,w\n");
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(groups, (std::vector<std::string>{"Ax Ay Az ", "Bw "}));
}

TEST_F(CsvTest, ReadCellWithoutReadingTheRowLeavesTheReader) {
  Serialization::Fon::ReadObjectsFromRowsWithChildrenScheme<Food> root;
  root.DataConstructor = [](const std::string&) { return std::make_shared<Food>(); };
  std::vector<std::string> seen;
  // ReadRow is left unset here and set on the second cell scheme. Had this one moved the reader
  // on, the second would report "b2" next to "a1".
  auto first = std::make_shared<CsvSerializer::ReadCellScheme>();
  first->ObjectColumn = 1;
  first->OnReadFinished = [&](auto&, const std::string& cell) { seen.push_back("a" + cell); };
  auto second = std::make_shared<CsvSerializer::ReadCellScheme>();
  second->ObjectColumn = 1;
  second->ReadRow = true;
  second->OnReadFinished = [&](auto&, const std::string& cell) { seen.push_back("b" + cell); };
  root.Schemes = {first, second};
  std::size_t count = 0;
  root.OnReadFinished = [&](auto&, const std::vector<std::shared_ptr<Food>>& all) {
    count = all.size();
  };
  CsvSerializer::ReadCsv(root, "Name,Value\nA,1\nB,2\n");
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
  EXPECT_EQ(count, 2u);
}

TEST_F(CsvTest, ReadersBuiltOnSchemes) {
  // The creator turns the first column into a type, so the text "Food" in each row decides which
  // class is made.
  CsvSerializer serializer(std::make_shared<Serialization::DefaultNamedTypeCreator>(), {});
  auto foods = serializer.ReadObjectsFromRows<Food>("Type,Price,Kind\nFood,3,fruit\nFood,4,\n");
  ASSERT_EQ(foods.size(), 2u);
  EXPECT_EQ(foods[0]->Price, 3);
  EXPECT_EQ(foods[1]->Kind, "");

  CsvSerializer byName(
      std::make_shared<Serialization::CallbackNamedTypeCreator>(
          [](std::string_view name,
             const Base::Reflection::Type*&) -> std::shared_ptr<Serialization::INamedSerializable> {
            // An empty name yields no object, which lets the row ",L,,5" count as a further level
            // of A.
            if (name.empty()) return nullptr;
            auto food = std::make_shared<Food>();
            food->Kind = std::string(name);
            return food;
          }),
      {});
  // Column 0 names the object, column 1 the level, and the parameters start at column 2. A's
  // second level has no Price and takes 1 from the first. Copying stops at an object's border: B's
  // empty Stock does not become A's 5.
  auto objects = byName.ReadRowLeveledObjects<Food, Food>(
      "Name,Level,Price,Stock\nA,L,1,2\n,L,,5\nB,L,7,\n",
      [&](const std::shared_ptr<Food>& food, const std::vector<std::shared_ptr<Food>>& all) {
        // This list holds the levels of the given food alone: two for A, one for B.
        food->Levels = all;
      },
      0, 1, 2, std::nullopt, {}, true);
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[1]->Kind, "B");
  ASSERT_EQ(objects[0]->Levels.size(), 2u);
  EXPECT_EQ(objects[0]->Levels[1]->Price, 1);  // copied from the level before
  EXPECT_EQ(objects[0]->Levels[1]->Stock, 5);
  ASSERT_EQ(objects[1]->Levels.size(), 1u);
  EXPECT_EQ(objects[1]->Levels[0]->Stock, 0);  // a first level's empty cell stays unset

  auto callbacks = CsvSerializer::ReadCallbacks{std::make_shared<
      Serialization::NamedSerializerReadCallback>([](Serialization::NamedSerializer&,
                                                     Serialization::INamedSerializable& object,
                                                     std::string_view name,
                                                     const std::optional<std::string>&) {
    // A default result leaves the field to the normal reading. The result with true below marks it
    // as handled, so the cell's 3 does not overwrite the 100.
    if (name != "Price") return Serialization::ReadFieldResult{};
    dynamic_cast<Food&>(object).Price = 100;
    return Serialization::ReadFieldResult{true, Serialization::NamedSerializer::ErrorCode::None};
  })};
  // The factory ignores the type name, so the unknown "x" still gives a Food.
  auto priced = CsvSerializer::ReadObjectsFromRows<Food>(
      "Type,Price\nx,3\n",
      [](std::string_view,
         const Base::Reflection::Type*&) -> std::shared_ptr<Serialization::INamedSerializable> {
        return std::make_shared<Food>();
      },
      0, {}, 1, std::nullopt, callbacks);
  ASSERT_EQ(priced.size(), 1u);
  EXPECT_EQ(priced[0]->Price, 100);
}

TEST_F(CsvTest, BadTablesEndTheRead) {
  CsvSerializer serializer(std::make_shared<Serialization::DefaultNamedTypeCreator>(), {});
  // A row shorter than the header ends the read with an exception; the missing cell is not taken
  // as empty.
  EXPECT_THROW(serializer.ReadObjectsFromRows<Food>("Type,Price\nFood\n"),
               Base::IndexOutOfRangeException);
  EXPECT_THROW(serializer.ReadObjectsFromRows<Food>("Type,Price\n\"Food,3\n"),
               Base::FormatException);
  // A scheme without a DataConstructor can be built, and fails only once ReadCsv runs it.
  CsvSerializer::ReadObjectsFromRowsScheme<Food> missing;
  EXPECT_THROW(CsvSerializer::ReadCsv(missing, "A\nb\n"), Base::InvalidOperationException);
}

}  // namespace
}  // namespace Quarn::StorageTests
