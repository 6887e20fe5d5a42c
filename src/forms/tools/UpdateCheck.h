#pragma once

// The update check: the feed a check brings is read here, compared with this
// program's version, and the outcome told to the user. A newer version is
// offered ("Install Update", "Skip" while skips are left, "Remind Me Later");
// installing downloads the update file into the temporary folder, checks its
// MD5 digest against the feed's and reveals it: an update is never run or
// opened by this program. An address that is neither HTTPS nor on this
// machine (the loopback address) is refused: no traffic leaves the machine
// unencrypted. The feed address is a setting, empty by default (no check).
//
// Main thread.

#include <QByteArray>
#include <QString>

#include <functional>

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

// Makes the checks that Functions::CheckUpdate starts report here.
void install();

// Reads a feed that a check brought (as install() wires it), with the
// program's version `running`.
void feedArrived(const QByteArray& feed, const QString& running);

// The skip file in the temporary folder and its count.
QString skipFilePath();
qint64 skipCount();

// Downloads `fileUrl` into the temporary folder and checks its MD5 against
// `checksum`; `done` gets the kept file's path, or an empty text after a
// refusal, a failure or a mismatch (the file is then removed).
void download(const QString& fileUrl, const QString& checksum, std::function<void(const QString& path)> done);

} // namespace UpdateCheck
