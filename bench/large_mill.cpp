/*
 * Fills a scratch database with generated rows, then writes them out as two update files and a
 * tab-separated file for each table. The SQL runs in the engine's own shell, which `run_in_shell`
 * feeds through its standard input.
 */
#include "bench/large_mill.h"

#include <QProcess>

#include <filesystem>
#include <stdexcept>

#include "runtime/text/text.h"
#include "tests/support/road.h"

namespace bench {
namespace {

using runtime::concat;

std::string series(int count) {
  return concat(" from generate_series(1, ", std::to_string(count), ");\n");
}

std::string changed_contents(const std::string& by) {
  const auto set = concat(" set hanliang = round(hanliang + ", by, ", 3);\n");
  return concat("update biaozhun_yingyangsu", set, "update yuanliao_yingyangsu", set);
}

}  // namespace

large_mill::large_mill(int raw_materials) {
  // Sort numbers of raw materials are scattered by `value * 7919 % 5003`, which stays distinct up
  // to 5002 materials. The first one gets 2916, so its content of N001 is (2917 % 99991 + 1) /
  // 1000 = 2.918.
  run_in_shell(
      database,
      concat(
          "insert into yingyangsu select format('N%03d', value), '营养素' || value, '%', 'g/d', "
          "value, "
          "'备注', '常规'",
          series(100),
          "insert into biaozhun select format('S%05d', value), '饲养标准' || value, '猪', value, "
          "'备注', 1.5",
          series(raw_materials / 5),
          "insert into yuanliao select format('Y%05d', value), '原料' || value, '能量', '谷实', "
          "'二级', "
          "value * 7919 % 5003, '备注', 2.42, 86.5, 0, 0, 70",
          series(raw_materials),
          "insert into biaozhun_yingyangsu select biaozhundaima, yingyangsudaima, "
          "(s.paixuhao * n.paixuhao % 99991 + 1) / 1000.0, 0.5, 120.25, 1, 0.5, '1', '备注' "
          "from biaozhun s, yingyangsu n where n.paixuhao <= 50 order by 1, 2;\n"
          "insert into yuanliao_yingyangsu select yuanliaodaima, yingyangsudaima, "
          "((y.paixuhao + 1) * n.paixuhao % 99991 + 1) / 1000.0 "
          "from yuanliao y, yingyangsu n order by 1, 2;\n"));

  const auto export_as = [this](const char* name) {
    std::filesystem::rename(support::export_everything(database), database.path(name));
    return database.path(name);
  };
  // The order matters: the changed file is exported while the contents are 1 higher, and the
  // second update takes them back before the other files are written. Rounding to three places
  // restores them exactly: 2.918, 3.918, 2.918.
  run_in_shell(database, changed_contents("1"));
  changed_update_file = export_as("changed.txt");
  run_in_shell(database, changed_contents("-1"));
  update_file = export_as("update.txt");

  for (const auto& table : tables) {
    run_in_shell(database, concat(".mode tabs\n.output ", table_file(table), "\nselect * from ",
                                  table, ";\n"));
  }
}

void run_in_shell(const support::scratch_database& database, const std::string& script) {
  const auto& settings = database.settings();
  const QString name = QString::fromStdString(settings.database);
  QProcess shell;
  shell.setProcessChannelMode(QProcess::ForwardedChannels);
  // Both shells are told to stop at the first error. Otherwise they would go on with the script,
  // and the exit code wouldn't show the failure.
  if (database.is_sqlite()) {
    shell.start("sqlite3", {"-bail", name});
  } else {
    shell.start("psql",
                {"-Xq", "-v", "ON_ERROR_STOP=1", "-h", QString::fromStdString(settings.host), "-p",
                 QString::number(settings.port.value()), "-U",
                 QString::fromStdString(settings.user), name});
  }
  shell.write(QByteArray::fromStdString(script));
  // The shell sees the end of its input only now; without this it would wait for more, and the
  // wait below has no time limit.
  shell.closeWriteChannel();
  if (!shell.waitForFinished(-1) || shell.exitCode() != 0) {
    throw std::runtime_error("the shell failed on: " + script.substr(0, 200));
  }
}

}  // namespace bench
