#include "shell/db/Erros.h"
#include "shell/db/ConflitoAtualizacao.h"

#include <ibase.h>
#include <iberror.h>

namespace db {

ErroBanco::ErroBanco(const QString &mensagem, std::vector<long> codigos)
    : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem), m_codigos(std::move(codigos))
{
}

bool ErroBanco::tem(long codigo) const
{
    for (long c : m_codigos)
        if (c == codigo)
            return true;
    return false;
}

bool ErroDeadlock::esperaEsgotada() const
{
    return tem(isc_lock_timeout);
}

bool conflitoDeAtualizacao(const ErroDeadlock &erro)
{
    return erro.tem(isc_update_conflict);
}

} // namespace db
