#include "forms/main/dropContainer.h"

#include "core/ApplicationLog.h"
#include "core/AtomicFile.h"
#include "platform/Paths.h"

#include <QFile>
#include <QRegularExpression>

bool dropContainer::slotInUse(int index) const
{
    const QString& preset = Presets.value(index);
    return !preset.isEmpty() && preset.compare(QStringLiteral("Disabled"), Qt::CaseInsensitive) != 0;
}

bool dropContainer::loadSettings(const QString& path)
{
    settingsPath = path;
    Presets = QStringList(kPresetCount, QStringLiteral("Disabled"));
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

QString dropContainer::settingsText() const
{
    QString text;
    for (int n = 1; n <= kPresetCount; ++n)
        text += QStringLiteral("Preset%1 ").arg(n) + Presets.value(n - 1) + u'\r';
    text += (AutoStart ? QStringLiteral("AutoStart 1") : QStringLiteral("AutoStart 0")) + u'\r';
    return text;
}

bool dropContainer::saveSettings()
{
    const QString path = settingsPath.isEmpty()
        ? Paths::dropContainerFolder() + u'/' + dropcontainerName + QStringLiteral(".ffc")
        : settingsPath;
    QString error;
    if (!AtomicFile::write(path, settingsText().toUtf8(), &error)) {
        ApplicationLog::addEntry(QStringLiteral("The drop zone could not be saved : ") + path, error);
        return false;
    }
    settingsPath = path;
    return true;
}

bool dropContainer::DropZoneselectPreset(int slot)
{
    if (slot < 1 || slot > kPresetCount || !chooseMenuEntry)
        return false;
    const std::optional<QString> entry = chooseMenuEntry();
    if (!entry || entry->isEmpty())
        return false;
    Presets[slot - 1] = *entry;
    saveSettings();
    return true;
}

void dropContainer::setAutoStart(bool on)
{
    AutoStart = on;
    saveSettings();
}
