// The "MPEGTS Options" page of the advanced settings window (container page 9):
// the MPEG-TS muxer.
// Its controls are the rows below, in their order on the page.
//
// The five number fields keep their numbers as typed text. "-" stands for a
// value that is not set: the fields show it before any item is loaded, and a
// field left empty shows it again when it loses the keyboard focus. The
// command line leaves out every text of fewer than two characters.

#include "forms/settings/advanced/AdvancedPage.h"

#include "core/TextRules.h"
#include "forms/kit/TextField.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/Properties.h"

namespace {

constexpr PageRow kRows[] {
    { .control = u"VideoMpegTSm2tsMode",
        .kind = RowKind::CheckBox,
        .caption = u"Enable m2ts mode",
        .field = kAdvanced("EncodeOption_MpegTSm2tsMode"),
        .place = RowPlace::Wide,
        .load = { .order = 187 } },
    { .control = u"VideoMpegTSPMTStart",
        .kind = RowKind::Text,
        .caption = u"First pid of the PMT (16-7936)",
        .field = kAdvanced("EncodeOption_MpegTSPMTStart"),
        .handler = "VideoMpegTSPMTStart_TextChanged",
        .load = { .order = 188 } },
    { .control = u"VideoMpegTSStart_pid",
        .kind = RowKind::Text,
        .caption = u"First pid. (256-3840)",
        .field = kAdvanced("EncodeOption_MpegTSStart_pid"),
        .load = { .order = 189 } },
    { .control = u"VideoMpegTSPayloadSize",
        .kind = RowKind::Text,
        .caption = u"Minimum PES packet payload",
        .field = kAdvanced("EncodeOption_MpegTSPayloadSize"),
        .load = { .order = 190 } },
    { .control = u"VideoMpegTSResendHeaders",
        .kind = RowKind::Text,
        .caption = u"Reemit PAT/PMT before writing",
        .field = kAdvanced("EncodeOption_MpegTSResendHeaders"),
        .load = { .order = 191 } },
    { .control = u"Videompegtsmuxrate",
        .kind = RowKind::Text,
        .caption = u"Muxrate (kbit/s)",
        .field = kAdvanced("EncodeOption_MpegTSMuxrate"),
        .load = { .order = 192 } },
    { .control = u"VideoMpegTSReemitPATPMT",
        .kind = RowKind::CheckBox,
        .caption = u"Reemit PAT/PMT before writing the next packet",
        .field = kAdvanced("EncodeOption_MpegTSReemitPATPMT"),
        .place = RowPlace::Wide,
        .load = { .order = 193 } },
    { .control = u"VideoMpegTSLATM",
        .kind = RowKind::CheckBox,
        .caption = u"Use LATM packetization for AAC",
        .field = kAdvanced("EncodeOption_MpegTSLATM"),
        .place = RowPlace::Wide,
        .load = { .order = 194 } },
    { .control = u"VideoMpegTSDontoffset",
        .kind = RowKind::CheckBox,
        .caption = u"Dont offset dts/pts",
        .field = kAdvanced("EncodeOption_MpegTSDontoffset"),
        .place = RowPlace::Wide,
        .load = { .order = 195 } },
};

const QString kNotSet = QStringLiteral("-");

// The PMT's first PID goes up to 7936: a larger number of two digits or
// more turns into "-" as it is typed (also when a load shows a stored one;
// the item keeps its text until the user edits the field). The change that
// sets "-" stores it.
void VideoMpegTSPMTStart_TextChanged(WindowAdvancedSettings& window)
{
    auto* field = window.control<TextField>(QStringLiteral("VideoMpegTSPMTStart"));
    if (field->text().size() >= 2 && TextRules::numberValue(field->text()) > 7936)
        field->setText(kNotSet);
}

constexpr AdvancedHook kHooks[] {
    { "VideoMpegTSPMTStart_TextChanged", VideoMpegTSPMTStart_TextChanged },
};

// Up to `digits` digits, or the placeholder. The placeholder goes when the
// field takes the focus, so typing starts on an empty field; left empty,
// the field shows it again.
void numberField(TextField& field, int digits)
{
    field.setMask(QString(digits, u'#'));
    field.setPlaceholder(kNotSet);
    {
        // Showing the placeholder stores nothing.
        DontChangeGuard guard;
        field.setText(kNotSet);
    }
    field.setTypingRule([digits](const QString& text) {
        if (text == kNotSet)
            return true;
        if (text.size() > digits)
            return false;
        for (const QChar c : text) {
            if (!c.isDigit())
                return false;
        }
        return true;
    });
    field.focusReceivedHandler = [&field] {
        if (field.text() == kNotSet)
            field.setText(QString());
    };
    field.focusLostHandler = [&field] {
        if (field.text().isEmpty())
            field.setText(kNotSet);
    };
}

void setUp(WindowAdvancedSettings& window)
{
    const auto field
        = [&window](const char* name) -> TextField& { return *window.control<TextField>(QString::fromLatin1(name)); };
    numberField(field("VideoMpegTSPMTStart"), 5);
    numberField(field("VideoMpegTSStart_pid"), 5);
    numberField(field("VideoMpegTSPayloadSize"), 10);
    numberField(field("VideoMpegTSResendHeaders"), 10);
    numberField(field("Videompegtsmuxrate"), 9);
    // The first PID is checked against its range once it is typed: a text
    // outside 256 to 3840 (a number too short for it included) turns into
    // "-", which its change stores.
    TextField& firstPid = field("VideoMpegTSStart_pid");
    firstPid.focusLostHandler = [&firstPid] {
        const QString text = firstPid.text();
        if (text == kNotSet)
            return;
        const double value = TextRules::numberValue(text);
        if (text.isEmpty() || value < 256 || value > 3840)
            firstPid.setText(kNotSet);
    };
}

} // namespace

constinit const AdvancedPage AdvancedPages::kMpegTs { .table
    = { .title = u"MPEGTS Options", .page = 9, .width = 494, .height = 580, .rows = kRows },
    .hooks = kHooks,
    .setUp = setUp };
