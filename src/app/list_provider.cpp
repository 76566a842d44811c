#include "app/list_provider.h"

void ListProvider::addString(const QString& zeile) {
    m_historie.append(zeile);
    emit changed();
}

void ListProvider::clearHistorie() {
    m_historie.clear();
    emit changed();
}
