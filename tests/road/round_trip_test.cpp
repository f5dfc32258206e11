// Export and import together.

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/text/gbk.h"
#include "runtime/text/text.h"
#include "tests/support/fixtures.h"

namespace {

using namespace support;
using runtime::concat;
using runtime::engine;
using testing::IsSubsetOf;

// The parameter is the engine that exports; the other one imports.
class RoundTripTest : public engine_test {
 protected:
  // Exports the source, imports the file into the other engine and compares all rows. Stock and
  // library copies do not travel, so the source's stock is set to 0 after the export and its lib_
  // rows are dropped from the expectation.
  void expect_arrival_from(scratch_database& source) {
    ASSERT_EQ(import_steps(receiver.services()).merge_and_save(export_everything(source)), "");
    source.run("update yuanliao set kucun = 0");
    lines sent = source.everything();
    std::erase_if(sent, [](const std::string& row) { return row.starts_with("lib_"); });
    EXPECT_EQ(receiver.everything(), sent);
  }

  // Enters the code as a nutrient, as a material and as the pair of both, in that order because
  // the pair refers to the others. Values are bound, so a quote in a code cannot alter the
  // statement. The caller must commit.
  void add_item(const std::string& code, const std::string& name) {
    const runtime::value values[] = {code, name};
    for (const char* statement : {
             "insert into yingyangsu (yingyangsudaima, yingyangsuming) values (?, ?)",
             "insert into yuanliao (yuanliaodaima, yuanliaoming) values (?, ?)",
         }) {
      require(db.other_user().execute(statement, values).outcome);
    }
    const runtime::value pair[] = {code, code};
    require(db.other_user()
                .execute("insert into yuanliao_yingyangsu values (?, ?, 1.5)", pair)
                .outcome);
  }

  scratch_database receiver{GetParam() == engine::sqlite ? engine::postgresql : engine::sqlite};
};
ON_BOTH_ENGINES(RoundTripTest);

TEST_P(RoundTripTest, SampleDataArrivesEqualWithoutItsStock) {
  scratch_database sample(GetParam(), first_content::sample_data);
  expect_arrival_from(sample);
}

TEST_P(RoundTripTest, HostileCodesAndEveryGbkCharacterArriveUnchanged) {
  // The last three end in bytes that read as a backslash, "A" and "a".
  for (const char* code :
       {"'", "''",        "\"",        "\\", "a\\'", "\\n",  "?",   "'?'", ":name", "$1", "%",
        "_", "') or ('1", "';drop --", "/*", " x ",  "null", "// ", "###", "乗",    "丄", "乤"}) {
    add_item(code, concat("name ", code));
  }

  // The euro sign is added by hand because the loops build two-byte sequences only. Pairs that
  // from_gbk does not know are skipped.
  lines characters = {"€"};
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
      if (const auto character = runtime::from_gbk(bytes)) characters.push_back(*character);
    }
  }
  // Guards against a conversion that rejects most pairs and would leave little to test.
  ASSERT_GT(characters.size(), 21000);
  // Ten characters share a code, which keeps the number of rows down; the last code may be
  // shorter.
  for (std::size_t first = 0; first < characters.size(); first += 10) {
    std::string code;
    for (std::size_t i = first; i < std::min(first + 10, characters.size()); ++i)
      code += characters[i];
    add_item(code, code);
  }
  // The items were written over the other user's connection and are invisible to the export until
  // this commit.
  require(db.other_user().commit());
  expect_arrival_from(db);

  // A second import must find each of them again, in the tables and in the library.
  receiver.run("insert into lib_yuanliao (yuanliaodaima) select yuanliaodaima from yuanliao");
  // Makes each material differ from the file, so the second import has to find and update every
  // row by its code, and then its library copy.
  receiver.run("update yuanliao set ganwuzhi = 1");
  ASSERT_EQ(import_steps(receiver.services()).merge_and_save(db.path("all.txt")), "");
  EXPECT_EQ(receiver.rows("select * from lib_yuanliao"), db.rows("select * from yuanliao"));
}

class CutFileTest : public sqlite_test {};

TEST_F(CutFileTest, NeverStoresAValueThatTheWholeFileLacks) {
  const std::string whole = update_file(small_update);
  const auto stored_from = [&](std::size_t size) {
    // Each length starts from empty tables, so rows of an earlier cut cannot hide a loss. The
    // import's result is ignored, since a cut file may be refused or accepted.
    db.empty_data_tables();
    write_bytes(db.path("cut.txt"), whole.substr(0, size));
    import_steps(db.services()).merge_and_save(db.path("cut.txt"));
    return db.everything();
  };
  const lines all = stored_from(whole.size());
  // Makes sure that the whole file stores something; the subset checks below would otherwise say
  // little.
  ASSERT_EQ(all.size(), 11);
  for (std::size_t size = 0; size < whole.size(); ++size) {
    // Storing fewer rows is fine, altered ones are not: if a cut turned 87.5 into 87, the row
    // would be missing from the full set.
    ASSERT_THAT(stored_from(size), IsSubsetOf(all)) << "cut to " << size << " bytes";
  }
}

}  // namespace
