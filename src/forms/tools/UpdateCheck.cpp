#include "forms/tools/UpdateCheck.h"

#include "forms/kit/DialogService.h"
#include "platform/Paths.h"
#include "platform/PropsandMethods.h"
#include "platform/SystemActions.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

namespace UpdateCheck {

namespace {

    constexpr int kDownloadTimeoutMs = 120000;

    QString tagValue(const QString& document, const QString& tag)
    {
        const QString open = u'<' + tag + u'>';
        const QString close = QStringLiteral("</") + tag + u'>';
        const qsizetype start = document.indexOf(open);
        if (start < 0)
            return QString();
        const qsizetype from = start + open.size();
        qsizetype end = document.size();
        for (const QString& stop : { close, open }) {
            const qsizetype at = document.indexOf(stop, from);
            if (at >= 0 && at < end)
                end = at;
        }
        return document.mid(from, end - from);
    }

    // The number at the start of a text, 0 without one.
    qint64 leadingNumber(const QString& text)
    {
        qsizetype end = 0;
        if (end < text.size() && (text.at(end) == u'-' || text.at(end) == u'+'))
            ++end;
        while (end < text.size() && text.at(end).isDigit())
            ++end;
        return text.left(end).toLongLong();
    }

    QString applicationName() { return QStringLiteral("Kivoset"); }

    QNetworkAccessManager& network()
    {
        static QNetworkAccessManager* shared = new QNetworkAccessManager(QCoreApplication::instance());
        return *shared;
    }

    void saveSkipCount(qint64 count)
    {
        QSaveFile file(skipFilePath());
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QByteArray::number(count));
            file.commit();
        }
    }

    void offer(const Feed& feed, const QString& running)
    {
        const qint64 skips = skipCount();
        MessageDialogRequest request;
        request.icon = DialogIcon::Note;
        request.title = QStringLiteral("Software Update");
        request.message = QStringLiteral("A new version of ") + applicationName() + QStringLiteral(" is available!");
        request.explanation = applicationName() + u' ' + feed.version + QStringLiteral(" is now available--you have version ")
            + running + QStringLiteral(". Would you like to download it now?");
        request.actionCaption = QStringLiteral("Install Update");
        request.alternateVisible = feed.skipMax >= skips;
        request.alternateCaption = QStringLiteral("Skip");
        request.cancelVisible = true;
        request.cancelCaption = QStringLiteral("Remind Me Later");
        switch (DialogService::current().showDialog(request)) {
        case DialogButton::Action:
            download(feed.fileUrl, feed.checksum, [releaseUrl = feed.releaseUrl](const QString& path) {
                if (path.isEmpty()) {
                    if (allowedAddress(releaseUrl))
                        SystemActions::current().openWebPage(releaseUrl);
                    return;
                }
                QFile::remove(skipFilePath());
                DialogService::message(QStringLiteral("The update was downloaded and its checksum is correct.\n\n")
                    + QDir::toNativeSeparators(path));
                SystemActions::current().reveal(path);
            });
            break;
        case DialogButton::Alternate:
            saveSkipCount(skips + 1);
            break;
        case DialogButton::Cancel:
            break;
        }
    }

} // namespace

Feed parseFeed(const QString& document)
{
    Feed feed;
    feed.version = tagValue(document, QStringLiteral("Version"));
    feed.releaseUrl = tagValue(document, QStringLiteral("releaseurl"));
    feed.fileUrl = tagValue(document, QStringLiteral("file"));
    feed.checksum = tagValue(document, QStringLiteral("Chck"));
    feed.skipMax = leadingNumber(tagValue(document, QStringLiteral("SkipupdateMax")));
    return feed;
}

bool isNewer(const QString& running, const QString& offered)
{
    const QStringList a = running.split(u'.');
    const QStringList b = offered.split(u'.');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const qint64 x = leadingNumber(a.value(i));
        const qint64 y = leadingNumber(b.value(i));
        if (x != y)
            return y > x;
    }
    return false;
}

bool allowedAddress(const QString& address)
{
    const QUrl url(address.trimmed());
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QStringLiteral("https"))
        return true;
    const QString host = url.host();
    const bool loopback = host == QStringLiteral("127.0.0.1") || host == QStringLiteral("::1")
        || host == QStringLiteral("localhost");
    return url.scheme() == QStringLiteral("http") && loopback;
}

void install()
{
    PropsandMethods::FeedReceiver
        = [](const QByteArray& feed) { feedArrived(feed, QCoreApplication::applicationVersion()); };
}

QString skipFilePath()
{
    return QDir(Paths::temporaryFolder()).filePath(QStringLiteral("KivosetSparkle.txt"));
}

qint64 skipCount()
{
    QFile file(skipFilePath());
    if (!file.exists())
        return 1;
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return leadingNumber(QString::fromUtf8(file.readAll()));
}

void feedArrived(const QByteArray& content, const QString& running)
{
    const Feed feed = parseFeed(QString::fromUtf8(content));
    const bool told = PropsandMethods::SilentCheck;
    if (feed.version.isEmpty()) {
        if (told)
            DialogService::message(QStringLiteral("An error occurred\n\nAn error occurred while checking for updates.\n"
                                                  "Please contact the developer. Thank you."));
        return;
    }
    if (isNewer(running, feed.version)) {
        offer(feed, running);
        return;
    }
    if (!told)
        return;
    MessageDialogRequest request;
    request.icon = DialogIcon::Note;
    request.message = QStringLiteral("You're up-to-date!");
    request.explanation
        = applicationName() + u' ' + running + QStringLiteral(" is currently the newest version available.");
    request.actionCaption = QStringLiteral("OK");
    request.alternateVisible = true;
    request.alternateCaption = QStringLiteral("Version History");
    request.cancelVisible = false;
    if (DialogService::current().showDialog(request) == DialogButton::Alternate && allowedAddress(feed.releaseUrl))
        SystemActions::current().openWebPage(feed.releaseUrl);
}

void download(const QString& fileUrl, const QString& checksum, std::function<void(const QString& path)> done)
{
    const QUrl url(fileUrl.trimmed());
    const QString expected = checksum.trimmed().toLower();
    if (!allowedAddress(fileUrl) || expected.isEmpty()) {
        DialogService::message(QStringLiteral("The update cannot be downloaded safely.\n\n"
                                              "Its address must use HTTPS and the feed must give its checksum."));
        done(QString());
        return;
    }
    QString name = QFileInfo(url.path()).fileName();
    if (name.isEmpty() || name.startsWith(u'.'))
        name = QStringLiteral("KivosetUpdate");
    const QString path = QDir(Paths::temporaryFolder()).filePath(name);
    QNetworkRequest request(url);
    request.setTransferTimeout(kDownloadTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network().get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, path, expected, done = std::move(done)] {
        reply->deleteLater();
        const QByteArray body = reply->readAll();
        if (reply->error() != QNetworkReply::NoError) {
            DialogService::message(QStringLiteral("The update could not be downloaded.\n\n") + reply->errorString());
            done(QString());
            return;
        }
        const QString digest = QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex());
        if (digest != expected) {
            QFile::remove(path);
            DialogService::message(QStringLiteral("The downloaded update is damaged or not the one offered: its "
                                                  "checksum does not match. It was not kept."));
            done(QString());
            return;
        }
        // Kept as a plain file without the run bit; the user decides what to do with it.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit()) {
            DialogService::message(QStringLiteral("The update could not be saved in the temporary folder."));
            done(QString());
            return;
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        done(path);
    });
}

} // namespace UpdateCheck
