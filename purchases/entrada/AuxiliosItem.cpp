#include "purchases/entrada/AuxiliosItem.h"

#include "purchases/entrada/FormulasEntrada.h"
#include "shell/texto/Funcoes.h"
#include "suppliers/AcessoFornecedor.h"

namespace compras {

std::optional<DadosUltimaEntrada> PDadosUltimaEntrada(db::Conexao &conexao, const QString &codProd,
                                                      bool precoComIpi)
{
    const auto r = conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 C.DT_ENTRADA, C.CODFORNEC, I.PRECONF, I.QUANTIDADE, I.ALIQIPI "
            "FROM NFENTRC C JOIN NFENTRI I ON I.CODEMPRESA = C.CODEMPRESA AND I.NUMERONF = C.NUMERONF "
            "AND I.CODFORNEC = C.CODFORNEC WHERE I.CODPROD = :PCODPROD "
            "ORDER BY C.DT_ENTRADA DESC, C.NUMORD DESC"),
        {{QStringLiteral("PCODPROD"), codProd}});
    if (r.vazio())
        return std::nullopt;
    const auto &l = r.primeira();
    DadosUltimaEntrada d;
    d.data = l.data(u"DT_ENTRADA");
    d.fornecedor = l.texto(u"CODFORNEC").trimmed();
    if (const auto f = fornecedores::leFornecedor(conexao, d.fornecedor))
        d.nomeFornecedor = f->nome;
    d.quantidade = l.decimal(u"QUANTIDADE");
    d.precoNf = l.decimal(u"PRECONF");
    d.preco = precoComIpi ? d.precoNf * (Decimal(1) + l.decimal(u"ALIQIPI") / Decimal(100)) : d.precoNf;
    return d;
}

std::optional<Decimal> FPrecoDaUltimaEntrada(const std::optional<DadosUltimaEntrada> &ultima, bool pegaPreco,
                                             const QString &modoItem, bool okComFoco, const QString &numeroOc,
                                             int decimais)
{
    if (!ultima || !pegaPreco || modoItem != QLatin1String("I") || okComFoco || !numeroOc.trimmed().isEmpty())
        return std::nullopt;
    return shell::FArredonda(decimais, ultima->precoNf);
}

QStringList FCabecalhoGridProdRef(const QString &campoLivreForn1, const QString &campoLivreProd1)
{
    return {QStringLiteral("Referência"), campoLivreForn1,
            QStringLiteral("Descrição"),  QStringLiteral("Unid. Saída"),
            QStringLiteral("Preço"),      campoLivreProd1,
            QStringLiteral("Fabricante"), QStringLiteral("Ref. Fabric."),
            QStringLiteral("Cód. Prod."), QStringLiteral("Estoque"),
            QStringLiteral("Cód. Local")};
}

std::vector<ProdutoReferencia> FLinhasGridProdRef(const std::vector<ProdutoReferencia> &encontrados)
{
    std::vector<ProdutoReferencia> linhas;
    for (const auto &p : encontrados)
        if (p.ativo != QLatin1String("N") && p.bloqueado != QLatin1String("S"))
            linhas.push_back(p);
    return linhas;
}

Decimal FBaseIcmAoEntrar(const QString &modoItem, const Decimal &aliqIcm, const Decimal &baseIcm)
{
    return modoItem == QLatin1String("I") && !aliqIcm.zero() ? Decimal(100) : baseIcm;
}

bool PEstatisticaProd(db::Conexao &conexao, const QString &gravaCusto, const QString &codOper,
                      const QString &codProd, const produtos::UltimaEntradaProduto &entrada)
{
    if (!codOper.trimmed().isEmpty() && FCodigoNaLista(codOper, gravaCusto))
        return true;
    return produtos::PGravaUltimaEntrada(conexao, codProd, entrada);
}

} // namespace compras
