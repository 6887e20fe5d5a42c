// The details view's labels fitted to the fonts of the screen they are shown
// on: the designed places hold the design's narrow type, ours is wider.

#include "forms/main/ContainerDetails.h"

#include <algorithm>

namespace {

// Between a middle caption's text and its value, as in the side columns.
constexpr qint64 kMiddleCaptionGap = 12;
// Between a value's end and the text of the caption to its right.
constexpr qint64 kColumnGap = 8;
// Between a group's edges and the labels in it.
constexpr qint64 kGroupPadding = 6;
// Between a group's title and the path or name beside it.
constexpr qint64 kTitleGap = 8;

QRect rectOf(const Control& control)
{
    return QRect(int(control.Left()), int(control.Top()), int(control.Width()), int(control.Height()));
}

} // namespace

QHash<QString, QRect> ContainerDetails::fittedLabelPlaces(const TextWidth& textWidth, qint64 titleIndent) const
{
    struct Fitted {
        const CaptionRow* row;
        QRect caption;
        QRect value;
        qint64 textLeft; // where the caption's visible text begins
    };
    const auto& rows = captionRows();
    std::vector<Fitted> fitted;
    fitted.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const CaptionRow& row = rows[i];
        const QRect caption = rectOf(*m_captions[i]);
        QRect value = rectOf(*control(QLatin1String(row.value)));
        const QRect group = rectOf(row.group == 1 ? GroupBox1 : GroupBox2);
        const QString text = m_captions[i]->text();
        // The middle column's blanks stood in for right alignment.
        const qint64 visible = textWidth(text.trimmed());
        qint64 right = row.column == 1 ? value.left() - kMiddleCaptionGap : caption.left() + caption.width();
        qint64 width = std::max<qint64>(row.column == 1 ? 0 : caption.width(), textWidth(text));
        qint64 textLeft = right - visible;
        if (const qint64 overflow = group.left() + kGroupPadding - textLeft; overflow > 0) {
            right += overflow;
            textLeft += overflow;
            value.setLeft(value.left() + int(overflow));
        }
        fitted.push_back({ &row, QRect(int(right - width), caption.top(), int(width), caption.height()), value, textLeft });
    }

    QHash<QString, QRect> places;
    for (const Fitted& f : fitted) {
        const QRect group = rectOf(f.row->group == 1 ? GroupBox1 : GroupBox2);
        qint64 end = group.left() + group.width() - kGroupPadding;
        for (const Fitted& next : fitted)
            if (next.row->group == f.row->group && next.row->row == f.row->row
                && next.row->column == f.row->column + 1)
                end = std::min(end, next.textLeft - kColumnGap);
        QRect value = f.value;
        value.setWidth(int(std::clamp<qint64>(end - value.left(), 0, value.width())));
        places.insert(QLatin1String(f.row->caption), f.caption);
        places.insert(QLatin1String(f.row->value), value);
    }

    const auto besideTitle = [&](const Label& title, const Label& label) {
        QRect place = rectOf(label);
        const qint64 start = title.Left() + titleIndent + textWidth(title.text()) + kTitleGap;
        if (start > place.left())
            place.setLeft(int(start)); // the right end stays
        places.insert(label.name(), place);
    };
    besideTitle(GroupBox1, LabelSourceFile);
    besideTitle(GroupBox2, LabelDestinationFile);
    return places;
}
