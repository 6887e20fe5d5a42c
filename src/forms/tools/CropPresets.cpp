#include "forms/tools/CropPresets.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace CropPresets {

namespace {

    enum class Kind { Plain, FullHeight, FullWidth };

    struct Row {
        const char* text;
        Kind kind;
        double ratio; // width : height
        // The row's size: a plain row's height from the width, a full-height
        // row's width from the frame height, a full-width row's height from
        // the frame width, in the order of operations the row is known by.
        double (*size)(double);
    };

    constexpr std::array<Row, 23> kRows { {
        { "Choose Aspect Ratio...", Kind::Plain, 0, nullptr },
        { "1:1", Kind::Plain, 1, [](double w) { return w; } },
        { "1:1 Max", Kind::FullHeight, 1, [](double h) { return h; } },
        { "3:2", Kind::Plain, 1.5, [](double w) { return w / 3 * 2; } },
        { "3:2 Max", Kind::FullHeight, 1.5, [](double h) { return h * 0.5 * 3; } },
        { "2.20:1", Kind::Plain, 2.2, [](double w) { return w / 2.2; } },
        { "2.20:1 Max", Kind::FullWidth, 2.2, [](double w) { return w / 2.2; } },
        { "2.35:1", Kind::Plain, 2.35, [](double w) { return w / 2.35; } },
        { "2.35:1 Max", Kind::FullWidth, 2.35, [](double w) { return w / 2.35; } },
        { "2.40:1", Kind::Plain, 2.4, [](double w) { return w / 2.4; } },
        { "2.40:1 Max", Kind::FullWidth, 2.4, [](double w) { return w / 2.4; } },
        { "1.85:1", Kind::Plain, 1.85, [](double w) { return w / 1.85; } },
        { "1.85:1 Max", Kind::FullWidth, 1.85, [](double w) { return w / 1.85; } },
        { "16:9", Kind::Plain, 16.0 / 9, [](double w) { return w * 0.0625 * 9; } },
        { "16:9 Max", Kind::FullWidth, 16.0 / 9, [](double w) { return w * 0.0625 * 9; } },
        { "4:3", Kind::Plain, 4.0 / 3, [](double w) { return w * 0.25 * 3; } },
        { "4:3 Max", Kind::FullHeight, 4.0 / 3, [](double h) { return h / 3 * 4; } },
        { "9:16", Kind::Plain, 0.5625, [](double w) { return w / 9 * 16; } },
        { "9:16 Max", Kind::FullHeight, 0.5625, [](double h) { return h * 0.0625 * 9; } },
        { "4:5", Kind::Plain, 0.8, [](double w) { return w * 0.25 * 5; } },
        { "4:5 Max", Kind::FullHeight, 0.8, [](double h) { return h / 5 * 4; } },
        { "21:9", Kind::Plain, 21.0 / 9, [](double w) { return w / 21 * 9; } },
        { "21:9 Max", Kind::FullWidth, 21.0 / 9, [](double w) { return w / 21 * 9; } },
    } };

    qint64 truncated(double value) { return qint64(std::trunc(value)); }

    // The whole frame height, centred across, at `ratio`.
    RectGeometry::Margins fullHeight(qint64 ww, QSize frame)
    {
        const qint64 m = roundPixel(double(frame.width() - ww) * 0.5);
        return evenKept({ int(m), 0, int(m), 0 }, frame);
    }
    // The whole frame width, centred down.
    RectGeometry::Margins fullWidth(qint64 hh, QSize frame)
    {
        const qint64 m = roundPixel(double(frame.height() - hh) * 0.5);
        return evenKept({ 0, int(m), 0, int(m) }, frame);
    }

    // A Max layout of `ratio`: the one its row asks for when it fits the
    // frame, the other one when not.
    RectGeometry::Margins maxLayout(const Row& row, QSize frame)
    {
        const double W = frame.width();
        const double H = frame.height();
        if (row.kind == Kind::FullHeight) {
            const qint64 ww = truncated(row.size(H));
            return ww <= frame.width() ? fullHeight(ww, frame) : fullWidth(truncated(W / row.ratio), frame);
        }
        const qint64 hh = truncated(row.size(W));
        return hh <= frame.height() ? fullWidth(hh, frame) : fullHeight(truncated(H * row.ratio), frame);
    }

} // namespace

QStringList rows()
{
    QStringList list;
    for (const Row& row : kRows)
        list << QString::fromLatin1(row.text);
    return list;
}

qint64 roundPixel(double value) { return qint64(std::floor(value + 0.5)); }

RectGeometry::Margins evenKept(RectGeometry::Margins edges, QSize frame, bool right, bool bottom)
{
    const auto fix = [](int& near, int& far, int size, bool takeFar) {
        if ((size - near - far) % 2 == 0)
            return;
        int& side = takeFar ? far : near;
        if (size - near - far > 1 || side <= 0)
            ++side;
        else
            --side;
    };
    fix(edges.left, edges.right, frame.width(), right);
    fix(edges.top, edges.bottom, frame.height(), bottom);
    return edges;
}

RectGeometry::Margins heldToFrame(RectGeometry::Margins edges, QSize frame)
{
    const auto hold = [](int& near, int& far, int size) {
        if (size < 2) {
            near = far = 0;
            return;
        }
        near = std::clamp(near, 0, size - 2);
        far = std::clamp(far, 0, size - 2 - near);
    };
    hold(edges.left, edges.right, frame.width());
    hold(edges.top, edges.bottom, frame.height());
    return edges;
}

RectGeometry::Margins apply(int row, const RectGeometry::Margins& edges, QSize frame)
{
    if (row < 1 || row >= int(kRows.size()) || frame.isEmpty())
        return edges;
    const Row& chosen = kRows[size_t(row)];
    if (chosen.kind != Kind::Plain)
        return maxLayout(chosen, frame);

    const qint64 H = frame.height();
    const qint64 w = truncated(double(frame.width()) - edges.left - edges.right);
    qint64 h = truncated(chosen.size(double(w)));
    h -= h % 2;
    // A height the frame cannot hold: the ratio's Max layout.
    const bool fallsBack = row == 17 || row == 19;
    if (h > H || (fallsBack && edges.top + h > H))
        return maxLayout(kRows[size_t(row + 1)], frame);
    RectGeometry::Margins out = edges;
    if (edges.top + h > H)
        out.top = int(H - h);
    out.bottom = int(H - out.top - h);
    return evenKept(out, frame);
}

} // namespace CropPresets
