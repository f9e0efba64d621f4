/*
 * Looks up the library's texts by id: a string the resource registry holds under that id wins,
 * otherwise the built-in English table is searched, and an id found in neither gives an empty
 * string.
 */
#include "xmlobjects/TessiloStrings.h"

#include "framework/resources/CResourceRegistry.h"

namespace {

struct SText
{
    int id;
    const char* text;
};

constexpr SText kTexts[] = {
    { 2000, "Property name" },
    { 2001, "Value" },
    { 2002, "Elements count" },
    { 2003, "All files" },
    { 2004, "Wrong date" },
    { 2005, "Yes" },
    { 2006, "No" },
    { 2007, "Read from file" },
    { 2008, "Write to file" },
    { 2009, "Other" },
    { 2010, "Default" },
    { 2011, "Font" },
    { 2012, "Unable to open file %s." },
};

} // namespace

namespace Tessilo {

QString Tekst(int id)
{
    const CResourceRegistry& registry = CResourceRegistry::Instance();
    if (registry.HasString(id)) {
        return registry.GetString(id);
    }
    // A linear scan is enough for the thirteen entries, ids 2000 to 2012.
    for (const SText& t : kTexts) {
        if (t.id == id) {
            return QString::fromUtf8(t.text);
        }
    }
    return {};
}

} // namespace Tessilo
