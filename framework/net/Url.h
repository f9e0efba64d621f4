#pragma once

// Helpers for the addresses the program builds by joining a base address, a script path and
// query values.

#include <QByteArray>
#include <QString>

namespace Url {

// A text for use as one query value or one path segment: its UTF-8 bytes, every byte other than
// A-Z a-z 0-9 - . _ ~ written as %XX (uppercase hex). "a b&c" gives "a%20b%26c".
QString EncodeQueryValue(const QString& value);

// The bytes handed to the transfer library for an address: spaces and non-ASCII characters are
// percent-encoded (as UTF-8), everything else, including existing %XX escapes, stays. An address
// with a control character (a line break could smuggle a header or command) is refused: the
// result is empty and `error` says why.
QByteArray ToTransferUrl(const QString& url, QString* error = nullptr);

} // namespace Url
