#include "cli/text_ausgabe.h"

#include "app/sprach_text.h"
#include "planner/pruefplan.h"

using namespace Qt::StringLiterals;

namespace CliAusgabe {

namespace {

// A heading row only names a section: its text is in the value column.
bool istUeberschrift(const AusgabeZeile& z) {
    return z.schriftstaerke == AusgabeZeile::fett && QStringView(z.bezeichnung).trimmed().isEmpty();
}

} // namespace

QString text(const Klassifizierung& k) {
    qsizetype breite = 0;
    for (const AusgabeZeile& z : k.zeilen)
        breite = qMax(breite, z.bezeichnung.trimmed().size());
    QString out;
    for (const AusgabeZeile& z : k.zeilen) {
        if (istUeberschrift(z)) {
            out += u"\n"_s + z.wert.trimmed() + u"\n"_s;
            continue;
        }
        const QStringList teile = z.wert.split(QLatin1Char('\n'));
        out += z.bezeichnung.trimmed().leftJustified(breite) + u"  "_s + teile.first().trimmed() + u"\n"_s;
        for (qsizetype i = 1; i < teile.size(); ++i)
            out += QString(breite + 2, QLatin1Char(' ')) + teile.at(i).trimmed() + u"\n"_s;
    }
    const QStringList schritte = k.st.begruendung.texte(k.st.sprache, k.st.mitBetrSichV);
    if (!schritte.isEmpty()) {
        out += u"\n"_s + k.st.textSprache(u"Begründung"_s, u"Reasoning"_s) + u"\n"_s;
        for (qsizetype i = 0; i < schritte.size(); ++i)
            out += QString::number(i + 1) + u". "_s + schritte.at(i) + u"\n"_s;
    }
    if (!k.pruefplan.isEmpty())
        out += u"\n"_s + pruefplanText(k);
    return out.startsWith(QLatin1Char('\n')) ? out.mid(1) : out;
}

QString pruefplanText(const Klassifizierung& k) {
    const int sp = k.st.sprache;
    const auto t = [sp](const QString& deutsch, const QString& englisch) {
        return sprachText(sp, deutsch, englisch);
    };
    QList<QStringList> tabelle;
    tabelle.append({t(u"Prüfung"_s, u"examination"_s), t(u"Prüfer"_s, u"examiner"_s),
                    t(u"Intervall"_s, u"interval"_s), t(u"nächste Fälligkeit"_s, u"next due"_s),
                    t(u"Status"_s, u"status"_s)});
    for (const Pruefplan::Eintrag& e : k.pruefplan)
        tabelle.append({Pruefplan::name(e.pruefung, sp), Pruefplan::name(e.pruefer, sp),
                        t(u"%1 Monate"_s, u"%1 months"_s).arg(e.intervallMonate),
                        Pruefplan::monatAnzeige(e.naechsteFaelligkeit), Pruefplan::name(e.status, sp)});
    QList<qsizetype> breiten(tabelle.first().size(), 0);
    for (const QStringList& zeile : std::as_const(tabelle))
        for (qsizetype s = 0; s < zeile.size(); ++s)
            breiten[s] = qMax(breiten[s], zeile.at(s).size());
    QString out = t(u"Prüfplan (Stand %1)\n"_s, u"Examination plan (as of %1)\n"_s)
                      .arg(Pruefplan::monatAnzeige(k.stichtag));
    for (const QStringList& zeile : std::as_const(tabelle)) {
        QString text;
        for (qsizetype s = 0; s < zeile.size(); ++s)
            text += s + 1 < zeile.size() ? zeile.at(s).leftJustified(breiten[s] + 2) : zeile.at(s);
        out += text + u"\n"_s;
    }
    QList<std::pair<QString, QString>> notizen;
    for (const Pruefplan::Eintrag& e : k.pruefplan)
        for (const Pruefplan::Text& h : e.hinweise)
            notizen.append({Pruefplan::name(e.pruefung, sp), h.in(sp)});
    for (const QString& zeile : Pruefplan::hinweisZeilen(notizen))
        out += zeile + u"\n"_s;
    return out;
}

} // namespace CliAusgabe
