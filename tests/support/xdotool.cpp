/*
 * Runs the xdotool command-line program and waits for it, with every helper going through the one
 * function that starts it.
 */
#include "xdotool.h"

#include "deadline.h"

#include <QProcess>

bool xdotool(const QStringList& arguments, QString* output)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    const bool ok = process.waitForFinished(TestDeadline::ms()) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0;
    if (output != nullptr) {
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }
    return ok;
}

// The success flag is dropped, so an empty string can mean a failed run or no output.
QString xdotoolOutput(const QStringList& arguments)
{
    QString output;
    xdotool(arguments, &output);
    return output;
}

bool movePointerInto(const QString& window, int x, int y)
{
    return xdotool({ QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y) });
}
