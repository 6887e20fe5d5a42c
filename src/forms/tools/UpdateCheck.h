#pragma once

// The update check: the feed a check brings is read here, compared with this
// program's version, and the outcome told to the user. A newer version is
// offered in the update window (WindowSparkleShowUpdate) with its release
// notes, "Install Update" and, while skips are left, "Skip"; installing
// downloads the update file in the download window (WindowSparkleDownloading),
// checks its MD5 digest against the feed's and reveals it: an update is never
// run or opened by this program. An address that is neither HTTPS nor on this
// machine (the loopback address) is refused: no traffic leaves the machine
// unencrypted. The feed address is a preference, empty by default (no check).
//
// Main thread.

#include <QByteArray>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

namespace UpdateCheck {

// The values of the feed's five tag pairs.
struct Feed {
    QString version;
    QString releaseUrl;
    QString fileUrl;
    QString checksum; // MD5 of the update file, hexadecimal
    qint64 skipMax = 0;
};

// The feed's values: each tag's text up to its closing tag (or the next
// opening one, or the end); empty where a tag is missing.
Feed parseFeed(const QString& document);

// Whether `offered` is a later version than `running`: the dot-separated
// parts are compared one by one as numbers (5.4.10 < 5.4.11 < 5.5.0 < 6).
bool isNewer(const QString& running, const QString& offered);

// Whether the program may ask this address: HTTPS, or plain HTTP to the
// loopback address.
bool allowedAddress(const QString& address);

// The program's name in the update texts.
QString applicationName();

// The connection the update windows download with (main thread).
QNetworkAccessManager& network();

// Whether a finished request ended without an answer: no connection, a
// time-out, a certificate that does not validate, a redirect not followed
// or a stop. An answer with an HTTP error status is an answer.
bool noAnswer(QNetworkReply& reply);

// Makes the checks that Functions::CheckUpdate starts report here.
void install();

// Reads a feed that a check brought (as install() wires it), with the
// program's version `running`: stores its values (PropsandMethods), then
// offers a newer version or tells what the check found.
void feedArrived(const QByteArray& feed, const QString& running);

// The skip file in the temporary folder and its count: 1 without a file, 0
// when it does not begin with a number.
QString skipFilePath();
qint64 skipCount();

// Release notes as the update window shows them: limited rich text made of
// a few plain formatting tags without attributes (paragraphs, line breaks,
// emphasis, headings, lists, preformatted text). Scripts, styles, frames
// and their contents are dropped; pictures, links and every other tag are
// dropped with their text kept. A document that is not HTML is shown as
// plain text.
QString releaseNotesHtml(const QByteArray& content, const QString& contentType);

} // namespace UpdateCheck
