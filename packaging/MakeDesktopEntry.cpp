// Writes Kivoset's desktop entry. The MIME types come from the program's own
// table of accepted file types, so "Open With Kivoset" is offered for every
// file the program takes.
//
//   kivoset_desktop_entry OUTPUT EXEC ICON
//
// EXEC is the program to start (a name on PATH or an absolute path), ICON an
// icon name of the theme or an absolute path to a picture.

#include "core/FileTypes.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: kivoset_desktop_entry OUTPUT EXEC ICON\n");
        return 2;
    }
    // The desktop entry's Exec key quotes arguments with double quotes.
    QString exec = args[2];
    if (exec.contains(QLatin1Char(' ')))
        exec = QLatin1Char('"') + exec + QLatin1Char('"');
    QSaveFile file(args[1]);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    QTextStream out(&file);
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=Kivoset\n"
        << "GenericName=Media Converter\n"
        << "Comment=Convert audio and video files with FFmpeg\n"
        << "Exec=" << exec << " %F\n"
        << "Icon=" << args[3] << "\n"
        << "Terminal=false\n"
        << "Categories=AudioVideo;Video;Audio;Qt;\n"
        << "Keywords=ffmpeg;convert;encode;transcode;video;audio;\n"
        << "StartupWMClass=kivoset\n"
        << "MimeType=" << FileTypes1::desktopMimeTypes().join(QLatin1Char(';')) << ";\n";
    out.flush();
    return file.commit() ? 0 : 1;
}
