/*
 * Runs whole advertising activations against a local HTTP server and checks what they store, which
 * phase they end in and which actions they hand on. A test first serves an index and its pages,
 * then Run starts the runner and processes events until it stops. The runner writes its results
 * into the shared state_ and the temporary folder, and reports through the handler, whose last
 * action carries the end phase. Timeouts, size bounds, refused destinations and a missing network
 * module are each brought about on purpose, and the fallback to the offline pages is checked.
 */
#include "advertising/ui/activation_runner.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QTimer>
#include <chrono>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "advertising/advertising_files.hpp"
#include "support/ui/events.hpp"
#include "support/ui/local_http_server.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/temp_folder.hpp"

namespace orvanta::ui {
namespace {

using namespace orvanta::ui::test;
using namespace std::chrono_literals;

// The runner puts this path together from the site address ending in "/publ/", the base
// "va01/va01", the suffix "-br" and ".htm". The inputs below must keep matching it.
constexpr char kIndexPath[] = "/publ/va01/va01-br.htm";

// The runner against a server on the loopback address, with a temporary folder as every folder
// of the program (it holds LC.INI and a one-page offline set).
class ActivationRunnerTest : public ::testing::Test {
 protected:
  // The offline set is the smallest that works, a count line and one page, so that a failed
  // activation has something to fall back on.
  void SetUp() override {
    folder_.Write("LC.INI", "EN\r\nBR\r\n");
    folder_.CreateFolder("Publ");
    folder_.Write("Publ/IndexEN.INI", "1\r\nPubl\\Offline.Html\r\n");
    folder_.Write("Publ/Offline.Html", "<p>offline</p>\r\n");
  }

  // Runs one activation with the splash up and waits for its end; the actions it handed on.
  std::vector<ActivationAction> Run(int limit_ms = 5000) {
    std::vector<ActivationAction> actions;
    ActivationInput input{(server_.Address() + QStringLiteral("/publ/")).toStdString(), "va01/va01",
                          "-br", false, true};
    // The handler holds a reference to the local list, which is why the wait for the end comes
    // before the return.
    runner_.Start(input, state_, files_,
                  [&actions](const ActivationAction& action) { actions.push_back(action); });
    EXPECT_TRUE(ProcessEventsUntil([this] { return !runner_.Running(); }, limit_ms));
    return actions;
  }

  QString Url(const char* path) const { return server_.Address() + QString::fromLatin1(path); }
  // Gives nullopt for a file that does not exist and an empty text for one that exists without
  // content, so the two can be told apart.
  std::optional<std::string> Stored(const char* name) const {
    return folder_.Read(QStringLiteral("Publ/TMP/") + QString::fromLatin1(name));
  }
  // Compares which alternative the variant holds and ignores the fields inside it.
  static bool Has(const std::vector<ActivationAction>& actions, std::size_t kind) {
    for (const ActivationAction& action : actions) {
      if (action.index() == kind) return true;
    }
    return false;
  }
  static AdvertisingPhase EndPhase(const std::vector<ActivationAction>& actions) {
    EXPECT_FALSE(actions.empty());
    const auto* finished = std::get_if<activation::Finished>(&actions.back());
    EXPECT_NE(finished, nullptr) << "the last action ends the activation";
    // Activating is the phase no test expects, so a missing Finished makes the caller's comparison
    // fail as well.
    return finished != nullptr ? finished->phase : AdvertisingPhase::Activating;
  }

  // The order of the members matters. files_ is built from folder_, and runner_ comes last so that
  // it is destroyed first, while the state and files it works on still exist.
  TempFolder folder_;
  LocalHttpServer server_;
  AdvertisingState state_;
  FolderFiles files_{folder_.Folders()};
  ActivationRunner runner_;
};

// Taken from a sample action, so the numbers follow by themselves when alternatives of the variant
// are added or moved.
constexpr std::size_t kStartSplashEndTimer =
    ActivationAction(activation::StartSplashEndTimer{}).index();
constexpr std::size_t kCloseSplash = ActivationAction(activation::CloseSplash{}).index();

TEST_F(ActivationRunnerTest, AnAnswerOverItsBoundFailsAndNothingOfItIsStored) {
  struct Case {
    const char* name;
    LocalHttpServer::Answer page;
  };
  const QByteArray too_large(1024 * 1024 + 1, 'x');
  // 3 bytes of opening tag, 1024 * 1024 - 9 of text, 4 of closing tag and 2 of line end make
  // exactly 1 MiB. The line end is already CR LF, so storing the page does not change its size.
  const QByteArray at_the_bound = "<p>" + QByteArray(1024 * 1024 - 9, 'y') + "</p>\r\n";
  // With an announced length the excess is known from the header; without one it shows only as the
  // bytes come in. Both ways must end in the same refusal.
  const Case cases[] = {
      {"announced", {200, too_large, true, false}},
      {"streamed without a length", {200, too_large, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases run in one fixture object, so the flags of the first would otherwise still be set
    // in the second.
    state_ = {};
    // An index holds the number of pages, then the address of the replacement list, empty here,
    // then one page address a line.
    const QByteArray index =
        "2\r\n\r\n" + Url("/big.htm").toUtf8() + "\r\n" + Url("/fits.htm").toUtf8() + "\r\n";
    server_.Serve(QString::fromLatin1(kIndexPath), index);
    server_.Serve(QStringLiteral("/big.htm"), c.page);
    server_.Serve(QStringLiteral("/fits.htm"), at_the_bound);
    const auto actions = Run();
    // One failed page does not send the activation offline as long as another was stored.
    EXPECT_EQ(EndPhase(actions), AdvertisingPhase::Online);
    EXPECT_FALSE(state_.Publ_Baixada[1]);
    EXPECT_TRUE(state_.Publ_Baixada[2]) << "a page of exactly 1 MiB is within its bound";
    EXPECT_EQ(Stored("Buffer(1).Html"), std::nullopt);
    EXPECT_EQ(Stored("Buffer(2).Html").value_or("").size(), static_cast<std::size_t>(1024 * 1024));
    // The rotation starts at the first page that was stored, not at page 1.
    EXPECT_EQ(state_.Pos_Publ_On_Line, 2);
    EXPECT_TRUE(Has(actions, kCloseSplash));
  }
  // An index over 64 KiB is no index: offline.
  state_ = {};
  // The 5 bytes in front of the 64 KiB of filler put the index just over its bound, although its
  // first line is a valid count.
  server_.Serve(QString::fromLatin1(kIndexPath), "1\r\n\r\n" + QByteArray(64 * 1024, '#'));
  EXPECT_EQ(EndPhase(Run()), AdvertisingPhase::Offline);
}

TEST_F(ActivationRunnerTest, ASilentServerFailsTheRequestAfterTheStallWhileEventsGoOn) {
  server_.Serve(QString::fromLatin1(kIndexPath), {200, {}, true, true});
  // Short enough to end well inside the 5 seconds Run waits, yet long enough for the typing at 50
  // ms to fall within the silence.
  runner_.SetStallTimeout(300ms);
  QLineEdit field;
  ActivateWindow(&field);
  // Input arrives while the request waits.
  QTimer::singleShot(50, &field, [&field] { Type(&field, QStringLiteral("42")); });
  const auto actions = Run();
  EXPECT_EQ(field.text(), QStringLiteral("42"));
  // The index is asked for once; a stalled request is not repeated.
  EXPECT_EQ(server_.RequestedPaths(), QStringList{QString::fromLatin1(kIndexPath)});
  EXPECT_EQ(EndPhase(actions), AdvertisingPhase::Offline);
  EXPECT_TRUE(Has(actions, kStartSplashEndTimer));
  EXPECT_EQ(state_.Qtd_Publ_Off_Line, 1);
}

TEST_F(ActivationRunnerTest, TheTotalBoundFailsTheRequestUnderWayAndEveryLaterOne) {
  const QByteArray index =
      "2\r\n\r\n" + Url("/slow.htm").toUtf8() + "\r\n" + Url("/fast.htm").toUtf8() + "\r\n";
  server_.Serve(QString::fromLatin1(kIndexPath), index);
  server_.Serve(QStringLiteral("/slow.htm"), {200, {}, true, true});
  server_.Serve(QStringLiteral("/fast.htm"), "<p>fast</p>");
  // The index arrives, /slow.htm hangs until the 400 ms are over, and /fast.htm is then given up
  // although the server would answer it. With no page stored the activation ends offline.
  runner_.SetTotalTimeout(400ms);
  const auto actions = Run();
  EXPECT_EQ(EndPhase(actions), AdvertisingPhase::Offline);
  EXPECT_FALSE(server_.RequestedPaths().contains(QStringLiteral("/fast.htm")))
      << "no request is made once the time is up";
  EXPECT_TRUE(Has(actions, kStartSplashEndTimer));
}

TEST_F(ActivationRunnerTest, TheReplacementListWritesInsidePublAndNowhereElse) {
  const QByteArray index =
      "1\r\n" + Url("/list.txt").toUtf8() + "\r\n" + Url("/page.htm").toUtf8() + "\r\n";
  server_.Serve(QString::fromLatin1(kIndexPath), index);
  server_.Serve(QStringLiteral("/page.htm"), "<p>page</p>");
  // The first two lie under Publ and are accepted. The others climb out of it, are absolute, name
  // a drive, or stay in the program's folder but outside Publ.
  const char* const destinations[] = {"Publ\\IndexEN.INI",         "Publ\\New\\Page.Html",
                                      "..\\outside.txt",           "Publ\\..\\..\\up.txt",
                                      "/tmp/orvanta-absolute.txt", "C:\\drive.txt",
                                      "help\\Topics.INI",          "LC.INI"};
  // The count is in lines, two for each file: its address and its destination. Eight destinations
  // give 16.
  QByteArray list = QByteArray::number(2 * static_cast<int>(std::size(destinations))) + "\r\n";
  for (const char* destination : destinations) {
    // The list grows with each round, so its size makes a different path for each file. The first
    // is /file/4, after "16" and its line end.
    const QByteArray path = "/file/" + QByteArray::number(list.size());
    server_.Serve(QString::fromLatin1(path), "from the site: " + QByteArray(destination));
    list += Url(path.constData()).toUtf8() + "\r\n" + destination + "\r\n";
  }
  server_.Serve(QStringLiteral("/list.txt"), list);
  const auto actions = Run();
  EXPECT_EQ(EndPhase(actions), AdvertisingPhase::Online);
  // An existing file is overwritten, and for the next one a missing subfolder is created.
  EXPECT_EQ(folder_.Read("Publ/IndexEN.INI"), "from the site: Publ\\IndexEN.INI");
  EXPECT_EQ(folder_.Read("Publ/New/Page.Html"), "from the site: Publ\\New\\Page.Html");
  EXPECT_EQ(folder_.Read("LC.INI"), "EN\r\nBR\r\n");
  EXPECT_EQ(folder_.Read("help/Topics.INI"), std::nullopt);
  // Both climbing destinations would land beside the temporary folder, one level above it.
  EXPECT_EQ(folder_.Read("../outside.txt"), std::nullopt);
  EXPECT_EQ(folder_.Read("../up.txt"), std::nullopt);
  EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/orvanta-absolute.txt")));
  // Refused destinations are not even fetched.
  EXPECT_EQ(server_.RequestedPaths().filter(QStringLiteral("/file/")).size(), 2);
}

TEST_F(ActivationRunnerTest, StoppingDropsTheRequestAndTheHandlerHearsNothingMore) {
  server_.Serve(QString::fromLatin1(kIndexPath), {200, {}, true, true});
  int heard = 0;
  ActivationInput input{(server_.Address() + QStringLiteral("/publ/")).toStdString(), "va01/va01",
                        "-br", false, true};
  runner_.Start(input, state_, files_, [&heard](const ActivationAction&) { ++heard; });
  // Waits until the request has reached the server, so that Stop meets one that is really open.
  ASSERT_TRUE(ProcessEventsUntil([this] { return server_.RequestedPaths().size() == 1; }));
  EXPECT_TRUE(runner_.Running());
  runner_.Stop();
  EXPECT_FALSE(runner_.Running());
  // Gives signals that were already queued the chance to arrive, so a late call of the handler
  // would be counted.
  QApplication::processEvents();
  EXPECT_EQ(heard, 0);
}

TEST_F(ActivationRunnerTest, WithoutASiteNoRequestIsMadeAndTheActivationEndsAtOnce) {
  std::vector<ActivationAction> actions;
  runner_.Start({"", "va01/va01", "-br", false, true}, state_, files_,
                [&actions](const ActivationAction& action) { actions.push_back(action); });
  // The handler runs inside Start here, so what it uses must be ready before the call.
  EXPECT_FALSE(runner_.Running()) << "over before Start returns";
  EXPECT_EQ(EndPhase(actions), AdvertisingPhase::Offline);
  EXPECT_TRUE(server_.RequestedPaths().isEmpty());
}

// The network stack (and with it proxies and TLS) is set up by the first request, not at the
// program's start, so that an offline start never loads it.
TEST_F(ActivationRunnerTest, OnlyTheFirstRequestSetsUpTheNetworkStack) {
  runner_.Start({"", "va01/va01", "-br", false, true}, state_, files_,
                [](const ActivationAction&) {});
  EXPECT_EQ(runner_.findChild<QNetworkAccessManager*>(), nullptr);
  // The same runner can be started again after an activation has ended.
  Run();
  EXPECT_FALSE(server_.RequestedPaths().isEmpty());
  EXPECT_NE(runner_.findChild<QNetworkAccessManager*>(), nullptr);
}

// The network module loads with the first request; without it (missing, or not a library) every
// request fails as it does offline, and the activation ends on the installed pages.
TEST_F(ActivationRunnerTest, WithoutTheNetworkModuleTheActivationGoesOfflineWithoutARequest) {
  server_.Serve(QString::fromLatin1(kIndexPath), "1\r\n\r\n" + Url("/page.htm").toUtf8() + "\r\n");
  server_.Serve(QStringLiteral("/page.htm"), "<p>page</p>");
  struct Case {
    const char* name;
    const char* module_bytes;  // nothing: no module file
  };
  for (const Case& c : {Case{"missing", nullptr}, Case{"not a library", "not a shared object"}}) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so in the "missing" case it is empty.
    TempFolder modules;
    if (c.module_bytes != nullptr)
      modules.Write(QString::fromLatin1(kNetworkModuleFile), c.module_bytes);
    // A runner of its own, because runner_ must keep its default module folders for the last part
    // of the test.
    ActivationRunner runner;
    runner.SetModuleFolders({modules.Path()});
    state_ = {};
    std::vector<ActivationAction> actions;
    ActivationInput input{(server_.Address() + QStringLiteral("/publ/")).toStdString(), "va01/va01",
                          "-br", false, true};
    runner.Start(input, state_, files_,
                 [&actions](const ActivationAction& action) { actions.push_back(action); });
    EXPECT_TRUE(ProcessEventsUntil([&runner] { return !runner.Running(); }, 5000));
    EXPECT_EQ(EndPhase(actions), AdvertisingPhase::Offline);
    EXPECT_TRUE(Has(actions, kStartSplashEndTimer));
    EXPECT_TRUE(runner.ModuleError().contains(QString::fromLatin1(kNetworkModuleFile)))
        << runner.ModuleError().toStdString();
  }
  EXPECT_TRUE(server_.RequestedPaths().isEmpty());
  // The program's own module, beside the tests, makes the requests.
  EXPECT_EQ(EndPhase(Run()), AdvertisingPhase::Online);
  EXPECT_TRUE(runner_.ModuleError().isEmpty());
}

}  // namespace
}  // namespace orvanta::ui
