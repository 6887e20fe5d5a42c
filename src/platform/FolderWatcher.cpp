#include "platform/FolderWatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int kLatencyMs = 1000;
}

FolderWatcher::FolderWatcher(const QString& folder, std::function<void()> changed, std::function<void()> vanished)
    : m_folder(folder)
    , m_changed(std::move(changed))
    , m_vanished(std::move(vanished))
    , m_watcher(std::make_unique<QFileSystemWatcher>())
{
    m_latency.setSingleShot(true);
    m_latency.setInterval(kLatencyMs);
    connect(&m_latency, &QTimer::timeout, this, &FolderWatcher::deliver);
    connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, &FolderWatcher::onChange);
    m_watcher->addPath(folder);
}

FolderWatcher::~FolderWatcher() = default;

bool FolderWatcher::running() const { return m_watcher->directories().contains(m_folder); }

void FolderWatcher::onChange()
{
    if (m_latency.isActive()) {
        m_pending = true;
        return;
    }
    // After a quiet spell the change is told at once; the next second
    // gathers what follows.
    m_latency.start();
    m_pending = false;
    if (!QFileInfo(m_folder).isDir()) {
        if (!m_vanishedTold && m_vanished) {
            m_vanishedTold = true;
            m_vanished();
        }
        return;
    }
    if (m_changed)
        m_changed();
}

void FolderWatcher::deliver()
{
    if (!m_pending)
        return;
    m_pending = false;
    onChange();
}

bool FolderWatcher::openForWriting(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty())
        return false;
    const QDir proc(QStringLiteral("/proc"));
    const QString self = QString::number(::getpid());
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid.isEmpty() || !pid.at(0).isDigit() || pid == self)
            continue;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
            if (QFile::symLinkTarget(fds.filePath(fd)) != target)
                continue;
            QFile info(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid, fd));
            if (!info.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray& line : info.readAll().split('\n')) {
                if (!line.startsWith("flags:"))
                    continue;
                bool ok = false;
                const int flags = line.mid(6).trimmed().toInt(&ok, 8);
                if (ok && (flags & O_ACCMODE) != O_RDONLY)
                    return true;
            }
        }
    }
    return false;
}
