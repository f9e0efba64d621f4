#pragma once

// The platform's exceptions. The kinds that reach callers: an index outside an array, the end
// of an archive's data, data that cannot be what it claims to be (a bad format), and an
// archive that cannot do what it is asked (wrong direction, a device that refuses the bytes).

#include <QString>

#include <stdexcept>

// Base of every exception the platform layer raises; carries a readable message.
class CException : public std::runtime_error
{
public:
    explicit CException(const QString& message);

    QString Message() const { return m_message; }

private:
    QString m_message;
};

// An index or argument outside the allowed range (arrays, setters by index).
class CInvalidArgumentException : public CException
{
public:
    explicit CInvalidArgumentException(const QString& message = QStringLiteral("invalid argument"));
};

// An archive was read past the end of its data.
class CEndOfFileException : public CException
{
public:
    explicit CEndOfFileException(const QString& message = QStringLiteral("unexpected end of file"));
};

// Data read from a file, a stream or a server is not in the expected form.
class CFormatException : public CException
{
public:
    explicit CFormatException(const QString& message = QStringLiteral("bad format"));
};

// An archive used against its direction, or whose device failed to take the written bytes.
class CArchiveException : public CException
{
public:
    explicit CArchiveException(const QString& message = QStringLiteral("archive error"));
};
