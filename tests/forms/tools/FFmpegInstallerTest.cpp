// Installing an ffmpeg program the way a user does: choosing the file,
// answering the questions, and what the program, its windows and its
// preferences file hold afterwards.

#include "forms/tools/FFmpegInstaller.h"
#include "core/MainWindowState.h"
#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowAddFFmpeg.h"
#include "forms/tools/WindowFFmpegManager.h"
#include "forms/tools/WindowIntroduction.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

const QString kChoose = QStringLiteral("Choose a working Static FFmpeg file.");
const QString kBatchQuestion = QStringLiteral("Do you want to remove all entries from the Batchlist?");
const QString kRestart
    = QStringLiteral("FFmpeg has been installed.\n\nKivoset will now auto Quit. Please restart Kivoset to proceed.");

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every test starts with no program, an empty list, fresh windows and its own
// application-data folder.
class FFmpegInstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_base = TestSupport::scratchDir() + QStringLiteral("/installer-") + QString::fromUtf8(info->name());
        QDir(m_base).removeRecursively();
        Paths::setApplicationDataFolderOverride(m_base + QStringLiteral("/Kivoset"));
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        MainWindowState::shared() = MainWindowState();
        FormWindow::destroyAllInstances();
        MainWindowForm& main = FormWindow::instance<MainWindowForm>();
        main.quitProgram = [this](int code) { m_quitCodes << code; };
        main.show();
    }

    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        Paths::setApplicationDataFolderOverride(QString());
    }

    MainWindowForm& main() { return FormWindow::instance<MainWindowForm>(); }
    const FFmpegProgramList& programs() { return Preferences::shared().FFmpegVersionList; }
    QString toolsFolder() const { return m_base + QStringLiteral("/Kivoset/FFmpegTools"); }

    // A program that passes the checks: the version banner on "-version", the
    // libraries when run alone.
    QString pretender(const QString& name)
    {
        return TestSupport::writeScript(m_base + QStringLiteral("/Desktop/") + name,
            QStringLiteral("case \"$1\" in\n"
                           "-version) echo 'ffmpeg version 7.1-static Copyright (c) 2000-2024' ;;\n"
                           "'') echo 'ffmpeg version 7.1-static'; echo '  libavutil      59. 39.100' ;;\n"
                           "*) echo 'ffmpeg version 7.1-static'; echo \"$*: unknown\" ;;\n"
                           "esac"));
    }

    void addBatchItems(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto item = std::make_shared<batchObject>();
            item->sourcePath = FileRef(QStringLiteral("/media/clip%1.mov").arg(i));
            Properties::batchList.append(item);
        }
        Properties::selectedBatch = 0;
        main().ClickedRow = 0;
        main().populateBatchListbox();
    }

    // The preferences file as a later start reads it back.
    FFmpegProgramList reloadedPrograms()
    {
        Preferences::shared() = Preferences();
        Properties::FFmpegPath = FileRef();
        PreferencesFile::Preferences_Load();
        return programs();
    }

    QString m_base;
    QList<int> m_quitCodes;
};

} // namespace

// The system's ffmpeg is used where it lies, without a checksum question.
TEST_F(FFmpegInstallerTest, DebianFFmpegIsUsedInPlace)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (!ffmpeg.startsWith(QStringLiteral("/usr/bin/")))
        GTEST_SKIP() << "no ffmpeg of the system's packages";
    ScriptedDialogService dialogs;
    FormWindow::instance<WindowIntroduction>().show();
    FormWindow::instance<WindowAddFFmpeg>().show();
    addBatchItems(2);
    dialogs.answerFile(ffmpeg);
    dialogs.answer(DialogButton::Action); // remove the batch items

    FormWindow::instance<WindowAddFFmpeg>().PushButton1.press();

    ASSERT_EQ(dialogs.records().size(), 3u);
    const auto& chooser = dialogs.records()[0].chooser;
    EXPECT_EQ(chooser.title, kChoose);
    EXPECT_EQ(chooser.message, kChoose);
    EXPECT_EQ(chooser.kind, FileChooserKind::OpenFile);
    // It opens on the system's ffmpeg.
    EXPECT_EQ(chooser.initialFolder, QFileInfo(ffmpeg).absolutePath());
    EXPECT_EQ(chooser.proposedName, QStringLiteral("ffmpeg"));
    EXPECT_EQ(dialogs.records()[1].message, kBatchQuestion);
    EXPECT_EQ(dialogs.records()[2].message, QStringLiteral("\"ffmpeg\" is successfully installed."));

    EXPECT_EQ(programs(), (FFmpegProgramList { { { "ffmpeg", ffmpeg } }, 0 }));
    EXPECT_EQ(Properties::FFmpegPath.path(), ffmpeg);
    // The program's answers follow from a worker.
    EXPECT_TRUE(TestSupport::waitFor([] { return Properties::HardburnSupport; }, 60000));
    EXPECT_TRUE(Properties::x26510bitsupport);
    EXPECT_FALSE(Properties::hash264videotoolboxSupport);

    EXPECT_TRUE(Properties::batchList.isEmpty());
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_EQ(main().ClickedRow, -1);
    EXPECT_EQ(main().NSTableViewThick.rowCount(), 0);
    EXPECT_EQ(main().filecountLabel.text(), QStringLiteral("No Files"));
    EXPECT_EQ(main().PagePanelMainWindow.panelIndex(), 1);
    EXPECT_TRUE(main().ToolbarItemEnabled.value(QStringLiteral("Remove"))); // no toolbar step in place
    EXPECT_TRUE(main().PushButtonInstallFFmpeg.visible()); // left as it is in place
    EXPECT_TRUE(main().shown());
    EXPECT_FALSE(FormWindow::instance<WindowIntroduction>().shown());
    EXPECT_FALSE(FormWindow::instance<WindowAddFFmpeg>().shown());
    EXPECT_TRUE(m_quitCodes.isEmpty());

    EXPECT_EQ(reloadedPrograms(), (FFmpegProgramList { { { "ffmpeg", ffmpeg } }, 0 }));
    EXPECT_EQ(Properties::FFmpegPath.path(), ffmpeg);
}

TEST_F(FFmpegInstallerTest, CopyInstallIntoTheApplicationDataFolder)
{
    ScriptedDialogService dialogs;
    const QString chosen = pretender(QStringLiteral("ffmpeg 7.1 \"static\" & co"));
    const QString copy = toolsFolder() + QStringLiteral("/ffmpeg 7.1 \"static\" & co");
    dialogs.answerFile(chosen);
    dialogs.answer(DialogButton::Action); // Use and Copy

    main().PushButtonInstallFFmpeg.press();

    ASSERT_EQ(dialogs.records().size(), 3u);
    const MessageDialogRequest& question = dialogs.records()[1].dialog;
    const QString sha256
        = QString::fromLatin1(QCryptographicHash::hash(readFile(chosen), QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(question.message,
        QStringLiteral("This is a binary file with SHA256 %1\nBe sure to verify this checksum value before proceeding!")
            .arg(sha256));
    EXPECT_EQ(question.explanation,
        QStringLiteral("It is highly recommended to copy the file to the folder Application Support/FFmpegTools (Use "
                       "and Copy)\nOr click on 'Use' to use the file at its present location (Experts only and not "
                       "recommended)."));
    EXPECT_EQ(question.icon, DialogIcon::Caution);
    EXPECT_EQ(question.actionCaption, QStringLiteral("Use and Copy to Application Support/FFmpegTools folder"));
    EXPECT_TRUE(question.alternateVisible);
    EXPECT_EQ(question.alternateCaption, QStringLiteral("Use"));
    EXPECT_TRUE(question.cancelVisible);
    EXPECT_EQ(dialogs.records()[2].message, QStringLiteral("\"ffmpeg 7.1 \"static\" & co\" is successfully installed."));

    EXPECT_EQ(readFile(copy), readFile(chosen));
    EXPECT_TRUE(QFileInfo(copy).isExecutable());
    const FFmpegProgramList expected { { { "ffmpeg 7.1 \"static\" & co", copy } }, 0 };
    EXPECT_EQ(programs(), expected);
    EXPECT_EQ(Properties::FFmpegPath.path(), copy);
    EXPECT_FALSE(main().PushButtonInstallFFmpeg.visible());
    EXPECT_FALSE(main().PushButtonInstallFFmpeg.enabled());
    EXPECT_FALSE(main().LabelInstallFFmpeg.visible());
    EXPECT_FALSE(main().LabelInstallFFmpeg.enabled());
    EXPECT_EQ(main().PagePanelMainWindow.panelIndex(), 1);
    EXPECT_EQ(MainWindowState::shared().PagePanelMainWindow, 1);

    // The preferences file names the copy as the program in use.
    const QString saved = QString::fromUtf8(readFile(PreferencesFile::filePath()));
    EXPECT_TRUE(saved.contains(QStringLiteral("FFmpegBinaryPath0 ") + copy)) << saved.left(1200).toStdString();
    EXPECT_EQ(reloadedPrograms(), expected);
    EXPECT_EQ(Properties::FFmpegPath.path(), copy);
}

// The copy exists: after "Overwrite" it is replaced, the list keeps one row
// for it and its selection, and the copy becomes the program in use.
TEST_F(FFmpegInstallerTest, OverwritingTheCopyKeepsTheList)
{
    ScriptedDialogService dialogs;
    const QString chosen = pretender(QStringLiteral("ffmpeg"));
    const QString copy = toolsFolder() + QStringLiteral("/ffmpeg");
    QDir().mkpath(toolsFolder());
    QFile::copy(chosen, copy);
    TestSupport::writeScript(
        chosen, QStringLiteral("echo newer build; ") + QString::fromUtf8(readFile(chosen)).mid(10));
    Preferences::shared().FFmpegVersionList = { { { "ffmpeg", copy.toUpper() }, { "other", "/opt/other/ffmpeg" } }, 1 };
    dialogs.answer(DialogButton::Action); // Use and Copy
    dialogs.answer(DialogButton::Action); // Overwrite

    FFmpegInstaller::AddFFmpegFile(FileRef(chosen));

    ASSERT_EQ(dialogs.records().size(), 3u);
    const MessageDialogRequest& overwrite = dialogs.records()[1].dialog;
    EXPECT_EQ(overwrite.message, QStringLiteral("ffmpeg already exists"));
    EXPECT_EQ(overwrite.explanation, QStringLiteral("Do you want to overwrite?"));
    EXPECT_EQ(overwrite.actionCaption, QStringLiteral("Overwrite"));
    EXPECT_TRUE(overwrite.cancelVisible);
    EXPECT_EQ(readFile(copy), readFile(chosen));
    EXPECT_EQ(programs().rows.size(), 2);
    EXPECT_EQ(programs().SelectedRowIndex, 1);
    EXPECT_EQ(Properties::FFmpegPath.path(), copy);
}

TEST_F(FFmpegInstallerTest, CopyInstallWithBatchItems)
{
    struct Case {
        const char* name;
        FFmpegProgramList before;
        bool quits;
    };
    const Case cases[] = {
        { "first program: restart", {}, true },
        { "programs registered before: no restart", { { { "old", "/opt/old/ffmpeg" } }, 0 }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScriptedDialogService dialogs;
        Preferences::shared().FFmpegVersionList = c.before;
        addBatchItems(3);
        const QString chosen = pretender(QStringLiteral("ffmpeg-7.1"));
        dialogs.answer(DialogButton::Action); // Use and Copy
        dialogs.answer(DialogButton::Action); // Remove

        FFmpegInstaller::AddFFmpegFile(FileRef(chosen));

        EXPECT_TRUE(Properties::batchList.isEmpty());
        EXPECT_EQ(main().NSTableViewThick.rowCount(), 0);
        EXPECT_EQ(Properties::selectedBatch, -1);
        EXPECT_EQ(main().ClickedRow, -1);
        EXPECT_FALSE(main().ToolbarItemEnabled.value(QStringLiteral("Remove")));
        EXPECT_TRUE(main().ToolbarItemEnabled.value(QStringLiteral("Add")));
        EXPECT_FALSE(main().SearchFieldEnabled);
        EXPECT_EQ(main().filecountLabel.text(), QStringLiteral("No Files"));
        EXPECT_EQ(Properties::FFmpegPath.path(), toolsFolder() + QStringLiteral("/ffmpeg-7.1"));
        ASSERT_EQ(dialogs.records().size(), 3u);
        EXPECT_EQ(dialogs.records()[1].message, kBatchQuestion);
        if (c.quits) {
            EXPECT_EQ(dialogs.records()[2].message, kRestart);
            EXPECT_EQ(m_quitCodes, QList<int> { 0 });
            EXPECT_FALSE(main().shown());
        } else {
            EXPECT_EQ(dialogs.records()[2].message, QStringLiteral("\"ffmpeg-7.1\" is successfully installed."));
            EXPECT_TRUE(m_quitCodes.isEmpty());
            EXPECT_TRUE(main().shown());
        }
        // Saved before the batch list was emptied.
        EXPECT_TRUE(QFile::exists(PreferencesFile::filePath()));
        TearDown();
        m_quitCodes.clear();
    }
}

// Every "Cancel" leaves the list, the program in use, the preferences file and
// the batch list as they were; so does every refusal.
TEST_F(FFmpegInstallerTest, CancelAndRefusalChangeNothing)
{
    struct Case {
        const char* name;
        QString file;
        QList<DialogButton> answers;
        QString lastMessage; // the refusal shown, if any
        bool copyExists = false;
    };
    const QString good = pretender(QStringLiteral("ffmpeg"));
    const Case cases[] = {
        { "install question", good, { DialogButton::Cancel } },
        { "overwrite question", good, { DialogButton::Action, DialogButton::Cancel }, {}, true },
        { "batch question on copy", good, { DialogButton::Action, DialogButton::Cancel } },
        { "batch question in place", good, { DialogButton::Alternate, DialogButton::Cancel } },
        { "ffprobe", pretender(QStringLiteral("ffprobe")), {},
            QStringLiteral("You have selected a ffprobe file.\n\nKivoset needs a FFmpeg file.") },
        { "not a program",
            TestSupport::writeScript(m_base + QStringLiteral("/Desktop/notes"), QStringLiteral("echo hi")),
            { DialogButton::Alternate }, QStringLiteral("This is not a valid/working FFmpeg file.") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogService dialogs;
        Properties::FFmpegPath = FileRef(QStringLiteral("/opt/old/ffmpeg"));
        Preferences::shared().FFmpegVersionList = { { { "old", "/opt/old/ffmpeg" } }, 0 };
        if (Properties::batchList.isEmpty())
            addBatchItems(1);
        QFile::remove(toolsFolder() + QStringLiteral("/ffmpeg"));
        if (c.copyExists) {
            QDir().mkpath(toolsFolder());
            TestSupport::writeScript(toolsFolder() + QStringLiteral("/ffmpeg"), QStringLiteral("echo earlier"));
        }
        for (DialogButton answer : c.answers)
            dialogs.answer(answer);

        FFmpegInstaller::AddFFmpegFile(FileRef(c.file));

        EXPECT_FALSE(dialogs.answersLeft());
        if (!c.lastMessage.isEmpty())
            EXPECT_EQ(dialogs.messages().value(dialogs.messages().size() - 1), c.lastMessage);
        EXPECT_EQ(programs(), (FFmpegProgramList { { { "old", "/opt/old/ffmpeg" } }, 0 }));
        EXPECT_EQ(Properties::FFmpegPath.path(), QStringLiteral("/opt/old/ffmpeg"));
        EXPECT_EQ(Properties::batchList.size(), 1);
        EXPECT_FALSE(QFile::exists(PreferencesFile::filePath()));
        EXPECT_EQ(QFile::exists(toolsFolder() + QStringLiteral("/ffmpeg")), c.copyExists);
    }

    // The open dialog cancelled.
    ScriptedDialogService dialogs;
    dialogs.answerFile(QString());
    FFmpegInstaller::AddFFmpegBinary();
    EXPECT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(programs().rows.size(), 1);
}

// An item that converts or waits in the queue keeps the list and the program
// in use: the install is refused, also when the job starts while a question
// is open.
TEST_F(FFmpegInstallerTest, RefusedWhileAnItemConverts)
{
    const QString busy = QStringLiteral("FFmpeg cannot be changed while files are converting.\n\n"
                                        "Stop or finish the conversions, then add the FFmpeg file again.");
    struct Case {
        const char* name;
        Integer status; // of the item before the install starts
        bool startsDuringQuestion;
        int questions;
    };
    const Case cases[] = {
        { "converting", batchObject::kStatusEncoding, false, 0 },
        { "queued", batchObject::kStatusQueued, false, 0 },
        { "starts while the install question is open", batchObject::kStatusIdle, true, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScriptedDialogService dialogs;
        // The scheduler starts the queued job while the first question waits:
        // a service in front of the scripted one does that first.
        struct StartingDialogs : DialogService {
            ScriptedDialogService& answers;
            std::function<void()> duringQuestion;
            DialogService* previous;
            explicit StartingDialogs(ScriptedDialogService& scripted)
                : answers(scripted)
                , previous(DialogService::install(this))
            {
            }
            ~StartingDialogs() override { DialogService::install(previous); }
            void showMessage(const QString& text) override { answers.showMessage(text); }
            DialogButton showDialog(const MessageDialogRequest& request) override
            {
                if (duringQuestion)
                    std::exchange(duringQuestion, nullptr)();
                return answers.showDialog(request);
            }
            QStringList chooseFiles(const FileChooserRequest& request) override { return answers.chooseFiles(request); }
        } starting(dialogs);
        Properties::FFmpegPath = FileRef(QStringLiteral("/opt/old/ffmpeg"));
        Preferences::shared().FFmpegVersionList = { { { "old", "/opt/old/ffmpeg" } }, 0 };
        addBatchItems(2);
        const QString chosen = pretender(QStringLiteral("ffmpeg-7.1"));
        const BatchItem item = Properties::batchList.at(1);
        item->setStatus(c.status);
        item->setConverting(c.status == batchObject::kStatusEncoding);
        if (c.startsDuringQuestion) {
            dialogs.answer(DialogButton::Action); // Use and Copy
            starting.duringQuestion = [item] { item->setStatus(batchObject::kStatusQueued); };
        }

        FFmpegInstaller::AddFFmpegFile(FileRef(chosen));

        EXPECT_EQ(dialogs.messages().value(dialogs.messages().size() - 1), busy);
        EXPECT_EQ(int(dialogs.records().size()), c.questions + 1);
        EXPECT_EQ(Properties::batchList.size(), 2);
        EXPECT_EQ(Properties::FFmpegPath.path(), QStringLiteral("/opt/old/ffmpeg"));
        EXPECT_EQ(programs().rows.size(), 1);
        EXPECT_FALSE(QFile::exists(toolsFolder() + QStringLiteral("/ffmpeg-7.1")));
        TearDown();
    }
}

// "Use" twice for one file gives two rows; with the manager open there is no
// success message and the manager stays in front.
TEST_F(FFmpegInstallerTest, UseInPlaceTwiceWithTheManagerOpen)
{
    ScriptedDialogService dialogs;
    FormWindow::instance<WindowFFmpegManager>().show();
    const QString chosen = pretender(QStringLiteral("ffmpeg"));
    for (int i = 0; i < 2; ++i) {
        dialogs.answer(DialogButton::Alternate);
        FFmpegInstaller::AddFFmpegFile(FileRef(chosen));
    }
    EXPECT_EQ(dialogs.records().size(), 2u); // the two install questions, nothing else
    EXPECT_EQ(programs(), (FFmpegProgramList { { { "ffmpeg", chosen }, { "ffmpeg", chosen } }, 1 }));
    EXPECT_EQ(Properties::FFmpegPath.path(), chosen);
    EXPECT_TRUE(FormWindow::instance<WindowFFmpegManager>().shown());
    EXPECT_FALSE(QFile::exists(toolsFolder() + QStringLiteral("/ffmpeg")));
}

// A real static ffmpeg 4.1, copied in and probed: it lacks what newer
// programs have and still has what they dropped.
TEST_F(FFmpegInstallerTest, StaticFFmpegIsCopiedAndProbed)
{
    const QString downloaded = TestSupport::secondFFmpeg();
    if (downloaded.isEmpty())
        GTEST_SKIP() << "the static ffmpeg of @ffmpeg-installer/linux-x64 cannot be had";
    const QString chosen = m_base + QStringLiteral("/Downloads/ffmpeg-4.1-static");
    QDir().mkpath(QFileInfo(chosen).absolutePath());
    ASSERT_TRUE(QFile::copy(downloaded, chosen));
    ScriptedDialogService dialogs;
    Preferences::shared().PrefSHACheck = 3;
    dialogs.answer(DialogButton::Action); // Use and Copy

    FFmpegInstaller::AddFFmpegFile(FileRef(chosen));

    ASSERT_EQ(dialogs.records().size(), 2u);
    const QString md5
        = QString::fromLatin1(QCryptographicHash::hash(readFile(chosen), QCryptographicHash::Md5).toHex());
    EXPECT_TRUE(
        dialogs.records()[0].message.startsWith(QStringLiteral("This is a binary file with MD5 ") + md5 + "\n"));
    EXPECT_EQ(dialogs.records()[1].message, QStringLiteral("\"ffmpeg-4.1-static\" is successfully installed."));
    const QString copy = toolsFolder() + QStringLiteral("/ffmpeg-4.1-static");
    EXPECT_EQ(Properties::FFmpegPath.path(), copy);
    EXPECT_TRUE(QFileInfo(copy).isExecutable());
    EXPECT_EQ(programs(), (FFmpegProgramList { { { "ffmpeg-4.1-static", copy } }, 0 }));

    // The program's answers follow from a worker.
    ASSERT_TRUE(TestSupport::waitFor([] { return Properties::HardburnSupport; }, 60000));
    EXPECT_FALSE(Properties::hasSTVParamsAvailable);
    EXPECT_FALSE(Properties::Libsvtav1Support);
    EXPECT_FALSE(Properties::displayRotationSupport);
    EXPECT_TRUE(Properties::hasMapChannelSupport);
    EXPECT_TRUE(Properties::x26510bitsupport);
    EXPECT_TRUE(Properties::HardburnSupport);
    EXPECT_TRUE(Properties::zscalesupport);
    EXPECT_TRUE(Properties::drawtextsupport);
}
