/*
 * Resolves a screen's type name to its qrc URL through a name-to-path table, read once from the
 * qmldir resource and shared by all callers.
 */
#include "screenindex.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {

QHash<QString, QString> readIndex()
{
    QHash<QString, QString> index;
    QFile qmldir(QStringLiteral(":/gui/qmldir"));
    if (!qmldir.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("ScreenIndex: the resources hold no :/gui/qmldir");
        return index;
    }
    // "<Type> <version> <path>" lines; the build writes nothing else there.
    static const QRegularExpression line(QStringLiteral("^([A-Z]\\w*)\\s+\\S+\\s+(\\S+\\.qml)$"));
    while (!qmldir.atEnd()) {
        // A line "PcView 1.0 hosts/PcView.qml" maps PcView to hosts/PcView.qml; a line of another
        // shape is skipped.
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(qmldir.readLine()).trimmed());
        if (m.hasMatch()) {
            index.insert(m.captured(1), m.captured(2));
        }
    }
    return index;
}

}

QUrl ScreenIndex::screenUrl(const QString &name)
{
    // Filled on the first call and never reread, so a failed read leaves every later lookup with
    // an empty URL.
    static const QHash<QString, QString> s_Index = readIndex();
    const auto it = s_Index.constFind(name);
    if (it == s_Index.constEnd()) {
        qWarning("ScreenIndex: no screen is called %s", qPrintable(name));
        return QUrl();
    }
    return QUrl(QStringLiteral("qrc:/gui/") + *it);
}
