#include "register/xlsx_paket.h"

using namespace Qt::StringLiterals;

namespace Xlsx {

namespace {

// A part of the package larger than this is not a register but a ZIP bomb or a damaged file.
constexpr qint64 groesstesTeil = qint64(256) * 1024 * 1024;

} // namespace

Paket::~Paket() {
    if (m_zip)
        zip_discard(m_zip);
}

bool Paket::oeffnen() {
    zip_error_t fehler;
    zip_error_init(&fehler);
    zip_source_t* quelle =
        zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &fehler);
    if (quelle) {
        m_zip = zip_open_from_source(quelle, ZIP_RDONLY, &fehler);
        if (!m_zip)
            zip_source_free(quelle);
    }
    zip_error_fini(&fehler);
    return m_zip != nullptr;
}

std::optional<QByteArray> Paket::teil(const QString& name, QString& fehler) {
    const QByteArray n = name.toUtf8();
    const zip_int64_t index = zip_name_locate(m_zip, n.constData(), ZIP_FL_NOCASE);
    if (index < 0)
        return std::nullopt;
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &info) == 0) {
        if ((info.valid & ZIP_STAT_ENCRYPTION_METHOD) && info.encryption_method != ZIP_EM_NONE) {
            fehler = u"the workbook is encrypted; save it without a password"_s;
            return QByteArray();
        }
        if ((info.valid & ZIP_STAT_SIZE) && info.size > zip_uint64_t(groesstesTeil)) {
            fehler = u"the part %1 of the workbook is too large (%2 MiB unpacked)"_s.arg(name).arg(
                info.size / (1024 * 1024));
            return QByteArray();
        }
    }
    zip_file_t* datei = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!datei) {
        fehler = u"the part %1 of the workbook cannot be unpacked; the file is damaged"_s.arg(name);
        return QByteArray();
    }
    QByteArray bytes;
    char puffer[65536];
    zip_int64_t gelesen = 0;
    while ((gelesen = zip_fread(datei, puffer, sizeof puffer)) > 0 && bytes.size() <= groesstesTeil)
        bytes.append(puffer, qsizetype(gelesen));
    zip_fclose(datei);
    if (gelesen < 0 || bytes.size() > groesstesTeil) {
        fehler =
            u"the part %1 of the workbook cannot be unpacked; the file is damaged or cut off"_s.arg(name);
        return QByteArray();
    }
    return bytes;
}

TeilXml::TeilXml(const QByteArray& bytes, const QString& name) : m_bytes(bytes), m_name(name) {
    blockGeben();
}

bool TeilXml::blockGeben() {
    constexpr qsizetype block = 1 << 16;
    // The XML reader gathers a text up to its end before it hands it on, however the bytes come: a
    // text of hundreds of megabytes would take gigabytes. Between two tags no workbook has more than
    // a cell's text, each character written at most as a ten-byte character reference.
    constexpr qsizetype laengsterLauf = qsizetype(langsterText) * 10;
    if (m_gegeben >= m_bytes.size() || !m_verweigerung.isEmpty())
        return false;
    const qsizetype n = qMin(block, m_bytes.size() - m_gegeben);
    const QByteArrayView neu = QByteArrayView(m_bytes).sliced(m_gegeben, n);
    for (const char c : neu) {
        m_lauf = c == '<' ? 0 : m_lauf + 1;
        if (m_lauf > laengsterLauf) {
            verweigern(zuLangerText());
            return false;
        }
    }
    m_xml.addData(neu.toByteArray());
    m_gegeben += n;
    return true;
}

bool TeilXml::weiter() {
    if (m_xml.atEnd() && !(m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && blockGeben()))
        return false;
    QXmlStreamReader::TokenType token = m_xml.readNext();
    while (token == QXmlStreamReader::Invalid &&
           m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && blockGeben())
        token = m_xml.readNext();
    switch (token) {
    case QXmlStreamReader::StartElement:
        if (++m_tiefe > tiefsteEbene) {
            verweigern(u"the part %1 of the workbook nests its elements more than %2 levels deep, as no "
                       u"workbook does; the file is damaged"_s.arg(m_name)
                           .arg(tiefsteEbene));
            return false;
        }
        break;
    case QXmlStreamReader::EndElement:
        --m_tiefe;
        break;
    case QXmlStreamReader::DTD:
        verweigern(u"the part %1 of the workbook has a document type declaration (<!DOCTYPE>), which "
                   u"Excel and LibreOffice never write; the workbook is refused, as its entities could "
                   u"fill the memory or read other files"_s.arg(m_name));
        return false;
    case QXmlStreamReader::Invalid:
        return false;
    default:
        break;
    }
    return true;
}

QString TeilXml::elementText() {
    QString text;
    const int aussen = m_tiefe - 1;
    while (weiter()) {
        if (m_xml.isCharacters() || m_xml.isEntityReference()) {
            text += m_xml.text();
            if (zuLang(text))
                return QString();
        } else if (m_xml.isEndElement() && m_tiefe == aussen)
            break;
    }
    return text;
}

bool TeilXml::zuLang(const QString& text) {
    if (text.size() <= langsterText)
        return false;
    verweigern(zuLangerText());
    return true;
}

QString TeilXml::zuLangerText() const {
    return u"the part %1 of the workbook holds a text of more than %2 characters, more than Excel allows in "
           u"a cell; the file is damaged"_s.arg(m_name)
               .arg(langsterText);
}

void TeilXml::verweigern(const QString& grund) {
    m_verweigerung = grund;
    m_xml.raiseError(grund);
}

QStringList Paket::namen() const {
    QStringList namen;
    const zip_int64_t anzahl = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < anzahl; ++i)
        if (const char* n = zip_get_name(m_zip, zip_uint64_t(i), 0))
            namen.append(QString::fromUtf8(n));
    return namen;
}

} // namespace Xlsx
