#pragma once

#include <QString>

// Shortest decimal text that reads back as the same double; whole numbers get ".0"
// ("16.0"), and from 1e21 on the exponent form ("1e+21").
QString formatShortest(double wert);

// Fixed number of decimals; an exact tie rounds away from zero (1.125 -> "1.13", 1234.5 -> "1235").
QString formatFixed(double wert, int nachkommastellen);
