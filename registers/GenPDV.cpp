#include "GenPDV.h"

#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

#include <QRegularExpression>

#include <chrono>

namespace cadastros {

namespace {

constexpr std::int64_t MaiorNumeroPedido = 99999999; // CODPEDIDO holds 8 digits

bool geradorExiste(db::Conexao &c, const QString &nome)
{
    return !c.consultar(QStringLiteral("SELECT 1 AS X FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :PNOME"),
                        {{QStringLiteral("PNOME"), nome}})
                .vazio();
}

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

void TGenPDV::criaGeradorSeFaltar(const QString &nome)
{
    if (geradorExiste(m_conexao, nome))
        return;
    // While a CREATE SEQUENCE is uncommitted the engine already resolves GEN_ID of that name to it,
    // in every attachment: a workstation that lost the race would lend its short-lived copy to the
    // winner's draws, and those numbers come again from the real one. So creations take turns, each
    // holding a guard (a sequence created and never committed) while it checks again and creates.
    const QString guarda = QStringLiteral("CREATE SEQUENCE ") + nome + QStringLiteral("_VEZ");
    const auto prazo = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    db::Conexao vez;
    vez.conectar(m_conexao.parametros());
    for (;;) {
        vez.iniciarTransacao();
        try {
            vez.executarDireto(guarda); // waits while another workstation holds it
            break;
        } catch (const std::exception &) {
            vez.desfazerTransacao();
            if (geradorExiste(m_conexao, nome))
                return;
            if (std::chrono::steady_clock::now() > prazo)
                throw;
        }
    }
    if (geradorExiste(m_conexao, nome))
        return; // the guard's rollback lets the next one in
    const QString ddl = QStringLiteral("CREATE SEQUENCE ") + nome;
    try {
        if (!m_conexao.emTransacao()) {
            m_conexao.executarDireto(ddl);
        } else {
            // DDL would wait for the caller's transaction: a short attachment of its own commits it now.
            db::Conexao lateral;
            lateral.conectar(m_conexao.parametros());
            lateral.executarDireto(ddl);
        }
    } catch (const std::exception &) {
        // A program that creates it without taking turns.
        if (!geradorExiste(m_conexao, nome))
            throw;
    }
}

int TGenPDV::FProximoCodPedido(const QString &codEmpresa)
{
    const QString nome = FNomeGerador(codEmpresa);
    const QString filial = shell::FZeroEsquerda(codEmpresa.trimmed().toUpper(), 2);
    criaGeradorSeFaltar(nome);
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
            !m_conexao
                 .consultar(
                     QStringLiteral("SELECT FIRST 1 1 AS X FROM PEDIDOC WHERE CODEMPRESA = :PCODEMPRESA "
                                    "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO"),
                     {{QStringLiteral("PCODEMPRESA"), filial},
                      {QStringLiteral("PTIPOPEDIDO"), QStringLiteral("55")},
                      {QStringLiteral("PCODPEDIDO"), shell::FZeroEsquerda(QString::number(n), 8)}})
                 .vazio();
        if (!usado)
            return int(n);
    }
}

} // namespace cadastros
