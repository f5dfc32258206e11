/*
 * Checks how a database address is parsed, and what an opened database offers on both engines:
 * tables, unit ratios, constraints and a clock. The address test needs no database; the others get
 * theirs from the fixture. Statements that must fail run directly on the connection, each followed
 * by a rollback.
 */
#include <QDateTime>

#include "host/database_address.h"
#include "host/formulation_database.h"
#include "tests/support/fixtures.h"

namespace host {
namespace {

using namespace support;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;

TEST(AddressTest, ReadsServersAndRefusesWhatItWouldMisread) {
  using runtime::engine;
  EXPECT_THAT(parse_database_address("postgresql://li@db.local:5433/mill"),
              Optional(FieldsAre(engine::postgresql, "mill", "db.local", 5433, "li", "")));
  // The password is percent-decoded, and a missing port stays empty instead of turning into a
  // default.
  EXPECT_THAT(parse_database_address("postgres://li:p%40ss@db/mill"),
              Optional(FieldsAre(engine::postgresql, "mill", "db", std::nullopt, "li", "p@ss")));
  // A bare slash in the password is refused because it ends the host part: "li:12/34@db" would
  // read as host li, port 12 and database "34@db".
  for (const char* address : {"", "mysql://db/mill", "postgresql://db", "postgresql://db:x/mill",
                              "postgresql://db/mill?sslmode=require", "postgresql://li:12/34@db",
                              "postgresql:/li:pw@db/mill", "host=db password=pw"}) {
    EXPECT_FALSE(parse_database_address(address)) << address;
  }
}

class DatabaseTest : public engine_test {};
ON_BOTH_ENGINES(DatabaseTest);

TEST_P(DatabaseTest, NewOneGetsTablesAndRatiosAndIsThenLeftAlone) {
  EXPECT_THAT(db.rows("select * from danwei_huansuan"), Not(IsEmpty()));
  db.run("drop table sys_reg");
  // Even with a table gone the database counts as existing, so the request for sample data adds
  // nothing.
  EXPECT_THAT(formulation_database(db.settings(), {}).open(first_content::sample_data), IsOk());
  EXPECT_THAT(db.everything(), IsEmpty());
}

TEST_P(DatabaseTest, BothEnginesEnforceTheSameKeysLengthsAndRanges) {
  fill_small_mill(db);
  // Lengths count characters, not bytes: these ten take 30 bytes in UTF-8 and still fit, while
  // eleven digits below do not. The price is the highest allowed.
  db.run(
      "insert into yuanliao (yuanliaodaima, danjia) values ('一二三四五六七八九十', 9999999.999)");
  for (const char* statement : {
           "insert into yingyangsu (yingyangsudaima) values ('cp')",
           "insert into yingyangsu (yingyangsudaima, yingyangsuming) values ('N', '钙')",
           "insert into yuanliao (yuanliaodaima) values (null)",
           "insert into yuanliao (yuanliaodaima) values ('12345678901')",
           "insert into yuanliao_yingyangsu values ('Y09', 'CP', 1)",
           "insert into yuanliao_yingyangsu values ('Y01', 'Zn', 1)",
           "insert into lib_yuanliao_yingyangsu values ('Y02', 'CP', 1)",
           "update biaozhun_yingyangsu set selected = '1 '",
           "update yuanliao set danjia = -10000000",
           "update yuanliao set danjia = 'dear'",
           "update yuanliao set paixuhao = 2147483648",
       }) {
    EXPECT_THAT(db.sqlca().execute_immediate(statement), Not(IsOk())) << statement;
    // PostgreSQL rejects everything after an error until the transaction is rolled back, which
    // would make the later statements fail for the wrong reason.
    db.sqlca().rollback();
  }
}

TEST_P(DatabaseTest, ClockIsTheLocalTime) {
  const QDateTime now = QDateTime::currentDateTime();
  const auto time = db.services().f_sqldatetime().value();
  // The service counts local wall time as if it were UTC, so the offset is added to the epoch
  // seconds: at UTC+8 the two differ by 28800.
  EXPECT_LT(
      std::abs(time.time_since_epoch().count() - now.toSecsSinceEpoch() - now.offsetFromUtc()), 30);
}

}  // namespace
}  // namespace host
