#include "framework/settings/CProfile.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

namespace {

bool IsValidName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\');
}

// The names in the file that match 'wanted' ignoring case, the exact spelling first.
QStringList MatchingNames(const QStringList& names, const QString& wanted)
{
    QStringList matches;
    for (const QString& name : names) {
        if (name == wanted) {
            matches.prepend(name);
        } else if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            matches.append(name);
        }
    }
    return matches;
}

// Where a value lives: the section and entry names as spelled in the file. A file edited by
// hand may hold one section in several spellings; the first that has the entry wins.
struct SLocation
{
    QString section;
    QString entry;
    bool found = false;
};

SLocation Locate(QSettings& settings, const QString& section, const QString& entry)
{
    const QStringList groups = MatchingNames(settings.childGroups(), section);
    for (const QString& group : groups) {
        settings.beginGroup(group);
        const QStringList keys = MatchingNames(settings.childKeys(), entry);
        settings.endGroup();
        if (!keys.isEmpty()) {
            return {group, keys.first(), true};
        }
    }
    return {groups.isEmpty() ? section : groups.first(), entry, false};
}

// The stored text of a value. An unquoted value with commas, written by hand, reads as a list.
std::optional<QString> ReadValue(const QString& path, const QString& section, const QString& entry)
{
    if (!IsValidName(section) || !IsValidName(entry)) {
        return std::nullopt;
    }
    QSettings settings(path, QSettings::IniFormat);
    const SLocation location = Locate(settings, section, entry);
    if (!location.found) {
        return std::nullopt;
    }
    settings.beginGroup(location.section);
    const QVariant value = settings.value(location.entry);
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1String(", "));
    }
    return value.toString();
}

} // namespace

CProfile::CProfile(const QString& iniPath)
    : m_path(iniPath.isEmpty() ? DefaultPath() : iniPath)
{
}

CProfile& CProfile::Instance()
{
    static CProfile profile;
    return profile;
}

QString CProfile::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String("/VAZ/KorvexPro.ini");
}

QString CProfile::GetPath() const
{
    return m_path;
}

QString CProfile::GetProfileString(const QString& section, const QString& entry, const QString& def) const
{
    QMutexLocker lock(&m_mutex);
    return ReadValue(m_path, section, entry).value_or(def);
}

int CProfile::GetProfileInt(const QString& section, const QString& entry, int def) const
{
    QMutexLocker lock(&m_mutex);
    const std::optional<QString> text = ReadValue(m_path, section, entry);
    if (!text) {
        return def;
    }
    bool ok = false;
    const int value = text->trimmed().toInt(&ok, 10);
    return ok ? value : def;
}

bool CProfile::WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    return Write(section, entry, value);
}

bool CProfile::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    return Write(section, entry, value);
}

bool CProfile::Write(const QString& section, const QString& entry, const QVariant& value)
{
    if (!IsValidName(section) || !IsValidName(entry)) {
        return false;
    }
    QMutexLocker lock(&m_mutex);
    QSettings settings(m_path, QSettings::IniFormat);
    const SLocation location = Locate(settings, section, entry);
    settings.beginGroup(location.section);
    settings.setValue(location.entry, value);
    settings.endGroup();
    settings.sync();
    // A format error only says that damaged lines of the old file were dropped on rewriting.
    return settings.status() != QSettings::AccessError;
}
