#pragma once

#include <QString>

#include <array>
#include <optional>

// The examination dates of one calculation as the user typed them, so that the dates screen shows
// them again when it is reopened and the report can print them. They belong to the calculation:
// a new calculation starts without them.
struct PruefTerminEingaben {
    struct Je {
        QString faellig;       // due month of the last recurring examination
        QString durchgefuehrt; // the month it was performed
        QString intervall;     // the operator's own interval in months (empty: the maximum)
    };
    QString inBetrieb;           // commissioning month
    std::array<Je, 4> je;        // in the order of Pruefplan::allePruefungen
    std::optional<bool> beheizt; // heated: not answered, yes or no
    bool ausserBetrieb = false;  // out of service at the last due month
    QString stichtag;            // as-of month; empty: the current month

    // Whether a date or an interval was entered (blanks do not count).
    bool datenEingegeben() const {
        if (!inBetrieb.trimmed().isEmpty())
            return true;
        for (const Je& j : je)
            if (!j.faellig.trimmed().isEmpty() || !j.durchgefuehrt.trimmed().isEmpty() ||
                !j.intervall.trimmed().isEmpty())
                return true;
        return false;
    }
};
