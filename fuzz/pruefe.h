#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

// A broken invariant ends the run as a crash would, so that libFuzzer keeps the input.
#define PRUEFE(bedingung)                                                                                    \
    do {                                                                                                     \
        if (!(bedingung)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #bedingung);           \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

#define PRUEFE_TEXT(bedingung, text)                                                                         \
    do {                                                                                                     \
        if (!(bedingung)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n%s\n", __FILE__, __LINE__, #bedingung,        \
                         qUtf8Printable(text));                                                              \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
