/*
 * Opens the about window for each check and works it through Qt events, looking at its texts, its
 * pointer shape and the links it would open. in_window takes the steps as a function, registers
 * them and then opens the window; the tests count on the steps being done when it returns. The
 * window's timer is stopped, so the clock changes at the tests' own ticks.
 */
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "about/w_about.h"
#include "host/w_main.h"
#include "runtime/widgets/application.h"
#include "tests/support/user.h"

namespace about {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::MatchesRegex;

// Keeps the links from the desktop.
struct link_catching_services : host::services {
  using services::services;

  void uf_shellexecute(std::string_view verb, std::string_view target) override {
    // Joined with a space, the form in which the link test compares the calls. The base version
    // isn't called, so nothing is opened.
    calls.push_back(std::string(verb) + ' ' + std::string(target));
  }

  lines calls;
};

class AboutWindowTest : public window_test {
 protected:
  void in_window(const std::function<void(QWidget&)>& act) {
    user.works_in("w_about", [&act](QWidget& window) {
      // A timeout between two steps could otherwise fill the clock line just when a test expects
      // it empty.
      child<QTimer>(window, "timer").stop();
      act(window);
    });
    runtime::open_window("w_about");
  }
};

TEST_F(AboutWindowTest, OpensCentredAndTellsOfMachineAndConnection) {
  in_window([](QWidget& window) {
    const QRect screen = window.screen()->geometry();
    // The Manhattan length adds both offsets: 8 across and 7 down make 15 and pass, 8 and 8 fail.
    EXPECT_LT((window.frameGeometry().center() - screen.center()).manhattanLength(), 16);
    EXPECT_EQ(text_of(window, "st_version"), "Version " QUORVANE_VERSION);
    EXPECT_EQ(text_of(window, "st_os"), "操作系统: 未知");
    EXPECT_EQ(text_of(window, "st_color"), "屏幕颜色: ≥16777216");
    EXPECT_EQ(text_of(window, "st_crt"),
              QString("屏幕分辨率：%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
    EXPECT_EQ(text_of(window, "st_database"), "数据库：SQLite/mill.db");
    tick(window);
    // The pattern ends in the character that the words for morning and afternoon share, so the
    // test passes at either time of day.
    EXPECT_THAT(text_of(window, "st_datetime"), MatchesRegex("SQL时间:20.* 星期.*午"));
  });
}

TEST_F(AboutWindowTest, LostConnectionEmptiesTheClockForThatTick) {
  scratch_database server(runtime::engine::postgresql);
  host::services on_server(server.services());
  in_window([&](QWidget& window) {
    EXPECT_EQ(text_of(window, "st_logid"), "登录ID：" + server.settings().user);
    // Ends the other connections to this database, sparing the one that asks. The 9000 is a wait
    // in milliseconds for each to be gone, so that the next tick really meets a dead connection.
    server.rows(
        "select pg_terminate_backend(pid, 9000) from pg_stat_activity "
        "where datname = current_database() and pid <> pg_backend_pid()");
    tick(window);
    EXPECT_EQ(text_of(window, "st_datetime"), "");
    // The second tick has to bring the clock back, which shows that the loss lasts for one tick
    // only.
    tick(window);
    EXPECT_THAT(text_of(window, "st_datetime"), MatchesRegex("SQL时间:20.* 星期.*午"));
  });
}

TEST_F(AboutWindowTest, AnyKeyOrAClickOnItsOwnSurfaceClosesIt) {
  const std::function<void(QWidget&)> ways[] = {
      [](QWidget& window) { press(window, Qt::Key_A); },
      [](QWidget& window) { press(window, Qt::Key_Tab); },
      [](QWidget& window) { press(window, Qt::Key_Escape); },
      [](QWidget& window) { click(window, "st_cpu"); },
      [](QWidget& window) { click(window, "ln_1"); },
  };
  for (const auto& way : ways) {
    in_window([&](QWidget& window) {
      // Clicks on these two controls must leave the window open. Checking that first shows that it
      // is the way under test that closes it.
      click(window, "ole_1");
      click(window, "dw_1");
      EXPECT_TRUE(window.isVisible());
      way(window);
      EXPECT_FALSE(window.isVisible());
    });
  }
}

TEST_F(AboutWindowTest, MoveOverItsOwnSurfaceResetsTheMicroHelp) {
  host::w_main w_main(db.sqlca());
  w_main.show();
  in_window([&](QWidget& window) {
    mouse_move(child(window, "ole_1"), {50, 50});
    mouse_move(child(window, "dw_1"), {50, 50});
    // Without this check the last one would pass even if the moves had never changed the message.
    EXPECT_NE(w_main.statusBar()->currentMessage(), "Ready");
    mouse_move(child(window, "st_cpu"), {50, 20});
    EXPECT_EQ(w_main.statusBar()->currentMessage(), "Ready");
  });
}

TEST_F(AboutWindowTest, HotspotsIncludeTheirEdges) {
  constexpr runtime::color on = runtime::rgb(255, 0, 255);
  const struct {
    runtime::point place;
    runtime::color mail;
    runtime::color web;
  } cases[] = {
      {{127, 240}, 0, 0},  {{128, 240}, on, 0}, {{1179, 304}, on, 0}, {{1180, 240}, 0, 0},
      {{500, 239}, 0, 0},  {{500, 305}, 0, 0},  {{500, 315}, 0, 0},   {{500, 316}, 0, on},
      {{500, 380}, 0, on}, {{500, 381}, 0, 0},
  };
  in_window([&](QWidget& window) {
    const auto& banner = runtime::find_window<w_about>()->dw_1;
    QWidget& widget = child(window, "dw_1");
    for (const auto& [place, mail, web] : cases) {
      SCOPED_TRACE(testing::Message() << place.x << ", " << place.y);
      mouse_move(widget, place);
      EXPECT_EQ(banner.object("copyright_1").color, mail);
      EXPECT_EQ(banner.object("copyright_2").color, web);
      // No case lights both areas, so the colours differ exactly when one is lit, and then the
      // hand must show.
      EXPECT_EQ(widget.cursor().shape() == Qt::PointingHandCursor, mail != web);
    }
  });
}

TEST_F(AboutWindowTest, ClickOnAHotspotOpensItsLink) {
  link_catching_services catching(db.services());
  in_window([](QWidget& window) {
    click_at(child(window, "dw_1"), {600, 270});
    // This click falls in the gap between the areas. The list of exactly two calls proves that it
    // opens nothing.
    click_at(child(window, "dw_1"), {600, 310});
    click_at(child(window, "dw_1"), {600, 350});
  });
  EXPECT_THAT(catching.calls, ElementsAre("open " QUORVANE_MAIL_LINK, "open " QUORVANE_WEB_LINK));
}

}  // namespace
}  // namespace about
