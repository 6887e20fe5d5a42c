// The option search (debounced by the timer clock, matching, the window of
// the chosen tag loaded with the selected item), the log window's entries,
// Save and Clear, and the tooltip's timing and placement.

#include "core/ApplicationLog.h"
#include "core/Functions.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/MHMouseTip.h"
#include "forms/main/OptionSearch.h"
#include "forms/kit/TextPrinter.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/tools/WindowLog.h"
#include "forms/settings/WindowSettings.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/FakeTimerClock.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class Search : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Functions::initialiseSearchDataBase();
        search.FFmpegSearchField.setText(QString());
        search.SearchTimer.setRunMode(TimerMode::Off);
    }
    void TearDown() override
    {
        search.SearchTimer.setRunMode(TimerMode::Off);
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
    }
    void type(const QString& text)
    {
        for (int i = 1; i <= text.size(); ++i) {
            search.FFmpegSearchField.setText(text.left(i));
            clock.advance(100);
        }
    }
    FakeTimerClock clock;
    ScriptedDialogService dialogs;
    OptionSearch& search = OptionSearch::shared();
};

QStringList menus(const ScriptedDialogService& dialogs)
{
    QStringList shown;
    for (const auto& r : dialogs.records()) {
        if (r.kind == ScriptedDialogService::Kind::Menu)
            shown << r.files.join(QLatin1Char('|'));
    }
    return shown;
}

} // namespace

TEST_F(Search, H265FindsTheLinesOfTheHelpTableOnceTheTypingHasPaused)
{
    QStringList expected;
    for (const QString& line : std::as_const(Properties::optionDatabase)) {
        if (line.contains(QStringLiteral("h265"), Qt::CaseInsensitive))
            expected << line;
    }
    ASSERT_GE(expected.size(), 5);

    dialogs.answerMenu({});
    type(QStringLiteral("H265"));
    // 100 ms after the last key: nothing yet.
    EXPECT_TRUE(menus(dialogs).isEmpty());
    clock.advance(649);
    EXPECT_TRUE(menus(dialogs).isEmpty());
    clock.advance(1);
    ASSERT_EQ(menus(dialogs).size(), 1);
    EXPECT_EQ(menus(dialogs).first(), expected.join(QLatin1Char('|')));
    EXPECT_EQ(OptionSearch::matchingLines(QStringLiteral("h265")), expected);
    clock.advance(5000);
    EXPECT_EQ(menus(dialogs).size(), 1);
}

TEST_F(Search, TheMenuOpensUnderTheFieldAtMostHalfTheScreenHigh)
{
    // A field near the top and one low on a 1920 x 1080 screen.
    const QRect screen(0, 0, 1920, 1080);
    struct Case {
        QPoint position;
        int height;
    };
    for (const Case& c : { Case { { 1082, 60 }, 540 }, Case { { 1082, 900 }, 180 }, Case { { 0, 1080 }, 0 } }) {
        SCOPED_TRACE(c.position.y());
        EXPECT_EQ(OptionSearch::menuMaximumHeight(c.position, screen), c.height);
    }
    search.menuPosition = [] { return std::optional<QPoint>(QPoint(1082, 60)); };
    search.screenArea = [screen] { return std::optional<QRect>(screen); };
    dialogs.answerMenu({});
    type(QStringLiteral("preset"));
    clock.advance(750);
    ASSERT_EQ(dialogs.records().size(), 1u);
    const PopupMenuRequest& menu = dialogs.records().front().menu;
    EXPECT_EQ(menu.screenPosition, QPoint(1082, 60));
    EXPECT_EQ(menu.maximumHeight, 540);
    search.menuPosition = nullptr;
    search.screenArea = nullptr;
}

TEST_F(Search, ShortTextsAndReturnShowNoMenuAndUnknownTextsAnEmptyOne)
{
    type(QStringLiteral("t"));
    clock.advance(1000);
    search.FFmpegSearchField.setText(QStringLiteral("tune"));
    search.FFmpegSearchField_Pressed();
    clock.advance(1000);
    EXPECT_TRUE(menus(dialogs).isEmpty());

    dialogs.answerMenu({});
    search.FFmpegSearchField.setText(QStringLiteral("zzqq"));
    clock.advance(750);
    EXPECT_EQ(menus(dialogs), QStringList({ QString() }));
}

TEST_F(Search, TheChosenLineOpensItsWindowLoadedWithTheSelectedItemAndOnlyThen)
{
    const QString h265Tune = [] {
        for (const QString& line : std::as_const(Properties::optionDatabase)) {
            if (line.startsWith(QStringLiteral("-tune")) && line.contains(QStringLiteral("H265")))
                return line;
        }
        return QString();
    }();
    ASSERT_FALSE(h265Tune.isEmpty());

    // No selected item: nothing opens, whatever is chosen.
    dialogs.answerMenu({ h265Tune });
    search.FFmpegSearchField.setText(QStringLiteral("tune"));
    clock.advance(750);
    EXPECT_FALSE(FormWindow::hasInstance<WindowAdvancedSettings>());

    auto item = std::make_shared<batchObject>();
    item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
    item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
    Properties::batchList << item;
    Properties::selectedBatch = 0;

    EXPECT_EQ(OptionSearch::openLine(h265Tune), 1);
    auto& advanced = FormWindow::instance<WindowAdvancedSettings>();
    EXPECT_TRUE(advanced.shown());
    EXPECT_EQ(advanced.AdvancedPageSelector.SelectedRowIndex(), 8);

    EXPECT_EQ(OptionSearch::openLine(QStringLiteral("-f    force format [GENERAL OPTIONS]")), 1);
    auto& settings = FormWindow::instance<WindowSettings>();
    EXPECT_TRUE(settings.shown());
    EXPECT_EQ(settings.PagePanel1.panelIndex(), 1);
    EXPECT_EQ(settings.width(), 540);
    EXPECT_EQ(settings.height(), 620);
    EXPECT_EQ(settings.title(), QStringLiteral("General"));

    // A tag outside the table, and a section the item lacks, open nothing.
    EXPECT_EQ(OptionSearch::openLine(QStringLiteral("-vf filter_graph    Set video filters [VIDEO FILTER]")), 0);
    EXPECT_EQ(OptionSearch::openLine(QStringLiteral("-r    Set frame rate [VIDEO OPTIONS]")), 0);
}

TEST(LogWindow, EntriesSaveAndClearRoundTrip)
{
    Properties::resetToProgramStart();
    FormWindow::destroyAllInstances();
    const QString folder = TestSupport::testFolder(QStringLiteral("logwindow"));
    Paths::setApplicationDataFolderOverride(folder);

    ApplicationLog::addEntry(QStringLiteral("Added file"));
    ApplicationLog::addEntry(QStringLiteral("Launched Kivoset"), QString(), true);
    ApplicationLog::addEntry(QStringLiteral("Ready"), QStringLiteral("detail without end"));
    ApplicationLog::addEntry(QStringLiteral("two\nlines"));
    const QLocale locale = QLocale::system();
    const QString date = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
    const QStringList lines = Properties::KivosetLog.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 7);
    const QRegularExpression entry(QStringLiteral("^Date : (.+) (.+) --- (.*)$"));
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Date : ") + date + QLatin1Char(' ')));
    EXPECT_TRUE(entry.match(lines[0]).hasMatch());
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" --- Added file")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" --- Launched Kivoset")));
    EXPECT_EQ(lines[2], QString());
    // A detail without a line end: the next entry goes on on its line.
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(" --- Ready")));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("detail without endDate : ")));
    EXPECT_EQ(lines[5], QStringLiteral("lines"));
    EXPECT_EQ(lines[6], QString());

    ScriptedDialogService dialogs;
    auto& log = FormWindow::instance<WindowLog>();
    EXPECT_EQ(log.title(), QStringLiteral("Kivoset Log"));
    EXPECT_EQ(log.width(), 720);
    EXPECT_EQ(log.height(), 462);
    EXPECT_FALSE(log.shown());
    EXPECT_TRUE(log.TextAreaLog.text().isEmpty());

    // Save writes the log text, not the (older) text area.
    log.TextAreaLog.setText(QStringLiteral("old copy"));
    const QString saved = folder + QStringLiteral("/saved.log");
    dialogs.answerFile(saved);
    log.PushButtonSave.press();
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), Properties::KivosetLog);
    file.close();
    EXPECT_EQ(dialogs.records().back().chooser.kind, FileChooserKind::SaveFile);

    // Cancelled: nothing written; an unwritable place: the message.
    dialogs.answerFile(QString());
    log.PushButtonSave.press();
    dialogs.answerFile(folder + QStringLiteral("/missing/folder/x.log"));
    log.PushButtonSave.press();
    EXPECT_EQ(dialogs.messages(), QStringList({ QStringLiteral("The log file could not be created.") }));

    // Print hands the text area's text to the printer.
    QStringList printed;
    const auto previous = TextPrinter::install([&](const QString& text) {
        printed << text;
        return true;
    });
    log.PushButtonPrint.press();
    TextPrinter::install(previous);
    EXPECT_EQ(printed, QStringList({ QStringLiteral("old copy") }));

    // Clear empties both and writes the empty log over its file.
    QFile logFile(ApplicationLog::filePath());
    ASSERT_TRUE(logFile.open(QIODevice::WriteOnly));
    logFile.write("old log");
    logFile.close();
    log.PushButtonClear.press();
    EXPECT_TRUE(Properties::KivosetLog.isEmpty());
    EXPECT_TRUE(log.TextAreaLog.text().isEmpty());
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(logFile.readAll().isEmpty());
    logFile.close();

    // Saving an empty log makes an empty file.
    const QString empty = folder + QStringLiteral("/empty.log");
    dialogs.answerFile(empty);
    log.PushButtonSave.press();
    EXPECT_TRUE(QFile::exists(empty));
    EXPECT_EQ(QFileInfo(empty).size(), 0);

    Paths::setApplicationDataFolderOverride({});
    FormWindow::destroyAllInstances();
}

namespace {

class Tip : public ::testing::Test {
protected:
    void SetUp() override
    {
        MHMouseTip::Environment env;
        env.pointer = [this] { return pointer; };
        env.screens = [] { return QList<QRect> { QRect(0, 0, 1000, 800), QRect(1000, 0, 1000, 800) }; };
        env.textWidth = [](const QString& text) { return 6.0 * text.size(); };
        env.textHeight = [](const QString& text, int wrap) { return 15.0 * std::ceil(6.0 * text.size() / wrap); };
        MHMouseTip::setEnvironment(env);
        MHMouseTip::TipText.clear();
    }
    void TearDown() override { MHMouseTip::setEnvironment({}); }
    FakeTimerClock clock;
    QPoint pointer { 100, 100 };
};

} // namespace

TEST_F(Tip, DurationsGrowWithTheText)
{
    struct Case {
        int characters;
        qint64 seconds;
        int expectedMs;
    };
    const Case cases[] = { { 1, 0, 2000 }, { 30, 0, 2000 }, { 35, 0, 2333 }, { 45, 0, 3000 }, { 10, 4, 4000 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.characters);
        const QString text(c.characters, QLatin1Char('x'));
        EXPECT_EQ(MHMouseTip::autoHideMs(text, c.seconds), c.expectedMs);
    }
    EXPECT_EQ(QStringLiteral("Show batch view as compact or full.").size(), 35);
}

TEST_F(Tip, ShowsAfter30MsFadesInTenStepsAndCloses)
{
    MHMouseTip& tip = MHMouseTip::instance();
    tip.Show(QStringLiteral("Show batch view as compact or full."), 0);
    EXPECT_FALSE(tip.shown());
    EXPECT_EQ(tip.Left(), 108);
    EXPECT_EQ(tip.Top(), 118);
    EXPECT_EQ(tip.width(), 35 * 6 + 12);
    clock.advance(30);
    EXPECT_TRUE(tip.shown());
    EXPECT_NEAR(tip.alpha(), 0.95, 1e-6);
    clock.advance(2333 - 30);
    EXPECT_NEAR(tip.alpha(), 0.95, 1e-6);
    QList<double> alphas;
    for (int i = 0; i < 9; ++i) {
        clock.advance(25);
        alphas << std::round(tip.alpha() * 100) / 100;
    }
    EXPECT_EQ(alphas, QList<double>({ 0.85, 0.75, 0.65, 0.55, 0.45, 0.35, 0.25, 0.15, 0.05 }));
    EXPECT_FALSE(tip.closed());
    clock.advance(25);
    EXPECT_TRUE(tip.closed());
    EXPECT_FALSE(tip.shown());
    EXPECT_FALSE(MHMouseTip::isOpen());

    // The next use makes a new window of the first size.
    MHMouseTip& again = MHMouseTip::instance();
    EXPECT_FALSE(again.closed());
    EXPECT_EQ(again.width(), 232);
    EXPECT_EQ(again.height(), 64);
}

TEST_F(Tip, EmptyTextChangesNothingLongTextsWrapAndTheRightEdgeFlips)
{
    MHMouseTip& tip = MHMouseTip::instance();
    tip.Show(QString(), 0);
    EXPECT_EQ(tip.width(), 232);
    EXPECT_FALSE(clock.isArmed(tip.tmrShowDelay));

    const QString longText(80, QLatin1Char('y'));
    tip.Show(longText, 0);
    EXPECT_EQ(tip.width(), 300);
    EXPECT_EQ(tip.height(), int(15.0 * std::ceil(480.0 / 294) * 1.11));

    // Near the right edge of its screen the tip goes left of the pointer.
    pointer = QPoint(950, 100);
    tip.Show(QStringLiteral("Analyse File"), 0);
    EXPECT_EQ(tip.Left(), 958 - (12 * 6 + 12));
    // Exactly at the edge it stays.
    pointer = QPoint(1000 - 8 - 84, 300);
    tip.Show(QStringLiteral("Analyse File"), 0);
    EXPECT_EQ(tip.Left(), 1000 - 84);

    // Same text in other letters: the stored text stays.
    tip.Show(QStringLiteral("ANALYSE FILE"), 0);
    EXPECT_EQ(MHMouseTip::TipText, QStringLiteral("Analyse File"));

    // A Show during the fade starts over.
    clock.advance(2000 + 30 + 50);
    EXPECT_LT(tip.alpha(), 0.95);
    tip.Show(QStringLiteral("Preview"), 0);
    clock.advance(30);
    EXPECT_NEAR(tip.alpha(), 0.95, 1e-6);
    EXPECT_EQ(clock.dueInMs(tip.tmrAutohide), 2000 - 30);
}
