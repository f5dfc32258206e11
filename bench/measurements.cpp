/*
 * Measures the real export, import and windows, and beside them the database shells doing
 * comparable work as references. Most functions prepare their data first and pass only the work
 * itself to `seconds_of`. Work in a modal window is run from a timer inside that window's own
 * message loop. Peak memory is taken in a separate process, where `import_once` does the import
 * and prints the figure.
 */
#include "bench/measurements.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <stdexcept>

#include "common/code_list.h"
#include "export/selection_grids.h"
#include "export/w_exchange_export.h"
#include "host/services.h"
#include "import/file_reader.h"
#include "import/w_exchange_import.h"
#include "import_select/w_exchange_import_select.h"
#include "runtime/text/text.h"
#include "runtime/widgets/application.h"
#include "tests/support/road.h"

namespace bench {
namespace {

using runtime::concat;
using runtime::engine;
using support::scratch_database;

double seconds_of(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Turns an error text into an exception, so that a failed import can't pass for a fast one.
void require_no(const std::string& error) {
  if (!error.empty()) throw std::runtime_error(error);
}

double time_import(exchange::database_services& database, const std::string& file) {
  using enum exchange::option;
  return seconds_of([&] {
    require_no(support::import_steps(database, {cbx_a1, cbx_a4, cbx_b1, cbx_b2, cbx_b4, cbx_c1,
                                                cbx_c2, cbx_c3, cbx_c5, cbx_c6, rb_1})
                   .merge_and_save(file));
  });
}

// The path of a copy of the mill's database, which the next call overwrites.
std::string copy_of(const large_mill& mill) {
  auto copy = mill.database.path("copy.db");
  std::filesystem::copy_file(mill.database.settings().database, copy,
                             std::filesystem::copy_options::overwrite_existing);
  return copy;
}

template <typename Window>
void in_modal_window(const std::function<void(Window&)>& act) {
  // Queued before the window opens, because `open_window` returns only when the modal window has
  // closed. The timer fires in the window's message loop, does the work and asks the window to
  // close. `act` may be held by reference since this call outlasts it.
  QTimer::singleShot(0, [&act] {
    Window& window = *runtime::find_window<Window>();
    act(window);
    window.request_close();
  });
  runtime::open_window(Window::class_name);
}

using export_window = exchange::w_exchange_export;

// Without `act`, the opening is what is timed.
double time_in_export_window(large_mill& mill, const std::function<void(export_window&)>& act) {
  host::services services(mill.database.services());
  double seconds = seconds_of([] {
    runtime::open_window(export_window::class_name);
    // Handles the pending paint events, so that the time includes the repaint.
    QApplication::processEvents();
  });
  if (act) {
    // Replaces the opening's time with that of the action alone.
    seconds = seconds_of([&] {
      act(*runtime::find_window<export_window>());
      QApplication::processEvents();
    });
  }
  runtime::close_all_windows();
  // Qt doesn't handle deferred deletions in `processEvents`. Sending them here destroys the closed
  // windows while `services` still exists, and keeps them out of the next measurement.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return seconds;
}

// Names every code of the kind in one IN list. The table must have rows, as `condition_on` needs a
// list that isn't empty.
std::string condition_on_all(large_mill& mill, const exchange::item_kind& kind) {
  exchange::code_list codes;
  for (const auto& code :
       mill.database.rows(concat("select ", kind.code_column, " from ", kind.items.name))) {
    codes.add(code);
  }
  return concat(" where ", codes.condition_on(kind.code_column));
}

}  // namespace

double export_everything(large_mill& mill) {
  return seconds_of([&] { support::export_everything(mill.database); });
}

double import_into_empty(large_mill& mill) {
  // The temporary database lives until the call has returned, and it is created before the clock
  // starts.
  return time_import(scratch_database(engine::sqlite).services(), mill.update_file);
}

double import_unchanged(large_mill& mill) {
  // The file holds what the database already contains, so the mill can be used again without a
  // copy.
  return time_import(mill.database.services(), mill.update_file);
}

double import_changed(large_mill& mill) {
  // Each call needs a fresh copy: after one import the contents would match the file, and the next
  // would measure the unchanged case.
  host::formulation_database copy({.database = copy_of(mill)}, {});
  return time_import(copy, mill.changed_update_file);
}

double import_into_postgresql(large_mill& mill) {
  return time_import(scratch_database(engine::postgresql).services(), mill.update_file);
}

double confirm_half(large_mill& mill) {
  using dialog = exchange::w_exchange_import_select;
  host::services services(mill.database.services());
  double seconds = 0;
  in_modal_window<exchange::w_exchange_import>([&](exchange::w_exchange_import& import) {
    require_no(exchange::read_update_file(mill.update_file, import.rows()));
    const int rows_before = import.rows().ids_e.rowcount();
    in_modal_window<dialog>([&](dialog& selection) {
      for (runtime::grid* grid : {&selection.dw_1, &selection.dw_2}) {
        // Rows count from 1, so this unticks 1, 3, 5 and so on. Of five rows two stay ticked,
        // which is also what the integer division `rows_before / 2` gives in the check below.
        for (int row = 1; row <= grid->rowcount(); row += 2) {
          grid->setitem(row, exchange::column::selected, exchange::unticked);
        }
      }
      // Gets the repaints caused by the unticking done before the clock starts, so that only the
      // OK button's work is timed.
      QApplication::processEvents();
      seconds = seconds_of(selection.cb_ok.clicked);
    });
    if (import.rows().ids_e.rowcount() != rows_before / 2) require_no("half was not removed");
  });
  return seconds;
}

double grid_open(large_mill& mill) { return time_in_export_window(mill, {}); }

double grid_select_all(large_mill& mill) {
  return time_in_export_window(mill, [](export_window& w) { w.cb_selectall1.clicked(); });
}

double grid_sort(large_mill& mill) {
  // Row 0 is no data row; together with the heading's name it stands for a click on that heading.
  return time_in_export_window(mill, [](export_window& w) { w.dw_2.clicked(0, "yuanliaoming_t"); });
}

double grid_key(large_mill& mill) {
  return time_in_export_window(mill,
                               [](export_window& w) { w.dw_2.u_key(runtime::key_code::space); });
}

double sqlite3_select(large_mill& mill) {
  const auto standards = condition_on_all(mill, exchange::feeding_standards);
  const auto materials = condition_on_all(mill, exchange::raw_materials);
  const auto script =
      concat(".mode tabs\n.output ", mill.database.path("reference.txt"), "\n",
             "select * from yingyangsu where yingyangsudaima in (select yingyangsudaima from "
             "biaozhun_yingyangsu",
             standards, ") or yingyangsudaima in (select yingyangsudaima from yuanliao_yingyangsu",
             materials, ");\n", "select * from biaozhun", standards,
             ";\nselect * from biaozhun_yingyangsu", standards, ";\n", "select * from yuanliao",
             materials, ";\nselect * from yuanliao_yingyangsu", materials, ";\n");
  // The conditions are built beforehand, but the time includes starting the shell, as in the other
  // references.
  return seconds_of([&] { run_in_shell(mill.database, script); });
}

double sqlite3_import(large_mill& mill) {
  std::string script = "pragma foreign_keys = on;\n.mode tabs\nbegin;\n";
  for (const auto& table : tables)
    script += concat(".import ", mill.table_file(table), " ", table, "\n");
  const scratch_database empty(engine::sqlite);
  return seconds_of([&] { run_in_shell(empty, script + "commit;\n"); });
}

double psql_copy(large_mill& mill) {
  std::string script = "begin;\n";
  // `\copy` reads the file in psql itself, so the server needs no access to it. Its default format
  // expects the tabs that the table files have.
  for (const auto& table : tables)
    script += concat("\\copy ", table, " from ", mill.table_file(table), "\n");
  const scratch_database empty(engine::postgresql);
  return seconds_of([&] { run_in_shell(empty, script + "commit;\n"); });
}

double import_peak_megabytes(large_mill& mill) {
  QProcess process;
  // A process of its own keeps the mills and earlier measurements out of the peak. It works on a
  // copy, so the mill stays unchanged.
  process.start(QApplication::applicationFilePath(),
                {import_once_option, QString::fromStdString(copy_of(mill)),
                 QString::fromStdString(mill.changed_update_file)});
  process.waitForFinished(-1);
  const double kilobytes = process.readAllStandardOutput().toDouble();
  // Output that isn't a number converts to 0, so a child that failed ends here with its own error
  // text.
  if (kilobytes <= 0) throw std::runtime_error(process.readAllStandardError().toStdString());
  // The kernel's kB are 1024 bytes, while the result is in millions of bytes: 200000 becomes
  // 204.8.
  return kilobytes * 1024 / 1e6;
}

void import_once(const std::string& database_file, const std::string& update_file) {
  host::formulation_database database({.database = database_file}, {});
  host::services services(database);
  in_modal_window<exchange::w_exchange_import>([&](exchange::w_exchange_import& /*window*/) {
    QApplication::processEvents();
    time_import(database, update_file);
  });
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    // In a line such as "VmHWM: 200000 kB" the word after the label is the number, and it alone is
    // printed for the parent to parse.
    if (word == "VmHWM:" && status >> word) std::cout << word;
  }
}

}  // namespace bench
