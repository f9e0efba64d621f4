/*
 * Each constructor passes its message to the base, which keeps it as a QString for Message() and
 * converts it to UTF-8 for std::runtime_error's what().
 */
#include "framework/core/CException.h"

CException::CException(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

CInvalidArgumentException::CInvalidArgumentException(const QString& message)
    : CException(message)
{
}

CEndOfFileException::CEndOfFileException(const QString& message)
    : CException(message)
{
}

CFormatException::CFormatException(const QString& message)
    : CException(message)
{
}

CArchiveException::CArchiveException(const QString& message)
    : CException(message)
{
}
