// LocalDisplay::capture under Qt's Wayland platform on a real headless weston: the compositor's
// own output list, named by its connector, which is also the Qt screen's name.

#include "backend/displaymatch/localdisplay.h"
#include "deadline.h"
#include "displaymatchtestsupport.h"
#include "displayservers.h"

#include <QGuiApplication>
#include <QRasterWindow>
#include <QScreen>
#include <QtTest>

#include <cstdio>

class TestLocalDisplayWayland : public QObject
{
    Q_OBJECT

private slots:
    void captureOnWayland()
    {
        QRasterWindow window;
        window.resize(320, 240);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, TestDeadline::ms()));

        const QVariantMap snapshot = LocalDisplay::capture(&window);
        QCOMPARE(QStringList(snapshot.keys()), snapshotKeys());
        QCOMPARE(snapshot["backend"].toString(), QStringLiteral("wayland"));
        QCOMPARE(snapshot["width"].toInt(), 1600);
        QCOMPARE(snapshot["height"].toInt(), 900);
        // Qt names the screen by its connector; so does the compositor's list.
        const QString connector = window.screen()->name();
        QVERIFY(!connector.isEmpty());
        QCOMPARE(snapshot["nativeId"].toString(), connector);
        QCOMPARE(snapshot["id"].toString(), sha256Hex("wayland\n" + connector));
        QCOMPARE(snapshot["qtToken"].toString(), LocalDisplay::qtToken(&window));

        QList<LocalDisplay::Output> outputs = LocalDisplay::waylandOutputs();
        for (LocalDisplay::Output& output : outputs) {
            output.id = sha256Hex("wayland\n" + output.nativeId);
        }
        QCOMPARE(snapshot["topology"].toString(), LocalDisplay::topology(outputs));
        QCOMPARE(LocalDisplay::resolve(snapshot, outputs), 0);
    }
};

int main(int argc, char** argv)
{
    // The compositor comes first: the GUI application connects when it is made.
    WestonServer weston;
    QString error;
    if (!weston.start(false, &error, { "--width=1600", "--height=900" })) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(weston.runtimeDir()));
    qputenv("WAYLAND_DISPLAY", weston.socketName().toUtf8());
    qputenv("QT_QPA_PLATFORM", "wayland");
    qunsetenv("DISPLAY");

    QGuiApplication app(argc, argv);
    TestLocalDisplayWayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_localdisplay_wayland.moc"
