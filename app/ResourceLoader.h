#pragma once

#include <QString>

// Start-up binding of the resource library: loads libOrvanne.so from the program folder by
// file name and lets it register its strings, lists, templates and images. The library is
// never unloaded; it stays until the process ends.
class CResourceLoader
{
public:
    static QString LibraryPath(const QString& programFolder);

    // True when the library was loaded and registered its contents; otherwise error says why.
    static bool Load(const QString& programFolder, QString& error);

    // The plain message shown when the library is missing (it cannot come from the library).
    static QString FailureMessage(const QString& error);
};
