/*
 * Feeds small update files to the reader and checks how many rows land in each of the five stores,
 * and which error text comes back. read() writes the bytes to a file, reads them into a fresh
 * working set and keeps the row counts even when the reading fails. The inputs are put together
 * from one-row sections, so a case shows which section was the last to be taken.
 */
#include "import/file_reader.h"

#include <array>

#include "tests/support/fixtures.h"

namespace exchange {
namespace {

using namespace support;

// Each constant is a heading and one row. A row needs all its columns even when they are empty:
// six tabs give the seven fields of a nutrient.
const std::string nutrients = "###' yingyangsu\r\nCP\t\t\t\t\t\t\r\n";
const std::string standards = "###' biaozhun\r\nS01\t\t\t\t\t\r\n";
const std::string standard_rows = "###' biaozhun_yingyangsu\r\nS01\tCP\t1\t\t\t\t\t\t\r\n";
const std::string materials = "###' yuanliao\r\nY01\t\t\t\t\t\t\t\t\t\t\t\r\n";
const std::string material_rows = "###' yuanliao_yingyangsu\r\nY01\tCP\t12.5\r\n";

class ReaderTest : public sqlite_test {
 protected:
  std::string read(const std::string& bytes) {
    write_bytes(db.path("in.txt"), bytes);
    working_set rows(db.services());
    auto error = read_update_file(db.path("in.txt"), rows);
    counts = {rows.ids_a.rowcount(), rows.ids_b.rowcount(), rows.ids_c.rowcount(),
              rows.ids_d.rowcount(), rows.ids_e.rowcount()};
    return error;
  }

  std::array<int, 5> counts{};
};

// Sections may be missing but not come back: after the raw materials a heading for standards ends
// the reading, and the rows behind it are ignored. An unknown heading or an empty line also ends
// it, without an error. So a misspelt first heading yields no rows and an empty error text.
TEST_F(ReaderTest, TakesSectionsInOrderUntilSomethingEndsTheReading) {
  const struct {
    const char* what;
    std::string bytes;
    std::array<int, 5> counts;
  } cases[] = {
      {"no end marker",
       nutrients + standards + standard_rows + materials + material_rows,
       {1, 1, 1, 1, 1}},
      {"raw materials only", nutrients + materials + material_rows, {1, 0, 0, 1, 1}},
      {"no nutrients", standards + standard_rows, {0, 1, 1, 0, 0}},
      {"any bytes in the header", std::string("\xFF\0\x81\r\n", 5) + nutrients, {1, 0, 0, 0, 0}},
      {"lone LFs", "//\n###' yuanliao_yingyangsu\nY\tA\t1\nY\tB\t2\n", {0, 0, 0, 0, 2}},
      {"any fifth character", "###'-yuanliao_yingyangsu\r\nY\tA\t1\r\n", {0, 0, 0, 0, 1}},
      {"out of order", nutrients + materials + standards + material_rows, {1, 0, 0, 1, 0}},
      {"after the end marker",
       nutrients + update_file("###' 全文结束\n") + standards,
       {1, 0, 0, 0, 0}},
      {"empty line in a section", nutrients + standards + "\r\n" + standard_rows, {1, 1, 0, 0, 0}},
      {"empty first line", "\r\n" + nutrients, {}},
      {"empty file", "", {}},
      {"no blank in the marker", "###'yingyangsu\r\n" + standards, {}},
      {"blank behind the name", "###' yingyangsu \r\n" + standards, {}},
      {"other letter case", "###' Yingyangsu\r\n" + standards, {}},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(read(test.bytes), "") << test.what;
    EXPECT_EQ(counts, test.counts) << test.what;
  }
}

TEST_F(ReaderTest, ErrorTextNamesTheSectionAndTheLine) {
  // The code is 0 for a heading without rows, otherwise minus the number of the bad row within its
  // section: S02 is the second standard, hence -2. The last case has all three columns but no line
  // end, which makes the row bad.
  const std::pair<std::string, const char*> cases[] = {
      {"###' yingyangsu\r\n" + standards, "数据错误! 营养素数据不存在或发生错误! code = 0"},
      {standards + "S02\r\n", "数据错误! 饲养标准数据不存在或发生错误! code = -2"},
      {"###' biaozhun_yingyangsu\r\n\r\n", "数据错误! 饲养标准明细数据不存在或发生错误! code = 0"},
      {"###' yuanliao\r\nx\r\n", "数据错误! 原料数据不存在或发生错误! code = -1"},
      {material_rows + "Y01\tCa\t1", "数据错误! 原料明细数据不存在或发生错误! code = -2"},
  };
  for (const auto& [bytes, error] : cases) EXPECT_EQ(read(bytes), error);
}

TEST_F(ReaderTest, MissingFileOrFolderCannotBeOpened) {
  working_set rows(db.services());
  EXPECT_EQ(read_update_file(db.path("missing.txt"), rows), "文件打开错误");
  EXPECT_EQ(read_update_file(db.path(""), rows), "文件打开错误");
}

}  // namespace
}  // namespace exchange
