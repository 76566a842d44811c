#include "app/atomic_file.h"

#include <QSaveFile>

QString speichereAtomar(const QString& pfad, const QByteArray& daten) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return datei.errorString();
    // commit() closes the file without looking at the result of its last flush, so a write that
    // stops short (disk full, size limit) would be committed truncated: flush first.
    if (datei.write(daten) != daten.size() || !datei.flush()) {
        const QString grund = datei.errorString();
        datei.cancelWriting();
        return grund;
    }
    if (!datei.commit())
        return datei.errorString();
    return QString();
}
