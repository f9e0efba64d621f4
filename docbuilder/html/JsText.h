#pragma once

// Text put between double quotes of a script string in a page: backslashes, double quotes
// and line ends escaped, and "</script" broken so that it cannot end the script element.
// Plain texts come out unchanged apart from their double quotes.

#include <QString>

namespace Pindrel::Detail {

QString EscapeJsString(const QString& text);

} // namespace Pindrel::Detail
