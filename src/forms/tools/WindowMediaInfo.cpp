#include "forms/tools/WindowMediaInfo.h"

#include "core/MediaInfoReport.h"
#include "core/MediaProbe.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

#include <QFile>

namespace {

std::vector<std::unique_ptr<WindowMediaInfo>>& windows()
{
    static std::vector<std::unique_ptr<WindowMediaInfo>> open;
    return open;
}

// The media info log as the window shows it, or an empty text when the tool
// wrote none. A log read to its end is removed.
QString readLog()
{
    QStringList lines;
    const bool complete = MediaProbe::readMediaInfoLog(lines);
    QString shown;
    for (const QString& line : lines)
        shown += MediaInfoReport::compactLine(line) + QLatin1Char('\n');
    if (complete)
        QFile::remove(MediaProbe::mediaInfoLogPath());
    return shown;
}

} // namespace

WindowMediaInfo::WindowMediaInfo()
    : FormWindow(QStringLiteral("WindowMediaInfo"))
{
    setTitle(QStringLiteral("Info"));
    MediaTextArea.setReadOnly(true);
    PopupMenuMode.addRows({ QStringLiteral("Basic Information"), QStringLiteral("Advanced Information") });
    PopupMenuMode.setSelectedRowIndex(0);
    PopupMenuMode.setChangeHandler([this] { ReadMediaFileAgain(); });
    SearchField1.setChangeHandler([this] { SearchField1Changed(); });
}

void WindowMediaInfo::SearchField1Changed()
{
    MediaTextArea.setText(MediaInfoReport::filterReport(textbuffer, SearchField1.text()));
}

void WindowMediaInfo::showReport(const QString& report)
{
    textbuffer = report;
    SearchField1Changed();
}

void WindowMediaInfo::ReadMediaFileAgain()
{
    if (batchnumber < 0 || batchnumber >= Properties::batchList.size())
        return;
    const BatchItem& item = Properties::batchList.at(batchnumber);
    MediaProbe::writeMediaInfoLog(ShellWords::escape(item->sourcePath.path()), PopupMenuMode.SelectedRowIndex() == 1);
    showReport(readLog());
}

WindowMediaInfo& WindowMediaInfo::ReadMediaFile(const QString& shellPath, bool full)
{
    MediaProbe::writeMediaInfoLog(shellPath, full);

    // Windows the user has closed are let go here, never inside their own
    // handlers.
    std::erase_if(windows(), [](const std::unique_ptr<WindowMediaInfo>& w) { return !w->shown(); });
    WindowMediaInfo& window = *windows().emplace_back(std::make_unique<WindowMediaInfo>());
    window.setTitle(shellPath);
    window.batchnumber = Properties::selectedBatch;
    window.MediaTextArea.setText(QString());
    window.textbuffer.clear();
    window.show();
    window.showReport(readLog());
    return window;
}

const std::vector<std::unique_ptr<WindowMediaInfo>>& WindowMediaInfo::openWindows() { return windows(); }
