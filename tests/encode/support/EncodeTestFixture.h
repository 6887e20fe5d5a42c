#pragma once

// A clean slate for the builder's tests: program-wide state, preferences,
// windows and section compilers as at program start, a folder of the test's
// own, and a batch item with its section objects.

#include "core/Preferences.h"
#include "encode/commandline/EncodeFunctions.h"
#include "forms/kit/FormWindow.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"
#include "platform/SystemInformation.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

class EncodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        FormWindow::destroyAllInstances();
        EncodeFunctions::sectionCompilers() = EncodeFunctions::SectionCompilers::defaults();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = TestSupport::scratchDir() + QLatin1Char('/') + QString::fromLatin1(info->test_suite_name())
            + QLatin1Char('-') + QString::fromLatin1(info->name()).replace(QLatin1Char('/'), QLatin1Char('-'));
        QDir(folder).removeRecursively();
        QDir().mkpath(folder + QStringLiteral("/src"));
        QDir().mkpath(folder + QStringLiteral("/out"));
        Paths::setTemporaryRootOverride(folder + QStringLiteral("/tmp"));
    }

    void TearDown() override
    {
        Paths::setTemporaryRootOverride(QString());
        SystemInformation::setProcessorCountOverride(-1);
        EncodeFunctions::sectionCompilers() = EncodeFunctions::SectionCompilers::defaults();
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
    }

    // An item for a source in <folder>/src, written to <folder>/out as .mp4,
    // with a general, an advanced and one H264 video stream object.
    BatchItem addItem(const QString& sourceName = QStringLiteral("clip.mov"))
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(folder + QStringLiteral("/src/") + sourceName);
        item->destinationPath = FileRef(folder + QStringLiteral("/out"));
        item->EncodeFileExtension = QStringLiteral(".mp4");
        item->EncodeContainer = QStringLiteral("MP4");
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        auto video = std::make_shared<VideoObject>();
        video->codec = QStringLiteral("H264");
        item->EncodeVideoStreamsObjects.push_back(video);
        Properties::batchList.append(item);
        return item;
    }

    // Section compilers that add nothing, for tests that hand the builder
    // their own pieces.
    static void silenceCompilers()
    {
        EncodeFunctions::SectionCompilers& c = EncodeFunctions::sectionCompilers();
        for (auto* entry : { &c.video, &c.mapping, &c.audio, &c.general, &c.advanced, &c.metadata, &c.misc, &c.subtitle,
                 &c.audioFilter, &c.videoFilter, &c.chapter })
            *entry = [](qint64) { return QString(); };
        c.trimming = [](qint64) { return true; };
        c.splitAudioChannels = [](qint64, const FileRef&) { return QString(); };
    }

    // A text with "F/" standing for the test folder.
    QString f(const char* text) const { return QString::fromUtf8(text).replace("F/", folder + "/"); }

    // The arguments a line gives ffmpeg.
    static QStringList words(const QString& line)
    {
        const ShellWords::SplitResult split = ShellWords::split(line);
        EXPECT_TRUE(split.ok()) << split.error.toStdString();
        return split.words;
    }

    GeneralObject& general(const BatchItem& item) { return *item->EncodeGeneralObject.front(); }

    static void touch(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }

    QString folder;
};
