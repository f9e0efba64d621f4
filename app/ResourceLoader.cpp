/*
 * Loads the resource library from the program folder, looks up its registration entry by name and
 * calls it once. Any step that fails fills error and returns false, and FailureMessage wraps that
 * text in a fixed message that does not depend on the library.
 */
#include "app/ResourceLoader.h"

#include <QLibrary>

namespace
{
// Name and signature of the library's entry (see resources/OrvanneEntry.h).
const char* const kEntryName = "OrvanneRegisterResources";
using FRegister = int (*)();
} // namespace

QString CResourceLoader::LibraryPath(const QString& programFolder)
{
    return programFolder + QStringLiteral("/libOrvanne.so");
}

bool CResourceLoader::Load(const QString& programFolder, QString& error)
{
    // A QLibrary object does not unload on destruction: the library stays loaded.
    QLibrary library(LibraryPath(programFolder));
    if (!library.load()) {
        error = library.errorString();
        return false;
    }
    // resolve gives null when the library has no symbol of that name, which the check below
    // reports.
    auto entry = reinterpret_cast<FRegister>(library.resolve(kEntryName));
    if (entry == nullptr) {
        error = QStringLiteral("%1 has no entry %2").arg(library.fileName(), QString::fromLatin1(kEntryName));
        return false;
    }
    // Only a positive return from the entry counts as success; zero or a negative value is
    // reported as broken tables.
    if (entry() <= 0) {
        error = QStringLiteral("%1 holds broken resource tables").arg(library.fileName());
        return false;
    }
    return true;
}

QString CResourceLoader::FailureMessage(const QString& error)
{
    return QStringLiteral("KorvexPro cannot start: its resource library libOrvanne.so could not be loaded.\n\n%1")
        .arg(error);
}
