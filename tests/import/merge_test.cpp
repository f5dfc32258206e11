/*
 * Merges small update files into a small database on both engines and checks the resulting rows,
 * the console and the error text. merge() runs one complete import with the given options and
 * saves it, so successive merges in a test build on each other. Most inputs are written with bars
 * between the columns, and calcium() supplies a complete file around one nutrient whose unit and
 * amounts vary. The options decide which columns of existing rows change and what happens when
 * units differ.
 */
#include "runtime/text/text.h"
#include "tests/support/fixtures.h"

namespace exchange {
namespace {

using namespace support;
using enum option;
using runtime::concat;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Merges are judged by what they leave in the database.
class MergeTest : public engine_test {
 protected:
  MergeTest() { fill_small_mill(db); }

  // The default policy rb_1 converts contents between units. The console text is copied because
  // the import object ends with this call.
  std::string merge(std::string_view text, const options& ticked = {rb_1}) {
    import_steps import(db.services(), ticked);
    auto error = import.merge_and_save(file(text));
    console = import.console.text;
    return error;
  }

  lines contents() { return db.rows("select * from yuanliao_yingyangsu"); }
  lines standard_rows() { return db.rows("select * from biaozhun_yingyangsu"); }
  lines units() { return db.rows("select danwei, danwei1 from yingyangsu where paixuhao = 2"); }

  // Calcium in `unit`, with one row for standard S01 and one for raw material Y02.
  static std::string calcium(std::string_view unit, std::string_view standard_amounts = "8|7|9",
                             std::string_view content = "3.3") {
    // The codes differ in case from one section to the next, so the file merges only if lookups
    // ignore case. The three standard amounts are the content, its lower limit and its upper
    // limit.
    return concat("###' yingyangsu\nca|钙|", unit, "|mg/d|2||矿物质\n",
                  "###' biaozhun\nS01|仔猪|猪|2||0.74\n", "###' biaozhun_yingyangsu\ns01|CA|",
                  standard_amounts, "|2|3|0|注\n", "###' yuanliao\nY02|豆粕|||||||89||0|35\n",
                  "###' yuanliao_yingyangsu\nY02|ca|", content, "\n");
  }

  std::string console;
};
ON_BOTH_ENGINES(MergeTest);

TEST_P(MergeTest, EachOptionGovernsItsOwnColumns) {
  const auto items = [](std::string_view text, std::string_view number) {
    const auto t = concat("|", text);
    const auto n = concat("|", number);
    return concat("###' yingyangsu\nN", t, t, t, n, t, t, "\n###' biaozhun\nS", t, t, n, t, n,
                  "\n###' yuanliao\nY", t, t, t, t, n, t, n, n, n, n, n,
                  "\n###' yuanliao_yingyangsu\nY|N", n, "\n");
  };
  // An option changes its own columns and leaves the others at the old value. Some columns follow
  // the file whatever is ticked, such as the last one of each of the first three tables. The
  // content of a raw material follows cbx_c6, not cbx_c5. The first case ticks no column option
  // and shows this baseline.
  const struct {
    option ticked;
    const char* table;
    const char* row;
  } cases[] = {
      {rb_3, "yingyangsu", "N|old|old|old|7|old|new"},
      {cbx_a1, "yingyangsu", "N|new|old|old|7|old|new"},
      {cbx_a2, "yingyangsu", "N|old|new|new|7|old|new"},
      {cbx_a3, "yingyangsu", "N|old|old|old|8|old|new"},
      {cbx_a4, "yingyangsu", "N|old|old|old|7|new|new"},
      {cbx_b1, "biaozhun", "S|new|old|7|old|8"},
      {cbx_b2, "biaozhun", "S|old|new|7|old|8"},
      {cbx_b3, "biaozhun", "S|old|old|8|old|8"},
      {cbx_b4, "biaozhun", "S|old|old|7|new|8"},
      {cbx_c1, "yuanliao", "Y|new|old|old|old|7|old|7|8|0|8|8"},
      {cbx_c2, "yuanliao", "Y|old|new|new|old|7|old|7|8|0|8|8"},
      {cbx_c3, "yuanliao", "Y|old|old|old|new|7|old|7|8|0|8|8"},
      {cbx_c4, "yuanliao", "Y|old|old|old|old|8|old|7|8|0|8|8"},
      {cbx_c5, "yuanliao", "Y|old|old|old|old|7|new|7|8|0|8|8"},
      {cbx_c6, "yuanliao", "Y|old|old|old|old|7|old|8|8|0|8|8"},
      {cbx_c5, "yuanliao_yingyangsu", "Y|N|7"},
      {cbx_c6, "yuanliao_yingyangsu", "Y|N|8"},
  };
  for (const auto& test : cases) {
    db.empty_data_tables();
    ASSERT_EQ(merge(items("old", "7"), {}), "") << "new rows take everything but the stock";
    // Apart from the first case no policy is ticked. The units "old" and "new" differ, but without
    // a policy that is no error.
    ASSERT_EQ(merge(items("new", "8"), {test.ticked}), "");
    EXPECT_THAT(db.rows(concat("select * from ", test.table)), ElementsAre(test.row));
  }
}

TEST_P(MergeTest, NullsAreCopiedButStockAndCodeStay) {
  // The file has a stock of 1 and the code in lower case, yet 320 and "Y01" stay. The name turns
  // null because cbx_c1 is ticked, as do columns that no option guards.
  ASSERT_EQ(merge("###' yuanliao\ny01|||||||||1||\n", {cbx_c1}), "");
  EXPECT_THAT(db.rows("select * from yuanliao where kucun = 320"),
              ElementsAre("Y01|null|能量|谷实|二级|2|null|2.42|null|320|null|null"));
}

TEST_P(MergeTest, ContentArrivesInTheCurrentUnit) {
  // One g/kg is 0.1 %, so 8.005 becomes 0.8005 and is rounded to three places, 0.801. The empty
  // lower limit stays null instead of turning into 0.
  ASSERT_EQ(merge(calcium("g/kg", "8.005||9"), {rb_1, cbx_a2}), "");
  EXPECT_EQ(standard_rows().at(0), "S01|Ca|0.801|null|0.9|2|3|0|注");
  EXPECT_EQ(contents().back(), "Y02|ca|0.33");
  EXPECT_THAT(units(), ElementsAre("%|g/d")) << "converted contents keep their unit's name";
  EXPECT_THAT(console, StartsWith("\r\n    【Ca】         g/kg       ==> %, *0.1\r\n"
                                  "        注意: 1 种营养素将要进行单位换算\r\n\r\n    营养素."));
}

TEST_P(MergeTest, WaitsForEachHeadingAndShowsItsResultAtOnce) {
  import_steps import(db.services());
  ASSERT_EQ(import.merge(file(calcium("g/kg"))), "");
  // The nutrients take five outputs, and the other four kinds two each: a heading, then its
  // result. The order matters, as a result must not appear ahead of its heading.
  EXPECT_EQ(import.console.manners,
            (lines{"queue", "utter", "queue", "queue", "say",  // nutrients
                   "say", "utter", "say", "utter", "say", "utter", "say", "utter"}));
}

TEST_P(MergeTest, UnitsThatDifferInCaseOnlyHaveTheRatioOne) {
  // Equal apart from case, the units need no entry in the ratio table. As nothing is converted,
  // cbx_a2 may store the new spelling, unlike after a real conversion.
  db.run("update yingyangsu set danwei = '克/kg' where yingyangsudaima = 'Ca'");
  ASSERT_EQ(merge(calcium("克/KG", "8|7|9", "0.0004"), {rb_1, cbx_a2}), "");
  EXPECT_THAT(console, HasSubstr("克/KG      ==> 克/kg, *1\r\n"));
  EXPECT_THAT(units(), ElementsAre("克/KG|mg/d"));
  EXPECT_EQ(contents().size(), 3) << "a content that rounds to 0 is not stored";
}

TEST_P(MergeTest, ThirdPolicyAndEmptyUnitsTakeContentsAsTheyAre) {
  // A differing unit passes without conversion under rb_3 or with no policy. An empty unit leaves
  // nothing to compare, so even the strict rb_2 lets it through.
  const std::pair<options, const char*> cases[] = {{{rb_3}, "g/kg"}, {{}, "g/kg"}, {{rb_2}, ""}};
  for (const auto& [ticked, unit] : cases) {
    // Resets the content, or the second and third merge would find the expected 8 already there.
    db.run("update biaozhun_yingyangsu set hanliang = 1");
    ASSERT_EQ(merge(calcium(unit), ticked), "");
    EXPECT_EQ(standard_rows().at(0), "S01|Ca|8|7|9|2|3|0|注");
    EXPECT_THAT(units(), ElementsAre("%|g/d"));
  }
}

TEST_P(MergeTest, UnitTroubleEndsTheMerge) {
  // A ratio has to be above zero: 0, -1 and null end in the same error.
  db.run(
      "insert into danwei_huansuan values ('x10', '%', 10), ('zero', '%', 0), "
      "('minus', '%', -1), ('none', '%', null)");
  const auto unusable = AllOf(HasSubstr("比率"), HasSubstr("营养素代码：Ca"));
  const struct {
    std::string file;
    option policy;
    testing::Matcher<std::string> error;
  } cases[] = {
      {calcium("g/kg"), rb_2, "营养素单位不相同! 库中ca的单位为“%”, 新的单位为“g/kg”"},
      {calcium("' or ''='"), rb_1, "单位换算失败: 无法将单位'' or ''=''转换为'%' (营养素代码：Ca)"},
      {calcium("zero"), rb_1, unusable},
      {calcium("minus"), rb_1, unusable},
      {calcium("none"), rb_1, unusable},
      {calcium("x10", "1000000|1|1"), rb_1,
       "数据溢出发生在: 标准代码='s01', 营养素代码='Ca', 营养素含量:10000000, 数据发生溢出, "
       "操作失败!"},
      {calcium("x10", "999999.99994|999999.99996|1"), rb_1, HasSubstr("', 营养素下限:10000000, ")},
      {calcium("x10", "||2000000"), rb_1, HasSubstr("', 营养素上限:20000000, ")},
      {calcium("x10", "1|1|1", "1e308"), rb_1,
       StartsWith("数据溢出发生在: 原料代码='Y02', 营养素代码='Ca', 营养素含量:")},
  };
  for (const auto& test : cases) EXPECT_THAT(merge(test.file, {test.policy}), test.error);
}

TEST_P(MergeTest, FirstRatioOfANutrientAppliesAndTheRegistryHasALimit) {
  const std::string rest = "###' yuanliao_yingyangsu\nY02|Ca|5\n";
  // Calcium registers two ratios, for g/kg and mg/kg; the row without a unit adds none. The first
  // applies, so 5 becomes 0.5.
  ASSERT_EQ(
      merge("###' yingyangsu\nCa||g/kg||||\nCa||mg/kg||||\nCa||||||\n" + rest, {rb_1, cbx_a2}), "");
  EXPECT_THAT(console, HasSubstr("注意: 2 种"));
  EXPECT_EQ(contents().back(), "Y02|Ca|0.5");
  EXPECT_THAT(units(), ElementsAre("%|g/d"));

  db.run("update yingyangsu set danwei = 'g'");
  std::string crowd = "###' yingyangsu\n";
  // G and g differ only in case, so each row registers a ratio of 1, repeated codes included.
  // 32767 entries fit, and the next one, for CP, is refused.
  for (int i = 0; i < 32767; ++i) crowd += "Ca||G||||\n";
  EXPECT_EQ(merge(crowd), "");
  EXPECT_THAT(merge(crowd + "CP||G||||\n"), HasSubstr("营养素代码：CP"));
}

TEST_P(MergeTest, ContentOfZeroOrLessRemovesThePairWhichMayComeAgain) {
  // An empty content is not zero: S02 keeps its row with nulls. For Y01 the 0 removes the pair,
  // 8.5 adds it again in the new spelling, and 9 changes nothing because cbx_c6 is not ticked.
  ASSERT_EQ(merge(R"(###' yingyangsu
CP||||||
Ca||||||
###' biaozhun
S01|||||
S02|||||
###' biaozhun_yingyangsu
S01|Ca|-1||||||
S01|CP|0||||||
S02|CP|||||||
###' yuanliao
Y01|||||||||||
###' yuanliao_yingyangsu
Y01|CP|0
y01|cp|8.5
Y01|CP|9
)"),
            "");
  EXPECT_THAT(standard_rows(), ElementsAre("S02|CP|null|null|null|null|null|null|null"));
  EXPECT_THAT(contents(), ElementsAre("Y01|Ca|0.02", "Y02|CP|44.2", "y01|cp|8.5"));
  EXPECT_THAT(console, HasSubstr("饲养标准_明细数据......\t新增1个记录, 3 个记录已经更新\r\n"));
  EXPECT_THAT(console, HasSubstr("原料_明细数据..........\t新增1个记录, 3 个记录已经更新\r\n"));
}

TEST_P(MergeTest, ForbiddenNutrientsAreSkippedWithTheirRows) {
  // The new nutrient is left out, and with it the rows of S03 and Y03 that refer to it, though Y03
  // keeps its calcium. The skipped nutrient still counts among the 2 rows of the result line.
  ASSERT_EQ(merge(small_update, {cbx_forbidden}), "");
  EXPECT_THAT(db.rows("select yingyangsudaima from yingyangsu"), ElementsAre("CP", "Ca"));
  EXPECT_THAT(db.rows("select * from biaozhun_yingyangsu where biaozhundaima = 'S03'"), IsEmpty());
  EXPECT_THAT(contents(), ElementsAre("Y01|CP|7.8", "Y01|Ca|0.02", "Y02|CP|44.2", "Y03|Ca|3.81"));
  EXPECT_THAT(console, HasSubstr("营养素.................\t新增0个记录, 2 个记录已经更新\r\n"));
}

TEST_P(MergeTest, CodeThatStandsTwiceIsNewOnceAndRowWithoutCodeIsSkipped) {
  // The second S09 finds the row that the first has just added. It changes the last column to 2
  // but not the name, as cbx_b1 is not ticked. The row without a code is skipped but counted,
  // which makes 1 new and 3 in all.
  ASSERT_EQ(merge(R"(###' yingyangsu
|无码|||||
CP||||||
###' biaozhun
s09|甲||||1
|无码||||
S09|乙||||2
###' biaozhun_yingyangsu
|CP|1||||||
S09||1||||||
)"),
            "");
  EXPECT_THAT(db.rows("select * from biaozhun where fenlei is null"),
              ElementsAre("s09|甲|null|null|null|2"));
  EXPECT_EQ(standard_rows().size(), 2);
  EXPECT_THAT(console, HasSubstr("饲养标准...............\t新增1个记录, 3 个记录已经更新\r\n"));
}

TEST_P(MergeTest, FailedRetrievalIsAnError) {
  // The current rows are read before anything is merged, so a missing table shows up as a
  // retrieval error that carries the database's own text.
  db.hide_table("yuanliao_yingyangsu");
  EXPECT_THAT(merge(small_update),
              AllOf(StartsWith("读入数据失败! "), HasSubstr("yuanliao_yingyangsu")));
}

}  // namespace
}  // namespace exchange
