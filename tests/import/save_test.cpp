/*
 * Saves a merged import file on both engines and checks what is left in the database. The fixtures
 * merge first, a test then disturbs the database through a trigger, a hidden table or a second
 * user, and only then calls save(). An empty result means that the main tables were committed; the
 * library copies are refreshed after that, so their failure only adds a warning to the console. A
 * failed save is compared with a snapshot of the rows. UnitCheckTest covers units that change
 * between merge and save.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>

#include <csignal>
#include <filesystem>

#include "runtime/text/text.h"
#include "tests/support/fixtures.h"

namespace exchange {
namespace {

using namespace support;
using runtime::concat;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr const char* warning = "警告! 系统原料库及系统饲养标准库更新失败!......";

// Each test begins with the small update merged and ready to be saved.
class SaveTest : public engine_test {
 protected:
  void SetUp() override {
    fill_small_mill(db);
    // Taken before the merge, so a merge that already wrote something would also show up in
    // expect_untouched.
    before = db.everything();
    ASSERT_EQ(import.merge(file(small_update)), "");
  }

  // The product's connection must also be free of its unit of work.
  void expect_untouched() {
    // Committing before the comparison makes any statement that a failed save left pending
    // permanent, and so visible in the rows.
    EXPECT_THAT(db.sqlca().commit(), IsOk());
    EXPECT_EQ(db.everything(), before);
  }

  // The main tables hold the new values while lib_biaozhun keeps its old 0.74; a refresh that
  // worked would have made it 0.9. The commit in between exposes a half-done refresh that was
  // never rolled back.
  void expect_saved_with_stale_library() {
    EXPECT_EQ(import.save(), "");
    EXPECT_THAT(import.console.text, EndsWith(warning));
    EXPECT_THAT(db.sqlca().commit(), IsOk());
    EXPECT_THAT(db.rows("select caishiliang from biaozhun"), ElementsAre("0.05", "0.9", "5.25"));
    EXPECT_THAT(db.rows("select caishiliang from lib_biaozhun"), ElementsAre("0.74"));
  }

  lines before;
  import_steps import{db.services()};
};
ON_BOTH_ENGINES(SaveTest);

TEST_P(SaveTest, LibraryCopiesOfImportedCodesBecomeTheSavedRows) {
  // The file knows no nutrient 'stale' for Y01. The row has to vanish, so the refresh must replace
  // all detail rows of a code, not just update those it finds.
  db.run("insert into lib_yuanliao_yingyangsu values ('Y01', 'stale', 1)");
  ASSERT_EQ(import.save(), "");
  EXPECT_THAT(import.console.text, Not(HasSubstr(warning)));
  // The library still has its one standard although biaozhun holds three after a save: the refresh
  // renews codes that are already there and adds none.
  EXPECT_THAT(db.rows("select * from lib_biaozhun"), ElementsAre("S01|仔猪|猪|2|null|0.9"));
  EXPECT_THAT(db.rows("select hanliang from lib_biaozhun_yingyangsu"), ElementsAre("0.8"));
  EXPECT_THAT(db.rows("select yuanliaodaima, ganwuzhi from lib_yuanliao"), ElementsAre("Y01|87.5"));
  EXPECT_THAT(db.rows("select * from lib_yuanliao_yingyangsu"),
              ElementsAre("Y01|CP|7.8", "Y01|Ca|0.02", "Y01|Lys|0.23"));
}

TEST_P(SaveTest, FileThatChangesNothingWritesNoRow) {
  ASSERT_EQ(import.save(), "");
  // From here on a write to one of the five tables fails, so the second import can only return ""
  // if it sends none.
  for (const char* table :
       {"yingyangsu", "biaozhun", "biaozhun_yingyangsu", "yuanliao", "yuanliao_yingyangsu"}) {
    for (const char* event : {"insert", "update", "delete"}) db.fail_at(event, table);
  }
  std::string same(small_update);
  // 87.5004 differs from the stored 87.5 by too little to count as a change. The text must contain
  // "87.5", or replace() throws.
  same.replace(same.find("87.5"), 4, "87.5004");
  EXPECT_EQ(import_steps(db.services(), {option::cbx_c1}).merge_and_save(file(same)), "");
}

TEST_P(SaveTest, FailureAtAnyTableUndoesEverything) {
  // From the last to the first, since the earliest failure is the one that shows.
  const std::pair<const char*, const char*> cases[] = {
      {"yuanliao_yingyangsu", "原料明细"},          {"yuanliao", "原料"},
      {"biaozhun_yingyangsu", "饲养标准明细"},      {"biaozhun", "饲养标准"},
      {"yingyangsu", "营养素名称重复或数据有误, "},
  };
  // The triggers pile up, and each pass adds one at a table that is saved earlier. The same import
  // is saved five times, so a failed save must keep its merged rows ready for another try.
  for (const auto& [table, label] : cases) {
    db.fail_at("insert", table);
    EXPECT_THAT(import.save(),
                AllOf(StartsWith(concat(label, db.is_sqlite() ? "NOT NULL" : "ERROR")),
                      HasSubstr("tripwire"), EndsWith("存入失败!")));
    expect_untouched();
  }
}

TEST_P(SaveTest, FailedCommitIsAFailedSave) {
  // The foreign key error arrives with the commit, when the statements have already succeeded, so
  // save() has to check the commit's own outcome as well.
  db.fail_commit_after("insert", "yuanliao");
  EXPECT_THAT(import.save(), AllOf(HasSubstr(db.is_sqlite() ? "FOREIGN KEY" : "foreign key"),
                                   EndsWith("存入失败!")));
  expect_untouched();
}

TEST_P(SaveTest, FailedLibraryStatementUndoesTheRefreshOfBothKinds) {
  // The failure is at the materials, but the helper looks at the standards: lib_biaozhun must fall
  // back to 0.74 too.
  db.fail_at("insert", "lib_yuanliao");
  expect_saved_with_stale_library();
}

TEST_P(SaveTest, FailedLibraryQueryIsAFailedRefresh) {
  db.hide_table("lib_yuanliao");
  expect_saved_with_stale_library();
}

TEST_P(SaveTest, FailedLibraryCommitIsAFailedRefresh) {
  // The main tables have been committed by then, so only this second commit is lost and save()
  // still returns "".
  db.fail_commit_after("insert", "lib_yuanliao");
  expect_saved_with_stale_library();
}

TEST_P(SaveTest, SomeoneElsesStockAndRemarkSurvive) {
  // Stock changes after the merge has read the row. The save must set only the columns that the
  // file changed: ganwuzhi becomes 87.5 and kucun stays 7, where writing the whole row would
  // restore the old stock.
  db.run("update yuanliao set kucun = 7 where yuanliaodaima = 'Y01'");
  db.run("update yingyangsu set beizhu = '新' where yingyangsudaima = 'Ca'");
  ASSERT_EQ(import.save(), "");
  EXPECT_THAT(db.rows("select beizhu, fenlei from yingyangsu where yingyangsudaima = 'Ca'"),
              ElementsAre("新|常量元素"));
  EXPECT_THAT(db.rows("select ganwuzhi, kucun from yuanliao where yuanliaodaima = 'Y01'"),
              ElementsAre("87.5|7"));
}

TEST_P(SaveTest, ChangedRowThatSomeoneElseDeletedFailsTheSave) {
  // The merge planned an update of S01/Ca. SQL counts an update that meets no row as a success, so
  // the save must notice this itself. The snapshot is retaken because the deletion is to stay.
  db.run("delete from biaozhun_yingyangsu where biaozhundaima = 'S01'");
  before = db.everything();
  EXPECT_EQ(import.save(), "饲养标准明细(代码为'S01'/'Ca'的记录已被其他用户删除)存入失败!");
  expect_untouched();
}

TEST_P(SaveTest, LockOfAnotherWriterIsWaitedForAndThenReported) {
  // Left uncommitted on purpose, so that its lock is held during the whole save.
  require(db.other_user().execute_immediate("update yuanliao set kucun = 1"));
  QElapsedTimer waited;
  waited.start();
  EXPECT_THAT(import.save(), AllOf(HasSubstr("lock"), EndsWith("存入失败!")));
  // The save must wait for more than two seconds before it gives up, so that a short lock does not
  // fail it.
  EXPECT_GT(waited.elapsed(), 2000);
  db.other_user().rollback();
  expect_untouched();
}

TEST_P(SaveTest, KilledProcessLeavesTheDatabaseAsItWas) {
  // The save hangs at its last table. SQLite first writes so much that its file is changed.
  db.run("create table ballast (bytes text)");
  // Neither branch ends in time: the recursive query has no last row, and the sleep lasts ten
  // minutes. The 20,000,000 bytes of ballast push SQLite's uncommitted pages into the file.
  db.add_trigger("insert", "yuanliao_yingyangsu",
                 db.is_sqlite() ? "insert into ballast values (zeroblob(20000000)); "
                                  "select count(*) from (with recursive n(i) as "
                                  "(select 1 union all select i from n) select i from n)"
                                : "perform pg_sleep(600)");
  const auto is_hanging = [&] {
    if (db.is_sqlite()) return std::filesystem::file_size(db.settings().database) > 10'000'000;
    return !db.rows(
                  "select 1 from pg_stat_activity "
                  "where datname = current_database() and wait_event = 'PgSleep'")
                .empty();
  };

  // The child opens a connection of its own, because one inherited through fork() would be shared
  // with the parent.
  const pid_t process = fork();
  ASSERT_GE(process, 0);
  if (process == 0) {
    host::formulation_database own_connection(db.settings(), {});
    import_steps(own_connection).merge_and_save(db.path("update.txt"));
    // Reached only if the save does not hang. _exit skips the destructors and exit handlers that
    // the child copied from the test process.
    _exit(0);
  }
  // EXPECT rather than ASSERT, so that the child is killed and reaped even if it never hangs.
  EXPECT_TRUE(QTest::qWaitFor(is_hanging, 60'000));
  kill(process, SIGKILL);
  waitpid(process, nullptr, 0);
  expect_untouched();
}

// The file brings a content of calcium in "%", and leaves the nutrient's own row as it is unless
// the unit is to be updated.
class UnitCheckTest : public engine_test {
 protected:
  UnitCheckTest() { fill_small_mill(db); }

  // The literal goes into the statement as it is, so text brings its own quotes: "'%'" sets a
  // unit, "null" removes it.
  static std::string unit_becomes(std::string_view literal) {
    return concat("update yingyangsu set danwei = ", literal, " where yingyangsudaima = 'Ca'");
  }

  // The file writes "ca" where the database has 'Ca'; the merge has to match them, and messages
  // use the database's spelling.
  const std::string update = file(R"(###' yingyangsu
CP|粗蛋白|%|g/d|1||常规
ca|钙|%|g/d|2||矿物质
###' yuanliao
Y04|石粉|矿物质|||3||0.2|99|0|0|8
###' yuanliao_yingyangsu
Y04|ca|35
)");
};
ON_BOTH_ENGINES(UnitCheckTest);

TEST_P(UnitCheckTest, SaveNeedsEveryUnitAsItWasRetrieved) {
  struct unit_case {
    const char* retrieved;
    const char* at_save;
    option ticked;
    bool is_saved;
  };
  // The first unit is there at the merge, the second is set before the save. Two nulls count as
  // equal, which a plain SQL "=" would deny. In the last case even a change to the file's own '%'
  // is refused.
  const unit_case cases[] = {
      {"'%'", "'g/kg'", option::rb_1, false},   {"'%'", "null", option::rb_1, false},
      {"null", "'g/kg'", option::rb_1, false},  {"null", "null", option::rb_1, true},
      {"''", "''", option::rb_1, true},         {"'g/kg'", "'g/kg'", option::cbx_a2, true},
      {"'g/kg'", "'%'", option::cbx_a2, false},
  };
  for (const auto& [retrieved, at_save, ticked, is_saved] : cases) {
    SCOPED_TRACE(concat(retrieved, " to ", at_save));
    // Removes the 35 that an earlier pass may have saved, so that the final query shows this pass
    // alone.
    db.run("delete from yuanliao_yingyangsu");
    db.run(unit_becomes(retrieved));
    import_steps import(db.services(), {ticked});
    ASSERT_EQ(import.merge(update), "");
    db.run(unit_becomes(at_save));
    EXPECT_EQ(import.save(),
              is_saved ? "" : "营养素'Ca'的单位已被其他用户修改, 请重新导入. 存入失败!");
    EXPECT_EQ(db.rows("select hanliang from yuanliao_yingyangsu"),
              is_saved ? lines{"35"} : lines{});
  }
}

TEST_P(UnitCheckTest, NutrientThatHasVanishedFailsTheSave) {
  // The unit is null at the merge, so a missing row that is read as null would look unchanged. The
  // save must tell the two apart.
  db.run(unit_becomes("null"));
  import_steps import(db.services());
  ASSERT_EQ(import.merge(update), "");
  // The nutrient goes last, so that no foreign key from the other two tables stands in the way.
  for (const char* table : {"biaozhun_yingyangsu", "yuanliao_yingyangsu", "yingyangsu"}) {
    db.run(concat("delete from ", table, " where yingyangsudaima = 'Ca'"));
  }
  EXPECT_EQ(import.save(), "营养素'Ca'已被其他用户删除, 请重新导入. 存入失败!");
}

TEST_P(UnitCheckTest, ChangeThatIsStillUncommittedIsNotOvertaken) {
  const lines before = db.everything();
  import_steps import(db.services());
  ASSERT_EQ(import.merge(update), "");
  // An ordinary read in PostgreSQL would still return the old unit and let the save pass. The
  // check therefore has to ask for the row's lock, and fails when it cannot get it.
  require(db.other_user().execute_immediate(unit_becomes("'g/kg'")));
  EXPECT_THAT(import.save(), AllOf(StartsWith("无法核对营养素的单位, "), HasSubstr("lock"),
                                   EndsWith("存入失败!")));
  db.other_user().rollback();
  EXPECT_EQ(db.everything(), before);
}

TEST_P(UnitCheckTest, LockedUnitCannotChangeUntilTheCommit) {
  require(
      db.sqlca()
          .select_one_and_lock("select danwei from yingyangsu where yingyangsudaima = ?", {"Ca"})
          .outcome);
  EXPECT_THAT(db.other_user().execute_immediate(unit_becomes("'g/kg'")).message(),
              HasSubstr("lock"));
  // After an error PostgreSQL refuses further statements until the rollback, so the last update
  // needs this first.
  db.other_user().rollback();
  require(db.sqlca().commit());
  EXPECT_THAT(db.other_user().execute_immediate(unit_becomes("'g/kg'")), IsOk());
}

// Runs on PostgreSQL only, since SQLite has no server process that could drop the connection. The
// merged update comes from SaveTest.
class LostConnectionTest : public SaveTest {};
INSTANTIATE_TEST_SUITE_P(, LostConnectionTest, testing::Values(runtime::engine::postgresql),
                         engine_name);

TEST_P(LostConnectionTest, DuringTheSaveStoresNothingAndTheNextTryConnectsAgain) {
  // The sleep keeps the statement running until the termination takes effect.
  db.add_trigger("insert", "yuanliao",
                 "perform pg_terminate_backend(pg_backend_pid()), pg_sleep(9)");
  EXPECT_THAT(import.save(),
              AllOf(StartsWith("原料"), HasSubstr("connection"), EndsWith("存入失败!")));
  expect_untouched();

  // Without the trigger the same import can be saved again with no new merge; with it the
  // connection would be lost once more.
  db.run("drop trigger trigger_1 on yuanliao");
  EXPECT_EQ(import.save(), "");
}

TEST_P(LostConnectionTest, DuringTheCommitSaysThatTheOutcomeIsUnknown) {
  db.run(
      "create function cut() returns trigger language plpgsql as "
      "$$ begin perform pg_terminate_backend(pg_backend_pid()), pg_sleep(9); end $$");
  // Being deferred, the trigger fires at the commit and not at the insert. A client that loses its
  // connection there cannot know the outcome, and the message has to say so, though here nothing
  // was stored.
  db.run(
      "create constraint trigger at_commit after insert on yuanliao initially deferred "
      "for each row execute function cut()");
  EXPECT_THAT(import.save(), AllOf(HasSubstr("数据也可能已经存入"), EndsWith("存入失败!")));
  expect_untouched();
}

TEST_P(LostConnectionTest, DuringTheRefreshLeavesTheSaveStanding) {
  db.add_trigger("insert", "lib_yuanliao",
                 "perform pg_terminate_backend(pg_backend_pid()), pg_sleep(9)");
  expect_saved_with_stale_library();
}

}  // namespace
}  // namespace exchange
