// Fuzz target of the tournament-file readers: every input is read as an individual and as a
// team file; what reads must write and read again.

#include "app/files/CPlikTurnieju.h"
#include "tournament/model/CTurniej.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {
std::unique_ptr<CTurniej> Czytaj(const QByteArray& bajty, const QString& nazwa, bool druzynowy)
{
    QByteArray kopia = bajty;
    QBuffer bufor(&kopia);
    bufor.open(QIODevice::ReadOnly);
    QString wersja;
    QString blad;
    auto t = CPlikTurnieju::Wczytaj(bufor, nazwa, druzynowy, wersja, blad);
    if (t == nullptr && blad.isEmpty()) {
        std::abort(); // a failure must say why
    }
    return t;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    const QByteArray bajty(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    for (bool druzynowy : { false, true }) {
        const QString nazwa = druzynowy ? QStringLiteral("f.sdw") : QStringLiteral("f.vaz");
        auto t = Czytaj(bajty, nazwa, druzynowy);
        if (t == nullptr) {
            continue;
        }
        QBuffer zapis;
        zapis.open(QIODevice::WriteOnly);
        CPlikTurnieju::Zapisz(zapis, nazwa, *t);
        if (Czytaj(zapis.data(), nazwa, druzynowy) == nullptr) {
            std::abort(); // a file this program wrote must read
        }
    }
    return 0;
}
