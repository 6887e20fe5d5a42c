#include "app/KivosetApplication.h"

#include <QApplication>
#include <QMainWindow>

namespace KivosetApplication {
int run(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kivoset"));
    QApplication::setApplicationVersion(QStringLiteral("5.4.10"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kivoset"));
    window.show();
    return app.exec();
}
} // namespace KivosetApplication
