#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// Where each screen lies in the resources. The screens sit in folders by what they drive
// (":/gui/hosts/PcView.qml"); the build lists every one of them in ":/gui/qmldir", so QML
// finds them by type name (a directory import of "qrc:/gui") and C++ and the pages that load a
// screen by URL ask here, by the same name, instead of writing the path again.
class ScreenIndex : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // "qrc:/gui/<folder>/<name>.qml"; an empty URL (and a warning) for a name no screen has.
    static QUrl screenUrl(const QString &name);

    Q_INVOKABLE QUrl url(const QString &name) const { return screenUrl(name); }
};
