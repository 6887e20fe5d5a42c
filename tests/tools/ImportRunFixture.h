#pragma once

// The program as just started for a user with ffmpeg and ffprobe installed,
// for tests that import files as the program imports them and run the real
// tools: a folder of the test's own (outputs in "out", temporary files in
// "tmp", the application's data in "appdata"), the start-up selection,
// fresh preferences that add no subtitles by themselves, no recent items and
// the default section compilers. Without ffmpeg and ffprobe the test skips.

#include "core/Preferences.h"
#include "encode/commandline/EncodeFunctions.h"
#include "forms/kit/FormWindow.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/RecentItems.h"
#include "support/TestSupport.h"
#include "tools/FileImport.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

class ImportRunFixture : public ::testing::Test {
protected:
    // `prefix` starts the name of the test's folder.
    explicit ImportRunFixture(QString prefix)
        : folderPrefix(std::move(prefix))
    {
    }

    void SetUp() override
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty() || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        folder = TestSupport::testFolder(folderPrefix);
        Paths::setTemporaryRootOverride(folder + QStringLiteral("/tmp"));
        Paths::setApplicationDataFolderOverride(folder + QStringLiteral("/appdata"));
        Properties::resetToProgramStart();
        // The start-up selection: "MOV" / "MOV Container [.mov]", built in.
        Properties::applyStartupValues(FileRef(folder + QStringLiteral("/out")));
        QDir().mkpath(folder + QStringLiteral("/out"));
        Properties::FFmpegPath = FileRef(ffmpeg);
        Preferences::shared() = Preferences();
        Preferences::shared().PrefSubsAutoAdding = 0;
        RecentItems::clear();
        EncodeFunctions::sectionCompilers() = EncodeFunctions::SectionCompilers::defaults();
    }

    void TearDown() override
    {
        TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 60000);
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        Paths::setTemporaryRootOverride(QString());
        Paths::setApplicationDataFolderOverride(QString());
    }

    QString folder;

private:
    QString folderPrefix;
};
