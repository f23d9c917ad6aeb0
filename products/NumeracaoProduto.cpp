#include "NumeracaoProduto.h"

#include "products/MensagensProdutos.h"

#include "shell/cadastro/Contador.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <optional>
#include <vector>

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
    if (n >= kMaiorCodigoProduto)
        throw shell::ErroNegocio(kMsgSemCodigoProdutoLivre);
    return shell::FZeroEsquerda(QString::number(n + 1), 6);
}

QString FMensagemFilialSemCodigoLivre(int esquema, const QString &codEmpresa)
{
    const std::int64_t ultimo = esquema == CodigoFilialUmDigito ? 99999 : 9999;
    return QStringLiteral("Não há mais códigos de produto livres na filial %1: os códigos de %2 a %3 já "
                          "estão todos em uso.")
        .arg(codEmpresa, FCodigoProdutoFilial(esquema, codEmpresa, 0),
             FCodigoProdutoFilial(esquema, codEmpresa, ultimo));
}

namespace {

// The counter's number after `numero` whose code is free, wrapping as the code keeps the
// number's rightmost digits; the branch's codes are read once. None when every code is taken.
std::optional<std::int64_t> proximoLivre(db::Conexao &conexao, int esquema, const QString &codEmpresa,
                                         std::int64_t numero)
{
    const bool umDigito = esquema == CodigoFilialUmDigito;
    const int digitos = umDigito ? 5 : 4;
    const std::int64_t faixa = umDigito ? 100000 : 10000;
    const QString prefixo = umDigito ? codEmpresa.mid(1, 1) : codEmpresa.left(2);
    std::vector<bool> ocupado(std::size_t(faixa), false);
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CODPROD FROM PRODUTO WHERE CODPROD STARTING WITH :PPREFIXO"),
             {{QStringLiteral("PPREFIXO"), prefixo}})) {
        const QString resto = l.texto(u"CODPROD").trimmed().mid(prefixo.size());
        if (resto.size() == digitos &&
            std::all_of(resto.begin(), resto.end(), [](QChar c) { return c.isDigit(); }))
            ocupado[std::size_t(resto.toLongLong())] = true;
    }
    for (std::int64_t passo = 1; passo < faixa; ++passo)
        if (!ocupado[std::size_t((numero + passo) % faixa)])
            return numero + passo;
    return std::nullopt;
}

} // namespace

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
    const std::int64_t numero =
        shell::FProximoContador(conexao, QStringLiteral("NPRODUTOS"), QStringLiteral("CODEMPRESA"),
                                codEmpresa, QStringLiteral("NUMEROPRODUTOS"));
    const QString codigo = FCodigoProdutoFilial(esquema, codEmpresa, numero);
    if (conexao
            .consultar(QStringLiteral("SELECT 1 FROM PRODUTO WHERE CODPROD = :PCOD"),
                       {{QStringLiteral("PCOD"), codigo}})
            .vazio())
        return codigo;
    // A code typed or copied in by hand earlier is passed over; the counter, locked by this
    // transaction, moves to the free one.
    const std::optional<std::int64_t> livre = proximoLivre(conexao, esquema, codEmpresa, numero);
    if (!livre)
        throw shell::ErroNegocio(FMensagemFilialSemCodigoLivre(esquema, codEmpresa));
    conexao.executar(
        QStringLiteral("UPDATE NPRODUTOS SET NUMEROPRODUTOS = :PNUMERO WHERE CODEMPRESA = :PEMPRESA"),
        {{QStringLiteral("PNUMERO"), *livre}, {QStringLiteral("PEMPRESA"), codEmpresa}});
    return FCodigoProdutoFilial(esquema, codEmpresa, *livre);
}

} // namespace produtos
