#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <memory>

// A message of the program's own (an input refused, a classification that cannot go on, a register
// file that cannot be read) as data: what kind of message it is and its arguments. It is made into
// text only where it is shown, in one place (text()): in German or English, naming the answers as the
// command line does ("--ps", "give --group 1|2") or as a register does ("column 'ps'", "fill in
// column 'group' (1|2)"). A message never has to be read back from its text.
class Meldung {
public:
    // One value per kind of message, with its arguments in braces (the English text for the
    // command line after the colon). An "option" argument names an answer: "ps" is shown as "--ps"
    // on the command line and as "column 'ps'" in a register.
    enum class Code : quint8 {
        keine,    // no message
        wortlaut, // {text}: made elsewhere in English (the workbook reader's, the system's), shown as it is

        // Messages around another one (innen()):
        zeile,       // {line}: "line 4: …"
        zelle,       // {cell}: "Tabelle1!F7: …"
        spalteFehlt, // {column}: "the register has no column 'group' (reported once for every line …): …"

        // An answer as given:
        keinerDerWerte,    // {option, value, allowed}: --state: 'fest' is not one of gas, liquid
        keinMonat,         // {option, value, forms}: --due-plant: 'x' is not a month (accepted: …)
        keinMonatKurz,     // {option, value, forms}: --due-plant: 'x' is not a month (…)
        keineZahl,         // {option, value}: --ps: '1.234' is not a number the sizing field accepts (…)
        zahlAbgelehnt,     // {option, value}: --ps: '0' is refused by the sizing screen (…)
        keinBetriebsdruck, // {option, value}: --pb: P_B 'x' is not a permissible operating pressure …
        keineTemperatur,   // {option, value}: --ts: 'x' is not a temperature in °C
        keineFrist,        // {option, value}: --interval-plant: 'x' is not an interval in months (…)
        unbekannteAngabe,  // {option}: unknown option --colour (a register: unknown column 'colour')

        // The classification:
        frageFehlt,              // {option, values, question, its German name}: question '…' is asked
                                 // for this equipment: give --group 1|2
        abmessungFehlt,          // {option, size}: the sizing screen asks for V for this equipment: give
                                 // --volume
        pbAbgelehnt,             // {option, P_B, PS}: --pb: P_B 12 bar is refused for PS 10 bar: …
        abmessungenAbgelehnt,    // {PS, "V" or "DN", value}: the sizing screen does not accept PS '…' …
        besondersFehlt,          // {option, offered, table}: question 'special pressure equipment' is
                                 // asked … (BetrSichV table 3): give --special none|7.1
        besondersNichtAngeboten, // {option, item, table, offered}: --special 7.5 is not offered …
        unterpunktFehlt,         // {option, letters, item}: question 'sub-item' is asked for special
                                 // pressure equipment 7.14: give --sub a|b
        unterpunktFalsch,        // {option, letter, item, letters}: --sub x: special pressure equipment
                                 // 7.14 has the sub-items a, b
        fluidUnbekannt,          // {option, query}: --fluid: no fluid of the list matches '…' (…)
        fluidMehrdeutig,         // {option, query, count, ids}: --fluid: '…' matches 2 fluids: …
        keinErgebnis,            // {}: the questionnaire did not reach a result

        // The examination planner:
        fristUnterEins,      // {option, months}: --interval-plant: 0 months is not an interval (…)
        fristZuLang,         // {option, months, maximum, basis, allowed on condition or empty}:
                             // --interval-plant: 60 months is longer than the maximum of 24 months …
        fristNachErster,     // {option, months, maximum, basis, due option}: --interval-plant: 60 months
                             // applies only after the first recurring examination, …: give --due-plant
        erledigtOhneFaellig, // {done option, due option}: --done-plant without --due-plant: give …
        beheiztFuerZues,     // {option, values, table}: the external examination of this equipment is
                             // done by a ZÜS when it is heated (…): give --heated yes|no
        beheiztNurBeheizt,   // {option, values, remark}: the external examination of this equipment is
                             // required only for heated ones (remark '…'): give --heated yes|no

        // A register file:
        nulByte,            // {byte}: a NUL byte (byte 3 of the line): a register is text
        nulByteUtf8,        // {byte}: a NUL byte (byte 3 of the line): a register is UTF-8 text
        keinUtf8,           // {byte, hex}: not valid UTF-8 (byte 2 of the line is 0xff): save …
        keinText,           // {byte, hex}: neither UTF-8 nor Windows-1252 text (byte 2 of the line …)
        utf16,              // {}: the register is UTF-16 text: save it as UTF-8 text ("CSV UTF-8")
        textNachAnfuehrung, // {}: text after a closing quote
        feldOffen,          // {}: a quoted field is not closed
        zuVieleFelder,      // {fields, names}: 3 fields, but the header names 2
        spalteOhneName,     // {column number}: column 2 has no name
        spalteDoppelt,      // {name, first, second}: column 'ps' is named twice (columns 3 and 5)
        registerLeer,       // {}: the register is empty
        spalteAehnlich,     // {header, name, column}, repeated: column 'Volumn' is not one of Kesvano's:
                            // did you mean 'volume'? (the command line: unknown option --volumn: did
                            // you mean --volume?)
        eigeneSpalten,      // {header, …}: columns Kesvano does not use, kept as they are: 'Standort'

        // Editing a register:
        zeileUnlesbar,          // {}: the line cannot be read
        idFehlt,                // {}: give the item an id
        kopfUnlesbar,           // {}: the register's header cannot be read
        idVergeben,             // {id, line}: the id 'B-1' is already on line 2
        nichtDasErgebnis,       // {}: the line would not give the calculation's result
        zeileNichtDasErgebnis,  // {line}: line 4 would not give the calculation's result
        keineSolcheZeile,       // {}: there is no such line
        keinePruefungDieserArt, // {kind, the kinds it has or empty}: the item has no recurring internal
                                // examination (it has: external)
        nachAktuellemMonat,     // {month, current month}: --done: 2031-05 is after the current month …
        keineFaelligkeit,       // {kind}: the item has no due month for its internal examination (…):
                                // give --due
        letzteZeileOffen,       // {line}: line 9 leaves a quoted field open: a new line would land in it
        wirdWindows1252,        // {}: the change would make the file read as Windows-1252 text
        andererTrenner,         // {separator, other}: the change would make ';' read as the separator

        // Plants:
        anlageTermineAbweichend, // {plant, lines, line compared with, month or empty}: plant 'A': the
                                 // plant dates of lines 4, 7 differ from line 2's; the earliest …
        anlageTeilFehlerhaft,    // {plant, lines}: plant 'A': line 5 could not be classified; …
    };
    // How the message names the answers: by their command-line options or by a register's columns.
    enum class Kontext : quint8 { befehlszeile, anlagenregister };
    // The languages as the program counts them (CalculationState::sprache).
    static constexpr int deutsch = 0;
    static constexpr int englisch = 1;

    Meldung() = default; // no message
    explicit Meldung(Code code, QStringList argumente = {});
    // A text made in English outside these codes, carried word for word.
    static Meldung wortlaut(const QString& text);
    // The message as an error of a line, of a workbook's cell, or of a column the register lacks.
    static Meldung inZeile(int zeile, const Meldung& innen);
    static Meldung inZelle(const QString& zelle, const Meldung& innen);
    static Meldung spalteFehlt(const QString& spalte, const Meldung& innen);

    bool isEmpty() const { return m_code == Code::keine; }
    Code code() const { return m_code; }
    const QStringList& argumente() const { return m_argumente; }
    // The message a line, cell or missing column is reported with; nullptr for the others.
    const Meldung* innen() const { return m_innen.get(); }
    // The line of a Code::zeile message; 0 for the others.
    int zeile() const;
    // The answer (its option, a register's column) the message asks to be given, or an empty text.
    QString verlangteAngabe() const;

    // The message in German (sprache 0) or English (any other value). Messages that have no German
    // text are English in both.
    QString text(int sprache, Kontext kontext) const;
    // In English as the command line prints it, and as a register's output files write it.
    QString befehlszeilenText() const { return text(englisch, Kontext::befehlszeile); }
    QString registerText() const { return text(englisch, Kontext::anlagenregister); }

    bool operator==(const Meldung& andere) const;

private:
    Code m_code = Code::keine;
    QStringList m_argumente;
    std::shared_ptr<const Meldung> m_innen;
};

Q_DECLARE_METATYPE(Meldung)

// Several messages as a register's output writes them (Meldung::registerText).
QStringList registerTexte(const QList<Meldung>& meldungen);
