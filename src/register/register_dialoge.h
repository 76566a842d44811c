#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

#include "planner/pruefplan.h"
#include "register/pruefung_erfassen.h"

class QComboBox;
class QLabel;
class QLineEdit;

// "Prüfung erfassen": which examination of the selected items was performed, in which month, and
// which due month it fulfilled. Months are checked as the examination-dates screen checks them; the
// dialog accepts only good ones. The certificate's reference and the examiner's name are optional.
class PruefungErfassenDialog : public QDialog {
    Q_OBJECT
public:
    // arten: the kinds offered; faellig: the item's next due month per kind (one item only; for
    // several items each one's own next due month is used and the field is hidden).
    PruefungErfassenDialog(int sprache, const QString& posten, const QList<Pruefplan::Pruefung>& arten,
                           const QMap<int, int>& faellig, bool mehrere, QWidget* parent = nullptr);

    Pruefplan::Pruefung pruefung() const;
    int durchgefuehrt() const;
    std::optional<int> faellig() const; // empty for several items
    PruefungErfassen::Vermerk vermerk() const;

    void accept() override;

private:
    void faelligVorschlagen();
    bool pruefen();

    int m_sprache;
    bool m_mehrere;
    QList<Pruefplan::Pruefung> m_arten;
    QMap<int, int> m_faellig;
    QComboBox* m_art;
    QLineEdit* m_durchgefuehrt;
    QLineEdit* m_faelligFeld;
    QLineEdit* m_bescheinigung;
    QLineEdit* m_pruefer;
    QLabel* m_meldung;
};

// The dates of one register line: commissioning, heated, out of service, and per examination the
// due month, the month performed and the own interval. An empty field leaves the cell empty.
class TermineBearbeitenDialog : public QDialog {
    Q_OBJECT
public:
    struct Feld {
        QString spalte; // the register column, e.g. "due-external"
        QString bezeichnung;
        QString wert;
        enum class Art { monat, intervall, janein } art = Art::monat;
        int hoechstens = 0; // intervals: the maximum
    };
    TermineBearbeitenDialog(int sprache, const QString& posten, const QList<Feld>& felder,
                            QWidget* parent = nullptr);
    // The values as entered, per column.
    QList<std::pair<QString, QString>> werte() const;
    void accept() override;

    // yes/ja: true, no/nein: false (any case), else nothing.
    static std::optional<bool> jaNein(const QString& text);

private:
    bool pruefen();
    QString text(qsizetype i) const; // what field i gives the cell
    int m_sprache;
    QList<Feld> m_felder;
    QList<QLineEdit*> m_eingaben; // per field; null for a choice
    QList<QComboBox*> m_wahlen;   // per field; null for a text
    QList<QLabel*> m_gruende;
};

// "Zum Register hinzufügen": the id of the new line. hinzufuegen adds it and returns why it was
// refused (a duplicate id, …); the dialog then stays open with the reason.
class PostenHinzufuegenDialog : public QDialog {
    Q_OBJECT
public:
    PostenHinzufuegenDialog(int sprache, std::function<QString(const QString& id)> hinzufuegen,
                            QWidget* parent = nullptr);
    void accept() override;

private:
    std::function<QString(const QString&)> m_hinzufuegen;
    QLineEdit* m_id;
    QLabel* m_meldung;
};
