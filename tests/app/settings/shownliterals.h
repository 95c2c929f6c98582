#pragma once

// Finds the texts the interface shows that no qsTr marks. The QML and script files are read with
// the QML engine's own parser, and a text counts as shown by where its value goes: into a shown
// property (text, title, placeholderText, a tool tip, an accessible name, a list's model), or
// into a property, variable, role, function result or parameter whose value reaches one of
// these, followed through the files by name until nothing new is found (a property declared by
// one of the sources' types by that type where the binding's object says which). A literal
// compared, used as a key or passed to a call that shows nothing is no text; nor are the names
// the same in every language, key combinations, web addresses, and object names written as
// identifiers. C++ signals whose argument a QML handler shows are followed into the C++
// sources: a literal emitted there must go through tr. The few texts shown as they stand on
// purpose are exempted by file in shownliterals.cpp.
#include <QList>
#include <QString>
#include <QStringList>

namespace ShownLiterals {

struct Source
{
    QString path; // relative to the source tree: "app/gui/hosts/PcView.qml"
    QString text;
};

struct Finding
{
    QString path;
    int line = 0;
    QString text;

    // "path:line: 'text' is shown but not marked for translation"
    QString toString() const;
};

// The files under root/folder for each folder: QML, scripts, and C++ sources and headers.
QList<Source> readTree(const QString& root, const QStringList& folders);

// The shown literals of the sources that no qsTr marks and no exemption names; a file that does
// not parse is named in errors.
QList<Finding> scan(const QList<Source>& sources, QStringList* errors);

} // namespace ShownLiterals
