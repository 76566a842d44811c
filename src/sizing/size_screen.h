#pragma once

#include <functional>

#include "ui/screen.h"

class QLabel;
class QLineEdit;

// The sizing screen: PS and V or DN, the forward and the restart button, and the history.
class SizeInput : public Screen {
    Q_OBJECT
public:
    explicit SizeInput(AppContext& ctx, QWidget* parent = nullptr);

    bool markierungDruck() const { return pressureInvalid; }
    bool markierungVolumen() const { return volumeInvalid; }
    bool markierungPB() const { return pbInvalid; }
    double druckWert() const { return pressureValue; }
    double volumenWert() const { return volumeValue; }

    void _updatePressure(const QString& text);
    void _updateVolume(const QString& text);
    void _updatePB(const QString& text);
    void _weiter();
    void _neuStart();
    // "V berechnen…": the volume dialog; its V goes into the field when taken.
    void _volumenBerechnen();

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;

private:
    QWidget* _buildInputRow(const QString& label, const QString& einheit, const QString& text,
                            const std::function<void(const QString&)>& onChanged, bool invalid,
                            const QString& name, QLineEdit** feld, QString* meldung);
    void _markieren(QLineEdit* feld, bool invalid);
    // Shows (or, empty, hides) the line under the field of that name.
    void _meldung(const QString& name, QString& meldung, const QString& text);

    // The screen's own state; the texts survive a rebuild, the fields are made anew from them.
    QString pressureController;
    QString volumeController;
    bool pressureInvalid = false;
    bool volumeInvalid = false;
    double pressureValue = 0.0;
    double volumeValue = 0.0;
    QLineEdit* m_druckFeld = nullptr;
    QLineEdit* m_volumenFeld = nullptr;
    QLabel* m_hinweis = nullptr; // the hint line of the current build
    // The optional permissible operating pressure P_B, while BetrSichV is included
    QString pbController;
    bool pbInvalid = false;
    QLineEdit* m_pbFeld = nullptr;
    QLabel* m_pbHinweis = nullptr;
    // The line under each field: a pasted text refused, or the register's refusal of its value.
    QString m_druckMeldung;
    QString m_volumenMeldung;
    QString m_pbMeldung;
    // The field text that the volume dialog gave and the geometry it came from, for the note.
    QString m_geometrieFeld;
    QString m_geometrieDe;
    QString m_geometrieEn;
};
