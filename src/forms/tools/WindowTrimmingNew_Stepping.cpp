// The trimming window's arrows: one click steps the segment of a time field
// that holds the caret (hours, minutes, seconds or frame) by one, carrying
// into or borrowing from the larger units, keeps the result between zero,
// the other handle and the movie's length, and moves the handle there.

#include "forms/tools/WindowTrimmingNew.h"

#include "core/TextRules.h"
#include "forms/kit/DialogService.h"

#include <QStringList>

#include <cmath>

QString WindowTrimmingNew::stepMessage()
{
    return QStringLiteral("Select a time segment (hh, min, sec or frame) to adjust");
}

WindowTrimmingNew::TimeCode WindowTrimmingNew::parseTimeCode(const QString& text)
{
    QStringList parts = text.split(QLatin1Char(':'));
    if (text.contains(QLatin1Char('.')) && parts.size() >= 3) {
        const QStringList pieces = parts[2].split(QLatin1Char('.'));
        parts[2] = pieces[0];
        if (pieces.size() >= 2)
            parts.insert(3, pieces[1]);
    }
    TimeCode code;
    if (parts.size() < 3)
        return code;
    code.valid = true;
    code.segments = int(parts.size());
    code.h = TextRules::integerValue(parts[0]);
    code.m = TextRules::integerValue(parts[1]);
    code.s = TextRules::integerValue(parts[2]);
    code.f = parts.size() >= 4 ? TextRules::integerValue(parts[3]) : 0;
    return code;
}

qint64 WindowTrimmingNew::frameCount(qint64 h, qint64 m, qint64 s, qint64 f, double fps)
{
    const double sum = fps * double(h * 3600) + fps * double(m * 60) + fps * double(s) + double(f);
    return qint64(std::trunc(sum));
}

WindowTrimmingNew::Segment WindowTrimmingNew::locateSegment(
    const QString& text, qint64 caret, qint64* selStart, qint64* selLength)
{
    const qint64 length = text.size();
    const qint64 c1 = text.indexOf(QLatin1Char(':'));
    const qint64 c2 = c1 < 0 ? -1 : text.indexOf(QLatin1Char(':'), c1 + 1);
    qint64 c3 = c2 < 0 ? -1 : text.indexOf(QLatin1Char(':'), c2 + 1);
    if (c3 < 0 && c2 >= 0)
        c3 = text.indexOf(QLatin1Char('.'), c2 + 1);
    if (caret < c1) {
        *selStart = 0;
        *selLength = c1;
        return Segment::Hours;
    }
    if (caret < c2) {
        *selStart = c1 + 1;
        *selLength = c2 - c1 - 1;
        return Segment::Minutes;
    }
    if (c3 < 0 || caret < c3) {
        *selStart = c2 + 1;
        *selLength = c3 < 0 ? length - c2 - 1 : c3 - c2 - 1;
        return Segment::Seconds;
    }
    *selStart = c3 + 1;
    *selLength = length - c3 - 1;
    return Segment::Frame;
}

WindowTrimmingNew::TimeCode WindowTrimmingNew::splitFrames(double frames, double fps)
{
    const qint64 d = qint64(std::trunc(frames));
    const qint64 perHour = qint64(std::trunc(fps * 3600.0));
    const qint64 perMinute = qint64(std::trunc(fps * 60.0));
    const qint64 perSecond = qint64(std::trunc(fps));
    const auto divide = [](qint64 a, qint64 b, qint64* rest) {
        if (b == 0) {
            *rest = 0;
            return qint64(0);
        }
        *rest = a % b;
        return a / b;
    };
    TimeCode code;
    code.valid = true;
    code.segments = 4;
    qint64 r1 = 0, r2 = 0, r3 = 0;
    code.h = divide(d, perHour, &r1);
    code.m = divide(r1, perMinute, &r2);
    code.s = divide(r2, perSecond, &r3);
    code.f = r3;
    return code;
}

void WindowTrimmingNew::UpDownArrows1_Up()
{
    step(Arrow::StartUp);
}

void WindowTrimmingNew::UpDownArrows1_Down()
{
    step(Arrow::StartDown);
}

void WindowTrimmingNew::UpDownArrows2_Up()
{
    step(Arrow::EndUp);
}

void WindowTrimmingNew::UpDownArrows2_Down()
{
    step(Arrow::EndDown);
}

void WindowTrimmingNew::step(Arrow arrow)
{
    if (!m_framesUsable || !m_item)
        return;
    const bool startField = arrow == Arrow::StartUp || arrow == Arrow::StartDown;
    const bool up = arrow == Arrow::StartUp || arrow == Arrow::EndUp;
    SliderTimeField& field = startField ? ContainerSlider1.StartTimeField : ContainerSlider1.EndTimeField;
    SliderTimeField& other = startField ? ContainerSlider1.EndTimeField : ContainerSlider1.StartTimeField;
    const QString text = field.text().trimmed();
    if (text.isEmpty())
        return;
    const double fps = itemFrameRate();
    const double length = ContainerSlider1.mDuration;
    if (arrow != Arrow::StartDown && other.text().trimmed().isEmpty())
        return;

    bool& flag = startField ? ContainerSlider1.mDraggingStart : ContainerSlider1.mDraggingEnd;
    flag = true;
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clearFlag { flag };

    TimeCode otherCode;
    if (arrow != Arrow::StartDown) {
        otherCode = parseTimeCode(other.text().trimmed());
        if (!otherCode.valid)
            return;
    }
    const qint64 caret = field.SelStart;
    if (caret <= 0) {
        DialogService::message(stepMessage());
        return;
    }
    TimeCode code = parseTimeCode(text);
    if (!code.valid)
        return;
    const qint64 f0 = frameCount(code.h, code.m, code.s, code.f, fps);
    const qint64 otherFrames = frameCount(otherCode.h, otherCode.m, otherCode.s, otherCode.f, fps);
    switch (arrow) {
    case Arrow::StartUp:
        if (!(f0 < otherFrames))
            return;
        break;
    case Arrow::StartDown:
        if (!(f0 >= 1))
            return;
        break;
    case Arrow::EndUp:
        if (!(double(f0) < length))
            return;
        break;
    case Arrow::EndDown:
        if (!(otherFrames < f0))
            return;
        break;
    }

    qint64 selStart = 0;
    qint64 selLength = 0;
    const Segment segment = locateSegment(field.text(), caret, &selStart, &selLength);
    const qint64 maxF = qint64(std::trunc(fps - 1));
    const auto carryMinutes = [&] {
        if (++code.m >= 60) {
            code.m = 0;
            ++code.h;
        }
    };
    const auto carrySeconds = [&] {
        if (++code.s >= 60) {
            code.s = 0;
            carryMinutes();
        }
    };
    const auto borrowMinutes = [&] {
        if (--code.m < 0) {
            if (code.h >= 1) {
                code.m = 59;
                --code.h;
            } else {
                code.m = 0;
            }
        }
    };
    const auto borrowSeconds = [&] {
        if (--code.s < 0) {
            if (code.m > 0 || code.h > 0) {
                code.s = 59;
                borrowMinutes();
            } else {
                code.s = 0;
            }
        }
    };
    if (up) {
        switch (segment) {
        case Segment::Hours:
            ++code.h;
            break;
        case Segment::Minutes:
            carryMinutes();
            break;
        case Segment::Seconds:
            carrySeconds();
            break;
        case Segment::Frame:
            if (++code.f > maxF) {
                code.f = 0;
                carrySeconds();
            }
            break;
        }
    } else {
        switch (segment) {
        case Segment::Hours:
            --code.h;
            if (startField && code.h < 0)
                code.h = 0;
            break;
        case Segment::Minutes:
            borrowMinutes();
            break;
        case Segment::Seconds:
            borrowSeconds();
            break;
        case Segment::Frame:
            if (--code.f < 0) {
                if (code.s > 0 || code.m > 0 || code.h > 0) {
                    code.f = maxF;
                    borrowSeconds();
                } else {
                    code.f = 0;
                }
            }
            break;
        }
    }

    // The bounds. The start stays one frame before the end and the end one
    // frame after the start, so that field, slider and item agree and no
    // range is empty.
    const qint64 f2 = frameCount(code.h, code.m, code.s, code.f, fps);
    const int segments = code.segments;
    if (arrow == Arrow::StartUp && f2 >= otherFrames) {
        code = splitFrames(double(otherFrames - 1), fps);
    } else if (arrow == Arrow::EndDown && f2 <= otherFrames) {
        code = splitFrames(double(otherFrames + 1), fps);
    } else if (arrow == Arrow::EndUp && double(f2) > length) {
        code = splitFrames(length, fps);
    }
    code.segments = segments;

    const auto two = [](qint64 v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    QString written = two(code.h) + QLatin1Char(':') + two(code.m) + QLatin1Char(':') + two(code.s);
    if (segments >= 4)
        written += QLatin1Char(':') + two(code.f);
    field.updatingFromCode = true;
    field.setText(written);
    field.updatingFromCode = false;
    field.setSelection(selStart, selLength);

    const double position = double(code.h * 3600 + code.m * 60 + code.s) * fps + double(code.f);
    if (startField)
        ContainerSlider1.SetStartTimeNoFieldsUpdate(position);
    else
        ContainerSlider1.SetEndTimeNoFieldsUpdate(position);
    ContainerSlider1.TimeSliderCanvas.Invalidate();
    if (startField)
        UpdatePreview();
    else
        UpdatePreviewEnd();
}
