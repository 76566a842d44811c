#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <zip.h>

#include <optional>

// What the workbook reader and the inspection share; not part of register/xlsx.h.
namespace Xlsx {

// A workbook's ZIP package, opened with libzip from the bytes in memory, and its parts read one by one.
class Paket {
public:
    explicit Paket(const QByteArray& inhalt) : m_bytes(inhalt) {}
    ~Paket();
    Paket(const Paket&) = delete;
    Paket& operator=(const Paket&) = delete;
    bool oeffnen();
    // The part's bytes; nullopt when it is missing. fehler is set when it exists but cannot be read.
    std::optional<QByteArray> teil(const QString& name, QString& fehler);
    // The names of all parts, in the package's order.
    QStringList namen() const;

private:
    QByteArray m_bytes;
    zip_t* m_zip = nullptr;
};

} // namespace Xlsx
