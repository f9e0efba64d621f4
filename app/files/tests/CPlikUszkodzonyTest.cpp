#include "PlikTestowy.h"

#include "tournament/model/SZmienneGlobalne.h"
#include "tournament/views/CUstawieniaWidoku.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace PlikTestowy;

namespace {
// Reading fails cleanly: no tournament, a reason, and the program-wide word left alone.
void OczekujBledu(const QByteArray& bajty, const QString& nazwa, bool druzynowy)
{
    const quint64 slowo = SZmienneGlobalne::iTmpSerializeWersjaPlikuSWS;
    QString wersja = QStringLiteral("untouched");
    QString blad;
    EXPECT_EQ(Wczytaj(bajty, nazwa, druzynowy, &wersja, &blad), nullptr);
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_EQ(wersja, QStringLiteral("untouched"));
    EXPECT_EQ(SZmienneGlobalne::iTmpSerializeWersjaPlikuSWS, slowo);
}
} // namespace

// A full file cut at every byte of its header, blocks and first records, then at every 31st
// byte (the view settings and the lists repeat the same few layouts); each half of a file is
// one test, so that the halves run side by side.
class CPlikUciety : public testing::TestWithParam<std::tuple<bool, int>>
{
protected:
    static const QByteArray& Plik(bool druzynowy)
    {
        static const QByteArray pliki[2] = { Zapisz(*Pelny(false, 3, 11), QStringLiteral("t.vaz")),
            Zapisz(*Pelny(true, 3, 11), QStringLiteral("t.sdw")) };
        return pliki[druzynowy ? 1 : 0];
    }
};

TEST_P(CPlikUciety, FailsCleanly)
{
    const auto [druzynowy, czesc] = GetParam();
    const QString nazwa = druzynowy ? QStringLiteral("t.sdw") : QStringLiteral("t.vaz");
    const QByteArray& plik = Plik(druzynowy);
    ASSERT_NE(Wczytaj(plik, nazwa, druzynowy), nullptr);
    const int od = plik.size() * czesc / 2;
    const int doKonca = plik.size() * (czesc + 1) / 2;
    constexpr int kKazdyBajtDo = 1200;
    constexpr int kKrok = 31;
    for (int dlugosc = od; dlugosc < doKonca; dlugosc += dlugosc < kKazdyBajtDo ? 1 : kKrok) {
        if (Wczytaj(plik.left(dlugosc), nazwa, druzynowy) != nullptr) {
            ADD_FAILURE() << "a file cut at byte " << dlugosc << " of " << plik.size() << " was read";
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    CPlikTurniejuUszkodzony, CPlikUciety, testing::Combine(testing::Bool(), testing::Range(0, 2)));

// A small file with every block and every collection of the file in it, cut at every byte:
// two players (or two teams of two) and one round, one view with its columns. Each cut costs a
// fresh tournament, so the cuts are dealt out to two tests that run side by side.
class CMalyPlikUciety : public testing::TestWithParam<std::tuple<bool, int>>
{
public:
    static constexpr int kCzesci = 2;

protected:
    static QByteArray Plik(bool druzynowy)
    {
        auto t = Pelny(druzynowy, 2, 1, 2);
        QList<CUstawieniaWidoku*>& widoki = t->GetListaUstawienWidokow();
        qDeleteAll(widoki.begin() + 1, widoki.end());
        widoki.resize(1);
        return Zapisz(*t, druzynowy ? QStringLiteral("t.sdw") : QStringLiteral("t.vaz"));
    }
};

TEST_P(CMalyPlikUciety, FailsCleanlyAtEveryByte)
{
    const auto [druzynowy, czesc] = GetParam();
    const QString nazwa = druzynowy ? QStringLiteral("t.sdw") : QStringLiteral("t.vaz");
    const QByteArray plik = Plik(druzynowy);
    ASSERT_NE(Wczytaj(plik, nazwa, druzynowy), nullptr);
    for (int dlugosc = czesc; dlugosc < plik.size(); dlugosc += kCzesci) {
        if (Wczytaj(plik.left(dlugosc), nazwa, druzynowy) != nullptr) {
            ADD_FAILURE() << "a file cut at byte " << dlugosc << " of " << plik.size() << " was read";
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CPlikTurniejuUszkodzony, CMalyPlikUciety,
    testing::Combine(testing::Bool(), testing::Range(0, CMalyPlikUciety::kCzesci)));

TEST(CPlikTurniejuUszkodzony, ForeignAndDamagedFilesAreRefused)
{
    auto t = Pelny(false, 5, 3);
    const QByteArray plik = Zapisz(*t, QStringLiteral("t.vaz"));

    // High bits this reader does not know: their blocks could not be skipped.
    auto nowszy = Nowy(false);
    nowszy->GetUstawieniaPliku().iWersjaPliku = 0x0003FFFFFFFFFFF0ull;
    OczekujBledu(Zapisz(*nowszy, QStringLiteral("n.vaz")), QStringLiteral("n.vaz"), false);

    OczekujBledu(plik + QByteArray(1, '\0'), QStringLiteral("t.vaz"), false); // data after the end
    OczekujBledu(plik, QStringLiteral("t.sdw"), true); // an individual file read as a team file
    OczekujBledu(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), QStringLiteral("x.vaz"), false);
    OczekujBledu(QByteArray(), QStringLiteral("x.vaz"), false);

    QByteArray wielkaLiczba = Zapisz(*Nowy(false), QStringLiteral("t.vaz")); // 65836 rounds claimed
    wielkaLiczba[16] = '\x2C';
    wielkaLiczba[17] = '\x01';
    wielkaLiczba[18] = '\x01';
    OczekujBledu(wielkaLiczba, QStringLiteral("t.vaz"), false);

    QRandomGenerator los(11);
    for (int proba = 0; proba < 200; ++proba) {
        QByteArray smieci = plik;
        for (int i = 0; i < 4; ++i) {
            smieci[los.bounded(smieci.size())] = static_cast<char>(los.bounded(256));
        }
        // Damaged bytes may still form a readable file; what counts is a clean outcome.
        QString blad;
        auto w = Wczytaj(smieci, QStringLiteral("t.vaz"), false, nullptr, &blad);
        EXPECT_TRUE(w != nullptr || !blad.isEmpty());
    }
}

// Seeds of the fuzzing corpus: with KORVEX_FILES_SEEDS set to a folder, the files the tests
// build are written there.
TEST(CPlikTurniejuUszkodzony, SeedsForFuzzing)
{
    const QString folder = qEnvironmentVariable("KORVEX_FILES_SEEDS");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "KORVEX_FILES_SEEDS not set";
    }
    auto zapisz = [&](const QString& nazwa, CTurniej& t) {
        QFile plik(folder + QLatin1Char('/') + nazwa);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(Zapisz(t, nazwa));
    };
    zapisz(QStringLiteral("nowy.vaz"), *Nowy(false));
    zapisz(QStringLiteral("nowy.sdw"), *Nowy(true));
    zapisz(QStringLiteral("pelny.vaz"), *Pelny(false, 5, 3));
    zapisz(QStringLiteral("pelny.sdw"), *Pelny(true, 3, 2));
    zapisz(QStringLiteral("pelny.sdwx"), *Pelny(true, 3, 2));
    zapisz(QStringLiteral("druzyny5r5.sdw"), *Pelny(true, 5, 5)); // a forfeited match, board forfeits, byes
    for (quint64 slowo : { 0xF0ull, 0x00FFFFF0ull, 0xFFFEFFF0ull, 0x00000004FFFFFFF0ull }) {
        auto t = Pelny(false, 3, 2);
        t->GetUstawieniaPliku().iWersjaPliku = slowo;
        zapisz(QStringLiteral("stary%1.vaz").arg(slowo, 0, 16), *t);
        auto d = Pelny(true, 2, 1);
        d->GetUstawieniaPliku().iWersjaPliku = slowo;
        zapisz(QStringLiteral("stary%1.sdw").arg(slowo, 0, 16), *d);
    }
}

// Files kept from fuzzing: each is read as both kinds; what reads must write and read again.
TEST(CPlikTurniejuUszkodzony, FuzzCorpusReplays)
{
    const QDir katalog(QStringLiteral(TEST_DATA_DIR "/corpus"));
    const QStringList pliki = katalog.entryList(QDir::Files);
    EXPECT_FALSE(pliki.isEmpty());
    for (const QString& nazwaPliku : pliki) {
        SCOPED_TRACE(nazwaPliku.toStdString());
        QFile plik(katalog.filePath(nazwaPliku));
        ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
        const QByteArray bajty = plik.readAll();
        for (bool druzynowy : { false, true }) {
            const QString nazwa = druzynowy ? QStringLiteral("f.sdw") : QStringLiteral("f.vaz");
            auto t = Wczytaj(bajty, nazwa, druzynowy);
            if (t != nullptr) {
                EXPECT_NE(Wczytaj(Zapisz(*t, nazwa), nazwa, druzynowy), nullptr);
            }
        }
    }
}
