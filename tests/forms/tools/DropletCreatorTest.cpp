// The droplet creator: its controls, the names it refuses, and the launcher
// and script it writes, run with a hostile file name.

#include "core/DropletRequest.h"
#include "core/PresetEntryTable.h"
#include "forms/tools/WindowDropletCreator.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

class DropletCreator : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = TestSupport::testFolder(QStringLiteral("droplets"));
        m_desktop = m_folder + QStringLiteral("/Desktop");
        Paths::setApplicationDataFolderOverride(m_folder + QStringLiteral("/appdata"));
        Properties::resetToProgramStart();
        Properties::OutputPath = FileRef(QStringLiteral("/home/me/Videos"));
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
        Paths::setApplicationDataFolderOverride(QString());
    }
    WindowDropletCreator& creator()
    {
        WindowDropletCreator& w = FormWindow::instance<WindowDropletCreator>();
        w.desktopFolder = m_desktop;
        return w;
    }

    QString m_folder;
    QString m_desktop;
};

// The creator offers exactly the presets that exist: the built-in presets
// with a preset installed (the DV presets as "[.mov]"), then the user's.
TEST_F(DropletCreator, OffersExactlyThePresetsThatExist)
{
    const QString appData = Paths::applicationDataFolder();
    QFile mine(appData + QStringLiteral("/Mine.prf"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.close();
    WindowDropletCreator& w = creator();
    w.Open();
    QStringList offered;
    for (int row = 0; row < w.PresetMenu.rowCount(); ++row)
        offered << w.PresetMenu.rowText(row);
    EXPECT_EQ(offered.last(), QStringLiteral("Mine"));
    for (const QString& name : offered.mid(0, offered.size() - 1)) {
        SCOPED_TRACE(name.toStdString());
        const PresetEntryTable::Row* row = PresetEntryTable::find(name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->entryText, name);
        EXPECT_TRUE(QFileInfo(Paths::resourcesFolder() + QStringLiteral("/Presets/") + row->presetName
            + QStringLiteral(".prf"))
                        .isFile());
    }
    for (const char* name : { "DV PAL [.mov]", "DV NTSC [.mov]", "Whatsapp [.mp4]", "Animated PNG [.apng]" })
        EXPECT_TRUE(offered.contains(QLatin1String(name))) << name;
    for (const char* name : { "DV PAL [.dv]", "DV NTSC [.dv]", "iPhone7Plus [.mp4]" })
        EXPECT_FALSE(offered.contains(QLatin1String(name))) << name;
}

TEST_F(DropletCreator, ControlsAndTheTail)
{
    WindowDropletCreator& w = creator();
    w.Open();
    EXPECT_TRUE(w.shown());
    EXPECT_EQ(w.TextFieldDropletName.text(), "KivosetDroplet");
    EXPECT_EQ(w.TextFieldPresetName.text(), "MOV Container [.mov]");
    EXPECT_EQ(w.TextFieldOutputFolder.text(), "/home/me/Videos");
    EXPECT_EQ(w.requestTail(), QStringLiteral(" +-+MOV Container [.mov]+-+0+-+1+-+°°°home°°°me°°°Videos+-+0"));

    // Hide forces auto start on and greys it out; off again leaves it on.
    w.CheckBoxAutoStart.setValue(false);
    w.CheckBoxHideWindow.setValue(true);
    EXPECT_TRUE(w.CheckBoxAutoStart.value());
    EXPECT_FALSE(w.CheckBoxAutoStart.enabled());
    w.CheckBoxHideWindow.setValue(false);
    EXPECT_TRUE(w.CheckBoxAutoStart.value());
    EXPECT_TRUE(w.CheckBoxAutoStart.enabled());

    // The preset menu: the built-in names; a dismissed menu changes nothing.
    const int row = w.PresetMenu.findRow(QStringLiteral("FLAC [.flac]"));
    ASSERT_GE(row, 0);
    w.choosePreset(row);
    EXPECT_EQ(w.TextFieldPresetName.text(), "FLAC [.flac]");
    w.choosePreset(-1);
    EXPECT_EQ(w.TextFieldPresetName.text(), "FLAC [.flac]");

    // The folder chooser; a cancel keeps the folder.
    ScriptedDialogService dialogs;
    dialogs.answerFile(QStringLiteral("/srv/out put"));
    w.PushButtonPreset1.press();
    EXPECT_EQ(w.TextFieldOutputFolder.text(), "/srv/out put");
    EXPECT_EQ(dialogs.records().at(0).chooser.kind, FileChooserKind::Folder);
    dialogs.answerFile(QString());
    w.PushButtonPreset1.press();
    EXPECT_EQ(w.TextFieldOutputFolder.text(), "/srv/out put");

    // A new opening starts from the first values.
    w.close();
    w.Open();
    EXPECT_EQ(w.TextFieldPresetName.text(), "MOV Container [.mov]");
}

TEST_F(DropletCreator, NamesThatCannotBeFiles)
{
    WindowDropletCreator& w = creator();
    w.Open();
    const struct {
        QString name;
        const char* message;
    } cases[] = {
        { "", "Please enter a name." },
        { "   ", "Please enter a name." },
        { "a/b", nullptr },
        { ".", nullptr },
        { "..", nullptr },
        { QString(201, u'x'), nullptr },
        { QStringLiteral("two\nlines"), nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ScriptedDialogService dialogs;
        w.TextFieldDropletName.setText(c.name);
        EXPECT_FALSE(w.CreateDroplet());
        ASSERT_EQ(dialogs.messages().size(), 1);
        if (c.message)
            EXPECT_EQ(dialogs.messages().at(0), QString::fromLatin1(c.message));
        EXPECT_TRUE(w.shown());
    }
    EXPECT_FALSE(QDir(m_desktop).exists() && !QDir(m_desktop).isEmpty());

    ScriptedDialogService dialogs;
    w.TextFieldDropletName.setText(QStringLiteral("Fine"));
    w.TextFieldOutputFolder.setText(QStringLiteral("  "));
    EXPECT_FALSE(w.CreateDroplet());
    EXPECT_EQ(dialogs.messages(), QStringList({ "Please choose an output folder." }));
}

TEST_F(DropletCreator, LauncherHandsEveryDroppedFileOverIntact)
{
    // A stand-in for kivoset that writes each argument it gets, NUL-ended.
    const QString received = m_folder + QStringLiteral("/received");
    const QString program = TestSupport::writeScript(m_folder + QStringLiteral("/fake kivoset"),
        QStringLiteral("for a do printf '%s\\0' \"$a\"; done > '") + received + QStringLiteral("'\n"));

    WindowDropletCreator& w = creator();
    w.Open();
    w.programPath = program;
    w.TextFieldDropletName.setText(QStringLiteral("My \"Droplet\" $x"));
    w.TextFieldOutputFolder.setText(QStringLiteral("/home/me/it's here"));
    ScriptedDialogService dialogs;
    ASSERT_TRUE(w.CreateDroplet());
    EXPECT_EQ(dialogs.messages(), QStringList({ "My \"Droplet\" $x.desktop is now created on your desktop." }));
    EXPECT_FALSE(w.shown());

    const QString launcher = m_desktop + QStringLiteral("/My \"Droplet\" $x.desktop");
    const QString script = m_desktop + QStringLiteral("/My \"Droplet\" $x.sh");
    ASSERT_TRUE(QFileInfo(script).isExecutable());
    QFile launcherFile(launcher);
    ASSERT_TRUE(launcherFile.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(launcherFile.readAll());
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\nType=Application\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"") + m_desktop + QStringLiteral("/My \\\\\"Droplet\\\\\" \\\\$x.sh\" %F\n")))
        << qPrintable(entry);

    const QString dropped[] = {
        m_folder + QStringLiteral("/a \"b\" $(touch x).mov"),
        m_folder + QStringLiteral("/it's `id`; rm -rf nothing\n*.mp4"),
    };
    QProcess run;
    run.setWorkingDirectory(m_folder);
    run.start(script, { dropped[0], dropped[1] });
    ASSERT_TRUE(run.waitForFinished(30000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    QFile out(received);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    QList<QByteArray> arguments = out.readAll().split('\0');
    arguments.removeLast();
    ASSERT_EQ(arguments.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QString request = QString::fromUtf8(arguments[i]);
        EXPECT_EQ(request, dropped[i] + w.requestTail());
        const DropletRequest::Request parsed = DropletRequest::parse(request);
        EXPECT_EQ(parsed.sourcePath, dropped[i]);
        EXPECT_EQ(parsed.fields.outputFolder, "/home/me/it's here");
    }
    EXPECT_FALSE(QFile::exists(m_folder + QStringLiteral("/x")));

    // An existing launcher is replaced only when the user says so.
    w.Open();
    w.programPath = program;
    w.TextFieldDropletName.setText(QStringLiteral("My \"Droplet\" $x"));
    w.TextFieldPresetName.setText(QStringLiteral("FLAC [.flac]"));
    dialogs.clear();
    dialogs.answer(DialogButton::Cancel);
    EXPECT_FALSE(w.CreateDroplet());
    QFile again(script);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_FALSE(again.readAll().contains("FLAC"));
    again.close();
    dialogs.answer(DialogButton::Action);
    EXPECT_TRUE(w.CreateDroplet());
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_TRUE(again.readAll().contains("FLAC [.flac]"));
}

} // namespace
