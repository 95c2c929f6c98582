/*
 * Parses a host's XML reply in one pass and answers field lookups from flat lists. The constructor
 * walks the tokens with a stack of open elements and stores each element as two indexes, one into
 * the names and one into the texts. A lookup by name goes from the name to its index and on to the
 * first element of that name; the hex variant decodes the text found that way.
 */
#include "nvxmlreply.h"

#include <QXmlStreamReader>

NvXmlReply::NvXmlReply(const QString& xml)
    : m_Xml(xml)
{
    QXmlStreamReader reader(xml);

    struct Open
    {
        // An index into m_Elements, since a pointer would dangle once a later append moves the
        // list.
        qsizetype element;
        bool sawChild;
    };
    QList<Open> open;
    // The root counts only when it starts on the first chain of start elements.
    bool seekingRoot = true;

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString name = reader.name().toString();
            if (!open.isEmpty()) {
                open.last().sawChild = true;
            }
            const int nameIndex = internName(name);
            m_Elements.append({ nameIndex, -1 });
            const qsizetype index = m_Elements.size() - 1;
            if (!m_FirstElement.contains(nameIndex)) {
                m_FirstElement.insert(nameIndex, index);
            }
            open.append({ index, false });

            // A root nested in other elements counts too, but a second one cannot overwrite the
            // status.
            if (seekingRoot && name == QLatin1String("root")) {
                seekingRoot = false;
                m_HasRoot = true;
                bool ok = false;
                // Hosts send -1 as 4294967295.
                uint rawCode = reader.attributes().value(QLatin1String("status_code")).toUInt(&ok);
                m_StatusCode = ok ? static_cast<int>(rawCode) : 0;
                m_StatusMessage = reader.attributes().value(QLatin1String("status_message")).toString();
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            seekingRoot = false;
            if (!open.isEmpty()) {
                open.removeLast();
            }
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            // Text can come in several pieces, which are joined until a child starts; the rest is
            // dropped. An element holding x, a child and then y has the text x.
            if (!open.isEmpty() && !open.last().sawChild) {
                Element& element = m_Elements[open.last().element];
                if (element.text < 0) {
                    m_Texts.append(reader.text().toString());
                    element.text = static_cast<int>(m_Texts.size() - 1);
                }
                else {
                    m_Texts[element.text] += reader.text();
                }
            }
            break;
        default:
            break;
        }
    }

    if (reader.hasError()) {
        // Elements read before the error stay available, so a caller that needs the whole reply
        // has to ask isWellFormed.
        m_WellFormed = false;
        m_ErrorString = reader.errorString();
    }
}

int NvXmlReply::internName(const QString& name)
{
    auto it = m_NameIndex.constFind(name);
    if (it != m_NameIndex.constEnd()) {
        return *it;
    }
    m_Names.append(name);
    const int index = static_cast<int>(m_Names.size() - 1);
    m_NameIndex.insert(name, index);
    return index;
}

QString NvXmlReply::elementText(qsizetype index) const
{
    const int text = m_Elements.at(index).text;
    // An element that was seen has a text, empty rather than null.
    return text < 0 ? QStringLiteral("") : m_Texts.at(text);
}

QString NvXmlReply::text(const QString& tagName) const
{
    // A name found here has an entry in m_FirstElement, as the constructor fills both together.
    auto name = m_NameIndex.constFind(tagName);
    if (name == m_NameIndex.constEnd()) {
        return QString();
    }
    return elementText(m_FirstElement.value(*name));
}

QByteArray NvXmlReply::hexBytes(const QString& tagName) const
{
    const QString hex = text(tagName);
    if (hex.isEmpty()) {
        return QByteArray();
    }
    return QByteArray::fromHex(hex.toLatin1());
}
