#!/usr/bin/env python3
"""Writes the hand-made seed workbooks of the workbook fuzz targets into fuzz/corpus/: small
packages that each reach a branch of the workbook reader, and the sheet and shared-strings parts
alone for the targets that fuzz those inside a fixed package. Run from the repository's top folder;
the seeds are kept in the repository, so this runs only when they are to change."""
import os
import zipfile

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"
KOPF = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
SPALTEN = ["id", "kind", "state", "group", "betrsichv-group", "ps", "volume", "special"]


def types():
    return (KOPF + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/></Types>')


def rels(ziel="xl/workbook.xml"):
    return (KOPF + f'<Relationships xmlns="{PKG}"><Relationship Id="rId1" '
            f'Type="{REL}/officeDocument" Target="{ziel}"/></Relationships>')


def workbook(blaetter=("Tabelle1",), date1904=False, ns=MAIN, rns=REL):
    pr = '<workbookPr date1904="1"/>' if date1904 else ""
    s = "".join(f'<sheet name="{n}" sheetId="{i + 1}" r:id="rId{i + 1}"/>' for i, n in enumerate(blaetter))
    return KOPF + f'<workbook xmlns="{ns}" xmlns:r="{rns}">{pr}<sheets>{s}</sheets></workbook>'


def workbook_rels(ziele, texte=True):
    r = "".join(f'<Relationship Id="rId{i + 1}" Type="{REL}/worksheet" Target="{z}"/>'
                for i, z in enumerate(ziele))
    if texte:
        r += f'<Relationship Id="rId{len(ziele) + 1}" Type="{REL}/sharedStrings" Target="sharedStrings.xml"/>'
    return KOPF + f'<Relationships xmlns="{PKG}">{r}</Relationships>'


def sst(texte):
    si = "".join(t if t.startswith("<si>") else f"<si><t>{t}</t></si>" for t in texte)
    return KOPF + f'<sst xmlns="{MAIN}" count="{len(texte)}" uniqueCount="{len(texte)}">{si}</sst>'


def sheet(zeilen, ns=MAIN):
    return KOPF + f'<worksheet xmlns="{ns}"><sheetData>{"".join(zeilen)}</sheetData></worksheet>'


def spalte(i):
    return chr(ord("A") + i)


def inline(r, c, text):
    return f'<c r="{spalte(c)}{r}" t="inlineStr"><is><t>{text}</t></is></c>'


def zahl(r, c, v):
    return f'<c r="{spalte(c)}{r}"><v>{v}</v></c>'


def geteilt(r, c, i):
    return f'<c r="{spalte(c)}{r}" t="s"><v>{i}</v></c>'


def kopfzeile(namen, r=1):
    return f'<row r="{r}">' + "".join(inline(r, c, n) for c, n in enumerate(namen)) + "</row>"


def zeile(r, zellen):
    return f'<row r="{r}">' + "".join(zellen) + "</row>"


def geraet(r, id_, ps="10", volumen="50"):
    return [inline(r, 0, id_), inline(r, 1, "vessel"), inline(r, 2, "gas"), zahl(r, 3, 1), zahl(r, 4, 1),
            zahl(r, 5, ps), zahl(r, 6, volumen), inline(r, 7, "none")]


def paket(pfad, teile):
    with zipfile.ZipFile(pfad, "w", zipfile.ZIP_DEFLATED) as z:
        for name, inhalt in teile:
            z.writestr(name, inhalt)


def mappe(pfad, blatt, texte=None, blaetter=None, date1904=False):
    blaetter = blaetter or [("Tabelle1", "worksheets/sheet1.xml", blatt)]
    teile = [("[Content_Types].xml", types()), ("_rels/.rels", rels()),
             ("xl/workbook.xml", workbook([b[0] for b in blaetter], date1904)),
             ("xl/_rels/workbook.xml.rels", workbook_rels([b[1] for b in blaetter], texte is not None))]
    teile += [("xl/" + ziel, inhalt) for _, ziel, inhalt in blaetter if inhalt is not None]
    if texte is not None:
        teile.append(("xl/sharedStrings.xml", texte))
    paket(pfad, teile)


def main():
    ziel = "fuzz/corpus/fuzz_xlsx"
    blatt_ziel = "fuzz/corpus/fuzz_xlsx_blatt"
    texte_ziel = "fuzz/corpus/fuzz_xlsx_texte"
    for d in (ziel, blatt_ziel, texte_ziel):
        os.makedirs(d, exist_ok=True)
    monate = SPALTEN + ["commissioned", "due-plant", "done-strength", "heated"]

    blaetter = {
        # Inline strings, numbers and an exponent, a cell without a reference.
        "inline": sheet([kopfzeile(SPALTEN), zeile(2, geraet(2, "B1")),
                         zeile(3, geraet(3, "B2", "1E1", "5.0E1")[:7] + ['<c t="inlineStr"><is><t>none</t></is></c>'])]),
        # Dates as serial numbers in month columns (one with a time of day), an ISO date cell.
        "daten": sheet([kopfzeile(monate),
                        zeile(2, geraet(2, "D1") + [zahl(2, 8, 46143), zahl(2, 9, "47938.75"), zahl(2, 10, 43862),
                                                     '<c r="L2" t="b"><v>1</v></c>']),
                        zeile(3, geraet(3, "D2") + ['<c r="I3" t="d"><v>2026-05-01T00:00:00</v></c>',
                                                     zahl(3, 9, 60), zahl(3, 10, "0.5"),
                                                     '<c r="L3" t="b"><v>0</v></c>'])]),
        # Formulas with their cached values: a number, a string, an error.
        "formeln": sheet([kopfzeile(SPALTEN), zeile(2, geraet(2, "F1")[:5] +
                          ['<c r="F2"><f>5*2</f><v>10</v></c>', '<c r="G2"><f>A1</f><v>50</v></c>',
                           '<c r="H2" t="str"><f>"no"&amp;"ne"</f><v>none</v></c>']),
                          zeile(3, geraet(3, "F2")[:5] + ['<c r="F3" t="e"><f>1/0</f><v>#DIV/0!</v></c>'])]),
        # Empty rows: one without cells, one of formatted empty cells, a gap in the numbers.
        "leere_zeilen": sheet([kopfzeile(SPALTEN), '<row r="2"/>',
                               '<row r="3"><c r="A3" s="1"/><c r="B3" s="1"><v></v></c></row>',
                               zeile(7, geraet(7, "E7")), '<row r="8" spans="1:8"><c r="C8" t="inlineStr"><is><t> </t></is></c></row>']),
    }
    geteilt_kopf = zeile(1, [geteilt(1, c, c) for c in range(8)])
    blaetter["geteilt"] = sheet([geteilt_kopf, zeile(2, [inline(2, 0, "S1"), geteilt(2, 1, 8), geteilt(2, 2, 9),
                                                         zahl(2, 3, 1), zahl(2, 4, 1), zahl(2, 5, 10), zahl(2, 6, 50),
                                                         geteilt(2, 7, 10)])])
    texte = sst(SPALTEN + ["vessel", "gas", "none", "due-plant"])
    for name, blatt in blaetter.items():
        mappe(f"{ziel}/{name}.xlsx", blatt, texte)
        with open(f"{blatt_ziel}/{name}.xml", "w") as f:
            f.write(blatt)

    # Shared strings with rich text runs and phonetic runs, and an empty string.
    reich = sst(["id", "<si><r><rPr><b/></rPr><t>ki</t></r><r><t>nd</t></r></si>", "state",
                 "<si><t>gr</t><rPh sb=\"0\" eb=\"1\"><t>x</t></rPh><t>oup</t></si>", "betrsichv-group", "ps",
                 "volume", "special", "R1", "vessel", "gas", "1", "1", "10", "50", "none",
                 "<si><t xml:space=\"preserve\"> R2 </t></si>", "vessel", "liquid", "2", "2", "1000", "2",
                 "<si/>"])
    mappe(f"{ziel}/texte_reich.xlsx", blaetter["geteilt"], reich)
    zeilen = [SPALTEN, ["T1", "vessel", "gas", "1", "1", "10", "50", "none"],
              ["T2", "vessel", "liquid", "2", "2", "100", "20", "none"]]
    for name, inhalt in {"register": sst([t for z in zeilen for t in z]), "reich": reich,
                         "kurz": sst(SPALTEN + ["K1", "vessel"])}.items():
        with open(f"{texte_ziel}/{name}.xml", "w") as f:
            f.write(inhalt)

    # Several sheets: the first is the register, the second is not read.
    mappe(f"{ziel}/zwei_blaetter.xlsx", None, texte,
          blaetter=[("Register", "worksheets/sheet1.xml", blaetter["inline"]),
                    ("Notizen", "worksheets/sheet2.xml", sheet([kopfzeile(["x"])]))])
    # The first sheet's part is missing from the package.
    mappe(f"{ziel}/blatt_fehlt.xlsx", None, texte,
          blaetter=[("Tabelle1", "worksheets/sheet1.xml", None)])
    # The 1904 date system, without shared strings.
    mappe(f"{ziel}/datum1904.xlsx", blaetter["daten"], None, date1904=True)
    # The workbook elsewhere, named by the package's relationships, with an absolute sheet target.
    paket(f"{ziel}/anderer_pfad.xlsx",
          [("[Content_Types].xml", types()), ("_rels/.rels", rels("/daten/mappe.xml")),
           ("daten/mappe.xml", workbook()),
           ("daten/_rels/mappe.xml.rels", workbook_rels(["/daten/blatt.xml"], False)),
           ("daten/blatt.xml", blaetter["inline"])])


if __name__ == "__main__":
    main()
