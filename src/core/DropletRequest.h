#pragma once

// A droplet request: the text a droplet launcher hands to Kivoset for each
// file dropped on it, the file's path followed by the droplet's request tail
//
//     /home/me/clip.mov +-+MOV Container [.mov]+-+0+-+1+-+°°°home°°°me°°°Videos+-+0
//
// The tail is " +-+" and five fields joined by "+-+": the preset (a built-in
// preset name or a user preset's name), hide the window ("1" or "0"), start
// encoding once the files are added ("1" or "0"), the output folder with
// every "/" written as "°°°", and "1" when outputs go beside their sources.
// A text without " +-+" is a plain file. There is no quoting: a field holding
// "+-+" shifts the fields after it.

#include <QString>

namespace DropletRequest {

inline const QString kTailStart = QStringLiteral(" +-+");
inline const QString kFieldSeparator = QStringLiteral("+-+");
inline const QString kSlashStandIn = QStringLiteral("°°°");

struct Fields {
    QString preset;
    bool hideWindow = false;
    bool autoStart = false;
    QString outputFolder; // a plain path, with "/"
    bool sameFolderAsSource = false;
    bool operator==(const Fields&) const = default;
};

// Whether the text is a droplet request rather than a plain file.
bool isDropletRequest(const QString& text);

// The request tail of a droplet.
QString tail(const Fields& fields);

// What a droplet request carries. A switch is on only when its field is
// exactly "1"; missing fields read as empty.
struct Request {
    // The dropped file: the text before " +-+"; its name trimmed of blanks
    // only when the name as given does not exist.
    QString sourcePath;
    Fields fields;
};
Request parse(const QString& text);

// The output folder a request names: the source's folder when it asks for
// outputs beside the source, otherwise its output-folder field; empty when
// that field is empty.
QString outputFolderOf(const Request& request);

} // namespace DropletRequest
