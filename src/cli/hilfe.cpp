#include "cli/hilfe.h"

#include "classify/anfrage.h"
#include "questionnaire/question_catalogue.h"

using namespace Qt::StringLiterals;

QString cliHilfe() {
    QString h;
    h +=
        u"Usage:\n"
        u"  kesvano-cli classify [options]\n"
        u"  kesvano-cli batch INPUT.csv|INPUT.xlsx [-o OUTPUT] [--format csv|json|xlsx] [--separator "
        u"comma|semicolon]\n"
        u"                    [--bom yes|no] [--as-of MONTH] [--soon MONTHS] [--ics FILE.ics] [--remind-days "
        u"DAYS]\n"
        u"                    [--jobs N] [--keep-columns yes|no] [--pdf REPORT.pdf]\n"
        u"  kesvano-cli volume --diameter MM --length MM --heads TYPE[,TYPE] [--format text|json]\n"
        u"  kesvano-cli fluid QUERY [--ts C] [--format text|json]\n"
        u"  kesvano-cli record REGISTER --id ID|--plant NAME --exam plant|external|internal|strength\n"
        u"                    --done MONTH [--due MONTH] [--certificate TEXT] [--examiner TEXT]\n"
        u"  kesvano-cli assembly REGISTER [--assembly NAME] [--format text|json] [--lang de|en]\n"
        u"  kesvano-cli --help\n"
        u"  kesvano-cli --version\n\n"
        u"volume: the internal volume V in litres from the vessel's dimensions (see volume --help).\n"
        u"fluid: a fluid of the fluid list and the answers derived from it (see fluid --help).\n"
        u"assembly: the global conformity assessment of a register's assemblies (see assembly --help).\n"
        u"classify: answers the questions of the window from the options and prints the result table.\n"
        u"An answer is needed only when the flow asks that question for the equipment; other answers are "
        u"ignored.\n\nEquipment options:\n"_s;
    for (const AnfrageOption& o : anfrageOptionen())
        h += u"  --%1 %2\n      %3\n"_s.arg(o.name, -16).arg(o.werte, o.bedeutung);
    const auto optionen = [&](int q) {
        QString t;
        const KatalogFrage* f = QuestionCatalogue::frage(q);
        if (!f)
            return t;
        for (qsizetype i = 0; i < f->englisch.labels.size(); ++i)
            t += u"      %1 = %2 (%3)\n"_s.arg(i).arg(f->englisch.labels.at(i).trimmed(),
                                                      f->deutsch.labels.at(i).trimmed());
        return t;
    };
    h += u"\n  --gas-hazard values:\n"_s + optionen(5);
    h += u"  --liquid-hazard values:\n"_s + optionen(6);
    h +=
        u"\nOutput options (classify):\n"
        u"  --format text|json|csv   text (default): the result table in two columns; json: one object "
        u"with the raw\n"
        u"                           results and the rows; csv: a header line and one line\n"
        u"  --pdf FILE               also write the PDF report of the window to FILE\n"
        u"  --project NAME           project name in the report header\n"
        u"  --chart FILE.png         also draw the conformity assessment chart with the equipment's point\n"
        u"  --width W --height H     canvas of the chart (default 1000 x 1000)\n\n"
        u"Examination planning (classify and batch): with --commissioned or a --due-… month the output\n"
        u"lists when each recurring BetrSichV examination falls due next (§ 14 (5) BetrSichV): text adds a\n"
        u"table, json the key \"pruefplan\", csv the next due month and status per examination.\n"
        u"MONTH is YYYY-MM, MM/YYYY, MM.YYYY, YYYY-MM-DD or DD.MM.YYYY (a day is ignored).\n"
        u"  --as-of MONTH            the month the status is for (default: the current month)\n"
        u"  --soon MONTHS            status \"bald\" (due soon) this many months ahead (default 3)\n"
        u"  --ics FILE.ics           also write an iCalendar file (atomically) with one all-day event per\n"
        u"                           planned examination on the first day of its due month; importing a\n"
        u"                           newer file updates the events instead of adding them twice\n"
        u"  --remind-days DAYS       reminder of each event, days before (default 30; 0: on the day)\n\n"
        u"batch: INPUT.csv holds one equipment per line; the header names the columns with the option "
        u"names\n"
        u"(kind, state, group, ps, volume, …) plus an optional id column that is copied to the output, "
        u"or by\n"
        u"their German names (Art, Zustand, Fluidgruppe, Druck, Volumen, …; see the README). A column "
        u"of any other\n"
        u"name is the operator's own: it answers nothing, is named once on standard error and goes to the "
        u"output\n"
        u"after the id. A header that resembles a column Kesvano knows (\"Volumn\", \"PS [bar]\") "
        u"stops every line\n"
        u"until it is renamed.\n"
        u"Comma or semicolon separated, UTF-8 with or without BOM, quoted fields may hold separators and "
        u"line breaks.\n"
        u"Numbers take a decimal point or comma and at most two decimals, as the window's fields do.\n"
        u"INPUT.xlsx: the first worksheet of an Excel workbook, its first row naming the columns; "
        u"numbers,\n"
        u"yes/no as booleans and dates in the month columns are read as the cells show them.\n"
        u"  -o OUTPUT                write there (atomically) instead of standard output\n"
        u"  --format csv|json|xlsx   csv (default; xlsx when OUTPUT ends in .xlsx), json, or an Excel "
        u"workbook\n"
        u"                           with the sheets Ergebnisse/Results and Fehler/Errors\n"
        u"  --separator comma|semicolon   CSV separator (default: as in INPUT.csv)\n"
        u"  --bom yes|no             UTF-8 byte order mark at the start of the CSV output (default: as in "
        u"INPUT.csv)\n"
        u"  --jobs N                 classify on N threads (default: the number of cores); the output\n"
        u"                           is the same for every N\n"
        u"  --keep-columns yes|no    the register's own columns in the output, after the id (default "
        u"yes)\n"
        u"  --as-of, --soon, --ics, --remind-days   as for classify; the planning options are columns\n"
        u"                           (commissioned, due-plant, done-plant, interval-plant, heated, …)\n"
        u"  --pdf REPORT.pdf         also write the register report, plant by plant (column plant): the\n"
        u"                           plant's examiners and interval with the part deciding each, then its\n"
        u"                           parts\n"
        u"Text fields that a spreadsheet would run as a formula (starting with =, +, -, @) are written "
        u"with a\n"
        u"leading ' in CSV, and as text cells in a workbook.\n\n"
        u"record: notes in the register file itself that an examination of the item with that id was "
        u"performed:\n"
        u"the line's due-K and done-K cells (K = plant, external, internal or strength) are set, missing "
        u"columns\n"
        u"are added at the end of the header, and everything else of the file stays as it was. The file is "
        u"replaced\n"
        u"atomically. A workbook is saved over only when it holds nothing Kesvano would lose (one sheet, no\n"
        u"formulas, merged cells or formatting below the header).\n"
        u"  --id ID                  the item (the register's id column)\n"
        u"  --exam KIND              plant, external, internal or strength: one of the item's recurring "
        u"examinations\n"
        u"  --done MONTH             the month it was performed (not after the current month)\n"
        u"  --due MONTH              the due month it fulfilled (default: the item's next due month)\n"
        u"  --certificate TEXT       the certificate's reference, in the column certificate-K\n"
        u"  --examiner TEXT          the examiner's name, in the column examiner-K\n"
        u"                           (a column that exists is emptied without them: it belonged to the\n"
        u"                           examination before)\n"
        u"Prints the item's new next due month of that examination.\n\n"
        u"Exit codes: 0 success; 1 a batch line failed (all good lines are still written); 2 a usage "
        u"error or a\n"
        u"classification error of classify, or a record that names an unknown id, kind or month; 1 also "
        u"when\n"
        u"record could not read or write the register.\n"_s;
    return h;
}