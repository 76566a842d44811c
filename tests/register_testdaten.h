#pragma once

// The register that the editing tests of the session (core) and of the register window (gui)
// share, and their file helpers.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QtDebug>

#include <xlsxwriter.h>

namespace RegisterTestdaten {

// Two heated vessels of Table 1 whose external examinations (own interval 24 months) fall due in
// 12/2026, in a register with a byte order mark, CRLF line ends and a quoted id.
inline const QByteArray kRegister =
    "\xEF\xBB\xBFid;kind;state;group;betrsichv-group;unstable;ps;volume;special;heated;"
    "commissioned;due-external;interval-external\r\n"
    "\"B-1\";vessel;gas;1;1;no;10;50;none;yes;2019-05;2026-12;24\r\n"
    "B-2;vessel;gas;1;1;no;16;50;none;yes;2019-05;2026-12;24\r\n";
// Both recorded as performed in 11/2026: the due and done cells, nothing else.
inline const QByteArray kBeideErfasst =
    "\xEF\xBB\xBFid;kind;state;group;betrsichv-group;unstable;ps;volume;special;heated;"
    "commissioned;due-external;interval-external;done-external\r\n"
    "\"B-1\";vessel;gas;1;1;no;10;50;none;yes;2019-05;2026-12;24;2026-11\r\n"
    "B-2;vessel;gas;1;1;no;16;50;none;yes;2019-05;2026-12;24;2026-11\r\n";

inline QString schreibe(const QTemporaryDir& ordner, const QString& name, const QByteArray& inhalt) {
    const QString pfad = ordner.filePath(name);
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        qWarning("could not write %s", qPrintable(pfad));
    return pfad;
}

inline QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A workbook of one heated vessel with a formula below it, which Kesvano does not save over.
inline QByteArray mappeMitFormel() {
    QTemporaryDir ordner;
    const QByteArray pfad = QFile::encodeName(ordner.filePath(QStringLiteral("register.xlsx")));
    lxw_workbook* wb = workbook_new(pfad.constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Tabelle1");
    const QList<QByteArray> kopf = {
        "id",     "kind",    "state",  "group",        "betrsichv-group", "unstable",         "ps",
        "volume", "special", "heated", "commissioned", "due-external",    "interval-external"};
    const QList<QByteArray> zeile = {"B-1", "vessel", "gas", "1",       "1",       "no", "10",
                                     "50",  "none",   "yes", "2019-05", "2026-12", "24"};
    for (int c = 0; c < kopf.size(); ++c) {
        worksheet_write_string(ws, 0, lxw_col_t(c), kopf.at(c).constData(), nullptr);
        worksheet_write_string(ws, 1, lxw_col_t(c), zeile.at(c).constData(), nullptr);
    }
    worksheet_write_formula(ws, 3, 0, "=COUNTA(A2:A3)", nullptr);
    if (workbook_close(wb) != LXW_NO_ERROR)
        return {};
    return lies(QString::fromLocal8Bit(pfad));
}

} // namespace RegisterTestdaten
