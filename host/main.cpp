#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "host/database_address.h"
#include "host/formulation_database.h"
#include "host/services.h"
#include "host/w_main.h"

namespace {

using first_content = host::formulation_database::first_content;

// Returns the argument of --database. For --help, --version and a wrong command line it ends the
// program, before a display is asked for.
std::optional<std::string> read_command_line(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Quorvane 2000: exchanges feed formulation data between mills.");
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption database(
      "database",
      "An SQLite file, or postgresql://user@host:port/name with the password in PGPASSWORD or "
      "~/.pgpass. Without it: your own database, made with sample data on first start.",
      "file or URL");
  parser.addOption(database);
  parser.process(application);
  if (!parser.positionalArguments().isEmpty()) parser.showHelp(EXIT_FAILURE);
  if (!parser.isSet(database)) return std::nullopt;
  return parser.value(database).toStdString();
}

std::string own_database() {
  const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  folder.mkpath(".");
  return folder.filePath("quorvane.db").toStdString();
}

bool has_display() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int fail(const std::string& message) {
  std::cerr << "quorvane: " << message << '\n';
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  // A write beyond the file size limit should fail with a message, not end the program.
  static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
  QCoreApplication::setApplicationName("quorvane");
  QCoreApplication::setApplicationVersion(QUORVANE_VERSION);

  const auto address = read_command_line(argc, argv);
  const auto settings = host::parse_database_address(address ? *address : own_database());
  if (!settings) return fail("--database takes a file name or postgresql://user@host:port/name");

  // Qt would abort without a display, and a fault of the database should be told in any case.
  const std::unique_ptr<QCoreApplication> application(
      has_display() ? new QApplication(argc, argv) : new QCoreApplication(argc, argv));
  host::formulation_database database(*settings, host::account_name());
  const auto opened = database.open(address ? first_content::nothing : first_content::sample_data);
  if (!opened.ok()) {
    return fail("cannot open the database " + settings->database + ": " + opened.message());
  }
  if (!has_display()) return fail("there is no display to show the windows on");

  host::apply_look();
  host::services services(database);
  host::w_main w_main(database.sqlca());
  w_main.show();
  return QApplication::exec();
}
