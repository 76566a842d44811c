#include "app/list_provider.h"

void ListProvider::addString(const QString& zeile) {
    m_historie.append(zeile);
    emit changed();
}

void ListProvider::clearHistorie() {
    m_historie.clear();
    emit changed();
}

void ListProvider::setHistorie(const QStringList& zeilen) {
    m_historie = zeilen;
    emit changed();
}
