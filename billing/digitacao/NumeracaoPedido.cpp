#include "NumeracaoPedido.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

namespace {

// Draws after a move of the generator before giving up: one is enough unless another workstation
// moves it back at the same moment.
constexpr int kSaquesAposReinicio = 100;

std::optional<std::int64_t> numero(const QString &texto)
{
    bool ok = false;
    const std::int64_t n = texto.trimmed().toLongLong(&ok);
    if (!ok || n < 0 || n > kMaiorCodPedido)
        return std::nullopt;
    return n;
}

QString textoPedido(std::int64_t n)
{
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
}

std::int64_t numeroPedido(std::int64_t n)
{
    if (n <= 0 || n > kMaiorCodPedido)
        throw shell::ErroNegocio(
            QStringLiteral(
                "O gerador de números de pedido (G_CODPEDIDO) deu %1, que não é um número de pedido "
                "válido (1 a 99999999).")
                .arg(n));
    return n;
}

} // namespace

std::int64_t FGetCodPedido(db::Conexao &principal)
{
    const db::Resultado r = principal.consultar(QStringLiteral("EXECUTE PROCEDURE GETCODPEDIDO"));
    const QString texto = r.vazio() ? QString() : r.primeira().texto(u"NUM");
    bool ok = false;
    const std::int64_t n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw shell::ErroNegocio(QStringLiteral("GETCODPEDIDO não devolveu um número: \"%1\".").arg(texto));
    return n;
}

std::optional<std::int64_t> FMaiorCodPedido(db::Conexao &bancoNf, const QString &codEmpresa)
{
    const db::Resultado r = bancoNf.consultar(
        QStringLiteral(
            "SELECT MAX(CODPEDIDO) AS MAIOR FROM PEDIDOC WHERE TIPOPEDIDO = '51' AND CODEMPRESA = :COD"),
        {{QStringLiteral("COD"), shell::FZeroEsquerda(codEmpresa.trimmed(), 2)}});
    if (r.vazio() || r.primeira().nulo(u"MAIOR"))
        return std::nullopt;
    return numero(r.primeira().texto(u"MAIOR"));
}

void PReiniciaGeradorPedido(db::Conexao &principal, std::int64_t valor)
{
    if (valor < 0 || valor > kMaiorCodPedido)
        throw shell::ErroNegocio(
            QStringLiteral("Número de pedido inválido para o gerador G_CODPEDIDO: %1.").arg(valor));
    // The move takes effect at once, outside any transaction, as the draws do.
    principal.executarDireto(QStringLiteral("ALTER SEQUENCE G_CODPEDIDO RESTART WITH %1").arg(valor));
}

QString FNumeraPedido(db::Conexao &principal, db::Conexao &bancoNf, const QString &codEmpresa, bool conferir)
{
    std::int64_t n = FGetCodPedido(principal);
    if (conferir) {
        if (const std::optional<std::int64_t> maior = FMaiorCodPedido(bancoNf, codEmpresa)) {
            for (int k = 0; n <= *maior; ++k) {
                if (k == kSaquesAposReinicio)
                    throw shell::ErroNegocio(
                        QStringLiteral(
                            "O gerador de números de pedido (G_CODPEDIDO) não passa do maior pedido "
                            "gravado (%1).")
                            .arg(textoPedido(*maior)));
                if (n < *maior) {
                    try {
                        PReiniciaGeradorPedido(principal, *maior);
                    } catch (const db::ErroDeadlock &) {
                        // Another workstation is moving it at this moment: its move serves this one too.
                    }
                }
                n = FGetCodPedido(principal);
            }
        }
    }
    return textoPedido(numeroPedido(n));
}

QString FGravaPedidoNumerado(db::Conexao &principal, db::Conexao &bancoNf, const QString &codEmpresa,
                             bool conferir, const std::function<void(const QString &codPedido)> &grava,
                             int tentativas)
{
    QString codPedido = FNumeraPedido(principal, bancoNf, codEmpresa, conferir);
    for (int k = 1;; ++k) {
        try {
            grava(codPedido);
            return codPedido;
        } catch (const db::ErroChaveDuplicada &) {
            if (k >= tentativas)
                throw;
        }
        // Another workstation stored this number: the generator is checked and moved past it.
        codPedido = FNumeraPedido(principal, bancoNf, codEmpresa, true);
    }
}

} // namespace faturamento
