#pragma once

// A fresh program state for the section compiler tests: an empty batch list,
// every module variable of the command-line build emptied, the capability
// flags off and the temporary folder inside the test's scratch folder.

#include "encode/EncodeFunctions.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

class CompilerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        Paths::setTemporaryRootOverride(TestSupport::scratchDir() + QStringLiteral("/temproot"));
        clearModuleVariables();
    }

    void TearDown() override
    {
        Properties::resetToProgramStart();
        Paths::setTemporaryRootOverride(QString());
        clearModuleVariables();
    }

    static void clearModuleVariables()
    {
        using namespace EncodeFunctions;
        preOptionSection.clear();
        ExtraInputFiles.clear();
        TrimSSValue.clear();
        TrimTValue.clear();
        isOverlayHardburningSubtitles = false;
        isVideoPassthru = false;
        useMapping = false;
        skipMapping = false;
        inputCounter = 1;
    }

    // A new item at the end of the batch list with a general and an advanced
    // settings object; the test adds what else it needs.
    static batchObject& addItem(const QString& source = QStringLiteral("/media/clips/Holiday.mov"))
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = source;
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        Properties::batchList.append(item);
        return *item;
    }

    static qint64 lastIndex() { return Properties::batchList.size() - 1; }

    // The arguments a piece of a command line gives ffmpeg.
    static QStringList words(const QString& line)
    {
        const ShellWords::SplitResult split = ShellWords::split(line);
        EXPECT_TRUE(split.ok()) << split.error.toStdString();
        return split.words;
    }
};
