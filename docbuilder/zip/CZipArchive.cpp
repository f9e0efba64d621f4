/*
 * Drives a zip file through runs of an outside archiver program, one run per listing, extraction
 * or addition, and judges each run by the text it prints. Open records the archive path, its
 * folder and the kind. For reading, Open also fills the file and folder entry lists by parsing the
 * archiver's technical listing. ExtractFile and AddNewFile then work from that recorded path, so
 * Open must come first. Indexes given to GetFileName and ExtractFile count into the file list in
 * the order ParseListing built it.
 */
#include "docbuilder/zip/CZipArchive.h"

#include "docbuilder/text/FileHelpers.h"
#include "docbuilder/text/ProcessHelpers.h"
#include "framework/core/CException.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

namespace {

const QString kArchiver = QStringLiteral("7za");
const QLatin1StringView kSukces("is Ok");

// An entry name that could land outside the target folder.
bool IsUnsafeEntry(const QString& name)
{
    // Refused are empty names, names starting with a slash or backslash, and names whose second
    // character is a colon, as in "C:x".
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))
        || (name.size() >= 2 && name.at(1) == QLatin1Char(':'))) {
        return true;
    }
    // Backslashes become slashes first so both separators are checked: "a\..\b" splits into a, ..,
    // b and is refused, while a part such as "..." is not.
    const QStringList parts = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return parts.contains(QStringLiteral(".."));
}

QString WithSeparator(const QString& folder)
{
    // An empty folder comes back unchanged, so the name appended to it stays a relative path;
    // "out" becomes "out/".
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) {
        return folder;
    }
    return folder + QLatin1Char('/');
}

// Moves from to to, replacing an existing file.
bool MoveReplacing(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

CZipArchive::CZipArchive(const QString& folderArchiwizatora)
    : m_folderArchiwizatora(folderArchiwizatora)
{
}

QString CZipArchive::GetArchiverPath() const
{
    // The copy in the given folder wins only when it is an executable regular file; otherwise PATH
    // is searched, and when that finds nothing the bare name is handed to the process runner.
    if (!m_folderArchiwizatora.isEmpty()) {
        const QString local = WithSeparator(m_folderArchiwizatora) + kArchiver;
        const QFileInfo info(local);
        if (info.isFile() && info.isExecutable()) {
            return local;
        }
    }
    const QString onPath = QStandardPaths::findExecutable(kArchiver);
    return onPath.isEmpty() ? kArchiver : onPath;
}

bool CZipArchive::RunArchiver(const QStringList& arguments, QString& output) const
{
    return ExecAndProcessOutput(GetArchiverPath(), arguments, output);
}

bool CZipArchive::Open(const QString& path, eTYP_ARCHIWUM typ)
{
    // State is reset before any check, so a failed Open keeps no entries of an earlier archive.
    m_sciezka = path;
    m_typ = typ;
    m_pliki.clear();
    m_foldery.clear();
    m_folder.clear();
    if (!FileExist(path)) {
        return false;
    }
    m_folder = GetFileFolder(path);
    if (typ == Nowe) {
        return QFile::remove(path);
    }
    if (typ != Odczyt) {
        return false;
    }
    QString output;
    // "--" ends the switches, so a name starting with "-" or "@" stays a name.
    if (!RunArchiver({QStringLiteral("l"), QStringLiteral("-tzip"), QStringLiteral("-slt"), QStringLiteral("-y"),
                      QStringLiteral("--"), path},
                     output)) {
        return false;
    }
    ParseListing(output);
    // An archive holding only folders fills the folder list yet returns false.
    return !m_pliki.isEmpty();
}

void CZipArchive::ParseListing(const QString& listing)
{
    // Each entry's Path line sets current and the Folder line after it files the entry; a Path
    // line with no Folder line after it is overwritten by the next one. Prepending reverses the
    // order: a listing of a.txt, dir, dir/b.txt gives files [dir/b.txt, a.txt] and folders [dir].
    static const QLatin1StringView kPath("Path = ");
    QString current;
    const QStringList lines = listing.split(QLatin1Char('\n'));
    for (QString line : lines) {
        // Dropping the CR lets "Folder = -\r" match and keeps it off the end of names.
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (line.startsWith(kPath)) {
            current = line.mid(kPath.size());
        } else if (line.startsWith(QLatin1StringView("Folder = +"))) {
            if (!current.isEmpty()) {
                m_foldery.prepend(current);
            }
            // Clearing current makes a second Folder line without a new Path line add nothing.
            current.clear();
        } else if (line.startsWith(QLatin1StringView("Folder = -"))) {
            if (!current.isEmpty()) {
                m_pliki.prepend(current);
            }
            current.clear();
        }
    }
}

QString CZipArchive::GetFileName(int index) const
{
    return index >= 0 && index < m_pliki.size() ? m_pliki.at(index) : QString();
}

bool CZipArchive::ExtractFile(int index, const QString& folder, bool keepFolders, const QString& newName)
{
    if (index < 0) {
        throw CInvalidArgumentException(QStringLiteral("zip entry %1 does not exist").arg(index));
    }
    if (index >= m_pliki.size()) {
        return false;
    }
    const QString entry = m_pliki.at(index);
    if (IsUnsafeEntry(entry)) {
        return false;
    }
    // m_folder is empty when Open failed on a missing file, so the target then stays relative.
    const QString target = WithSeparator(folder.isEmpty() ? m_folder : folder);
    QString output;
    // "x" recreates the entry's folders under target and "e" drops them; the output folder is
    // joined to "-o" with no space.
    if (!RunArchiver({keepFolders ? QStringLiteral("x") : QStringLiteral("e"), QStringLiteral("-y"),
                      QStringLiteral("-tzip"), QStringLiteral("-o") + target, QStringLiteral("--"), m_sciezka, entry},
                     output)) {
        return false;
    }
    // The archiver reports success even when the entry was not found; the file must be there.
    const QString extracted = target + (keepFolders ? entry : GetFileNameOnly(entry));
    if (!output.contains(kSukces) || !FileExist(extracted)) {
        return false;
    }
    if (!newName.isEmpty()) {
        const QString wanted = target + newName;
        // Comparing absolute paths skips the move when newName resolves to the extracted file
        // itself. Example: target "out/", entry "dir/b.txt", keepFolders false, newName "c.txt"
        // moves out/b.txt to out/c.txt.
        if (QFileInfo(wanted).absoluteFilePath() != QFileInfo(extracted).absoluteFilePath()
            && !MoveReplacing(extracted, wanted)) {
            return false;
        }
    }
    return true;
}

bool CZipArchive::AddNewFile(const QString& filePath)
{
    QString output;
    // Uses the path stored by Open; after Open with Nowe that file is gone, so this run creates
    // it.
    return RunArchiver({QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("--"), m_sciezka, filePath},
                       output)
        && output.contains(kSukces);
}
