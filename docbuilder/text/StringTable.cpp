/*
 * Maps ids to texts of the resource registry. The two-argument form formats the found text with
 * the given argument through Text::Format, so an unknown id gives an empty result in both forms.
 */
#include "docbuilder/text/StringTable.h"

#include "framework/resources/CResourceRegistry.h"
#include "framework/text/Format.h"

namespace Pindrel {

QString Tl(int id)
{
    return CResourceRegistry::Instance().GetString(id);
}

QString Tl(int id, const QString& text)
{
    return Text::Format(Tl(id), text);
}

} // namespace Pindrel
