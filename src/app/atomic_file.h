#pragma once

#include <QByteArray>
#include <QString>

// Writes a file so that an existing one is replaced only once the new content is complete.
// Returns why it failed, or an empty text.
QString speichereAtomar(const QString& pfad, const QByteArray& daten);
