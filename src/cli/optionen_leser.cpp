#include "cli/optionen_leser.h"

#include <utility>

using namespace Qt::StringLiterals;

OptionenLeser::OptionenLeser(QStringList argumente, QStringList kurzeOptionen)
    : m_argumente(std::move(argumente)), m_kurz(std::move(kurzeOptionen)) {}

bool OptionenLeser::weiter() {
    m_fehler.clear();
    m_gleichWert.reset();
    if (m_naechstes >= m_argumente.size())
        return false;
    m_text = m_argumente.at(m_naechstes++);
    m_option = false;
    m_name = m_text;
    if (m_text.startsWith(u"--"_s)) {
        m_option = true;
        m_name = m_text.mid(2);
        const qsizetype gleich = m_name.indexOf(QLatin1Char('='));
        if (gleich >= 0) {
            m_gleichWert = m_name.mid(gleich + 1);
            m_name.truncate(gleich);
        }
    } else if (m_text.size() > 1 && m_text.startsWith(QLatin1Char('-')) && m_kurz.contains(m_text.mid(1))) {
        m_option = true;
        m_name = m_text.mid(1);
    }
    return true;
}

std::optional<QString> OptionenLeser::wert() {
    if (m_gleichWert)
        return m_gleichWert;
    if (!m_option || m_naechstes >= m_argumente.size()) {
        const QString wie = m_text.startsWith(u"--"_s) ? u"--"_s + m_name : m_text;
        m_fehler = u"%1 needs a value"_s.arg(wie);
        return std::nullopt;
    }
    m_gleichWert = m_argumente.at(m_naechstes++);
    return m_gleichWert;
}
