/*
 * Works the export window as a user would and checks its two grids, the split bar, the remembered
 * layout and the exported file. dw_1 lists the standards S02 and S01 with their count in st_msg,
 * dw_2 the materials Y02 and Y01 with theirs in st_msg1. Answers to boxes and file dialogs are
 * registered on user before the step that raises them. Rows in click_cell count from 1, those of
 * the model from 0.
 */
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <filesystem>

#include "export/w_exchange_export.h"
#include "runtime/files/temporary_folder.h"
#include "runtime/widgets/application.h"
#include "tests/support/user.h"

namespace exchange {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ExportWindowTest : public window_test {
 protected:
  static QWidget& open() {
    runtime::open_window("w_exchange_export");
    QWidget& window = *shown_window("w_exchange_export");
    // Key presses and focus checks depend on the window being active, so the tests wait for that
    // here.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    return window;
  }

  // Gives the program's own controls, whose positions are in layout units, where the widget would
  // give pixels.
  static w_exchange_export& controls() { return *runtime::find_window<w_exchange_export>(); }
};

TEST_F(ExportWindowTest, OpensWithEveryItemUntickedInSortOrder) {
  QWidget& window = open();
  const grid_view materials(window, "dw_2");
  EXPECT_THAT(grid_view(window, "dw_1").column("代码"), ElementsAre("S02", "S01"));
  EXPECT_THAT(materials.column("原料名"), ElementsAre("豆粕", "玉米"));
  EXPECT_THAT(materials.column("库存"), ElementsAre("150", "320"));
  EXPECT_THAT(materials.column("干物质"), ElementsAre("89", "86.3"));
  EXPECT_THAT(materials.column("单价"), ElementsAre("3.18", "2.42"));
  EXPECT_THAT(materials.ticked_codes(), IsEmpty());
  // Joining the two texts checks in one go that both are empty.
  EXPECT_EQ(text_of(window, "st_msg") + text_of(window, "st_msg1"), "");
  EXPECT_TRUE(has_focus(window, "dw_1"));
}

TEST_F(ExportWindowTest, GridThatCannotBeFilledSaysSoAndTheOpenGoesOn) {
  db.hide_table("biaozhun");
  // Registered before the window is opened, since the error comes up while the grids are being
  // filled.
  user.answers_box("error", HasSubstr("no such table: biaozhun"));
  QWidget& window = open();
  EXPECT_THAT(grid_view(window, "dw_2").column("代码"), ElementsAre("Y02", "Y01"));
  press(window, Qt::Key_Space);
  EXPECT_EQ(text_of(window, "st_msg"), "") << "a key does nothing in an empty grid";
}

TEST_F(ExportWindowTest, ClickTogglesOnTickCodeAndNameOnly) {
  QWidget& window = open();
  const grid_view materials(window, "dw_2");
  materials.click_cell(1, "类别");
  EXPECT_EQ(text_of(window, "st_msg1"), "选定:0");
  // Row 1 is Y02 and row 2 is Y01, so these two clicks tick both. The click on row 1 below takes
  // Y02 off again and leaves Y01.
  materials.click_cell(1, "选择");
  materials.click_cell(2, "代码");
  EXPECT_EQ(text_of(window, "st_msg1"), "选定:2");
  materials.click_cell(1, "原料名");
  EXPECT_THAT(materials.ticked_codes(), ElementsAre("Y01"));
  EXPECT_EQ(materials.pane().model()->index(1, 0).data(Qt::BackgroundRole), QColor(0, 255, 0));

  click(window, "cb_selectall");
  EXPECT_EQ(text_of(window, "st_msg"), "选定:2");
  EXPECT_TRUE(has_focus(window, "dw_1"));
  click(window, "cb_selectnone1");
  EXPECT_EQ(text_of(window, "st_msg1"), "选定:0");
  // Clearing dw_2 must not touch the ticks in dw_1.
  EXPECT_THAT(grid_view(window, "dw_1").ticked_codes(), ElementsAre("S02", "S01"));
}

TEST_F(ExportWindowTest, SpaceAndEnterToggleTheCurrentRowAndStayOnIt) {
  QWidget& window = open();
  const grid_view standards(window, "dw_1");
  press(window, Qt::Key_Return);
  EXPECT_THAT(standards.ticked_codes(), ElementsAre("S02"));
  // Takes the tick off S02 again. That only S01 is ticked at the end shows both that Shift doesn't
  // stop the key and that toggling doesn't move the current row.
  press(window, Qt::Key_Space, Qt::ShiftModifier);
  press(window, Qt::Key_Down);
  press(window, Qt::Key_Space);
  EXPECT_THAT(standards.ticked_codes(), ElementsAre("S01"));
  press(window, Qt::Key_Tab);
  EXPECT_TRUE(has_focus(window, "dw_2"));
  press(window, Qt::Key_A);
  EXPECT_EQ(text_of(window, "st_msg1"), "选定:0");
}

TEST_F(ExportWindowTest, AltKeyActsBeforeTheNextKey) {
  QWidget& window = open();
  press(window, Qt::Key_C, Qt::AltModifier);
  // Alt+C must already have ticked dw_2 and moved the focus there: the space then unticks the
  // current row, Y02, and Y01 remains. Had it come too late, the space would have gone to dw_1.
  press(window, Qt::Key_Space);
  EXPECT_THAT(grid_view(window, "dw_2").ticked_codes(), ElementsAre("Y01"));
}

TEST_F(ExportWindowTest, OnlyKeysScrollTheCurrentRowIntoView) {
  QWidget& window = open();
  const grid_view materials(window, "dw_2");
  // Leaves about 30 pixels for the rows, too few to show both in full.
  window.resize(window.width(), window.height() - materials.pane().viewport()->height() + 30);
  materials.click_cell(2, "代码");
  EXPECT_EQ(materials.pane().rowViewportPosition(0), 0) << "a second click must hit the same row";
  press(window, Qt::Key_End);
  EXPECT_LT(materials.pane().rowViewportPosition(0), 0);
}

TEST_F(ExportWindowTest, HeadingSortsThenReversesAndTicksStayWithTheirRows) {
  QWidget& window = open();
  grid_view(window, "dw_1").click_heading("代码");
  // A heading click leaves the count of dw_1 unwritten, while the same click in dw_2 below writes
  // it.
  EXPECT_EQ(text_of(window, "st_msg"), "");

  const grid_view materials(window, "dw_2");
  materials.click_heading("代码");
  EXPECT_THAT(materials.column("代码"), ElementsAre("Y01", "Y02"));
  EXPECT_EQ(text_of(window, "st_msg1"), "选定:0");
  // Y01 is in row 1 now. Reversing the order takes it to row 2, and the tick has to go with it.
  materials.click_cell(1, "代码");
  materials.click_heading("代码");
  EXPECT_THAT(materials.column("代码"), ElementsAre("Y02", "Y01"));
  EXPECT_THAT(materials.ticked_codes(), ElementsAre("Y01"));
  materials.click_heading("原料名");
  EXPECT_THAT(materials.column("原料名"), ElementsAre("豆粕", "玉米")) << "dou before yu";
}

TEST_F(ExportWindowTest, GridsFollowTheBarOnReleaseAndTheWindowOnResize) {
  QWidget& window = open();
  const auto& w = controls();
  mouse_down(window, {1943, 600});
  // The bar keeps 5 units to the left of the pointer, so 106 gives 101. The next move, to 105,
  // would give 100 and is refused; likewise 3438 gives 3433 and 3439 changes nothing.
  mouse_move(window, {106, 600});
  mouse_move(window, {105, 600});
  EXPECT_EQ(w.st_split.x(), 101);
  mouse_move(window, {3438, 600});
  mouse_move(window, {3439, 600});
  EXPECT_EQ(w.st_split.x(), 3433);
  mouse_move(window, {1005, 600});
  // The bar is at 1000 by now, but the grid keeps its old width until the button is released.
  EXPECT_EQ(w.dw_1.width(), 1924);
  EXPECT_EQ(w.st_split.height(), 1468);

  mouse_up(window, {1005, 600});
  // A move after the release must not drag the bar, so its place is still expected to be 1000.
  mouse_move(window, {1008, 600});
  EXPECT_THAT((std::vector{w.st_split.x(), w.st_split.y(), w.dw_1.width(), w.dw_2.x(),
                           w.dw_2.width(), w.dw_2.height(), w.st_2.x(), w.st_msg1.x()}),
              ElementsAre(1000, 220, 986, 1010, 2494, 1138, 1020, 2280));

  window.resize(700, 500);
  // The sums take 700 by 500 pixels as 3200 by 2000 units. dw_2 starts at 1010 and stops 10 short
  // of the edge, which makes it 2180 wide.
  EXPECT_EQ(w.dw_2.width(), 3200 - 1010 - 10);
  EXPECT_EQ(w.dw_1.height(), 2000 - 220 - 10);
}

TEST_F(ExportWindowTest, SplitPositionAndColumnsComeBack) {
  // A stored place that isn't a number has to come out as 0, not as 12.
  host.f_regsetstr_currentuser("w_exchange_export", "st_split.x", "12x");
  QWidget& first = open();
  EXPECT_EQ(controls().st_split.x(), 0);
  mouse_down(first, {4, 600});
  // Pressed at 4 with the bar at 0, the pointer at 805 still gives 800: the distance of 5 is fixed
  // and doesn't depend on where the bar was pressed.
  mouse_move(first, {805, 600});
  mouse_up(first, {805, 600});
  QHeaderView& changed = *grid_view(first, "dw_2").pane().horizontalHeader();
  // resizeSection takes a section, moveSection takes places. No column has moved yet, so place 8
  // holds section 8, which is what the last check looks for at place 1.
  changed.resizeSection(2, 150);
  changed.moveSection(8, 1);
  click(first, "cb_exit");
  EXPECT_EQ(shown_window("w_exchange_export"), nullptr);
  EXPECT_EQ(stored("w_exchange_export/st_split.x"), "800");

  const QHeaderView& restored = *grid_view(open(), "dw_2").pane().horizontalHeader();
  EXPECT_EQ(controls().dw_2.x(), 810);
  EXPECT_EQ(restored.sectionSize(2), 150);
  EXPECT_EQ(restored.logicalIndex(1), 8);
}

TEST_F(ExportWindowTest, SecondPaneScrollsSidewaysOnItsOwn) {
  QWidget& window = open();
  QWidget& grid = child(window, "dw_2");
  mouse_down(child(grid, "split_box"), {10, 20});
  // At 3200 units to 700 pixels, 640 units are 140 pixels, the width expected of the side pane,
  // give or take 3.
  mouse_move(grid, {640, 500});
  mouse_up(grid, {640, 500});
  const auto& side = child<QTableView>(grid, "side_pane");
  EXPECT_NEAR(side.width(), 140, 3);

  const grid_view main(window, "dw_2");
  // Scrolling sideways must stay within the main pane, while the column width set next must reach
  // the side pane.
  main.pane().horizontalScrollBar()->setValue(200);
  main.pane().setColumnWidth(1, 77);
  EXPECT_EQ(side.horizontalScrollBar()->value(), 0);
  EXPECT_EQ(side.columnWidth(1), 77);
  click_at(*side.viewport(), {40, 120});
  // The click in the side pane is read back through the main one, since both show the same rows.
  EXPECT_THAT(main.ticked_codes(), ElementsAre("Y01"));
}

TEST_F(ExportWindowTest, SaveAsksBeforeItWrites) {
  QWidget& window = open();
  user.answers_box("error", "请至少选择一个饲养标准或一种原料");
  click(window, "cb_save");

  const auto target = db.path("更新.txt");
  grid_view(window, "dw_2").click_cell(2, "代码");
  user.types_file_name("");
  click(window, "cb_save");
  user.types_file_name(db.path("更新"));
  click(window, "cb_save");
  const auto first = read_bytes(target);
  EXPECT_THAT(first, HasSubstr("Y01\tCP\t7.8\r\n"));
  EXPECT_THAT(first, Not(HasSubstr("Y02")));

  click(window, "cb_selectall1");
  for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    // In the second round this shows that the answer No left the file as it was. Only after Yes is
    // Y02 looked for.
    EXPECT_EQ(read_bytes(target), first);
    user.types_file_name(target);
    user.answers_box("警告", "该文件(更新.txt)已经存在, 是否覆盖该文件?", answer);
    click(window, "cb_save");
  }
  EXPECT_THAT(read_bytes(target), HasSubstr("Y02\tCP\t44.2\r\n"));

  const std::filesystem::path folder = runtime::gettemppatha().value();
  // The folder for temporary files must be closed to other users, and the exports must leave
  // nothing behind in it.
  EXPECT_EQ(status(folder).permissions(), std::filesystem::perms::owner_all);
  EXPECT_TRUE(is_empty(folder));
}

TEST_F(ExportWindowTest, NameGetsTxtUnlessItEndsInAnExtensionAndIsProposedNextTime) {
  QWidget& window = open();
  click(window, "cb_selectall");
  // In these cases an ending counts as an extension when it consists of Latin letters, in either
  // case. Endings with a digit or a Chinese character get .txt added.
  const std::pair<const char*, const char*> cases[] = {
      {"update2027.1.3", "update2027.1.3.txt"},
      {"配方v1.2", "配方v1.2.txt"},
      {"a.v2", "a.v2.txt"},
      {"a.配方", "a.配方.txt"},
      {"a.txt", "a.txt"},
      {"a.TXT", "a.TXT"},
      {"a.bak", "a.bak"},
  };
  testing::Matcher<std::string> proposed = EndsWith("/(配方数据库更新文件).txt");
  for (const auto& [typed, written] : cases) {
    user.types_file_name(db.path(typed), proposed);
    click(window, "cb_save");
    EXPECT_THAT(read_bytes(db.path(written)), HasSubstr("S01")) << typed;
    // Each dialog must propose the file written just before, with the added ending.
    proposed = db.path(written);
  }

  // The question and the refusal are about the final name.
  std::filesystem::create_symlink(db.settings().database, db.path("mill.2.txt"));
  // The typed name becomes mill.2.txt, a link to the database in use. Agreeing to overwrite it
  // must still end in a refusal.
  user.types_file_name(db.path("mill.2"), proposed);
  user.answers_box("警告", HasSubstr("(mill.2.txt)"), QMessageBox::Yes);
  user.answers_box("error", "无法打开目标文件! ");
  click(window, "cb_save");
}

TEST_F(ExportWindowTest, TickedCodeStoredAsBrokenTextIsNotDroppedInSilence) {
  // SQLite's cast from blob to text takes the bytes unchecked, so the column holds text that isn't
  // valid UTF-8.
  db.run("insert into yuanliao (yuanliaodaima) values (cast(x'd3f1c3d7' as text))");
  QWidget& window = open();
  click(window, "cb_selectall1");
  user.types_file_name(db.path("out.txt"));
  user.answers_box("error", HasSubstr("无效的字符"));
  click(window, "cb_save");
  // A failed export mustn't leave a file that could pass for a complete one.
  EXPECT_FALSE(std::filesystem::exists(db.path("out.txt")));
}

TEST_F(ExportWindowTest, FailedExportIsShownAndLeavesTheWindowUsable) {
  QWidget& window = open();
  click(window, "cb_selectall");
  // The chosen target is the database itself, so the export has to be refused even after the user
  // agrees to overwrite.
  user.types_file_name(db.settings().database);
  user.answers_box("警告", HasSubstr("mill.db"), QMessageBox::Yes);
  user.answers_box("error", "无法打开目标文件! ");
  click(window, "cb_save");

  // Hidden only after the window has filled its grids and the rows are ticked, so the error
  // strikes during the export and not on opening.
  db.hide_table("biaozhun");
  user.types_file_name(db.path("out.txt"));
  user.answers_box("error", HasSubstr("no such table: biaozhun"));
  click(window, "cb_save");
  EXPECT_EQ(shown_window("w_prompt"), nullptr);
  // close returns true only if the window accepts it, so this shows that the failure hasn't left
  // it stuck.
  EXPECT_TRUE(window.close());
}

}  // namespace
}  // namespace exchange
