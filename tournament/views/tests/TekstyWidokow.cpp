#include "TekstyWidokow.h"

#include "framework/resources/CResourceRegistry.h"
#include "resources/CResourceTables.h"

#include <QFile>
#include <QHash>
#include <QString>

void ZaladujTekstyProgramu()
{
    QFile plik(QStringLiteral(KORVEX_STRINGS_TSV));
    if (!plik.open(QIODevice::ReadOnly)) {
        return;
    }
    // Read by the resource library's own reader, so the texts are those the program shows.
    QHash<int, QString> teksty;
    QString blad;
    if (CResourceTables::ParseStrings(QString::fromUtf8(plik.readAll()), teksty, blad)) {
        CResourceRegistry::Instance().AddStrings(teksty);
    }
}
