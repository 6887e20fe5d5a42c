// The result log of a comparison read into the pooled figures and the chart.

#include "forms/tools/WindowVMAF.h"

#include "core/TextRules.h"
#include "core/TimeTexts.h"
#include "forms/kit/Kleuren.h"
#include "forms/tools/VMAFThread.h"
#include "model/Properties.h"

#include <QFile>
#include <QTextStream>

#include <cmath>

namespace {

// The text after `key` in `line`: from `offset` characters after the
// key's first character up to the next double quote. Empty (and `found`
// false) when the line has no key.
QString cutValue(const QString& line, QStringView key, int offset, bool* found = nullptr)
{
    const int at = TextRules::position(line, key);
    if (found)
        *found = at > 0;
    if (at == 0)
        return {};
    const qsizetype start = at - 1 + offset;
    const qsizetype end = line.indexOf(QLatin1Char('"'), start);
    return end < 0 ? line.mid(start) : line.mid(start, end - start);
}

struct Series {
    const char16_t* key;
    int offset;
    const char* name;
    QColor colour; // invalid: the general text colour
    bool filled;
};

// In the order of extraction; the chart adds VMAF first, then the others in
// their order here.
const Series kSeries[] = {
    { u"psnr_y=", 8, "PSNR_Y", QColor(255, 255, 0), false },
    { u"psnr_cb=", 9, "PSNR_CB", QColor(0, 0, 255), false },
    { u"float_ssim=", 12, "SSIM", QColor(0, 128, 128), false },
    { u"vmaf", 6, "VMAF", QColor(), true },
    { u"psnr_hvs=", 10, "PSNR HVS", QColor(255, 0, 0), false },
    { u"ciede2000=", 11, "CIEDE2000", QColor(128, 0, 128), false },
    { u"cambi=", 7, "CAMBI", QColor(255, 128, 0), false },
};
constexpr int kVmafSeries = 3;
const int kDataSetOrder[] = { 3, 0, 1, 4, 2, 5, 6 };

struct Pooled {
    const char16_t* metric; // after metric name="
    bool infTest;
    Label WindowVMAF::*min;
    Label WindowVMAF::*max;
    Label WindowVMAF::*mean;
    const char* minText;
    const char* maxText;
    const char* meanText;
};

const Pooled kPooled[] = {
    { u"metric name=\"vmaf", false, &WindowVMAF::LabelVMAFMinScore, &WindowVMAF::LabelVMAFMaxScore,
        &WindowVMAF::LabelVMAFScore, "VMAF Min   ", "VMAF Max   ", "VMAF Mean  " },
    { u"metric name=\"float_ssim", true, &WindowVMAF::LabelSIMMMin, &WindowVMAF::LabelSIMMMax,
        &WindowVMAF::LabelSIMMScore, "SSIM Min   ", "SSIM Max   ", "SSIM Mean  " },
    { u"metric name=\"ciede2000", true, &WindowVMAF::LabelCIEDEMin, &WindowVMAF::LabelCIEDEMax,
        &WindowVMAF::LabelCIEDEMen, "CIEDE Min   ", "CIEDE Max   ", "CIEDE Mean  " },
    { u"metric name=\"cambi", true, &WindowVMAF::LabelcambiMin, &WindowVMAF::LabelCambiMax, &WindowVMAF::LabelCAMBIMean,
        "CAMBI Min   ", "CAMBI Max   ", "CAMBI Mean  " },
};

QString figure(const QString& value) { return TextRules::format(TextRules::numberValue(value), u"#.##"); }

} // namespace

void WindowVMAF::CreateChart()
{
    if (distortedFile.isAbsent() || m_resultLog.isEmpty())
        return;
    Chart1.setContents({}, {});

    // The reference's frame rate as it is (29.97 stays 29.97); 25 before
    // any run, and while a run has not read it yet.
    const double fps
        = VMAFFFmpeg && VMAFFFmpeg->isReady ? TextRules::numberValue(VMAFFFmpeg->referenceFPS) : 25.0;

    QStringList frameLines;
    QFile file(m_resultLog);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::Utf8);
        QString line;
        while (stream.readLineInto(&line)) {
            if (TextRules::contains(line, u"framenum"))
                frameLines << line;
            if (!TextRules::contains(line, u"<metric name="))
                continue;
            for (const Pooled& pooled : kPooled) {
                if (!TextRules::contains(line, pooled.metric))
                    continue;
                const struct {
                    const char16_t* attribute;
                    int offset;
                    Label WindowVMAF::*label;
                    const char* text;
                } values[] = { { u" min=", 6, pooled.min, pooled.minText }, { u" max=", 6, pooled.max, pooled.maxText },
                    { u" mean=", 7, pooled.mean, pooled.meanText } };
                for (const auto& v : values) {
                    bool found = false;
                    const QString value = cutValue(line, v.attribute, v.offset, &found);
                    if (!found)
                        continue;
                    const QString prefix = QString::fromLatin1(v.text);
                    if (pooled.infTest && TextRules::equals(value, u"inf")) {
                        (this->*v.label).setText(prefix + QStringLiteral("N/A"));
                    } else if (v.label == &WindowVMAF::LabelVMAFScore) {
                        VMAFScore = figure(value);
                        LabelVMAFScore.setText(prefix + VMAFScore);
                    } else {
                        (this->*v.label).setText(prefix + figure(value));
                    }
                }
            }
        }
    }

    const qsizetype n = frameLines.size();
    const int width = Chart1.widthOr(kWidth);
    qsizetype step = qsizetype(double(n) / (double(width) * 0.5));
    if (step <= 0)
        step = 1;
    QList<double> series[std::size(kSeries)];
    QStringList labels;
    for (qsizetype i = 0; i <= n - 1; i += step) {
        const QString& line = frameLines.at(i);
        for (size_t s = 0; s < std::size(kSeries); ++s) {
            bool found = false;
            const QString value = cutValue(line, kSeries[s].key, kSeries[s].offset, &found);
            if (!found)
                continue;
            series[s].append(TextRules::contains(value, u"inf") ? 0.0 : TextRules::numberValue(value));
        }
        const double k = double(TextRules::truncated(TextRules::numberValue(PopupMenuSubsample.text())));
        if (i % 60 == 0 && fps > 0)
            labels << TimeTexts::SecondsToTime(double(i) / fps * k);
        else
            labels << QString();
    }

    QList<LineChart::DataSet> sets;
    if (CheckBoxVMAF.value())
        LabelVMAFScore.setText(QStringLiteral("VMAF Mean  ") + VMAFScore);
    for (const int s : kDataSetOrder) {
        if (series[s].isEmpty())
            continue;
        if (s == kVmafSeries && !CheckBoxVMAF.value())
            continue;
        const Series& def = kSeries[s];
        sets.append({ QString::fromLatin1(def.name), def.colour.isValid() ? def.colour : Kleuren::colorGeneralText,
            def.filled, series[s] });
    }
    Chart1.setContents(sets, labels);
}

void WindowVMAF::Chart1_Opening()
{
    if (Properties::AppearanceMode == 1)
        Chart1.setColours(QColor(0x22, 0x23, 0x22), QColor(0x44, 0x44, 0x44), Kleuren::colorGeneralText);
    else
        Chart1.setColours(Chart1.backgroundColour(), Chart1.gridColour(), Kleuren::colorGeneralText);
}

void WindowVMAF::Event_Resized()
{
    if (shown())
        CreateChart();
}
