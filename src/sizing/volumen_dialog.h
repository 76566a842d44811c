#pragma once

#include <QDialog>
#include <QWidget>

#include "sizing/behaelter_volumen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The drawing of the vessel in the volume dialog: the inner contour in section, with D and L.
class BehaelterZeichnung : public QWidget {
    Q_OBJECT
public:
    explicit BehaelterZeichnung(QWidget* parent = nullptr);
    void setGeometrie(const BehaelterVolumen::Geometrie& g, bool gueltig);
    QSize sizeHint() const override { return {420, 200}; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    BehaelterVolumen::Geometrie m_g;
    bool m_gueltig = false;
};

// "V berechnen…": the volume of a vessel from its inner diameter, cylindrical length and heads.
class VolumenDialog : public QDialog {
    Q_OBJECT
public:
    VolumenDialog(int sprache, QWidget* parent = nullptr);

    // The volume as the sizing field takes it (litres, two decimals, rounded up) and the geometry
    // in words for the report; valid after accept().
    QString feldText() const { return m_feldText; }
    QString geometrieText(int sprache) const;
    const BehaelterVolumen::Ergebnis& ergebnis() const { return m_ergebnis; }

    // For tests and the screenshot tool: the fields by their object names.
    void setzeFeld(const QString& name, const QString& text);

private:
    void neuBerechnen();
    BehaelterVolumen::Geometrie geometrie(QString* fehlerFeld) const;

    int m_sprache;
    QComboBox* m_form = nullptr;
    QLineEdit* m_d = nullptr;
    QLineEdit* m_l = nullptr;
    QComboBox* m_boden[2] = {nullptr, nullptr};
    QLineEdit* m_winkel[2] = {nullptr, nullptr};
    QLineEdit* m_auslass[2] = {nullptr, nullptr};
    QLabel* m_teile = nullptr;
    QLabel* m_fehler = nullptr;
    QPushButton* m_ok = nullptr;
    BehaelterZeichnung* m_zeichnung = nullptr;
    BehaelterVolumen::Ergebnis m_ergebnis;
    BehaelterVolumen::Geometrie m_geometrie;
    QString m_feldText;
};
