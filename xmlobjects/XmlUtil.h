#pragma once

// Helpers shared by the XML objects: number parsing with the C library's lenient rules (but
// locale-free and without undefined behaviour), and the file side of the XML form (reading
// and parsing a file, printing a document the way the XML library prints files).

#include <QByteArray>
#include <QString>

class CObject;
class TiXmlDocument;
class TiXmlElement;

namespace XmlUtil {

// Leading blanks, an optional sign, then digits up to the first non-digit; no digits give 0.
// Values beyond the 64-bit range saturate; the result is cut to int as a 32-bit store would.
int ToInt(const char* text);
// A C floating-point number in the C locale ("1.5", "-2e3", "  7"); nothing readable gives 0.
double ToDouble(const char* text);

// The attribute's value as an int; false (and value untouched) when the attribute is absent.
bool IntAttribute(const TiXmlElement* element, const char* name, int& value);
// The attribute's value decoded from UTF-8; false when it is absent.
bool TextAttribute(const TiXmlElement* element, const char* name, QString& value);

void SetTextAttribute(TiXmlElement* element, const char* name, const QString& value);

// Reads and parses a file into the document. False when the file cannot be read, is empty,
// is not well-formed XML or nests too deep to be one of ours.
bool LoadDocument(const QString& path, TiXmlDocument& document);
// Parses bytes as a file's content (line ends normalised as the library does for files).
bool ParseDocument(const QByteArray& content, TiXmlDocument& document);

// The document as the XML library prints it into a file: no declaration unless the
// document holds one, four spaces of indentation per level.
QByteArray PrintDocument(const TiXmlDocument& document);
// Prints the document and replaces the file with it; false when writing fails.
bool SaveDocument(const QString& path, const TiXmlDocument& document);

// The object's run-time class name: the element name of its file form and of array items.
QByteArray ClassName(const CObject& object);

// The file forms' messages through the UI services: "Unable to open file: " + path and
// "unexpected file format in file: " + path.
void ReportUnreadable(const QString& path);
void ReportWrongFormat(const QString& path);

} // namespace XmlUtil
