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

} // namespace Xlsx
