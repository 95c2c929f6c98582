#pragma once

#include <QCommandLineParser>
#include <QMap>
#include <QString>
#include <QStringList>

#include "settings/streamingpreferences.h"

// The option parser every action builds for one parse. Errors, --help and --version end the
// process from here, so a parse that returns has accepted the command line.
class CommandLineParser : public QCommandLineParser
{
public:
    enum MessageType { Info = 0, Error = 1 };

    CommandLineParser();

    void addFlagOption(const QString& name, const QString& description);
    void addValueOption(const QString& name, const QString& description);
    void addToggleOption(const QString& name, const QString& description);
    void addChoiceOption(const QString& name, const QString& description, const QStringList& choices);

    int getIntOption(const QString& name);
    // Width and height of a "<digits>x<digits>" value; a number beyond 32 bits counts as 0
    // (which the stream parser then refuses).
    void getResolutionOptionValue(const QString& name, int& width, int& height);
    QString getChoiceOptionValue(const QString& name);
    bool getToggleOptionValue(const QString& name, bool defaultValue) const;

    // Parses; a failure other than an unknown option ends with the facility's own text.
    void parseOrFail(const QStringList& arguments);
    void handleHelpAndVersionOptions();
    void handleUnknownOptions();

    static void showMessage(QString text, MessageType type);
    [[noreturn]] void showError(const QString& text);

    // Writes out what is queued for the log, then ends the process.
    [[noreturn]] static void exitProcess(int status);

private:
    QMap<QString, QStringList> m_Choices;
};

class GlobalCommandLineParser
{
public:
    enum ParseResult {
        NormalStartRequested = 0,
        StreamRequested = 1,
        QuitRequested = 2,
        PairRequested = 3,
        ListRequested = 4,
    };

    GlobalCommandLineParser() = default;
    virtual ~GlobalCommandLineParser() = default;

    ParseResult parse(const QStringList& args);

    // Whether this command line may open a window (the interface, stream, quit, pair without a
    // PIN); help, version, list and pair with a PIN never do. Decided before any application
    // object exists, without output and without ending the process; a command line that the
    // parsers will refuse may count either way, as it ends before anything is shown.
    static bool opensWindow(const QStringList& args);
};

class QuitCommandLineParser
{
public:
    QuitCommandLineParser() = default;
    virtual ~QuitCommandLineParser() = default;

    void parse(const QStringList& args);
    QString getHost() const { return m_Host; }

private:
    QString m_Host;
};

class PairCommandLineParser
{
public:
    PairCommandLineParser() = default;
    virtual ~PairCommandLineParser() = default;

    // --pin takes four digits, "user:password" of the host web interface, or a bare user name
    // ("user" or "user:") whose password is then read from the terminal without echo.
    void parse(const QStringList& args);
    QString getHost() const { return m_Host; }
    QString getPredefinedPin() const { return m_PredefinedPin; }

    // Whether a PIN value names web interface credentials rather than digits.
    static bool hasCredentials(const QString& pin);
    // The PIN as it may be shown: credentials never appear.
    static QString displayPin(const QString& pin);

private:
    QString m_Host;
    QString m_PredefinedPin;
};

class ListCommandLineParser
{
public:
    ListCommandLineParser() = default;
    virtual ~ListCommandLineParser() = default;

    void parse(const QStringList& args);
    QString getHost() const { return m_Host; }
    bool isPrintCSV() const { return m_PrintCSV; }
    bool isVerbose() const { return m_Verbose; }

private:
    QString m_Host;
    bool m_PrintCSV = false;
    bool m_Verbose = false;
};

class StreamCommandLineParser
{
public:
    StreamCommandLineParser();
    virtual ~StreamCommandLineParser() = default;

    // Writes the options into preferences, in memory only.
    void parse(const QStringList& args, StreamingPreferences* preferences);
    QString getHost() const { return m_Host; }
    QString getAppName() const { return m_AppName; }

private:
    QString m_Host;
    QString m_AppName;
    QMap<QString, StreamingPreferences::WindowMode> m_WindowModeMap;
    QMap<QString, StreamingPreferences::AudioConfig> m_AudioConfigMap;
    QMap<QString, StreamingPreferences::VideoCodecConfig> m_VideoCodecMap;
    QMap<QString, StreamingPreferences::VideoDecoderSelection> m_VideoDecoderMap;
    QMap<QString, StreamingPreferences::CaptureSysKeysMode> m_CaptureSysKeysModeMap;
};

// Overwrites the password of a "--pin user:password" argument in the process's own argument
// vector, so other users cannot read it from the process list.
void maskPasswordArguments(int argc, char* argv[]);
