#!/usr/bin/env python3
"""Throughput and peak memory of `kesvano-cli batch` for each number of jobs.

Writes the benchmark registers (make_register.py) into a working folder, then runs
`/usr/bin/time -v kesvano-cli batch REGISTER --format F --jobs J --as-of 2026-01 -o OUT` for CSV and
JSON and each J, the whole set R times in turn (the machine may be shared: the rounds show how much
the figures move), and prints per format and J the best and the median lines/s of wall time, the
CPU time and the peak RSS ("Maximum resident set size"). Then the peak RSS of the small and the
large register side by side, at every J.

    python3 bench/batch.py build-rel/src/kesvano-cli [--lines 200000] [--jobs 1,2,4,8,15]
        [--rounds 3] [--memory 10000,1000000] [--dir /tmp/kesvano-bench] [--out FILE|-]

The output goes to a file in the working folder (--out - : to /dev/null through standard output);
it is removed after each run.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys

HIER = os.path.dirname(os.path.abspath(__file__))


def register(ordner, zeilen):
    pfad = os.path.join(ordner, f"r{zeilen}.csv")
    if not os.path.exists(pfad):
        with open(pfad, "w") as f:
            subprocess.run([sys.executable, os.path.join(HIER, "make_register.py"), str(zeilen)], stdout=f,
                           check=True)
    return pfad


def lauf(cli, eingabe, format_, jobs, ordner, aus):
    ziel = os.path.join(ordner, "out." + format_)
    befehl = ["/usr/bin/time", "-v", cli, "batch", eingabe, "--format", format_, "--jobs", str(jobs),
              "--as-of", "2026-01"]
    if aus != "-":
        befehl += ["-o", ziel]
    p = subprocess.run(befehl, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if p.returncode != 0:
        sys.exit(f"{' '.join(befehl)} ended with {p.returncode}:\n{p.stderr[-2000:]}")
    if os.path.exists(ziel):
        os.remove(ziel)
    werte = {}
    for name, muster in {"wall": r"Elapsed \(wall clock\) time.*: (.+)", "user": r"User time.*: (.+)",
                         "sys": r"System time.*: (.+)", "rss": r"Maximum resident set size.*: (.+)"}.items():
        text = re.search(muster, p.stderr).group(1).strip()
        if name == "wall":
            teile = [float(t) for t in text.split(":")]
            sekunden = 0.0
            for t in teile:
                sekunden = sekunden * 60 + t
            werte[name] = sekunden
        else:
            werte[name] = float(text)
    return werte


def main():
    a = argparse.ArgumentParser()
    a.add_argument("cli")
    a.add_argument("--lines", type=int, default=200000)
    a.add_argument("--jobs", default="1,2,4,8,15")
    a.add_argument("--rounds", type=int, default=3)
    a.add_argument("--memory", default="10000,1000000")
    a.add_argument("--formats", default="csv,json")
    a.add_argument("--dir", default="/tmp/kesvano-bench")
    a.add_argument("--out", default="file")
    o = a.parse_args()
    os.makedirs(o.dir, exist_ok=True)
    jobs = [int(j) for j in o.jobs.split(",")]
    formate = o.formats.split(",")
    print(f"{os.cpu_count()} cores, load average {os.getloadavg()[0]:.1f} at the start")

    eingabe = register(o.dir, o.lines)
    ergebnisse = {(f, j): [] for f in formate for j in jobs}
    for _ in range(o.rounds):
        for f in formate:
            for j in jobs:
                ergebnisse[(f, j)].append(lauf(o.cli, eingabe, f, j, o.dir, o.out))
    print(f"\n{o.lines} lines, {o.rounds} rounds, load average {os.getloadavg()[0]:.1f} at the end")
    print(f"{'format':6} {'jobs':>4} {'best lines/s':>13} {'median':>10} {'user s':>7} {'sys s':>6} {'RSS MB':>7}")
    for (f, j), reihe in ergebnisse.items():
        raten = [o.lines / max(w["wall"], 1e-3) for w in reihe]
        print(f"{f:6} {j:4} {max(raten):13,.0f} {statistics.median(raten):10,.0f} "
              f"{statistics.median([w['user'] for w in reihe]):7.2f} "
              f"{statistics.median([w['sys'] for w in reihe]):6.2f} "
              f"{max(w['rss'] for w in reihe) / 1024:7.1f}")

    groessen = [int(z) for z in o.memory.split(",") if z]
    if groessen:
        print(f"\npeak RSS (MB) by register size")
        print(f"{'format':6} {'jobs':>4} " + " ".join(f"{z:>10}" for z in groessen) + "      ratio")
        for f in formate:
            for j in jobs:
                rss = [lauf(o.cli, register(o.dir, z), f, j, o.dir, o.out)["rss"] / 1024 for z in groessen]
                print(f"{f:6} {j:4} " + " ".join(f"{r:10.1f}" for r in rss) + f"  {rss[-1] / rss[0]:9.2f}x")


main()
