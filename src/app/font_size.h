#pragma once

// Font size for a nominal size at the given window width: factor 0.5 below 300, 0.7 below 400,
// 1.0 below 700, 1.3 from 700 on.
double getFontSize(double fensterBreite, double groesse);
