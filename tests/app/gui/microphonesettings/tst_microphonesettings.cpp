// Qt Quick Test of the settings page's microphone choices in the real main window
// (qrc:/gui/main.qml) on an Xvfb of the test's own, with the program's type registrations and
// style, a portable settings file and the fake SonoBus program first on PATH. The fixture sets
// what the fake lists and reads back what it recorded.
#include "gui/screenindex.h"
#include "fakesonobus.h"
#include "quicktestmain.h"
#include "sonobus/sonobusmanager.h"

#include <QQuickWindow>

class MicrophoneFixture : public QObject
{
    Q_OBJECT

public:
    FakeSonobus fake;

    Q_INVOKABLE bool setListing(const QString& text) { return fake.setListing(text.toUtf8()); }

    // Arguments of each window instance the fake recorded.
    Q_INVOKABLE QStringList windowArguments() const
    {
        QStringList out;
        for (const QJsonObject& run : fake.runs()) {
            const QJsonObject first = run.value("lines").toArray().first().toObject();
            if (first.contains("cwd")) {
                out << first.value("args").toVariant().toStringList().join(' ');
            }
        }
        return out;
    }

    Q_INVOKABLE void stopWindow() { SonobusManager::get()->stopUi(); }

    Q_INVOKABLE bool screenshot(QQuickWindow* window, const QString& path)
    {
        return window != nullptr && window->grabWindow().save(path);
    }
};

// The ALSA default device plays a recorded tone: ALSA's file plugin over its null device, in an
// ALSA configuration of its own (a system default, pulseaudio's say, never takes over).
static bool useToneAsAlsaDefault(const FakeSonobus& fake)
{
    QByteArray samples;
    for (int i = 0; i < 48000; i++) {
        samples += QByteArray::fromHex("0040"); // 16384, little-endian
    }
    samples += QByteArray(2 * 96000, '\0');
    QFile tone(fake.path("tone.raw"));
    QFile config(fake.path("asoundrc"));
    const QByteArray text = QStringLiteral("pcm.!default {\n type file\n slave.pcm { type null }\n file \"/dev/null\"\n"
                                           " infile \"%1\"\n format \"raw\"\n}\n").arg(tone.fileName()).toUtf8();
    if (!tone.open(QIODevice::WriteOnly) || tone.write(samples) != samples.size() || !config.open(QIODevice::WriteOnly) ||
        config.write(text) != text.size()) {
        return false;
    }
    qputenv("ALSA_CONFIG_PATH", config.fileName().toLocal8Bit());
    return true;
}

int main(int argc, char** argv)
{
    MicrophoneFixture fixture;
    if (!fixture.fake.install() || !useToneAsAlsaDefault(fixture.fake)) {
        fprintf(stderr, "no fake SonoBus or ALSA configuration\n");
        return 1;
    }
    QuickTestSetup setup(QStringLiteral("microphonesettings"));
    setup.onEngine = [&fixture](QQmlContext* context) {
        context->setContextProperty(QStringLiteral("initialView"), ScreenIndex::screenUrl(QStringLiteral("PcView")).toString());
        context->setContextProperty(QStringLiteral("fixture"), &fixture);
    };
    return runQuickTestOnXvfb(argc, argv, "tst_microphonesettings", MICROPHONESETTINGS_QML_DIR, &setup, QSize(1920, 1080));
}

#include "tst_microphonesettings.moc"
