#include "app/zuletzt.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

const QString registerSchluessel = u"zuletzt/register"_s;
const QString ordnerGruppe = u"ordner/"_s;

QString absolut(const QString& pfad) {
    return QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
}

// Paths on Windows differ only in case for one file.
bool gleich(const QString& a, const QString& b) {
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

} // namespace

Zuletzt::Zuletzt() : m_einstellungen(std::make_unique<QSettings>(u"Kesvano"_s, u"Kesvano"_s)) {}

Zuletzt::Zuletzt(const QString& iniDatei)
    : m_einstellungen(std::make_unique<QSettings>(iniDatei, QSettings::IniFormat)) {}

Zuletzt::~Zuletzt() = default;

QStringList Zuletzt::registerListe() const {
    // What another program (or an older run) left there is read with care: texts only, no blanks, at
    // most eight.
    const QStringList roh = m_einstellungen->value(registerSchluessel).toStringList();
    QStringList liste;
    for (const QString& p : roh) {
        if (p.trimmed().isEmpty())
            continue;
        bool doppelt = false;
        for (const QString& q : std::as_const(liste))
            doppelt = doppelt || gleich(p, q);
        if (!doppelt)
            liste.append(p);
        if (liste.size() == hoechstens)
            break;
    }
    return liste;
}

void Zuletzt::registerGeoeffnet(const QString& pfad) {
    if (pfad.trimmed().isEmpty())
        return;
    const QString neu = absolut(pfad);
    QStringList liste = registerListe();
    liste.removeIf([&](const QString& p) { return gleich(p, neu); });
    liste.prepend(neu);
    while (liste.size() > hoechstens)
        liste.removeLast();
    m_einstellungen->setValue(registerSchluessel, liste);
    m_einstellungen->sync();
}

void Zuletzt::registerEntfernen(const QString& pfad) {
    QStringList liste = registerListe();
    const QString weg = absolut(pfad);
    liste.removeIf([&](const QString& p) { return gleich(p, pfad) || gleich(p, weg); });
    m_einstellungen->setValue(registerSchluessel, liste);
    m_einstellungen->sync();
}

void Zuletzt::registerLeeren() {
    m_einstellungen->remove(registerSchluessel);
    m_einstellungen->sync();
}

QString Zuletzt::ordner(const QString& dialog, const QString& ersatz) const {
    const QString o = m_einstellungen->value(ordnerGruppe + dialog).toString();
    if (o.isEmpty() || !QFileInfo(o).isDir())
        return ersatz;
    return o;
}

void Zuletzt::ordnerMerken(const QString& dialog, const QString& datei) {
    if (datei.trimmed().isEmpty())
        return;
    m_einstellungen->setValue(ordnerGruppe + dialog, QFileInfo(absolut(datei)).absolutePath());
    m_einstellungen->sync();
}
