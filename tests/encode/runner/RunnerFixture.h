#pragma once

// A clean slate for tests that run the ffmpeg runner: program-wide state as
// at program start, the system's ffmpeg as the program in use, and a folder
// of the test's own whose "tmp" stands for the temporary folder. Skips the
// test when ffmpeg is not installed.

#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

class RunnerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "ffmpeg is not installed";
        Properties::resetToProgramStart();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = TestSupport::testFolder(QString::fromLatin1(info->test_suite_name()) + QLatin1Char('-'));
        Paths::setTemporaryRootOverride(folder + QStringLiteral("/tmp"));
        Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
    }

    void TearDown() override
    {
        Paths::setTemporaryRootOverride(QString());
        Properties::resetToProgramStart();
    }

    QString folder;
};
