// Every screen builds its dialogs, buttons, fields, boxes, menus, lists and tool tips from the
// shared controls (Corvantis.Controls): a stock one has neither the dialogs' Return rule nor
// their tool tip, transition and focus rules, nor the focus ring, the plain label or the modern
// look. Each QML file of the interface is read as the QML engine resolves its names: a bare name
// is the shared control only when Corvantis.Controls is imported without a qualifier after every
// module that also has it, and a qualified one only under the qualifier of Corvantis.Controls.
// The tool tip has no shared control of its name: a declared ToolTip is always the stock one, and
// so is the attached one (ToolTip.text, ToolTip.show), whose one shared tip the window never
// makes; PlainToolTip and HoverToolTip stand in for both.
#include <QDirIterator>
#include <algorithm>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QStringList k_Shadowed = { "Dialog",   "Button",     "CheckBox",    "ComboBox", "TextField", "TextArea", "GroupBox",
                                  "Menu",     "MenuItem",   "ToolButton",  "RoundButton", "SpinBox", "Slider",
                                  "ItemDelegate" };

QString withoutComments(QString text)
{
    static const QRegularExpression block(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression line(QStringLiteral("(^|[^:])//[^\\n]*"));
    static const QRegularExpression string(QStringLiteral("\"(?:[^\"\\\\\\n]|\\\\.)*\""));
    text.remove(block);
    text.replace(string, QStringLiteral("\"\""));
    text.replace(line, QStringLiteral("\\1"));
    return text;
}

// The stock controls a file declares: "line: Name" for each.
QStringList stockControls(const QString& source)
{
    const QString text = withoutComments(source);
    static const QRegularExpression import(QStringLiteral("^\\s*import\\s+([\\w.]+)(?:\\s+[\\d.]+)?(?:\\s+as\\s+(\\w+))?"),
                                           QRegularExpression::MultilineOption);
    // Where each unqualified module that has these names comes in, and the qualifiers.
    int sharedAt = -1;
    int stockAt = -1;
    QString sharedAlias;
    int order = 0;
    for (auto it = import.globalMatch(text); it.hasNext(); order++) {
        const QRegularExpressionMatch m = it.next();
        const QString module = m.captured(1);
        const QString alias = m.captured(2);
        if (module == QLatin1String("Corvantis.Controls")) {
            if (alias.isEmpty()) {
                sharedAt = order;
            } else {
                sharedAlias = alias;
            }
        } else if ((module == QLatin1String("QtQuick.Controls") || module.startsWith(QLatin1String("QtQuick.Controls.")))
                   && alias.isEmpty()) {
            stockAt = order;
        }
    }
    const bool bareIsShared = sharedAt >= 0 && sharedAt > stockAt;

    QStringList found;
    const auto lineOf = [&](qsizetype at) { return int(text.left(at).count(QLatin1Char('\n'))) + 1; };
    static const QRegularExpression object(QStringLiteral("(?<![\\w.])(?:(\\w+)\\.)?(\\w+)\\s*\\{"));
    for (auto it = object.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(2);
        const QString qualifier = m.captured(1);
        const bool shared = name != QLatin1String("ToolTip")
                         && (qualifier.isEmpty() ? bareIsShared : qualifier == sharedAlias);
        if ((k_Shadowed.contains(name) || name == QLatin1String("ToolTip")) && !shared) {
            found << QStringLiteral("%1: %2").arg(lineOf(m.capturedStart())).arg(m.captured(0).chopped(1).trimmed());
        }
    }
    static const QRegularExpression attached(QStringLiteral("(?<![\\w.])(?:\\w+\\.)?ToolTip\\.\\w+"));
    for (auto it = attached.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        found << QStringLiteral("%1: %2").arg(lineOf(m.capturedStart())).arg(m.captured(0));
    }
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        return a.section(QLatin1Char(':'), 0, 0).toInt() < b.section(QLatin1Char(':'), 0, 0).toInt();
    });
    return found;
}

}

class TestSharedControlsUse : public QObject
{
    Q_OBJECT

private slots:
    // The reading itself, on the cases that decide: which import wins a bare name, and what a
    // qualifier names. Comments and texts are no declarations.
    void reading_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("stock");
        const QString dialog = QStringLiteral("Item {\n  Dialog {\n  }\n}\n");
        QTest::newRow("shared after stock") << "import QtQuick.Controls\nimport Corvantis.Controls\n" + dialog << QStringList();
        QTest::newRow("stock only") << "import QtQuick.Controls\n" + dialog << QStringList { "3: Dialog" };
        QTest::newRow("Material after shared") << "import QtQuick.Controls\nimport Corvantis.Controls\nimport QtQuick.Controls.Material\n" + dialog
                                               << QStringList { "5: Dialog" };
        QTest::newRow("shared qualified, bare use") << "import QtQuick.Controls\nimport Corvantis.Controls as Controls\n" + dialog
                                                    << QStringList { "4: Dialog" };
        QTest::newRow("shared qualified, qualified use")
            << "import QtQuick.Controls\nimport Corvantis.Controls as Controls\nItem { Controls.Dialog { } }\n" << QStringList();
        QTest::newRow("stock qualified")
            << "import QtQuick.Controls as QQC2\nimport Corvantis.Controls\nItem { QQC2.Button { } Button { } }\n"
            << QStringList { "3: QQC2.Button" };
        QTest::newRow("new shared names")
            << "import QtQuick.Controls\nimport Corvantis.Controls\nItem { TextArea { } SpinBox { } ItemDelegate { } }\n"
            << QStringList();
        QTest::newRow("stock list row and slider")
            << "import QtQuick.Controls\nItem {\n  ItemDelegate { }\n  Slider { }\n}\n" << QStringList { "3: ItemDelegate", "4: Slider" };
        QTest::newRow("declared tool tip, even after the shared import")
            << "import QtQuick.Controls\nimport Corvantis.Controls\nItem {\n  ToolTip { }\n  PlainToolTip { }\n}\n"
            << QStringList { "4: ToolTip" };
        QTest::newRow("attached tool tip, bare and qualified")
            << "import QtQuick.Controls as QQC2\nimport Corvantis.Controls\nButton {\n  ToolTip.text: \"Help\"\n  QQC2.ToolTip.visible: hovered\n  onClicked: ToolTip.show(text, 3000)\n}\n"
            << QStringList { "4: ToolTip.text", "5: QQC2.ToolTip.visible", "6: ToolTip.show" };
        QTest::newRow("enum, property, comment, text")
            << "import QtQuick.Controls\nItem {\n  // Dialog {\n  property string t: \"Button {\"\n  property int b: Dialog.Ok\n  NavigableDialog { }\n}\n"
            << QStringList();
    }

    void reading()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, stock);
        QCOMPARE(stockControls(source), stock);
    }

    void everyScreenUsesTheSharedControls()
    {
        const QString root = QStringLiteral(CORVANTIS_SOURCE_DIR "/app/gui");
        const QString controls = root + QStringLiteral("/controls/");
        QStringList offenders;
        int files = 0;
        for (QDirIterator it(root, { "*.qml" }, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            // The kit itself wraps the stock controls.
            if (path.startsWith(controls)) {
                continue;
            }
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            files++;
            for (const QString& use : stockControls(QString::fromUtf8(file.readAll()))) {
                offenders << path.mid(root.size() + 1) + QLatin1Char(':') + use;
            }
        }
        QVERIFY(files > 50);
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestSharedControlsUse)
#include "tst_sharedcontrolsuse.moc"
