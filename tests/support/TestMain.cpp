#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/TestSupport.h"

int main(int argc, char** argv)
{
    TestSupport::applyChildSettings();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KivosetTests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
