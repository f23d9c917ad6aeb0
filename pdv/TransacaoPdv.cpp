#include "TransacaoPdv.h"

#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"

namespace pdv {

EscopoTransacao::EscopoTransacao(db::Conexao &conexao, const QString &rotina) : m_conexao(&conexao)
{
    shell::exigeTransacao(conexao, rotina);
}

TransacaoPdv::TransacaoPdv(db::Conexao &conexao, const QString &rotina) : m_conexao(conexao), m_rotina(rotina)
{
    if (conexao.emTransacao())
        throw db::ErroUso(QStringLiteral("%1: já existe uma transação aberta nesta conexão.").arg(rotina));
    conexao.iniciarTransacao();
}

TransacaoPdv::~TransacaoPdv()
{
    if (m_terminada)
        return;
    try {
        m_conexao.desfazerTransacao();
    } catch (...) {
        // A failed rollback ends the transaction anyway; the connection reports it next time.
    }
}

void TransacaoPdv::confirmar()
{
    if (m_terminada)
        throw db::ErroUso(QStringLiteral("%1: a transação já terminou.").arg(m_rotina));
    m_conexao.confirmarTransacao();
    m_terminada = true;
}

void TransacaoPdv::desfazer()
{
    if (m_terminada)
        return;
    m_terminada = true;
    m_conexao.desfazerTransacao();
}

EscopoTransacao TransacaoPdv::escopo() const
{
    if (m_terminada)
        throw db::ErroUso(QStringLiteral("%1: a transação já terminou.").arg(m_rotina));
    return EscopoTransacao(m_conexao, m_rotina);
}

QString FTextoFalhaTransacao(const QString &prefixo)
{
    try {
        throw;
    } catch (const db::ErroUso &) {
        throw;
    } catch (const db::ErroDeadlock &) {
        return prefixo + shell::kMensagemConcorrencia;
    } catch (const shell::ErroNegocio &e) {
        return prefixo + e.texto();
    } catch (const db::ErroBanco &e) {
        return prefixo + e.mensagem();
    }
}

} // namespace pdv
