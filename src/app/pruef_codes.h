#pragma once

#include <QtGlobal>

// The codes the calculation state stores for who examines (prueferAnlage, prueferDruckgeraet,
// prueferAnlageWiederkehrend) and for the intervals (fristWap … fristWfp). The values are those the
// result rows, the register files and the JSON output have always carried, so they never change.
namespace PrueferCode {
constexpr qint64 keiner = 0;           // nobody: the rules assign no examiner
constexpr qint64 befaehigtePerson = 1; // a qualified person (bP)
constexpr qint64 zues = 2;             // an approved inspection body (ZÜS)
} // namespace PrueferCode

// An interval is a number of months, or one of these codes.
namespace FristCode {
// The recurring examination is not required.
constexpr qint64 keine = 0;
// No maximum interval: the examination is due only on the occasion or condition its remark names
// (repair work, changes requiring examination, …). Used for the internal examination and the
// strength test.
constexpr qint64 nurBeiAnlass = 99;
// External examination every 24 months by a qualified person, whatever prueferDruckgeraet holds.
// Table 12, 7.14 c) and d) give it while the vessel is not stated as heated; a heated one's is
// zues24Monate.
constexpr qint64 bp24Monate = 124;
// External examination every 24 months by the ZÜS, whatever prueferDruckgeraet holds.
constexpr qint64 zues24Monate = 224;
} // namespace FristCode
