#include "forms/tools/WindowFFmpegManager.h"

#include "core/FFmpegCapabilities.h"
#include "core/Functions.h"
#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "forms/kit/DialogService.h"
#include "forms/tools/FFmpegDiagnostics.h"
#include "forms/tools/WindowAddFFmpeg.h"
#include "forms/tools/WindowIntroduction.h"
#include "model/Properties.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace {

FFmpegProgramList& programs() { return Preferences::shared().FFmpegVersionList; }

// Whether the program's file is one of our own copies: inside the
// FFmpegTools folder of the application data, links resolved.
bool insideOwnTools(const QString& path)
{
    const QString tools = QFileInfo(Paths::ffmpegToolsFolder()).canonicalFilePath();
    const QFileInfo file(path);
    const QString folder = file.exists() ? QFileInfo(file.canonicalFilePath()).absolutePath() : file.absolutePath();
    return !tools.isEmpty() && QDir::cleanPath(folder) == QDir::cleanPath(tools);
}

} // namespace

WindowFFmpegManager::WindowFFmpegManager()
    : FormWindow(QStringLiteral("WindowFFmpegManager"))
    , m_context(std::make_unique<QObject>())
{
    setTitle(QStringLiteral("FFmpeg Manager"));
    ResizeWindow(kWidth, kHeight);
    FFmpegVersionList.setHeadings({ QStringLiteral("FFmpeg"), QStringLiteral("Path") });
    PushButton2.setCaption(QStringLiteral("Diagnostic"));
    Canvas1.setCaption(QStringLiteral("+"));
    Canvas2.setCaption(QStringLiteral("-"));
    Label7.setText(QStringLiteral("FFmpeg SHA/MD5 Checksum"));
    PrefSHACheck.addRows({ QStringLiteral("SHA1"), QStringLiteral("SHA256"), QStringLiteral("SHA512"),
        QStringLiteral("MD5") });
    PrefSHACheck.setSelectedRowIndex(int(Preferences::shared().PrefSHACheck));
    PrefSHACheck.setChangeHandler([this] { Preferences::shared().PrefSHACheck = PrefSHACheck.SelectedRowIndex(); });
    FFmpegVersionList.setChangeHandler([this] { FFmpegVersionListChanged(); });
    PushButton2.setChangeHandler([this] { PushButton2Pressed(); });
    // Adding goes on in the add window alone; the manager waits for it.
    Canvas1.setChangeHandler([] { FormWindow::instance<WindowAddFFmpeg>().ShowModal(); });
    Canvas2.setChangeHandler([this] { removeSelected(false); });
    refreshList();
}

WindowFFmpegManager::~WindowFFmpegManager() = default;

void WindowFFmpegManager::refreshList()
{
    m_filling = true;
    FFmpegVersionList.removeAllRows();
    for (const FFmpegProgramRow& row : programs().rows)
        FFmpegVersionList.addRow({ row.name, row.path });
    FFmpegVersionList.setSelectedRowIndex(int(programs().SelectedRowIndex));
    PrefSHACheck.setSelectedRowIndex(int(Preferences::shared().PrefSHACheck));
    m_filling = false;
}

void WindowFFmpegManager::FFmpegVersionListChanged()
{
    if (m_filling)
        return;
    const int row = FFmpegVersionList.SelectedRowIndex();
    if (row < 0 || row >= programs().rows.size())
        return;
    programs().SelectedRowIndex = row;
    Properties::FFmpegPath = FileRef(programs().rows.at(row).path);
    showReportOfProgramInUse();
}

void WindowFFmpegManager::showReportOfProgramInUse()
{
    TextAreaFFmpegInfo.setText(QString());
    const QString program = Properties::FFmpegPath.path();
    if (program.isEmpty() || !QFileInfo::exists(program))
        return;
    if (const auto answers = FFmpegCapabilities::cachedProbe(program)) {
        FFmpegCapabilities::apply(*answers);
        TextAreaFFmpegInfo.setText(answers->info);
        return;
    }
    FFmpegCapabilities::applyWhenProbed(program, m_context.get(), [this](const FFmpegCapabilities::Capabilities& answers) {
        TextAreaFFmpegInfo.setText(answers.info);
    });
}

QList<QRectF> WindowFFmpegManager::dividerGrip(int width, int height)
{
    QList<QRectF> bars;
    for (const double below : { 0.0, 5.0, 10.0 })
        bars.append(QRectF(0, height / 2.0 + below, width, 2));
    return bars;
}

bool WindowFFmpegManager::showForProgramInUse()
{
    if (Properties::FFmpegPath.isAbsent()) {
        WindowIntroduction::showInstallFFmpegPage();
        return false;
    }
    WindowFFmpegManager& window = FormWindow::instance<WindowFFmpegManager>();
    window.refreshList();
    window.show();
    window.showReportOfProgramInUse();
    return true;
}

void WindowFFmpegManager::removeSelected(bool byKey)
{
    if (!byKey && Functions::checkIfEncoding()) {
        DialogService::message(QStringLiteral("It is not possible to remove FFmpeg files when encoding is in progress."));
        return;
    }
    const int row = FFmpegVersionList.SelectedRowIndex();
    FFmpegProgramList& list = programs();
    if (row < 0 || row >= list.rows.size())
        return;
    const QString path = list.rows.at(row).path;
    // Only our own copies are deleted; a program of the system stays on disk.
    if (insideOwnTools(path))
        QFile::remove(path);
    list.rows.removeAt(row);

    if (!byKey) {
        if (!list.rows.isEmpty()) {
            list.SelectedRowIndex = 0;
            Properties::FFmpegPath = FileRef(list.rows.first().path);
        } else {
            list.SelectedRowIndex = -1;
            Properties::FFmpegPath = FileRef();
            DialogService::message(QStringLiteral("Warning !\n\nNo FFmpeg file is installed!"));
        }
    } else if (row < list.rows.size()) {
        list.SelectedRowIndex = row;
        Properties::FFmpegPath = FileRef(list.rows.at(row).path);
        FFmpegCapabilities::applyWhenProbed(Properties::FFmpegPath.path(), m_context.get());
    } else {
        list.SelectedRowIndex = list.rows.isEmpty() ? -1 : Integer(list.rows.size() - 1);
        Properties::FFmpegPath = FileRef();
    }
    refreshList();
}

void WindowFFmpegManager::revealSelected()
{
    const int row = FFmpegVersionList.SelectedRowIndex();
    if (row < 0 || row >= programs().rows.size())
        return;
    Functions::RevealInFinder(FileRef(programs().rows.at(row).path));
}

void WindowFFmpegManager::PushButton2Pressed()
{
    const QString program = Properties::FFmpegPath.path();
    if (m_diagnosing || program.isEmpty() || !QFileInfo::exists(program))
        return;
    // The runs take a few seconds: they go on a worker, the report comes at the end.
    m_diagnosing = true;
    const QString pictures = Paths::temporaryFolder();
    auto* watcher = new QFutureWatcher<QString>(m_context.get());
    QObject::connect(watcher, &QFutureWatcher<QString>::finished, m_context.get(), [this, watcher] {
        m_diagnosing = false;
        TextAreaFFmpegInfo.setText(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([program, pictures] { return FFmpegDiagnostics::run(program, pictures); }));
}

bool WindowFFmpegManager::closeRequested(bool appQuitting)
{
    if (appQuitting)
        return false;
    PreferencesFile::Preferences_Save();
    hide();
    return true;
}
