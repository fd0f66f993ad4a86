#pragma once

#include <QHash>
#include <QString>

// The texts of the key lines of an INI file as QSettings writes and reads it: sections, escaped
// keys ("\\" nests, "%XX"), quotes, escapes and comments are read as QSettings reads them, but a
// value is one text from its first to its last character. QSettings itself takes an unquoted comma
// for a list separator and a leading "@" for the mark of a typed value, which a line edited by hand
// does not mean. Keys are full paths with "/" ("Queries/F/I1"); a later line of a key wins. Empty
// when the file cannot be read.
QHash<QString, QString> readIniLines(const QString& fileName);
