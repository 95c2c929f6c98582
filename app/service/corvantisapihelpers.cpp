#include "service/corvantisapihelpers.h"

#include <QJsonValue>
#include <QRegularExpression>

namespace CorvantisApiHelpers {

namespace {
const char* const k_MessageKeys[] = { "msg", "message", "error", "detail" };
const char* const k_AuthFailurePhrases[] = {
    "invalid token", "unauthorized", "unauthorised", "not authorized", "not authorised",
    "forbidden", "authentication required", "access denied",
};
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
    // A long text is cut before its tags are looked at, so the work stays small.
    QString shown = text.left(64 * 1024);
    shown.remove(s_Blocks);
    shown.replace(s_Tags, QStringLiteral(" "));
    // A tag that never closes is still markup.
    const qsizetype open = shown.indexOf(s_OpenTag);
    if (open >= 0) {
        shown.truncate(open);
    }
    shown.replace(QLatin1String("&nbsp;"), QLatin1String(" "));

    QString folded;
    folded.reserve(qMin(shown.size(), qsizetype(kMaxShownMessageChars) + 1));
    bool space = false;
    for (const QChar c : std::as_const(shown)) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph) {
            space = true;
            continue;
        }
        if (space && !folded.isEmpty()) {
            folded += QLatin1Char(' ');
        }
        space = false;
        folded += c;
        if (folded.size() > kMaxShownMessageChars) {
            break;
        }
    }
    if (folded.size() > kMaxShownMessageChars) {
        qsizetype cut = kMaxShownMessageChars - 1;
        if (folded.at(cut - 1).isHighSurrogate()) {
            cut--;
        }
        folded.truncate(cut);
        folded = folded.trimmed() + QChar(0x2026);
    }
    return folded;
}

}
