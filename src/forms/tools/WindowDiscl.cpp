#include "forms/tools/WindowDiscl.h"

#include "platform/Paths.h"

#include <QFile>

WindowDiscl::WindowDiscl()
    : FormWindow(QStringLiteral("WindowDiscl"))
{
    setTitle(QStringLiteral("Disclaimer"));
    ResizeWindow(kMinimumWidth, kMinimumHeight);
    TextArea1.setReadOnly(true);
    TextArea1.setText(disclaimerText());
}

QString WindowDiscl::disclaimerText()
{
    QFile file(Paths::resourcesFolder() + QStringLiteral("/disclaimer.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
