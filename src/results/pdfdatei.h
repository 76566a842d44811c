#pragma once

#include <QString>

#include "ui/screen.h"

// The dialog for the header data of the PDF report: a project name and a file name. Confirming
// stores them (the file name with ".pdf") and lets the result screen offer the report.
class PDFDatei : public Screen {
    Q_OBJECT
public:
    explicit PDFDatei(AppContext& ctx, QWidget* parent = nullptr);

    bool istGeprueft() const { return geprueft; }
    bool istDateinameFehlt() const { return dateinameFehlt; }
    QString meldung() const { return fehlerText; }

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;

private:
    void _validiereEingabe();
    void _zurErgebnisseite();
    void _schnellZurueck();

    // A size the start screen computed for the window, or the same scaling now if it has not yet.
    double groesse(double gespeichert, double nominal) const;

    // The texts of the two fields; kept here because every build creates the fields anew.
    QString _projektController;
    QString _fileController;
    bool dateinameFehlt = false;
    bool geprueft = false;
    QString fehlerText;
};
