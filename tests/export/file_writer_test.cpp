/*
 * Exports a small database on both engines and judges the returned error text, the bytes in the
 * target, and what becomes of the two files. The tests go through write(), which builds its
 * request from the fixture's current paths, so a test redirects the output by changing a path
 * before the call. sections() reads the target back without its header, which carries the date.
 * The progress recorder is also a hook: through on_stage a test changes the database or the files
 * between two stages of a running export.
 */
#include "export/file_writer.h"

#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "tests/support/fixtures.h"

namespace exchange {
namespace {

namespace fs = std::filesystem;
using namespace support;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class WriterTest : public engine_test {
 protected:
  WriterTest() { fill_small_mill(db); }

  // Returns the error text.
  std::string write(const lines& standards, const lines& materials) {
    export_request request{{}, {}, target, intermediate};
    for (const auto& code : standards) request.standard_codes.add(code);
    for (const auto& code : materials) request.raw_material_codes.add(code);
    return write_update_file(db.services(), request, progress).message();
  }

  std::string sections() const {
    const auto bytes = read_bytes(target);
    // Without any marker in the file, find() gives npos and substr() throws, so a target with only
    // a header fails the test instead of comparing as empty.
    return bytes.substr(bytes.find("###'"));
  }

  std::string target = db.path("out.txt");
  std::string intermediate = db.path("tmp.txt");
  recording_progress progress;
};
ON_BOTH_ENGINES(WriterTest);

TEST_P(WriterTest, WritesTheFileByteForByte) {
  // The quote in the code must survive both the query and the file. Tab, CR and LF in the name
  // each become one blank, so "a\tb\r\nc" arrives as "a b  c". The empty text and the nulls all
  // end as empty fields.
  db.run(
      "insert into yuanliao values ('O''K', ' a\tb\r\nc ', '', null, null, 1000000, null, "
      "0.001, 1234567.89, 0, -1.5, 70)");
  db.run("insert into yuanliao_yingyangsu values ('O''K', 'CP', null)");
  // The header takes a range of codes in text order: 1002, 1099 and 11 are in, while 1100 and 12
  // sort behind 11 and stay out. Here a character that GBK lacks turns into "?"; in a data row it
  // is an error.
  db.run(
      "insert into sys_reg values ('1000', 'no', 'no'), ('1001', 'no', 'no'), "
      "('1002', '单位\n名称', '\u00B5\t厂'), ('1099', null, null), ('11', '短', '码'), "
      "('1100', 'no', 'no'), ('12', 'no', 'no'), ('0900', 'no', 'no')");
  db.run("delete from biaozhun_yingyangsu where biaozhundaima = 'S01'");
  // The old target is longer than the new one, so any bytes left over from it would show in the
  // comparison.
  write_bytes(target, std::string(10000, 'x'));
  const auto today = runtime::date_text(db.services().f_sqldatetime().value());

  ASSERT_EQ(write({"S02"}, {"O'K"}), "");
  const std::string header =
      "// \n"
      "// Quorvane 2000 数据库更新文件\n"
      "// \n"
      "// 作者: |王工\n"
      "// 单位 名称: |? 厂\n"
      "// : |\n"
      "// 短: |码\n"
      "// \n"
      "// 制作时间:" +
      today +
      "\n"
      "// \n"
      "// 注意: 本文件由Quorvane软件自动生成, 请勿修改以下数据:\n"
      "// \n";
  EXPECT_EQ(read_bytes(target), update_file(header + R"(###' yingyangsu
CP|粗蛋白|%|g/d|1||常规
###' biaozhun
S02|肉鸡|禽|1||0.05
###' biaozhun_yingyangsu
S02|CP|21.5|21||1|0.5|1|
###' yuanliao
O'K| a b  c ||||1000000||0.001|1234567.89|0|-1.5|70
###' yuanliao_yingyangsu
O'K|CP|
###' 全文结束
)"));
  EXPECT_FALSE(fs::exists(intermediate));
}

TEST_P(WriterTest, WritesOnlyTheKindsThatAreTicked) {
  ASSERT_EQ(write({}, {"Y02"}), "");
  // A kind without selected codes loses both its sections, but the nutrient section is written
  // regardless, and the stage of the missing kind is still announced.
  EXPECT_EQ(sections(), update_file(R"(###' yingyangsu
CP|粗蛋白|%|g/d|1||常规
###' yuanliao
Y02|豆粕|蛋白|饼粕||1||3.18|89|150|0|35
###' yuanliao_yingyangsu
Y02|CP|44.2
###' 全文结束
)"));
  EXPECT_THAT(progress.stages,
              ElementsAre("输出营养素....", "输出饲养标准....", "输出原料....", "保存数据...."));

  db.run("delete from biaozhun_yingyangsu");
  ASSERT_EQ(write({"S01"}, {}), "") << "a query without rows is no failure";
  EXPECT_EQ(sections(), update_file(R"(###' yingyangsu
###' biaozhun
S01|仔猪|猪|2||0.74
###' biaozhun_yingyangsu
###' 全文结束
)"));
}

TEST_P(WriterTest, AllSectionsShowOneStateOfTheDatabase) {
  // Runs after the nutrients have been written and before the raw materials are read. If each
  // section saw the newest data, the file would pair the old unit % with the new content 442
  // instead of 44.2.
  progress.on_stage = [&](std::string_view stage) {
    if (stage != "输出原料....") return;
    auto& other = db.other_user();
    require(other.execute_immediate("update yingyangsu set danwei = 'g/kg'"));
    require(other.execute_immediate("update yuanliao_yingyangsu set hanliang = 10 * hanliang"));
    EXPECT_EQ(other.commit().ok(), !db.is_sqlite()) << "SQLite holds the writer off";
    other.rollback();
  };
  ASSERT_EQ(write({}, {"Y02"}), "");
  EXPECT_THAT(sections(), AllOf(HasSubstr("\t%\t"), HasSubstr("\t44.2\r\n")));
  db.run("delete from lib_yuanliao_yingyangsu");  // no lock is left
}

TEST_P(WriterTest, FailedRetrievalEndsTheFileWithABareMarker) {
  db.hide_table("yuanliao");
  EXPECT_THAT(write({"S01"}, {"Y01"}), AllOf(StartsWith("无法读取数据"), HasSubstr("yuanliao")));
  EXPECT_THAT(read_bytes(target), EndsWith("###' yuanliao\r\n"));
  // The bare marker has no rows behind it, so the import refuses the broken file instead of
  // merging a part of it.
  EXPECT_NE(import_steps(db.services()).merge(target), "");
}

TEST_P(WriterTest, RowThatTheFileCannotCarryIsNamed) {
  db.run("update yingyangsu set danwei = '\u00B5g/kg' where yingyangsudaima = 'Ca'");
  EXPECT_THAT(write({"S01"}, {}), AllOf(HasSubstr("'Ca'"), HasSubstr("GBK")));
  EXPECT_EQ(sections(), "###' yingyangsu\r\n");

  // Such a code would look like a section marker at the start of its line. Y02 uses only CP, so
  // the unit of Ca that stopped the first export does not matter here. Not even the good row Y02
  // reaches the target.
  db.run("insert into yuanliao (yuanliaodaima) values ('###''1')");
  EXPECT_THAT(write({}, {"Y02", "###'1"}), HasSubstr("'###'1'"));
  EXPECT_THAT(sections(), EndsWith("###' yuanliao\r\n"));
}

TEST_P(WriterTest, IntermediateFileThatCannotBeOpenedIsNamed) {
  progress.on_stage = [&](std::string_view stage) {
    // The intermediate file exists by now because the nutrients went through it. A folder in its
    // place makes the next opening fail. The second export meets the folder at its first section,
    // where the message lacks the final blank.
    if (stage == "输出饲养标准...." && fs::remove(intermediate)) fs::create_directory(intermediate);
  };
  EXPECT_EQ(write({"S01"}, {}), "无法打开临时文件(" + intermediate + ")! ");
  EXPECT_THAT(sections(), EndsWith("###' biaozhun\r\n"));
  EXPECT_EQ(write({"S01"}, {}), "无法打开临时文件(" + intermediate + ")!");
  EXPECT_EQ(sections(), "###' yingyangsu\r\n");
}

TEST_P(WriterTest, FullDiskIsReported) {
  // This device can be opened, but each write to it fails for lack of space.
  intermediate = "/dev/full";
  EXPECT_THAT(write({"S01"}, {}), AllOf(HasSubstr("临时文件"), EndsWith("磁盘空间不足")));
  EXPECT_EQ(sections(), "###' yingyangsu\r\n");

  target = db.path("full.txt");
  fs::create_symlink("/dev/full", target);
  EXPECT_EQ(write({"S01"}, {}), "无法写入目标文件! 磁盘空间不足");
}

TEST_P(WriterTest, TargetThatFillsUpAtAnyByteIsNotLeftBehind) {
  ASSERT_EQ(write({"S01"}, {"Y01"}), "");
  const auto whole_size = fs::file_size(target);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // By default the signal for exceeding the size limit ends the process. Ignored, it lets the
  // write fail with an error that the export can report.
  ASSERT_NE(std::signal(SIGXFSZ, SIG_IGN), SIG_ERR);

  for (rlim_t room = 0; room < whole_size; ++room) {
    // Only the soft limit drops. The hard one stays, or an ordinary user could not raise the limit
    // again.
    const rlimit tight{room, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const auto error = write({"S01"}, {"Y01"});
    // Restored before the assertions, since a failing one leaves the test at once and the process
    // would stay limited.
    setrlimit(RLIMIT_FSIZE, &limit);
    ASSERT_THAT(error, StartsWith("无法写入目标文件! ")) << room;
    ASSERT_FALSE(fs::exists(target)) << room;
  }
}

TEST_P(WriterTest, ReadOnlyFolderIsReported) {
  fs::create_directory(db.path("locked"));
  fs::permissions(db.path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
  target = db.path("locked/out.txt");
  setfsuid(65534);  // root would be let in; anyone else stays who they are
  const auto error = write({"S01"}, {});
  setfsuid(geteuid());
  EXPECT_EQ(error, "无法打开目标文件! ");
}

}  // namespace
}  // namespace exchange
