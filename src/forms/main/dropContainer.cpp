#include "forms/main/dropContainer.h"

#include <QFile>
#include <QRegularExpression>

bool dropContainer::loadSettings(const QString& path)
{
    Presets = QStringList(kPresetCount);
    AutoStart = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression lineEnds(QStringLiteral("[\r\n]"));
    for (const QString& line : text.split(lineEnds, Qt::SkipEmptyParts)) {
        for (int n = 1; n <= kPresetCount; ++n) {
            const QString key = QStringLiteral("Preset%1 ").arg(n);
            if (line.startsWith(key, Qt::CaseInsensitive))
                Presets[n - 1] = line.mid(key.size());
        }
        if (line.startsWith(QStringLiteral("AutoStart "), Qt::CaseInsensitive))
            AutoStart = line.mid(10).trimmed() == QStringLiteral("1");
    }
    return true;
}
