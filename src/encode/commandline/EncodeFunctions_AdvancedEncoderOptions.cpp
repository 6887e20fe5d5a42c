#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"
#include "encode/commandline/EncodeFunctions_VideoSteps.h"

#include "core/ApplicationLog.h"
#include "core/FFmpegCapabilities.h"
#include "core/TextRules.h"
#include "core/TrialCompile.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/FieldList.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

// The last check of the advanced text: what the program in use would refuse
// or leave unused (an option of another encoder, an option this program no
// longer knows, a flag it does not list) is taken out before the line is
// written, and the log says so. The advanced settings window asks the same
// check which of its settings cannot apply (advancedSettingNote).

namespace EncodeFunctions {

namespace {

    // One word of the text as the command-line splitter reads it, with where
    // it stands.
    struct Word {
        qsizetype start = 0; // first character, quotes included
        qsizetype end = 0; // one past the last character
        QString value; // the word without its quoting
    };

    // The words of a text written by the compilers: blanks separate them;
    // single quotes, double quotes and the backslash quote as the splitter of
    // the command line reads them.
    QList<Word> wordsOf(const QString& text)
    {
        QList<Word> words;
        qsizetype i = 0;
        const qsizetype n = text.size();
        while (i < n) {
            while (i < n && text[i].isSpace())
                ++i;
            if (i >= n)
                break;
            Word word;
            word.start = i;
            while (i < n && !text[i].isSpace()) {
                const QChar c = text[i];
                if (c == u'\'') {
                    const qsizetype close = text.indexOf(u'\'', i + 1);
                    const qsizetype stop = close < 0 ? n : close;
                    word.value += text.mid(i + 1, stop - i - 1);
                    i = stop + 1;
                } else if (c == u'"') {
                    ++i;
                    while (i < n && text[i] != u'"') {
                        if (text[i] == u'\\' && i + 1 < n)
                            ++i;
                        word.value += text[i++];
                    }
                    ++i;
                } else if (c == u'\\' && i + 1 < n) {
                    word.value += text[i + 1];
                    i += 2;
                } else {
                    word.value += c;
                    ++i;
                }
            }
            word.end = std::min(i, n);
            words.append(word);
        }
        return words;
    }

    bool isOptionName(const QString& word) { return word.size() >= 2 && word[0] == u'-' && word[1].isLetter(); }

    bool isNumber(const QString& value)
    {
        bool ok = false;
        value.toDouble(&ok);
        return ok;
    }

    // The named values of a flags or constant value: "+mv4+aic" gives mv4
    // and aic, "lanczos" gives lanczos; a number, an expression or a list
    // gives none.
    QStringList namedValuesOf(const QString& value)
    {
        static const QRegularExpression named(
            QStringLiteral(R"(^[+\-]?[A-Za-z_][A-Za-z0-9_]*([+\-][A-Za-z_][A-Za-z0-9_]*)*$)"));
        if (!named.match(value).hasMatch())
            return {};
        QStringList names = value.split(QRegularExpression(QStringLiteral("[+\\-]")), Qt::SkipEmptyParts);
        return names;
    }

    // Whether `value` ("-offsetting-transdiff") clears flags that `option`
    // lists.
    bool clearsListedFlags(const FFmpegCapabilities::OptionTable& table, const QString& option, const QString& value)
    {
        const QStringList names = namedValuesOf(value);
        if (names.isEmpty() || !table.namedValues.contains(option))
            return false;
        for (const QString& name : names) {
            if (!table.takesValue(option, name))
                return false;
        }
        return true;
    }

    void logLeftOut(const QString& encoder, const QString& what)
    {
        ApplicationLog::addEntry(
            QStringLiteral("Left out of the command line: %1, which %2 of this FFmpeg does not take")
                .arg(
                    what, encoder.isEmpty() ? QStringLiteral("the output") : QStringLiteral("the encoder ") + encoder));
    }

} // namespace

void keepOptionsTheEncoderTakes(QString& text, const QString& encoder, QStringList* leftOut)
{
    const std::shared_ptr<const FFmpegCapabilities::OptionTable> generic = FFmpegCapabilities::genericOptions();
    if (!generic || generic->options.isEmpty())
        return;
    std::shared_ptr<const FFmpegCapabilities::OptionTable> own;
    if (!encoder.isEmpty()) {
        own = FFmpegCapabilities::encoderOptions(encoder);
        // An encoder this program lacks is reported before the job; its
        // options are not judged.
        if (!own)
            return;
    }

    const QList<Word> words = wordsOf(text);
    QString kept;
    qsizetype copiedUpTo = 0;
    // Replaces words `first` to `last` (and the blanks before them) with
    // `replacement`.
    const auto replace = [&](qsizetype first, qsizetype last, const QString& replacement) {
        qsizetype from = words[first].start;
        while (from > copiedUpTo && text[from - 1].isSpace())
            --from;
        kept += text.mid(copiedUpTo, from - copiedUpTo) + replacement;
        copiedUpTo = words[last].end;
    };
    for (qsizetype k = 0; k < words.size(); ++k) {
        const Word& word = words[k];
        if (!isOptionName(word.value))
            continue;
        const QString name = word.value.mid(1).section(u':', 0, 0);
        const bool takenByEncoder = own && own->takes(name);
        const bool taken = takenByEncoder || generic->takes(name);
        const FFmpegCapabilities::OptionTable& table = takenByEncoder ? *own : *generic;
        // An option name is followed by its value unless another option or
        // the end follows (-copyts); a value that looks like an option is a
        // list of flags to clear that the option lists.
        const bool withValue = k + 1 < words.size()
            && (!isOptionName(words[k + 1].value) || (taken && clearsListedFlags(table, name, words[k + 1].value)));
        const qsizetype last = withValue ? k + 1 : k;
        if (!taken) {
            logLeftOut(encoder, QStringLiteral("the option ") + word.value);
            if (leftOut)
                leftOut->append(name);
            replace(k, last, QString());
            k = last;
            continue;
        }
        if (!withValue)
            continue;
        const QString& value = words[last].value;
        // The AAC encoders take the AAC profile names as their own, which
        // their help does not list.
        static const QStringList kAacProfiles { QStringLiteral("aac_main"), QStringLiteral("aac_low"),
            QStringLiteral("aac_ssr"), QStringLiteral("aac_ltp"), QStringLiteral("aac_he"), QStringLiteral("aac_he_v2"),
            QStringLiteral("aac_ld"), QStringLiteral("aac_eld") };
        if (name == u"profile" && encoder.contains(QLatin1String("aac")) && kAacProfiles.contains(value))
            continue;
        QStringList staying;
        QStringList going;
        for (const QString& named : isNumber(value) ? QStringList() : namedValuesOf(value))
            (table.takesValue(name, named) ? staying : going) << named;
        if (going.isEmpty())
            continue;
        for (const QString& named : std::as_const(going))
            logLeftOut(encoder, QStringLiteral("the value %1 of %2").arg(named, word.value));
        // A flag list keeps the flags that the option lists.
        const bool flagList = value.startsWith(u'+') || value.startsWith(u'-') || value.contains(u'+');
        if (flagList && !staying.isEmpty())
            replace(k, last, QStringLiteral(" ") + word.value + QStringLiteral(" +") + staying.join(u'+'));
        else
            replace(k, last, QString());
        k = last;
    }
    if (copiedUpTo == 0)
        return;
    kept += text.mid(copiedUpTo);
    text = kept;
}

// ---- Whether an advanced setting reaches the line ----

namespace {

    // The options of a text, each with the value after it ("-bf 2"), in
    // order.
    QStringList optionsWithValues(const QString& text)
    {
        const QList<Word> words = wordsOf(text);
        QStringList options;
        for (qsizetype k = 0; k < words.size(); ++k) {
            if (!isOptionName(words[k].value))
                continue;
            QString option = words[k].value;
            if (k + 1 < words.size() && !isOptionName(words[k + 1].value))
                option += u' ' + words[++k].value;
            options << option;
        }
        return options;
    }

    // "-bf:v 2" gives "bf", as keepOptionsTheEncoderTakes names it.
    QString optionName(const QString& optionWithValue)
    {
        return optionWithValue.section(u' ', 0, 0).mid(1).section(u':', 0, 0);
    }

    // One trial compile: the options written, those the last check took out
    // whole.
    struct Trial {
        QStringList options;
        QStringList leftOut;
    };

} // namespace

QString advancedSettingNote(
    const batchObject& item, const QString& field, const QList<QVariant>& values, QStringList& unlearnt)
{
    const FieldAccess<AdvancedObject>* access = Fields::find<AdvancedObject>(field);
    if (!access || values.isEmpty() || item.EncodeVideoStreamsObjects.empty()
        || !item.EncodeVideoStreamsObjects.front())
        return {};
    const QString& codec = item.EncodeVideoStreamsObjects.front()->codec;
    if (codec.isEmpty() || TextRules::equals(codec, u"Passthru"))
        return {};
    const AdvancedObject& own = advancedSettings(item);
    const QString encoder = videoEncoderText(own, codec).section(u' ', 0, 0);

    const TrialCompile::Guard quiet;
    const KeptBuildVariables kept;
    isVideoPassthru = false;
    QList<Trial> trials;
    bool waited = false;
    for (const QVariant& value : values) {
        AdvancedObject advanced = own;
        access->set(advanced, value);
        // A value may choose another encoder (the AV1 encoder setting).
        const QString trialEncoder = videoEncoderText(advanced, codec).section(u' ', 0, 0);
        const std::optional<bool> learnt = FFmpegCapabilities::optionsLearnt(trialEncoder);
        if (!learnt)
            return {};
        if (!*learnt) {
            if (!unlearnt.contains(trialEncoder))
                unlearnt << trialEncoder;
            waited = true;
            continue;
        }
        Trial trial;
        QString writtenFor;
        QString text = advancedText(item, advanced, writtenFor);
        trial.options = optionsWithValues(text);
        keepOptionsTheEncoderTakes(text, writtenFor, &trial.leftOut);
        trials << trial;
    }
    if (waited)
        return {};

    // The setting's options: those not written alike whatever it holds.
    bool writes = false;
    for (const Trial& trial : std::as_const(trials)) {
        for (const QString& option : trial.options) {
            const bool always = std::all_of(
                trials.cbegin(), trials.cend(), [&option](const Trial& t) { return t.options.contains(option); });
            if (always)
                continue;
            if (!trial.leftOut.contains(optionName(option)))
                return {};
            writes = true;
        }
    }
    if (!writes)
        return {};
    return QStringLiteral("The encoder %1 of this FFmpeg does not take this option").arg(encoder);
}

void installSettingNotes() { WindowAdvancedSettings::settingNote = advancedSettingNote; }

} // namespace EncodeFunctions
