#pragma once

// The frame of the advanced pages' real runs: the ffmpeg and ffprobe in use
// with the program's codec windows, an item imported from a copy of a clip
// as the program imports it, its line built and checked, ffmpeg running the
// line, and the page controls changed as the user changes them.

#include "codecsetup/setCodecWindows.h"
#include "core/FFmpegCapabilities.h"
#include "encode/support/EncodeTestFixture.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/PopupMenu.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "platform/ProcessRunner.h"
#include "tools/ImportedItem.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

class PageRunFixture : public EncodeTest {
protected:
    // Skips the test without ffmpeg or ffprobe; a fixture that adds to this
    // returns when IsSkipped().
    void SetUp() override
    {
        EncodeTest::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
        setCodecWindows::install();
        FFmpegCapabilities::GetFFmpegInfo(true);
    }

    // The selected and only item, for a copy of `source` named `name` in the
    // source folder, imported as the program imports it and set up for
    // `container`; its output ends in `extension`, else in the container's
    // name (".mp4").
    BatchItem importCopy(
        const QString& source, const QString& name, const QString& container, const QString& extension = {})
    {
        const QString copy = folder + QStringLiteral("/src/") + name + QStringLiteral(".") + QFileInfo(source).suffix();
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(source, copy));
        return ImportedItem::selectedOnly(copy, container, folder + QStringLiteral("/out"), extension);
    }

    struct BuiltLine {
        QString line; // empty when none was built
        QString output;
    };
    // The line of the selected `item` of the case `name`, which must hold
    // each of `holds`.
    static BuiltLine buildLine(const batchObject& item, const QString& name, const QStringList& holds)
    {
        BuiltLine built;
        if (!EncodeFunctions::createCommandLine(0, QString())) {
            ADD_FAILURE() << name.toStdString() << ": no command line";
            return built;
        }
        built.line = item.encode_FFmpegCommandLine;
        built.output = item.outputFile.path();
        for (const QString& held : holds)
            EXPECT_TRUE(built.line.contains(held)) << name.toStdString() << ": " << built.line.toStdString();
        return built;
    }

    // ffmpeg runs the case's line: the problem, or empty when it ran.
    static QString runLine(const QString& name, const QString& line)
    {
        if (line.isEmpty())
            return name + QStringLiteral(": not compiled");
        Command command;
        command.program = QStringLiteral("ffmpeg");
        command.arguments = QStringLiteral("-hide_banner -nostdin -loglevel error") + line;
        const ProcessRunner::RunResult result = ProcessRunner::run(command, 300000);
        if (!result.succeeded())
            return name + QStringLiteral(": refused\n") + line + u'\n' + result.output;
        return {};
    }

    template <class T> static T& in(WindowAdvancedSettings& window, const char* name)
    {
        T* found = window.control<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return *found;
    }
    static void choose(WindowAdvancedSettings& window, const char* popup, const char* row)
    {
        PopupMenu& menu = in<PopupMenu>(window, popup);
        menu.setString(QString::fromLatin1(row));
        EXPECT_EQ(menu.text(), QString::fromLatin1(row)) << popup;
    }
    static void tick(WindowAdvancedSettings& window, const char* box, bool on = true)
    {
        in<CheckBox>(window, box).setValue(on);
    }
};
