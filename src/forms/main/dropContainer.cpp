#include "forms/main/dropContainer.h"

#include "core/ApplicationLog.h"
#include "core/AtomicFile.h"
#include "platform/Paths.h"

#include <QFile>
#include <QRegularExpression>

bool dropContainer::slotInUse(int index) const
{
    if (index < 0 || index >= Presets.size())
        return false;
    return Presets.at(index).compare(QStringLiteral("Disabled"), Qt::CaseInsensitive) != 0;
}

bool dropContainer::loadSettings(const QString& path)
{
    settingsPath = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression lineEnds(QStringLiteral("[\r\n]"));
    for (const QString& line : text.split(lineEnds, Qt::SkipEmptyParts)) {
        for (int n = 1; n <= kPresetCount; ++n) {
            if (line.startsWith(QStringLiteral("Preset%1").arg(n), Qt::CaseInsensitive))
                Presets[n - 1] = line.mid(8);
        }
        if (line.startsWith(QStringLiteral("AutoStart 1"), Qt::CaseInsensitive))
            AutoStart = true;
        else if (line.startsWith(QStringLiteral("AutoStart 0"), Qt::CaseInsensitive))
            AutoStart = false;
    }
    for (int n = 0; n < kPresetCount; ++n) {
        if (!Presets.at(n).isEmpty())
            popupRows[n] = Presets.at(n);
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
    popupRows[slot - 1] = *entry;
    saveSettings();
    return true;
}

void dropContainer::setAutoStart(bool on)
{
    AutoStart = on;
    saveSettings();
}

bool dropContainer::Canvas9_MouseEnter()
{
    if (Canvas9Over)
        return false;
    Canvas9Over = true;
    return true;
}

bool dropContainer::Canvas9_MouseExit()
{
    if (!Canvas9Over)
        return false;
    Canvas9Over = false;
    return true;
}

dropContainer::Control dropContainer::controlAt(QPoint where, int* slot) const
{
    if (!QRect(0, 0, kTileSize, kTileSize).contains(where))
        return Control::None;
    if (showsNewZonePage)
        return Control::AddPage;
    // The sending page has no control of its own.
    if (sending)
        return Control::None;
    if (Canvas9Rect().contains(where))
        return Control::RemoveButton;
    for (int n = 1; n <= kPresetCount; ++n) {
        if (popupRect(n).contains(where)) {
            if (slot)
                *slot = n;
            return Control::Popup;
        }
    }
    if (checkBoxRect().contains(where))
        return Control::CheckBox;
    return Control::None;
}

dropContainer::Control dropContainer::tabStop(int position, int* slot)
{
    static constexpr int stopSlots[kTabStops] = { 1, 2, 3, 4, 0, 5, 6 };
    if (position < 0 || position >= kTabStops)
        return Control::None;
    if (slot)
        *slot = stopSlots[position];
    return stopSlots[position] == 0 ? Control::CheckBox : Control::Popup;
}
