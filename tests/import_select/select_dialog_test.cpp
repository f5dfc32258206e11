/*
 * Drives the dialog in which the user ticks the standards and materials of an import file. A test
 * scripts the user's actions in advance, and open_import() then runs the whole import while the
 * script works in the dialog. Results are read from the grids during the script, and from the
 * database, console or stored settings afterwards.
 */
#include <vector>

#include "import_select/w_exchange_import_select.h"
#include "tests/support/import_window_test.h"

namespace exchange {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SelectDialogTest : public import_window_test {
 protected:
  // Script the dialog's own message boxes after this, and then call `open_import`.
  void in_dialog(std::function<void(QWidget&)> act, std::string_view text = small_update) {
    user_starts_run();
    user.types_file_name(file(text));
    user.works_in("w_exchange_import_select", std::move(act));
  }

  static w_exchange_import_select& controls() {
    // Valid only while the dialog is open, so it is called from within the script.
    return *runtime::find_window<w_exchange_import_select>();
  }
};

TEST_F(SelectDialogTest, UntickedItemsStayOutButAllNutrientsGoIn) {
  in_dialog([](QWidget& dialog) {
    const grid_view materials(dialog, "dw_2");
    EXPECT_THAT(grid_view(dialog, "dw_1").ticked_codes(), ElementsAre("S03", "S01"));
    EXPECT_THAT(materials.column("库存"), ElementsAre("8", "999"));
    EXPECT_EQ(text_of(dialog, "st_count") + text_of(dialog, "st_count1"), "");
    // Return takes the tick off S03, the first row, instead of closing the dialog. The counters
    // are blank until a tick changes; now they show one standard and, after the next click, no
    // material.
    press(dialog, Qt::Key_Return);
    click(dialog, "cb_selectnone1");
    EXPECT_EQ(text_of(dialog, "st_count") + text_of(dialog, "st_count1"), "选定:1选定:0");
    click(dialog, "cb_ok");
  });
  open_import();
  EXPECT_THAT(db.rows("select biaozhundaima, hanliang from biaozhun_yingyangsu"),
              ElementsAre("S01|0.8", "S02|21.5"));
  EXPECT_THAT(db.rows("select biaozhundaima from biaozhun"), ElementsAre("S01", "S02"));
  // No material was ticked, so 86.25 stays although the file brings 87.5. Nutrients have no ticks,
  // and Lys arrives regardless.
  EXPECT_THAT(db.rows("select ganwuzhi from yuanliao"), ElementsAre("86.25", "89"));
  EXPECT_THAT(db.rows("select count(*) from yuanliao_yingyangsu"), ElementsAre("3"));
  EXPECT_THAT(db.rows("select yingyangsudaima from yingyangsu"), Contains("Lys"));
}

TEST_F(SelectDialogTest, EveryOtherWayOfClosingCancelsEvenAfterAnEarlierOk) {
  // This import is confirmed and saved. An OK remembered from it would turn the cancellations
  // below into imports, which the snapshot taken after it would reveal.
  in_dialog([](QWidget& dialog) { click(dialog, "cb_ok"); }, "###' biaozhun\nS09|||||\n");
  open_import();
  const lines before = db.everything();

  const std::function<void(QWidget&)> ways[] = {
      [](QWidget& dialog) { click(dialog, "cb_exit"); },
      [](QWidget& dialog) { press(dialog, Qt::Key_Escape); },
      [](QWidget& dialog) { dialog.close(); },
  };
  for (const auto& way : ways) {
    in_dialog([&](QWidget& dialog) {
      way(dialog);
      EXPECT_FALSE(dialog.isVisible());
    });
    open_import();
    EXPECT_THAT(console, HasSubstr("选择数据....操作被取消.\n\n数据库没有被更新."));
  }
  EXPECT_EQ(db.everything(), before);
}

TEST_F(SelectDialogTest, FileWithoutItemsClosesTheDialogFromWithinItsOpen) {
  user_starts_run();
  // The only row is a nutrient, which gives the dialog nothing to list. No script is set for the
  // dialog, as it closes before the user could act.
  user.types_file_name(file("###' yingyangsu\nNew||||||\n"));
  user.answers_box("错误", "所选定的文件里不包括任何原料或饲养标准, 或该文件格式不正确");
  open_import();
  EXPECT_THAT(console, HasSubstr("选择数据....操作被取消.\n"));
  EXPECT_EQ(stored("w_exchange_import_select/st_split.x"), "1559");
}

TEST_F(SelectDialogTest, ExistingOnlyTicksExactlyWhatTheDatabaseHolds) {
  in_dialog(
      [](QWidget& dialog) {
        // Clears the ticks first, so that those found afterwards come from cb_renewonly alone.
        click(dialog, "cb_selectnone");
        click(dialog, "cb_renewonly");
        // The lower-case s01 gets no tick, while the row without a code does. S02 is ticked here
        // but not among the materials below, because each list is looked up in its own table.
        EXPECT_THAT(grid_view(dialog, "dw_1").ticked_codes(), ElementsAre("S02", ""));
        EXPECT_THAT(grid_view(dialog, "dw_2").ticked_codes(), ElementsAre("Y01"));
        EXPECT_EQ(text_of(dialog, "st_count") + text_of(dialog, "st_count1"), "选定:2选定:1");
      },
      "###' biaozhun\ns01|||||\nS02|||||\nS03|||||\n|无码||||\n"
      "###' yuanliao\nS02|||||||||||\nY01|||||||||||\n");
  open_import();
}

TEST_F(SelectDialogTest, FailedLookupIsShownAndNothingTickedIsRefused) {
  db.hide_table("biaozhun");
  in_dialog([](QWidget& dialog) {
    click(dialog, "cb_renewonly");
    // The failed query leaves the standards unticked but does not stop the lookup of the
    // materials. With Y01 unticked as well, cb_ok has nothing to import and the dialog stays open.
    EXPECT_THAT(grid_view(dialog, "dw_1").ticked_codes(), IsEmpty());
    EXPECT_THAT(grid_view(dialog, "dw_2").ticked_codes(), ElementsAre("Y01"));
    click(dialog, "cb_selectnone1");
    click(dialog, "cb_ok");
    EXPECT_TRUE(dialog.isVisible());
  });
  user.answers_box("错误", "no such table: biaozhun");
  user.answers_box("错误", "请至少选择一种原料或饲养标准");
  open_import();
}

TEST_F(SelectDialogTest, LaysOutAroundTheBar) {
  in_dialog([](QWidget& /*dialog*/) {
    const auto& w = controls();
    EXPECT_THAT((std::vector{w.dw_1.width(), w.dw_1.height(), w.st_1.x(), w.st_split.y(),
                             w.st_split.height()}),
                ElementsAre(1545, 1128, 24, 220, 1128));
    // The right-hand controls keep their distance from dw_2 at 1569: st_2 is 10 further on,
    // cb_selectall1 550, cb_selectnone1 900 and st_count1 1270.
    EXPECT_THAT((std::vector{w.dw_2.x(), w.dw_2.width(), w.dw_2.height(), w.st_2.x(),
                             w.cb_selectall1.x(), w.cb_selectnone1.x(), w.st_count1.x()}),
                ElementsAre(1569, 1848, 1128, 1579, 2119, 2469, 2839));
    // st_msg lies 10 below the end of the bar: 220 + 1128 + 10 = 1358.
    EXPECT_THAT((std::vector{w.st_msg.y(), w.ole_resize.x(), w.ole_resize.y()}),
                ElementsAre(1358, 3344, 1371));
  });
  open_import();
}

TEST_F(SelectDialogTest, GripResizesWithinItsBoundsAndTheSizeComesBack) {
  const auto size = [] { return std::vector{controls().width(), controls().height()}; };
  in_dialog([&](QWidget& dialog) {
    // Moves the focus off dw_1, so that its return at the end must come from releasing the grip.
    click(dialog, "cb_selectall1");
    mouse_move(dialog, {3380, 1400});
    mouse_down(dialog, {3380, 1400});
    // Both moves are ignored, the first for x below 90 and the second for y below 200, even though
    // the other coordinate would do.
    mouse_move(dialog, {89, 500});
    mouse_move(dialog, {500, 199});
    EXPECT_THAT(size(), ElementsAre(3447, 1544));
    // The smallest position accepted. The window becomes x + 50 wide and y + 135 high, so 90 and
    // 200 give 140 and 335.
    mouse_move(dialog, {90, 200});
    EXPECT_THAT(size(), ElementsAre(140, 335));
    // The list stays 416 lower than the window, 1544 - 1128 at the start, and 335 - 416 is -81;
    // the layout sets no lower limit.
    EXPECT_EQ(controls().dw_1.height(), -81);
    mouse_move(dialog, {1000, 800});
    mouse_up(dialog, {1000, 800});
    EXPECT_TRUE(has_focus(dialog, "dw_1"));
  });
  open_import();
  // A new dialog opens at the size left by the last drag: 1000 + 50 and 800 + 135.
  in_dialog([&](QWidget& /*dialog*/) { EXPECT_THAT(size(), ElementsAre(1050, 935)); });
  open_import();
}

}  // namespace
}  // namespace exchange
