#include "GenPDV.h"

#include "orders/Pedidos.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

#include <QRegularExpression>

namespace cadastros {

namespace {

constexpr std::int64_t MaiorNumeroPedido = 99999999; // CODPEDIDO holds 8 digits

} // namespace

TGenPDV::TGenPDV(db::Conexao &conexao) : m_conexao(conexao) {}

QString TGenPDV::FNomeGerador(const QString &codEmpresa)
{
    // The code becomes part of an object name, which cannot be bound: only letters and digits.
    static const QRegularExpression valido(QStringLiteral("^[0-9A-Z]{1,2}$"));
    const QString codigo = codEmpresa.trimmed().toUpper();
    if (!valido.match(codigo).hasMatch())
        throw shell::ErroNegocio(shell::kMsgCodigoFilialInvalido.arg(codEmpresa));
    return QStringLiteral("GENPDV") + shell::FZeroEsquerda(codigo, 2);
}

int TGenPDV::FProximoCodPedido(const QString &codEmpresa)
{
    const QString nome = FNomeGerador(codEmpresa);
    const QString filial = shell::FZeroEsquerda(codEmpresa.trimmed().toUpper(), 2);
    db::garanteSequencia(m_conexao, nome);
    // Orders may not exist yet in this database.
    const bool temPedidos = shell::FExisteTabela(m_conexao, QStringLiteral("PEDIDOC"));
    for (;;) {
        const std::int64_t n = m_conexao.gerador(nome, 1);
        if (n <= 0)
            continue;
        if (n > MaiorNumeroPedido)
            throw shell::ErroNegocio(
                QStringLiteral("A numeração de pedidos da filial %1 chegou ao limite de 8 dígitos.")
                    .arg(filial));
        if (!temPedidos)
            return int(n);
        const bool usado =
            pedidos::FExiste(m_conexao, pedidos::Tabela::Cabecalho,
                             {filial, QStringLiteral("55"), shell::FZeroEsquerda(QString::number(n), 8)});
        if (!usado)
            return int(n);
    }
}

} // namespace cadastros
