#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One XML reply of a host, read once: the status of its root element, whether the whole
// document is well-formed, and every element in document order with its text, so that each
// field lookup and list walk afterwards costs no further parse.
class NvXmlReply
{
public:
    NvXmlReply() = default;
    explicit NvXmlReply(const QString& xml);

    const QString& xml() const { return m_Xml; }

    // A "root" element started before any end tag, the end of the document or an XML error.
    bool hasRoot() const { return m_HasRoot; }
    // The root's status_code read as unsigned 32 bits and taken as signed (absent or no number: 0).
    int statusCode() const { return m_StatusCode; }
    QString statusMessage() const { return m_StatusMessage; }
    // False when the reader reported an error anywhere: a mismatched tag, a body cut short.
    bool isWellFormed() const { return m_WellFormed; }
    QString errorString() const { return m_ErrorString; }

    // The text of the first element of that name in document order (what precedes its first
    // child when it has children); a null text when there is none.
    QString text(const QString& tagName) const;
    // The first element's text decoded from hex (non-hex characters skipped); empty when absent.
    QByteArray hexBytes(const QString& tagName) const;

    qsizetype elementCount() const { return m_Elements.size(); }
    const QString& elementName(qsizetype index) const { return m_Names.at(m_Elements.at(index).name); }
    QString elementText(qsizetype index) const;

private:
    struct Element
    {
        int name;  // index into m_Names
        int text;  // index into m_Texts, -1 when the element has no text
    };

    int internName(const QString& name);

    QString m_Xml;
    bool m_HasRoot = false;
    int m_StatusCode = 0;
    QString m_StatusMessage;
    bool m_WellFormed = true;
    QString m_ErrorString;

    // Names are few and repeat; element records stay small however many elements come.
    QStringList m_Names;
    QHash<QString, int> m_NameIndex;
    QStringList m_Texts;
    QList<Element> m_Elements;
    // Name index -> index of the first element of that name.
    QHash<int, qsizetype> m_FirstElement;
};
