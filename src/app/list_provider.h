#pragma once

#include <QObject>
#include <QStringList>

// The history list: the lines shown at the foot of the questionnaire, sizing and special-equipment
// screens. Every change notifies exactly once, so a watching screen rebuilds once per change.
class ListProvider : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QStringList& historie() const { return m_historie; }

    void addString(const QString& zeile);
    void clearHistorie();
    // Puts back lines kept earlier (one step back in the questionnaire); notifies once.
    void setHistorie(const QStringList& zeilen);

signals:
    void changed();

private:
    QStringList m_historie;
};
