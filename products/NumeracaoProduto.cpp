#include "NumeracaoProduto.h"

#include "shell/cadastro/Contador.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace produtos {

int FEsquemaCodigo(const QString &codEmpresaProd)
{
    const QString v = codEmpresaProd.trimmed();
    if (v == u"S")
        return CodigoFilial;
    if (v == u"M")
        return CodigoDigitado;
    if (v == u"E")
        return CodigoFilialUmDigito;
    return CodigoGeral;
}

int FEsquemaCodigo(db::Conexao &conexao)
{
    if (!shell::FExisteCampo(conexao, QStringLiteral("PARACAD"), QStringLiteral("CODEMPRESAPROD")))
        return CodigoGeral;
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT FIRST 1 CODEMPRESAPROD FROM PARACAD"));
    const int esquema = FEsquemaCodigo(r.vazio() ? QString() : r.primeira().texto(u"CODEMPRESAPROD"));
    if (esquema != CodigoFilialUmDigito)
        return esquema;
    const db::Resultado filiais = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 CODEMPRESA FROM FILIAIS WHERE CODEMPRESA NOT STARTING WITH '0'"));
    return filiais.vazio() ? esquema : CodigoInvalido;
}

QString FMensagemEsquemaInvalido()
{
    return QStringLiteral(
        "Opção inválida para geração de código de produto.\r\nNão será possível realizar uma "
        "inclusão até que o problema esteja sanado.\r\nFavor, entrar em contato com o suporte "
        "técnico.");
}

QString FCodigoProdutoFilial(int esquema, const QString &codEmpresa, std::int64_t numero)
{
    const QString texto = QString::number(numero);
    if (esquema == CodigoFilialUmDigito)
        return codEmpresa.mid(1, 1) + shell::FZeroEsquerda(texto, 5);
    return codEmpresa.left(2) + shell::FZeroEsquerda(texto, 4);
}

QString FCodigoProdutoGeral(const QString &maiorCodigo)
{
    bool ok = false;
    const std::int64_t n = maiorCodigo.trimmed().toLongLong(&ok);
    if (!maiorCodigo.trimmed().isEmpty() && !ok)
        throw shell::ErroNegocio(QStringLiteral("O maior código de produto (") + maiorCodigo.trimmed() +
                                 QStringLiteral(") não é numérico: não é possível gerar o próximo código."));
    return shell::FZeroEsquerda(QString::number(n + 1), 6);
}

QString FProximoCodigoProduto(db::Conexao &conexao, int esquema, const QString &codEmpresa)
{
    shell::exigeTransacao(conexao, QStringLiteral("FProximoCodigoProduto"));
    if (esquema == CodigoGeral) {
        const db::Resultado r = conexao.consultar(
            QStringLiteral("SELECT MAX(CODPROD) AS CODIGO FROM PRODUTO WHERE (CODPROD NOT LIKE 'P%') "
                           "AND (CODPROD NOT LIKE 'S%')"));
        return FCodigoProdutoGeral(r.vazio() ? QString() : r.primeira().texto(u"CODIGO"));
    }
    if (esquema != CodigoFilial && esquema != CodigoFilialUmDigito)
        throw shell::ErroNegocio(FMensagemEsquemaInvalido());
    for (;;) {
        const QString codigo = FCodigoProdutoFilial(
            esquema, codEmpresa,
            shell::FProximoContador(conexao, QStringLiteral("NPRODUTOS"), QStringLiteral("CODEMPRESA"),
                                    codEmpresa, QStringLiteral("NUMEROPRODUTOS")));
        // A code typed or copied in by hand earlier is passed over.
        if (conexao
                .consultar(QStringLiteral("SELECT 1 FROM PRODUTO WHERE CODPROD = :PCOD"),
                           {{QStringLiteral("PCOD"), codigo}})
                .vazio())
            return codigo;
    }
}

} // namespace produtos
