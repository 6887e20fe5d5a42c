#include "forms/tools/WindowSparkleDownloading.h"

#include "forms/kit/DialogService.h"
#include "forms/tools/UpdateCheck.h"
#include "forms/tools/WindowSparkleShowUpdate.h"
#include "platform/Paths.h"
#include "platform/PropsandMethods.h"
#include "platform/SystemActions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

} // namespace

WindowSparkleDownloading::WindowSparkleDownloading()
    : FormWindow(QStringLiteral("WindowSparkleDownloading"))
{
    setTitle(QStringLiteral("Software Update"));
    ResizeWindow(kWidth, kHeight);
    Label2.setText(QStringLiteral("Downloading update..."));
    ButtonCancel.setCaption(QStringLiteral("Cancel"));
    ButtonCancel.setChangeHandler([this] { ButtonCancel_Pressed(); });
}

WindowSparkleDownloading::~WindowSparkleDownloading() { stop(); }

QString WindowSparkleDownloading::progressText(qint64 received, qint64 total)
{
    const QString got = QString::number(double(received) / kMegabyte, 'f', 1) + QStringLiteral(" MB");
    if (total <= 0)
        return got;
    return QString::number(double(received) / kMegabyte, 'f', 1) + QStringLiteral(" MB of ")
        + QString::number(double(total) / kMegabyte, 'f', 1) + QStringLiteral(" MB");
}

QString WindowSparkleDownloading::fileNameFor(const QString& address)
{
    const QString name = address.mid(address.lastIndexOf(u'/') + 1);
    if (name.isEmpty() || name.startsWith(u'.'))
        return QStringLiteral("KivosetUpdate");
    return name;
}

void WindowSparkleDownloading::Download(const QString& address)
{
    stop();
    DownloadProgress.setMaximum(100);
    DownloadProgress.setValue(0);
    lblStatus.setText(QString());
    updateDownloadFile = QDir(Paths::temporaryFolder()).filePath(fileNameFor(address));
    if (!UpdateCheck::allowedAddress(address) || PropsandMethods::updatefilecheck.trimmed().isEmpty()) {
        DialogService::message(QStringLiteral("The update cannot be downloaded safely.\n\n"
                                              "Its address must use HTTPS and the feed must give its checksum."));
        closeOfferWindow();
        hide();
        if (UpdateCheck::allowedAddress(PropsandMethods::releaseurl))
            SystemActions::current().openWebPage(PropsandMethods::releaseurl.trimmed());
        return;
    }
    // An earlier download of the same name goes first.
    if (QFileInfo(updateDownloadFile).exists() || QFileInfo(updateDownloadFile).isSymLink())
        QFile::remove(updateDownloadFile);
    closeOfferWindow();

    m_digest.reset();
    m_writeFailed = false;
    m_file = std::make_unique<QSaveFile>(updateDownloadFile);
    if (!m_file->open(QIODevice::WriteOnly))
        m_writeFailed = true;
    QNetworkRequest request { QUrl(address.trimmed()) };
    request.setTransferTimeout(kTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = UpdateCheck::network().get(request);
    m_reply = reply;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply] {
        if (m_reply != reply)
            return;
        const QByteArray data = reply->readAll();
        m_digest.addData(data);
        if (!m_writeFailed && m_file->write(data) != data.size())
            m_writeFailed = true;
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this, reply](qint64 received, qint64 total) {
        if (m_reply == reply)
            FileDownloader_ReceivingProgressed(received, total);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
        reply->deleteLater();
        if (m_reply != reply)
            return;
        const QByteArray rest = reply->readAll();
        m_digest.addData(rest);
        if (!m_writeFailed && m_file->write(rest) != rest.size())
            m_writeFailed = true;
        m_reply.clear();
        // An answer of any HTTP status is judged by its digest.
        if (UpdateCheck::noAnswer(*reply) || m_writeFailed) {
            m_file->cancelWriting();
            m_file->commit();
            FileDownloader_Error();
            return;
        }
        FileDownloader_FileReceived();
    });
}

void WindowSparkleDownloading::FileDownloader_ReceivingProgressed(qint64 received, qint64 total)
{
    lblStatus.setText(progressText(received, total));
    if (total <= 0) {
        DownloadProgress.setMaximum(0);
        return;
    }
    DownloadProgress.setMaximum(100);
    DownloadProgress.setValue(int(double(received) / double(total) * 100.0));
}

void WindowSparkleDownloading::FileDownloader_FileReceived()
{
    DownloadProgress.setMaximum(100);
    DownloadProgress.setValue(100);
    const QString digest = QString::fromLatin1(m_digest.result().toHex());
    const QString expected = PropsandMethods::updatefilecheck.trimmed();
    if (digest.compare(expected, Qt::CaseInsensitive) != 0) {
        m_file->cancelWriting();
        m_file->commit();
        m_file.reset();
        DialogService::message(QStringLiteral("An error occurred\n\nAn error occurred while extracting the update. "
                                              "The calculated signature and the expected signature differ."));
        closeOfferWindow();
        hide();
        return;
    }
    const bool kept = m_file->commit();
    m_file.reset();
    if (!kept) {
        FileDownloader_Error();
        return;
    }
    // A plain file for the user: never made runnable here.
    QFile::setPermissions(updateDownloadFile, QFile::ReadOwner | QFile::WriteOwner);
    closeOfferWindow();
    hide();
    launchUpdateFile(updateDownloadFile);
}

void WindowSparkleDownloading::FileDownloader_Error()
{
    m_file.reset();
    DialogService::message(QStringLiteral("An error occurred\n\nAn error occurred while installing the update."));
    closeOfferWindow();
    hide();
}

void WindowSparkleDownloading::launchUpdateFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    QFile::remove(UpdateCheck::skipFilePath());
    DialogService::message(QStringLiteral("The update was downloaded and its checksum is correct.\n\n")
        + QDir::toNativeSeparators(path));
    SystemActions::current().reveal(path);
}

void WindowSparkleDownloading::ButtonCancel_Pressed()
{
    stop();
    hide();
}

void WindowSparkleDownloading::stop()
{
    if (QNetworkReply* reply = m_reply.data()) {
        m_reply.clear();
        reply->abort();
    }
    if (m_file) {
        m_file->cancelWriting();
        m_file->commit();
        m_file.reset();
        QFile::remove(updateDownloadFile);
    }
}

void WindowSparkleDownloading::closeOfferWindow()
{
    if (FormWindow::hasInstance<WindowSparkleShowUpdate>()) {
        WindowSparkleShowUpdate& offer = FormWindow::instance<WindowSparkleShowUpdate>();
        if (offer.shown())
            offer.close();
    }
}

bool WindowSparkleDownloading::closeRequested(bool appQuitting)
{
    Q_UNUSED(appQuitting);
    // Closed while downloading: as Cancel.
    stop();
    return false;
}
