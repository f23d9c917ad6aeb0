// The invoicing's transaction: the stock of the order's items, then its invoices (numbers, headers,
// items, transport, costs, receivables of each) or, with printing off, the order closed as a sale
// without invoice; the order's status and receivables last. Runs whole again after a lock conflict,
// so it starts from its inputs every time.
#include "billing/invoicing/InvoicingRun.h"

#include "billing/invoicing/CargaAbertura.h"
#include "billing/invoicing/ColunasLidas.h"
#include "billing/invoicing/ConsignacaoFatura.h"
#include "billing/invoicing/ContabilFatura.h"
#include "billing/invoicing/DiarioFatura.h"
#include "billing/invoicing/EstoqueFatura.h"
#include "billing/invoicing/GravacaoNota.h"
#include "billing/invoicing/ImportacaoFatura.h"
#include "billing/invoicing/ItensPedidoNota.h"
#include "billing/invoicing/LayoutNota.h"
#include "billing/invoicing/LinhasNota.h"
#include "billing/invoicing/NumeroNota.h"
#include "billing/invoicing/ReceberFatura.h"
#include "billing/invoicing/RetencoesNota.h"
#include "billing/invoicing/SeriesNota.h"
#include "billing/invoicing/TransporteNota.h"
#include "billing/orderentry/LotesEntrada.h"
#include "orders/Pedidos.h"
#include "products/Produto.h"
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
struct ProdutoRun
{
    bool controleLote = false, servico = false;
    QString descricao;
};

class Produtos
{
public:
    explicit Produtos(db::Conexao &cx) : m_cx(cx) {}
    const ProdutoRun &operator[](const QString &codProd)
    {
        auto it = m_lidos.find(codProd);
        if (it != m_lidos.end())
            return it->second;
        ProdutoRun p;
        if (const std::optional<produtos::Produto> l = produtos::FLeProduto(m_cx, codProd)) {
            p.controleLote = l->controleLote.trimmed().toUpper() == QLatin1String("S");
            p.servico = l->tipoProd.trimmed().toUpper() == QLatin1String("S");
            p.descricao = l->descricao.trimmed();
        }
        return m_lidos.emplace(codProd, p).first->second;
    }

private:
    db::Conexao &m_cx;
    std::map<QString, ProdutoRun> m_lidos;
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

const ItemFatura *itemDoModelo(const Invoicing &f, const QString &codProd)
{
    for (const ItemFatura &i : f.itens())
        if (i.codProd == codProd)
            return &i;
    return nullptr;
}

} // namespace

void InvoicingRun::gravaUmaVez(Invoicing &f, EstadoFaturamento &e, db::Conexao &nf)
{
    db::Conexao &cx = f.conexao();
    const shell::Sessao &s = f.sessao();
    const CabecalhoNf &cab = f.entrada().cabecalho();
    const ParametrosRun &p = e.parametros;
    const ParametrosFatura &par = f.parametros();
    const OperacaoFatura &op = f.operacao().fatura;
    const QString empresa = s.CodEmpresaAtual, pedido = cab.pedido.texto.trimmed(),
                  cliente = cab.cliente.texto.trimmed();
    const bool entradaOuDevolucao = p.tpOperacao == QLatin1String("A") || p.devVenda;

    // Every try starts again from the inputs.
    e.notas.clear();
    e.numOrds.clear();
    e.primeiraNota.clear();
    e.numOrd.clear();
    e.devolucaoGerada = false;
    e.receberGerado = false;
    e.avisos.clear();
    e.serie = f.SerieNF;

    db::Transacao tnf(nf); // joins the unit's transaction

    EntradaEstoqueFatura est;
    est.codEmpresa = empresa;
    est.codCliente = cliente;
    est.codPedido = pedido;
    est.numOrdem = f.NumOrdem.trimmed().isEmpty() ? pedido : f.NumOrdem.trimmed();
    est.dtMovimento = FDataBaixaEstoque(p.tipoBaixaEstDigEmNF, cab.data.texto, f.Dt_Emissao);
    est.descontoPerc = f.totais.DescontoPerc;
    est.atualEst = p.atualEst;
    est.tpOperacao = p.tpOperacao;
    est.devVenda = p.devVenda;
    est.baixaEstoqueNFAuto = p.baixaEstoqueNFAuto;
    est.controleSerie = p.controleSerie;
    est.codPedidoDevol = cab.codPedidoDevol.texto;
    est.tipoPedidoDevol = cab.tipoPedidoDevol.texto;

    const std::vector<ItemPedidoNota> simples = FItensPedidoNota(cx, empresa, S("51"), pedido);
    std::vector<ItemEstoqueFatura> itensEst;
    for (const ItemPedidoNota &i : simples)
        itensEst.push_back(itemEstoque(i));
    // The grades first, in the one order every writer of stock takes them.
    if (p.atualEst)
        PTravaEstoqueFatura(nf, s, est, itensEst);
    if (!e.numeroSerieD.isEmpty())
        PAplicaNumeroSerieD(tnf, empresa, e.numeroSerieD);
    if (p.controleSerie && p.atualEst && !entradaOuDevolucao)
        PBaixaSeriesReservadas(cx, s, pedido, cliente);
    {
        EntradaChequesFatura ec;
        ec.codEmpresa = empresa;
        ec.codCliente = cliente;
        ec.codPedido = pedido;
        ec.dtEmissao = f.Dt_Emissao;
        ec.cheques = f.cheques;
        PGravaChequesPreDatados(cx, s, ec);
    }
    // A return settles the returned sale's receivables (or gives a credit) and the purchase's payables.
    if (e.respostasDevolucao) {
        const EntradaDevolucao ed = FEntradaDevolucao(f, p);
        for (const bool venda : {true, false}) {
            if (venda ? !p.devVenda : !(p.devCmp && p.abateFinanceiroDevolucaoNF))
                continue;
            const ResultadoDevolucaoFatura rd =
                venda ? PGerarReceberDevol(cx, s, ed, *e.respostasDevolucao)
                      : PGerarDescontoPagarDevol(cx, s, ed, *e.respostasDevolucao);
            e.devolucaoGerada = e.devolucaoGerada || (venda && rd.gerada);
            e.avisos.insert(e.avisos.end(), rd.avisos.begin(), rd.avisos.end());
        }
    }

    // The stock, lot, exchange and consignment movements of every item, before any number is drawn.
    Produtos produtos(cx);
    OperacaoConsignacaoFatura consig;
    consig.saidConsig = p.saidConsig;
    consig.devConsig = p.devConsig;
    consig.faturamentoConsignacao = p.faturamentoConsignacao;
    consig.devConsigNaoVend = p.devConsigNaoVend;
    consig.imprimir = f.Imprimir;
    consig.controleLote = p.controleLote;
    const std::optional<QDate> dataPedido = dataDoTexto(cab.data.texto);
    for (std::size_t n = 0; n < simples.size(); ++n) {
        const ItemPedidoNota &i = simples[n];
        const ProdutoRun &prod = produtos[i.codProd];
        PBaixaEstoqueItem(nf, s, est, itensEst[n]);
        if (p.atualEst && p.controleLote && prod.controleLote && !prod.servico) {
            if (p.tpOperacao == QLatin1String("A") && !f.cliente().codFornec.trimmed().isEmpty())
                PGravaLoteEntrada(cx, empresa, S("51"), i.precoUnit, dataPedido.value_or(QDate()),
                                  f.cliente().codFornec, i.codProd, pedido);
            else if (!p.faturamentoConsignacao)
                PGravaLoteMovBaixa(cx, empresa, S("51"), pedido, i.codProd, cliente,
                                   dataPedido.value_or(QDate()), p.saidConsig);
        }
        if (p.atualEst)
            PGravaMvGeral_Permuta(nf, s, est, i.codProd);
        ItemConsignacaoFatura ic;
        ic.codEmpresa = empresa;
        ic.codPedido = pedido;
        ic.codCliente = cliente;
        ic.codFornecCliente = f.cliente().codFornec;
        ic.codProd = i.codProd;
        ic.codGrade = itensEst[n].codGrade;
        ic.quantidade = i.qtdeUnidPadrao.zero() ? i.quantidade : i.qtdeUnidPadrao;
        ic.produtoControlaLote = prod.controleLote;
        PGravaConsignacao(cx, s, consig, ic);
    }

    EntradaReceberFatura er;
    er.codEmpresa = empresa;
    er.codPedido = pedido;
    er.codCliente = cliente;
    er.codPrazo = cab.prazo.texto.trimmed();
    er.codOper = cab.operacao.texto.trimmed();
    er.codVendedor = cab.vendedor.texto.trimmed();
    if (!f.CodMoeda.trimmed().isEmpty())
        er.codMoeda = f.CodMoeda.trimmed();
    er.contaCxa = f.ContaCxa;
    er.codProj = cab.projeto.texto.trimmed().toInt();
    er.codDocto = f.CodDocto;
    er.dtEmissao = dataDoTexto(f.Dt_Emissao).value_or(s.dataMovimento());
    er.dataEntrega = dataDoTexto(f.DataEntrega).value_or(QDate());
    er.geraRec = p.geraRec;
    er.imprimir = f.Imprimir;
    er.vlrCheque = f.VlrCheque;
    er.valorNotaFiscal = f.totais.ValorNotaFiscal;
    // The invoices' ICMS on profit, added to what the order pays once they are written (kept apart from
    // the form's value so that a run started again after a deadlock adds it once).
    Decimal icmLucroRun;
    er.vlrRetPisCofins = f.retencoes.ValorRetencoes;
    er.irrf = f.retencoes.ValorIrrf;
    er.iss = f.retencoes.ValorIss;
    er.clienteRetemIss = e.retemIss;
    er.valorPermuta = f.ValorPermuta;
    er.vlrConvenio = f.VlrConvenio;
    er.codigoConvenio = f.Codigo;
    er.serieD = f.serieD;
    er.parcelas = f.parcelasInformadas;
    er.parametros = FCarregaParametrosReceber(cx, s);
    if (er.parametros.geraReceberBaseCfop)
        PSeparaItensSemReceber(cx, empresa, S("51"), pedido);

    std::optional<NotaReceber> ultimaNota;
    if (f.Imprimir) {
        // The printed lines of the items, and the invoices they fill.
        const LayoutItensNota layout = FCarregaLayoutItensNota(cx, f.tabelaLayout, empresa);
        const LinhasDaNota ln = FLinhasDaNota(layout, int(f.textos.Observacao.size()), f.EmiteNFe);
        if (ln.recusa.recusada())
            throw shell::ErroNegocio(ln.recusa.texto);
        const ContextoNumeracaoNF ctxNum = [&] {
            ContextoNumeracaoNF c;
            c.codEmpresa = empresa;
            c.tabelaLayout = f.tabelaLayout;
            c.emiteNFSe = f.EmiteNFSe;
            c.usaGerador = !f.EmiteNFSe && FUsaGeradorNumNF(nf);
            return c;
        }();
        if (!ctxNum.usaGerador &&
            nf.consultar(S("SELECT CODEMPRESA FROM NUMERNF WHERE CODEMPRESA = :E"), {{S("E"), empresa}})
                .vazio())
            e.avisos.push_back({shell::TipoMensagem::Erro, kMsgSemNumerNF.arg(empresa)});

        const bool agrupado = !p.gruposAgrupaveis.isEmpty() && p.tpOperacao != QLatin1String("A");
        std::vector<ItemPedidoNota> lidos = agrupado ? PMontaSqlPedidoAgrupado(cx, empresa, S("51"), pedido)
                                            : layout.agrupaGrades
                                                ? FItensGradesAgrupadas(cx, empresa, S("51"), pedido)
                                                : simples;
        // A single invoice subtotalling its ICMS lists its items by tax and rate.
        if (layout.notaUnica && layout.subtotalIcms)
            std::stable_sort(lidos.begin(), lidos.end(),
                             [](const ItemPedidoNota &x, const ItemPedidoNota &y) {
                                 return std::pair(x.codTribut.trimmed(), x.aliqIcm) <
                                        std::pair(y.codTribut.trimmed(), y.aliqIcm);
                             });
        // The services layout writes the goods and the services of each invoice apart.
        const bool comServicos = layout.servicos && !f.EmiteNFe;
        ItensPorTipo porTipo;
        if (comServicos)
            porTipo = FSeparaItensServico(cx, lidos);
        const std::vector<ItemPedidoNota> &itens = comServicos ? porTipo.produtos : lidos;
        const bool proposta = p.orcComProposta && !f.CodOrc.trimmed().isEmpty();

        // The lines each item takes below it: lot, ANVISA data, free description.
        std::map<QString, bool> loteDoProduto;
        if (p.controleLote) {
            const std::vector<bool> comLote =
                FItensComLote(cx, {empresa, S("51"), pedido}, p.tpOperacao == QLatin1String("A"));
            for (std::size_t n = 0; n < comLote.size() && n < simples.size(); ++n)
                loteDoProduto[simples[n].codProd] = loteDoProduto[simples[n].codProd] || comLote[n];
        }
        const std::optional<int> linhaLote =
            p.controleLote ? FLinhaLoteLayout(cx, f.tabelaLayout, empresa) : std::nullopt;
        const auto descricaoItem = [&](const ItemPedidoNota &item) {
            const auto d =
                colunas::linhaUnica(cx,
                                    S("SELECT LINHA1, LINHA2, LINHA3, DESCLIVRE FROM PRDNCAD WHERE "
                                      "CODEMPRESA = :E AND TIPOPEDIDO = '51' AND CODPEDIDO = :P AND "
                                      "CODPROD = :C"),
                                    {{S("E"), empresa}, {S("P"), pedido}, {S("C"), item.codProd}});
            std::optional<DescricaoPrdNCad> prd;
            if (d)
                prd = DescricaoPrdNCad{
                    colunas::texto(&*d, u"LINHA1"), colunas::texto(&*d, u"LINHA2"),
                    colunas::texto(&*d, u"LINHA3"),
                    d->nulo(u"DESCLIVRE") ? std::nullopt : std::optional<QString>(d->texto(u"DESCLIVRE"))};
            return FTextoDescricaoItem(prd, produtos[item.codProd].descricao);
        };
        ContextoSeries cs;
        cs.codEmpresa = empresa;
        cs.codPedido = pedido;
        cs.tpOperacao = p.tpOperacao;
        cs.devVenda = p.devVenda;
        cs.imprimeSeries = layout.imprimeSeries;
        cs.controleSerie = p.controleSerie;
        std::vector<LinhasItemNota> linhas(itens.size());
        std::vector<QString> series(itens.size());
        std::vector<bool> comLoteItens(itens.size()), comAnvisa(itens.size());
        for (std::size_t n = 0; n < itens.size(); ++n) {
            series[n] =
                FTextoSeriesItem(FRetSeries(cx, cs, itens[n].codProd).split(S(" / "), Qt::SkipEmptyParts));
            linhas[n].series = FLinhasSeries(series[n]);
            linhas[n].proposta = proposta;
            ExtrasItemNota ex;
            ex.imprimeLote = linhaLote.value_or(0) > 0;
            ex.temLote = comLoteItens[n] = loteDoProduto[itens[n].codProd];
            ex.usaAnvisa = p.usaAnvisa;
            ex.temAnvisa = comAnvisa[n] = p.usaAnvisa && produtos::FTemDadosAnvisa(cx, itens[n].codProd);
            ex.larguraDescricao = layout.larguraDescricaoAvulsa;
            if (ex.larguraDescricao > 0)
                ex.textoDescricao = descricaoItem(itens[n]);
            linhas[n].extras = FLinhasExtrasItem(ex);
        }

        std::vector<std::vector<int>> notas;
        ContagemNotas contagem;
        contagem.linhasItens = ln.linhasItens;
        if (proposta) {
            // Each invoice takes the quote's descriptions of its items up to 33 lines.
            const QString empresaOrc =
                f.CodEmpresaOrc.trimmed().isEmpty() ? empresa : f.CodEmpresaOrc.trimmed();
            std::map<QString, QString> textos;
            for (const db::Linha &l : cx.consultar(
                     S("SELECT CODPROD, LINHA1, LINHA2, LINHA3, DESCLIVRE FROM PRDNCAD WHERE CODEMPRESA "
                       "= :E AND TIPOPEDIDO = '99' AND CODPEDIDO = :O"),
                     {{S("E"), empresaOrc}, {S("O"), f.CodOrc.trimmed()}})) {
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
            notas = FDistribuiProposta(descricoes);
            contagem.notasPelaDistribuicao = int(notas.size());
        } else {
            notas = FDistribuiItensNotas(linhas, ln.linhasItens, layout.notaUnica);
            // The lot and ANVISA lines recounted on top of the items' own lines.
            std::vector<LinhasItemNota> semLoteAnvisa = linhas;
            for (std::size_t n = 0; n < linhas.size(); ++n)
                semLoteAnvisa[n].extras -=
                    (linhaLote.value_or(0) > 0 && comLoteItens[n] ? 1 : 0) + (comAnvisa[n] ? 1 : 0);
            contagem.linhas = FLinhasDoPedido(semLoteAnvisa);
            int paginas = FPaginasPorLinhas(contagem.linhas, ln.linhasItens);
            if (p.controleLote)
                PCalNumPaginasLote(paginas, ln.linhasItens, contagem.linhas, comLoteItens, linhaLote);
            if (p.usaAnvisa)
                paginas = PCalNumPaginasAnvisa(comAnvisa, ln.linhasItens, contagem.linhas);
            contagem.notasPelaDistribuicao = std::max(int(notas.size()), paginas);
        }
        // The services on their own invoices of the services layout's lines, side by side with the goods.
        std::vector<std::vector<int>> notasServico;
        if (comServicos) {
            std::vector<int> linhasServico;
            for (const ItemPedidoNota &i : porTipo.servicos)
                linhasServico.push_back(FLinhasItemServico(layout.linhasItemServico, descricaoItem(i)));
            notasServico = FDistribuiServicosNotas(linhasServico, ln.linhasServico);
            contagem.notasServico = int(notasServico.size());
            if (!porTipo.servicos.empty() && porTipo.produtos.empty())
                notas.clear();
        }
        contagem.complemento = e.notaComplemento;
        contagem.ajusteEntrada = p.tpOperacao == QLatin1String("A") && p.nfeAjuste == QLatin1String("3");
        contagem.notaUnica = layout.notaUnica;
        const int quantidade = FQuantidadeNotas(contagem);
        if (quantidade == 1 && (notas.size() > 1 || notasServico.size() > 1)) {
            std::vector<int> todas, todosServicos;
            for (const auto &n : notas)
                todas.insert(todas.end(), n.begin(), n.end());
            for (const auto &n : notasServico)
                todosServicos.insert(todosServicos.end(), n.begin(), n.end());
            notas = {todas};
            notasServico = {todosServicos};
        }
        const std::size_t totalNotas = std::max({std::size_t(1), notas.size(), notasServico.size()});
        notas.resize(totalNotas);
        notasServico.resize(totalNotas);

        // The items of invoice k: its goods, then its services.
        const auto itensDaNota = [&](std::size_t k) {
            std::vector<const ItemPedidoNota *> v;
            for (int i : notas[k - 1])
                v.push_back(&itens[std::size_t(i)]);
            for (int i : notasServico[k - 1])
                v.push_back(&porTipo.servicos[std::size_t(i)]);
            return v;
        };
        // A single invoice runs over as many forms as its items fill (a subtotal line before each tax
        // and rate); the form's page of each item.
        std::vector<int> paginaDoItem(itens.size(), 1);
        int paginasNotaUnica = 1;
        if (layout.notaUnica && ln.linhasItens >= 1) {
            std::vector<LinhasItemNota> comSubtotal = linhas;
            for (std::size_t n = 0; layout.subtotalIcms && n < itens.size(); ++n)
                if (n == 0 || itens[n].codTribut.trimmed() != itens[n - 1].codTribut.trimmed() ||
                    itens[n].aliqIcm != itens[n - 1].aliqIcm)
                    ++comSubtotal[n].series;
            const std::vector<std::vector<int>> paginas =
                FDistribuiItensNotas(comSubtotal, ln.linhasItens, false);
            paginasNotaUnica = int(paginas.size());
            for (std::size_t pg = 0; pg < paginas.size(); ++pg)
                for (int i : paginas[pg])
                    paginaDoItem[std::size_t(i)] = int(pg) + 1;
        }

        CustosNota custos;
        custos.dimensiona(std::max(1, std::max(ln.linhasItens, int(itens.size() + porTipo.servicos.size())) +
                                          ln.linhasServico));
        Decimal totalRateio;
        for (const ItemPedidoNota *i : itensDaNota(1))
            totalRateio +=
                shell::FValorItemIPI(i->quantidade, i->precoUnit, i->descontoVlr, Decimal(), i->aliqIpi);
        const bool cfopImportacao =
            p.tpOperacao == QLatin1String("A") && p.nop.trimmed().startsWith(QLatin1Char('3'));
        const bool pesoPorNota = f.parametrosAbertura().pesoBloqueado;
        const std::optional<Decimal> aliqEstadoCliente = FAliquotaEstado(cx, f.cliente().estado);
        const ValoresCabecalhoNota doForm{f.totais.OutrasDespesas, f.totais.Seguro, f.totais.DescontoVlr,
                                          f.QtdVolumes, QString()};
        const bool integra = s.UsarIntegracao && p.integraNfSaida;
        const bool porNota = FCaminhoReceber(er) == CaminhoReceber::PorNota;
        std::vector<ParcelasDaFatura> parcelasNotas;
        Decimal totalItensRun, baseFreteSt, valorFreteSt;

        for (std::size_t k = 1; k <= notas.size(); ++k) {
            custos.limpa();
            const QString numero = FProximoNumeroNF(tnf, ctxNum);
            if (FSaltoNumeracaoNF(tnf, s, ctxNum, numero, e.serie, cliente, e.saltoLiberado))
                throw shell::ErroNegocio(kMsgSaltoNumeracaoRecusado);
            const QString numOrd = shell::FProximoNumOrd(cx);
            if (k == 1) {
                e.primeiraNota = numero;
                f.NumNotaFiscal = numero;
                if (p.tipoNumRec == QLatin1String("N"))
                    f.CodDocto = FCodDoctoNF(p.tipoDoctoNf, p.tipoDoctoNfS, p.tpOperacao, numero);
                er.codDocto = f.CodDocto;
            }
            const ValoresCabecalhoNota vk = FValoresCabecalhoDaNota(int(k), doForm);
            const FreteNota frete = FFreteDaNota(int(k), tipoFrete(f.totais), f.totais.Frete,
                                                 par.somarFreteCifTotalNF, op.freteIncideIcms);

            ContextoItemNota ctx;
            ctx.codEmpresa = empresa;
            ctx.numNf = numero;
            ctx.serie = e.serie;
            ctx.numFormulario = QString::number(p.numFormulario);
            ctx.decimais = e.decimais;
            ctx.primeiraNota = k == 1;
            ctx.descontoPerc = f.totais.DescontoPerc;
            ctx.totalRateio = totalRateio;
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
            ctx.cfopImportacao = cfopImportacao;
            ctx.calcBaseIcmsImportacao = par.codigoBaseIcmsImportacao;
            ctx.operacaoIcms = op.icms;
            ctx.valorItensImportacao = f.TotalPedidoNF;
            ctx.outrasDespesasImportacao = f.totais.OutrasDespesas;
            ctx.usarIcmLucroProduto = f.parametrosAbertura().usarIcmLucroProduto;
            ctx.segmentoCliente = f.cliente().codSegmento;
            ctx.ufFilial = s.UFFilialAtual;
            ctx.estadoCliente = f.cliente().estado;
            ctx.aliquotaEstadoCliente = aliqEstadoCliente;
            ctx.pesoPorNota = pesoPorNota;
            ctx.percCsll = par.percCsll;

            TotaisItensNota tot;
            std::vector<ItemNota> itensNota;
            int linha = 1;
            const std::vector<const ItemPedidoNota *> daNota = itensDaNota(k);
            for (std::size_t n = 0; n < daNota.size(); ++n) {
                const ItemPedidoNota &item = *daNota[n];
                if (layout.notaUnica) {
                    const int pg = n < itens.size() ? paginaDoItem[n] : paginasNotaUnica;
                    ctx.pagina = pg;
                    ctx.numFormulario = QString::number(p.numFormulario + pg - 1);
                }
                DadosItemNota dados = FDadosProdutoItemNota(cx, empresa, item.codProd);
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
                dados.valorPermuta = FRetPermuta(cx, empresa, pedido, item.codProd).valor;
                ItemNota in = FCalculaItemNota(item, ctx, dados, tot);
                itensNota.push_back(in);
                custos.registra(linha++, item.codProd, item.codGrade, item.quantidade, item.precoUnit);
            }

            CabecalhoNota c;
            c.codEmpresa = empresa;
            c.numNf = numero;
            c.serie = e.serie;
            c.codPedido = pedido;
            c.dtEmissao = dataDoTexto(f.Dt_Emissao).value_or(s.dataMovimento());
            c.dataSaida = dataDoTexto(f.DataSaida);
            c.horaSaida = f.HoraSaida;
            c.codCliente = cliente;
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

            TotalNotaArgs ta;
            ta.decimais = e.decimais;
            ta.outrasDespesas = vk.outrasDespesas;
            ta.seguro = vk.seguro;
            ta.freteNoTotal = frete.noTotal;
            ta.descontoVlr = vk.descontoVlr;
            const bool reduzida = op.icmsBaseReduzida &&
                                  (p.tpOperacao == QLatin1String("2") || p.tpOperacao == QLatin1String("3") ||
                                   p.tpOperacao == QLatin1String("4"));
            // A single invoice whose items dispense another ICMS than the form's takes theirs, and is
            // checked again against what pays it.
            if (layout.notaUnica && reduzida && f.totais.ValorIcmsDispensado > Decimal() &&
                shell::FArredonda(2, tot.icmsReduzido) !=
                    shell::FArredonda(2, f.totais.ValorIcmsDispensado)) {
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
                      f.VlrCheque.zero() && f.cheques.cheques[0].valor.zero() && !e.notaComplemento &&
                      p.geraRec &&
                      shell::FArredonda(2, f.parcelasInformadas.valorParcelasInformadas) !=
                          shell::FArredonda(2, f.totais.ValorNotaFiscal));
                cn.bancoSemPrazo = !f.cheques.codBanco.trimmed().isEmpty() && er.codPrazo.isEmpty();
                cn.valorNota = f.totais.ValorNotaFiscal;
                cn.valorPago = f.cheques.soma() + f.ValorReceberImportado + f.VlrConvenio + f.VlrDinheiro;
                if (const shell::Recusa r = FConfereNotaUnica(cn))
                    throw shell::ErroNegocio(r.texto);
            }
            ta.icmsDispensado = k == 1 && reduzida ? f.totais.ValorIcmsDispensado : Decimal();
            ta.inssRetido = k == 1 ? f.totais.ValorInssRetido : Decimal();
            ta.descontoPerc = f.totais.DescontoPerc;
            // Each invoice retains what its own items do.
            const RetencoesItensNota ret =
                FRetencoesDaNota(tot, par.vlrMinPisCofins, par.aliqIrrf, par.vlrMinimoIrrf,
                                 f.cliente().optanteSimples, f.cliente().pessoaFJ);
            ta.vlrRetPisCofins = ret.valorRetencoes;
            ta.irrf = ret.irrf;
            ta.issRetido = e.retemIss ? tot.totalIss : Decimal();
            if (ctx.usarIcmLucroProduto)
                ta.totalIcmLucro = c.totalIcmLucro = tot.totalIcmLucro;
            if (pesoPorNota)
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
            c.totalNf = p.tpOperacao == QLatin1String("C") || p.tpOperacao == QLatin1String("D")
                            ? f.totais.ValorNotaFiscal
                            : FTotalNota(tot, ta);
            EntradaIpiImportacao ipiImp;
            ipiImp.cfopImportacao = cfopImportacao;
            ipiImp.notaImportacao = FNotaImportacao(cab.cfopCabec, cab.cfopCabec2);
            ipiImp.codigoBaseIcmsImportacao = par.codigoBaseIcmsImportacao;
            ipiImp.ipiImport = f.IPIImport;
            ipiImp.impostoImport = f.ImpostoImport;
            ipiImp.valorImportacao = tot.valorImportacao;
            ipiImp.frete = k == 1 && tipoFrete(f.totais) != 3 ? f.totais.Frete : Decimal();
            ipiImp.seguro = vk.seguro;
            if (const std::optional<IpiImportacao> ipi = FIpiImportacao(ipiImp)) {
                c.baseIpi = ipi->base;
                c.totalIpi = ipi->total;
            }
            c.encForaNF = f.ImpostoImport;
            if (ctx.usarIcmLucroProduto)
                icmLucroRun += tot.totalIcmLucro;
            // An import invoice takes its share of the order's freight, insurance and expenses by its
            // items' value (or all of them when the ICMS base is grossed up over the order).
            if (cfopImportacao) {
                if (!par.calcBaseIcmsImportacao && !s.variante(S("VarianteImportacaoSemRateioDespesas"))) {
                    const Decimal razao =
                        f.TotalPedidoNF.zero() ? Decimal() : tot.valorImportacao / f.TotalPedidoNF;
                    c.frete = shell::FArredonda(e.decimais, f.totais.Frete * razao);
                    c.seguro = shell::FArredonda(e.decimais, f.totais.Seguro * razao);
                    c.outrasDespesas = shell::FArredonda(e.decimais, f.totais.OutrasDespesas * razao);
                    c.totalNf = c.totalIpi + c.frete + c.outrasDespesas + c.seguro + tot.valorImportacao;
                } else if (par.calcBaseIcmsImportacao) {
                    c.frete = f.totais.Frete;
                    c.seguro = f.totais.Seguro;
                    c.outrasDespesas = f.totais.OutrasDespesas;
                    c.totalNf += tot.totalIcm;
                }
            }
            const Decimal ipiDaNota = c.totalIpi;
            // An NF-e that does not show the IPI keeps it out of its header only.
            if (f.EmiteNFe && op.ipiNaoDestaca)
                c.totalIpi = Decimal();
            PGravaNotaSaida(nf, c, itensNota, integra);
            // The quote the order came from is marked as exported to this invoice.
            if (!f.CodOrc.trimmed().isEmpty())
                cx.executar(
                    S("UPDATE ORCCABE SET TIPOPEDIDOEXP = 'NF', CODPEDIDOEXP = :N WHERE CODEMPRESA = :E "
                      "AND CODORC = :O"),
                    {{S("N"), numero},
                     {S("E"), f.CodEmpresaOrc.trimmed().isEmpty() ? empresa : f.CodEmpresaOrc.trimmed()},
                     {S("O"), f.CodOrc.trimmed()}});

            TransporteNota tr;
            tr.codTransp = f.CodTranspt;
            tr.qtdVolumes = vk.qtdVolumes;
            tr.pesoBruto = c.pesoBruto;
            tr.pesoLiq = c.pesoLiq;
            tr.especie = vk.especie;
            tr.placa = f.Placa;
            tr.ufPlaca = f.UFVeiculo;
            PGravaTranspNF(nf, empresa, numero, e.serie, tr);
            m_passos.complementoDaNota(cx, f, numero, e.serie);
            if (layout.imprimeSeries)
                for (int idx : notas[k - 1])
                    if (!series[std::size_t(idx)].isEmpty())
                        PGravaSeriesDescricao(cx, empresa, S("51"), pedido, itens[std::size_t(idx)].codProd,
                                              series[std::size_t(idx)]);
            if (p.tpOperacao == QLatin1String("A") && p.gravaCusto)
                PGravaCusto(cx, s, custos, c.frete, c.outrasDespesas, c.seguro, tot.valorImportacao,
                            ipiDaNota, PedidoDiario{empresa, S("51"), pedido});

            NotaReceber nr;
            nr.numNF = numero;
            nr.serie = e.serie;
            nr.numOrd = numOrd;
            nr.totalNF = c.totalNf;
            nr.iss = tot.totalIss;
            nr.irrf = c.irrf;
            nr.vlrRetPisCofins = c.vlrRetPisCofins;
            if (porNota) {
                if (parcelasNotas.empty() && notas.size() > 1)
                    parcelasNotas =
                        FParcelasPorNota(f.parcelasInformadas, std::vector<Decimal>(notas.size(), c.totalNf));
                nr.parcelas = parcelasNotas.empty() ? f.parcelasInformadas : parcelasNotas[k - 1];
                er.numOrd = numOrd;
                const ResultadoReceber rr = PGeraReceberNota(nf, s, er, nr);
                e.receberGerado = e.receberGerado || rr.gerou;
            }
            ultimaNota = nr;
            e.notas << numero;
            e.numOrds << numOrd;
            e.numOrd = numOrd;
            totalItensRun += tot.totalItens;
            if (tipoFrete(f.totais) == 2 || tipoFrete(f.totais) == 3) {
                baseFreteSt += c.baseSubsTrib;
                valorFreteSt += c.totalIcmsSubsTrib;
            }
            if (aposNota)
                aposNota(nf, int(k));
        }

        if (layout.notaUnica)
            PGravaNumFormulario(cx, p.numFormulario + paginasNotaUnica);
        if (par.subsTribSaida && !e.notaComplemento && !op.subsTribManual) {
            SubsTribFreteArgs a;
            a.codEmpresa = empresa;
            a.primeiraNota = e.primeiraNota;
            a.serie = e.serie;
            a.decimais = e.decimais;
            a.baseFreteSt = baseFreteSt;
            a.valorFreteSt = valorFreteSt;
            a.totalItensRun = totalItensRun;
            a.baseCalcSubsTribForm = f.totais.BaseCalcSubsTrib;
            a.icmsSubsTribForm = f.totais.IcmsSubsTrib;
            a.emiteNFe = f.EmiteNFe;
            PSubsTribFretePrimeiraNota(nf, a);
        }
        if (op.stNaoDestaca)
            PZeraSTNota(nf, empresa, e.primeiraNota, e.serie);
    } else {
        e.numOrd = shell::FProximoNumOrd(cx);
    }

    // The order invoiced, its values as the form left them (the earlier ones journalled).
    const PedidoDiario pd{empresa, S("51"), pedido};
    const ChaveDiario chave{{S("CODEMPRESA"), empresa}, {S("TIPOPEDIDO"), S("51")}, {S("CODPEDIDO"), pedido}};
    PRegistraValoresAnteriores(cx, s, pd, S("PEDIDOC"), chave,
                               {S("DESCONTOPERC"), S("DESCONTOVLR"), S("FRETE"), S("TIPOFRETE"),
                                S("OUTRASDESPESAS"), S("SEGURO"), S("DATAENTREGA"), S("HORAENTREGA"),
                                S("DESCPERMUTA"), S("FATURADO"), S("DATAFATURA")});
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
                      {S("FATURADO"), S("S")},
                      {S("DATAFATURA"), er.dtEmissao}});
    // Blank delivery values clear the order's on an invoice; without one only typed ones are written.
    db::Valor valorEntrega, valorHora;
    if (entrega)
        valorEntrega = *entrega;
    if (!hora.isEmpty())
        valorHora = hora;
    if (f.Imprimir || entrega.has_value())
        pedidos::FAltera(escopo, pedidos::Tabela::Cabecalho, {empresa, S("51"), pedido},
                         {{S("DATAENTREGA"), valorEntrega}, {S("HORAENTREGA"), valorHora}});

    // The receivables of the order (per invoice they were written in the loop); the ICMS on profit
    // the invoices added is paid too.
    er.numOrd = e.numOrd;
    er.valorNotaFiscal = f.totais.ValorNotaFiscal + icmLucroRun;
    er.receberDaDevolucao = e.devolucaoGerada;
    const ResultadoReceber rr =
        f.Imprimir ? PGeraReceberPedido(nf, s, er, ultimaNota) : PGeraReceberSemNota(nf, s, er);
    e.receberGerado = e.receberGerado || rr.gerou;
    // The due dates a printed invoice shows where no receivable is stored (ImpVenctoNfSemCR).
    if (f.Imprimir)
        e.vencimentosSemReceber = FVencimentosSemReceber(nf, s, er);
    if (p.geraCtb) {
        EntradaContabilFatura ec;
        ec.codEmpresa = empresa;
        ec.codPedido = pedido;
        ec.codCliente = cliente;
        ec.codOper = cab.operacao.texto.trimmed();
        ec.geraCtb = true;
        ec.dtEmissao = er.dtEmissao;
        if (!e.notas.isEmpty()) {
            ec.numNF = e.notas.last();
            ec.serie = e.serie;
        }
        FGerarContabil(cx, s, ec);
    }
    EntradaCaixaFatura caixa;
    caixa.codEmpresa = empresa;
    caixa.codPedido = pedido;
    caixa.dtEmissao = f.Dt_Emissao;
    caixa.numNotaFiscal = e.notas.isEmpty() ? QString() : e.notas.last();
    caixa.imprimir = f.Imprimir;
    caixa.intCxa = p.intCxa;
    caixa.gerarLivroCaixaHabilitado = f.habilita.gerarLivroCaixa;
    caixa.gerarLivroCaixaMarcado = f.GerarLivroCaixa;
    caixa.geraRec = p.geraRec;
    caixa.codPrazo = er.codPrazo;
    caixa.valorNotaFiscal = f.totais.ValorNotaFiscal + icmLucroRun;
    caixa.retencoes = f.retencoes.ValorRetencoes;
    caixa.iss = f.retencoes.ValorIss;
    caixa.clienteRetemIss = e.retemIss;
    caixa.vlrDinheiro = f.VlrDinheiro;
    caixa.dinheiroHabilitado = f.habilita.pagamentos;
    caixa.contaCxa = f.ContaCxa;
    caixa.parametros = FCarregaParametrosCaixaFatura(cx);
    PGeraCaixaFatura(cx, s, caixa);
    // A complement keeps the invoice it complements.
    if (!e.notas.isEmpty() && f.habilita.notaComplemento && !f.NotaComplemento.trimmed().isEmpty())
        nf.executar(
            S("UPDATE OR INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, NUMNFORIGCOMPL) VALUES (:E, :N, "
              ":S, :O) MATCHING (CODEMPRESA, NUMNF, SERIE)"),
            {{S("E"), empresa},
             {S("N"), e.notas.last()},
             {S("S"), e.serie},
             {S("O"), f.NotaComplemento.trimmed()}});
    if (!e.notas.isEmpty()) {
        EntradaDeclaracaoNota di;
        di.codEmpresa = empresa;
        di.numNF = e.notas.last();
        di.serie = e.serie;
        di.emiteNFe = f.EmiteNFe;
        di.info = f.InfoImportacao;
        PGravaDeclaracaoImportacao(nf, di);
    }
}

} // namespace faturamento
