#include "special_equipment/special_notes.h"

#include "app/pruef_codes.h"

using namespace Qt::StringLiterals;

namespace Besonders {

namespace {

// Pieces that several notes of 7.14 share.

// Nr. 7.14 c) footnote 1 (also d) footnote 3): external examinations every two years.
const SprachText aeussereAlleZweiJahre = {
    u"Es müssen alle zwei Jahre äußere Prüfungen wie folgt durchgeführt werden:\n"
    u"a) bei unbeheizten Druckbehältern für entzündbare Gase oder Gasgemische durch eine bP,\n"
    u"b) bei beheizten Druckbehältern durch eine ZÜS.\n"
    u"Die äußere Prüfung gilt abweichend von § 16 Absatz 3 als fristgerecht durchgeführt, wenn sie bis zum "
    u"Ende des Jahres ihrer Fälligkeit durchgeführt worden ist."_s,
    u"Outer examinations shall be carried out every two years as follows:\n"
    u"a) for unheated pressure vessels for flammable gases or gas mixtures by a specially qualified person,\n"
    u"b) for heated pressure vessels by a ZUES.\n"
    u"In derogation of Section 16 paragraph 3, the external examination is deemed to have been carried out "
    u"on time if it has been carried out by the end of the year in which it is due."_s};

// Nr. 7.14 c) footnote 2, to which d), f) and h) refer: when strength examinations may be omitted.
const SprachText festigkeitKannEntfallen = {
    u"Besteht die drucktragende Wandung weder ganz noch teilweise aus hochfesten Feinkornbaustählen mit "
    u"einer Streckgrenze von mindestens 370 N/mm², können die wiederkehrenden Festigkeitsprüfungen "
    u"entfallen, wenn\n"
    u"a) die Prüfung vor der erstmaligen Inbetriebnahme oder nach einer prüfpflichtigen Änderung höchstens "
    u"zehn Jahre zurückliegt oder\n"
    u"b) bei der zuletzt durchgeführten inneren Prüfung keine Mängel an der drucktragenden Wandung "
    u"festgestellt worden sind."_s,
    u"If the pressure-bearing wall consists neither entirely nor partly of high-strength fine-grain "
    u"structural steels with a yield strength of at least 370 N/mm², the recurring strength examinations "
    u"can be omitted if\n"
    u"a) the examination before initial operation or after a change requiring examination was carried out "
    u"no more than ten years ago or\n"
    u"b) no defects of the pressure-bearing wall were found during the last inner examination."_s};

const SprachText ueberschriftWiederkehrendC = {u"----> zu den wiederkehrenden Prüfungen: "_s,
                                               u"----> to the recurring checks: "_s};
const SprachText ueberschriftWiederkehrendF = {u"----> zu den wiederkehrenden Prüfungen: "_s,
                                               u"----> to the recurring examination: "_s};

const SprachText db14 = {
    u"\n----> zur Prüfung vor Inbetriebnahme: \n"
    u"a) Die Aufstellung von Druckbehältern für Gase oder Gasgemische, die auf die drucktragende Wandung "
    u"keine korrodierende Wirkung haben und die in Serie gefertigt wurden und die nach Nr. 6 Tabelle 3 und 4 "
    u"in die Prüfzuständigkeit einer ZÜS fallen, kann von einer bP geprüft werden, wenn der Behälter mit "
    u"Ausrüstung als Baugruppe im Sinne der Richtlinie 2014/68/EU in Verkehr gebracht wurde und die "
    u"Ausrüstung im Sinne des Artikels 2 Nr. 4 und 5 der Richtlinie 2014/68/EU in der Baugruppe enthalten "
    u"ist.\n\n"
    u"b) Bei Druckbehältern, die zur Durchführung wiederkehrender Prüfungen von ihrem Aufstellungsort "
    u"entfernt und nach Durchführungen dieser Prüfungen an einem anderen Ort wieder aufgestellt werden, kann "
    u"die erneute Prüfung vor Inbetriebnahme entfallen,\n\n"
    u"aa) sofern die Anschlüsse und die Ausrüstungsteile des Druckbehälters nicht geändert worden sind "
    u"und\n\n"
    u"bb) am neuen Aufstellungsort bereits eine Prüfung der dort vorhandenen Anlagenteile vor "
    u"Inbetriebnahme eines gleichartigen Druckbehälters durchgeführt worden ist."_s,
    u"\n----> examination before initial operation : \n"
    u" a) The installation of pressure vessels for gases or gas mixtures which have no corrosive effect on "
    u"the pressure-bearing wall and which have been manufactured in series and which fall within the "
    u"examination responsibility of a ZUES according to No. 6 Tables 3 and 4 may be examined by a specially "
    u"qualified person if the vessel with its equipment has been placed on the market as an assembly within "
    u"the meaning of Directive 2014/68/EU and the accessories within the meaning of Article 2 No. 4 and 5 of "
    u"Directive 2014/68/EU are included in the assembly.\n\n"
    u"b) In the case of pressure vessels that are removed from their place of installation to carry out "
    u"recurring examinations and are set up again at another place after these examinations, the renewed "
    u"examination before initial operation can be omitted,\n\n"
    u"aa) provided that the connections and the equipment parts of the pressure vessel have not been "
    u"changed and\n\n"
    u"bb) an examination of the plant parts present there has already been carried out at the new place of "
    u"installation before initial operation of a pressure vessel of the same kind."_s};

SprachText note714(int unterpunkt) {
    switch (unterpunkt) {
    case 0: // c)
        return {db14.de + u"\n\n"_s + ueberschriftWiederkehrendC.de + u"\n"_s + aeussereAlleZweiJahre.de +
                    u"\n"_s + festigkeitKannEntfallen.de,
                db14.en + u"\n\n"_s + ueberschriftWiederkehrendC.en + u"\n(1) "_s + aeussereAlleZweiJahre.en +
                    u"\n(2) "_s + festigkeitKannEntfallen.en};
    case 1: // d)
        return {
            db14.de +
                u"\n\n1)  Zu den besonderen Schutzmaßnahmen gegen Beschädigungen gehört insbesondere die "
                u"Ausrüstung mit\n"
                u"a) Bitumenumhüllungen und zusätzlichem kathodischem Korrosionsschutz,\n"
                u"b) zusätzlichem Außenbehälter aus Stahl und einer Lecküberwachung des Zwischenraums "
                u"oder\n"
                u"c) einer Außenbeschichtung mit geeigneten Beschichtungsstoffen, die den Beanspruchungen "
                u"bei bestimmungsgemäßer Verwendung standhalten.\n"
                u"Die besonderen Schutzmaßnahmen sind in die Prüfung vor der erstmaligen Inbetriebnahme "
                u"oder nach einer prüfpflichtigen Änderung einzubeziehen. Die Eignung und die "
                u"Funktionsfähigkeit vom kathodischen Korrosionsschutz ist dabei spätestens nach einem "
                u"Jahr von einer bP zu prüfen.\n"
                u"2) Wiederkehrend zu prüfen sind:\n"
                u"a) die Funktionsfähigkeit der Lecküberwachung alle zwei Jahre von einer bP,\n"
                u"b) die Funktionsfähigkeit der Einrichtungen für kathodischen Korrosionsschutz alle zwei "
                u"Jahre von einer bP,\n"
                u"c) kathodische Korrosionsschutzanlagen mit Fremdstrom im Wechsel mit b) alle vier Jahre "
                u"von einer ZÜS.\n"
                u"3) "_s +
                aeussereAlleZweiJahre.de + u"\n4) "_s + festigkeitKannEntfallen.de,
            db14.en +
                u"\n\n1) The special protective measures against damage include, in particular, equipment "
                u"with\n"
                u"a) bitumen coatings and additional cathodic corrosion protection,\n"
                u"b) an additional outer tank made of steel and leak monitoring of the space between or\n"
                u"c) an external coating with suitable coating materials that withstand the stresses of "
                u"intended use.\n"
                u"The special protective measures are to be included in the examination before initial "
                u"operation or after a change requiring examination. The suitability and functionality "
                u"of the cathodic corrosion protection shall be examined by a specially qualified person "
                u"at the latest after one year.\n"
                u"2) The following shall be examined recurrently:\n"
                u"a) the functionality of the leak monitoring every two years by a specially qualified "
                u"person,\n"
                u"b) the functionality of the devices for cathodic corrosion protection every two years "
                u"by a specially qualified person,\n"
                u"c) cathodic corrosion protection systems with impressed current every four years by a "
                u"ZUES, alternating with b).\n"
                u"3) "_s +
                aeussereAlleZweiJahre.en + u"\n4) "_s + festigkeitKannEntfallen.en};
    case 2: // e)
        return {u"\nWiederkehrende innere Prüfungen und Festigkeitsprüfungen müssen nur durchgeführt werden, "
                u"wenn die Druckbehälter für Instandsetzungsarbeiten außer Betrieb genommen werden."_s,
                u"\nRecurring inner examination and strength examination only have to be carried out if the "
                u"pressure vessels are taken out of service for repair work."_s};
    case 3: // f)
        return {
            db14.de + u"\n\n"_s + ueberschriftWiederkehrendF.de +
                u"\n1) Die äußere Prüfung gilt abweichend von § 16 Absatz 3 als fristgerecht durchgeführt, "
                u"wenn sie bis zum Ende des Jahres ihrer Fälligkeit durchgeführt worden ist.\n"
                u"2) An nicht erdgedeckten Druckbehältern kann bei der wiederkehrenden Prüfung auf die "
                u"Besichtigung der inneren Wandung verzichtet werden, wenn die Behälter\n"
                u"a) ausschließlich der Lagerung von Propan, Butan oder deren Gemischen mit einem "
                u"genormten Reinheitsgrad dienen und\n"
                u"b) keine Einbauten, zum Beispiel Heizungen oder Versteifungsringe, haben.\n"
                u"3) "_s +
                festigkeitKannEntfallen.de,
            db14.en + u"\n\n"_s + ueberschriftWiederkehrendF.en +
                u"\n1) In derogation of Section 16 paragraph 3, the external inspection shall be deemed to "
                u"have been carried out on time if it has been carried out by the end of the year in "
                u"which it is due.\n"
                u"2) For pressure vessels not covered by earth, the inspection of the inner wall can be "
                u"dispensed with at the recurring examination if the vessels\n"
                u"a) serve exclusively for storing propane, butane or their mixtures of a standardised "
                u"degree of purity and\n"
                u"b) have no internals, for example heaters or stiffening rings.\n"
                u"3) "_s +
                festigkeitKannEntfallen.en};
    case 4: // g)
        return {u"\n1) Bei Druckbehältern für entzündbare Gase oder Gasgemische müssen äußere Prüfungen alle "
                u"zwei Jahre durch die ZÜS durchgeführt werden. Die äußere Prüfung gilt abweichend von § 16 "
                u"Absatz 3 als fristgerecht durchgeführt, wenn sie bis zum Ende des Jahres ihrer Fälligkeit "
                u"durchgeführt worden ist."_s,
                u"\n1) In the case of pressure vessels for flammable gases or gas mixtures, external "
                u"examinations must be carried out every two years by the ZUES. In derogation of Section 16 "
                u"paragraph 3, the external inspection is deemed to have been carried out on time if it has "
                u"been carried out by the end of the year in which it is due."_s};
    case 5: // h)
        return db14;
    default:
        return {};
    }
}

// Nr. 7.13: footnote 1 (external examination of road vehicle tanks) and footnote 2 (non-destructive
// tests), put together by sub-item and by the examiner of the pressure equipment.
SprachText note713(int unterpunkt, qint64 pD) {
    const SprachText vorschrift1 = {
        u" \n1) Die Erfordernis der äußeren Prüfung gilt nur für Straßenfahrzeugbehälter, die nach Maßgabe "
        u"von Nr. 6 Tabelle 3 und 4 durch eine ZÜS wiederkehrend zu prüfen sind. Im Übrigen können äußere "
        u"Prüfungen entfallen."_s,
        u" \n1) The requirement for an external inspection only applies to road vehicle tanks that are to be "
        u"inspected periodically by a ZUES in accordance with No. 6, Tables 3 and 4. Apart from that, outer "
        u"examination can be omitted."_s};
    const SprachText vorschrift2 = {
        u"2) Im Rahmen der wiederkehrenden inneren Prüfungen sind stichprobenweise zerstörungsfreie "
        u"Prüfungen, zum Beispiel Oberflächenrissprüfungen, an hochbeanspruchten Schweißnähten "
        u"durchzuführen."_s,
        u"2) As part of the periodic internal inspections, random non-destructive inspections, e.g. surface "
        u"crack inspections, are to be carried out on highly stressed welds"_s};
    if (unterpunkt == 0) {
        if (pD == PrueferCode::zues)
            return {vorschrift1.de + u"\n"_s + vorschrift2.de, vorschrift1.en + u"\n"_s + vorschrift2.en};
        return vorschrift2;
    }
    if (unterpunkt == 1 && pD == PrueferCode::zues)
        return {vorschrift1.de + u"\n"_s, vorschrift1.en + u"\n"_s};
    return {};
}

SprachText note(int row, int unterpunkt, qint64 pD) {
    switch (row) {
    case 2:
        return {u"Wiederkehrende Prüfungen der Anlagenteile müssen nur durchgeführt werden, wenn das "
                u"Anlagenteil zu Instandsetzungsarbeiten außer Betrieb genommen wird       "_s,
                u"Recurring inspections of the system components only have to be carried out if the system "
                u"component is taken out of operation for repair work "_s};
    case 5:
        return {
            u"An überwachungsbedürftigen Rohrleitungen nach Nr. 2.2 Satz 1 Buchstabe c können Prüfungen, "
            u"die nach Nr. 6 Tabelle 8 bis 11 einer ZÜS zugeordnet sind, abweichend von einer bP "
            u"durchgeführt werden, wenn\n"
            u"a) auf der Grundlage der Gefährdungsbeurteilung in einem Prüfprogramm die wiederkehrenden "
            u"Prüfungen von Rohrleitungen nach Nr. 2.2 Satz 1 Buchstabe c schriftlich festgelegt wurden "
            u"und\n"
            u"b) eine ZÜS bescheinigt hat, dass mit den Festlegungen die Anforderungen dieser Verordnung "
            u"erfüllt werden.\n"
            u"Die ZÜS muss stichprobenweise überprüfen, ob die schriftlichen Festlegungen eingehalten und "
            u"die Prüfungen durchgeführt werden."_s,
            u"Examination that are assigned to a ZUES according to No. 6 Tables 8 to 11 can be carried "
            u"out on piping that require monitoring according to No. 2.2 Clause 1 Letter c, deviating "
            u"from a specially qualified person, if\n"
            u"a) the recurring examinations of piping according to No. 2.2 Clause 1 Letter c have been "
            u"laid down in writing in an examination program on the basis of the risk assessment and\n"
            u"b) a ZUES has certified that these specifications meet the requirements of this "
            u"ordinance.\n"
            u"The ZUES must check by random sampling whether the written specifications are complied with "
            u"and the examinations are carried out."_s};
    case 6:
        return {u"Erstmalige Prüfung der Inbetriebnahme entfällt, wenn als Baugruppe in Verkehr gebracht und "
                u"das nächste Prüfdatum auf der Flasche angegeben ist. Nach einer Prüfung sind jeweils das "
                u"aktuelle und das nächste Prüfdatum auf dem Flaschenkörper anzugeben. Die Erstellung einer "
                u"Sammelprüfbescheinigung und deren Vorhaltung beim Arbeitgeber ist ausreichend."_s,
                u"The first inspection of the commissioning is not required if placed on the market as an "
                u"assembly and the next test date is indicated on the cylinder. After each examination, the "
                u"current and the next test date shall be indicated on the cylinder body. Issuing a "
                u"collective examination certificate and keeping it available at the employer is "
                u"sufficient."_s};
    case 8:
        if (unterpunkt != 0)
            return {};
        return {u"Die inneren Prüfungen sind durch Festigkeitsprüfungen zu ergänzen, wenn\n"
                u" a) prüfpflichtige Änderungen stattgefunden haben oder \n"
                u"b) die inneren Prüfungen zur Beurteilung des sicherheitstechnischen Zustands der Behälter "
                u"nicht ausreichen. "_s,
                u"The inner examination are to be supplemented by strength examination if\n"
                u" a) changes that require verification have taken place or \n"
                u" b) the inner examination to assess the safety-related condition of the casks are not "
                u"sufficient."_s};
    case 9:
        return {u"Für Schalldämpfer, die in Rohrleitungen im Sinne von Nr. 2.1 Satz 1 Buchstabe d eingebaut "
                u"sind, findet Nr. 5.6 Satz 2 entsprechende Anwendung. Anm.: Der Schalldämpfer wird als Teil "
                u"der Rohrleitung betrachtet."_s,
                u"For silencers that are installed in piping within the meaning of 2.1 sentence 1 letter d "
                u"then letter d No. 5.6 sentence 2 applies accordingly.  Note: The silencer is considered "
                u"part of the piping."_s};
    case 10:
        return {
            u"1) Bei tragbaren und fahrbaren Feuerlöschern, die als funktionsfertige Baugruppe nach "
            u"Richtlinie 2014/68/EU in Verkehr gebracht wurden, entfällt die Prüfung vor der erstmaligen "
            u"Inbetriebnahme nach Nummer 4.\n"
            u"2) Bei Feuerlöschern, die nur im Einsatz unter Druck gesetzt werden oder die als Löschmittel "
            u"CO2 enthalten, müssen wiederkehrende innere Prüfungen und wiederkehrende "
            u"Festigkeitsprüfungen nach Ablauf der Prüffristen nur durchgeführt werden, wenn die "
            u"Druckbehälter zu Instandhaltungszwecken geöffnet oder mit Löschmittel wieder oder neu "
            u"befüllt werden.\n"
            u"3) Bei stationären Löschanlagen, die zur Speicherung von nicht korrosiv wirkenden "
            u"Löschgasen dienen, müssen wiederkehrende innere Prüfungen und wiederkehrende "
            u"Festigkeitsprüfungen nach Ablauf der Prüffristen nur durchgeführt werden, wenn die "
            u"Druckbehälter zu Instandhaltungszwecken geöffnet werden oder wenn Löschmittel nachgefüllt "
            u"wird.\n"
            u"4) Bei Feuerlöschern mit Pulver als Löschmittel, bei denen bei der inneren Prüfung keine "
            u"Mängel festgestellt wurden, können wiederkehrende Festigkeitsprüfungen entfallen.\n"
            u"5) Bei tragbaren und fahrbaren Feuerlöschern mit Innenauskleidung können wiederkehrende "
            u"Festigkeitsprüfungen entfallen, wenn bei den inneren Prüfungen keine Beschädigung der "
            u"Auskleidung festgestellt worden ist."_s,
            u"1) In the case of portable and mobile fire extinguishers that have been placed on the market "
            u"as a ready-to-use assembly according to Directive 2014/68/EU, the examination before "
            u"initial operation according to No. 4 is not required.\n"
            u"2) In the case of fire extinguishers that are pressurised only when in use or that contain "
            u"CO2 as extinguishing agent, recurring inner examinations and recurring strength "
            u"examinations only have to be carried out after the deadlines have expired if the pressure "
            u"vessels are opened for maintenance purposes or are refilled or newly filled with "
            u"extinguishing agent.\n"
            u"3) In the case of stationary extinguishing systems used to store non-corrosive "
            u"extinguishing gases, recurring inner examinations and recurring strength examinations only "
            u"have to be carried out after the deadlines have expired if the pressure vessels are opened "
            u"for maintenance purposes or if extinguishing agent is refilled.\n"
            u"4) In the case of fire extinguishers with powder as extinguishing agent in which no defects "
            u"were found during the inner examination, recurring strength examinations can be omitted.\n"
            u"5) In the case of portable and mobile fire extinguishers with an inner lining, recurring "
            u"strength examinations can be omitted if no damage to the lining has been found during the "
            u"inner examinations."_s};
    case 11:
        switch (unterpunkt) {
        case 0:
            return {
                u"Äußere Prüfung erforderlich, sofern feuer-, abgas- oder elektrisch beheizt.\n"
                u"Wiederkehrende Festigkeitsprüfungen können entfallen, sofern bei den inneren Prüfungen "
                u"keine Beschädigung der Auskleidung festgestellt worden ist."_s,
                u"External inspection required if fire, exhaust or electrically heated.\n"
                u"Recurring strength examination can be omitted if no damage to the lining has been found "
                u"during the inner examination."_s};
        case 1:
            return {u"\n\näußere Prüfung, sofern feuer-, abgas- oder elektrisch beheizt.\n"
                    u"Innere Prüfungen müssen durchgeführt werden, wenn\n"
                    u"a) Teile der Ausmauerung im Ausmaß von einem Quadratmeter oder mehr entfernt worden "
                    u"sind,\n"
                    u"b) Wandungen freigelegt worden sind oder\n"
                    u"c) Anfressungen oder Schäden an den Wandungen der Behälter festgestellt worden sind.\n"
                    u"Festigkeitsprüfungen müssen durchgeführt werden, wenn die Ausmauerung vollständig "
                    u"entfernt worden ist."_s,
                    u"\n\nouter examination if fire, exhaust gas or electrically heated.\n"
                    u"Internal checks must be performed when\n"
                    u"a) parts of the refractory lining of one square metre or more have been removed,\n"
                    u"b) walls have been exposed or\n"
                    u"c) corrosion or damage to the walls of the vessels has been found.\n"
                    u"Strength examinations must be carried out when the refractory lining has been removed "
                    u"completely."_s};
        case 2:
            return {
                u"\n\näußere Prüfung, sofern feuer-, abgas- oder elektrisch beheizt.\n"
                u"Wiederkehrende Prüfungen brauchen nicht durchgeführt zu werden, wenn der Zwischenraum "
                u"im Hinblick auf die Dichtheit der Auskleidung geprüft wird und\n"
                u"a) das Verfahren auf Prüfung der Dichtheit von der ZÜS auf Zuverlässigkeit und Eignung "
                u"geprüft worden ist und\n"
                u"b) in den Prüfaufzeichnungen nach § 17 ein Nachweis über die Prüfung des Zwischenraums "
                u"enthalten ist.\n"
                u"Innere Prüfungen sind dann durchzuführen, wenn die drucktragende Wandung im Rahmen von "
                u"Instandsetzungsarbeiten nach Ablauf der Fristen so geöffnet wird, dass sie einer inneren "
                u"Prüfung zugänglich ist."_s,
                u"\n\nExternal test if fire, exhaust or electrically heated.\n"
                u"In-service inspections do not need to be carried out if the gap is checked for leak "
                u"tightness of the liner and\n"
                u"a) the procedure for checking the tightness has been examined by the ZUES for "
                u"reliability and suitability and\n"
                u"b) the examination records according to § 17 contain proof of the check of the gap.\n"
                u"Inner examinations are then to be carried out when the pressure-bearing wall is opened "
                u"during repair work after the deadlines have expired in such a way that it is accessible "
                u"for an inner examination."_s};
        case 3:
            return {
                u"Nach Instandsetzungsarbeiten sind Festigkeitsprüfungen oder zerstörungsfreie Prüfungen, "
                u"mit denen sicherheitstechnisch gleichwertige Aussagen erreicht werden, durchzuführen."_s,
                u"After repair work, strength examination or non-destructive tests are to be carried out, "
                u"with which equivalent statements can be made in terms of safety."_s};
        default:
            return {};
        }
    case 12:
        return {u"Sofern Hinweise auf eine Schädigung der drucktragenden Wandung vorliegen, sind bei der "
                u"inneren Prüfung zusätzlich zerstörungsfreie Prüfverfahren einzusetzen."_s,
                u"If there are indications of damage to the pressure-bearing wall, additional "
                u"non-destructive testing methods must be used for the internal test."_s};
    case 13:
        return note713(unterpunkt, pD);
    case 14:
        return note714(unterpunkt);
    case 15:
        return {
            u"\n1) Bei Druckbehältern für entzündbare Gase oder Gasgemische müssen alle zwei Jahre äußere "
            u"Prüfungen durch eine bP durchgeführt werden. Die äußere Prüfung gilt abweichend von § 16 "
            u"Absatz 3 als fristgerecht durchgeführt, wenn sie bis zum Ende des Jahres ihrer Fälligkeit "
            u"durchgeführt worden ist.\n"
            u"2) Wiederkehrende innere Prüfungen und Festigkeitsprüfungen müssen nur durchgeführt werden, "
            u"wenn die Druckbehälter und Rohrleitungen für Instandsetzungsarbeiten außer Betrieb "
            u"genommen werden."_s,
            u"\n1) In the case of pressure vessels for flammable gases or gas mixtures, external "
            u"inspections must be carried out by a specially qualified persons every two years. In "
            u"derogation of Section 16 paragraph 3, the external inspection is deemed to have been "
            u"carried out on time if it has been carried out by the end of the year in which it is due.\n"
            u"2) Recurring inner examinations and strength examinations only have to be carried out if "
            u"the pressure vessels and piping are taken out of service for repair work."_s};
    case 16:
        return {u"1) Wiederkehrende Festigkeitsprüfungen müssen nach Ablauf der Fristen nur durchgeführt "
                u"werden, wenn\n"
                u"a) die Zylinder aus dem Maschinengestell ausgebaut werden oder\n"
                u"b) bei der inneren Prüfung Mängel an der drucktragenden Wandung festgestellt wurden."_s,
                u"1) Recurring strength examination only have to be carried out after the deadlines have "
                u"expired if\n"
                u"a) the cylinders are removed from the machine frame or\n"
                u"b) defects of the pressure-bearing wall were found during the inner examination."_s};
    case 17:
        return {
            u"\n1) An instandgesetzten Steinhärtekesseln mit eingesetzten Flicken müssen die "
            u"Reparaturbereiche jährlich wiederkehrend einer Oberflächenrissprüfung unterzogen werden. In "
            u"Bereichen von Flicken mit einer Länge von über 400 Millimetern in Längsrichtung muss die "
            u"erste wiederkehrende Oberflächenrissprüfung ein halbes Jahr nach der Reparatur durchgeführt "
            u"werden. Auf wiederkehrende Oberflächenrissprüfungen kann verzichtet werden, wenn bei fünf "
            u"aufeinanderfolgenden Prüfungen eines Reparaturbereichs keine Mängel festgestellt wurden."_s,
            u"\n1) On repaired stone hardening kettles with patches, the repair areas must be subjected to "
            u"a surface crack test on an annual basis. In areas of patches with a length of more than 400 "
            u"millimetres in the longitudinal direction, the first recurring surface crack test must be "
            u"carried out half a year after the repair. Recurring surface crack tests can be dispensed "
            u"with if no defects have been found in five consecutive tests of a repair area."_s};
    case 18:
        return {
            u"\n1) An Druckanlagen mit Druckbehältern und Rohrleitungen aus Glas muss vor der erstmaligen "
            u"Inbetriebnahme oder nach einer prüfpflichtigen Änderung zusätzlich eine Dichtheitsprüfung "
            u"von einer bP durchgeführt werden.\n\n"
            u"2) Bei Druckbehältern und Rohrleitungen aus Glas können die wiederkehrenden Prüfungen "
            u"entfallen. Falls die Behälter oder die Rohrleitungen durch abtragende Medien beansprucht "
            u"werden, müssen in Zeitabständen, die entsprechend den Betriebsbeanspruchungen festzulegen "
            u"sind, die Wanddicken von einer bP gemessen werden."_s,
            u"\n1) A leak test must also be carried out by a specially qualified person on pressure "
            u"systems with pressure vessels and glass piping before initial operation or after a change "
            u"requiring examination.\n\n"
            u"2) For glass pressure vessels and piping, the recurring examinations can be omitted. If the "
            u"vessels or the piping are stressed by abrasive media, the wall thicknesses must be measured "
            u"by a specially qualified person at intervals to be set according to the operating "
            u"stresses."_s};
    case 19:
        return {
            u"\nÄußere Prüfung nur bei beheizten Druckbehältern\n\n"
            u"1) Druckbehälter, in denen Wärmeträgeröle erhitzt werden oder in denen die Wärmeträgeröle "
            u"oder ihre Dämpfe zur Wärmeabgabe verwendet werden.\n\n"
            u"2) Wärmeübertragungsanlagen und Teile dieser Anlagen dürfen vor der erstmaligen "
            u"Inbetriebnahme sowie nach einer Instandsetzung oder einer prüfpflichtigen Änderung nur in "
            u"Betrieb genommen werden, nachdem sie von einer bP auf Dichtheit geprüft worden sind.\n\n"
            u"3) Wärmeübertragungsanlagen dürfen nur betrieben werden, wenn der Wärmeträger mindestens "
            u"einmal jährlich von einer bP auf weitere Verwendbarkeit geprüft worden ist."_s,
            u"\nOuter examination only for heated pressure vessels\n\n"
            u"1) Pressure vessels in which heat transfer oils are heated or in which the heat transfer "
            u"oils or their vapours are used to give off heat.\n\n"
            u"2) Heat transfer systems and parts of these systems may be put into operation before "
            u"initial operation and after a repair or a change requiring examination only after they "
            u"have been examined for leak tightness by a specially qualified person.\n\n"
            u"3) Heat transfer systems may only be operated if the heat transfer medium has been examined "
            u"for further usability by a specially qualified person at least once a year."_s};
    case 20:
        return {u"\n1) Die Prüfung vor Inbetriebnahme und die wiederkehrenden äußeren Prüfungen können "
                u"entfallen. Vor jeder Verwendung ist jedoch eine Prüfung durch eine bP durchzuführen."_s,
                u"\n1) The examination before initial operation and the recurring outer examination can be "
                u"omitted. However, an examination must be carried out by a bP before each use."_s};
    case 21:
        return {
            u"\n1) Wiederkehrende Festigkeitsprüfungen brauchen nach Ablauf der Frist nur durchgeführt zu "
            u"werden, wenn die Heizplatten aus dem Maschinengestell ausgebaut werden."_s,
            u"\n1) Recurring strength examination only need to be carried out after the deadline if the "
            u"heating plates are removed from the machine frame."_s};
    case 22:
        return {
            u"\n1) Im Zuge der Prüfung der Druckanlage ist insbesondere eine Prüfung der Ausrüstungsteile "
            u"vorzunehmen.\n\n"
            u"2) Die wiederkehrenden Prüfungen können entfallen, sofern jährlich mindestens einmal eine "
            u"Prüfung auf sichtbare Schäden durch eine bP vorgenommen worden ist. Werden jedoch an "
            u"druckbeanspruchten Teilen Schäden festgestellt oder Instandsetzungsarbeiten vorgenommen, "
            u"müssen innere Prüfungen und Festigkeitsprüfungen durchgeführt werden."_s,
            u"\n1) In the course of the examination of the pressure system, the parts of the equipment "
            u"must be checked in particular.\n\n"
            u"2) The recurring examinations can be omitted if an examination for visible damage has been "
            u"carried out by a specially qualified person at least once a year. However, if damage is "
            u"found on pressurised parts or repair work is carried out, inner examinations and strength "
            u"examinations must be carried out."_s};
    case 23:
        return {
            u"\nBei Plattenwärmetauschern, deren Plattenverbindungen nicht oder nur zum Teil im Kraftfluss "
            u"infolge der Druckbeaufschlagung liegen, z. B. bei Lastaufnahme durch einen Rahmen, können "
            u"die Prüfungen vor der erstmaligen Inbetriebnahme oder nach einer prüfpflichtigen Änderung "
            u"und die wiederkehrenden Prüfungen entfallen."_s,
            u"\nIn the case of plate heat exchangers whose plate connections are not or only partially in "
            u"the force flow as a result of the pressurization, e.g. where the load is taken up by a "
            u"frame, the examinations before initial operation or after a change requiring examination "
            u"and the recurring examinations can be omitted."_s};
    case 24:
        if (unterpunkt != 0)
            return {};
        return {
            u"\n  1) Wiederkehrende innere Prüfungen und Festigkeitsprüfungen können entfallen, sofern die "
            u"Druckbehälter jährlich mindestens einmal von einer bP auf innere und äußere sichtbare "
            u"Schäden geprüft worden sind und an druckbeanspruchten Teilen keine Schäden festgestellt "
            u"werden."_s,
            u"\n 1) Recurring inner and strength examination can be omitted if the pressure vessels have "
            u"been inspected at least once a year by a specially qualified person for visible internal "
            u"and external damage and no damage is found on pressurised parts."_s};
    case 25:
        if (unterpunkt == 0)
            return {
                u"\n 1) Bei verwendungsfertig serienmäßig hergestellten Druckanlagen mit Druckgeräten im "
                u"Sinne der Richtlinie 2014/68/EU oder mit einfachen Druckbehältern im Sinne der "
                u"Richtlinie 2014/29/EU kann eine Prüfung vor Inbetriebnahme ohne Bezug auf einen "
                u"Aufstellplatz an einem Muster durch eine ZÜS durchgeführt werden, sofern für Geräte oder "
                u"Behälter das Produkt aus maximal zulässigem Druck PS und maßgeblichem Volumen V "
                u"höchstens 1 000 Bar · Liter beträgt. Die Prüfung vor Inbetriebnahme hinsichtlich der "
                u"Aufstellungsbedingungen darf von einer bP durchgeführt werden."_s,
                u"\n 1) In the case of ready-to-use off-the-shelf produced pressure systems with pressure "
                u"equipment within the meaning of Directive 2014/68/EU or with simple pressure vessels "
                u"within the meaning of Directive 2014/29/EU, the examination before initial operation "
                u"can be carried out by a ZUES on a sample without reference to an installation site, "
                u"provided that the product of the maximum allowable pressure PS and the relevant volume "
                u"V of each device or vessel does not exceed 1 000 bar · litre. The examination before "
                u"initial operation with regard to the installation conditions may be carried out by a "
                u"specially qualified person."_s};
        if (unterpunkt == 1)
            return {
                u"\n 1) Bei verwendungsfertig hergestellten Maschinen mit eingebauten Druckgeräten im Sinne "
                u"der Richtlinie 2014/68/EU oder einfachen Druckbehältern im Sinne der Richtlinie "
                u"2014/29/EU beschränkt sich die Prüfung vor der erstmaligen Inbetriebnahme darauf zu "
                u"prüfen, ob die für die Prüfung benötigten technischen Unterlagen vorhanden sind und ihr "
                u"Inhalt plausibel ist. Dies gilt jedoch nur, wenn aus den technischen Unterlagen die "
                u"zutreffende Auswahl der Druckgeräte für die vorgesehene Betriebsweise sowie die sichere "
                u"Montage und Installation in der Maschine hervorgeht und nachweislich die Sicherheit der "
                u"Druckgeräte nicht von den Aufstellungsbedingungen der Maschine abhängt."_s,
                u"\n 1) In the case of machines manufactured ready for use with built-in pressure "
                u"equipment within the meaning of Directive 2014/68/EU or simple pressure vessels within "
                u"the meaning of Directive 2014/29/EU, the examination before initial operation is "
                u"limited to checking whether the technical documents required for the examination are "
                u"available and their content is plausible. However, this only applies if the technical "
                u"documents show the correct selection of the pressure equipment for the intended mode of "
                u"operation as well as its safe assembly and installation in the machine, and if it is "
                u"proven that the safety of the pressure equipment does not depend on the installation "
                u"conditions of the machine."_s};
        return {};
    case 26: {
        // This provision exists in German only; it is shown in German in both languages.
        const QString de =
            u"\nNur erstmalige Prüfung vor Inbetriebnahme\n"
            u"1) Bei Druckbehälteranlagen im Sinne von Nr. 2.1 Satz 1 Buchstabe b, die an wechselnden "
            u"Aufstellungsorten verwendet werden, ist nach dem Wechsel des Aufstellungsortes eine erneute "
            u"Prüfung vor Inbetriebnahme nicht erforderlich, wenn\n"
            u"a) eine Bescheinigung über eine andernorts durchgeführte Prüfung vor Inbetriebnahme vorliegt,\n"
            u"b) sich keine neue Betriebsweise ergeben hat und die Anschlussverhältnisse sowie die "
            u"Ausrüstung "
            u"unverändert bleiben und\n"
            u"c) an die Aufstellung keine besonderen Anforderungen zu stellen sind.\n"
            u"Bei besonderen Anforderungen an die Aufstellung genügt es, wenn die sichere Aufstellung am "
            u"Betriebsort von einer zur Prüfung befähigten Person geprüft wird und hierüber eine "
            u"Aufzeichnung "
            u"vorliegt."_s;
        return {de, de};
    }
    case 27:
        switch (unterpunkt) {
        case 0:
            return {u"Keine Abweichung von den Prüffristen gegenüber den Tabellen."_s,
                    u"No deviation from the test periods compared to the tables."_s};
        case 1:
            // § 18 (1) Nr. 2: filling transportable equipment for delivery to others.
            return {u"\nErstmalige Prüfung der Druckanlage unabhängig von der Dimensionierung des "
                    u"Druckbehälters durch die ZÜS.\n"
                    u"Die Füllanlage ist nach § 18 (1) Nr. 2 BetrSichV erlaubnisbedürftig, wenn mehr als 10 "
                    u"kg/Stunde Druckgase zur Abgabe an Andere abgefüllt werden."_s,
                    u"\nFirst examination of the pressure system, regardless of the dimensioning of the "
                    u"pressure vessel by the ZUES.\n"
                    u"The filling system requires a permit according to § 18 (1) No. 2 BetrSichV if more "
                    u"than 10 kg/hour of compressed gases are filled for delivery to others."_s};
        case 2:
            // § 18 (1) Nr. 3: filling land, water and air vehicles with flammable gases.
            return {
                u"\nDie Gasfüllanlage ist nach § 18 (1) Nr. 3 BetrSichV erlaubnisbedürftig, wenn sie zum "
                u"Befüllen von Land-, Wasser- und Luftfahrzeugen mit entzündbaren Gasen im Sinne von "
                u"Anhang 1 Nummer 2.2 der Verordnung (EG) Nr. 1272/2008 genutzt wird."_s,
                u"\nThe gas filling system requires a permit according to § 18 (1) No. 3 BetrSichV if it "
                u"is used to fill land, water and air vehicles with flammable gases within the meaning of "
                u"Annex 1 Number 2.2 of Regulation (EC) No 1272/2008."_s};
        default:
            return {};
        }
    case 28:
        // The external examination of 7.28 exists only where an examiner of the equipment is set.
        if (pD != PrueferCode::befaehigtePerson && pD != PrueferCode::zues)
            return {};
        return {u"\nDie äußere Prüfung bezieht sich auf die Funktion des Schnellverschlusses."_s,
                u"\nThe external test relates to the function of the quick-release fastener."_s};
    case 29:
        if (unterpunkt == 0)
            return {
                u"\nPrüfungen nach Nr. 4 und Nr. 5 können entfallen, wenn die ortsbeweglichen Druckgeräte "
                u"den Anforderungen der Richtlinie 2010/35/EU für Prüfung und Verwendung entsprechen."_s,
                u"\nTests according to No. 4 and No. 5 can be omitted if the transportable pressure "
                u"equipment meets the requirements of Directive 2010/35/EU for testing and use."_s};
        if (unterpunkt == 1)
            return {u"\nDie Prüffristen ergeben sich aus Nr. 5.8 und Nr. 5.9 (ggf. unter Beachtung der "
                    u"besonderen Prüfanforderungen aus Nr. 7)"_s,
                    u"\nThe test periods result from No. 5.8 and No. 5.9 (possibly taking into account the "
                    u"special test requirements from No. 7)"_s};
        return {};
    case 30:
        return {
            u"\n1) Äußere Prüfung sofern feuer-, abgas- oder elektrisch beheizt.\n"
            u"  2) Die Prüffrist für die inneren Prüfungen kann auf bis zu zehn Jahre erweitert werden, "
            u"sofern\n"
            u"a) Schädigungen der drucktragenden Wandung, wie Korrosion oder Erosion, nicht zu unterstellen "
            u"sind,\n"
            u"b) die innere Prüfung aller Wandungsteile nicht oder nur mit unverhältnismäßigem Aufwand "
            u"möglich ist und\n"
            u"c) bei der ersten wiederkehrenden inneren Prüfung keine Mängel an der drucktragenden Wandung "
            u"festgestellt worden sind."_s,
            u"\n1) Outer exammination  if fire, exhaust gas or electrically heated.\n"
            u" 2) The test period for the inner examination can be extended to up to ten years, provided\n"
            u"a) damage to the pressure-bearing wall, such as corrosion or erosion, is not to be assumed,\n"
            u"b) the inner examination of all wall parts is not possible or only possible with "
            u"disproportionate effort and\n"
            u"c) no defects of the pressure-bearing wall were found during the first recurring inner "
            u"examination."_s};
    default:
        // 7.1, 7.3, 7.4, 7.7, 7.8 b), 7.24 b) and row 0 have no note.
        return {};
    }
}

} // namespace

QString noteDb14(qint64 sprache) {
    return db14.in(sprache);
}

QString anmerkung(int row, int unterpunkt, qint64 pD, qint64 sprache) {
    return note(row, unterpunkt, pD).in(sprache);
}

QString anmerkungWaermetraegerGefaehrlich(qint64 sprache) {
    // The footnote of 7.3 c) shortens the plant examination; the external examination does not apply.
    return sprache == 0
               ? u"Die Frist der Prüfung der Druckanlage beträgt 12 Monate bei Wärmeträgermedien mit Stoffen "
                 u"und Gemischen, die nach Artikel 3 der Verordnung (EG) Nr. 1272/2008 gefährlich sind."_s
               : u"The maximum interval of the examination of the pressure system is 12 months for "
                 u"heat-transfer media containing substances or mixtures that are hazardous under Article 3 "
                 u"of Regulation (EC) No 1272/2008."_s;
}

SprachText hinweisErlaubnisDampfkessel() {
    return {
        u"Die Dampfkesselanlage ist erlaubnispflichtig nach § 18 BetrSichV"_s,
        u"The steam boiler system requires a permit by the supervisory authority according § 18 BetrSichV"_s};
}

SprachText hinweisSteinhaertekessel() {
    return {
        u"Bei Steinhärtekesseln mit Schnellverschlüssen muss zusätzlich die Nr. 7.28 beachtet werden (äußere "
        u"Prüfung mit einer Frist von 24 Moanten)"_s,
        u"In the case of stone hardening boilers with quick-release fasteners, No. 7.28 must also be "
        u"observed "
        u"(external inspection with a period of 24 months."_s};
}

} // namespace Besonders
