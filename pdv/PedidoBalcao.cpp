#include "PedidoBalcao.h"

#include "ConsultaPedido.h"
#include "PrecosPdv.h"
#include "TrocaPdv.h"
#include "orders/Pedidos.h"

#include "clients/AcessoCliente.h"
#include "products/LocalizaPorChave.h"
#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <map>

namespace pdv {

namespace {

QString nomeCliente(db::Conexao &c, const QString &codigo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    const auto cliente = clientes::leCliente(c, codigo);
    return cliente ? cliente->nome : QString();
}

// The sale type's own discount, taken off the order's only while the sale type is shown.
Decimal descontoTipoVenda(db::Conexao &c, const QString &codTVenda, bool visivel)
{
    if (!visivel || codTVenda.trimmed().isEmpty())
        return {};
    const db::Resultado r = c.consultar(QStringLiteral("SELECT DESCPERC FROM TIPOVENDA WHERE CODTVENDA = :P"),
                                        {{QStringLiteral("P"), codTVenda}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"DESCPERC");
}

// FTaxaAumentoPreco: the term's surcharge when it is built into the item prices.
Decimal taxaAumento(db::Conexao &c, const QString &codPrazo)
{
    const bool incluiEncargo =
        shell::FParametroSim(c, QStringLiteral("PARAFAT"), QStringLiteral("INFPRAZ")) &&
        (shell::FValorParametro(c, QStringLiteral("PARAFAT"), QStringLiteral("ALTERAPRECOPDV")).toUpper() ==
             u"N" ||
         shell::FParametroSim(c, QStringLiteral("PARATLM"), QStringLiteral("USAACRESCIMOPRECOEDITAVEL")));
    if (!incluiEncargo || codPrazo.trimmed().isEmpty())
        return {};
    return cadastros::FAumentoPrecoCondicao(c, codPrazo);
}

CabecalhoPedido cabecalhoDe(db::Conexao &c, const db::Linha &p)
{
    CabecalhoPedido h;
    h.codEmpresa = p.texto(u"CODEMPRESA");
    h.tipoPedido = p.texto(u"TIPOPEDIDO");
    h.codPedido = p.texto(u"CODPEDIDO");
    h.dataPedido = p.data(u"DATAPEDIDO");
    h.dataPosPago = p.data(u"DATAPOSPAGO");
    h.dataEntrega = p.data(u"DATAENTREGA");
    h.codTVenda = p.texto(u"CODTVENDA");
    h.codOper = p.texto(u"CODOPER");
    h.codPrazo = p.texto(u"CODPRAZO");
    h.codCliente = p.texto(u"CODCLIENTE");
    h.codCliente2 = p.texto(u"CODCLIENTE2");
    h.codStatusPedido = p.texto(u"CODSTATUSPEDIDO");
    h.codVendedor = p.texto(u"CODVENDEDOR");
    h.codVendedor2 = p.texto(u"CODVENDEDOR2");
    h.comissao = p.decimal(u"COMISSAO");
    h.comissao2 = p.decimal(u"COMISSAO2");
    h.codTranspt = p.texto(u"CODTRANSPT");
    h.ocCliente = p.texto(u"OCCLIENTE");
    h.descontoPerc = p.decimal(u"DESCONTOPERC");
    h.descontoVlr = p.decimal(u"DESCONTOVLR");
    h.frete = p.decimal(u"FRETE");
    h.qtdFrete = p.decimal(u"QTDFRETE");
    h.codLocal = p.texto(u"CODLOCAL");
    h.observacoes = {p.texto(u"OBSERVACAO1"), p.texto(u"OBSERVACAO2"), p.texto(u"OBSERVACAO3")};
    h.usuario = p.texto(u"USUARIO");
    h.faturado = p.texto(u"FATURADO");
    h.pedidoCliente = p.texto(u"PEDIDOCLIENTE");
    h.codPedidoVenda = p.texto(u"CODPEDIDOVENDA");
    h.codPedidoTroca = p.texto(u"CODPEDIDOTROCA");
    h.numCupom = p.texto(u"NUMCUPOM");
    h.codOrc = p.texto(u"CODORC");
    h.codEmpresaOrc = p.texto(u"CODEMPRESAORC");
    h.nomeCliente = nomeCliente(c, h.codCliente);
    h.nomeCliente2 = nomeCliente(c, h.codCliente2);
    const db::Resultado comp =
        pedidos::FLe(c, pedidos::Tabela::Complemento, {h.codEmpresa, h.tipoPedido, h.codPedido});
    if (!comp.vazio())
        h.codProfissional = comp.primeira().texto(u"CODPROF");
    return h;
}

// PCarregaKitPedido: the components of every kit as sold, by kit, in one read.
std::map<QString, std::vector<db::Linha>> kitsDoPedido(db::Conexao &c, const CabecalhoPedido &h)
{
    std::map<QString, std::vector<db::Linha>> kits;
    for (const db::Linha &l :
         c.consultar(QStringLiteral(
                         "SELECT CODKIT, CODPROD, QUANTIDADE, PRECOUNIT FROM PEDIDOIKIT WHERE CODEMPRESA = "
                         ":PCODEMPRESA AND CODPEDIDO = :PCODPEDIDO AND TIPOPEDIDO = :PTIPOPEDIDO ORDER BY "
                         "CODKIT, CODPROD"),
                     {{QStringLiteral("PCODEMPRESA"), h.codEmpresa},
                      {QStringLiteral("PCODPEDIDO"), h.codPedido},
                      {QStringLiteral("PTIPOPEDIDO"), h.tipoPedido}}))
        kits[l.texto(u"CODKIT")].push_back(l);
    return kits;
}

// One item's kit entry: the quantities per kit unit.
KitPedido kitDoItem(db::Conexao &c, const std::map<QString, std::vector<db::Linha>> &kits,
                    const QString &codKit, const Decimal &quantidadeItem)
{
    KitPedido kit{codKit, {}};
    const auto it = kits.find(codKit);
    if (it == kits.end())
        return kit;
    for (const db::Linha &l : it->second) {
        Decimal q = l.decimal(u"QUANTIDADE");
        if (!quantidadeItem.zero())
            q = q / quantidadeItem;
        const auto componente = produtos::FLeProduto(c, l.texto(u"CODPROD"));
        kit.componentes.push_back({l.texto(u"CODPROD"), componente ? componente->descricao : QString(), q,
                                   l.decimal(u"PRECOUNIT")});
    }
    return kit;
}

// PPreencheLoteAlteracao: the lots the order took of the item. They stay out of lotesModTmp, which
// holds only lots changed by hand: filled here, the save would write the stored lots back over the
// new allocation of a changed item.
void lotesDoItem(db::Conexao &c, PedidoBalcao &pedido, const QString &codProd)
{
    const CabecalhoPedido &h = pedido.cabecalho;
    const db::Resultado r = c.consultar(
        QStringLiteral(
            "SELECT M.* FROM MVLOTES M WHERE M.CODEMPRESA = :PCODEMPRESA AND M.TIPOMOV = :PTIPOMOV AND "
            "M.DOCUMENTO = :PDOCUMENTO AND M.CODPROD = :PCODPROD ORDER BY M.CODLOTE"),
        {{QStringLiteral("PCODEMPRESA"), h.codEmpresa},
         {QStringLiteral("PTIPOMOV"), h.tipoPedido},
         {QStringLiteral("PDOCUMENTO"), h.codPedido},
         {QStringLiteral("PCODPROD"), codProd}});
    for (const db::Linha &l : r) {
        estoque::LinhaLoteTmp t;
        t.codEmpresa = l.texto(u"CODEMPRESA");
        t.tipoMov = l.texto(u"TIPOMOV");
        t.documento = l.texto(u"DOCUMENTO");
        t.codProd = l.texto(u"CODPROD");
        t.codLote = l.texto(u"CODLOTE");
        t.quantidade = l.decimal(u"QUANTIDADE");
        t.dtFabricacao = l.data(u"DT_FABRICACAO");
        t.dtValidade = l.data(u"DT_VALIDADE");
        t.codFornec = l.texto(u"CODFORNEC");
        t.doctoOrig = l.texto(u"DOCTOORIG");
        pedido.mvLotesTmp.push_back(t);
    }
}

// PCarregaTroca.
TrocaPedido trocaDoPedido(db::Conexao &c, const CabecalhoPedido &h)
{
    TrocaPedido troca;
    if (h.codPedidoTroca.trimmed().isEmpty())
        return troca;
    const pedidos::ChavePedido chave{h.codEmpresa, h.tipoPedido, h.codPedidoTroca};
    const db::Resultado cab = pedidos::FLe(c, pedidos::Tabela::Cabecalho, chave);
    if (cab.vazio())
        return troca;
    const db::Linha &t = cab.primeira();
    troca.carregada = true;
    troca.codPedidoTroca = h.codPedidoTroca;
    troca.codPedidoOriginal = t.texto(u"CODPEDIDOORIGINAL");
    troca.codCliente = t.texto(u"CODCLIENTE");
    troca.codVendedor = t.texto(u"CODVENDEDOR");
    troca.dataPedido = t.data(u"DATAPEDIDO").toString(QStringLiteral("dd/MM/yyyy"));
    troca.totalPedido = t.decimal(u"TOTALPEDIDO");
    const db::Resultado itens = pedidos::FLe(c, pedidos::Tabela::Itens, chave, {},
                                             {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE")});
    for (const db::Linha &i : itens)
        troca.itens.push_back(
            {i.texto(u"CODPROD"), i.texto(u"CODGRADE"), i.decimal(u"QUANTIDADE"), i.decimal(u"PRECOUNIT")});
    return troca;
}

// PCarregaBaixas: what the ledger already took for the order, under its client.
std::vector<BaixaEstoque> baixasDoPedido(db::Conexao &c, const CabecalhoPedido &h)
{
    std::vector<BaixaEstoque> baixas;
    if (!shell::FParametroSim(c, QStringLiteral("PARATLM"), QStringLiteral("BAIXAESTGRVPDV")))
        return baixas;
    const db::Resultado r = c.consultar(
        QStringLiteral(
            "SELECT CODPROD, CODGRADE, QUANTIDADE FROM MVGERAL WHERE CODEMPRESA = :PCODEMPRESA AND "
            "TIPOMOV = :PTIPOMOV AND DOCUMENTO = :PDOCUMENTO AND TIPOAGENTE = 'C' AND CODIGOAGENTE = "
            ":PCLIENTE ORDER BY SEQUENCIA"),
        {{QStringLiteral("PCODEMPRESA"), h.codEmpresa},
         {QStringLiteral("PTIPOMOV"), h.tipoPedido},
         {QStringLiteral("PDOCUMENTO"), h.codPedido},
         {QStringLiteral("PCLIENTE"), h.codCliente}});
    for (const db::Linha &l : r)
        baixas.push_back({l.texto(u"CODPROD"), l.texto(u"CODGRADE"), l.decimal(u"QUANTIDADE")});
    return baixas;
}

std::vector<ReceituarioItem> receituariosDoPedido(db::Conexao &c, const CabecalhoPedido &h)
{
    std::vector<ReceituarioItem> lista;
    const db::Resultado r = c.consultar(
        QStringLiteral(
            "SELECT CODPROD, CODGRADE, NUMRECEITUARIO FROM PEDIDOIRECEITUARIO WHERE CODEMPRESA = "
            ":PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO ORDER BY CODPROD, "
            "CODGRADE"),
        {{QStringLiteral("PCODEMPRESA"), h.codEmpresa},
         {QStringLiteral("PTIPOPEDIDO"), h.tipoPedido},
         {QStringLiteral("PCODPEDIDO"), h.codPedido}});
    for (const db::Linha &l : r)
        lista.push_back({l.texto(u"CODPROD"), l.texto(u"CODGRADE"), l.texto(u"NUMRECEITUARIO")});
    return lista;
}

std::vector<Decimal> totaisLinhas(const PedidoBalcao &p)
{
    std::vector<Decimal> totais;
    for (const ItemPedido &i : p.itens)
        totais.push_back(i.total());
    return totais;
}

DescontoPedido descontoDoPedido(const PedidoBalcao &p)
{
    return {p.descontoTipoVenda, p.percDescontoVenda, p.vlrDescontoVenda, p.orcamento.descPromocaoOrc};
}

} // namespace

std::vector<BaixaEstoque> FCarregaBaixas(db::Conexao &conexao, const CabecalhoPedido &cabecalho)
{
    return baixasDoPedido(conexao, cabecalho);
}

const KitPedido *PedidoBalcao::kit(const QString &codKit) const
{
    const auto it =
        std::find_if(kits.begin(), kits.end(), [&](const KitPedido &k) { return k.codKit == codKit; });
    return it == kits.end() ? nullptr : &*it;
}

Decimal PedidoBalcao::FDescontoPercGravado() const
{
    if (orcamento.pedidoDeOrcamento && orcamento.descPromocaoOrc > Decimal())
        return {};
    return descontoTipoVenda + percDescontoVenda;
}

Decimal PedidoBalcao::FTotalGeral() const
{
    // The screen's one rule: each line rounded to the total's cents before the discount.
    return PAplicaDescontoTotal(totaisLinhas(*this), descontoDoPedido(*this), freteVenda, taxaAumento,
                                naoInsereFrete);
}

bool PedidoBalcao::FItemAlterado(const QString &codProd) const
{
    const auto original = std::find_if(itensOriginais.begin(), itensOriginais.end(),
                                       [&](const ItemPedido &i) { return i.codProd == codProd; });
    if (original == itensOriginais.end())
        return true;
    const auto atual =
        std::find_if(itens.begin(), itens.end(), [&](const ItemPedido &i) { return i.codProd == codProd; });
    return atual == itens.end() || !(*atual == *original);
}

QString FTextoGradePdv(db::Conexao &conexao, const QString &codProd, const QString &codGrade)
{
    const auto produto = produtos::FLeProduto(conexao, codProd);
    const int tipo = produto ? produto->grade : 0;
    if (tipo <= 0)
        return QStringLiteral("0000 | GRADE PADRÃO");
    QString descricao;
    const db::ListaParametros p{{QStringLiteral("PCODPROD"), codProd},
                                {QStringLiteral("PCODGRADE"), codGrade}};
    if (tipo == 3) {
        const db::Resultado r = conexao.consultar(
            QStringLiteral(
                "SELECT S1.DESCSUBGRADE AS D1, S2.DESCSUBGRADE AS D2 FROM PRODGRADE PG "
                "JOIN SUBGRADE S1 ON S1.CODSUBGRADE = SUBSTRING(PG.CODGRADE FROM 1 FOR 2) AND "
                "S1.TIPODIVISAO = 1 JOIN SUBGRADE S2 ON S2.CODSUBGRADE = SUBSTRING(PG.CODGRADE FROM 3 "
                "FOR 2) AND S2.TIPODIVISAO = 2 WHERE PG.CODPROD = :PCODPROD AND PG.CODGRADE = :PCODGRADE"),
            p);
        if (!r.vazio())
            descricao =
                r.primeira().texto(u"D1").trimmed() + QLatin1Char(' ') + r.primeira().texto(u"D2").trimmed();
    } else {
        const db::Resultado r = conexao.consultar(
            QStringLiteral(
                "SELECT G.DESCRICAO FROM PRODGRADE PG JOIN GRADE G ON G.CODGRADE = PG.CODGRADE WHERE "
                "PG.CODPROD = :PCODPROD AND PG.CODGRADE = :PCODGRADE"),
            p);
        if (!r.vazio())
            descricao = r.primeira().texto(u"DESCRICAO");
    }
    return codGrade + QStringLiteral(" | ") + descricao;
}

PedidoBalcao FCarregaPedidoBalcao(db::Conexao &conexao, const QString &filial, const QString &codPedido,
                                  const OpcoesCarga &opcoes)
{
    const QString empresa = shell::FZeroEsquerda(filial.trimmed(), 2);
    const QString numero = FNumeroPedido(codPedido).chave;
    const pedidos::ChavePedido chave{empresa, kTipoPedidoPdv, numero};
    const db::Resultado cab = pedidos::FLe(conexao, pedidos::Tabela::Cabecalho, chave);
    if (cab.vazio())
        throw shell::ErroNegocio(QStringLiteral("Número do PDV não cadastrado."));

    PedidoBalcao pedido;
    pedido.cabecalho = cabecalhoDe(conexao, cab.primeira());
    const CabecalhoPedido &h = pedido.cabecalho;
    pedido.codTVendaAnterior = h.codTVenda;
    pedido.descontoTipoVenda = descontoTipoVenda(conexao, h.codTVenda, opcoes.tipoVendaVisivel);
    pedido.percDescontoVenda = h.descontoPerc - pedido.descontoTipoVenda;
    pedido.vlrDescontoVenda = h.descontoVlr;
    pedido.freteVenda = h.frete;
    pedido.codLocalVenda = h.codLocal;
    pedido.qtdFreteVenda = h.qtdFrete;
    pedido.taxaAumento = taxaAumento(conexao, h.codPrazo);
    pedido.naoInsereFrete =
        shell::FParametroSim(conexao, QStringLiteral("PARAFAT"), QStringLiteral("NAOINSEREFRETE"));
    pedido.orcamento.pedidoDeOrcamento =
        !h.codOrc.trimmed().isEmpty() && !h.codEmpresaOrc.trimmed().isEmpty();
    if (pedido.orcamento.pedidoDeOrcamento) {
        pedido.orcamento.codOrc = h.codOrc;
        pedido.orcamento.codEmpresaOrc = h.codEmpresaOrc;
    }

    // The descriptions of the order's products that are not in the register.
    std::map<QString, QString> naoCadastrados;
    for (const db::Linha &l : pedidos::FLe(conexao, pedidos::Tabela::NaoCadastrados, chave))
        naoCadastrados[l.texto(u"CODPROD")] = l.texto(u"LINHA1") + l.texto(u"LINHA2") + l.texto(u"LINHA3");

    const auto kits = kitsDoPedido(conexao, h);
    const QString precoPorFilial =
        shell::FValorParametro(conexao, QStringLiteral("PARAFAT"), QStringLiteral("PRECOPORFILIAL"))
            .toUpper();
    const bool loteNaFilial =
        shell::FParametroSim(conexao, QStringLiteral("PARAFAT"), QStringLiteral("CONTROLELOTE"));
    const db::Resultado itens = pedidos::FLe(conexao, pedidos::Tabela::Itens, chave, {},
                                             {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE")});
    for (const db::Linha &l : itens) {
        ItemPedido item;
        item.codProd = l.texto(u"CODPROD");
        item.unidade = l.texto(u"UNIDADESAIDA");
        item.codGrade = l.texto(u"CODGRADE");
        item.quantidade = l.decimal(u"QUANTIDADE");
        item.precoUnit = l.decimal(u"PRECOUNIT");
        item.tipoPreco = l.texto(u"TIPOPRECO");
        const std::optional<db::Linha> produto =
            produtos::FProdutoVenda(conexao, empresa, precoPorFilial, shell::FZeroEsquerda(item.codProd, 6));
        const auto nc = naoCadastrados.find(item.codProd);
        if (nc != naoCadastrados.end()) {
            item.descricao = nc->second;
            item.naoCadastrado = true;
        } else if (produto) {
            item.descricao = produto->texto(u"DESCRICAO");
        }
        const bool comGrade = produto && produto->inteiro(u"GRADE") > 0;
        item.textoGrade = comGrade ? FTextoGradePdv(conexao, item.codProd, item.codGrade)
                                   : QStringLiteral("0000 | GRADE PADRÃO");
        if (produto)
            item.referencia = produto->texto(u"REFERENCIA");
        KitPedido kit = kitDoItem(conexao, kits, item.codProd, item.quantidade);
        item.ehKit = !kit.componentes.empty();
        pedido.kits.push_back(std::move(kit));
        item.controlaLote = loteNaFilial && produto && produto->texto(u"CONTROLELOTE") == u"S" &&
                            produto->texto(u"TIPOPROD") != u"S";
        if (item.controlaLote)
            lotesDoItem(conexao, pedido, item.codProd);
        pedido.itens.push_back(item);
    }
    pedido.itensOriginais = pedido.itens;
    pedido.totalGeral = pedido.FTotalGeral();

    pedido.troca = trocaDoPedido(conexao, h);
    if (pedido.troca.carregada && !pedido.totalGeral.zero())
        pedido.troca.percentual = pedido.troca.totalPedido * Decimal(100) / pedido.totalGeral;
    if (const shell::Recusa r = PCarregaTroca(pedido.dadosTroca, pedido.troca, pedido.totalGeral);
        r.recusada())
        throw shell::ErroNegocio(r.texto);
    pedido.estBaixado = FCarregaBaixas(conexao, h);
    pedido.receituarios = receituariosDoPedido(conexao, h);
    pedido.carregado = true;
    return pedido;
}

} // namespace pdv
