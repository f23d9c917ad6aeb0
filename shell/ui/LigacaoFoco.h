#pragma once

#include <QObject>

// A form's connection to the program's focus changes, kept as a member of the form: members go
// before the form's children are destroyed, so a child that loses the focus as it goes never calls
// into a form half destroyed.
namespace shell {

class LigacaoFoco
{
public:
    LigacaoFoco() = default;
    LigacaoFoco(const LigacaoFoco &) = delete;
    LigacaoFoco &operator=(const LigacaoFoco &) = delete;
    ~LigacaoFoco() { QObject::disconnect(m_ligacao); }
    LigacaoFoco &operator=(QMetaObject::Connection ligacao)
    {
        QObject::disconnect(m_ligacao);
        m_ligacao = ligacao;
        return *this;
    }

private:
    QMetaObject::Connection m_ligacao;
};

} // namespace shell
