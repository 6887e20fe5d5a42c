#include "forms/settings/EncoderRows.h"

#include "core/FFmpegCapabilities.h"
#include "core/TextRules.h"
#include "forms/kit/PopupMenu.h"
#include "model/ModelTables.h"
#include "model/Properties.h"

#include <functional>

namespace EncoderRows {

namespace {

    // Shows the rows `takes` accepts; a selected row that is hidden now gives
    // way to the row `fallback` picks among the shown ones (-1: none).
    std::optional<Moved> offer(PopupMenu& menu, const std::function<bool(const QString&)>& takes,
        const std::function<int(const PopupMenu&)>& fallback)
    {
        for (int row = 0; row < menu.rowCount(); ++row)
            menu.setRowVisible(row, takes(menu.rowText(row)));
        const int selected = menu.SelectedRowIndex();
        if (selected < 0 || menu.rowVisible(selected) || Properties::dontChange)
            return std::nullopt;
        const int instead = fallback(menu);
        if (instead < 0)
            return std::nullopt;
        Moved moved { menu.rowText(selected), menu.rowText(instead) };
        menu.setSelectedRowIndex(instead);
        return moved;
    }

    int rateOf(const QString& row) { return int(TextRules::numberValue(row)); }

    int channelsOf(const QString& row)
    {
        return ModelTables::audioChannelsValue(row).section(u' ', 0, 0).toInt();
    }

} // namespace

std::optional<Moved> offerRates(PopupMenu& menu, const QList<int>& rates)
{
    const auto takes = [&rates](const QString& row) {
        const int rate = rateOf(row);
        return rates.isEmpty() || rate <= 0 || rates.contains(rate);
    };
    return offer(menu, takes, [&rates, &menu](const PopupMenu&) {
        const int wanted = rateOf(menu.rowText(menu.SelectedRowIndex()));
        const int nearest = FFmpegCapabilities::nearestSampleRate(rates, wanted);
        for (int row = 0; row < menu.rowCount(); ++row)
            if (menu.rowVisible(row) && rateOf(menu.rowText(row)) == nearest)
                return row;
        // The encoder's nearest rate is not among the rows: the nearest row shown.
        int best = -1;
        for (int row = 0; row < menu.rowCount(); ++row) {
            const int rate = rateOf(menu.rowText(row));
            if (menu.rowVisible(row) && rate > 0
                && (best < 0 || std::abs(rate - wanted) < std::abs(rateOf(menu.rowText(best)) - wanted)))
                best = row;
        }
        return best;
    });
}

std::optional<Moved> offerChannels(PopupMenu& menu, int mostChannels)
{
    const auto takes = [mostChannels](const QString& row) {
        return mostChannels <= 0 || channelsOf(row) <= mostChannels;
    };
    return offer(menu, takes, [](const PopupMenu& shown) {
        int best = -1;
        for (int row = 0; row < shown.rowCount(); ++row) {
            const int channels = channelsOf(shown.rowText(row));
            if (shown.rowVisible(row) && channels > 0 && (best < 0 || channels > channelsOf(shown.rowText(best))))
                best = row;
        }
        return best;
    });
}

std::optional<Moved> offerPixelFormats(PopupMenu& menu, const QStringList& formats)
{
    const auto takes = [&formats](const QString& row) {
        return formats.isEmpty() || TextRules::equals(row, u"Default") || formats.contains(row.toLower());
    };
    return offer(menu, takes, [](const PopupMenu& shown) { return shown.findRow(QStringLiteral("Default")); });
}

} // namespace EncoderRows
