#include "special_equipment/special_catalogue.h"

#include <array>

#include "app/geraete_art.h"
#include "app/sprach_text.h"

using namespace Qt::StringLiterals;

namespace Besonders {

int TabellenKlasse::fuerTabelle(qint64 n) const {
    if (n < 1 || n > qint64(tabelle1bis11.size()))
        return 0;
    return tabelle1bis11[size_t(n - 1)];
}

namespace {

struct Unterpunkt {
    QString item; // item number without blank
    QString de;
    QString en;
};

const QList<Unterpunkt>& alleUnterpunkte() {
    static const QList<Unterpunkt>
        liste =
            {
                {u"7.3"_s, u"a) Nicht direkt beheizte Wärmeerzeuger in Heizungs- und Kälteanlagen  "_s,
                 u"a) Non-directly heated heat generators in heating and cooling systems  "_s},
                {u"7.3"_s, u"b) Ausdehnungsgefäße in Heizungs- und Kälteanlagen  "_s,
                 u"b) expansion tanks in heating and cooling systems  "_s},
                {u"7.3"_s,
                 u"c) Druckbehälter, die der Beheizung von geschlossenen Wasserräumen von Wassererwärmungsanlagen für Trink- oder Brauchwasser dienen  "_s,
                 u"c) Pressure tanks used to heat closed water spaces of water heating systems for drinking or service water  "_s},
                {u"7.4"_s,
                 u"a) Druckanlagen in denen Wasserdampf oder Heißwasser in einem Herstellungsverfahren durch Wärmerückgewinnung entsteht  "_s,
                 u"a) Pressure systems in which steam or hot water is produced in a manufacturing process by heat recovery  "_s},
                {u"7.4"_s,
                 u"b) Druckanlagen in denen Rauchgase gekühlt werden und der entstehende Wasserdampf oder das entstehende Heißwasser der Verfahrensanlage zugeführt wird  "_s,
                 u"b) Pressure systems in which flue gases are cooled and the resulting steam or hot water is fed to the process system  "_s},
                {u"7.4"_s,
                 u"c) Druckanlagen in denen Rauchgase gekühlt werden und der entstehende Wasserdampf oder das entstehende Heißwasser nicht überwiegend der Verfahrensanlage zugeführt wird  "_s,
                 u"c) Pressure systems in which flue gases are cooled and the resulting steam or hot water is not primarily fed to the process system  "_s},
                {u"7.6"_s, u"a) Flaschen für Atemschutzgeräte  "_s,
                 u"a) Bottles for breathing apparatus  "_s},
                {u"7.6"_s, u"b) Flaschen für Tauchgeräte  "_s, u"b) Tanks for diving equipment  "_s},
                {u"7.7"_s,
                 u"a) sofern die verwendeten Flüssigkeiten und die Gase auf die drucktragende Wandung keine korrodierende Wirkung haben  "_s,
                 u"a) provided that the liquids used and the gases do not have a corrosive effect on the pressure-retaining wall  "_s},
                {u"7.7"_s, u"b) in ölhydraulischen Regelanlagen  "_s,
                 u"b) in oil-hydraulic control systems  "_s},
                {u"7.8"_s,
                 u"a) Druckluftbehälter (Haupt- und Zwischenbehälter), sofern diese mit trockener Luft befüllt sind  "_s,
                 u"a) Compressed air tanks (main and intermediate tanks), provided they are filled with dry air  "_s},
                {u"7.8"_s,
                 u"b) Isoliermittel- oder Löschmittelvorratsbehälter, sofern die Flüssigkeiten oder die Gase auf die drucktragende Wandung keine korrodierende Wirkung haben sowie Hydraulikspeicher  "_s,
                 u"b) Insulating or extinguishing agent reservoirs, provided the liquids or gases do not have a corrosive effect on the pressure-bearing wall and hydraulic accumulators  "_s},
                {u"7.11"_s, u"a) Druckbehälter mit Auskleidung  "_s, u"a) Pressure vessel with lining  "_s},
                {u"7.11"_s, u"b) Druckbehälter mit Ausmauerung  "_s,
                 u"b) Pressure vessel with refractory lining  "_s},
                {u"7.11"_s, u"c) Druckbehälter mit einem Zwischenraum zwischen Auskleidung und Mantel  "_s,
                 u"c) pressure vessels with a space between the liner and the shell  "_s},
                {u"7.11"_s, u"d) Rohrleitungen mit Auskleidung oder Ausmauerung  "_s,
                 u"d) Piping with lining or refractory lining  "_s},
                {u"7.13"_s, u"a) Fahrzeugbehälter für körnige oder staubförmige Güter  "_s,
                 u"a) Vehicle pressure vessels for granular or powdery goods  "_s},
                {u"7.13"_s, u"b) Fahrzeugbehälter für flüssige Güter  "_s,
                 u"b) vehicle pressure vessels for liquid goods  "_s},
                {u"7.14"_s,
                 u"c) Nicht erdgedeckte Druckbehälter für Gase oder Gasgemische, die auf die drucktragende Wandung keine korrodierende Wirkung haben  "_s,
                 u"c) Unburied pressure vessels for gases or gas mixtures which do not have a corrosive effect on the pressure-retaining wall  "_s},
                {u"7.14"_s,
                 u"d) Erdgedeckte Druckbehälter für Gase oder Gasgemische, die auf die drucktragende Wandung keine korrodierende Wirkung haben, und die durch besondere Schutzmaßnahmen (1) gegen Beschädigungen durch chemische und mechanische Einwirkungen geschützt sind  "_s,
                 u"d) Underground pressure vessels for gases or gas mixtures that do not have a corrosive effect on the pressurized wall and that are protected by special protective measures (1) against damage from chemical and mechanical effects  "_s},
                {u"7.14"_s,
                 u"e) Druckbehälter zum Verdampfen von Gasen oder Gasgemischen, die auf die drucktragende Wandung keine korrodierende Wirkung haben und die ausschließlich aus Rohranordnungen bestehen  "_s,
                 u"e) Pressure vessels for evaporating gases or gas mixtures which have no corrosive effect on the pressure-retaining wall and which consist exclusively of tube assemblies  "_s},
                {u"7.14"_s,
                 u"f) Lagerbehälter für Propan, Butan oder deren Gemische mit < 3 t Fassungsvermögen  "_s,
                 u"f) Storage tanks for propane, butane or their mixtures with a capacity of < 3 t  "_s},
                {u"7.14"_s,
                 u"g) Druckbehälter zur Lagerung von Gasen oder Gasgemischen, bei denen eine korrodierende Wirkung auf die drucktragende Wandung nicht auszuschließen ist  "_s,
                 u"g) Pressure vessels for storing gases or gas mixtures where a corrosive effect on the pressurized wall cannot be ruled out  "_s},
                {u"7.14"_s, u"h) Elektrisch beheizte Druckbehälter für CO2  "_s,
                 u"h) Electrically heated pressure vessels for CO2  "_s},
                {u"7.24"_s,
                 u"a) Lagerbehälter mit gas- oder dampfförmiger Phase, deren drucktragende Wandung unmittelbar mit Lebensmitteln in Kontakt steht  "_s,
                 u"a) Storage pressure vessels with a gaseous or vaporous phase, the pressure-bearing wall of which is in direct contact with food  "_s},
                {u"7.24"_s,
                 u"b) Ausrüstungsteile von Lagerbehältern für Lebensmittel nach Nr. 7.24 Buchstabe a, die unter Druck gefüllt, entleert oder sterilisiert werden  "_s,
                 u"b) Equipment parts of food storage containers according to No. 7.24 letter a, which are filled, emptied or sterilized under pressure  "_s},
                {u"7.25"_s, u"a) Verwendungsfertige Druckanlagen  "_s,
                 u"a) Ready-to-use pressure systems  "_s},
                {u"7.25"_s, u"b) Druckgeräte in verwendungsfertigen Maschinen  "_s,
                 u"b) pressure equipment in turnkey machines  "_s},
                {u"7.27"_s,
                 u"a) Druckanlagen mit Druckbehältern zum Lagern von Gasen, die aus ortsbeweglichen Druckgeräten befüllt werden nach Nr. 2.1 Satz 1 Buchstabe c Doppelbuchstabe aa BetrSichV  "_s,
                 u"a) Pressure systems with pressure vessels for storing gases that are filled from transportable pressure equipment according to No. 2.1 sentence 1 letter c double letter aa BetrSichV  "_s},
                {u"7.27"_s,
                 u"b) Druckanlagen, in denen ortsbewegliche Druckgeräte befüllt werden nach Nr. 2.1 Satz 1 Buchstabe c Doppelbuchstabe bb  "_s,
                 u"b) Pressure systems in which transportable pressure equipment is filled according to No. 2.1 sentence 1 letter c double letter bb BetrSivhV  "_s},
                {u"7.27"_s,
                 u"c) Druckanlagen zur Befüllung von Fahrzeugen nach Nr. 2.1 Satz 1 Buchstabe c Doppelbuchstabe cc BetrSichV  "_s, u"c) Pressure systems for filling vehicles according to No. 2.1 sentence 1 letter c double letter cc BetrSichV  "_s},
                {u"7.29"_s,
                 u"a) Ortsbewegliche Druckgeräte im Sinne der Richtlinie 2010/35/EU, die befüllt und an einem anderen Ort entleert werden  "_s,
                 u"a) Transportable pressure equipment as defined in Directive 2010/35/EU that is filled and emptied at another location  "_s},
                {u"7.29"_s,
                 u"b) Ortsbewegliche Druckgeräte im Sinne der Richtlinie 2010/35/EU, die jedoch auf dem Betriebsgelände verwendet werden, ohne dass dabei eine Beförderung im Sinne der Richtlinie 2008/68/EG erfolgt  "_s,
                 u"b) Transportable pressure equipment within the meaning of Directive 2010/35/EU, but which is used on the company premises without being transported within the meaning of Directive 2008/68/EC  "_s},
            };
    return liste;
}

} // namespace

const QList<KatalogZeile>& katalog() {
    static const QList<KatalogZeile> zeilen = {
        {u"0"_s,
         u" k e i n   besonderes Druckgerät"_s,
         u" n o   special pressure equipment"_s,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {u"7.1 "_s,
         u"Röhrenöfen in verfahrenstechnischen Anlagen "_s,
         u"Tube furnaces in process engineering plants "_s,
         {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {u"7.2 "_s,
         u"Kälte- und Wärmepumpenanlagen "_s,
         u"Refrigeration and heat pump systems "_s,
         {0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1}},
        {u"7.3 "_s,
         u"Nicht direkt beheizte Wärmeerzeuger und Ausdehnungsgefäße in Heizungs- und Kälteanlagen sowie Wassererwärmungsanlagen für Trink- und Brauchwasser mit Wasser- oder Heizmitteltemperaturen von höchstens 120°C "_s,
         u"Not directly heated heat generators and expansion tanks in heating and cooling systems as well as water heating systems for drinking and process water with water or heating medium temperatures not exceeding 120°C "_s,
         {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {u"7.4 "_s,
         u"Druckanlagen und Anlagenteile für die Erzeugung von Wasserdampf oder Heißwasser durch Wärmerückgewinnung "_s,
         u"Pressure plants and plant parts for the generation of steam or hot water through heat recovery "_s,
         {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {u"7.5 "_s,
         u"Rohrleitungen mit Prüfprogramm "_s,
         u"Piping with examination program "_s,
         {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}},
        {u"7.6 "_s,
         u"Flaschen für Atemschutzgeräte für Arbeits- und Rettungszwecke sowie für Tauchgeräte "_s,
         u" Cylinders for breathing apparatus for work and rescue purposes and for diving apparatus "_s,
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {u"7.7 "_s,
         u"Druckbehälter mit Gaspolstern in Druckflüssigkeitsanlagen (Druckausgleichsbehälter, Hydraulikspeicher) "_s,
         u"Pressure tanks with gas cushions in pressure fluid systems (pressure expansion tanks, hydraulic accumulators) "_s,
         {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {u"7.8 "_s,
         u"Druckbehälter als Anlagenteile in elektrischen Schaltgeräten und Schaltanlagen "_s,
         u"Pressure tanks as system parts in electrical switching devices and switchgear "_s,
         {0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}},
        {u"7.9 "_s,
         u"Schalldämpfer, die in Rohrleitungen eingebaut sind "_s,
         u"Silencers installed in piping "_s,
         {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {u"7.10 "_s,
         u"Druckbehälter von Feuerlöschgeräten und Löschmittelbehälter "_s,
         u"Pressure vessels of fire extinguishers and extinguishing agent containers "_s,
         {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {u"7.11"_s,
         u"Druckbehälter und Rohrleitungen mit Auskleidung oder Ausmauerung "_s,
         u"Pressure vessels and piping with liner or refractory lining "_s,
         {0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1}},
        {u"7.12 "_s,
         u"Ortsfeste Druckbehälter für körnige oder staubförmige Güter "_s,
         u"Stationary pressure vessels for granular or powdery goods "_s,
         {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {u"7.13 "_s,
         u"Fahrzeugbehälter für flüssige, körnige oder staubförmige Güter "_s,
         u"Vehicle containers for liquid, granular or powdery goods "_s,
         {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {u"7.14 "_s,
         u"Druckbehälter für Gase oder Gasgemische in flüssiger oder gasförmiger Phase "_s,
         u"Pressure vessels for gases or gas mixtures in liquid or gaseous phase "_s,
         {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {u"7.15"_s,
         u"Druckbehälter und daran angeschlossene überwachungsbedürftige Rohrleitungen für kalt verflüssigte Gase oder Gasgemische mit Betriebstemperaturen von dauernd weniger als –10 Grad Celsius "_s,
         u"Pressure tanks and connected piping that require monitoring for cold liquefied gases or gas mixtures with operating temperatures constantly below -10 degrees Celsius "_s,
         {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {u"7.16 "_s,
         u"Rotierende dampfbeheizte Zylinder "_s,
         u"Rotating steam-heated cylinders "_s,
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {u"7.17"_s, u"Steinhärtekessel "_s, u"stone hardening kettle "_s, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {u"7.18 "_s,
         u"Druckbehälter und Rohrleitungen aus Glas - Druckbehälter und Rohrleitungen mit Ausnahme von Versuchsautoklaven "_s,
         u"Glass pressure vessels and piping - Pressure vessels and piping other than experimental autoclaves "_s,
         {0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1}},
        {u"7.19 "_s,
         u"Druckbehälter in Wärmeübertragungsanlagen mit Wärmeträgerölen "_s,
         u"Pressure vessels in heat transfer systems with heat transfer oils "_s,
         {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {u"7.20 "_s,
         u"Versuchsautoklaven zur Durchführung von Versuchen mit unbekanntem Reaktionsablauf "_s,
         u"Experimental autoclave for carrying out experiments with an unknown course of reaction "_s,
         {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {u"7.21"_s,
         u"Heizplatten in Wellpappenerzeugungsanlagen "_s,
         u"Heating plates in corrugated board production plants "_s,
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {u"7.22 "_s,
         u"Pneumatische Weinpressen (Membranpressen, Schlauchpressen) "_s,
         u"Pneumatic wine presses (membrane presses, hose presses) "_s,
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {u"7.23 "_s,
         u"Plattenwärmetauscher "_s,
         u"plate heat exchanger "_s,
         {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {u"7.24 "_s,
         u"Lagerbehältern für Lebensmittel "_s,
         u"Food storage containers "_s,
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {u"7.25 "_s,
         u"Verwendungsfertige Druckanlagen und Druckgeräte in verwendungsfertigen Maschinen "_s,
         u"Ready-to-use pressure equipment and pressure equipment in fully equipped machines "_s,
         {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {u"7.26"_s,
         u"Druckanlagen, die bestimmungsgemäß für den ortsveränderlichen Einsatz verwendet werden "_s,
         u"Pressure systems that are normally used for mobile application "_s,
         {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {u"7.27"_s,
         u"Ortsfeste Füllanlagen für Gase "_s,
         u"Stationary filling stations for gases "_s,
         {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {u"7.28 "_s,
         u"Druckbehälter mit Schnellverschlüssen "_s,
         u"Pressure tank with quick-release fasteners "_s,
         {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {u"7.29 "_s,
         u"Ortsbewegliche Druckgeräte nach Nummer 2.1 Satz 2 Buchstabe b BetrSichV [Druckbehälteranlagen außer Dampfkesselanlagen] "_s,
         u"Transportable pressure equipment according to number 2.1 sentence 2 letter b BetrSichV [pressure vessel systems except steam boiler systems] "_s,
         {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {u"7.30"_s,
         u"Druckbehälter mit Einbauten oder losen Schüttungen "_s,
         u"Pressure vessels with build-in components or loose fill "_s,
         {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
    };
    return zeilen;
}

QString zeilenName(int row, qint64 sprache) {
    if (row < 0 || row > letzteZeile)
        return QString();
    const KatalogZeile& z = katalog().at(row);
    return sprachText(sprache, z.nameDe, z.nameEn);
}

namespace {

// The catalogue never changes, so the lists derived from it are built once and handed out as
// implicitly shared copies: the selection asks for them at every build, the command-line tool once
// per register line.
QStringList baueUnterpunkte(int row, qint64 sprache) {
    QStringList texte;
    const QString nummer = katalog().at(row).nr.trimmed();
    for (const Unterpunkt& u : alleUnterpunkte()) {
        if (u.item == nummer)
            texte.append(sprachText(sprache, u.de, u.en));
    }
    return texte;
}

// The tables of BetrSichV Annex 2, Section 4 that rows are offered for; any other number offers none.
constexpr int letzteTabelle = 11;

} // namespace

QStringList unterpunkte(int row, qint64 sprache) {
    if (row < 1 || row > letzteZeile)
        return QStringList();
    static const auto liste = [] {
        std::array<std::array<QStringList, letzteZeile + 1>, 2> l;
        for (int r = 1; r <= letzteZeile; ++r) {
            l[0][r] = baueUnterpunkte(r, 0);
            l[1][r] = baueUnterpunkte(r, 1);
        }
        return l;
    }();
    return liste[sprache == 0 ? 0 : 1][row];
}

QList<int> angeboteneZeilen(qint64 tabelleBetrSichV) {
    if (tabelleBetrSichV < 0 || tabelleBetrSichV > letzteTabelle)
        return QList<int>();
    static const auto liste = [] {
        std::array<QList<int>, letzteTabelle + 1> l;
        for (int tabelle = 0; tabelle <= letzteTabelle; ++tabelle)
            for (int row = 0; row <= letzteZeile; ++row)
                if (katalog().at(row).tabellen.fuerTabelle(tabelle) == 1)
                    l[tabelle].append(row);
        return l;
    }();
    return liste[tabelleBetrSichV];
}

bool fuerArt(int row, qint64 art) {
    if (art != Geraeteart::ortsbeweglich)
        return true;
    return row == 0 || row == 27 || row == 29;
}

QList<int> angeboteneZeilen(qint64 tabelleBetrSichV, qint64 art) {
    QList<int> l = angeboteneZeilen(tabelleBetrSichV);
    l.removeIf([art](int row) { return !fuerArt(row, art); });
    return l;
}

QList<int> angeboteneUnterpunkte(int row, qint64 tabelleBetrSichV) {
    QList<int> indizes;
    const qsizetype anzahl = unterpunkte(row, 0).size();
    for (int i = 0; i < anzahl; ++i) {
        // 7.11: a) to c) are vessels (Tables 3 to 6), d) is piping (Tables 8 to 11).
        if (row == 11 && (i == 3) != (tabelleBetrSichV >= 8 && tabelleBetrSichV <= 11))
            continue;
        // 7.8: a) names Tables 4 and 7 (rows 38 to 40), b) Tables 3 and 4 (row 42): a simple pressure
        // vessel (Table 7) is offered a) only.
        if (row == 8 && i == 1 && tabelleBetrSichV == 7)
            continue;
        indizes.append(i);
    }
    return indizes;
}

int zeileFuerNummer(const QString& nummer) {
    static const QStringList ohneLeerzeichen = [] {
        QStringList l;
        for (const KatalogZeile& z : katalog())
            l.append(z.nr.trimmed());
        return l;
    }();
    const QStringView gesucht = QStringView(nummer).trimmed();
    for (int row = 0; row <= letzteZeile; ++row) {
        if (ohneLeerzeichen.at(row) == gesucht)
            return row;
    }
    return -1;
}

int unterpunktFuerBuchstabe(int row, QChar buchstabe) {
    // The German and English texts start with the same letter and ")".
    const QStringList texte = unterpunkte(row, 0);
    const QChar klein = buchstabe.toLower();
    for (int i = 0; i < texte.size(); ++i) {
        if (texte.at(i).size() >= 2 && texte.at(i).at(0) == klein && texte.at(i).at(1) == u')')
            return i;
    }
    return -1;
}

} // namespace Besonders
