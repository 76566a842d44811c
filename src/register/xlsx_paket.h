#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

#include <optional>

// What the workbook reader and the inspection share; not part of register/xlsx.h.
namespace Xlsx {

// A workbook's ZIP package, opened with libzip from the bytes in memory, and its parts read one by one.
class Paket {
public:
    explicit Paket(const QByteArray& inhalt) : m_bytes(inhalt) {}
    ~Paket();
    Paket(const Paket&) = delete;
    Paket& operator=(const Paket&) = delete;
    bool oeffnen();
    // The part's bytes; nullopt when it is missing. fehler is set when it exists but cannot be read.
    std::optional<QByteArray> teil(const QString& name, QString& fehler);
    // The names of all parts, in the package's order.
    QStringList namen() const;

private:
    QByteArray m_bytes;
    zip_t* m_zip = nullptr;
};

// The XML of one part, read token by token as a part from outside has to be. A document type
// declaration is refused: spreadsheet programs write none, and its entities could expand a few
// kilobytes into gigabytes or name files outside the workbook. So is nesting deeper than any
// workbook needs, which only a damaged or hostile file has. A refusal ends the reading as an XML
// error does.
class TeilXml {
public:
    // The deepest nesting of elements a part may have; a sheet's rich text needs seven levels.
    static constexpr int tiefsteEbene = 64;
    // The longest text of a cell Excel allows.
    static constexpr int langsterText = 32767;

    // The part's text is given to the XML reader a block at a time, so that a long text comes in
    // pieces and no token holds more than a block of it.
    TeilXml(const QByteArray& bytes, const QString& name);
    // Reads the next token; false at the end of the part, at an XML error and at a refusal.
    bool weiter();
    QXmlStreamReader& xml() { return m_xml; }
    // The elements open after the current token (a start element counts itself, an end element not).
    int tiefe() const { return m_tiefe; }
    // The text of the element whose start is the current token, with that of the elements inside
    // it, read up to its end. Not QXmlStreamReader::readElementText(IncludeChildElements), which
    // calls itself once per level of nesting.
    QString elementText();
    // Refuses the part when a cell's text is longer than Excel allows.
    bool zuLang(const QString& text);
    // Why the part was refused, naming it; empty when it was not.
    const QString& verweigerung() const { return m_verweigerung; }

private:
    void verweigern(const QString& grund);
    bool blockGeben();
    QString zuLangerText() const;

    QByteArray m_bytes;
    qsizetype m_gegeben = 0;
    qsizetype m_lauf = 0; // bytes since the last "<"
    QXmlStreamReader m_xml;
    QString m_name;
    int m_tiefe = 0;
    QString m_verweigerung;
};

} // namespace Xlsx
