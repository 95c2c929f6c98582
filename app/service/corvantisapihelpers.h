#pragma once

#include <QJsonObject>
#include <QString>

class QNetworkReply;

// Reading the human-readable message of a service JSON reply, telling whether it says that the
// credentials were rejected, and bounding every outside text before it is stored, shown or logged.
namespace CorvantisApiHelpers {

// The first non-blank text under "msg", "message", "error" or "detail", in that order; a nested
// object is searched completely (depth first) before the next key. Empty when none gives one.
QString extractMessageFromObject(const QJsonObject& object);

// True when the lower-cased message contains one of the service's authentication-failure
// phrases ("invalid token", "unauthorized", "forbidden", "access denied", ...).
bool isAuthFailureMessage(const QString& message);

// The one test of what an outside text may not carry: C0, DEL and C1 (Unicode's control
// category), the line and paragraph separators, and the format characters (Unicode's Cf: bidi
// embeddings, overrides, isolates and marks, zero-width spaces and joiners, the byte order
// mark, tags). None is meant to be seen, and a bidi control turns round the text beside it.
bool isControlCharacter(char32_t c);

// Whether any character of a text (a surrogate pair taken as one) is a control character.
bool hasControlCharacter(QStringView text);

// The most of a name, version, id or state of an outside reply that is kept: no real host or
// service needs more.
constexpr int kMaxKeptTextChars = 256;

// An outside name or field as it may be kept, shown, printed and logged: as written (markup and
// all, for plain text controls) but without control characters (a run of line breaks and tabs
// leaves one space), at most maxChars characters; a cut one ends in "…".
QString keptText(const QString& text, int maxChars = kMaxKeptTextChars);

// The most of a file or folder name, or a path of them, that is shown.
constexpr int kMaxShownFileNameChars = 1024;

// A host's file or folder name (or a path of them) as it is shown, never as it is used: every
// control character (as isControlCharacter), a lone surrogate half and the replacement
// character itself become a visible escape, "�[U+202E]", so nothing reorders or hides and two
// different names never look the same; at most maxChars characters, a cut one ending in "…"
// (an escape is never cut). Requests, local paths and records keep the name as it came.
QString shownFileName(const QString& name, int maxChars = kMaxShownFileNameChars);

// The most of a service text that is shown or logged.
constexpr int kMaxShownMessageChars = 300;

// A service text as it may go into a dialog, a log or an overlay: tags (an HTML error page)
// removed, all white space and control characters folded into single spaces, one line, at most
// kMaxShownMessageChars characters (cut ones end in "…").
QString shownMessage(const QString& text);

// The most of an outside text that goes into one log line.
constexpr int kMaxLoggedMessageChars = 4096;

// An outside text as it may go into the log: white space and control characters folded into
// single spaces, one line, at most kMaxLoggedMessageChars characters (cut ones end in "…").
// Tags are kept: a log renders none, and in a logged XML reply they tell the fields apart.
QString loggedMessage(const QString& text);

// A service machine id as the log names it: its last two characters, the rest starred (at most
// 16 stars), so two machines are told apart and the whole id stays out of the log; "<none>"
// for an empty one.
QString loggedMachineId(const QString& id);

// Why a finished reply failed, fit to show: for an HTTP status that is no success, the peer's
// reason phrase (empty when it gave none); else Qt's account of the failure. Qt's own text for
// an HTTP failure is never used: it holds the request's whole address, query and all, and the
// peer's whole status line.
QString replyFailureText(const QNetworkReply* reply);

}
