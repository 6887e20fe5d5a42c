#pragma once

// Section compilers for the builder's tests: each returns a known piece and
// runs the effects (writes to the module variables) a test gives it.

#include "encode/commandline/EncodeFunctions.h"

#include <QStringList>

#include <functional>
#include <map>
#include <string>

// Section compilers that return the texts of `pieces` and run `effects`
// (their writes to the module variables) when they are called.
class FakeCompilers {
public:
    std::map<std::string, QString> pieces;
    std::map<std::string, std::function<void()>> effects;
    QStringList calls;

    void install()
    {
        EncodeFunctions::SectionCompilers& c = EncodeFunctions::sectionCompilers();
        c.video = piece("video");
        c.mapping = piece("mapping");
        c.audio = piece("audio");
        c.general = piece("general");
        c.advanced = piece("advanced");
        c.metadata = piece("metadata");
        c.misc = piece("misc");
        c.subtitle = piece("subtitle");
        c.audioFilter = piece("audioFilter");
        c.videoFilter = piece("videoFilter");
        c.chapter = piece("chapter");
        c.trimming = [this](qint64) {
            run("trimming");
            return true;
        };
        c.splitAudioChannels = [this](qint64, const FileRef& output) {
            run("splitAudioChannels");
            return QStringLiteral(" -map_channel 0.1.0 -c:a aac -ac 1 -vn -y ") + output.path() + "_left";
        };
    }

private:
    std::function<QString(qint64)> piece(const std::string& name)
    {
        return [this, name](qint64) {
            run(name);
            return pieces[name];
        };
    }
    void run(const std::string& name)
    {
        calls << QString::fromStdString(name);
        if (auto it = effects.find(name); it != effects.end())
            it->second();
    }
};
