#pragma once

#include <QString>
#include <QStringList>

// Runs xdotool against the display of this process's environment, until the one deadline. True when
// it exits with 0; its standard output, trimmed, goes to output when one is given.
bool xdotool(const QStringList& arguments, QString* output = nullptr);

// xdotool's trimmed standard output, whether or not it succeeded (a search that finds nothing
// prints nothing).
QString xdotoolOutput(const QStringList& arguments);

// Puts the pointer at (x, y) of the window. Not with "mousemove --window ... --sync": xdotool then
// waits 15 s for a movement when the pointer already stands there (a window that opens where the
// last one was), over 20 s on a loaded machine. Without it the move is done when xdotool has
// ended, since Xlib closes the display with a round trip to the server.
bool movePointerInto(const QString& window, int x, int y);
