#include "EscopoTransacao.h"

#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"

namespace db {

EscopoTransacao::EscopoTransacao(Conexao &conexao, const QString &rotina) : m_conexao(&conexao)
{
    shell::exigeTransacao(conexao, rotina);
}

TransacaoDona::TransacaoDona(Conexao &conexao, const QString &rotina) : m_conexao(conexao), m_rotina(rotina)
{
    if (conexao.emTransacao())
        throw ErroUso(QStringLiteral("%1: já existe uma transação aberta nesta conexão.").arg(rotina));
    conexao.iniciarTransacao();
}

TransacaoDona::~TransacaoDona()
{
    if (m_terminada)
        return;
    try {
        m_conexao.desfazerTransacao();
    } catch (...) {
        // A failed rollback ends the transaction anyway; the connection reports it next time.
    }
}

void TransacaoDona::confirmar()
{
    if (m_terminada)
        throw ErroUso(QStringLiteral("%1: a transação já terminou.").arg(m_rotina));
    m_conexao.confirmarTransacao();
    m_terminada = true;
}

void TransacaoDona::desfazer()
{
    if (m_terminada)
        return;
    m_terminada = true;
    m_conexao.desfazerTransacao();
}

EscopoTransacao TransacaoDona::escopo() const
{
    if (m_terminada)
        throw ErroUso(QStringLiteral("%1: a transação já terminou.").arg(m_rotina));
    return EscopoTransacao(m_conexao, m_rotina);
}

} // namespace db

namespace shell {

QString FTextoFalhaTransacao(const QString &prefixo)
{
    try {
        throw;
    } catch (const db::ErroUso &) {
        throw;
    } catch (const db::ErroDeadlock &) {
        return prefixo + kMensagemConcorrencia;
    } catch (const ErroNegocio &e) {
        return prefixo + e.texto();
    } catch (const db::ErroBanco &e) {
        return prefixo + e.mensagem();
    }
}

} // namespace shell
