// Developer tool: turns a CSV register into an .xlsx workbook as an engineer would keep it in Excel
// (numbers as numbers, yes/no as booleans, months as dates), for the sample in examples/.
//   kesvano-register-workbook INPUT.csv OUTPUT.xlsx
#include <QFile>
#include <QTextStream>

#include <xlsxwriter.h>

#include "classify/anfrage.h"
#include "register/csv.h"

using namespace Qt::StringLiterals;

namespace {

bool istZahlSpalte(AngabeArt art) {
    return art == AngabeArt::ps || art == AngabeArt::volume || art == AngabeArt::dn ||
           art == AngabeArt::group || art == AngabeArt::betrSichVGroup || art == AngabeArt::gasHazard ||
           art == AngabeArt::liquidHazard ||
           (art >= AngabeArt::intervalPlant && art <= AngabeArt::intervalStrength);
}

bool istJaNeinSpalte(AngabeArt art) {
    return art == AngabeArt::unstable || art == AngabeArt::above350 || art == AngabeArt::heated ||
           art == AngabeArt::hazardousMedium || art == AngabeArt::outOfService ||
           art == AngabeArt::noBetrSichV;
}

bool istMonatsSpalte(AngabeArt art) {
    return art == AngabeArt::commissioned || (art >= AngabeArt::duePlant && art <= AngabeArt::doneStrength);
}

} // namespace

int main(int argc, char* argv[]) {
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: kesvano-register-workbook INPUT.csv OUTPUT.xlsx\n";
        return 2;
    }
    QFile eingabe(QString::fromLocal8Bit(argv[1]));
    if (!eingabe.open(QIODevice::ReadOnly)) {
        err << "cannot read " << eingabe.fileName() << ": " << eingabe.errorString() << "\n";
        return 2;
    }
    const CsvDatei csv = leseCsv(eingabe.readAll());
    if (!csv.fehler.isEmpty() || csv.datensaetze.isEmpty()) {
        err << "line " << csv.fehlerZeile << ": " << csv.fehler.registerText() << "\n";
        return 1;
    }
    lxw_workbook* mappe = workbook_new(argv[2]);
    if (!mappe) {
        err << "cannot create " << argv[2] << "\n";
        return 1;
    }
    lxw_worksheet* blatt = workbook_add_worksheet(mappe, "Tabelle1");
    lxw_format* fett = workbook_add_format(mappe);
    format_set_bold(fett);
    lxw_format* datum = workbook_add_format(mappe);
    format_set_num_format(datum, "mm.yyyy");
    lxw_format* umbruch = workbook_add_format(mappe);
    format_set_text_wrap(umbruch);

    QList<AngabeArt> arten;
    const QStringList& kopf = csv.datensaetze.first().felder;
    for (qsizetype s = 0; s < kopf.size(); ++s) {
        arten.append(angabeArt(kopf.at(s).trimmed().toLower()));
        worksheet_write_string(blatt, 0, lxw_col_t(s), kopf.at(s).toUtf8().constData(), fett);
        worksheet_set_column(blatt, lxw_col_t(s), lxw_col_t(s), s == 0 ? 28 : 12, nullptr);
    }
    for (qsizetype z = 1; z < csv.datensaetze.size(); ++z) {
        const QStringList& felder = csv.datensaetze.at(z).felder;
        const lxw_row_t r = lxw_row_t(z);
        for (qsizetype s = 0; s < felder.size() && s < arten.size(); ++s) {
            const QString text = felder.at(s).trimmed();
            const lxw_col_t c = lxw_col_t(s);
            if (text.isEmpty())
                continue;
            const AngabeArt art = arten.at(s);
            bool ok = false;
            const double zahl = QString(text).replace(u',', u'.').toDouble(&ok);
            if (istZahlSpalte(art) && ok) {
                worksheet_write_number(blatt, r, c, zahl, nullptr);
            } else if (istJaNeinSpalte(art) && (text == u"yes"_s || text == u"no"_s)) {
                worksheet_write_boolean(blatt, r, c, text == u"yes"_s, nullptr);
            } else if (istMonatsSpalte(art) && Pruefplan::leseMonat(text)) {
                const int m = *Pruefplan::leseMonat(text);
                lxw_datetime d = {Pruefplan::jahrVon(m), Pruefplan::monatImJahrVon(m), 1, 0, 0, 0};
                worksheet_write_datetime(blatt, r, c, &d, datum);
            } else {
                worksheet_write_string(blatt, r, c, felder.at(s).toUtf8().constData(),
                                       felder.at(s).contains(u'\n') ? umbruch : nullptr);
            }
        }
    }
    worksheet_freeze_panes(blatt, 1, 0);
    const lxw_error e = workbook_close(mappe);
    if (e != LXW_NO_ERROR) {
        err << "cannot write " << argv[2] << ": " << lxw_strerror(e) << "\n";
        return 1;
    }
    return 0;
}
