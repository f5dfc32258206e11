/*
 * Checks how a datastore reads rows from text, writes them to a database and fills itself from a
 * select. The import tests work on the rows alone, without a transaction. The UpdateTest cases run
 * once per engine: their rows use the product's transaction, while db.rows reads over a connection
 * of its own and so sees only what has been committed.
 */
#include "runtime/data/datastore.h"

#include <string>

#include "host/list_definitions.h"
#include "tests/support/fixtures.h"

namespace runtime {
namespace {

using namespace std::string_literals;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(ImportStringTest, KeepsBlanksNullsAndEveryDigit) {
  datastore rows(host::list_definition("d_list_biaozhun"));
  ASSERT_EQ(rows.importstring(update_file("S01| 仔猪 ||-2||0.12345\n")), 1);
  EXPECT_EQ(rows.getitemstring(1, "biaozhunming"), " 仔猪 ");
  EXPECT_EQ(rows.getitemstring(1, "fenlei"), std::nullopt);
  EXPECT_EQ(rows.getitemnumber(1, "paixuhao"), -2);
  EXPECT_EQ(rows.getitemnumber(1, "caishiliang"), 0.12345);
}

TEST(ImportStringTest, RefusesTheWholeTextAndNamesTheFirstBadLine) {
  // The list has six columns, and the first two lines hold five and seven fields. Near the end
  // come a GBK lead byte without its second byte, a NUL, and a line without CR LF. The s suffix
  // keeps the text behind the NUL, where a plain literal would stop.
  const std::string bad_lines[] = {
      "S\t\t\t1\t\r\n",        "S\t\t\t1\t\t2\t\r\n",    "S\t\t\t1.5\t\t2\r\n",
      "S\t\t\t1\t\t2,5\r\n",   "S\t\t\t1\t\t2 \r\n",     "S\t\t\t1\t\tnan\r\n",
      "S\t\t\t1\t\tinf\r\n",   "S\t\t\t1\t\t1e999\r\n",  "S\t\t\t1\t\t0x10\r\n",
      "S\t\xB8\t\t1\t\t2\r\n", "S\ta\0b\t\t1\t\t2\r\n"s, "S\t\t\t1\t\t2",
  };
  for (const auto& line : bad_lines) {
    datastore rows(host::list_definition("d_list_biaozhun"));
    EXPECT_EQ(rows.importstring("S\t\t\t1\t\t2\r\n" + line), -2) << line;
    EXPECT_EQ(rows.rowcount(), 0);
  }
}

class UpdateTest : public engine_test {
 protected:
  UpdateTest() {
    fill_small_mill(db);
    rows.settransobject(db.sqlca());
  }

  datastore rows{host::list_definition("d_list_yuanliao")};
};
ON_BOTH_ENGINES(UpdateTest);

TEST_P(UpdateTest, StoresRoundedDecimalsAndKeepsNullApartFromEmpty) {
  constexpr int count = 450;  // more than go into one statement
  for (int i = 0; i < count; ++i) {
    const row_number row = rows.insertrow();
    rows.setitem(row, "yuanliaodaima", "N" + std::to_string(i));
    rows.setitem(row, "beizhu", std::string_view());
    rows.setitem(row, "paixuhao", 1e9);
    rows.setitem(row, "danjia", 1.0005);
  }
  ASSERT_THAT(rows.update(), IsOk());
  EXPECT_THAT(db.rows("select count(*) from yuanliao"), ElementsAre("2")) << "before the commit";
  ASSERT_THAT(db.sqlca().commit(), IsOk());
  // Only the new rows lack kucun. In them beizhu was set to empty text and leibie was never set,
  // hence nothing against "null".
  EXPECT_EQ(db.rows("select beizhu, leibie, paixuhao, danjia from yuanliao where kucun is null"),
            lines(count, "|null|1000000000|1.001"));
}

TEST_P(UpdateTest, RetrievalThatFailsHalfwayLeavesNoRows) {
  const auto with_last_column = [](const char* expression) {
    return "with recursive n(i) as (select 1 union all select i + 1 from n where i < 9999) "
           "select 'a', 'b', 'c', 'd', 'e', 1, 'f', 2, 3, 4, 5, "s +
           expression + " from n";
  };
  // Both fail at row 5000 of 9999: there -9223372036854770808 - 5000 gives the lowest 64-bit
  // integer, -9223372036854775808, whose absolute value does not fit.
  const std::pair<const char*, const char*> cases[] = {
      {"case when i = 5000 then 'many' else '1' end", "peibishangxian"},
      {"abs(-9223372036854770808 - i)", db.is_sqlite() ? "overflow" : "out of range"},
  };
  for (const auto& [expression, error] : cases) {
    rows.setsqlselect(with_last_column(expression));
    EXPECT_THAT(rows.retrieve().message(), HasSubstr(error));
    EXPECT_EQ(rows.rowcount(), 0);
  }
}

}  // namespace
}  // namespace runtime
