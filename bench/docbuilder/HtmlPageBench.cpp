// Building and rendering a big report page: a standings-like table of 1,000 rows and 15
// columns with a header row, column widths, alignments and style classes.
#include "docbuilder/html/CHTMLDokument.h"
#include "docbuilder/html/CHTMLTabela.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 1000;
constexpr int kColumns = 15;

// The caller owns the returned page and deletes it.
CHTMLDokument* BuildPage()
{
    auto* page = new CHTMLDokument(QString::fromUtf8("Mistrzostwa Polski – klasyfikacja końcowa"));
    auto* table = new CHTMLTabela;
    // There is one extra row so that row 0 holds the header and data rows run from 1 to kRows.
    table->NowyRozmiarTabeli(kRows + 1, kColumns);
    table->SetWierszNaglowkowy(0);
    for (int c = 0; c < kColumns; ++c) {
        // Header cells hold script markup rather than plain text, so rendering goes through that
        // content.
        table->SetElement(0, c, QStringLiteral("<script>Tr(\"Col %1\",\"\");</script>").arg(c));
        table->SetSzerokoscKolumny(c, static_cast<quint16>(40 + c));
        table->SetWyrownanieKolumny(c, c == 1 ? eWYROWNANIE::Left : eWYROWNANIE::Center);
    }
    for (int r = 1; r <= kRows; ++r) {
        table->SetKlasaStyliDoWiersza(r, r % 2 ? QStringLiteral("odd") : QStringLiteral("even"));
        table->SetElement(r, 0, QString::number(r));
        table->SetElement(r, 1, QString::fromUtf8("Zawodnik Łukasz %1").arg(r));
        for (int c = 2; c < kColumns; ++c) {
            // Cells range from 0.0 to 11.0 in half steps: r = 1, c = 2 gives 9 % 23 * 0.5 = 4.5.
            table->SetElement(r, c, QString::number((r * 7 + c) % 23 * 0.5, 'f', 1));
        }
    }
    table->SetFrame(eTABLE_FRAME::Box, 1);
    table->SetWyrowanie(eWYROWNANIE::Center);
    page->SetBody(table);
    return page;
}

void BM_BuildTablePage(benchmark::State& state)
{
    // Each iteration both builds and deletes a page, so the timing covers construction and
    // teardown.
    for (auto _ : state) {
        CHTMLDokument* page = BuildPage();
        benchmark::DoNotOptimize(page);
        delete page;
    }
}
BENCHMARK(BM_BuildTablePage)->Unit(benchmark::kMillisecond);

void BM_RenderTablePageHtml(benchmark::State& state)
{
    // The page is built once outside the loop, so only GetHTML is timed.
    CHTMLDokument* page = BuildPage();
    qsizetype size = 0;
    for (auto _ : state) {
        const QString html = page->GetHTML();
        size = html.size();
        benchmark::DoNotOptimize(html.constData());
    }
    // The counter reports the length of the last rendered page.
    state.counters["chars"] = static_cast<double>(size);
    delete page;
}
BENCHMARK(BM_RenderTablePageHtml)->Unit(benchmark::kMillisecond);

void BM_RenderTablePageText(benchmark::State& state)
{
    // As above, only GetTXT is timed.
    CHTMLDokument* page = BuildPage();
    for (auto _ : state) {
        const QString text = page->GetTXT();
        benchmark::DoNotOptimize(text.constData());
    }
    delete page;
}
BENCHMARK(BM_RenderTablePageText)->Unit(benchmark::kMillisecond);

} // namespace
