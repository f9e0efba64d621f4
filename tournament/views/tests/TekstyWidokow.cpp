#include "TekstyWidokow.h"

#include "framework/resources/CResourceRegistry.h"

#include <QFile>
#include <QHash>
#include <QString>

void ZaladujTekstyProgramu()
{
    QFile plik(QStringLiteral(KORVEX_STRINGS_TSV));
    if (!plik.open(QIODevice::ReadOnly)) {
        return;
    }
    QHash<int, QString> teksty;
    const QStringList linie = QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'));
    for (const QString& linia : linie) {
        if (linia.startsWith(QLatin1Char('#')) || linia.trimmed().isEmpty()) {
            continue;
        }
        const qsizetype tab = linia.indexOf(QLatin1Char('\t'));
        const qsizetype od = linia.indexOf(QLatin1Char('"'));
        const qsizetype doo = linia.lastIndexOf(QLatin1Char('"'));
        if (tab < 0 || od < 0 || doo <= od) {
            continue;
        }
        QString tekst = linia.mid(od + 1, doo - od - 1);
        tekst.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\t"), QStringLiteral("\t"));
        tekst.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        teksty.insert(linia.left(tab).toInt(), tekst);
    }
    CResourceRegistry::Instance().AddStrings(teksty);
}
