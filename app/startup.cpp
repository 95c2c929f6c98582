#include "startup.h"

#include "path.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryFile>

#include <SDL.h>

#include <cstdio>

namespace Startup {

const char k_ApplicationId[] = "org.tessavane.Corvantis";

QString applicationVersion()
{
    QString version = QStringLiteral(CORVANTIS_VERSION);
    if (version.size() > 1 && version.startsWith(QLatin1Char('"')) && version.endsWith(QLatin1Char('"'))) {
        version = version.mid(1, version.size() - 2);
    }
    return version;
}

void setApplicationIdentity()
{
    QCoreApplication::setApplicationVersion(applicationVersion());
    QCoreApplication::setOrganizationName(QStringLiteral("Tessavane Game Streaming Project"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tessavane.org"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvantis"));
    QGuiApplication::setApplicationDisplayName(QString());
}

bool setUpPortableMode()
{
    const bool portable = QFile::exists(QDir::current().filePath(QStringLiteral("portable.dat")));
    if (portable) {
        const QString workDir = QDir::currentPath();
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, workDir);
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, workDir);
    }
    Path::initialize(portable);
    return portable;
}

void presetQmlCacheDirectory()
{
    if (qEnvironmentVariableIsEmpty("QML_DISK_CACHE_PATH")) {
        qputenv("QML_DISK_CACHE_PATH", Path::getQmlCacheDir().toUtf8());
    }
}

bool prepareForWindowSystem(QTemporaryFile &eglfsOverride, const WMUtils::DrmCardAccess &drm)
{
    if (WMUtils::isRunningWindowManager()) {
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        return true;
    }

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qInfo() << "Unable to detect Wayland or X11, so EGLFS will be used by default. Set QT_QPA_PLATFORM to override this.";
        qputenv("QT_QPA_PLATFORM", "eglfs");

        if (!qEnvironmentVariableIsSet("QT_QPA_EGLFS_ALWAYS_SET_MODE")) {
            qInfo() << "Setting display mode by default. Set QT_QPA_EGLFS_ALWAYS_SET_MODE=0 to override this.";
            qputenv("QT_QPA_EGLFS_ALWAYS_SET_MODE", "1");
        }

        if (!QFile::exists(drm.cardDirectory())) {
            qWarning() << "Unable to find a KMSDRM display device!";
            qWarning() << "On the Raspberry Pi, you must enable the 'fake KMS' driver in raspi-config to use Tessavane outside of the GUI environment.";
        } else if (!qEnvironmentVariableIsSet("QT_QPA_EGLFS_KMS_CONFIG")) {
            const QString card = WMUtils::getDrmCardOverride(drm);
            if (!card.isEmpty() && eglfsOverride.open()) {
                qInfo() << "Overriding default Qt EGLFS card selection to" << card;
                eglfsOverride.write(QStringLiteral("{ \"device\": \"%1\" }\n").arg(card).toUtf8());
                eglfsOverride.flush();
                qputenv("QT_QPA_EGLFS_KMS_CONFIG", QFileInfo(eglfsOverride).absoluteFilePath().toUtf8());
            }
        }
    }

    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    return false;
}

int runCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("\nStarts Corvantis Client normally if no arguments are given."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();

    if (!parser.parse(arguments)) {
        fprintf(stderr, "%s\n\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
        return 1;
    }
    if (parser.isSet(helpOption)) {
        fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
               qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        fprintf(stderr, "Invalid action\n\n%s", qPrintable(parser.helpText()));
        return 1;
    }

    // Without arguments the graphical interface would start; until it exists, say how to
    // use the program.
    fputs(qPrintable(parser.helpText()), stdout);
    return 0;
}

}
