#!/usr/bin/env python3
"""Writes the register of the register benchmark (bench_register.cpp) with N lines to standard output.

  make_register.py N            the benchmark's register
  make_register.py N --mixed    the same with failing lines, quoted ids, language and planning columns
"""
import sys

ZEILEN = [
    "vessel,gas,1,1,,,yes,,%1,%2,,none,", "vessel,gas,2,2,,,,,%1,%2,,none,",
    "vessel,liquid,1,1,,,,,%1,%2,,none,", "vessel,liquid,2,2,,,,,%1,%2,,none,",
    "overheating,,,,,,,,%1,%2,,none,", "piping,gas,2,,3,,no,no,%1,,%2,none,",
    "piping,gas,1,,0,,no,no,%1,,%2,none,", "piping,liquid,1,,,0,,,%1,,%2,none,",
    "piping,liquid,2,,,1,,,%1,,%2,none,", "vessel,gas,1,1,,,no,,%1,%2,,none,",
]


def main():
    n = int(sys.argv[1])
    gemischt = "--mixed" in sys.argv[2:]
    out = sys.stdout
    kopf = "id,kind,state,group,betrsichv-group,gas-hazard,liquid-hazard,unstable,above-350,ps,volume,dn,special,sub"
    if gemischt:
        kopf += ",lang,commissioned,heated"
    out.write(kopf + "\n")
    for i in range(n):
        ps = "%d.%d" % (1 + (i * 37) % 600, i % 100)
        groesse = str(1 + (i * 53) % 3000)
        zeile = ZEILEN[i % 10].replace("%1", ps).replace("%2", groesse)
        ident = "E-%d" % i
        if gemischt:
            if i % 7 == 3:
                ident = '"E %d, ""Nord"""' % i
            if i % 13 == 5:
                zeile = zeile.replace(ps, ps + "123")  # three decimals: the line fails
            zeile += "," + ("en" if i % 3 == 0 else "de")
            zeile += "," + ("2020-%02d" % (1 + i % 12) if i % 4 == 0 else "") + "," + ("no" if i % 4 == 0 else "")
        out.write(ident + "," + zeile + "\n")


main()
