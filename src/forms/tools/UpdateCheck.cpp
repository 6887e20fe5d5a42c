#include "forms/tools/UpdateCheck.h"

#include "forms/kit/DialogService.h"
#include "forms/kit/FormWindow.h"
#include "forms/tools/WindowSparkleShowUpdate.h"
#include "platform/Paths.h"
#include "platform/PropsandMethods.h"
#include "platform/SystemActions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QStringList>
#include <QUrl>

namespace UpdateCheck {

namespace {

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

    QSet<QString> named(std::initializer_list<const char*> names)
    {
        QSet<QString> set;
        for (const char* name : names)
            set.insert(QLatin1String(name));
        return set;
    }

    // The tags the release notes keep (without their attributes), and those
    // dropped together with everything up to their closing tag.
    const QSet<QString>& keptTags()
    {
        static const QSet<QString> tags = named({ "p", "br", "b", "strong", "i", "em", "u",
            "ul", "ol", "li", "h1", "h2", "h3", "h4", "h5", "h6", "pre",
            "code", "tt", "blockquote", "hr", "div", "small", "sub", "sup",
            "dl", "dt", "dd" });
        return tags;
    }
    const QSet<QString>& droppedTags()
    {
        static const QSet<QString> tags = named({ "script", "style", "head", "title", "iframe",
            "frameset", "object", "embed", "applet", "noscript", "template", "svg",
            "math", "video", "audio", "canvas", "textarea", "select" });
        return tags;
    }

    // Where the tag that opens at `from` ends: past its '>' (quotes in
    // attributes respected), or the end of the text.
    qsizetype tagEnd(const QString& html, qsizetype from)
    {
        QChar quote;
        for (qsizetype i = from; i < html.size(); ++i) {
            const QChar c = html.at(i);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'>') {
                return i + 1;
            }
        }
        return html.size();
    }

    QString limitedHtml(const QString& html)
    {
        QString out;
        out.reserve(html.size());
        qsizetype i = 0;
        while (i < html.size()) {
            const QChar c = html.at(i);
            if (c != u'<') {
                out += c;
                ++i;
                continue;
            }
            if (html.mid(i, 4) == QLatin1String("<!--")) {
                const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
                i = end < 0 ? html.size() : end + 3;
                continue;
            }
            if (i + 1 < html.size() && (html.at(i + 1) == u'!' || html.at(i + 1) == u'?')) {
                i = tagEnd(html, i + 1);
                continue;
            }
            qsizetype at = i + 1;
            const bool closing = at < html.size() && html.at(at) == u'/';
            if (closing)
                ++at;
            const qsizetype nameStart = at;
            while (at < html.size() && html.at(at).isLetterOrNumber() && html.at(at).unicode() < 128)
                ++at;
            if (at == nameStart) {
                // Not a tag: a lone "<" of the text.
                out += QStringLiteral("&lt;");
                ++i;
                continue;
            }
            const QString name = html.mid(nameStart, at - nameStart).toLower();
            i = tagEnd(html, at);
            if (!closing && droppedTags().contains(name)) {
                const qsizetype close = html.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
                i = close < 0 ? html.size() : tagEnd(html, close + 2 + name.size());
                continue;
            }
            if (keptTags().contains(name))
                out += (closing ? QStringLiteral("</") : QStringLiteral("<")) + name + u'>';
        }
        return out;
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

QString applicationName() { return QStringLiteral("Kivoset"); }

QNetworkAccessManager& network()
{
    static QNetworkAccessManager* shared = new QNetworkAccessManager(QCoreApplication::instance());
    return *shared;
}

bool noAnswer(QNetworkReply& reply)
{
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return true;
    const int error = reply.error();
    return error > 0 && error < 200; // the network and proxy errors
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
    // Stored before anything is judged: a feed without them empties them.
    PropsandMethods::releaseurl = feed.releaseUrl;
    PropsandMethods::updatefileurl = feed.fileUrl;
    PropsandMethods::updatefilecheck = feed.checksum;
    PropsandMethods::skipupdateMax = feed.skipMax;
    const bool told = PropsandMethods::SilentCheck;
    if (feed.version.isEmpty()) {
        if (told)
            DialogService::message(QStringLiteral("An error occurred\n\nAn error occurred while checking for updates.\n"
                                                  "Please contact the developer. Thank you."));
        return;
    }
    if (isNewer(running, feed.version)) {
        PropsandMethods::skipupdateCounter = skipCount();
        FormWindow::instance<WindowSparkleShowUpdate>().offer(feed.version, running);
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

QString releaseNotesHtml(const QByteArray& content, const QString& contentType)
{
    const QString text = QString::fromUtf8(content);
    const bool html = contentType.contains(QLatin1String("html"), Qt::CaseInsensitive)
        || (contentType.isEmpty() && text.trimmed().startsWith(u'<'));
    if (!html)
        return QStringLiteral("<p>") + text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"))
            + QStringLiteral("</p>");
    return limitedHtml(text);
}

} // namespace UpdateCheck
