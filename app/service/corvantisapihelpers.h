#pragma once

#include <QJsonObject>
#include <QString>

// Reading the human-readable message of a service JSON reply and telling whether it says that
// the credentials were rejected.
namespace CorvantisApiHelpers {

// The first non-blank text under "msg", "message", "error" or "detail", in that order; a nested
// object is searched completely (depth first) before the next key. Empty when none gives one.
QString extractMessageFromObject(const QJsonObject& object);

// True when the lower-cased message contains one of the service's authentication-failure
// phrases ("invalid token", "unauthorized", "forbidden", "access denied", ...).
bool isAuthFailureMessage(const QString& message);

// The most of a service text that is shown or logged.
constexpr int kMaxShownMessageChars = 300;

// A service text as it may go into a dialog, a log or an overlay: tags (an HTML error page)
// removed, all white space and control characters folded into single spaces, one line, at most
// kMaxShownMessageChars characters (cut ones end in "…").
QString shownMessage(const QString& text);

}
