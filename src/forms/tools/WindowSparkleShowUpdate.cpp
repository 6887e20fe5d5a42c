#include "forms/tools/WindowSparkleShowUpdate.h"

#include "forms/kit/DialogService.h"
#include "forms/tools/UpdateCheck.h"
#include "forms/tools/WindowSparkleDownloading.h"
#include "platform/PropsandMethods.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

WindowSparkleShowUpdate::WindowSparkleShowUpdate()
    : FormWindow(QStringLiteral("WindowSparkleShowUpdate"))
{
    setTitle(QStringLiteral("Software Update"));
    ResizeWindow(kWidth, kHeight);
    LabelStatus.setText(QStringLiteral("Untitled"));
    LabelStatus1.setText(QStringLiteral("Untitled"));
    Label1.setText(QStringLiteral("Release Notes:"));
    ButtonSkipUpdate.setCaption(QStringLiteral("Skip"));
    ButtonDownload.setCaption(QStringLiteral("Install Update"));
    ButtonSkipUpdate.setChangeHandler([this] { ButtonSkipUpdate_Pressed(); });
    ButtonDownload.setChangeHandler([this] { ButtonDownload_Pressed(); });
}

WindowSparkleShowUpdate::~WindowSparkleShowUpdate() { stopNotes(); }

void WindowSparkleShowUpdate::offer(const QString& version, const QString& running)
{
    show();
    ButtonSkipUpdate.setVisible(PropsandMethods::skipupdateMax >= PropsandMethods::skipupdateCounter);
    const QString name = UpdateCheck::applicationName();
    LabelStatus.setText(QStringLiteral("A new version of ") + name + QStringLiteral(" is available!"));
    LabelStatus1.setText(name + u' ' + version + QStringLiteral(" is now available--you have version ") + running
        + QStringLiteral(". Would you like to download it now?"));
    requestNotes();
}

void WindowSparkleShowUpdate::requestNotes()
{
    stopNotes();
    HTMLViewerUpdateInfo.setText(QString());
    const QString address = PropsandMethods::releaseurl.trimmed();
    if (!UpdateCheck::allowedAddress(address)) {
        WebConnection_Error();
        return;
    }
    QNetworkRequest request { QUrl(address) };
    request.setTransferTimeout(kNotesTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = UpdateCheck::network().get(request);
    m_notes = reply;
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& to) {
        // Followed only where the program may ask; else the request fails.
        if (UpdateCheck::allowedAddress(to.toString()))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
        reply->deleteLater();
        if (m_notes != reply)
            return;
        m_notes.clear();
        // Any HTTP answer is shown, an error page too; no answer is a failure.
        if (UpdateCheck::noAnswer(*reply)) {
            WebConnection_Error();
            return;
        }
        WebConnection_ContentReceived(
            reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toString());
    });
}

void WindowSparkleShowUpdate::stopNotes()
{
    if (QNetworkReply* reply = m_notes.data()) {
        m_notes.clear();
        reply->abort();
    }
}

void WindowSparkleShowUpdate::WebConnection_ContentReceived(const QByteArray& content, const QString& contentType)
{
    HTMLViewerUpdateInfo.setText(UpdateCheck::releaseNotesHtml(content, contentType));
}

void WindowSparkleShowUpdate::WebConnection_Error()
{
    DialogService::message(QStringLiteral("Could not connect with the update server."));
    close();
    if (FormWindow::hasInstance<WindowSparkleDownloading>()) {
        WindowSparkleDownloading& download = FormWindow::instance<WindowSparkleDownloading>();
        if (download.shown())
            download.close();
    }
}

void WindowSparkleShowUpdate::ButtonDownload_Pressed()
{
    WindowSparkleDownloading& download = FormWindow::instance<WindowSparkleDownloading>();
    download.setTitle(QStringLiteral("Software update ") + UpdateCheck::applicationName());
    download.show();
    download.Download(PropsandMethods::updatefileurl);
    if (shown())
        close();
}

void WindowSparkleShowUpdate::ButtonSkipUpdate_Pressed()
{
    ++PropsandMethods::skipupdateCounter;
    saveSparkle();
    close();
}

void WindowSparkleShowUpdate::saveSparkle()
{
    // A file that cannot be written leaves the count as it was: the offer
    // comes again.
    QSaveFile file(UpdateCheck::skipFilePath());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray::number(PropsandMethods::skipupdateCounter));
        file.commit();
    }
}

bool WindowSparkleShowUpdate::closeRequested(bool appQuitting)
{
    Q_UNUSED(appQuitting);
    stopNotes();
    return false;
}
