#include "register/xlsx_schreiber.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cmath>
#include <optional>

#include "planner/pruefplan.h"
#include "planner/status_farben.h"

using namespace Qt::StringLiterals;

namespace Xlsx {

namespace {

// Characters a column shows at most; longer texts wrap.
constexpr qsizetype breiteste = 50;

// A text as libxlsxwriter takes it; a cell holds at most 32767 characters.
QByteArray utf8(const QString& t) {
    return t.toUtf8();
}

} // namespace

struct MappenSchreiber::Daten {
    QTemporaryFile tmp{QDir::tempPath() + u"/kesvano-XXXXXX.xlsx"_s};
    QByteArray arbeitsOrdner;
    lxw_workbook* mappe = nullptr;
    lxw_format* fett = nullptr;
    lxw_format* oben = nullptr;
    lxw_format* umbruch = nullptr;
    lxw_format* monat = nullptr;
    QHash<int, lxw_format*> statusFormate;
    lxw_error problem = LXW_NO_ERROR;
    // The sheet being written.
    lxw_worksheet* blatt = nullptr;
    QList<Spalte> spalten;
    QList<qsizetype> breiten;
    lxw_row_t zeilen = 0; // rows below the header
    QByteArray text;      // a cell's text in UTF-8, kept from cell to cell

    void pruefe(lxw_error e) {
        if (problem == LXW_NO_ERROR)
            problem = e;
    }
};

MappenSchreiber::MappenSchreiber(int sprache, bool konstanterSpeicher, const QString& kennung)
    : d(std::make_unique<Daten>()) {
    // libxlsxwriter writes to a file: a private temporary one, so that the caller writes the
    // workbook as atomically as any other output.
    if (!d->tmp.open()) {
        m_fehler = u"no temporary file: "_s + d->tmp.errorString();
        return;
    }
    d->tmp.close();
    // libxlsxwriter takes UTF-8 paths (wide ones on Windows), and keeps its own working files in
    // tmpdir: the C library's default there may be a folder the user cannot write to.
    const QByteArray pfad = d->tmp.fileName().toUtf8();
    d->arbeitsOrdner = QDir::tempPath().toUtf8();
    lxw_workbook_options optionen = {};
    optionen.tmpdir = d->arbeitsOrdner.data();
    optionen.constant_memory = konstanterSpeicher ? LXW_TRUE : LXW_FALSE;
    d->mappe = workbook_new_opt(pfad.constData(), &optionen);
    if (!d->mappe) {
        m_fehler = u"the workbook could not be started"_s;
        return;
    }
    if (!kennung.isEmpty())
        workbook_set_custom_property_string(d->mappe, "Kesvano", utf8(kennung).constData());

    d->fett = workbook_add_format(d->mappe);
    format_set_bold(d->fett);
    format_set_text_wrap(d->fett);
    format_set_align(d->fett, LXW_ALIGN_VERTICAL_TOP);
    d->oben = workbook_add_format(d->mappe);
    format_set_align(d->oben, LXW_ALIGN_VERTICAL_TOP);
    d->umbruch = workbook_add_format(d->mappe);
    format_set_text_wrap(d->umbruch);
    format_set_align(d->umbruch, LXW_ALIGN_VERTICAL_TOP);
    d->monat = workbook_add_format(d->mappe);
    format_set_num_format(d->monat, sprache == 0 ? "mm.yyyy" : "yyyy-mm");
    format_set_align(d->monat, LXW_ALIGN_LEFT);
    format_set_align(d->monat, LXW_ALIGN_VERTICAL_TOP);
    for (const Pruefplan::Status st : Pruefplan::alleStatus) {
        lxw_format* f = workbook_add_format(d->mappe);
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        if (const quint32 farbe = Pruefplan::statusFarbe(st)) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, farbe & 0xFFFFFF);
        }
        d->statusFormate.insert(int(st), f);
    }
}

MappenSchreiber::~MappenSchreiber() {
    if (d->mappe)
        workbook_close(d->mappe);
}

QString MappenSchreiber::datei() const {
    return d->tmp.fileName();
}

bool MappenSchreiber::blattBeginnen(const QString& name, const QList<Spalte>& spalten) {
    if (!m_fehler.isEmpty())
        return false;
    blattBeenden();
    const QByteArray blattName = utf8(name);
    d->blatt = workbook_add_worksheet(d->mappe, blattName.constData());
    if (!d->blatt) {
        m_fehler = u"the sheet '%1' could not be added"_s.arg(name);
        return false;
    }
    d->spalten = spalten;
    d->zeilen = 0;
    d->breiten = QList<qsizetype>(spalten.size(), 0);
    for (qsizetype s = 0; s < spalten.size(); ++s) {
        d->breiten[s] = spalten.at(s).name.size() + 3; // room for the filter button
        d->pruefe(
            worksheet_write_string(d->blatt, 0, lxw_col_t(s), utf8(spalten.at(s).name).constData(), d->fett));
    }
    return d->problem == LXW_NO_ERROR;
}

namespace {

std::optional<Pruefplan::Status> statusVon(QStringView code) {
    for (const Pruefplan::Status s : Pruefplan::alleStatus)
        if (Pruefplan::code(s) == code)
            return s;
    return std::nullopt;
}

} // namespace

bool MappenSchreiber::zeile(const QList<QStringView>& felder) {
    if (!m_fehler.isEmpty() || !d->blatt)
        return false;
    const lxw_row_t r = ++d->zeilen;
    lxw_worksheet* blatt = d->blatt;
    QList<qsizetype>& breiten = d->breiten;
    const auto schreibeText = [this](QStringView text) {
        d->text = text.toUtf8();
        return d->text.constData();
    };
    for (qsizetype s = 0; s < felder.size() && s < d->spalten.size(); ++s) {
        const QStringView text = felder.at(s);
        if (text.isEmpty())
            continue;
        const lxw_col_t c = lxw_col_t(s);
        qsizetype laenge = 0;
        for (const QStringView teil : text.split(u'\n'))
            laenge = qMax(laenge, teil.size());
        switch (d->spalten.at(s).art) {
        case Art::zahl: {
            bool ok = false;
            const double zahl = text.toDouble(&ok);
            if (ok && std::isfinite(zahl)) {
                d->pruefe(worksheet_write_number(blatt, r, c, zahl, d->oben));
                breiten[s] = qMax(breiten[s], laenge + 1);
                continue;
            }
            break;
        }
        case Art::monat:
            if (const auto m = Pruefplan::leseMonat(text.toString())) {
                lxw_datetime datum = {Pruefplan::jahrVon(*m), Pruefplan::monatImJahrVon(*m), 1, 0, 0, 0};
                d->pruefe(worksheet_write_datetime(blatt, r, c, &datum, d->monat));
                breiten[s] = qMax(breiten[s], qsizetype(9));
                continue;
            }
            break;
        case Art::status:
            if (const auto st = statusVon(text)) {
                d->pruefe(worksheet_write_string(blatt, r, c, schreibeText(text),
                                                 d->statusFormate.value(int(*st))));
                breiten[s] = qMax(breiten[s], laenge + 1);
                continue;
            }
            break;
        case Art::text:
            break;
        }
        const bool lang = laenge > breiteste || text.contains(u'\n');
        d->pruefe(worksheet_write_string(blatt, r, c, schreibeText(text), lang ? d->umbruch : d->oben));
        breiten[s] = qMax(breiten[s], qMin(laenge, breiteste) + 1);
    }
    return d->problem == LXW_NO_ERROR;
}

// The sheet's column widths after all its rows, the header frozen and the autofilter over the
// table.
void MappenSchreiber::blattBeenden() {
    lxw_worksheet* blatt = std::exchange(d->blatt, nullptr);
    if (!blatt)
        return;
    for (qsizetype s = 0; s < d->spalten.size(); ++s)
        d->pruefe(worksheet_set_column(blatt, lxw_col_t(s), lxw_col_t(s),
                                       double(qMin(d->breiten[s], breiteste + 2)), nullptr));
    worksheet_freeze_panes(blatt, 1, 0);
    if (!d->spalten.isEmpty())
        d->pruefe(worksheet_autofilter(blatt, 0, 0, d->zeilen, lxw_col_t(d->spalten.size() - 1)));
}

bool MappenSchreiber::schliessen() {
    if (!m_fehler.isEmpty())
        return false;
    blattBeenden();
    const lxw_error schluss = workbook_close(std::exchange(d->mappe, nullptr));
    d->pruefe(schluss);
    if (d->problem != LXW_NO_ERROR)
        m_fehler = QString::fromUtf8(lxw_strerror(d->problem));
    return m_fehler.isEmpty();
}

std::pair<QByteArray, QString> schreibe(const QList<Blatt>& blaetter, int sprache, const QString& kennung) {
    MappenSchreiber mappe(sprache, false, kennung);
    QList<QStringView> felder;
    for (const Blatt& b : blaetter) {
        mappe.blattBeginnen(b.name, b.spalten);
        for (const QStringList& zeile : b.zeilen) {
            felder.resize(0);
            for (const QString& f : zeile)
                felder.append(f);
            mappe.zeile(felder);
        }
    }
    if (!mappe.schliessen())
        return {QByteArray(), mappe.fehler()};
    QFile datei(mappe.datei());
    if (!datei.open(QIODevice::ReadOnly))
        return {QByteArray(), datei.errorString()};
    return {datei.readAll(), QString()};
}

} // namespace Xlsx
