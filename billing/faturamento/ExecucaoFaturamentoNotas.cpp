// The invoicing's transaction: the stock of the order's items, then its invoices (numbers, headers,
// items, transport, costs, receivables of each) or, with printing off, the order closed as a sale
// without invoice; the order's status and receivables last. Runs whole again after a lock conflict,
// so it starts from its inputs every time.
#include "billing/faturamento/ExecucaoFaturamento.h"

#include "billing/digitacao/LotesEntrada.h"
#include "billing/faturamento/CargaAbertura.h"
#include "billing/faturamento/ColunasLidas.h"
#include "billing/faturamento/ConsignacaoFatura.h"
#include "billing/faturamento/ContabilFatura.h"
#include "billing/faturamento/DiarioFatura.h"
#include "billing/faturamento/EstoqueFatura.h"
#include "billing/faturamento/GravacaoNota.h"
#include "billing/faturamento/ImportacaoFatura.h"
#include "billing/faturamento/ItensPedidoNota.h"
#include "billing/faturamento/LayoutNota.h"
#include "billing/faturamento/LinhasNota.h"
#include "billing/faturamento/NumeroNota.h"
#include "billing/faturamento/ReceberFatura.h"
#include "billing/faturamento/RetencoesNota.h"
#include "billing/faturamento/SeriesNota.h"
#include "billing/faturamento/TransporteNota.h"
#include "orders/Pedidos.h"
#include "products/Produto.h"
#include "shell/db/Erros.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Caixa.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <map>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

std::optional<QDate> dataDoTexto(const QString &t)
{
    const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

int tipoFrete(const TotaisNota &t)
{
    return int(t.TipoFrete) + 1;
}

// What the run reads of a product once.
struct ProdutoExecucao
{
    bool controleLote = false, servico = false;
    QString descricao;
};

class Produtos
{
public:
    explicit Produtos(db::Conexao &cx) : m_cx(cx) {}
    const ProdutoExecucao &operator[](const QString &codProd)
    {
        auto it = m_lidos.find(codProd);
        if (it != m_lidos.end())
            return it->second;
        ProdutoExecucao p;
        if (const std::optional<produtos::Produto> l = produtos::FLeProduto(m_cx, codProd)) {
            p.controleLote = l->controleLote.trimmed().toUpper() == QLatin1String("S");
            p.servico = l->tipoProd.trimmed().toUpper() == QLatin1String("S");
            p.descricao = l->descricao.trimmed();
        }
        return m_lidos.emplace(codProd, p).first->second;
    }

private:
    db::Conexao &m_cx;
    std::map<QString, ProdutoExecucao> m_lidos;
};

ItemEstoqueFatura itemEstoque(const ItemPedidoNota &i)
{
    ItemEstoqueFatura e;
    e.codEmpresa = i.codEmpresa;
    e.tipoPedido = i.tipoPedido.isEmpty() ? S("51") : i.tipoPedido;
    e.codPedido = i.codPedido;
    e.codProd = i.codProd;
    e.codGrade = i.codGrade.isEmpty() ? S("0000") : i.codGrade;
    e.unidadeSaida = i.unidadeSaida;
    e.quantidade = i.quantidade;
    e.precoUnit = i.precoUnit;
    e.descontoVlr = i.descontoVlr;
    return e;
}

const ItemFatura *itemDoModelo(const ModeloFatura &f, const QString &codProd)
{
    for (const ItemFatura &i : f.itens())
        if (i.codProd == codProd)
            return &i;
    return nullptr;
}

// The order's item as the ST of the invoice is computed from it: the values as read now, the
// product's ST parameters as the form read them.
ItemFatura itemSt(const ItemPedidoNota &i, const ItemFatura *doModelo)
{
    ItemFatura r;
    if (doModelo)
        r = *doModelo;
    r.codProd = i.codProd;
    r.codGrade = i.codGrade;
    r.quantidade = i.quantidade;
    r.precoUnit = i.precoUnit;
    r.descontoVlr = i.descontoVlr;
    r.aliqIpi = i.aliqIpi;
    r.aliqIcm = i.aliqIcm;
    r.baseIcm = i.baseIcm;
    r.totalRateado = i.totalRateado;
    r.vlrIcmsSt = i.vlrIcmsSt;
    r.vlrBaseIcmsSt = i.vlrBaseIcmsSt;
    return r;
}

// The order one try writes.
struct PedidoExecucao
{
    QString empresa, pedido, cliente;
};

// Every try starts again from the inputs.
void reiniciaTentativa(EstadoFaturamento &e, const QString &serie)
{
    e.notas.clear();
    e.numOrds.clear();
    e.primeiraNota.clear();
    e.numOrd.clear();
    e.devolucaoGerada = false;
    e.receberGerado = false;
    e.avisos.clear();
    e.serie = serie;
}

EntradaEstoqueFatura entradaEstoque(const ModeloFatura &f, const ParametrosExecucao &p,
                                    const PedidoExecucao &ped)
{
    const CabecalhoNf &cab = f.entrada().cabecalho();
    EntradaEstoqueFatura est;
    est.codEmpresa = ped.empresa;
    est.codCliente = ped.cliente;
    est.codPedido = ped.pedido;
    est.numOrdem = f.NumOrdem.trimmed().isEmpty() ? ped.pedido : f.NumOrdem.trimmed();
    est.dtMovimento = FDataBaixaEstoque(p.tipoBaixaEstDigEmNF, cab.data.texto, f.Dt_Emissao);
    est.descontoPerc = f.totais.DescontoPerc;
    est.atualEst = p.atualEst;
    est.tpOperacao = p.tpOperacao;
    est.devVenda = p.devVenda;
    est.baixaEstoqueNFAuto = p.baixaEstoqueNFAuto;
    est.controleSerie = p.controleSerie;
    est.codPedidoDevol = cab.codPedidoDevol.texto;
    est.tipoPedidoDevol = cab.tipoPedidoDevol.texto;
    return est;
}

// The grades first, in the one order every writer of stock takes them; then the serials.
void travaEstoqueESeries(db::Conexao &cx, db::Conexao &nf, db::Transacao &tnf, const shell::Sessao &s,
                         const ParametrosExecucao &p, const EstadoFaturamento &e,
                         const EntradaEstoqueFatura &est, const std::vector<ItemEstoqueFatura> &itensEst,
                         const PedidoExecucao &ped)
{
    const bool entradaOuDevolucao = p.tpOperacao == QLatin1String("A") || p.devVenda;
    if (p.atualEst)
        PTravaEstoqueFatura(nf, s, est, itensEst);
    if (!e.numeroSerieD.isEmpty())
        PAplicaNumeroSerieD(tnf, ped.empresa, e.numeroSerieD);
    if (p.controleSerie && p.atualEst && !entradaOuDevolucao)
        PBaixaSeriesReservadas(cx, s, ped.pedido, ped.cliente);
}

void gravaCheques(db::Conexao &cx, const shell::Sessao &s, const ModeloFatura &f, const PedidoExecucao &ped)
{
    EntradaChequesFatura ec;
    ec.codEmpresa = ped.empresa;
    ec.codCliente = ped.cliente;
    ec.codPedido = ped.pedido;
    ec.dtEmissao = f.Dt_Emissao;
    ec.cheques = f.cheques;
    PGravaChequesPreDatados(cx, s, ec);
}

// A return settles the returned sale's receivables (or gives a credit) and the purchase's payables.
void liquidaDevolucao(db::Conexao &cx, const shell::Sessao &s, const ModeloFatura &f,
                      const ParametrosExecucao &p, EstadoFaturamento &e)
{
    if (!e.respostasDevolucao)
        return;
    const EntradaDevolucao ed = FEntradaDevolucao(f, p);
    for (const bool venda : {true, false}) {
        if (venda ? !p.devVenda : !(p.devCmp && p.abateFinanceiroDevolucaoNF))
            continue;
        const ResultadoDevolucaoFatura rd = venda
                                                ? PGerarReceberDevol(cx, s, ed, *e.respostasDevolucao)
                                                : PGerarDescontoPagarDevol(cx, s, ed, *e.respostasDevolucao);
        e.devolucaoGerada = e.devolucaoGerada || (venda && rd.gerada);
        e.avisos.insert(e.avisos.end(), rd.avisos.begin(), rd.avisos.end());
    }
}

// The stock, lot, exchange and consignment movements of every item, before any number is drawn.
void gravaMovimentosItens(db::Conexao &cx, db::Conexao &nf, const shell::Sessao &s, const ModeloFatura &f,
                          const ParametrosExecucao &p, const EntradaEstoqueFatura &est,
                          const std::vector<ItemPedidoNota> &simples,
                          const std::vector<ItemEstoqueFatura> &itensEst, Produtos &produtos,
                          const PedidoExecucao &ped)
{
    OperacaoConsignacaoFatura consig;
    consig.saidConsig = p.saidConsig;
    consig.devConsig = p.devConsig;
    consig.faturamentoConsignacao = p.faturamentoConsignacao;
    consig.devConsigNaoVend = p.devConsigNaoVend;
    consig.imprimir = f.Imprimir;
    consig.controleLote = p.controleLote;
    const std::optional<QDate> dataPedido = dataDoTexto(f.entrada().cabecalho().data.texto);
    for (std::size_t n = 0; n < simples.size(); ++n) {
        const ItemPedidoNota &i = simples[n];
        const ProdutoExecucao &prod = produtos[i.codProd];
        PBaixaEstoqueItem(nf, s, est, itensEst[n]);
        if (p.atualEst && p.controleLote && prod.controleLote && !prod.servico) {
            if (p.tpOperacao == QLatin1String("A") && !f.cliente().codFornec.trimmed().isEmpty())
                PGravaLoteEntrada(cx, ped.empresa, S("51"), i.precoUnit, dataPedido.value_or(QDate()),
                                  f.cliente().codFornec, i.codProd, ped.pedido);
            else if (!p.faturamentoConsignacao)
                PGravaLoteMovBaixa(cx, ped.empresa, S("51"), ped.pedido, i.codProd, ped.cliente,
                                   dataPedido.value_or(QDate()), p.saidConsig);
        }
        if (p.atualEst)
            PGravaMvGeral_Permuta(nf, s, est, i.codProd);
        ItemConsignacaoFatura ic;
        ic.codEmpresa = ped.empresa;
        ic.codPedido = ped.pedido;
        ic.codCliente = ped.cliente;
        ic.codFornecCliente = f.cliente().codFornec;
        ic.codProd = i.codProd;
        ic.codGrade = itensEst[n].codGrade;
        ic.quantidade = i.qtdeUnidPadrao.zero() ? i.quantidade : i.qtdeUnidPadrao;
        ic.produtoControlaLote = prod.controleLote;
        PGravaConsignacao(cx, s, consig, ic);
    }
}

// What the receivables of the order and of each invoice are written from.
EntradaReceberFatura entradaReceber(db::Conexao &cx, const shell::Sessao &s, const ModeloFatura &f,
                                    const ParametrosExecucao &p, const EstadoFaturamento &e,
                                    const PedidoExecucao &ped)
{
    const CabecalhoNf &cab = f.entrada().cabecalho();
    EntradaReceberFatura er;
    er.codEmpresa = ped.empresa;
    er.codPedido = ped.pedido;
    er.codCliente = ped.cliente;
    er.codPrazo = cab.prazo.texto.trimmed();
    er.codOper = cab.operacao.texto.trimmed();
    er.codVendedor = cab.vendedor.texto.trimmed();
    if (!f.CodMoeda.trimmed().isEmpty())
        er.codMoeda = f.CodMoeda.trimmed();
    er.contaCxa = f.ContaCxa;
    // the code before the combo's "-", not the dash with it
    er.codCart = f.Carteira.section(QLatin1Char('-'), 0, 0).trimmed();
    er.codBanco = f.Banco.section(QLatin1Char('-'), 0, 0).trimmed();
    er.codProj = cab.projeto.texto.trimmed().toInt();
    er.codDocto = f.CodDocto;
    er.dtEmissao = dataDoTexto(f.Dt_Emissao).value_or(s.dataMovimento());
    er.dataEntrega = dataDoTexto(f.DataEntrega).value_or(QDate());
    er.geraRec = p.geraRec;
    er.imprimir = f.Imprimir;
    er.vlrCheque = f.VlrCheque;
    er.valorNotaFiscal = f.totais.ValorNotaFiscal;
    er.vlrRetPisCofins = f.retencoes.ValorRetencoes;
    er.irrf = f.retencoes.ValorIrrf;
    er.iss = f.retencoes.ValorIss;
    er.clienteRetemIss = e.retemIss;
    er.valorPermuta = f.ValorPermuta;
    er.vlrConvenio = f.VlrConvenio;
    er.descRec = f.DescRec;
    er.codigoConvenio = f.Codigo;
    er.serieD = f.serieD;
    er.parcelas = f.parcelasInformadas;
    er.parametros = FCarregaParametrosReceber(cx, s);
    return er;
}

// The invoices of the run, read and laid out before the first number is drawn.
struct PlanoNotas
{
    LayoutItensNota layout;
    LinhasDaNota ln;
    ContextoNumeracaoNF ctxNum;
    std::vector<ItemPedidoNota> lidos;
    // The services layout writes the goods and the services of each invoice apart.
    bool comServicos = false;
    ItensPorTipo porTipo;
    bool proposta = false;
    std::vector<LinhasItemNota> linhas;
    std::vector<QString> series;
    std::vector<std::vector<int>> notas, notasServico;
    // A single invoice's form of each item, and the forms it runs over.
    std::vector<int> paginaDoItem;
    int paginasNotaUnica = 1;

    const std::vector<ItemPedidoNota> &itens() const { return comServicos ? porTipo.produtos : lidos; }
    // The items of invoice k: its goods, then its services.
    std::vector<const ItemPedidoNota *> itensDaNota(std::size_t k) const
    {
        std::vector<const ItemPedidoNota *> v;
        for (int i : notas[k - 1])
            v.push_back(&itens()[std::size_t(i)]);
        for (int i : notasServico[k - 1])
            v.push_back(&porTipo.servicos[std::size_t(i)]);
        return v;
    }
};

ContextoNumeracaoNF contextoNumeracao(db::Conexao &nf, const ModeloFatura &f, const QString &empresa)
{
    ContextoNumeracaoNF c;
    c.codEmpresa = empresa;
    c.tabelaLayout = f.tabelaLayout;
    c.emiteNFSe = f.EmiteNFSe;
    c.usaGerador = !f.EmiteNFSe && FUsaGeradorNumNF(nf);
    return c;
}

std::vector<ItemPedidoNota> itensLidos(db::Conexao &cx, const ParametrosExecucao &p,
                                       const LayoutItensNota &layout, const PedidoExecucao &ped,
                                       const std::vector<ItemPedidoNota> &simples)
{
    const bool agrupado = !p.gruposAgrupaveis.isEmpty() && p.tpOperacao != QLatin1String("A");
    std::vector<ItemPedidoNota> lidos =
        agrupado              ? PMontaSqlPedidoAgrupado(cx, ped.empresa, S("51"), ped.pedido)
        : layout.agrupaGrades ? FItensGradesAgrupadas(cx, ped.empresa, S("51"), ped.pedido)
                              : simples;
    // A single invoice subtotalling its ICMS lists its items by tax and rate.
    if (layout.notaUnica && layout.subtotalIcms)
        std::stable_sort(lidos.begin(), lidos.end(), [](const ItemPedidoNota &x, const ItemPedidoNota &y) {
            return std::pair(x.codTribut.trimmed(), x.aliqIcm) < std::pair(y.codTribut.trimmed(), y.aliqIcm);
        });
    return lidos;
}

QString descricaoItem(db::Conexao &cx, const PedidoExecucao &ped, const ItemPedidoNota &item,
                      Produtos &produtos)
{
    const db::Resultado r = pedidos::FLeColunas(
        cx, pedidos::Tabela::NaoCadastrados, {ped.empresa, S("51"), ped.pedido},
        {S("LINHA1"), S("LINHA2"), S("LINHA3"), S("DESCLIVRE")}, {{S("CODPROD"), item.codProd}});
    const db::Linha *d = r.vazio() ? nullptr : &r.primeira();
    std::optional<DescricaoPrdNCad> prd;
    if (d)
        prd = DescricaoPrdNCad{
            colunas::texto(&*d, u"LINHA1"), colunas::texto(&*d, u"LINHA2"), colunas::texto(&*d, u"LINHA3"),
            d->nulo(u"DESCLIVRE") ? std::nullopt : std::optional<QString>(d->texto(u"DESCLIVRE"))};
    return FTextoDescricaoItem(prd, produtos[item.codProd].descricao);
}

// Which items take a lot line and an ANVISA line, and the lot's line of the layout.
struct ExtrasItens
{
    std::vector<bool> comLote, comAnvisa;
    std::optional<int> linhaLote;
};

// The lines each item takes below it: lot, ANVISA data, free description.
ExtrasItens linhasDosItens(PlanoNotas &pl, db::Conexao &cx, const ModeloFatura &f,
                           const ParametrosExecucao &p, const PedidoExecucao &ped,
                           const std::vector<ItemPedidoNota> &simples, Produtos &produtos)
{
    const std::vector<ItemPedidoNota> &itens = pl.itens();
    std::map<QString, bool> loteDoProduto;
    if (p.controleLote) {
        const std::vector<bool> comLote =
            FItensComLote(cx, {ped.empresa, S("51"), ped.pedido}, p.tpOperacao == QLatin1String("A"));
        for (std::size_t n = 0; n < comLote.size() && n < simples.size(); ++n)
            loteDoProduto[simples[n].codProd] = loteDoProduto[simples[n].codProd] || comLote[n];
    }
    ExtrasItens x;
    x.linhaLote = p.controleLote ? FLinhaLoteLayout(cx, f.tabelaLayout, ped.empresa) : std::nullopt;
    ContextoSeries cs;
    cs.codEmpresa = ped.empresa;
    cs.codPedido = ped.pedido;
    cs.tpOperacao = p.tpOperacao;
    cs.devVenda = p.devVenda;
    cs.imprimeSeries = pl.layout.imprimeSeries;
    cs.controleSerie = p.controleSerie;
    pl.linhas.assign(itens.size(), LinhasItemNota{});
    pl.series.assign(itens.size(), QString());
    x.comLote.assign(itens.size(), false);
    x.comAnvisa.assign(itens.size(), false);
    for (std::size_t n = 0; n < itens.size(); ++n) {
        pl.series[n] =
            FTextoSeriesItem(FRetSeries(cx, cs, itens[n].codProd).split(S(" / "), Qt::SkipEmptyParts));
        pl.linhas[n].series = FLinhasSeries(pl.series[n]);
        pl.linhas[n].proposta = pl.proposta;
        ExtrasItemNota ex;
        ex.imprimeLote = x.linhaLote.value_or(0) > 0;
        ex.temLote = x.comLote[n] = loteDoProduto[itens[n].codProd];
        ex.usaAnvisa = p.usaAnvisa;
        ex.temAnvisa = x.comAnvisa[n] = p.usaAnvisa && produtos::FTemDadosAnvisa(cx, itens[n].codProd);
        ex.larguraDescricao = pl.layout.larguraDescricaoAvulsa;
        if (ex.larguraDescricao > 0)
            ex.textoDescricao = descricaoItem(cx, ped, itens[n], produtos);
        pl.linhas[n].extras = FLinhasExtrasItem(ex);
    }
    return x;
}

// Each invoice takes the quote's descriptions of its items up to 33 lines.
std::vector<std::vector<int>> notasDaProposta(db::Conexao &cx, const ModeloFatura &f, const QString &empresa,
                                              const std::vector<ItemPedidoNota> &itens)
{
    const QString empresaOrc = f.CodEmpresaOrc.trimmed().isEmpty() ? empresa : f.CodEmpresaOrc.trimmed();
    std::map<QString, QString> textos;
    for (const db::Linha &l :
         pedidos::FLeColunas(cx, pedidos::Tabela::NaoCadastrados, {empresaOrc, S("99"), f.CodOrc.trimmed()},
                             {S("CODPROD"), S("LINHA1"), S("LINHA2"), S("LINHA3"), S("DESCLIVRE")})) {
        const QString livre = l.texto(u"DESCLIVRE");
        textos[l.texto(u"CODPROD").trimmed()] =
            !livre.trimmed().isEmpty()
                ? livre
                : QStringList{l.texto(u"LINHA1"), l.texto(u"LINHA2"), l.texto(u"LINHA3")}.join(
                      QLatin1Char('\n'));
    }
    if (textos.empty())
        throw shell::ErroNegocio(FRecusaPropostaSemDescricao(f.CodOrc.trimmed()).texto);
    QStringList descricoes;
    for (const ItemPedidoNota &i : itens)
        descricoes << textos[i.codProd.trimmed()];
    return FDistribuiProposta(descricoes);
}

// The items of each invoice, goods and services side by side, in as many invoices as the count gives.
void distribuiNotas(PlanoNotas &pl, db::Conexao &cx, const ModeloFatura &f, const EstadoFaturamento &e,
                    const ParametrosExecucao &p, const PedidoExecucao &ped, const ExtrasItens &x,
                    Produtos &produtos)
{
    const LinhasDaNota &ln = pl.ln;
    ContagemNotas contagem;
    contagem.linhasItens = ln.linhasItens;
    if (pl.proposta) {
        pl.notas = notasDaProposta(cx, f, ped.empresa, pl.itens());
        contagem.notasPelaDistribuicao = int(pl.notas.size());
    } else {
        pl.notas = FDistribuiItensNotas(pl.linhas, ln.linhasItens, pl.layout.notaUnica);
        // The lot and ANVISA lines recounted on top of the items' own lines.
        std::vector<LinhasItemNota> semLoteAnvisa = pl.linhas;
        for (std::size_t n = 0; n < pl.linhas.size(); ++n)
            semLoteAnvisa[n].extras -=
                (x.linhaLote.value_or(0) > 0 && x.comLote[n] ? 1 : 0) + (x.comAnvisa[n] ? 1 : 0);
        contagem.linhas = FLinhasDoPedido(semLoteAnvisa);
        int paginas = FPaginasPorLinhas(contagem.linhas, ln.linhasItens);
        if (p.controleLote)
            PCalNumPaginasLote(paginas, ln.linhasItens, contagem.linhas, x.comLote, x.linhaLote);
        if (p.usaAnvisa)
            paginas = PCalNumPaginasAnvisa(x.comAnvisa, ln.linhasItens, contagem.linhas);
        contagem.notasPelaDistribuicao = std::max(int(pl.notas.size()), paginas);
    }
    // The services on their own invoices of the services layout's lines, side by side with the goods.
    if (pl.comServicos) {
        std::vector<int> linhasServico;
        for (const ItemPedidoNota &i : pl.porTipo.servicos)
            linhasServico.push_back(
                FLinhasItemServico(pl.layout.linhasItemServico, descricaoItem(cx, ped, i, produtos)));
        pl.notasServico = FDistribuiServicosNotas(linhasServico, ln.linhasServico);
        contagem.notasServico = int(pl.notasServico.size());
        if (!pl.porTipo.servicos.empty() && pl.porTipo.produtos.empty())
            pl.notas.clear();
    }
    contagem.complemento = e.notaComplemento;
    contagem.ajusteEntrada = p.tpOperacao == QLatin1String("A") && p.nfeAjuste == QLatin1String("3");
    contagem.notaUnica = pl.layout.notaUnica;
    const int quantidade = FQuantidadeNotas(contagem);
    if (quantidade == 1 && (pl.notas.size() > 1 || pl.notasServico.size() > 1)) {
        std::vector<int> todas, todosServicos;
        for (const auto &n : pl.notas)
            todas.insert(todas.end(), n.begin(), n.end());
        for (const auto &n : pl.notasServico)
            todosServicos.insert(todosServicos.end(), n.begin(), n.end());
        pl.notas = {todas};
        pl.notasServico = {todosServicos};
    }
    const std::size_t totalNotas = std::max({std::size_t(1), pl.notas.size(), pl.notasServico.size()});
    pl.notas.resize(totalNotas);
    pl.notasServico.resize(totalNotas);
}

// A single invoice runs over as many forms as its items fill (a subtotal line before each tax and
// rate); the form's page of each item.
void paginasDaNotaUnica(PlanoNotas &pl)
{
    const std::vector<ItemPedidoNota> &itens = pl.itens();
    pl.paginaDoItem.assign(itens.size(), 1);
    pl.paginasNotaUnica = 1;
    if (!(pl.layout.notaUnica && pl.ln.linhasItens >= 1))
        return;
    std::vector<LinhasItemNota> comSubtotal = pl.linhas;
    for (std::size_t n = 0; pl.layout.subtotalIcms && n < itens.size(); ++n)
        if (n == 0 || itens[n].codTribut.trimmed() != itens[n - 1].codTribut.trimmed() ||
            itens[n].aliqIcm != itens[n - 1].aliqIcm)
            ++comSubtotal[n].series;
    const std::vector<std::vector<int>> paginas = FDistribuiItensNotas(comSubtotal, pl.ln.linhasItens, false);
    pl.paginasNotaUnica = int(paginas.size());
    for (std::size_t pg = 0; pg < paginas.size(); ++pg)
        for (int i : paginas[pg])
            pl.paginaDoItem[std::size_t(i)] = int(pg) + 1;
}

// The printed lines of the items, and the invoices they fill.
PlanoNotas planejaNotas(db::Conexao &cx, db::Conexao &nf, const ModeloFatura &f, EstadoFaturamento &e,
                        const ParametrosExecucao &p, const PedidoExecucao &ped,
                        const std::vector<ItemPedidoNota> &simples, Produtos &produtos)
{
    PlanoNotas pl;
    pl.layout = FCarregaLayoutItensNota(cx, f.tabelaLayout, ped.empresa);
    pl.ln = FLinhasDaNota(pl.layout, int(f.textos.Observacao.size()), f.EmiteNFe);
    if (pl.ln.recusa.recusada())
        throw shell::ErroNegocio(pl.ln.recusa.texto);
    pl.ctxNum = contextoNumeracao(nf, f, ped.empresa);

    pl.lidos = itensLidos(cx, p, pl.layout, ped, simples);
    pl.comServicos = pl.layout.servicos && !f.EmiteNFe;
    if (pl.comServicos)
        pl.porTipo = FSeparaItensServico(cx, pl.lidos);
    pl.proposta = p.orcComProposta && !f.CodOrc.trimmed().isEmpty();
    const ExtrasItens x = linhasDosItens(pl, cx, f, p, ped, simples, produtos);
    distribuiNotas(pl, cx, f, e, p, ped, x, produtos);
    paginasDaNotaUnica(pl);
    return pl;
}

// What every invoice of the run is written from, fixed before the first is numbered.
struct BaseNotas
{
    Decimal totalRateio;
    bool cfopImportacao = false, pesoPorNota = false, integra = false, porNota = false;
    std::optional<Decimal> aliqEstadoCliente;
    ValoresCabecalhoNota doForm;
};

// What the invoices add up as they are written.
struct AcumuladoNotas
{
    CustosNota custos;
    std::vector<ParcelasDaFatura> parcelasNotas;
    Decimal totalItens, baseFreteSt, valorFreteSt;
    // The invoices' ICMS on profit, added to what the order pays once they are written (kept apart
    // from the form's value so that a run started again after a deadlock adds it once).
    Decimal icmLucro;
    // An import's invoices are valued by their own rule (the duty, the import's IPI, the items' value
    // before the header discount): the order then pays what its invoices are worth.
    bool importacao = false;
    Decimal totalNotas;
    std::optional<NotaReceber> ultimaNota;
    // An import's expenses as the invoices written so far took them.
    RateioImportacao rateioImportacao;
};

// The declaration invoice `numero` carries: the order's, with only the products of the invoice's items.
// None for an order without one.
EntradaDeclaracaoNota declaracaoDaNota(const ModeloFatura &f, const EstadoFaturamento &e,
                                       const QString &empresa, const QString &numero,
                                       const std::vector<const ItemPedidoNota *> &itens)
{
    EntradaDeclaracaoNota di;
    di.codEmpresa = empresa;
    di.numNF = numero;
    di.serie = e.serie;
    di.emiteNFe = f.EmiteNFe;
    if (!f.InfoImportacao)
        return di;
    TInfoImportacaoNFE info = *f.InfoImportacao;
    std::erase_if(info.produtos, [&](const TProdutoAdicao &p) {
        return std::none_of(itens.begin(), itens.end(),
                            [&](const ItemPedidoNota *i) { return i->codProd == p.CodProd; });
    });
    di.info = std::move(info);
    return di;
}

std::vector<QString> produtosDaDeclaracao(const TInfoImportacaoNFE &info)
{
    std::vector<QString> v;
    for (const TProdutoAdicao &p : info.produtos)
        v.push_back(p.CodProd);
    return v;
}

ContextoItemNota contextoItem(const ModeloFatura &f, const EstadoFaturamento &e, const ParametrosExecucao &p,
                              const BaseNotas &b, const QString &empresa, const QString &numero,
                              std::size_t k, const ValoresCabecalhoNota &vk, const FreteNota &frete)
{
    const shell::Sessao &s = f.sessao();
    const ParametrosFatura &par = f.parametros();
    const OperacaoFatura &op = f.operacao().fatura;
    ContextoItemNota ctx;
    ctx.codEmpresa = empresa;
    ctx.numNf = numero;
    ctx.serie = e.serie;
    ctx.numFormulario = QString::number(p.numFormulario);
    ctx.decimais = e.decimais;
    ctx.primeiraNota = k == 1;
    ctx.descontoPerc = f.totais.DescontoPerc;
    ctx.totalRateio = b.totalRateio;
    ctx.freteNoTotal = frete.noTotal;
    ctx.freteNaBaseIcms = frete.naBaseIcms;
    ctx.descontoCabecalho = vk.descontoVlr;
    ctx.despesasTributadas = p.outrasDespesasTributadas ? vk.outrasDespesas : Decimal();
    ctx.tipoOperacao = p.tpOperacao;
    ctx.emiteNFe = f.EmiteNFe;
    ctx.ipiNfNaoDestaca = op.ipiNaoDestaca;
    ctx.stNfNaoDestaca = op.stNaoDestaca;
    ctx.subsTribManual = op.subsTribManual;
    ctx.subsTribSaida = par.subsTribSaida;
    ctx.freteIncideIcms = op.freteIncideIcms;
    ctx.ipiSempreBaseIcm = op.ipiSempreBaseIcm;
    ctx.icmsBaseReduzida = op.icmsBaseReduzida;
    ctx.pessoaFisica = f.cliente().pessoaFJ == QLatin1String("F");
    ctx.cfopImportacao = b.cfopImportacao;
    ctx.calcBaseIcmsImportacao = par.codigoBaseIcmsImportacao;
    ctx.operacaoIcms = op.icms;
    ctx.valorItensImportacao = f.TotalPedidoNF;
    ctx.outrasDespesasImportacao = f.totais.OutrasDespesas;
    ctx.usarIcmLucroProduto = f.parametrosAbertura().usarIcmLucroProduto;
    ctx.segmentoCliente = f.cliente().codSegmento;
    ctx.ufFilial = s.UFFilialAtual;
    ctx.estadoCliente = f.cliente().estado;
    ctx.aliquotaEstadoCliente = b.aliqEstadoCliente;
    ctx.pesoPorNota = b.pesoPorNota;
    ctx.percCsll = par.percCsll;
    return ctx;
}

// The items of invoice k with their values; their costs on the invoice's lines.
std::vector<ItemNota> calculaItensDaNota(db::Conexao &cx, const ModeloFatura &f, const ParametrosExecucao &p,
                                         const PedidoExecucao &ped, const PlanoNotas &pl, std::size_t k,
                                         ContextoItemNota &ctx, TotaisItensNota &tot, CustosNota &custos)
{
    const ParametrosFatura &par = f.parametros();
    const OperacaoFatura &op = f.operacao().fatura;
    std::vector<ItemNota> itensNota;
    int linha = 1;
    // The ST the form computed for the order, item by item as it is written (PCalculaSubsTrib's
    // conditions), its running sums those of this invoice.
    const bool stCalculada = par.subsTribSaida && !op.subsTribManual && !FNotaComplemento(op, f.EmiteNFe) &&
                             !FDevolucaoComImpostos(op, par);
    const ContextoSt cst{op, par, f.cliente(), f.itens(), f.totais.DescontoPerc, f.Imprimir, false, false};
    StNota st;
    const std::vector<const ItemPedidoNota *> daNota = pl.itensDaNota(k);
    for (std::size_t n = 0; n < daNota.size(); ++n) {
        const ItemPedidoNota &item = *daNota[n];
        if (pl.layout.notaUnica) {
            const int pg = n < pl.itens().size() ? pl.paginaDoItem[n] : pl.paginasNotaUnica;
            ctx.pagina = pg;
            ctx.numFormulario = QString::number(p.numFormulario + pg - 1);
        }
        DadosItemNota dados = FDadosProdutoItemNota(cx, ped.empresa, item.codProd);
        dados.retemPisCofins = FRetemPisCofins(dados.servico, p.tpOperacao, f.cliente());
        if (const ItemFatura *m = itemDoModelo(f, item.codProd)) {
            const TDadosPisCofins pc = PDadosPisCofins(m->pisCofins, par);
            dados.aliqPis = pc.AliqPis;
            dados.aliqCofins = pc.AliqCofins;
            dados.pisSt = pc.PisST;
            dados.cofinsSt = pc.CofinsST;
            dados.cstPis = pc.CstPis;
            dados.cstCofins = pc.CstCofins;
        }
        dados.valorPermuta = FRetPermuta(cx, ped.empresa, ped.pedido, item.codProd).valor;
        if (stCalculada) {
            // The item's own rates are what it added to the running sums.
            const Decimal percBase = st.somaPercBase, percIcms = st.somaPercIcms;
            const ResultadoStItem ri =
                PCalculaSubsTribItem(itemSt(item, itemDoModelo(f, item.codProd)), cst, st);
            dados.percBaseSubsTrib = ri.somaPercBase - percBase;
            dados.percIcmsSubsTrib = ri.somaPercIcms - percIcms;
            dados.baseSubsTrib = ri.baseItem;
            dados.valorSubsTrib = ri.valorItem;
        }
        ItemNota in = FCalculaItemNota(item, ctx, dados, tot);
        itensNota.push_back(in);
        custos.registra(linha++, item.codProd, item.codGrade, item.quantidade, item.precoUnit);
    }
    return itensNota;
}

// The header of invoice k as the form gives it; its totals come after its items.
CabecalhoNota cabecalhoDaNota(const ModeloFatura &f, const EstadoFaturamento &e, const ParametrosExecucao &p,
                              const PedidoExecucao &ped, const QString &numero,
                              const ValoresCabecalhoNota &vk)
{
    const shell::Sessao &s = f.sessao();
    const CabecalhoNf &cab = f.entrada().cabecalho();
    CabecalhoNota c;
    c.codEmpresa = ped.empresa;
    c.numNf = numero;
    c.serie = e.serie;
    c.codPedido = ped.pedido;
    c.dtEmissao = dataDoTexto(f.Dt_Emissao).value_or(s.dataMovimento());
    c.dataSaida = dataDoTexto(f.DataSaida);
    c.horaSaida = f.HoraSaida;
    c.codCliente = ped.cliente;
    c.codOper = cab.operacao.texto.trimmed();
    c.frete = f.totais.Frete;
    c.tipoFrete = QString::number(tipoFrete(f.totais));
    c.fretePorConta = QString::number(tipoFrete(f.totais));
    c.outrasDespesas = vk.outrasDespesas;
    c.seguro = vk.seguro;
    c.codTranspt = f.CodTranspt;
    c.codPrazo = cab.prazo.texto.trimmed();
    c.codVendedor = cab.vendedor.texto.trimmed();
    c.qtdVolumes = vk.qtdVolumes;
    c.especie = vk.especie;
    c.pesoBruto = f.habilita.pesos ? f.PesoBruto : Decimal();
    c.pesoLiq = f.habilita.pesos ? f.PesoLiq : Decimal();
    c.observacao = f.textos.Observacao.join(QLatin1Char('\n'));
    c.dadosAdic = f.textos.DadosAdic.join(QLatin1Char('\n'));
    c.descontoPerc = f.totais.DescontoPerc;
    c.geraLivro = p.geraLivrosTexto;
    c.geraLivroIPI = p.geraLivroIpiTexto;
    c.nop = cab.cfopCabec;
    c.nop2 = cab.cfopCabec2;
    c.descontoVlr = vk.descontoVlr;
    c.percInssRetido = f.totais.PercInss;
    c.obsLivroFiscal = f.ObsLivroFiscal.trimmed();
    c.anotacoes = f.Anotacoes;
    for (std::size_t n = 0; n < 4; ++n) {
        c.campoLivreTexto[n] = f.CampoLivre[n].trimmed();
        c.campoLivreNumero[n] = shell::FValorDigitado(f.CampoLivre[n + 4]);
    }
    c.campoLivre9 = dataDoTexto(f.CampoLivre[8]);
    return c;
}

// A single invoice whose items dispense another ICMS than the form's takes theirs, and is checked
// again against what pays it.
void ajustaIcmsDispensado(ModeloFatura &f, const EstadoFaturamento &e, const ParametrosExecucao &p,
                          const EntradaReceberFatura &er, const TotaisItensNota &tot)
{
    const Decimal novo = tot.icmsReduzido;
    f.totais.ValorNotaFiscal = f.totais.ValorNotaFiscal + f.totais.ValorIcmsDispensado - novo;
    f.totais.ValorIcmsDispensado = novo;
    QStringList dadosAdic;
    for (const QString &l : f.textos.DadosAdic)
        if (!l.startsWith(S("ICMS dispensado: R$")))
            dadosAdic << l;
    dadosAdic << kPrefixoIcmsDispensado + shell::formataMascara(S("0.00"), novo);
    f.textos.DadosAdic = dadosAdic;
    ConferenciaNotaUnica cn;
    cn.parcelasConferem =
        !(er.codPrazo.isEmpty() && f.Codigo.trimmed().isEmpty() && f.VlrDinheiro.zero() &&
          f.VlrCheque.zero() && f.cheques.cheques[0].valor.zero() && !e.notaComplemento && p.geraRec &&
          shell::FArredonda(2, f.parcelasInformadas.valorParcelasInformadas) !=
              shell::FArredonda(2, f.totais.ValorNotaFiscal));
    cn.bancoSemPrazo = !f.cheques.codBanco.trimmed().isEmpty() && er.codPrazo.isEmpty();
    cn.valorNota = f.totais.ValorNotaFiscal;
    cn.valorPago = f.cheques.soma() + f.ValorReceberImportado + f.VlrConvenio + f.VlrDinheiro;
    if (const shell::Recusa r = FConfereNotaUnica(cn))
        throw shell::ErroNegocio(r.texto);
}

// The header's taxes and total from its items; the IPI of an import invoice, over its share of the
// typed duty.
void totalizaNota(CabecalhoNota &c, ModeloFatura &f, const EstadoFaturamento &e, const ParametrosExecucao &p,
                  const EntradaReceberFatura &er, const PlanoNotas &pl, const BaseNotas &b, std::size_t k,
                  const ValoresCabecalhoNota &vk, const FreteNota &frete, const ContextoItemNota &ctx,
                  const TotaisItensNota &tot, const Decimal &impostoImportDaNota)
{
    const ParametrosFatura &par = f.parametros();
    const OperacaoFatura &op = f.operacao().fatura;
    const CabecalhoNf &cab = f.entrada().cabecalho();
    TotalNotaArgs ta;
    ta.decimais = e.decimais;
    ta.outrasDespesas = vk.outrasDespesas;
    ta.seguro = vk.seguro;
    ta.freteNoTotal = frete.noTotal;
    ta.descontoVlr = vk.descontoVlr;
    const bool reduzida =
        op.icmsBaseReduzida && (p.tpOperacao == QLatin1String("2") || p.tpOperacao == QLatin1String("3") ||
                                p.tpOperacao == QLatin1String("4"));
    if (pl.layout.notaUnica && reduzida && f.totais.ValorIcmsDispensado > Decimal() &&
        shell::FArredonda(2, tot.icmsReduzido) != shell::FArredonda(2, f.totais.ValorIcmsDispensado))
        ajustaIcmsDispensado(f, e, p, er, tot);
    ta.icmsDispensado = k == 1 && reduzida ? f.totais.ValorIcmsDispensado : Decimal();
    ta.inssRetido = k == 1 ? f.totais.ValorInssRetido : Decimal();
    ta.descontoPerc = f.totais.DescontoPerc;
    // A purchase return whose taxes are typed: the form's IPI in place of the items'.
    const bool devolucaoImpostos = FDevolucaoComImpostos(op, par);
    ta.devolucaoComImpostos = devolucaoImpostos;
    // Each invoice retains what its own items do.
    const RetencoesItensNota ret = FRetencoesDaNota(tot, par.vlrMinPisCofins, par.aliqIrrf, par.vlrMinimoIrrf,
                                                    f.cliente().optanteSimples, f.cliente().pessoaFJ);
    ta.vlrRetPisCofins = ret.valorRetencoes;
    ta.irrf = ret.irrf;
    ta.issRetido = e.retemIss ? tot.totalIss : Decimal();
    if (ctx.usarIcmLucroProduto)
        ta.totalIcmLucro = c.totalIcmLucro = tot.totalIcmLucro;
    if (b.pesoPorNota)
        c.pesoBruto = c.pesoLiq = tot.peso;
    c.inssRetido = ta.inssRetido;
    c.icmsReduzido = ta.icmsDispensado;
    c.totalIcm = tot.totalIcm;
    c.baseIcm = tot.baseIcm;
    c.totalIpi = tot.totalIpi;
    c.baseIpi = tot.baseIpi;
    c.baseSubsTrib = tot.baseSubsTrib;
    c.totalIcmsSubsTrib = tot.valorSubsTrib;
    c.totalIss = tot.totalIss;
    c.valorIssRetido = ta.issRetido;
    c.baseIss = tot.baseIss;
    c.vlrRetPisCofins = ta.vlrRetPisCofins;
    c.irrf = ta.irrf;
    c.aliqIrrf = ret.aliqIrrf;
    // A complement or a purchase return with typed taxes carries the taxes typed on the form (the ST
    // typed on the items stays theirs); the return's first invoice adds them to its total.
    Decimal digitados;
    if (e.notaComplemento || devolucaoImpostos) {
        c.totalIcm = f.totais.ValorIcm;
        c.baseIcm = f.totais.BaseIcm;
        c.totalIpi = f.totais.ValorIpi;
        if (!op.subsTribManual) {
            c.baseSubsTrib = f.totais.BaseCalcSubsTrib;
            c.totalIcmsSubsTrib = f.totais.IcmsSubsTrib;
        }
        if (k == 1)
            digitados = f.totais.ValorIpi + (op.subsTribManual ? Decimal() : f.totais.IcmsSubsTrib);
    }
    c.totalNf = p.tpOperacao == QLatin1String("C") || p.tpOperacao == QLatin1String("D")
                    ? f.totais.ValorNotaFiscal
                    : FTotalNota(tot, ta) + (devolucaoImpostos ? digitados : Decimal());
    EntradaIpiImportacao ipiImp;
    ipiImp.cfopImportacao = b.cfopImportacao;
    ipiImp.notaImportacao = FNotaImportacao(cab.cfopCabec, cab.cfopCabec2);
    ipiImp.codigoBaseIcmsImportacao = par.codigoBaseIcmsImportacao;
    ipiImp.ipiImport = f.IPIImport;
    ipiImp.impostoImport = impostoImportDaNota;
    ipiImp.valorImportacao = tot.valorImportacao;
    ipiImp.frete = k == 1 ? FValorFreteNF(f.totais) : Decimal();
    ipiImp.seguro = vk.seguro;
    if (const std::optional<IpiImportacao> ipi = FIpiImportacao(ipiImp)) {
        c.baseIpi = ipi->base;
        c.totalIpi = ipi->total;
    }
    c.encForaNF = impostoImportDaNota;
}

// The shares of import invoice k (the last when `ultima`) of the order's expenses and typed duty, by its
// items' value; the earlier invoices' shares are in `rateio`.
DespesasImportacao despesasDaNota(const ModeloFatura &f, const EstadoFaturamento &e,
                                  const TotaisItensNota &tot, RateioImportacao &rateio, bool ultima)
{
    rateio.doForm = {f.totais.Frete, f.totais.Seguro, f.totais.OutrasDespesas, f.ImpostoImport};
    rateio.totalPedido = f.TotalPedidoNF;
    rateio.itensNota = tot.valorImportacao;
    rateio.ultima = ultima;
    return FDespesasDaNotaImportacao(rateio, e.decimais);
}

// An import invoice takes its share of the order's freight, insurance and expenses by its items'
// value (or all of them when the ICMS base is grossed up over the order).
void rateiaImportacao(CabecalhoNota &c, const ModeloFatura &f, const TotaisItensNota &tot,
                      const DespesasImportacao &d, RateioImportacao &rateio)
{
    const ParametrosFatura &par = f.parametros();
    rateio.anteriores.impostoImport += d.impostoImport;
    if (!par.calcBaseIcmsImportacao && !f.sessao().variante(S("VarianteImportacaoSemRateioDespesas"))) {
        c.frete = d.frete;
        c.seguro = d.seguro;
        c.outrasDespesas = d.outrasDespesas;
        c.totalNf = FValorNotaImportacao(c.totalIpi, d, tot.valorImportacao, Decimal());
        rateio.anteriores.frete += d.frete;
        rateio.anteriores.seguro += d.seguro;
        rateio.anteriores.outrasDespesas += d.outrasDespesas;
        rateio.itensAnteriores += tot.valorImportacao;
    } else if (par.calcBaseIcmsImportacao) {
        c.frete = f.totais.Frete;
        c.seguro = f.totais.Seguro;
        c.outrasDespesas = f.totais.OutrasDespesas;
        c.totalNf += tot.totalIcm;
    }
}

// The invoice's rows besides its header and items: the quote exported, transport, recipient,
// serials and the entry's costs.
void gravaAnexosDaNota(db::Conexao &cx, db::Conexao &nf, const ModeloFatura &f, const EstadoFaturamento &e,
                       const ParametrosExecucao &p, const PedidoExecucao &ped, const PlanoNotas &pl,
                       std::size_t k, const QString &numero, const CabecalhoNota &c,
                       const ValoresCabecalhoNota &vk, const TotaisItensNota &tot, const Decimal &ipiDaNota,
                       const CustosNota &custos, PassosFatura &passos)
{
    // The quote the order came from is marked as exported to this invoice.
    if (!f.CodOrc.trimmed().isEmpty())
        cx.executar(S("UPDATE ORCCABE SET TIPOPEDIDOEXP = 'NF', CODPEDIDOEXP = :N WHERE CODEMPRESA = :E "
                      "AND CODORC = :O"),
                    {{S("N"), numero},
                     {S("E"), f.CodEmpresaOrc.trimmed().isEmpty() ? ped.empresa : f.CodEmpresaOrc.trimmed()},
                     {S("O"), f.CodOrc.trimmed()}});

    TransporteNota tr;
    tr.codTransp = f.CodTranspt;
    tr.qtdVolumes = vk.qtdVolumes;
    tr.pesoBruto = c.pesoBruto;
    tr.pesoLiq = c.pesoLiq;
    tr.especie = vk.especie;
    tr.placa = f.Placa;
    tr.ufPlaca = f.UFVeiculo;
    PGravaTranspNF(nf, ped.empresa, numero, e.serie, tr);
    passos.complementoDaNota(cx, f, numero, e.serie);
    if (pl.layout.imprimeSeries)
        for (int idx : pl.notas[k - 1])
            if (!pl.series[std::size_t(idx)].isEmpty())
                PGravaSeriesDescricao(cx, ped.empresa, S("51"), ped.pedido,
                                      pl.itens()[std::size_t(idx)].codProd, pl.series[std::size_t(idx)]);
    if (p.tpOperacao == QLatin1String("A") && p.gravaCusto)
        PGravaCusto(cx, f.sessao(), custos, c.frete, c.outrasDespesas, c.seguro, tot.valorImportacao,
                    ipiDaNota, PedidoDiario{ped.empresa, S("51"), ped.pedido});
}

// Invoice k: its number, items, header and rows, and its receivables when each invoice has its own.
void gravaNota(std::size_t k, db::Conexao &cx, db::Conexao &nf, db::Transacao &tnf, ModeloFatura &f,
               EstadoFaturamento &e, const ParametrosExecucao &p, const PedidoExecucao &ped,
               const PlanoNotas &pl, const BaseNotas &b, EntradaReceberFatura &er, AcumuladoNotas &acc,
               PassosFatura &passos)
{
    const shell::Sessao &s = f.sessao();
    const ParametrosFatura &par = f.parametros();
    const OperacaoFatura &op = f.operacao().fatura;
    acc.custos.limpa();
    const QString numero = FProximoNumeroNF(tnf, pl.ctxNum);
    if (FSaltoNumeracaoNF(tnf, s, pl.ctxNum, numero, e.serie, ped.cliente, e.saltoLiberado))
        throw shell::ErroNegocio(kMsgSaltoNumeracaoRecusado);
    const QString numOrd = shell::FProximoNumOrd(cx);
    if (k == 1) {
        e.primeiraNota = numero;
        f.NumNotaFiscal = numero;
        if (p.tipoNumRec == QLatin1String("N"))
            f.CodDocto = FCodDoctoNF(p.tipoDoctoNf, p.tipoDoctoNfS, p.tpOperacao, numero);
        er.codDocto = f.CodDocto;
    }
    const ValoresCabecalhoNota vk = FValoresCabecalhoDaNota(int(k), b.doForm);
    const FreteNota frete = FFreteDaNota(int(k), tipoFrete(f.totais), f.totais.Frete,
                                         par.somarFreteCifTotalNF, op.freteIncideIcms);

    ContextoItemNota ctx = contextoItem(f, e, p, b, ped.empresa, numero, k, vk, frete);
    TotaisItensNota tot;
    const std::vector<ItemNota> itensNota = calculaItensDaNota(cx, f, p, ped, pl, k, ctx, tot, acc.custos);

    CabecalhoNota c = cabecalhoDaNota(f, e, p, ped, numero, vk);
    const DespesasImportacao despesas =
        b.cfopImportacao ? despesasDaNota(f, e, tot, acc.rateioImportacao, k == pl.notas.size())
                         : DespesasImportacao{};
    totalizaNota(c, f, e, p, er, pl, b, k, vk, frete, ctx, tot,
                 b.cfopImportacao ? despesas.impostoImport : f.ImpostoImport);
    if (ctx.usarIcmLucroProduto)
        acc.icmLucro += tot.totalIcmLucro;
    // Each invoice of an import takes the declaration of its own items: the duty its NF-e declares is in
    // its value, as vNF is the sum of its parts, and the order's duty is the invoices' whatever the split.
    EntradaDeclaracaoNota di;
    if (b.cfopImportacao) {
        rateiaImportacao(c, f, tot, despesas, acc.rateioImportacao);
        di = declaracaoDaNota(f, e, ped.empresa, numero, pl.itensDaNota(k));
        if (di.info)
            c.totalNf += FImpostoImportacaoDaNota(di, produtosDaDeclaracao(*di.info));
    }
    const Decimal ipiDaNota = c.totalIpi;
    // An NF-e that does not show the IPI keeps it out of its header only.
    if (f.EmiteNFe && op.ipiNaoDestaca)
        c.totalIpi = Decimal();
    PGravaNotaSaida(nf, c, itensNota, b.integra);
    gravaAnexosDaNota(cx, nf, f, e, p, ped, pl, k, numero, c, vk, tot, ipiDaNota, acc.custos, passos);
    if (di.info)
        PGravaDeclaracaoImportacao(nf, di);

    NotaReceber nr;
    nr.numNF = numero;
    nr.serie = e.serie;
    nr.numOrd = numOrd;
    nr.totalNF = c.totalNf;
    nr.iss = tot.totalIss;
    nr.irrf = c.irrf;
    nr.vlrRetPisCofins = c.vlrRetPisCofins;
    if (b.porNota) {
        if (acc.parcelasNotas.empty() && pl.notas.size() > 1)
            acc.parcelasNotas =
                FParcelasPorNota(f.parcelasInformadas, std::vector<Decimal>(pl.notas.size(), c.totalNf));
        nr.parcelas = acc.parcelasNotas.empty() ? f.parcelasInformadas : acc.parcelasNotas[k - 1];
        er.numOrd = numOrd;
        const ResultadoReceber rr = PGeraReceberNota(nf, s, er, nr);
        e.receberGerado = e.receberGerado || rr.gerou;
    }
    acc.ultimaNota = nr;
    acc.importacao = acc.importacao || b.cfopImportacao;
    acc.totalNotas += c.totalNf;
    e.notas << numero;
    e.numOrds << numOrd;
    e.numOrd = numOrd;
    acc.totalItens += tot.totalItens;
    if (tipoFrete(f.totais) == 2 || tipoFrete(f.totais) == 3) {
        acc.baseFreteSt += c.baseSubsTrib;
        acc.valorFreteSt += c.totalIcmsSubsTrib;
    }
}

// After the last invoice: the single invoice's forms counted, the freight's ST on the first invoice,
// the ST taken off when the operation does not show it.
void fechaNotas(db::Conexao &cx, db::Conexao &nf, const ModeloFatura &f, const EstadoFaturamento &e,
                const ParametrosExecucao &p, const PlanoNotas &pl, const AcumuladoNotas &acc,
                const QString &empresa)
{
    const ParametrosFatura &par = f.parametros();
    const OperacaoFatura &op = f.operacao().fatura;
    if (pl.layout.notaUnica)
        PGravaNumFormulario(cx, p.numFormulario + pl.paginasNotaUnica);
    if (par.subsTribSaida && !e.notaComplemento && !op.subsTribManual) {
        SubsTribFreteArgs a;
        a.codEmpresa = empresa;
        a.primeiraNota = e.primeiraNota;
        a.serie = e.serie;
        a.decimais = e.decimais;
        a.baseFreteSt = acc.baseFreteSt;
        a.valorFreteSt = acc.valorFreteSt;
        a.totalItensRun = acc.totalItens;
        a.baseCalcSubsTribForm = f.totais.BaseCalcSubsTrib;
        a.icmsSubsTribForm = f.totais.IcmsSubsTrib;
        a.emiteNFe = f.EmiteNFe;
        PSubsTribFretePrimeiraNota(nf, a);
    }
    if (op.stNaoDestaca)
        PZeraSTNota(nf, empresa, e.primeiraNota, e.serie);
}

// The invoices of a printed invoicing, each numbered and written in turn.
AcumuladoNotas gravaNotas(db::Conexao &cx, db::Conexao &nf, db::Transacao &tnf, ModeloFatura &f,
                          EstadoFaturamento &e, const ParametrosExecucao &p, const PedidoExecucao &ped,
                          const std::vector<ItemPedidoNota> &simples, Produtos &produtos,
                          EntradaReceberFatura &er, PassosFatura &passos,
                          const std::function<void(db::Conexao &, int)> &aposNota)
{
    const PlanoNotas pl = planejaNotas(cx, nf, f, e, p, ped, simples, produtos);

    AcumuladoNotas acc;
    acc.custos.dimensiona(
        std::max(1, std::max(pl.ln.linhasItens, int(pl.itens().size() + pl.porTipo.servicos.size())) +
                        pl.ln.linhasServico));
    BaseNotas b;
    for (const ItemPedidoNota *i : pl.itensDaNota(1))
        b.totalRateio +=
            shell::FValorItemIPI(i->quantidade, i->precoUnit, i->descontoVlr, Decimal(), i->aliqIpi);
    b.cfopImportacao = p.tpOperacao == QLatin1String("A") && p.nop.trimmed().startsWith(QLatin1Char('3'));
    b.pesoPorNota = f.parametrosAbertura().pesoBloqueado;
    b.aliqEstadoCliente = FAliquotaEstado(cx, f.cliente().estado);
    b.doForm = {f.totais.OutrasDespesas, f.totais.Seguro, f.totais.DescontoVlr, f.QtdVolumes, QString()};
    b.integra = f.sessao().UsarIntegracao && p.integraNfSaida;
    b.porNota = FCaminhoReceber(er) == CaminhoReceber::PorNota;

    for (std::size_t k = 1; k <= pl.notas.size(); ++k) {
        gravaNota(k, cx, nf, tnf, f, e, p, ped, pl, b, er, acc, passos);
        if (aposNota)
            aposNota(nf, int(k));
    }
    fechaNotas(cx, nf, f, e, p, pl, acc, ped.empresa);
    return acc;
}

// The order invoiced, its values as the form left them (the earlier ones journalled).
void fechaPedido(db::Conexao &cx, const ModeloFatura &f, const PedidoExecucao &ped, const QDate &dataFatura)
{
    const shell::Sessao &s = f.sessao();
    const QString &empresa = ped.empresa, &pedido = ped.pedido;
    const PedidoDiario pd{empresa, S("51"), pedido};
    const ChaveDiario chave{{S("CODEMPRESA"), empresa}, {S("TIPOPEDIDO"), S("51")}, {S("CODPEDIDO"), pedido}};
    PRegistraValoresAnteriores(cx, s, pd, S("PEDIDOC"), chave,
                               {S("DESCONTOPERC"), S("DESCONTOVLR"), S("FRETE"), S("TIPOFRETE"),
                                S("OUTRASDESPESAS"), S("SEGURO"), S("DATAENTREGA"), S("HORAENTREGA"),
                                S("DESCPERMUTA"), S("DESCFINANCEIRO"), S("FATURADO"), S("DATAFATURA")});
    const Decimal permuta =
        cx.consultar(S("SELECT COALESCE(SUM(VALORUSADO), 0) AS V FROM CTPERMU WHERE CODEMPRESA = :E AND "
                       "TIPOPEDIDO = '51' AND CODPEDIDO = :P"),
                     {{S("E"), empresa}, {S("P"), pedido}})
            .primeira()
            .decimal(u"V");
    const std::optional<QDate> entrega = dataDoTexto(f.DataEntrega);
    const QString hora = f.HoraEntrega.trimmed() == QLatin1String(":") ? QString() : f.HoraEntrega.trimmed();
    const db::EscopoTransacao escopo(cx, S("gravaUmaVez"));
    pedidos::FAltera(escopo, pedidos::Tabela::Cabecalho, {empresa, S("51"), pedido},
                     {{S("DESCONTOPERC"), f.totais.DescontoPerc},
                      {S("DESCONTOVLR"), f.totais.DescontoVlr},
                      {S("FRETE"), f.totais.Frete},
                      {S("TIPOFRETE"), QString::number(tipoFrete(f.totais))},
                      {S("OUTRASDESPESAS"), f.totais.OutrasDespesas},
                      {S("SEGURO"), f.totais.Seguro},
                      {S("DESCPERMUTA"), permuta},
                      {S("DESCFINANCEIRO"), f.DescRec},
                      {S("FATURADO"), S("S")},
                      {S("DATAFATURA"), dataFatura}});
    // Blank delivery values clear the order's on an invoice; without one only typed ones are written.
    db::Valor valorEntrega, valorHora;
    if (entrega)
        valorEntrega = *entrega;
    if (!hora.isEmpty())
        valorHora = hora;
    if (f.Imprimir || entrega.has_value())
        pedidos::FAltera(escopo, pedidos::Tabela::Cabecalho, {empresa, S("51"), pedido},
                         {{S("DATAENTREGA"), valorEntrega}, {S("HORAENTREGA"), valorHora}});
}

// The receivables of the order (per invoice they were written with each); what the invoices added to
// the form's value (the ICMS on profit, an import's own valuation) is paid too.
void geraReceberPedido(db::Conexao &nf, const ModeloFatura &f, EstadoFaturamento &e, EntradaReceberFatura &er,
                       const Decimal &acrescimo, const std::optional<NotaReceber> &ultimaNota)
{
    const shell::Sessao &s = f.sessao();
    er.numOrd = e.numOrd;
    er.valorNotaFiscal = f.totais.ValorNotaFiscal + acrescimo;
    er.receberDaDevolucao = e.devolucaoGerada;
    const ResultadoReceber rr =
        f.Imprimir ? PGeraReceberPedido(nf, s, er, ultimaNota) : PGeraReceberSemNota(nf, s, er);
    e.receberGerado = e.receberGerado || rr.gerou;
    // The due dates a printed invoice shows where no receivable is stored (ImpVenctoNfSemCR).
    if (f.Imprimir)
        e.vencimentosSemReceber = FVencimentosSemReceber(nf, s, er);
}

// Accounting that cannot be made (a closed period, a formula, an account) does not stop the
// invoicing: its entries are dropped, the clerk is told why and the invoice keeps no entries' number,
// which tells it from those posted. A lock conflict still runs the whole
// unit again.
void geraContabil(db::Conexao &cx, const ModeloFatura &f, EstadoFaturamento &e, const PedidoExecucao &ped,
                  const QDate &dtEmissao)
{
    EntradaContabilFatura ec;
    ec.codEmpresa = ped.empresa;
    ec.codPedido = ped.pedido;
    ec.codCliente = ped.cliente;
    ec.codOper = f.entrada().cabecalho().operacao.texto.trimmed();
    ec.geraCtb = true;
    ec.dtEmissao = dtEmissao;
    if (!e.notas.isEmpty()) {
        ec.numNF = e.notas.last();
        ec.serie = e.serie;
    }
    cx.executar(S("SAVEPOINT CONTABILFATURA"));
    const auto desfaz = [&](const QString &texto) {
        cx.executar(S("ROLLBACK TO SAVEPOINT CONTABILFATURA"));
        e.avisos.push_back({shell::TipoMensagem::Erro, texto});
    };
    try {
        FGerarContabil(cx, f.sessao(), ec);
        cx.executar(S("RELEASE SAVEPOINT CONTABILFATURA"));
    } catch (const shell::ErroNegocio &erro) {
        desfaz(erro.texto());
    } catch (const db::ErroDeadlock &) {
        throw;
    } catch (const db::ErroConexao &) {
        throw;
    } catch (const db::ErroBanco &erro) {
        desfaz(kMsgFalhaContabilNF + erro.mensagem());
    }
}

void geraCaixa(db::Conexao &cx, const ModeloFatura &f, EstadoFaturamento &e, const ParametrosExecucao &p,
               const PedidoExecucao &ped, const QString &codPrazo, const Decimal &acrescimo)
{
    EntradaCaixaFatura caixa;
    caixa.codEmpresa = ped.empresa;
    caixa.codPedido = ped.pedido;
    caixa.dtEmissao = f.Dt_Emissao;
    caixa.numNotaFiscal = e.notas.isEmpty() ? QString() : e.notas.last();
    caixa.imprimir = f.Imprimir;
    caixa.intCxa = p.intCxa;
    caixa.gerarLivroCaixaHabilitado = f.habilita.gerarLivroCaixa;
    caixa.gerarLivroCaixaMarcado = f.GerarLivroCaixa;
    caixa.geraRec = p.geraRec;
    caixa.codPrazo = codPrazo;
    caixa.valorNotaFiscal = f.totais.ValorNotaFiscal + acrescimo;
    caixa.retencoes = f.retencoes.ValorRetencoes;
    caixa.iss = f.retencoes.ValorIss;
    caixa.clienteRetemIss = e.retemIss;
    caixa.vlrDinheiro = f.VlrDinheiro;
    caixa.dinheiroHabilitado = f.habilita.pagamentos;
    caixa.contaCxa = f.ContaCxa;
    caixa.parametros = FCarregaParametrosCaixaFatura(cx);
    const ResultadoCaixaFatura r = PGeraCaixaFatura(cx, f.sessao(), caixa);
    e.avisos.insert(e.avisos.end(), r.avisos.begin(), r.avisos.end());
}

// The last invoice's NF-e row: the invoice a complement complements.
void gravaComplementosNFe(db::Conexao &nf, const ModeloFatura &f, const EstadoFaturamento &e,
                          const QString &empresa)
{
    if (!e.notas.isEmpty() && f.habilita.notaComplemento && !f.NotaComplemento.trimmed().isEmpty())
        nf.executar(
            S("UPDATE OR INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, NUMNFORIGCOMPL) VALUES (:E, :N, "
              ":S, :O) MATCHING (CODEMPRESA, NUMNF, SERIE)"),
            {{S("E"), empresa},
             {S("N"), e.notas.last()},
             {S("S"), e.serie},
             {S("O"), f.NotaComplemento.trimmed()}});
}

} // namespace

void ExecucaoFaturamento::gravaUmaVez(ModeloFatura &f, EstadoFaturamento &e, db::Conexao &nf)
{
    db::Conexao &cx = f.conexao();
    const shell::Sessao &s = f.sessao();
    const CabecalhoNf &cab = f.entrada().cabecalho();
    const ParametrosExecucao &p = e.parametros;
    const PedidoExecucao ped{s.CodEmpresaAtual, cab.pedido.texto.trimmed(), cab.cliente.texto.trimmed()};

    reiniciaTentativa(e, f.SerieNF);
    db::Transacao tnf(nf); // joins the unit's transaction

    const EntradaEstoqueFatura est = entradaEstoque(f, p, ped);
    const std::vector<ItemPedidoNota> simples = FItensPedidoNota(cx, ped.empresa, S("51"), ped.pedido);
    std::vector<ItemEstoqueFatura> itensEst;
    for (const ItemPedidoNota &i : simples)
        itensEst.push_back(itemEstoque(i));
    travaEstoqueESeries(cx, nf, tnf, s, p, e, est, itensEst, ped);
    gravaCheques(cx, s, f, ped);
    liquidaDevolucao(cx, s, f, p, e);

    Produtos produtos(cx);
    gravaMovimentosItens(cx, nf, s, f, p, est, simples, itensEst, produtos, ped);

    EntradaReceberFatura er = entradaReceber(cx, s, f, p, e, ped);
    if (er.parametros.geraReceberBaseCfop)
        PSeparaItensSemReceber(cx, ped.empresa, S("51"), ped.pedido);

    AcumuladoNotas notas;
    if (f.Imprimir)
        notas = gravaNotas(cx, nf, tnf, f, e, p, ped, simples, produtos, er, m_passos, aposNota);
    else
        e.numOrd = shell::FProximoNumOrd(cx);

    fechaPedido(cx, f, ped, er.dtEmissao);
    const Decimal acrescimo = notas.importacao ? notas.totalNotas - f.totais.ValorNotaFiscal : notas.icmLucro;
    geraReceberPedido(nf, f, e, er, acrescimo, notas.ultimaNota);
    if (p.geraCtb)
        geraContabil(cx, f, e, ped, er.dtEmissao);
    geraCaixa(cx, f, e, p, ped, er.codPrazo, acrescimo);
    gravaComplementosNFe(nf, f, e, ped.empresa);
}

} // namespace faturamento
