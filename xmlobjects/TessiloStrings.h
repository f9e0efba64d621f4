#pragma once

// The library's own texts (ids 2000-2012): grid captions, list and filter texts. A text the
// program's resources hold under the same id takes precedence.

#include <QString>

namespace Tessilo {

QString Tekst(int id); // empty for an id the library does not know

} // namespace Tessilo
