#include "service/corvantisapihelpers.h"

#include <QJsonValue>
#include <QNetworkReply>
#include <QRegularExpression>

namespace CorvantisApiHelpers {

namespace {
const char* const k_MessageKeys[] = { "msg", "message", "error", "detail" };
const char* const k_AuthFailurePhrases[] = {
    "invalid token", "unauthorized", "unauthorised", "not authorized", "not authorised",
    "forbidden", "authentication required", "access denied",
};

// A long text is cut before it is looked at, so the work stays small.
constexpr qsizetype k_MaxReadChars = 64 * 1024;

// The first maxChars - 1 characters (room for the "…"), never half a character.
QString cutText(QStringView text, qsizetype maxChars)
{
    qsizetype cut = maxChars - 1;
    if (text.at(cut - 1).isHighSurrogate()) {
        cut--;
    }
    return text.left(cut).toString();
}

// The characters of a text in turn, until take returns false: a surrogate pair is one
// character (its code point, two units), a lone half one of its own.
template <typename Take>
void forEachCharacter(QStringView text, Take take)
{
    for (qsizetype i = 0; i < text.size(); i++) {
        const QChar c = text.at(i);
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(c, text.at(i + 1)) : char32_t(c.unicode());
        if (!take(code, text.mid(i, pair ? 2 : 1))) {
            return;
        }
        i += pair ? 1 : 0;
    }
}

// The text on one line, every run of white space or control characters one space, at most
// maxChars characters; a cut one ends in "…" and never splits a character.
QString foldedLine(QStringView text, int maxChars)
{
    QString folded;
    folded.reserve(qMin(text.size(), qsizetype(maxChars) + 1));
    bool space = false;
    forEachCharacter(text, [&](char32_t c, QStringView units) {
        if (QChar::isSpace(c) || isControlCharacter(c)) {
            space = true;
            return true;
        }
        if (space && !folded.isEmpty()) {
            folded += QLatin1Char(' ');
        }
        space = false;
        folded += units;
        return folded.size() <= maxChars;
    });
    return folded.size() > maxChars ? cutText(folded, maxChars).trimmed() + QChar(0x2026) : folded;
}
}

bool isControlCharacter(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool hasControlCharacter(QStringView text)
{
    bool found = false;
    forEachCharacter(text, [&found](char32_t c, QStringView) {
        found = isControlCharacter(c);
        return !found;
    });
    return found;
}

QString extractMessageFromObject(const QJsonObject& object)
{
    for (const char* key : k_MessageKeys) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isString()) {
            const QString text = value.toString().trimmed();
            if (!text.isEmpty()) {
                return text;
            }
        }
        else if (value.isObject()) {
            const QString nested = extractMessageFromObject(value.toObject());
            if (!nested.isEmpty()) {
                return nested;
            }
        }
    }
    return QString();
}

bool isAuthFailureMessage(const QString& message)
{
    if (message.isEmpty()) {
        return false;
    }
    const QString lower = message.toLower();
    for (const char* phrase : k_AuthFailurePhrases) {
        if (lower.contains(QLatin1String(phrase))) {
            return true;
        }
    }
    return false;
}

QString shownMessage(const QString& text)
{
    // The message of a page is its words; what a script or style block holds is not.
    static const QRegularExpression s_Blocks(QStringLiteral("<(script|style)\\b[^>]*>.*?</\\1\\s*>"),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression s_Tags(QStringLiteral("<[!/?a-zA-Z][^>]*>|<!--.*?-->"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression s_OpenTag(QStringLiteral("<[!/?a-zA-Z]"));
    QString shown = text.left(k_MaxReadChars);
    shown.remove(s_Blocks);
    shown.replace(s_Tags, QStringLiteral(" "));
    // A tag that never closes is still markup.
    const qsizetype open = shown.indexOf(s_OpenTag);
    if (open >= 0) {
        shown.truncate(open);
    }
    shown.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    return foldedLine(shown, kMaxShownMessageChars);
}

QString keptText(const QString& text, int maxChars)
{
    // Control characters out first: a line break forges output and log lines, an 8-bit CSI or
    // OSC (U+009B, U+009D) starts an escape sequence in the user's terminal, and a bidi override
    // turns round the sentence the text is shown in. A line break or tab between two words
    // leaves one space, so the words stay apart.
    QString kept;
    kept.reserve(qMin(text.size(), qsizetype(maxChars) + 1));
    bool spaced = false;
    forEachCharacter(text, [&](char32_t c, QStringView units) {
        if (isControlCharacter(c)) {
            if (QChar::isSpace(c) && !spaced) {
                kept += QLatin1Char(' ');
                spaced = true;
            }
            return true;
        }
        spaced = false;
        kept += units;
        return kept.size() <= maxChars;
    });
    return kept.size() > maxChars ? cutText(kept, maxChars) + QChar(0x2026) : kept;
}

QString shownFileName(const QString& name, int maxChars)
{
    // Escaped rather than dropped: a name is how the user tells two files apart, and
    // "report<ZWSP>.pdf" must not pass for "report.pdf". Every escape begins with the
    // replacement character, and one in the name is escaped too, so a name that spells out an
    // escape never looks like one that holds the character. Backslashes and brackets stay as
    // they are: a Windows host's folder is full of them.
    QString shown;
    shown.reserve(qMin(name.size(), qsizetype(maxChars) + 1));
    qsizetype fits = -1;
    forEachCharacter(name, [&](char32_t c, QStringView units) {
        QString escape;
        if (isControlCharacter(c) || QChar::isSurrogate(c) || c == QChar::ReplacementCharacter) {
            escape = QString(QChar(QChar::ReplacementCharacter)) + QLatin1String("[U+") +
                     QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')) + QLatin1Char(']');
        }
        const QStringView unit = escape.isEmpty() ? units : QStringView(escape);
        // The longest run of whole characters and escapes that leaves room for the "…".
        if (fits < 0 && shown.size() + unit.size() > maxChars - 1) {
            fits = shown.size();
        }
        shown += unit;
        return shown.size() <= maxChars;
    });
    if (shown.size() > maxChars) {
        shown.truncate(fits);
        shown += QChar(0x2026);
    }
    return shown;
}

QString loggedMessage(const QString& text)
{
    return foldedLine(QStringView(text).left(k_MaxReadChars), kMaxLoggedMessageChars);
}

QString loggedMachineId(const QString& id)
{
    constexpr qsizetype k_ShownChars = 2;
    constexpr qsizetype k_MaxStars = 16;
    if (id.isEmpty()) {
        return QStringLiteral("<none>");
    }
    if (id.size() <= k_ShownChars) {
        return QString(k_ShownChars, QLatin1Char('*'));
    }
    const QString tail = keptText(id.right(k_ShownChars));
    return QString(qMin(id.size() - k_ShownChars, k_MaxStars), QLatin1Char('*')) + tail;
}

QString replyFailureText(const QNetworkReply* reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() >= 300) {
        return shownMessage(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    }
    return shownMessage(reply->errorString());
}

}
