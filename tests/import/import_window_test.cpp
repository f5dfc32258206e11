/*
 * Drives the import window as a user would and judges the console text, the state of the buttons
 * and the stored options. The run blocks inside open_import(), so whatever the user does in the
 * windows, the file name and the answers to message boxes are all scripted beforehand.
 * user_starts_run() takes up to two callbacks: the first sets up the window before the start, the
 * second looks at it when the run is over. The console is compared after the window has closed.
 */
#include "tests/support/import_window_test.h"

#include <QAbstractButton>

namespace exchange {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

const std::string failed = "\n\n数据库没有被更新.\n请单击'X.退出'退出本模块■ ";

// Takes the predicate as a member pointer, so that one loop serves both isChecked and isEnabled.
// Only direct children of the window count; a button inside a nested widget would be missed.
lines buttons_where(const QWidget& window, bool (QAbstractButton::*holds)() const) {
  lines names;
  for (const auto* button : window.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
    if ((button->*holds)()) names.push_back(button->objectName().toStdString());
  }
  return names;
}

lines ticked(const QWidget& window) { return buttons_where(window, &QAbstractButton::isChecked); }

class ImportWindowTest : public import_window_test {
 protected:
  void user_confirms_selection() {
    user.works_in("w_exchange_import_select", [](QWidget& dialog) { click(dialog, "cb_ok"); });
  }
};

TEST_F(ImportWindowTest, ConsoleTellsTheWholeRun) {
  // The update gives calcium in %, so this unit forces a conversion by 10 that shows both in the
  // console and in the stored contents.
  db.run("update yingyangsu set danwei = 'g/kg' where yingyangsudaima = 'Ca'");
  file(small_update);
  user_starts_run({}, [](QWidget& window) {
    EXPECT_THAT(buttons_where(window, &QAbstractButton::isEnabled), ElementsAre("cb_exit"));
    EXPECT_TRUE(has_focus(window, "cb_exit"));
    EXPECT_FALSE(child<QTimer>(window, "timer").isActive());
  });
  // Typed without an extension; the console shows that .txt is added.
  user.types_file_name(db.path("update"));
  user_confirms_selection();
  open_import();

  // The second number of each result line covers all rows read, new ones included: two nutrients
  // were read, one of them new, and the line says 1 and 2.
  EXPECT_EQ(console,
            "本模块将从更新文件里读取数据, 并对当前数据库进行更新. \n"
            "请设置好参数, 然后单击'G.开始'\n"
            "数据库自动更新已经开始....\n"
            "输入文件名....update.txt\n"
            "导入文件....ok\n"
            "选择数据....ok\n"
            "读入数据....ok\n"
            "记录数: \n"
            "    营养素:\t\t2\n"
            "    饲养标准:\t\t2\n"
            "    饲养标准明细:\t2\n"
            "    原料:\t\t2\n"
            "    原料明细:\t\t3\n"
            "更新数据....\n"
            "    【Ca】         %          ==> g/kg, *10\n"
            "        注意: 1 种营养素将要进行单位换算\n"
            "\n"
            "    营养素.................\t新增1个记录, 2 个记录已经更新\n"
            "    饲养标准...............\t新增1个记录, 2 个记录已经更新\n"
            "    饲养标准_明细数据......\t新增1个记录, 2 个记录已经更新\n"
            "    原料...................\t新增1个记录, 2 个记录已经更新\n"
            "    原料_明细数据..........\t新增3个记录, 3 个记录已经更新\n"
            "    数据更新完毕\n"
            "保存数据....ok\n"
            "\n"
            "更新完毕!■ ");
  // The file has 3.81 % calcium for Y03, and times 10 that is 38.1 g/kg.
  EXPECT_THAT(db.rows("select hanliang from yuanliao_yingyangsu where yuanliaodaima = 'Y03'"),
              ElementsAre("38.1", "5.22"));
}

TEST_F(ImportWindowTest, RunStopsAtTheFirstStepThatFails) {
  db.run("update yingyangsu set danwei = 'g/kg' where yingyangsudaima = 'Ca'");
  const lines before = db.everything();
  user_starts_run();
  // An empty file name stands for a cancelled dialog and ends the run.
  user.types_file_name("");
  open_import();
  EXPECT_THAT(console, EndsWith("输入文件名....\n操作被取消" + failed));

  user_starts_run();
  user.types_file_name(file("###' yuanliao\n"));
  open_import();
  EXPECT_THAT(console,
              EndsWith("导入文件....数据错误! 原料数据不存在或发生错误! code = 0" + failed));

  // The window remembers its options, so each run clicks its own policy instead of relying on the
  // one left by the run before.
  const auto run_with = [&](const char* policy) {
    user_starts_run([policy](QWidget& window) { click(window, policy); });
    user.types_file_name(file(small_update));
    user_confirms_selection();
    open_import();
    return console;
  };
  // With rb_2 a differing unit ends the run during the update. With rb_1 the same file is
  // converted and gets as far as the saving.
  EXPECT_THAT(
      run_with("rb_2"),
      EndsWith("更新数据....\n\n营养素单位不相同! 库中Ca的单位为“g/kg”, 新的单位为“%”" + failed));
  db.fail_at("insert", "yuanliao");
  EXPECT_THAT(run_with("rb_1"),
              EndsWith("保存数据....原料NOT NULL constraint failed: tripwire.never_null存入失败!" +
                       failed));
  // Compared after the failed save, so nothing written before the failing insert may remain in the
  // database.
  EXPECT_EQ(db.everything(), before);
  db.hide_table("biaozhun");
  EXPECT_THAT(run_with("rb_1"),
              EndsWith("读入数据....读入数据失败! no such table: biaozhun" + failed));
}

TEST_F(ImportWindowTest, RefusesToCloseDuringARunOnly) {
  user_starts_run(
      [](QWidget& window) {
        // Fires inside the run's first wait for the console.
        QObject::connect(&child<QTimer>(window, "timer"), &QTimer::timeout, &window, [&window] {
          // An enabled start button means that the run has not begun, and then closing would be
          // allowed.
          if (child(window, "cb_go").isEnabled()) return;
          EXPECT_FALSE(window.close());
          // Proves that the timer fired during the run. Without this mark the test would pass even
          // if the refusal had never been tried.
          window.setProperty("refused", true);
        });
      },
      [](QWidget& window) {
        EXPECT_TRUE(window.property("refused").toBool());
        press(window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
      });
  user.types_file_name("");
  open_import();
}

TEST_F(ImportWindowTest, WindowCanBeClosedAfterARunThatThrew) {
  // The selection window comes up in the middle of the run, so the exception leaves the run half
  // done. The window must still drop its refusal to close.
  runtime::register_window("w_exchange_import_select",
                           []() -> std::unique_ptr<runtime::window> { throw std::bad_alloc(); });
  user_starts_run({}, [](QWidget& window) { EXPECT_TRUE(window.close()); });
  user.types_file_name(file(small_update));
  user.answers_box("程序错误", HasSubstr("bad_alloc"));
  open_import();
}

TEST_F(ImportWindowTest, OptionsStartAsDesignedAndComeBackAsLeft) {
  user.works_in("w_exchange_import", [](QWidget& window) {
    EXPECT_THAT(ticked(window),
                UnorderedElementsAre("cbx_a1", "cbx_a4", "cbx_b1", "cbx_b2", "cbx_b4", "cbx_c1",
                                     "cbx_c2", "cbx_c3", "cbx_c5", "rb_1"));
    // A click toggles, so the boxes ticked by default go off and cbx_c6 goes on. cbx_a2 starts
    // unticked and is stored as false even after its click.
    for (const char* option : {"cbx_a1", "cbx_a2", "cbx_b1", "cbx_b2", "cbx_b4", "cbx_c1", "cbx_c2",
                               "cbx_c3", "cbx_c5", "cbx_c6", "rb_2"}) {
      click(window, option);
    }
  });
  open_import();
  EXPECT_EQ(stored("w_exchange_import/cbx_c6"), "true");
  EXPECT_EQ(stored("w_exchange_import/cbx_a2"), "false");

  // Only the exact text "true" ticks a button: "True" and "1" leave cbx_a4 and rb_2 unticked. No
  // policy is ticked then, not even the default.
  host.f_regsetstr_currentuser("w_exchange_import", "cbx_a4", "True");
  host.f_regsetstr_currentuser("w_exchange_import", "rb_2", "1");
  host.f_regsetstr_currentuser("w_exchange_import", "cbx_a2", "true");
  user.works_in("w_exchange_import", [](QWidget& window) {
    EXPECT_THAT(ticked(window), UnorderedElementsAre("cbx_a2", "cbx_c6"));
  });
  open_import();
}

TEST_F(ImportWindowTest, ThirdPolicyNeedsAYesByMouseAndByArrowKey) {
  user.works_in("w_exchange_import", [](QWidget& window) {
    const auto is_ticked = [&](const char* name) {
      return child<QAbstractButton>(window, name).isChecked();
    };
    click(window, "rb_2");
    // The arrow key moves from rb_2 to rb_3, which asks its question. The answer No moves both
    // tick and focus to rb_1.
    press(window, Qt::Key_Down);
    EXPECT_TRUE(is_ticked("rb_1"));
    EXPECT_TRUE(has_focus(window, "rb_1"));
    click(window, "rb_3");
    EXPECT_TRUE(is_ticked("rb_3") && !is_ticked("rb_1"));
  });
  // The answers are used in order: No for the arrow key, Yes for the click.
  for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    user.answers_box("警告!", "如果单位不相同而强行导入, 将有可能造成数据混乱!\r\n是否继续?",
                     answer);
  }
  open_import();

  user.works_in("w_exchange_import", [](QWidget& window) {
    EXPECT_TRUE(child<QAbstractButton>(window, "rb_3").isChecked())
        << "restored without a question";
  });
  open_import();
}

}  // namespace
}  // namespace exchange
