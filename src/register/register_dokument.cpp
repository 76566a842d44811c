#include "register/register_dokument.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

#include "app/atomic_file.h"
#include "app/sprach_text.h"
#include "classify/anfrage.h"
#include "register/csv.h"
#include "register/register_leser.h"
#include "register/spalten_namen.h"
#include "register/xlsx.h"

using namespace Qt::StringLiterals;

QString RegisterDokument::spaltenSchluessel(QStringView name) {
    return RegisterLeser::spaltenName(name);
}

namespace {

bool istMonatsArt(AngabeArt art) {
    return art == AngabeArt::commissioned || (art >= AngabeArt::duePlant && art <= AngabeArt::doneStrength);
}

bool istZahlArt(AngabeArt art) {
    return art == AngabeArt::ps || art == AngabeArt::pb || art == AngabeArt::volume || art == AngabeArt::dn ||
           (art >= AngabeArt::intervalPlant && art <= AngabeArt::intervalStrength);
}

// Line breaks in bytes as the reader counts them: LF, CRLF and a lone CR.
int umbrueche(QByteArrayView b) {
    int n = 0;
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] == '\n')
            ++n;
        else if (b[i] == '\r' && (i + 1 >= b.size() || b[i + 1] != '\n'))
            ++n;
    }
    return n;
}

// One field of a record: its text in the file and its value.
struct Feld {
    QString roh;
    QString wert;
    bool zitiert = false;
};

// The fields of a record's text, read as the register reader reads them; nullopt when a quoted
// field is not closed.
std::optional<QList<Feld>> felderLesen(const QString& text, QChar trenner) {
    QList<Feld> felder;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (true) {
        Feld f;
        const qsizetype anfang = i;
        bool inAnfuehrung = false;
        for (; i < n; ++i) {
            const QChar c = text.at(i);
            if (inAnfuehrung) {
                if (c == u'"') {
                    if (i + 1 < n && text.at(i + 1) == u'"') {
                        f.wert += u'"';
                        ++i;
                    } else {
                        inAnfuehrung = false;
                    }
                } else if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') {
                    continue;
                } else {
                    f.wert += c == u'\r' ? QChar(u'\n') : c;
                }
                continue;
            }
            if (c == u'"' && !f.zitiert && QStringView(text).sliced(anfang, i - anfang).trimmed().isEmpty()) {
                inAnfuehrung = true;
                f.zitiert = true;
                f.wert.clear();
            } else if (c == trenner) {
                break;
            }
        }
        if (inAnfuehrung)
            return std::nullopt;
        f.roh = text.sliced(anfang, i - anfang);
        if (!f.zitiert)
            f.wert = f.roh;
        felder.append(std::move(f));
        if (i >= n)
            break;
        ++i; // the separator
    }
    return felder;
}

// The record's text when it is UTF-8 without NUL bytes. A U+FEFF at the start of a line is text
// there, as the reader reads it (only the file's first one is its byte order mark).
std::optional<QString> satzText(const QByteArray& roh) {
    if (roh.contains('\0'))
        return std::nullopt;
    QStringDecoder dekoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = dekoder.decode(roh);
    if (dekoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<RegisterDokument> RegisterDokument::lesen(const QByteArray& bytes, QString* fehler) {
    RegisterDokument d;
    if (RegisterLeser::istMappe(bytes.left(8))) {
        d.m_format = Format::xlsx;
        QList<AngabeArt> arten;
        bool kopf = true;
        const auto [problem, zeile] = Xlsx::leseSaetze(
            bytes,
            [&](int nr, const QList<QStringView>& felder) {
                Satz s;
                s.zeile = nr;
                for (const QStringView f : felder)
                    s.zellen.append(f.toString());
                if (kopf) {
                    for (const QString& name : std::as_const(s.zellen))
                        arten.append(angabeArt(RegisterDokument::spaltenSchluessel(name)));
                    kopf = false;
                }
                d.m_saetze.append(std::move(s));
                return true;
            },
            [&](qsizetype s) { return s < arten.size() && istMonatsArt(arten.at(s)); }, &d.m_blatt);
        if (!problem.isEmpty()) {
            if (fehler)
                *fehler = zeile > 0 ? u"line %1: %2"_s.arg(zeile).arg(problem) : problem;
            return std::nullopt;
        }
        return d;
    }

    // Edited lines are written as UTF-8; in a Windows-1252 file they would be the only ones, and
    // every other program would misread either them or the rest.
    if (istWindows1252(bytes)) {
        if (fehler)
            *fehler = u"the register is Windows-1252 (ANSI) text; save it as UTF-8 (\"CSV UTF-8\") to "
                      u"edit it here"_s;
        return std::nullopt;
    }
    QByteArrayView rest = bytes;
    if (rest.startsWith("\xEF\xBB\xBF")) {
        d.m_bom = true;
        rest = rest.sliced(3);
    }
    // The separator as the reader decides it, from the header line.
    // The bytes the separator is told from; -1 when their quote is still open at the file's end,
    // so that any line added after them would count as well.
    qsizetype kopfFenster = 0;
    {
        qsizetype ende = 0;
        bool zitat = false;
        while (ende < rest.size() && (zitat || (rest[ende] != '\n' && rest[ende] != '\r'))) {
            if (rest[ende] == '"')
                zitat = !zitat;
            ++ende;
        }
        d.m_trenner = csvText(rest.first(ende).toByteArray()).trenner;
        kopfFenster = zitat ? -1 : ende;
    }
    const char trenner = char(d.m_trenner.unicode());
    // Records are cut at the line ends outside quoted fields, byte by byte (a quote, a separator and
    // a line end never occur inside a UTF-8 character), with the reader's rule that a quote opens a
    // field only at its start.
    const qsizetype n = rest.size();
    qsizetype anfang = 0;
    qsizetype feldAnfang = 0;
    bool inAnfuehrung = false;
    bool zitiert = false;
    QList<int> endenZahl(3, 0); // LF, CRLF, CR
    for (qsizetype i = 0; i < n; ++i) {
        const char c = rest[i];
        if (inAnfuehrung) {
            if (c == '"') {
                if (i + 1 < n && rest[i + 1] == '"')
                    ++i;
                else
                    inAnfuehrung = false;
            }
            continue;
        }
        if (c == '"' && !zitiert) {
            bool nurLeer = true;
            for (qsizetype j = feldAnfang; j < i && nurLeer; ++j)
                nurLeer = rest[j] == ' ' || rest[j] == '\t' || rest[j] == '\v' || rest[j] == '\f';
            if (nurLeer) {
                inAnfuehrung = true;
                zitiert = true;
            }
        } else if (c == trenner) {
            feldAnfang = i + 1;
            zitiert = false;
        } else if (c == '\n' || c == '\r') {
            const bool crlf = c == '\r' && i + 1 < n && rest[i + 1] == '\n';
            Satz s;
            s.roh = rest.sliced(anfang, i - anfang).toByteArray();
            s.ende = crlf ? QByteArray("\r\n") : QByteArray(1, c);
            ++endenZahl[crlf ? 1 : c == '\n' ? 0 : 2];
            d.m_saetze.append(std::move(s));
            if (crlf)
                ++i;
            anfang = i + 1;
            feldAnfang = i + 1;
            zitiert = false;
        }
    }
    if (anfang < n) {
        Satz s;
        s.roh = rest.sliced(anfang).toByteArray();
        d.m_saetze.append(std::move(s));
    }
    // New lines end as most lines of the file end.
    const auto meiste = std::max_element(endenZahl.cbegin(), endenZahl.cend()) - endenZahl.cbegin();
    if (endenZahl.at(meiste) > 0)
        d.m_zeilenEnde = meiste == 1 ? QByteArray("\r\n") : meiste == 0 ? QByteArray("\n") : QByteArray("\r");
    if (!d.m_saetze.isEmpty()) {
        const QByteArray& kopfRoh = d.m_saetze.first().roh;
        QStringDecoder pruefer(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        [[maybe_unused]] const QString text = pruefer.decode(rest);
        d.m_lesartPruefen = pruefer.hasError() || kopfFenster != kopfRoh.size();
        if (const auto kopf = satzText(kopfRoh))
            if (const auto felder = felderLesen(*kopf, d.m_trenner)) {
                d.m_allesZitiert = !felder->isEmpty();
                for (const Feld& f : *felder)
                    d.m_allesZitiert = d.m_allesZitiert && f.zitiert;
            }
    }
    return d;
}

QByteArray RegisterDokument::bytes(QString* fehler, int sprache) const {
    if (m_format == Format::csv) {
        QByteArray b;
        qsizetype groesse = m_bom ? 3 : 0;
        for (const Satz& s : m_saetze)
            groesse += s.roh.size() + s.ende.size();
        b.reserve(groesse);
        if (m_bom)
            b.append("\xEF\xBB\xBF");
        for (const Satz& s : m_saetze) {
            b.append(s.roh);
            b.append(s.ende);
        }
        return b;
    }
    // A workbook: the first sheet's cells written anew, each row in its row.
    QList<QStringList> zeilen;
    for (const Satz& s : m_saetze) {
        while (zeilen.size() < s.zeile - 1)
            zeilen.append(QStringList());
        zeilen.append(s.zellen);
    }
    return mappeAus(zeilen, fehler, sprache, m_blatt);
}

QByteArray RegisterDokument::mappeAus(const QList<QStringList>& zeilen, QString* fehler, int sprache,
                                      const QString& blattName) {
    Xlsx::Blatt blatt;
    blatt.name = blattName.isEmpty() ? u"Register"_s : blattName;
    const QStringList kopf = zeilen.value(0);
    for (const QString& name : kopf) {
        const AngabeArt art = angabeArt(RegisterDokument::spaltenSchluessel(name));
        blatt.spalten.append({name, istMonatsArt(art) ? Xlsx::Art::monat
                                    : istZahlArt(art) ? Xlsx::Art::zahl
                                                      : Xlsx::Art::text});
    }
    for (qsizetype i = 1; i < zeilen.size(); ++i)
        blatt.zeilen.append(zeilen.at(i));
    auto [daten, grund] = Xlsx::schreibe({blatt}, sprache, u"register"_s);
    if (fehler)
        *fehler = grund;
    return daten;
}

QStringList RegisterDokument::spalten() const {
    if (m_saetze.isEmpty())
        return {};
    return zellen(0);
}

int RegisterDokument::spalte(const QString& name) const {
    const QString gesucht = spaltenSchluessel(name);
    const QStringList namen = spalten();
    for (int s = 0; s < namen.size(); ++s)
        if (spaltenSchluessel(namen.at(s)) == gesucht)
            return s;
    return -1;
}

QString RegisterDokument::neuerKopf(const QString& name) const {
    // A register whose known columns are headed in German mostly gets its new ones in German too.
    int deutsch = 0;
    int englisch = 0;
    for (const QString& kopf : spalten()) {
        const QString schluessel = spaltenSchluessel(kopf);
        if (!SpaltenNamen::bekannt(schluessel))
            continue;
        QString wieGeschrieben = kopf.trimmed().toLower();
        while (wieGeschrieben.startsWith(u'-'))
            wieGeschrieben.remove(0, 1);
        ++(wieGeschrieben == schluessel ? englisch : deutsch);
    }
    if (deutsch > englisch)
        for (const SpaltenNamen::Deutsch& d : SpaltenNamen::deutscheNamen())
            if (d.spalte == spaltenSchluessel(name))
                return d.deutsch;
    return name;
}

int RegisterDokument::spalteAnhaengen(const QString& englisch, QList<Schritt>* schritte) {
    const int vorhanden = spalte(englisch);
    if (vorhanden >= 0)
        return vorhanden;
    const QString name = neuerKopf(englisch);
    if (m_saetze.isEmpty()) {
        Satz s;
        if (m_format == Format::csv) {
            s.roh = feldText(name);
            s.ende = m_zeilenEnde;
        } else {
            s.zeile = 1;
            s.zellen = QStringList{name};
        }
        ersetzen(0, 0, {s}, schritte);
        return 0;
    }
    Satz kopf = m_saetze.first();
    const int neu = int(spalten().size());
    if (m_format == Format::csv) {
        kopf.roh.append(char(m_trenner.unicode()));
        kopf.roh.append(feldText(name));
    } else {
        kopf.zellen.append(name);
    }
    ersetzen(0, 1, {kopf}, schritte);
    return neu;
}

int RegisterDokument::zeileVon(int index) const {
    if (m_format == Format::xlsx)
        return m_saetze.at(index).zeile;
    zeilenNeuZaehlen();
    return m_zeilen.at(index);
}

int RegisterDokument::indexVon(int zeile) const {
    if (m_format == Format::xlsx) {
        for (int i = 0; i < m_saetze.size(); ++i)
            if (m_saetze.at(i).zeile == zeile)
                return i;
        return -1;
    }
    zeilenNeuZaehlen();
    const auto it = std::lower_bound(m_zeilen.cbegin(), m_zeilen.cend(), zeile);
    return it != m_zeilen.cend() && *it == zeile ? int(it - m_zeilen.cbegin()) : -1;
}

void RegisterDokument::zeilenNeuZaehlen() const {
    if (m_zeilen.size() == m_saetze.size())
        return;
    m_zeilen.clear();
    m_zeilen.reserve(m_saetze.size());
    int zeile = 1;
    for (const Satz& s : m_saetze) {
        m_zeilen.append(zeile);
        zeile += umbrueche(s.roh) + (s.ende.isEmpty() ? 0 : 1);
    }
}

bool RegisterDokument::lesbar(int index) const {
    if (index < 0 || index >= m_saetze.size())
        return false;
    if (m_format == Format::xlsx)
        return true;
    const auto text = satzText(m_saetze.at(index).roh);
    return text && felderLesen(*text, m_trenner);
}

QStringList RegisterDokument::zellen(int index) const {
    if (index < 0 || index >= m_saetze.size())
        return {};
    if (m_format == Format::xlsx)
        return m_saetze.at(index).zellen;
    const auto text = satzText(m_saetze.at(index).roh);
    if (!text)
        return {};
    const auto felder = felderLesen(*text, m_trenner);
    if (!felder)
        return {};
    QStringList werte;
    werte.reserve(felder->size());
    for (const Feld& f : *felder)
        werte.append(f.wert);
    return werte;
}

QString RegisterDokument::zelle(int index, int spalte) const {
    const QStringList z = zellen(index);
    return spalte >= 0 && spalte < z.size() ? z.at(spalte) : QString();
}

QList<int> RegisterDokument::mitId(const QString& id) const {
    QList<int> treffer;
    const int s = spalte(u"id"_s);
    if (s < 0)
        return treffer;
    const QString gesucht = id.trimmed();
    for (int i = 1; i < m_saetze.size(); ++i)
        if (zelle(i, s).trimmed() == gesucht)
            treffer.append(i);
    return treffer;
}

QByteArray RegisterDokument::feldText(const QString& wert) const {
    if (m_allesZitiert)
        return (u"\""_s + QString(wert).replace(u"\""_s, u"\"\""_s) + u"\""_s).toUtf8();
    return csvFeld(wert, m_trenner).toUtf8();
}

bool RegisterDokument::zelleSetzen(int index, int spalte, const QString& wert, QList<Schritt>* schritte) {
    if (index <= 0 || index >= m_saetze.size() || spalte < 0)
        return false;
    Satz s = m_saetze.at(index);
    if (m_format == Format::xlsx) {
        if (spalte < s.zellen.size() && s.zellen.at(spalte) == wert)
            return true;
        while (s.zellen.size() <= spalte)
            s.zellen.append(QString());
        s.zellen[spalte] = wert;
        ersetzen(index, 1, {s}, schritte);
        return true;
    }
    const auto text = satzText(s.roh);
    if (!text)
        return false;
    auto felder = felderLesen(*text, m_trenner);
    if (!felder)
        return false;
    if (spalte < felder->size() && felder->at(spalte).wert == wert)
        return true;
    while (felder->size() <= spalte)
        felder->append(Feld{});
    Feld& f = (*felder)[spalte];
    // A field the user quoted stays quoted.
    QByteArray neu = feldText(wert);
    if (f.zitiert && !neu.startsWith('"'))
        neu = (u"\""_s + QString(wert).replace(u"\""_s, u"\"\""_s) + u"\""_s).toUtf8();
    f.roh = QString::fromUtf8(neu);
    QString zeile;
    for (qsizetype i = 0; i < felder->size(); ++i) {
        if (i > 0)
            zeile += m_trenner;
        zeile += felder->at(i).roh;
    }
    s.roh = zeile.toUtf8();
    ersetzen(index, 1, {s}, schritte);
    return true;
}

int RegisterDokument::satzAnhaengen(const QStringList& zellen, QList<Schritt>* schritte) {
    Satz s;
    if (letzteZeileOffen())
        return -1;
    if (m_format == Format::xlsx) {
        s.zellen = zellen;
        s.zeile = m_saetze.isEmpty() ? 1 : m_saetze.last().zeile + 1;
        ersetzen(int(m_saetze.size()), 0, {s}, schritte);
        return int(m_saetze.size()) - 1;
    }
    for (qsizetype i = 0; i < zellen.size(); ++i) {
        if (i > 0)
            s.roh.append(char(m_trenner.unicode()));
        s.roh.append(feldText(zellen.at(i)));
    }
    // A file whose last line has no line end keeps it so: the new last line has none.
    if (!m_saetze.isEmpty() && m_saetze.last().ende.isEmpty()) {
        Satz letzter = m_saetze.last();
        letzter.ende = m_zeilenEnde;
        ersetzen(int(m_saetze.size()) - 1, 1, {letzter, s}, schritte);
    } else {
        s.ende = m_zeilenEnde;
        ersetzen(int(m_saetze.size()), 0, {s}, schritte);
    }
    return int(m_saetze.size()) - 1;
}

void RegisterDokument::satzEntfernen(int index, QList<Schritt>* schritte) {
    if (index <= 0 || index >= m_saetze.size())
        return;
    const bool letzterOhneEnde = index == m_saetze.size() - 1 && m_saetze.at(index).ende.isEmpty();
    if (m_format == Format::csv && letzterOhneEnde) {
        Satz vorher = m_saetze.at(index - 1);
        vorher.ende.clear();
        ersetzen(index - 1, 2, {vorher}, schritte);
    } else {
        ersetzen(index, 1, {}, schritte);
    }
}

bool RegisterDokument::letzteZeileOffen() const {
    if (m_format != Format::csv || m_saetze.isEmpty() || !m_saetze.last().ende.isEmpty())
        return false;
    // As lesen splits the lines: a quote opens a field only where nothing but blanks precede it.
    const QByteArray& roh = m_saetze.last().roh;
    const char trenner = char(m_trenner.unicode());
    bool inAnfuehrung = false;
    bool zitiert = false;
    qsizetype feldAnfang = 0;
    for (qsizetype i = 0; i < roh.size(); ++i) {
        const char c = roh[i];
        if (inAnfuehrung) {
            if (c == '"') {
                if (i + 1 < roh.size() && roh[i + 1] == '"')
                    ++i;
                else
                    inAnfuehrung = false;
            }
        } else if (c == '"' && !zitiert) {
            bool nurLeer = true;
            for (qsizetype j = feldAnfang; j < i && nurLeer; ++j)
                nurLeer = roh[j] == ' ' || roh[j] == '\t' || roh[j] == '\v' || roh[j] == '\f';
            inAnfuehrung = zitiert = nurLeer;
        } else if (c == trenner) {
            feldAnfang = i + 1;
            zitiert = false;
        }
    }
    return inAnfuehrung;
}

Meldung RegisterDokument::andereLesart() const {
    if (m_format != Format::csv || !m_lesartPruefen)
        return {};
    const CsvText text = csvText(bytes());
    if (text.windows1252)
        return Meldung(Meldung::Code::wirdWindows1252);
    if (text.trenner != m_trenner)
        return Meldung(Meldung::Code::andererTrenner, {QString(m_trenner), QString(text.trenner)});
    return {};
}

void RegisterDokument::ersetzen(int von, int anzahl, const QList<Satz>& neu_, QList<Schritt>* schritte) {
    QList<Satz> neu = neu_;
    neu.detach(); // the records are compared with their neighbours in place
    if (m_format == Format::csv) {
        // An empty line between a lone CR and an LF would join them into one CRLF, one line less in
        // the file than here: such a line is written as an empty quoted field.
        const auto trennen = [](const Satz* vorher, Satz& satz) {
            if (vorher && vorher->ende == "\r" && satz.roh.isEmpty() && satz.ende == "\n")
                satz.roh = "\"\"";
        };
        for (qsizetype k = 0; k < neu.size(); ++k)
            trennen(k > 0 ? &neu.at(k - 1) : von > 0 ? &m_saetze.at(von - 1) : nullptr, neu[k]);
        if (von + anzahl < m_saetze.size()) {
            Satz danach = m_saetze.at(von + anzahl);
            const Satz* vorher = !neu.isEmpty() ? &neu.last() : von > 0 ? &m_saetze.at(von - 1) : nullptr;
            trennen(vorher, danach);
            if (danach.roh != m_saetze.at(von + anzahl).roh) {
                ++anzahl;
                neu.append(danach);
            }
        }
    }
    Schritt s{von, m_saetze.mid(von, anzahl), neu};
    anwenden(s);
    if (schritte)
        schritte->append(std::move(s));
}

void RegisterDokument::anwenden(const Schritt& s) {
    m_saetze.remove(s.von, s.alt.size());
    for (qsizetype i = 0; i < s.neu.size(); ++i)
        m_saetze.insert(s.von + i, s.neu.at(i));
    m_zeilen.clear();
}

void RegisterDokument::zuruecknehmen(const Schritt& s) {
    m_saetze.remove(s.von, s.neu.size());
    for (qsizetype i = 0; i < s.alt.size(); ++i)
        m_saetze.insert(s.von + i, s.alt.at(i));
    m_zeilen.clear();
}

QString RegisterDokument::mappeErsetzbar(const QByteArray& bytes, int sprache) {
    const Xlsx::Inhalt inhalt = Xlsx::untersuche(bytes);
    if (!inhalt.lesbar)
        return sprachText(sprache, u"Die Datei ist keine .xlsx-Arbeitsmappe, die Kesvano lesen kann."_s,
                          u"The file is not an .xlsx workbook that Kesvano can read."_s);
    QStringList was;
    if (inhalt.blaetter > 1)
        was.append(sprachText(sprache, u"%1 Tabellenblätter"_s, u"%1 worksheets"_s).arg(inhalt.blaetter));
    if (inhalt.formeln)
        was.append(sprachText(sprache, u"Formeln"_s, u"formulas"_s));
    if (inhalt.verbundeneZellen)
        was.append(sprachText(sprache, u"verbundene Zellen"_s, u"merged cells"_s));
    if (inhalt.formate && inhalt.kennung.isEmpty())
        was.append(sprachText(sprache, u"Formatierungen unterhalb der Kopfzeile"_s,
                              u"formatting below the header row"_s));
    if (inhalt.weiteres && inhalt.kennung.isEmpty())
        was.append(sprachText(sprache, u"Diagramme, Bilder, Kommentare, Namen oder andere Inhalte"_s,
                              u"charts, pictures, comments, names or other content"_s));
    if (was.isEmpty())
        return QString();
    return sprachText(
               sprache,
               u"Die Arbeitsmappe enthält %1. Kesvano schreibt nur die Zellen des ersten Tabellenblatts und "
               u"würde das verlieren; speichern Sie mit „Speichern unter“ in eine neue Datei."_s,
               u"The workbook holds %1. Kesvano writes only the cells of the first worksheet and would lose "
               u"that; use \"Save as\" to write a new file."_s)
        .arg(was.join(u", "_s));
}

namespace RegisterDatei {

bool unveraendert(const QString& pfad, const QByteArray& gelesen) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    if (datei.size() != gelesen.size())
        return false;
    return datei.readAll() == gelesen;
}

QString speichern(const QString& pfad, const QByteArray& bytes) {
    return speichereAtomar(pfad, bytes);
}

} // namespace RegisterDatei
