#pragma once

#include <QMutex>
#include <QString>
#include <QVariant>

// The program's settings: named sections of named values under the key "VAZ", kept in an INI
// file (by default <user config folder>/VAZ/KorvexPro.ini). One per file; the program uses
// Instance(), tests construct their own on a temporary file. Safe to call from any thread.
//
// Section and value names are compared case-insensitively, so "Settings" and "settings" are one
// section. A name already in the file keeps its spelling there (a write under "settings" goes
// into an existing [Settings]); a name not yet in the file is written as the caller spelled
// it. Should a hand-edited file hold a section in several spellings, the exact spelling is
// searched first, then the others, and a value is read and rewritten where it was found. Names that are empty or hold '/' or '\' are refused
// (reads give the default, writes fail), since the INI layer would take them for paths.
class CProfile
{
public:
    // An empty path means DefaultPath().
    explicit CProfile(const QString& iniPath = QString());

    // The program's own profile.
    static CProfile& Instance();
    static QString DefaultPath();
    QString GetPath() const;

    QString GetProfileString(const QString& section, const QString& entry, const QString& def = {}) const;
    // The value read as a decimal int (blanks around it allowed); anything else gives 'def'.
    int GetProfileInt(const QString& section, const QString& entry, int def) const;

    // False when the file cannot be written; the value is then not kept.
    bool WriteProfileString(const QString& section, const QString& entry, const QString& value);
    bool WriteProfileInt(const QString& section, const QString& entry, int value);

private:
    bool Write(const QString& section, const QString& entry, const QVariant& value);

    QString m_path;
    mutable QMutex m_mutex;    // one lookup-then-write at a time
};
