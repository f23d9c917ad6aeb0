#include "pdv/FontesPreco.h"

#include "clients/AcessoCliente.h"
#include "pdv/DadosPedido.h"
#include "pdv/EntradaItem.h"
#include "pdv/KitsPdv.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"
#include "stock/PrecosEspeciais.h"

namespace pdv {

namespace {

QString parametro(db::Conexao &c, const char *tabela, const char *coluna)
{
    return shell::FValorParametro(c, QLatin1String(tabela), QLatin1String(coluna)).trimmed().toUpper();
}

} // namespace

AjustesAcrescimo FCarregaAjustesAcrescimo(db::Conexao &conexao)
{
    AjustesAcrescimo a;
    a.infPraz = parametro(conexao, "PARAFAT", "INFPRAZ") == u"S";
    a.infTVenda = parametro(conexao, "PARAFAT", "INFTVENDA") == u"S";
    a.alteraPrecoPdv = parametro(conexao, "PARAFAT", "ALTERAPRECOPDV");
    a.usaAcrescimoPrecoEditavel = parametro(conexao, "PARATLM", "USAACRESCIMOPRECOEDITAVEL") == u"S";
    return a;
}

FontesPreco FCarregaFontesPreco(db::Conexao &conexao, const AjustesAcrescimo &ajustes,
                                const CabecalhoPreco &cab)
{
    FontesPreco f;
    f.ajustes = ajustes;
    std::optional<Decimal> aumento;
    if (!cab.codPrazo.trimmed().isEmpty() && cadastros::FCondicaoCadastrada(conexao, cab.codPrazo.trimmed()))
        aumento = cadastros::FAumentoPrecoCondicao(conexao, cab.codPrazo.trimmed());
    f.taxaAumento = FTaxaAumentoPreco(ajustes, aumento);
    const QString tipo = cab.codTVenda.trimmed();
    f.temTipoVenda = !tipo.isEmpty();
    if (f.temTipoVenda) {
        const db::Resultado r =
            conexao.consultar(QStringLiteral("SELECT ACRESCIMOPERC FROM TIPOVENDA WHERE CODTVENDA = :C"),
                              {{QStringLiteral("C"), shell::FZeroEsquerda(tipo, 4)}});
        if (!r.vazio())
            f.acrescimoTipoVenda = r.primeira().decimal(u"ACRESCIMOPERC");
    }
    if (!cab.codCliente.trimmed().isEmpty()) {
        const db::Resultado r = clientes::registroCliente(conexao, cab.codCliente.trimmed());
        if (!r.vazio())
            f.codClasseCliente = r.primeira().texto(u"CODCLASCLI").trimmed();
    }
    return f;
}

Decimal FPrecoEspecialLinha(db::Conexao &conexao, const CabecalhoPreco &cab, const QString &codClasseCliente,
                            const QString &codProd, const QString &codGrade)
{
    db::Comando consulta = estoque::FConsultaPrecoEspecial(conexao);
    estoque::ChavesPrecoEspecial k;
    k.codProd = codProd;
    k.codCliente = cab.codCliente.trimmed();
    k.codClasseCliente = codClasseCliente;
    k.codTipoVenda =
        cab.codTVenda.trimmed().isEmpty() ? QString() : shell::FZeroEsquerda(cab.codTVenda.trimmed(), 4);
    k.codGrade = codGrade.trimmed().isEmpty() ? QStringLiteral("0000") : codGrade.left(4);
    k.data = cab.dataPedido;
    return estoque::FPrecoEspecial(consulta, k);
}

std::optional<Decimal> FPrecoLiberadoSegundoNumero(db::Conexao &conexao, const QString &pedidoCliente,
                                                   const QString &codProd)
{
    if (pedidoCliente.trimmed().isEmpty())
        return std::nullopt;
    const db::Resultado r =
        FMontaSqlLibPrecDesc(conexao, pedidoCliente.trimmed(), QStringLiteral("98"), codProd);
    if (r.vazio())
        return std::nullopt;
    return r[r.quantidade() - 1].decimal(u"PRECO");
}

std::optional<Decimal> FPrecoKitPadrao(db::Conexao &conexao, const QString &codEmpresa,
                                       const QString &precoPorFilial, int precoKit, const QString &codProd)
{
    PedidoBalcao p;
    OpcoesKit o;
    o.codEmpresa = codEmpresa;
    o.precoPorFilial = precoPorFilial;
    o.precoKit = precoKit;
    if (!PCarregaComponentesKit(conexao, p, codProd, Decimal(1), o))
        return std::nullopt;
    for (const KitPedido &k : p.kits)
        if (k.codKit == codProd)
            return FPrecoKitComponentes(&k);
    return std::nullopt;
}

std::optional<Decimal> FFreteBairroCliente(db::Conexao &conexao, const QString &codCliente)
{
    if (codCliente.trimmed().isEmpty())
        return std::nullopt;
    const db::Resultado cli = clientes::registroCliente(conexao, codCliente.trimmed());
    if (cli.vazio())
        return std::nullopt;
    return cadastros::FFreteBairro(conexao, cli.primeira().texto(u"CODCIDADE").trimmed(),
                                   cli.primeira().texto(u"BAIRRO").trimmed());
}

void PPoeFontesPreco(EntradaPreco &e, const FontesPreco &f)
{
    e.ajustes = f.ajustes;
    e.taxaAumento = f.taxaAumento;
    e.temTipoVenda = f.temTipoVenda;
    e.acrescimoTipoVenda = f.acrescimoTipoVenda;
}

Decimal FPrecoGradeLinha(db::Conexao &conexao, const QString &codProd, const QString &codGrade)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT PRECOGRADE FROM PRODGRADE WHERE CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE"),
        {{QStringLiteral("PCODPROD"), codProd}, {QStringLiteral("PCODGRADE"), codGrade}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"PRECOGRADE");
}

} // namespace pdv
