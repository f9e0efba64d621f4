#pragma once

// The Pindrel library's access to the string table of the resource library. It lives in a
// namespace of its own: the tournament library has a Tl of the same shape.

#include <QString>

namespace Pindrel {

// The text of string id; empty when the string table has none.
QString Tl(int id);

// String id used as a printf-style format with text as its one argument ("%s" takes it; a
// format that asks for something else never misbehaves, see Text::Format).
QString Tl(int id, const QString& text);

} // namespace Pindrel
