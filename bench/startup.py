#!/usr/bin/env python3
"""Times the start of the program against a bare Qt window.

Runs kesvano-startup-probe (the real main window, quits after the start screen's first paint) and
kesvano-startup-baseline (a bare QMainWindow, quits the same way) alternately, N times each, and
prints per program the minimum and median of wall time, CPU time (user + system) and peak RSS,
then the ratios of the minima. Needs a display (run under xvfb-run or with DISPLAY set).

    python3 bench/startup.py build/src [runs] [other-probe]

other-probe, when given, is timed in the same rounds as "other" (an older build's probe, say).
"""
import os
import statistics
import subprocess
import sys
import time


def einmal(programm):
    anfang = time.perf_counter()
    kind = subprocess.Popen([programm], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, nutzung = os.wait4(kind.pid, 0)
    wand = time.perf_counter() - anfang
    kind.returncode = os.waitstatus_to_exitcode(status)
    if kind.returncode != 0:
        sys.exit(f"{programm} ended with {kind.returncode}")
    return wand, nutzung.ru_utime + nutzung.ru_stime, nutzung.ru_maxrss


def main():
    ordner = sys.argv[1] if len(sys.argv) > 1 else "build/src"
    laeufe = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    programme = {
        "probe": os.path.join(ordner, "kesvano-startup-probe"),
        "baseline": os.path.join(ordner, "kesvano-startup-baseline"),
    }
    if len(sys.argv) > 3:
        programme["other"] = sys.argv[3]
    werte = {name: [] for name in programme}
    # One warm-up run each, so that both start from a warm file cache.
    for programm in programme.values():
        einmal(programm)
    for _ in range(laeufe):
        for name, programm in programme.items():
            werte[name].append(einmal(programm))
    print(f"{laeufe} interleaved runs each, load average {os.getloadavg()[0]:.2f}")
    print(f"{'':10} {'wall min':>9} {'wall med':>9} {'CPU min':>9} {'CPU med':>9} {'RSS min':>9} {'RSS max':>9}")
    minima = {}
    for name, reihe in werte.items():
        wand = [w for w, _, _ in reihe]
        cpu = [c for _, c, _ in reihe]
        rss = [r for _, _, r in reihe]
        minima[name] = (min(wand), min(cpu), statistics.median(rss), statistics.median(wand))
        print(f"{name:10} {min(wand)*1000:7.1f}ms {statistics.median(wand)*1000:7.1f}ms "
              f"{min(cpu)*1000:7.1f}ms {statistics.median(cpu)*1000:7.1f}ms "
              f"{min(rss)/1024:7.1f}MB {max(rss)/1024:7.1f}MB")
    b = minima["baseline"]
    for name in minima:
        if name != "baseline":
            p = minima[name]
            print(f"{name} / baseline: wall min {p[0]/b[0]:.2f}x, median {p[3]/b[3]:.2f}x   "
                  f"CPU min {p[1]/b[1]:.2f}x   peak RSS median {p[2]/b[2]:.2f}x")


if __name__ == "__main__":
    main()
