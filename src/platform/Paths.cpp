#include "platform/Paths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace Paths {

namespace {

    std::mutex& overrideMutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    QString& applicationDataOverride()
    {
        static QString path;
        return path;
    }

    QString& temporaryRootOverride()
    {
        static QString path;
        return path;
    }

    QString& resourcesOverride()
    {
        static QString path;
        return path;
    }

    // The private folder chosen for a temporary root, kept so that a fallback
    // folder with a random name is made once per root, not on every call.
    struct PrivateTemporary {
        QString root;
        QString parent;
    };

    PrivateTemporary& privateTemporary()
    {
        static PrivateTemporary state;
        return state;
    }

    QString overrideOrEmpty(QString& (*slot)())
    {
        std::lock_guard lock(overrideMutex());
        return slot();
    }

    QString madeFolder(const QString& path)
    {
        QDir().mkpath(path);
        return path;
    }

    bool isUsableFolder(const QString& path)
    {
        const QFileInfo info(path);
        return !path.isEmpty() && info.isDir()
            && QDir::cleanPath(info.absoluteFilePath()) != QDir::cleanPath(QDir::homePath());
    }

    QString temporaryRoot()
    {
        const QString overridden = overrideOrEmpty(temporaryRootOverride);
        return QDir::cleanPath(overridden.isEmpty() ? QDir::tempPath() : overridden);
    }

    // A fresh private folder with a random name, for when the usual name is taken
    // by somebody else.
    QString makeRandomPrivateFolder(const QString& root)
    {
        QByteArray pattern = QFile::encodeName(root + QStringLiteral("/kivoset-%1-XXXXXX").arg(geteuid()));
        if (!mkdtemp(pattern.data()))
            return {};
        const QString path = QFile::decodeName(pattern);
        return makePrivateFolder(path) ? path : QString();
    }

} // namespace

bool makePrivateFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        // A missing parent is made with the usual mode; only the last folder is private.
        if (errno != ENOENT || !QDir().mkpath(QFileInfo(path).absolutePath())
            || (mkdir(native.constData(), 0700) != 0 && errno != EEXIST))
            return false;
    }

    // Judge the folder through a descriptor opened without following links,
    // so that it cannot be swapped between the check and the mode change.
    const int fd = open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info { };
    bool ok = fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
    if (ok && (info.st_mode & 07777) != 0700)
        ok = fchmod(fd, 0700) == 0;
    close(fd);
    return ok;
}

QString applicationDataFolder()
{
    QString path = overrideOrEmpty(applicationDataOverride);
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Kivoset");
    return madeFolder(QDir::cleanPath(path));
}

QString ffmpegToolsFolder() { return madeFolder(applicationDataFolder() + QStringLiteral("/FFmpegTools")); }

QString dropContainerFolder() { return madeFolder(applicationDataFolder() + QStringLiteral("/DropContainer")); }

QString temporaryParentFolder()
{
    const QString root = temporaryRoot();
    std::lock_guard lock(overrideMutex());
    PrivateTemporary& state = privateTemporary();
    if (state.root == root && makePrivateFolder(state.parent))
        return state.parent;

    QString parent = root + QStringLiteral("/kivoset-%1").arg(geteuid());
    if (!makePrivateFolder(parent))
        parent = makeRandomPrivateFolder(root);
    if (parent.isEmpty())
        return root; // nothing private can be made here; the caller's writes will show the fault
    state = { root, parent };
    return parent;
}

QString temporaryFolder()
{
    const QString parent = temporaryParentFolder();
    const QString path = parent + QStringLiteral("/tmp");
    return makePrivateFolder(path) ? path : parent;
}

QString chapterMetadataFile(const QString& sourcePath)
{
    const QFileInfo source(sourcePath);
    const QString name = source.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot < 0 ? name : name.left(dot);
    const QString absolute = sourcePath.isEmpty() ? QString() : source.absoluteFilePath();
    const QByteArray digest = QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha1);
    const QString tag = QString::fromLatin1(digest.toHex().left(8));
    return temporaryFolder() + u'/' + base + u'_' + tag + QStringLiteral("_chaptermetadata.txt");
}

QString desktopFolder() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

QString moviesFolder()
{
    // The user's XDG videos folder as `xdg-user-dir VIDEOS` names it (the
    // user-dirs file), else ~/Videos; made when it is missing. Never another
    // folder in its place: outputs would land where the user does not look.
    const QString movies = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
    if (!movies.isEmpty() && !QFileInfo(movies).isDir())
        QDir().mkpath(movies);
    return movies;
}

QString musicFolder() { return QStandardPaths::writableLocation(QStandardPaths::MusicLocation); }

QString resourcesFolder()
{
    const QString overridden = overrideOrEmpty(resourcesOverride);
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    if (QCoreApplication::instance()) {
        const QString besideProgram
            = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kivoset"));
        if (QFileInfo(besideProgram).isDir())
            return besideProgram;
    }
#ifdef KIVOSET_SOURCE_SHARE_DIR
    return QDir::cleanPath(QStringLiteral(KIVOSET_SOURCE_SHARE_DIR));
#else
    return {};
#endif
}

QString lutsFolder() { return resourcesFolder() + QStringLiteral("/luts"); }

void setApplicationDataFolderOverride(const QString& path)
{
    std::lock_guard lock(overrideMutex());
    applicationDataOverride() = path;
}

void setTemporaryRootOverride(const QString& path)
{
    std::lock_guard lock(overrideMutex());
    temporaryRootOverride() = path;
}

void setResourcesFolderOverride(const QString& path)
{
    std::lock_guard lock(overrideMutex());
    resourcesOverride() = path;
}

} // namespace Paths
