#include "forms/tools/WindowAbout.h"

#include "forms/tools/WindowDiscl.h"

#include <QCoreApplication>

WindowAbout::WindowAbout()
    : FormWindow(QStringLiteral("WindowAbout"))
{
    ResizeWindow(kWidth, kHeight);
    Label1.setText(QStringLiteral("Kivoset"));
    Label2.setText(QStringLiteral("Version ") + versionString());
    Label3.setText(QStringLiteral("Made by the Kivoset developers"));
    Label4.setText(QStringLiteral("FFmpeg is a trademark of Fabrice Bellard."));
    Label7.setText(QStringLiteral("Disclaimer"));
}

QString WindowAbout::versionString()
{
    const QString version = QCoreApplication::instance() ? QCoreApplication::applicationVersion() : QString();
    return version.isEmpty() ? QStringLiteral("5.4.10") : version;
}

void WindowAbout::Label7_MouseUp() { FormWindow::instance<WindowDiscl>().show(); }
