#pragma once

#include "framework/runtime/CObject.h"

#include <QString>
#include <QStringList>

// A zip file handled through the outside archiver "7za": listing, extracting one entry and
// adding a file are each one run of it, judged from what it prints. The archiver is looked
// up in the given program folder first, then on PATH. No file is held open between calls.
class CZipArchive : public CObject
{
public:
    enum eTYP_ARCHIWUM : int {
        Odczyt = 0,     // read an existing archive
        Nowe = 1,       // start a new archive (an existing file is deleted)
    };

    // folder: the folder that holds the archiver (the program folder).
    explicit CZipArchive(const QString& folderArchiwizatora);
    ~CZipArchive() override = default;

    // Prepares the archive at path. False when path names no file (kind Nowe too: the path still
    // serves AddNewFile, which creates the archive). Nowe deletes the file (false when it cannot).
    // Odczyt lists the archive: false when the archiver cannot run or the archive holds no file.
    bool Open(const QString& path, eTYP_ARCHIWUM typ);
    int GetNoEntries() const { return static_cast<int>(m_pliki.size()); }
    // Name of the file entry at index, with its folders inside the archive; empty outside the list.
    QString GetFileName(int index) const;
    // Names of the folder entries.
    QStringList GetFolderNames() const { return m_foldery; }
    // Extracts the file entry at index into folder (the archive's folder when empty), with its
    // folders inside the archive (keepFolders) or straight into folder, then renames it to
    // newName when one is given. True only when the file is there afterwards. An index past the
    // end gives false, a negative one raises CInvalidArgumentException. An entry whose name is
    // absolute or climbs with ".." is refused.
    bool ExtractFile(int index, const QString& folder, bool keepFolders, const QString& newName = QString());
    // Adds the file (stored under its bare name when the path is absolute), creating the archive
    // if needed; true when the archiver reports success.
    bool AddNewFile(const QString& filePath);
    bool CloseFile() { return true; }

    // The archiver program used: "7za" in the program folder when it is there, else from PATH.
    QString GetArchiverPath() const;
    // Reads the archiver's technical listing ("Path = " then "Folder = +/-" per entry; CR LF or
    // LF line ends) into the entry lists, last entry first.
    void ParseListing(const QString& listing);

private:
    bool RunArchiver(const QStringList& arguments, QString& output) const;

    QString m_sciezka;
    QString m_folder;
    eTYP_ARCHIWUM m_typ = Odczyt;
    QStringList m_pliki;
    QStringList m_foldery;
    QString m_folderArchiwizatora;
};
