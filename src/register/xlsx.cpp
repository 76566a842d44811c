#include "register/xlsx.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <xlsxwriter.h>
#include <zip.h>

#include <cmath>
#include <optional>

#include "planner/pruefplan.h"
#include "planner/status_farben.h"

using namespace Qt::StringLiterals;

namespace Xlsx {

bool istZipPaket(const QByteArray& inhalt) {
    return inhalt.startsWith("PK\x03\x04");
}

bool istOleDatei(const QByteArray& inhalt) {
    return inhalt.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

QString zellName(const QString& blatt, qsizetype spalte, int zeile) {
    QString buchstaben;
    for (qsizetype n = spalte + 1; n > 0; n = (n - 1) / 26)
        buchstaben.prepend(QChar(u'A' + char16_t((n - 1) % 26)));
    bool schlicht = !blatt.isEmpty() && !blatt.front().isDigit();
    for (const QChar c : blatt)
        schlicht = schlicht && (c.isLetterOrNumber() || c == u'_' || c == u'.');
    QString name = blatt;
    if (!schlicht)
        name = u"'"_s + QString(blatt).replace(u"'"_s, u"''"_s) + u"'"_s;
    return u"%1!%2%3"_s.arg(name, buchstaben).arg(zeile);
}

namespace {

// A part of the package larger than this is not a register but a ZIP bomb or a damaged file.
constexpr qint64 groesstesTeil = qint64(256) * 1024 * 1024;
// The last row of an Excel sheet.
constexpr int letzteZeile = 1048576;

class Paket {
public:
    explicit Paket(const QByteArray& inhalt) : m_bytes(inhalt) {}
    ~Paket() {
        if (m_zip)
            zip_discard(m_zip);
    }
    Paket(const Paket&) = delete;
    Paket& operator=(const Paket&) = delete;
    bool oeffnen() {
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
    // The part's bytes; nullopt when it is missing. fehler is set when it exists but cannot be read.
    std::optional<QByteArray> teil(const QString& name, QString& fehler) {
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
    // The names of all parts, in the package's order.
    QStringList namen() const {
        QStringList namen;
        const zip_int64_t anzahl = zip_get_num_entries(m_zip, 0);
        for (zip_int64_t i = 0; i < anzahl; ++i)
            if (const char* n = zip_get_name(m_zip, zip_uint64_t(i), 0))
                namen.append(QString::fromUtf8(n));
        return namen;
    }

private:
    QByteArray m_bytes;
    zip_t* m_zip = nullptr;
};

// The relationship id attribute ("r:id") of an element, whatever the prefix is bound to (the
// transitional and the strict namespaces differ).
QStringView beziehungsId(const QXmlStreamAttributes& attribute) {
    for (const QXmlStreamAttribute& a : attribute)
        if (a.name() == u"id" && !a.namespaceUri().isEmpty())
            return a.value();
    return {};
}

// A target in a relationship part, resolved against the folder of the part that names it.
QString zielPfad(const QString& ordner, QStringView ziel) {
    if (ziel.startsWith(u'/'))
        return ziel.mid(1).toString();
    QStringList teile = ordner.split(u'/', Qt::SkipEmptyParts);
    for (const QStringView t : ziel.split(u'/', Qt::SkipEmptyParts)) {
        if (t == u"..") {
            if (!teile.isEmpty())
                teile.removeLast();
        } else if (t != u".") {
            teile.append(t.toString());
        }
    }
    return teile.join(u'/');
}

// The text of an <si> or <is> element: its <t> and those of its rich-text runs, without phonetic
// runs and without what a damaged file nests deeper.
QString zeichenketteLesen(QXmlStreamReader& xml) {
    // Ends at the end of its own element, however deep elements nest inside it: stopping at the
    // first end tag of the same name left the rest to the sheet's reading, which then took a nested
    // row's end for the end of a row it never started.
    QString text;
    int tiefe = 0;
    int phonetisch = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"t" && phonetisch == 0 && tiefe <= 1) {
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                continue; // read up to its end
            }
            if (xml.name() == u"rPh")
                ++phonetisch;
            ++tiefe;
        } else if (xml.isEndElement()) {
            if (tiefe == 0)
                break;
            --tiefe;
            if (xml.name() == u"rPh")
                --phonetisch;
        }
    }
    return text;
}

// The column of a cell reference ("C7" -> 2), or -1.
qsizetype spalteVon(QStringView ref) {
    qsizetype spalte = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i) {
        const char16_t c = ref[i].toUpper().unicode();
        if (c < u'A' || c > u'Z')
            return -1;
        spalte = spalte * 26 + (c - u'A' + 1);
        if (spalte > 16384)
            return -1;
    }
    return i == 0 ? -1 : spalte - 1;
}

// A number cell as the text a register field takes: Excel stores the shortest text that reads back
// as the same double, so "12.5" stays "12.5"; only an exponent form is written out.
QString zahlText(const QString& v) {
    if (!v.contains(u'E') && !v.contains(u'e'))
        return v;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return v;
    return QString::number(d, 'f', QLocale::FloatingPointShortest);
}

// An Excel serial date as "YYYY-MM-DD"; the time of day is dropped. The 1900 system counts a
// 29 February 1900 that never was, so serials from 61 on are one day ahead of the calendar.
QString datumText(const QString& v, bool system1904) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d) || d < 1 || d > 2958465) // 2958465 = 31.12.9999
        return v;
    const qint64 tage = qint64(std::floor(d));
    QDate datum;
    if (system1904)
        datum = QDate(1904, 1, 1).addDays(tage);
    else if (tage >= 61)
        datum = QDate(1899, 12, 30).addDays(tage);
    else if (tage == 60)
        return v; // the 29 February 1900 that does not exist
    else
        datum = QDate(1899, 12, 31).addDays(tage);
    return datum.toString(u"yyyy-MM-dd"_s);
}

} // namespace

std::pair<QString, int>
leseSaetze(const QByteArray& inhalt,
           const std::function<bool(int zeile, const QList<QStringView>& felder)>& satz,
           const std::function<bool(qsizetype spalte)>& datumsSpalte, QString* blattName) {
    if (istOleDatei(inhalt))
        return {u"the workbook is encrypted or in the old .xls format; save it as an .xlsx workbook "
                u"without a password"_s,
                0};
    if (!istZipPaket(inhalt))
        return {u"the file is not an .xlsx workbook"_s, 0};
    Paket paket(inhalt);
    if (!paket.oeffnen())
        return {u"the workbook cannot be opened; the file is damaged or cut off"_s, 0};

    QString fehler;
    // The workbook part: where the package's relationships say, else where Excel puts it.
    QString mappePfad = u"xl/workbook.xml"_s;
    if (const auto rels = paket.teil(u"_rels/.rels"_s, fehler)) {
        QXmlStreamReader xml(*rels);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"Relationship" &&
                xml.attributes().value(u"Type"_s).endsWith(u"/officeDocument"))
                mappePfad = zielPfad(QString(), xml.attributes().value(u"Target"_s));
        }
    }
    if (!fehler.isEmpty())
        return {fehler, 0};
    const auto mappe = paket.teil(mappePfad, fehler);
    if (!fehler.isEmpty())
        return {fehler, 0};
    if (!mappe)
        return {u"the file is a ZIP package but not an .xlsx workbook"_s, 0};
    QString blatt;
    QString blattId;
    bool system1904 = false;
    {
        QXmlStreamReader xml(*mappe);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"workbookPr") {
                const QStringView w = xml.attributes().value(u"date1904"_s);
                system1904 = w == u"1" || w == u"true";
            } else if (xml.name() == u"sheet" && blattId.isEmpty()) {
                blatt = xml.attributes().value(u"name"_s).toString();
                blattId = beziehungsId(xml.attributes()).toString();
            }
        }
        if (xml.hasError() || blattId.isEmpty())
            return {u"the workbook names no worksheet"_s, 0};
    }
    if (blattName)
        *blattName = blatt;

    const qsizetype schraeg = mappePfad.lastIndexOf(u'/');
    const QString ordner = schraeg < 0 ? QString() : mappePfad.left(schraeg);
    const QString relsPfad = (ordner.isEmpty() ? QString() : ordner + u"/"_s) + u"_rels/"_s +
                             mappePfad.mid(schraeg + 1) + u".rels"_s;
    QString blattPfad;
    QString textePfad;
    if (const auto rels = paket.teil(relsPfad, fehler)) {
        QXmlStreamReader xml(*rels);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != u"Relationship")
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (a.value(u"Id"_s) == blattId)
                blattPfad = zielPfad(ordner, a.value(u"Target"_s));
            else if (a.value(u"Type"_s).endsWith(u"/sharedStrings"))
                textePfad = zielPfad(ordner, a.value(u"Target"_s));
        }
    }
    if (!fehler.isEmpty())
        return {fehler, 0};
    if (blattPfad.isEmpty())
        return {u"the worksheet '%1' is missing from the workbook"_s.arg(blatt), 0};

    QStringList texte;
    if (!textePfad.isEmpty()) {
        const auto teil = paket.teil(textePfad, fehler);
        if (!fehler.isEmpty())
            return {fehler, 0};
        if (teil) {
            QXmlStreamReader xml(*teil);
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == u"si")
                    texte.append(zeichenketteLesen(xml));
            }
            if (xml.hasError())
                return {u"the shared strings of the workbook are damaged"_s, 0};
        }
    }

    const auto blattXml = paket.teil(blattPfad, fehler);
    if (!fehler.isEmpty())
        return {fehler, 0};
    if (!blattXml)
        return {u"the worksheet '%1' is missing from the workbook"_s.arg(blatt), 0};

    QXmlStreamReader xml(*blattXml);
    QStringList zeile;
    QList<QStringView> felder;
    int zeilenNr = 0;
    qsizetype spalte = -1;
    bool kopfGelesen = false;
    // The cell being read.
    QString typ;
    QString wert;
    QString inline_;
    bool hatInline = false;
    const auto zelleAbschliessen = [&]() -> QString {
        QString text;
        if (hatInline) {
            text = inline_;
        } else if (typ == u"s") {
            bool ok = false;
            const qsizetype i = wert.trimmed().toLongLong(&ok);
            if (!ok || i < 0 || i >= texte.size())
                return u"%1: the cell refers to a shared string that does not exist"_s.arg(
                    zellName(blatt, spalte, zeilenNr));
            text = texte.at(i);
        } else if (typ == u"b") {
            text = wert.trimmed() == u"1" ? u"yes"_s : u"no"_s;
        } else if (typ == u"str" || typ == u"e") {
            text = wert;
        } else if (typ == u"d") {
            text = wert.left(10); // an ISO 8601 date
        } else if (!wert.isEmpty()) {
            const QString zahl = wert.trimmed();
            text = kopfGelesen && datumsSpalte && datumsSpalte(spalte) ? datumText(zahl, system1904)
                                                                       : zahlText(zahl);
        }
        if (zeile.size() <= spalte)
            zeile.resize(spalte + 1);
        zeile[spalte] = text;
        return QString();
    };
    bool weiter = true;
    while (weiter && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == u"row") {
                bool ok = false;
                const int r = xml.attributes().value(u"r"_s).toInt(&ok);
                // Reported at the row after the last one read, where the damage stands.
                if (ok && (r < 1 || r > letzteZeile))
                    return {u"%1: the row number %2 is not a row of a sheet"_s.arg(blatt).arg(r),
                            zeilenNr + 1};
                if (ok && r <= zeilenNr)
                    return {u"%1: row %2 follows row %3; the rows of the sheet are out of order"_s.arg(blatt)
                                .arg(r)
                                .arg(zeilenNr),
                            zeilenNr + 1};
                zeilenNr = ok ? r : zeilenNr + 1;
                zeile.clear();
                spalte = -1;
            } else if (name == u"c") {
                const QXmlStreamAttributes a = xml.attributes();
                const QStringView ref = a.value(u"r"_s);
                const qsizetype s = ref.isEmpty() ? spalte + 1 : spalteVon(ref);
                if (s < 0 || s <= spalte)
                    return {u"%1: the cell '%2' is not a valid cell of row %3"_s.arg(blatt, ref.toString())
                                .arg(zeilenNr),
                            zeilenNr};
                spalte = s;
                typ = a.value(u"t"_s).toString();
                wert.clear();
                inline_.clear();
                hatInline = false;
            } else if (name == u"v") {
                wert = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (name == u"is") {
                inline_ = zeichenketteLesen(xml);
                hatInline = true;
            }
        } else if (xml.isEndElement()) {
            const QStringView name = xml.name();
            if (name == u"c" && spalte >= 0) {
                const QString problem = zelleAbschliessen();
                if (!problem.isEmpty())
                    return {problem, zeilenNr};
            } else if (name == u"row") {
                bool leer = true;
                for (const QString& f : std::as_const(zeile))
                    leer = leer && f.trimmed().isEmpty();
                if (!leer) {
                    // Excel keeps formatted empty cells; past the last value they are no columns.
                    while (!zeile.isEmpty() && zeile.last().isEmpty())
                        zeile.removeLast();
                    felder.clear();
                    for (const QString& f : std::as_const(zeile))
                        felder.append(f);
                    weiter = satz(zeilenNr, felder);
                    kopfGelesen = true;
                }
            }
        }
    }
    if (xml.hasError())
        return {
            u"%1: the sheet is damaged after row %2 (%3)"_s.arg(blatt).arg(zeilenNr).arg(xml.errorString()),
            zeilenNr};
    return {QString(), 0};
}

namespace {

// Characters a column shows at most; longer texts wrap.
constexpr qsizetype breiteste = 50;

// A text as libxlsxwriter takes it; a cell holds at most 32767 characters.
QByteArray utf8(const QString& t) {
    return t.toUtf8();
}

} // namespace

std::pair<QByteArray, QString> schreibe(const QList<Blatt>& blaetter, int sprache, const QString& kennung) {
    // libxlsxwriter writes to a file: a private temporary one, read back whole, so that the caller
    // writes the workbook as atomically as any other output.
    QTemporaryFile tmp(QDir::tempPath() + u"/kesvano-XXXXXX.xlsx"_s);
    if (!tmp.open())
        return {QByteArray(), u"no temporary file: "_s + tmp.errorString()};
    tmp.close();
    // libxlsxwriter takes UTF-8 paths (wide ones on Windows), and keeps its own working files in
    // tmpdir: the C library's default there may be a folder the user cannot write to.
    const QByteArray pfad = tmp.fileName().toUtf8();
    QByteArray arbeitsOrdner = QDir::tempPath().toUtf8();
    lxw_workbook_options optionen = {};
    optionen.tmpdir = arbeitsOrdner.data();
    lxw_workbook* mappe = workbook_new_opt(pfad.constData(), &optionen);
    if (!mappe)
        return {QByteArray(), u"the workbook could not be started"_s};

    if (!kennung.isEmpty())
        workbook_set_custom_property_string(mappe, "Kesvano", utf8(kennung).constData());

    lxw_format* fett = workbook_add_format(mappe);
    format_set_bold(fett);
    format_set_text_wrap(fett);
    format_set_align(fett, LXW_ALIGN_VERTICAL_TOP);
    lxw_format* oben = workbook_add_format(mappe);
    format_set_align(oben, LXW_ALIGN_VERTICAL_TOP);
    lxw_format* umbruch = workbook_add_format(mappe);
    format_set_text_wrap(umbruch);
    format_set_align(umbruch, LXW_ALIGN_VERTICAL_TOP);
    lxw_format* monat = workbook_add_format(mappe);
    format_set_num_format(monat, sprache == 0 ? "mm.yyyy" : "yyyy-mm");
    format_set_align(monat, LXW_ALIGN_LEFT);
    format_set_align(monat, LXW_ALIGN_VERTICAL_TOP);
    QHash<int, lxw_format*> statusFormate;
    for (const Pruefplan::Status s : Pruefplan::alleStatus) {
        lxw_format* f = workbook_add_format(mappe);
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        if (const quint32 farbe = Pruefplan::statusFarbe(s)) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, farbe & 0xFFFFFF);
        }
        statusFormate.insert(int(s), f);
    }
    const auto statusVon = [](const QString& code) -> std::optional<Pruefplan::Status> {
        for (const Pruefplan::Status s : Pruefplan::alleStatus)
            if (Pruefplan::code(s) == code)
                return s;
        return std::nullopt;
    };

    lxw_error problem = LXW_NO_ERROR;
    const auto pruefe = [&problem](lxw_error e) {
        if (problem == LXW_NO_ERROR)
            problem = e;
    };
    for (const Blatt& b : blaetter) {
        const QByteArray blattName = utf8(b.name);
        lxw_worksheet* blatt = workbook_add_worksheet(mappe, blattName.constData());
        if (!blatt) {
            workbook_close(mappe);
            return {QByteArray(), u"the sheet '%1' could not be added"_s.arg(b.name)};
        }
        QList<qsizetype> breiten(b.spalten.size(), 0);
        for (qsizetype s = 0; s < b.spalten.size(); ++s) {
            breiten[s] = b.spalten.at(s).name.size() + 3; // room for the filter button
            pruefe(
                worksheet_write_string(blatt, 0, lxw_col_t(s), utf8(b.spalten.at(s).name).constData(), fett));
        }
        for (qsizetype z = 0; z < b.zeilen.size(); ++z) {
            const QStringList& zeile = b.zeilen.at(z);
            const lxw_row_t r = lxw_row_t(z + 1);
            for (qsizetype s = 0; s < zeile.size() && s < b.spalten.size(); ++s) {
                const QString& text = zeile.at(s);
                if (text.isEmpty())
                    continue;
                const lxw_col_t c = lxw_col_t(s);
                qsizetype laenge = 0;
                for (const QStringView teil : QStringView(text).split(u'\n'))
                    laenge = qMax(laenge, teil.size());
                switch (b.spalten.at(s).art) {
                case Art::zahl: {
                    bool ok = false;
                    const double d = text.toDouble(&ok);
                    if (ok && std::isfinite(d)) {
                        pruefe(worksheet_write_number(blatt, r, c, d, oben));
                        breiten[s] = qMax(breiten[s], laenge + 1);
                        continue;
                    }
                    break;
                }
                case Art::monat:
                    if (const auto m = Pruefplan::leseMonat(text)) {
                        lxw_datetime datum = {
                            Pruefplan::jahrVon(*m), Pruefplan::monatImJahrVon(*m), 1, 0, 0, 0};
                        pruefe(worksheet_write_datetime(blatt, r, c, &datum, monat));
                        breiten[s] = qMax(breiten[s], qsizetype(9));
                        continue;
                    }
                    break;
                case Art::status:
                    if (const auto st = statusVon(text)) {
                        pruefe(worksheet_write_string(blatt, r, c, utf8(text).constData(),
                                                      statusFormate.value(int(*st))));
                        breiten[s] = qMax(breiten[s], laenge + 1);
                        continue;
                    }
                    break;
                case Art::text:
                    break;
                }
                const bool lang = laenge > breiteste || text.contains(u'\n');
                pruefe(worksheet_write_string(blatt, r, c, utf8(text).constData(), lang ? umbruch : oben));
                breiten[s] = qMax(breiten[s], qMin(laenge, breiteste) + 1);
            }
        }
        for (qsizetype s = 0; s < b.spalten.size(); ++s)
            pruefe(worksheet_set_column(blatt, lxw_col_t(s), lxw_col_t(s),
                                        double(qMin(breiten[s], breiteste + 2)), nullptr));
        worksheet_freeze_panes(blatt, 1, 0);
        if (!b.spalten.isEmpty())
            pruefe(worksheet_autofilter(blatt, 0, 0, lxw_row_t(b.zeilen.size()),
                                        lxw_col_t(b.spalten.size() - 1)));
    }
    const lxw_error schluss = workbook_close(mappe);
    if (problem == LXW_NO_ERROR)
        problem = schluss;
    if (problem != LXW_NO_ERROR)
        return {QByteArray(), QString::fromUtf8(lxw_strerror(problem))};
    QFile datei(tmp.fileName());
    if (!datei.open(QIODevice::ReadOnly))
        return {QByteArray(), datei.errorString()};
    return {datei.readAll(), QString()};
}

namespace {

// The cell formats of styles.xml that change how a cell looks beyond its number format: another
// font, fill or border than the first (default) format, or an alignment Kesvano does not write.
QList<bool> auffaelligeFormate(const QByteArray& stile) {
    QList<bool> auffaellig;
    QXmlStreamReader xml(stile);
    bool inXfs = false;
    QString s0, f0, r0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"cellXfs") {
            inXfs = true;
        } else if (xml.isEndElement() && xml.name() == u"cellXfs") {
            inXfs = false;
        } else if (inXfs && xml.isStartElement() && xml.name() == u"xf") {
            const QXmlStreamAttributes a = xml.attributes();
            const QString s = a.value(u"fontId"_s).toString();
            const QString f = a.value(u"fillId"_s).toString();
            const QString r = a.value(u"borderId"_s).toString();
            if (auffaellig.isEmpty()) {
                s0 = s;
                f0 = f;
                r0 = r;
            }
            bool anders = s != s0 || f != f0 || r != r0;
            // An <alignment> (wrapping, indent, rotation) inside the format.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == u"alignment") {
                    const QXmlStreamAttributes b = xml.attributes();
                    // Kesvano writes wrapped text aligned to the top and left itself.
                    for (const QXmlStreamAttribute& at : b)
                        if (!(at.name() == u"vertical" && at.value() == u"top") &&
                            !(at.name() == u"horizontal" && at.value() == u"left") &&
                            !(at.name() == u"wrapText" && (at.value() == u"1" || at.value() == u"true")))
                            anders = true;
                }
                if (xml.isEndElement() && xml.name() == u"xf")
                    break;
            }
            auffaellig.append(anders);
        }
    }
    return auffaellig;
}

} // namespace

Inhalt untersuche(const QByteArray& inhalt) {
    Inhalt ergebnis;
    if (!istZipPaket(inhalt))
        return ergebnis;
    Paket paket(inhalt);
    if (!paket.oeffnen())
        return ergebnis;
    QString fehler;
    const auto mappe = paket.teil(u"xl/workbook.xml"_s, fehler);
    if (!mappe)
        return ergebnis;
    ergebnis.lesbar = true;
    {
        QXmlStreamReader xml(*mappe);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"sheet")
                ++ergebnis.blaetter;
            else if (xml.name() == u"definedName" &&
                     xml.attributes().value(u"name"_s) != u"_xlnm._FilterDatabase")
                ergebnis.weiteres = true; // named ranges refer to cells that may move
            else if (xml.name() == u"externalReference" || xml.name() == u"pivotCache")
                ergebnis.weiteres = true;
        }
    }
    if (const auto custom = paket.teil(u"docProps/custom.xml"_s, fehler)) {
        QXmlStreamReader xml(*custom);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"property" &&
                xml.attributes().value(u"name"_s) == u"Kesvano") {
                while (!xml.atEnd() && !(xml.isEndElement() && xml.name() == u"property")) {
                    xml.readNext();
                    if (xml.isCharacters())
                        ergebnis.kennung += xml.text();
                }
            }
        }
    }
    QList<bool> auffaellig;
    if (const auto stile = paket.teil(u"xl/styles.xml"_s, fehler))
        auffaellig = auffaelligeFormate(*stile);
    const auto formatiert = [&](QStringView s) {
        bool ok = false;
        const int n = s.toInt(&ok);
        return ok && n >= 0 && n < auffaellig.size() && auffaellig.at(n);
    };
    const QStringList namen = paket.namen();
    for (const QString& name : namen) {
        const QString klein = name.toLower();
        for (const QString& teil : {u"drawings/"_s, u"charts/"_s, u"comments"_s, u"tables/"_s, u"pivot"_s,
                                    u"externallinks/"_s, u"vbaproject"_s, u"media/"_s, u"threadedcomments"_s})
            if (klein.contains(teil))
                ergebnis.weiteres = true;
        if (!klein.startsWith(u"xl/worksheets/"_s) || !klein.endsWith(u".xml"_s) ||
            klein.contains(u"_rels"_s))
            continue;
        const auto blatt = paket.teil(name, fehler);
        if (!blatt)
            continue;
        QXmlStreamReader xml(*blatt);
        int zeile = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            const QStringView n = xml.name();
            const QXmlStreamAttributes a = xml.attributes();
            if (n == u"row") {
                zeile = a.value(u"r"_s).toInt();
                if (zeile > 1 && a.value(u"customFormat"_s) == u"1" && formatiert(a.value(u"s"_s)))
                    ergebnis.formate = true;
            } else if (n == u"c") {
                const QStringView ref = a.value(u"r"_s);
                qsizetype i = 0;
                while (i < ref.size() && ref[i].isLetter())
                    ++i;
                const int r = i < ref.size() ? ref.mid(i).toInt() : zeile;
                if (r > 1 && formatiert(a.value(u"s"_s)))
                    ergebnis.formate = true;
            } else if (n == u"col") {
                if (formatiert(a.value(u"style"_s)))
                    ergebnis.formate = true;
            } else if (n == u"f") {
                ergebnis.formeln = true;
            } else if (n == u"mergeCell") {
                ergebnis.verbundeneZellen = true;
            } else if (n == u"conditionalFormatting" || n == u"dataValidation" || n == u"hyperlink" ||
                       n == u"drawing" || n == u"legacyDrawing" || n == u"tablePart" || n == u"oleObject" ||
                       n == u"control" || n == u"sheetProtection") {
                ergebnis.weiteres = true;
            }
        }
    }
    return ergebnis;
}

} // namespace Xlsx
