#include "core/KeyTextStore.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

// A document of 1,000 entries with values of ordinary length.
QString thousandKeyDocument(QStringList* searchTexts)
{
    KeyTextStore::Writer writer;
    for (int i = 0; i < 1000; ++i) {
        const QString name = QStringLiteral("AdvancedOption_Setting") + QString::number(i);
        writer.addText(name, QStringLiteral("value number ") + QString::number(i * 7));
        searchTexts->append(name + QLatin1Char(' '));
    }
    return writer.finish();
}

} // namespace

// Reading a preset-sized file: fold it once, then look up every key.
static void BM_KeyTextLookupEveryKey(benchmark::State& state)
{
    QStringList searchTexts;
    const QString text = thousandKeyDocument(&searchTexts);
    for (auto _ : state) {
        const KeyTextStore::Document doc(text);
        qsizetype total = 0;
        for (const QString& search : searchTexts)
            total += doc.getKeyString(search).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * searchTexts.size());
}
BENCHMARK(BM_KeyTextLookupEveryKey)->Unit(benchmark::kMillisecond);
