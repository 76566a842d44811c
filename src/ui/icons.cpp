#include "ui/icons.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QtDebug>

QString materialIconFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            qWarning() << "Material Icons font could not be loaded from the resources";
            return QString();
        }
        return families.first();
    }();
    return family;
}

QPixmap materialPixmap(char32_t codePoint, double groesse, const QColor& farbe) {
    const int seite = qMax(1, qRound(groesse));
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap bild(QSize(seite, seite) * dpr);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::TextAntialiasing);
    QFont schrift(materialIconFamily());
    schrift.setPixelSize(seite);
    maler.setFont(schrift);
    maler.setPen(farbe);
    maler.drawText(QRect(0, 0, seite, seite), Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
    return bild;
}

QIcon materialIcon(char32_t codePoint, double groesse, const QColor& farbe) {
    return QIcon(materialPixmap(codePoint, groesse, farbe));
}
