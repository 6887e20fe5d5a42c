#include "app/SingleInstance.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace SingleInstance {

namespace {

    // A request is the documents as one QStringList in a QDataStream; the
    // answer is one byte once they are taken.
    constexpr char kTaken = 1;
    constexpr int kMaximumRequestBytes = 16 * 1024 * 1024;
    // How long one wait of a later start lasts before it looks again at the
    // time limit and at termination signals.
    constexpr int kStepMs = 200;
    constexpr int kRetryPauseMs = 200;

    volatile std::sig_atomic_t interrupted = 0;

    QString displayName()
    {
        QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            display = qEnvironmentVariable("WAYLAND_DISPLAY");
        if (display.isEmpty())
            display = QStringLiteral("nodisplay");
        // A Wayland display may be given as a path.
        display.replace(u'/', u'_');
        return display;
    }

    QString socketFolder()
    {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (!runtime.isEmpty() && QFileInfo(runtime).isAbsolute() && QFileInfo(runtime).isDir())
            return runtime;
        return Paths::temporaryParentFolder();
    }

    // The lock file's lines: the process id, then "socket <path>" once it
    // listens, or "unreachable" when it cannot.
    constexpr QLatin1StringView kSocketLine("socket ");
    constexpr QLatin1StringView kUnreachableLine("unreachable");

    // Takes the lock: the open descriptor that holds it, or -1. `heldByOther`
    // tells a lock that another process holds from a lock file that cannot
    // be made.
    int takeLock(bool* heldByOther)
    {
        *heldByOther = false;
        const QByteArray path = QFile::encodeName(lockFilePath());
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            *heldByOther = errno == EWOULDBLOCK;
            ::close(fd);
            return -1;
        }
        return fd;
    }

    void record(int fd, const QByteArray& text)
    {
        if (::ftruncate(fd, 0) != 0)
            return;
        qsizetype done = 0;
        while (done < text.size()) {
            const ssize_t written = ::pwrite(fd, text.constData() + done, size_t(text.size() - done), off_t(done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return;
            done += written;
        }
    }

    bool processLives(qint64 pid) { return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM); }

    enum class Handover {
        NoProgram, // nobody listens there
        Taken, // the running program has the documents
        Lost, // sent, but no answer came before the connection ended
        TimedOut, // sent, but no answer came in time (or a signal came)
    };

    bool stopWaiting(const QDeadlineTimer& deadline) { return interrupted || deadline.hasExpired(); }

    // Sends the documents to the program listening at `server` and waits for
    // its answer until `deadline`: a request that was sent is never sent
    // again, so no document is opened twice.
    Handover handOver(const QString& server, const QStringList& documents, const QDeadlineTimer& deadline)
    {
        QLocalSocket socket;
        socket.connectToServer(server);
        if (!socket.waitForConnected(kStepMs * 5))
            return Handover::NoProgram;
        QByteArray request;
        {
            QDataStream out(&request, QIODevice::WriteOnly);
            out << documents;
        }
        QByteArray message;
        {
            QDataStream out(&message, QIODevice::WriteOnly);
            out << request;
        }
        socket.write(message);
        while (socket.bytesToWrite() > 0) {
            if (socket.waitForBytesWritten(kStepMs))
                continue;
            if (socket.state() != QLocalSocket::ConnectedState)
                return Handover::Lost;
            if (stopWaiting(deadline))
                return Handover::TimedOut;
        }
        while (socket.bytesAvailable() < 1) {
            if (socket.waitForReadyRead(kStepMs) || socket.bytesAvailable() > 0)
                continue;
            if (socket.state() != QLocalSocket::ConnectedState)
                return Handover::Lost;
            if (stopWaiting(deadline))
                return Handover::TimedOut;
        }
        char answer = 0;
        return socket.getChar(&answer) && answer == kTaken ? Handover::Taken : Handover::Lost;
    }

} // namespace

QString serverName() { return socketFolder() + QStringLiteral("/kivoset-") + displayName(); }

QString lockFilePath() { return Paths::applicationDataFolder() + QStringLiteral("/Kivoset.lock"); }

Holder recordedHolder()
{
    QFile file(lockFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype lineEnd = text.indexOf(u'\n');
    if (lineEnd < 0)
        return {};
    Holder holder;
    holder.pid = text.left(lineEnd).toLongLong();
    QString rest = text.mid(lineEnd + 1);
    if (rest.endsWith(u'\n'))
        rest.chop(1);
    if (rest.startsWith(kSocketLine))
        holder.server = rest.mid(kSocketLine.size());
    else if (rest == kUnreachableLine)
        holder.unreachable = true;
    return holder;
}

bool forwardToRunningInstance(const QStringList& documents, int timeoutMs)
{
    const Holder holder = recordedHolder();
    if (holder.server.isEmpty())
        return false;
    return handOver(holder.server, documents, QDeadlineTimer(timeoutMs)) == Handover::Taken;
}

bool listen(QObject* parent, std::function<void(const QStringList&)> open)
{
    // The lock is held as long as the process lives; the kernel lets it go
    // when the process ends, however it ends.
    bool heldByOther = false;
    const int lock = takeLock(&heldByOther);
    if (lock < 0 && heldByOther)
        return false;
    const QByteArray pidLine = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    // What a program before this one recorded goes at once.
    if (lock >= 0)
        record(lock, pidLine);

    auto* server = new QLocalServer(parent);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName();
    QDir().mkpath(QFileInfo(name).absolutePath());
    bool listening = server->listen(name);
    if (!listening) {
        // This process holds the lock: a socket there was left by a program
        // that ended.
        QLocalServer::removeServer(name);
        listening = server->listen(name);
    }
    if (!listening)
        std::fprintf(stderr, "Kivoset cannot take files from later starts: it cannot listen at \"%s\": %s\n",
            qPrintable(name), qPrintable(server->errorString()));
    if (lock >= 0)
        record(lock, pidLine + (listening ? (kSocketLine + name).toUtf8() : QByteArray(kUnreachableLine.data())) + '\n');
    // The lock goes after the server has closed its socket.
    QObject::connect(server, &QObject::destroyed, [lock] {
        if (lock >= 0) {
            record(lock, QByteArray());
            ::close(lock);
        }
    });
    QObject::connect(server, &QLocalServer::newConnection, server, [server, open] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, open] {
                QDataStream in(socket);
                in.startTransaction();
                QByteArray request;
                in >> request;
                if (!in.commitTransaction()) {
                    if (socket->bytesAvailable() > kMaximumRequestBytes)
                        socket->abort();
                    return;
                }
                QDataStream documentsIn(request);
                QStringList documents;
                documentsIn >> documents;
                socket->putChar(kTaken);
                socket->flush();
                if (documentsIn.status() == QDataStream::Ok)
                    open(documents);
            });
        }
    });
    return true;
}

Start becomeRunningProgram(QObject* parent, const QStringList& documents,
    std::function<void(const QStringList&)> open, QString* message, int waitLimitMs)
{
    const QDeadlineTimer deadline(waitLimitMs);
    const auto giveUp = [message](const QString& reason) {
        if (message)
            *message = reason;
        return Start::GaveUp;
    };
    for (;;) {
        if (interrupted)
            return Start::Interrupted;
        if (listen(parent, open))
            return Start::Running;
        // Another process holds the lock. What it recorded counts once that
        // process is the one that recorded it.
        const Holder holder = recordedHolder();
        if (processLives(holder.pid)) {
            if (holder.unreachable)
                return giveUp(QStringLiteral("Kivoset is already running (process %1) but cannot take files from "
                                             "later starts; the files were not handed to it.")
                                  .arg(holder.pid));
            if (!holder.server.isEmpty()) {
                switch (handOver(holder.server, documents, deadline)) {
                case Handover::Taken:
                    return Start::HandedOver;
                case Handover::TimedOut:
                    if (interrupted)
                        return Start::Interrupted;
                    return giveUp(QStringLiteral("Kivoset is already running (process %1) but did not answer "
                                                 "within %2 seconds; it may or may not have taken the files.")
                                      .arg(holder.pid)
                                      .arg(waitLimitMs / 1000));
                case Handover::Lost:
                case Handover::NoProgram:
                    break;
                }
            }
        }
        if (stopWaiting(deadline)) {
            if (interrupted)
                return Start::Interrupted;
            return giveUp(QStringLiteral("Kivoset is already running (process %1) but could not be reached within "
                                         "%2 seconds; the files were not handed to it.")
                              .arg(holder.pid)
                              .arg(waitLimitMs / 1000));
        }
        QThread::msleep(kRetryPauseMs);
    }
}

void interruptWaiting() { interrupted = 1; }

} // namespace SingleInstance
