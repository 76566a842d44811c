#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Walks a command line's arguments one at a time, the one way every command of kesvano-cli reads
// them: "--name=value", "--name value", "--name" alone for a switch, the short options the command
// names ("-o value"), and plain arguments. What an argument means, and every message about a wrong
// one, stays with the command; only the reader's own message is its: "--name needs a value".
class OptionenLeser {
public:
    explicit OptionenLeser(QStringList argumente, QStringList kurzeOptionen = {});

    // The next argument; false when there is none left.
    bool weiter();
    // The argument is an option ("--…", or one of the short options).
    bool istOption() const { return m_option; }
    // The option's name without its dashes, or the plain argument as it stands.
    const QString& name() const { return m_name; }
    // The argument as it was given ("--ps=10", "-o", "register.csv").
    const QString& text() const { return m_text; }
    // The option's value: after "=", else the next argument, which is then taken. Without one it is
    // none and fehler() says so.
    std::optional<QString> wert();
    // The reader's message about the argument last read, else empty.
    const QString& fehler() const { return m_fehler; }

private:
    QStringList m_argumente;
    QStringList m_kurz;
    qsizetype m_naechstes = 0;
    bool m_option = false;
    QString m_name;
    QString m_text;
    std::optional<QString> m_gleichWert;
    QString m_fehler;
};
