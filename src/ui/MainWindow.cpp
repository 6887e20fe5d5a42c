#include "ui/MainWindow.h"

#include <QWidget>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Kivoset"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("MainWindowCentral"));
    setCentralWidget(central);
    resize(1100, 700);
}
