// The module: when it checks, what it reports and what it opens.

#include "SwUpdateCheck.h"
#include "SwUpdateFixture.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

using nsModSwUpdate::ModSwUpdate;
using nsModSwUpdate::SwUpdateActions;
using nsModSwUpdate::SwUpdateAddresses;
using nsModSwUpdate::SwUpdateConfig;

namespace {

using SwUpdateTest = SwUpdateFixture;

const char* const checking = "Checking for update...";
const char* const timedOut = "Timeout during update check!";

TEST_F(SwUpdateTest, theConstructorSetsTheVersionOfTheApplication)
{
    QCoreApplication::setApplicationVersion("other");
    const ModSwUpdate one;
    EXPECT_EQ(QCoreApplication::applicationVersion(), "2016-9.1");
}

TEST_F(SwUpdateTest, theStateIsTheSuffixOfTheRelease)
{
    SwUpdateConfig config;
    EXPECT_EQ(config.releaseText(), "2016-9.1_r");
    config.releaseYear = 2017;
    config.releaseMonth = 12;
    config.releaseNumber = 30;
    config.releaseState = 0;
    EXPECT_EQ(config.releaseText(), "2017-12.30_a");
    config.releaseState = 1;
    EXPECT_EQ(config.releaseText(), "2017-12.30_b");
    for (int state : {2, 3, -1}) {
        config.releaseState = state;
        EXPECT_EQ(config.releaseText(), "2017-12.30_r");
    }
    EXPECT_EQ(config.applicationVersion(), "2017-12.30");
}

// --- when ---

TEST_F(SwUpdateTest, neverMeansNoRequestAtTheStart)
{
    module->updateCheckInterval = SwUpdateConfig::intervalNever;
    module->hadStart = true;
    for (const QDate& last : {QDate(), daysAgo(1), daysAgo(4000)}) {
        module->lastUpdateCheck = last;
        EXPECT_FALSE(checksAtStart());
    }
    EXPECT_EQ(server.requests.size(), 0);
}

TEST_F(SwUpdateTest, dailyChecksAfterADay)
{
    module->lastUpdateCheck = daysAgo(0);
    EXPECT_FALSE(checksAtStart());
    module->lastUpdateCheck = daysAgo(1);
    EXPECT_TRUE(checksAtStart());
}

TEST_F(SwUpdateTest, weeklyChecksAfterSevenDays)
{
    module->updateCheckInterval = SwUpdateConfig::intervalWeekly;
    module->lastUpdateCheck = daysAgo(6);
    EXPECT_FALSE(checksAtStart());
    EXPECT_EQ(network.asked, 0);
    module->lastUpdateCheck = daysAgo(7);
    EXPECT_TRUE(checksAtStart());
}

TEST_F(SwUpdateTest, monthlyChecksAfterTheDaysOfTheMonthOfTheLastCheck)
{
    SwUpdateConfig config;
    config.updateCheckInterval = SwUpdateConfig::intervalMonthly;
    const QList<QPair<QDate, int>> months = {
        {QDate(2015, 2, 10), 28}, {QDate(2016, 2, 29), 29}, {QDate(2016, 4, 1), 30}, {QDate(2016, 12, 31), 31}};
    for (const auto& month : months) {
        config.lastUpdateCheck = month.first;
        EXPECT_FALSE(config.isCheckDue(month.first.addDays(month.second - 1))) << qPrintable(month.first.toString());
        EXPECT_TRUE(config.isCheckDue(month.first.addDays(month.second))) << qPrintable(month.first.toString());
    }
    module->updateCheckInterval = SwUpdateConfig::intervalMonthly;
    module->lastUpdateCheck = daysAgo(27);
    EXPECT_FALSE(checksAtStart());
    module->lastUpdateCheck = daysAgo(31);
    EXPECT_TRUE(checksAtStart());
}

TEST_F(SwUpdateTest, anUnknownIntervalBecomesDaily)
{
    for (int interval : {-1, 4, 1000}) {
        module->updateCheckInterval = interval;
        module->lastUpdateCheck = daysAgo(0);
        EXPECT_FALSE(checksAtStart());
        EXPECT_EQ(module->updateCheckInterval, SwUpdateConfig::intervalDaily);
    }
    module->updateCheckInterval = 7;
    module->lastUpdateCheck = daysAgo(1);
    EXPECT_TRUE(checksAtStart());
    restart();
    EXPECT_EQ(cfg.tree.get("ModSwUpdate/updateCheckInterval", 99), 1);
}

TEST_F(SwUpdateTest, aDateInTheFutureIsNotOver)
{
    module->lastUpdateCheck = QDate::currentDate().addDays(3);
    EXPECT_FALSE(checksAtStart());
}

TEST_F(SwUpdateTest, theFirstStartSendsNothingAndTheSecondDoes)
{
    EXPECT_FALSE(checksAtStart());
    restart();
    EXPECT_FALSE(module->lastUpdateCheck.isValid());
    EXPECT_TRUE(checksAtStart());
    ASSERT_TRUE(waitForMessage("No update available."));
    // The day of the check is known from now on.
    restart();
    EXPECT_EQ(module->lastUpdateCheck, QDate::currentDate());
    EXPECT_FALSE(checksAtStart());
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(SwUpdateTest, settingsWithATextThatIsNoDateCountAsNeverChecked)
{
    cfg.tree.set("ModSwUpdate/lastUpdateCheck", QString("yesterday"));
    module->rdAppCfg();
    EXPECT_FALSE(checksAtStart());
    restart();
    EXPECT_TRUE(checksAtStart());
}

// --- what ---

TEST_F(SwUpdateTest, theRequestNamesReleaseAndScreen)
{
    module->chkForUpdate();
    EXPECT_EQ(network.asked, 1);
    ASSERT_TRUE(waitForMessage("No update available."));
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(QString(server.requests.value(0).target),
              QStringLiteral("/nalvo/?release=2016-9.1_r&platform=Win&screenSize=%1x%2&addChangeLog")
                  .arg(size.width())
                  .arg(size.height()));
    EXPECT_EQ(msg.texts(), (QStringList{checking, "No update available."}));
    EXPECT_EQ(msg.infos().size(), 2);
    EXPECT_EQ(module->lastUpdateCheck, QDate::currentDate());
    EXPECT_EQ(browser.opened, QStringList());
}

TEST_F(SwUpdateTest, aNewerReleaseIsReportedAndItsPageOpened)
{
    server.answer = [](const LocalHttpServer::Request&) { return LocalHttpServer::page(answerText(true)); };
    module->chkForUpdate();
    EXPECT_EQ(browser.opened, QStringList()) << "before the answer";
    ASSERT_TRUE(waitForMessage("Update available: 2031-4.2 from 2031-04-05"));
    EXPECT_EQ(browser.opened, QStringList(page));
    EXPECT_EQ(module->lastUpdateCheck, QDate::currentDate());
    // The change log is a folded group, as it was written.
    EXPECT_EQ(msg.groups(), QStringList("Changes"));
    EXPECT_EQ(msg.texts(), (QStringList{checking, "Update available: 2031-4.2 from 2031-04-05", "First change",
                                        "Second <b>change</b>"}));
    EXPECT_TRUE(msg.openGroups.isEmpty());
    EXPECT_EQ(msg.infos().size(), 4);
}

TEST_F(SwUpdateTest, textsWithPlaceholdersAreShownAsTheyAre)
{
    server.answer = [](const LocalHttpServer::Request&) {
        return LocalHttpServer::page(
            "<updateinfo><expired>1</expired><release>%2</release><date>%1</date></updateinfo>");
    };
    module->chkForUpdate();
    EXPECT_TRUE(waitForMessage("Update available: %2 from %1"));
    EXPECT_EQ(msg.groups(), QStringList()) << "there is no change log";
}

TEST_F(SwUpdateTest, aLongChangeLogIsCut)
{
    const QByteArray log = QByteArray("x\n").repeated(5000) + "last";
    server.answer = [&log](const LocalHttpServer::Request&) { return LocalHttpServer::page(answerText(true, log)); };
    module->chkForUpdate();
    ASSERT_TRUE(waitForMessage("Update available: 2031-4.2 from 2031-04-05"));
    EXPECT_EQ(msg.texts().size(), 2 + 200 + 1);
    EXPECT_EQ(msg.texts().last(), "...");
    msg.reset();
    const QByteArray wide(10000, 'y');
    server.answer = [&wide](const LocalHttpServer::Request&) { return LocalHttpServer::page(answerText(true, wide)); };
    module->chkForUpdate();
    ASSERT_TRUE(waitForMessage("Update available: 2031-4.2 from 2031-04-05"));
    EXPECT_EQ(msg.texts().last(), QString(297, 'y') + "...");
}

TEST_F(SwUpdateTest, onlyPagesOfTheWebAreOpened)
{
    server.answer = [](const LocalHttpServer::Request&) { return LocalHttpServer::page(answerText(true)); };
    for (const char* address : {"file:///etc/hostname", "ftp://127.0.0.1/nalvo-update", "javascript:1", ""}) {
        module->setAddresses({server.address(), address});
        msg.reset();
        module->chkForUpdate();
        ASSERT_TRUE(waitForMessage("Update available: 2031-4.2 from 2031-04-05"));
        module->handleActions(SwUpdateActions::eActionDownloadPage);
        EXPECT_EQ(msg.texts().last(), "This build has no download page.") << address;
    }
    EXPECT_EQ(browser.opened, QStringList());
}

// --- no answer ---

TEST_F(SwUpdateTest, aServerThatNeverAnswersTimesOut)
{
    server.answer = nullptr;
    module->lastUpdateCheck = daysAgo(30);
    module->chkForUpdate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server.requests.isEmpty(); }, 60000));
    module->handleTimeout();
    EXPECT_EQ(msg.errors(), QStringList(timedOut));
    EXPECT_EQ(module->lastUpdateCheck, daysAgo(30)) << "the next start must try again";
    // An answer that comes now is too late.
    ASSERT_EQ(server.requests.size(), 1);
    if (server.requests[0].socket != nullptr)
        server.requests[0].socket->write(LocalHttpServer::page(answerText(true)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.gone == 1; }, 60000));
    EXPECT_EQ(msg.texts(), (QStringList{checking, timedOut}));
    EXPECT_EQ(browser.opened, QStringList());
    EXPECT_EQ(module->lastUpdateCheck, daysAgo(30));
    restart();
    EXPECT_TRUE(checksAtStart());
}

TEST_F(SwUpdateTest, theTimeOutIsThatOfTheSettings)
{
    server.answer = nullptr;
    module->timeOut = 1;
    module->chkForUpdate();
    ASSERT_TRUE(waitForMessage(timedOut));
    EXPECT_EQ(msg.texts(), (QStringList{checking, timedOut}));
}

TEST_F(SwUpdateTest, anAnswerWithoutAnUpdateInfoEndsWithTheTimeOut)
{
    server.answer = [](const LocalHttpServer::Request&) {
        return LocalHttpServer::page("<html><body>Welcome</body></html>");
    };
    module->timeOut = 1;
    module->chkForUpdate();
    ASSERT_TRUE(waitForMessage(timedOut));
    EXPECT_EQ(msg.texts(), (QStringList{checking, timedOut}));
    EXPECT_FALSE(module->lastUpdateCheck.isValid());
}

TEST_F(SwUpdateTest, aFailureIsReportedAtOnceAndTheTimeOutStays)
{
    server.close();
    module->chkForUpdate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return msg.texts().size() > 1; }, 60000));
    EXPECT_EQ(msg.texts().first(), checking);
    EXPECT_TRUE(msg.warnings().value(0).startsWith("Update check: ")) << msg.dump().toStdString();
    // Whichever comes first, the time-out comes.
    module->timeOut = 1;
    module->chkForUpdate();
    ASSERT_TRUE(waitForMessage(timedOut));
    EXPECT_FALSE(module->lastUpdateCheck.isValid());
}

TEST_F(SwUpdateTest, theAnswerStopsTheTimer)
{
    server.answer = nullptr;
    module->timeOut = 1;
    module->chkForUpdate();
    module->evaluateUpdateCheck();
    // A timer that is as long and starts later ends later.
    QTimer later;
    later.setSingleShot(true);
    QSignalSpy over(&later, &QTimer::timeout);
    later.start(1000);
    ASSERT_TRUE(QTest::qWaitFor([&over] { return !over.isEmpty(); }, 60000));
    EXPECT_EQ(msg.texts(), (QStringList{checking, "No update available."}));
}

TEST_F(SwUpdateTest, oneRequestAtATime)
{
    server.answer = nullptr;
    module->chkForUpdate();
    module->chkForUpdate();
    module->handleActions(SwUpdateActions::eActionCheck);
    EXPECT_EQ(msg.texts(),
              (QStringList{checking, "An update check is in progress.", "An update check is in progress."}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server.requests.isEmpty(); }, 60000));
    server.requests[0].socket->write(LocalHttpServer::page(answerText(false)));
    ASSERT_TRUE(waitForMessage("No update available."));
    EXPECT_EQ(server.requests.size(), 1);
    // The next one goes out again.
    msg.reset();
    module->chkForUpdate();
    EXPECT_EQ(msg.texts(), QStringList(checking));
}

TEST_F(SwUpdateTest, afterAFailureTheUserCanTryAgainAtOnce)
{
    server.answer = [](const LocalHttpServer::Request&) { return LocalHttpServer::redirect("ftp://127.0.0.1/"); };
    module->chkForUpdate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !msg.warnings().isEmpty(); }, 60000));
    server.answer = [](const LocalHttpServer::Request&) { return LocalHttpServer::page(answerText(false)); };
    module->chkForUpdate();
    EXPECT_TRUE(waitForMessage("No update available."));
    EXPECT_TRUE(msg.errors().isEmpty());
}

TEST_F(SwUpdateTest, theEndOfTheProgramEndsTheRequest)
{
    server.answer = nullptr;
    module->chkForUpdate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server.requests.isEmpty(); }, 60000));
    module->modExitIntermod();
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.gone == 1; }, 60000));
    module->modExit();
    // What comes after it finds nothing to do.
    module->chkForUpdate();
    module->evaluateUpdateCheck();
    module->handleTimeout();
    EXPECT_TRUE(module->menuActions(ModActionHookIf::eActionClassHelp).isEmpty());
    EXPECT_FALSE(module->lastUpdateCheck.isValid());
}

TEST_F(SwUpdateTest, theEndOfTheEventLoopEndsTheRequest)
{
    server.answer = [](const LocalHttpServer::Request&) {
        QCoreApplication::exit(0);
        return QByteArray();
    };
    module->chkForUpdate();
    QCoreApplication::exec();
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return server.gone == 1; }, 60000));
    EXPECT_EQ(msg.texts(), QStringList(checking));
}

TEST_F(SwUpdateTest, itMayBeDeletedDuringARequest)
{
    server.answer = nullptr;
    module->chkForUpdate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server.requests.isEmpty(); }, 60000));
    module.reset();
    EXPECT_TRUE(QTest::qWaitFor([this] { return server.gone == 1; }, 60000));
}

// --- builds without addresses ---

TEST_F(SwUpdateTest, aBuildHasNoAddressesUnlessItIsToldSo)
{
    const SwUpdateAddresses own = SwUpdateAddresses::own();
    EXPECT_TRUE(own.server.isEmpty()) << qPrintable(own.server.toString());
    EXPECT_TRUE(own.downloadPage.isEmpty()) << qPrintable(own.downloadPage.toString());
}

TEST_F(SwUpdateTest, withoutAServerNothingIsSentAndTheActionsSaySo)
{
    module->setAddresses({QString(), QString()});
    module->hadStart = true;
    EXPECT_FALSE(checksAtStart());
    EXPECT_EQ(msg.log.size(), 0) << "a start says nothing";
    module->handleActions(SwUpdateActions::eActionCheck);
    module->handleActions(SwUpdateActions::eActionDownloadPage);
    EXPECT_EQ(msg.infos(), (QStringList{"This build has no update server.", "This build has no download page."}));
    EXPECT_EQ(network.asked, 0);
    EXPECT_EQ(server.requests.size(), 0);
    EXPECT_EQ(browser.opened, QStringList());
}

TEST(SwUpdateAddresses, aServerIsAHostOfTheWeb)
{
    const QList<QPair<QString, QString>> servers = {{"", ""},
                                                    {"updates.example", "http://updates.example"},
                                                    {" updates.example:81 ", "http://updates.example:81"},
                                                    {"https://updates.example/a?b", "https://updates.example"},
                                                    {"http://me:word@updates.example", "http://updates.example"},
                                                    {"ftp://updates.example", ""},
                                                    {"file:///tmp/a", ""},
                                                    {"http://", ""},
                                                    {"a b c", ""}};
    for (const auto& server : servers)
        EXPECT_EQ(SwUpdateAddresses(server.first, "").server.toString(), server.second) << qPrintable(server.first);
    EXPECT_EQ(SwUpdateAddresses("", "https://a.example/nalvo-update").downloadPage.toString(),
              "https://a.example/nalvo-update");
    EXPECT_TRUE(SwUpdateAddresses("", "a.example/nalvo-update").downloadPage.isEmpty());
}

// --- actions and settings ---

TEST_F(SwUpdateTest, theActionsAreInTheMenuHelp)
{
    const QList<QAction*> actions = module->menuActions(ModActionHookIf::eActionClassHelp);
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "Check for Nalvo update");
    EXPECT_EQ(actions[0]->data().toInt(), 0);
    EXPECT_EQ(actions[1]->text(), "Open Nalvo download page");
    EXPECT_EQ(actions[1]->data().toInt(), 1);
    EXPECT_EQ(actions[1]->toolTip(), "Open Nalvo download page in your standard web browser");
    EXPECT_TRUE(module->menuActions(ModActionHookIf::eActionClassTools).isEmpty());
    EXPECT_TRUE(module->toolBarActions(ModActionHookIf::eActionClassHelp).isEmpty());
    actions[0]->trigger();
    EXPECT_EQ(msg.texts(), QStringList(checking));
    actions[1]->trigger();
    EXPECT_EQ(browser.opened, QStringList(page));
    EXPECT_TRUE(waitForMessage("No update available."));
}

TEST_F(SwUpdateTest, theSettingsAreReadWithinTheirRangesAndWritten)
{
    EXPECT_EQ(module->updateCheckInterval, 1);
    EXPECT_EQ(module->timeOut, 20);
    EXPECT_FALSE(module->lastUpdateCheck.isValid());
    for (const QPair<int, int>& time : QList<QPair<int, int>>{{1, 5}, {5, 5}, {37, 37}, {60, 60}, {2000000000, 60}}) {
        cfg.tree.set("ModSwUpdate/timeOut", time.first);
        module->rdAppCfg();
        EXPECT_EQ(module->timeOut, time.second);
    }
    module->updateCheckInterval = SwUpdateConfig::intervalMonthly;
    module->lastUpdateCheck = QDate(2031, 2, 3);
    module->timeOut = 33;
    restart();
    EXPECT_EQ(module->updateCheckInterval, SwUpdateConfig::intervalMonthly);
    EXPECT_EQ(module->lastUpdateCheck, QDate(2031, 2, 3));
    EXPECT_EQ(module->timeOut, 33);
    EXPECT_EQ(cfg.tree.get("ModSwUpdate/lastUpdateCheck", QString()), "2031-02-03");
}

TEST_F(SwUpdateTest, noOtherModuleIsNeeded)
{
    ModSwUpdate alone;
    alone.setAddresses({server.address(), page});
    alone.rdAppCfg();
    alone.wrAppCfg();
    alone.modRun();
    alone.modInit();
    alone.modRun();
    alone.chkForUpdate();
    alone.handleActions(SwUpdateActions::eActionCheck);
    alone.evaluateUpdateCheck();
    alone.handleTimeout();
    alone.modExitIntermod();
    alone.modExit();
    module->modNetworkHook = nullptr;
    module->modMsgHook = nullptr;
    server.answer = [](const LocalHttpServer::Request&) { return LocalHttpServer::page(answerText(true)); };
    module->chkForUpdate();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !browser.opened.isEmpty(); }, 60000));
}

} // namespace
