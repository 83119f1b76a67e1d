// XmlStream over QXmlStreamReader.
#include "platform/markup/xml_stream.h"

#include <QByteArray>
#include <QXmlStreamReader>

namespace quillery::markup {

// Wraps the toolkit's pull reader, whose single position in the document is the state that all the
// methods share. next(), nextChild(), elementText() and skipElement() move that position; name(),
// attribute(), attributes() and text() describe the token it stands on, so they have to be called
// before the next move. The two free functions below stand apart from a caller's stream: one opens
// a short-lived stream of its own, the other needs none.
struct XmlStream::Impl {
    explicit Impl(std::string_view text)
        : reader(QByteArray::fromRawData(text.data(), qsizetype(text.size()))) {}
    QXmlStreamReader reader;
};

XmlStream::XmlStream(std::string_view text) : m_impl(std::make_unique<Impl>(text)) {}
XmlStream::~XmlStream() = default;

XmlStream::Token XmlStream::next() {
    // Comments, the XML declaration and other tokens fall to the default case and are passed over.
    // An error also makes atEnd() true, so malformed input ends the loop.
    while (!m_impl->reader.atEnd()) {
        switch (m_impl->reader.readNext()) {
            case QXmlStreamReader::StartElement:
                return Token::StartElement;
            case QXmlStreamReader::EndElement:
                return Token::EndElement;
            case QXmlStreamReader::Characters:
                return Token::Text;
            default:
                break;
        }
    }
    return Token::End;
}

// After true, the child has to be consumed, by skipElement(), elementText() or a nested loop of
// nextChild(), before the next call; otherwise that call descends into the child instead of going
// to its sibling.
bool XmlStream::nextChild() { return m_impl->reader.readNextStartElement(); }

std::string XmlStream::elementText() {
    // Without IncludeChildElements a nested tag, such as <i> in a title, would be an error.
    return m_impl->reader.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
}

void XmlStream::skipElement() { m_impl->reader.skipCurrentElement(); }

std::string XmlStream::name() const { return m_impl->reader.name().toString().toStdString(); }

std::string XmlStream::attribute(std::string_view name) const {
    // The lookup goes by the name as written, prefix included, while attributes() lists local
    // names: "xml:lang" here is "lang" there.
    return m_impl->reader.attributes()
        .value(QString::fromUtf8(name.data(), qsizetype(name.size())))
        .toString()
        .toStdString();
}

std::vector<std::pair<std::string, std::string>> XmlStream::attributes() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const QXmlStreamAttribute& a : m_impl->reader.attributes())
        out.emplace_back(a.name().toString().toStdString(), a.value().toString().toStdString());
    return out;
}

std::string XmlStream::text() const { return m_impl->reader.text().toString().toStdString(); }

bool XmlStream::failed() const { return m_impl->reader.hasError(); }

std::string XmlStream::error() const { return "line " + std::to_string(line()) + ": " + problem(); }

std::string XmlStream::problem() const { return m_impl->reader.errorString().toStdString(); }

int64_t XmlStream::line() const { return m_impl->reader.lineNumber(); }

std::string xmlRootName(std::string_view text) {
    // The stream sees at most the first 64 KiB. Cutting the document short does no harm, since
    // only the first token is asked for.
    XmlStream xml(text.substr(0, 65536));
    return xml.next() == XmlStream::Token::StartElement ? xml.name() : std::string();
}

std::string decodeBase64(std::string_view text) {
    return QByteArray::fromBase64(QByteArray::fromRawData(text.data(), qsizetype(text.size()))).toStdString();
}

}  // namespace quillery::markup
