#pragma once

#include <QString>
#include <QStringList>

// Runs xdotool against the display of this process's environment, for at most 20 s. True when
// it exits with 0; its standard output, trimmed, goes to output when one is given.
bool xdotool(const QStringList& arguments, QString* output = nullptr);

// xdotool's trimmed standard output, whether or not it succeeded (a search that finds nothing
// prints nothing).
QString xdotoolOutput(const QStringList& arguments);
