// The invoicing's transaction: the stock of the order's items, then its invoices (numbers, headers,
// items, transport, costs, receivables of each) or, with printing off, the order closed as a sale
// without invoice; the order's status and receivables last. Runs whole again after a lock conflict,
// so it starts from its inputs every time.
#include "billing/invoicing/InvoicingRun.h"

#include "billing/invoicing/ColunasLidas.h"
#include "billing/invoicing/ConsignacaoFatura.h"
#include "billing/invoicing/ContabilFatura.h"
#include "billing/invoicing/DiarioFatura.h"
#include "billing/invoicing/EstoqueFatura.h"
#include "billing/invoicing/GravacaoNota.h"
#include "billing/invoicing/ImportacaoFatura.h"
#include "billing/invoicing/ItensPedidoNota.h"
#include "billing/invoicing/LinhasNota.h"
#include "billing/invoicing/NumeroNota.h"
#include "billing/invoicing/ReceberFatura.h"
#include "billing/invoicing/RetencoesNota.h"
#include "billing/invoicing/SeriesNota.h"
#include "billing/invoicing/TransporteNota.h"
#include "billing/orderentry/LotesEntrada.h"
#include "products/Produto.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Caixa.h"
#include "shell/nucleo/ErroNegocio.h"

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
        const std::vector<ItemPedidoNota> itens =
            agrupado              ? PMontaSqlPedidoAgrupado(cx, empresa, S("51"), pedido)
            : layout.agrupaGrades ? FItensGradesAgrupadas(cx, empresa, S("51"), pedido)
                                  : simples;
        ContextoSeries cs;
        cs.codEmpresa = empresa;
        cs.codPedido = pedido;
        cs.tpOperacao = p.tpOperacao;
        cs.devVenda = p.devVenda;
        cs.imprimeSeries = layout.imprimeSeries;
        cs.controleSerie = p.controleSerie;
        std::vector<LinhasItemNota> linhas(itens.size());
        std::vector<QString> series(itens.size());
        for (std::size_t n = 0; n < itens.size(); ++n) {
            series[n] =
                FTextoSeriesItem(FRetSeries(cx, cs, itens[n].codProd).split(S(" / "), Qt::SkipEmptyParts));
            linhas[n].series = FLinhasSeries(series[n]);
            if (layout.larguraDescricaoAvulsa > 0) {
                const auto d =
                    colunas::linhaUnica(cx,
                                        S("SELECT LINHA1, LINHA2, LINHA3, DESCLIVRE FROM PRDNCAD WHERE "
                                          "CODEMPRESA = :E AND TIPOPEDIDO = "
                                          "'51' AND CODPEDIDO = :P AND CODPROD = :C"),
                                        {{S("E"), empresa}, {S("P"), pedido}, {S("C"), itens[n].codProd}});
                std::optional<DescricaoPrdNCad> prd;
                if (d)
                    prd = DescricaoPrdNCad{colunas::texto(&*d, u"LINHA1"), colunas::texto(&*d, u"LINHA2"),
                                           colunas::texto(&*d, u"LINHA3"),
                                           d->nulo(u"DESCLIVRE")
                                               ? std::nullopt
                                               : std::optional<QString>(d->texto(u"DESCLIVRE"))};
                linhas[n].extras =
                    FLinhasDescricaoItem(FTextoDescricaoItem(prd, produtos[itens[n].codProd].descricao),
                                         layout.larguraDescricaoAvulsa);
            }
        }
        std::vector<std::vector<int>> notas = FDistribuiItensNotas(linhas, ln.linhasItens, layout.notaUnica);
        ContagemNotas contagem;
        contagem.linhas = FLinhasDoPedido(linhas);
        contagem.linhasItens = ln.linhasItens;
        contagem.notasPelaDistribuicao = int(notas.size());
        contagem.complemento = e.notaComplemento;
        contagem.ajusteEntrada = p.tpOperacao == QLatin1String("A") && p.nfeAjuste == QLatin1String("3");
        contagem.notaUnica = layout.notaUnica;
        if (FQuantidadeNotas(contagem) == 1 && notas.size() > 1) {
            std::vector<int> todas;
            for (const auto &n : notas)
                todas.insert(todas.end(), n.begin(), n.end());
            notas = {todas};
        }
        if (notas.empty())
            notas.emplace_back();

        CustosNota custos;
        custos.dimensiona(std::max(1, std::max(ln.linhasItens, int(itens.size())) + ln.linhasServico));
        Decimal totalRateio;
        for (int i : notas.front())
            totalRateio += shell::FValorItemIPI(
                itens[std::size_t(i)].quantidade, itens[std::size_t(i)].precoUnit,
                itens[std::size_t(i)].descontoVlr, Decimal(), itens[std::size_t(i)].aliqIpi);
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

            TotaisItensNota tot;
            std::vector<ItemNota> itensNota;
            int linha = 1;
            for (int idx : notas[k - 1]) {
                const ItemPedidoNota &item = itens[std::size_t(idx)];
                DadosItemNota dados;
                dados.servico = produtos[item.codProd].servico;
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

            TotalNotaArgs ta;
            ta.decimais = e.decimais;
            ta.outrasDespesas = vk.outrasDespesas;
            ta.seguro = vk.seguro;
            ta.freteNoTotal = frete.noTotal;
            ta.descontoVlr = vk.descontoVlr;
            const bool reduzida = op.icmsBaseReduzida &&
                                  (p.tpOperacao == QLatin1String("2") || p.tpOperacao == QLatin1String("3") ||
                                   p.tpOperacao == QLatin1String("4"));
            ta.icmsDispensado = k == 1 && reduzida ? f.totais.ValorIcmsDispensado : Decimal();
            ta.inssRetido = k == 1 ? f.totais.ValorInssRetido : Decimal();
            ta.descontoPerc = f.totais.DescontoPerc;
            // The order's retentions go with its first invoice.
            if (k == 1) {
                ta.vlrRetPisCofins = f.retencoes.ValorRetencoes;
                ta.irrf = f.retencoes.ValorIrrf;
                ta.issRetido = e.retemIss ? tot.totalIss : Decimal();
            }
            c.inssRetido = ta.inssRetido;
            c.icmsReduzido = ta.icmsDispensado;
            c.totalIcm = tot.totalIcm;
            c.baseIcm = tot.baseIcm;
            c.totalIpi = f.EmiteNFe && op.ipiNaoDestaca ? Decimal() : tot.totalIpi;
            c.baseIpi = tot.baseIpi;
            c.baseSubsTrib = tot.baseSubsTrib;
            c.totalIcmsSubsTrib = tot.valorSubsTrib;
            c.totalIss = tot.totalIss;
            c.valorIssRetido = ta.issRetido;
            c.baseIss = tot.baseIss;
            c.vlrRetPisCofins = ta.vlrRetPisCofins;
            c.irrf = ta.irrf;
            c.aliqIrrf = k == 1 ? f.retencoes.AliquotaIrrf : Decimal();
            c.totalNf = p.tpOperacao == QLatin1String("C") || p.tpOperacao == QLatin1String("D")
                            ? f.totais.ValorNotaFiscal
                            : FTotalNota(tot, ta);
            PGravaNotaSaida(nf, c, itensNota, integra);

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
                            c.totalIpi, PedidoDiario{empresa, S("51"), pedido});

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
    db::Comando atualiza = cx.preparar(
        S("UPDATE PEDIDOC SET DESCONTOPERC = :DP, DESCONTOVLR = :DV, FRETE = :FR, TIPOFRETE = :TF, "
          "OUTRASDESPESAS = "
          ":OD, SEGURO = :SE, DESCPERMUTA = :PE, FATURADO = 'S', DATAFATURA = :DF WHERE CODEMPRESA = :E AND "
          "TIPOPEDIDO = '51' AND CODPEDIDO = :P"));
    atualiza.bind(S("DP"), f.totais.DescontoPerc);
    atualiza.bind(S("DV"), f.totais.DescontoVlr);
    atualiza.bind(S("FR"), f.totais.Frete);
    atualiza.bind(S("TF"), QString::number(tipoFrete(f.totais)));
    atualiza.bind(S("OD"), f.totais.OutrasDespesas);
    atualiza.bind(S("SE"), f.totais.Seguro);
    atualiza.bind(S("PE"), permuta);
    atualiza.bind(S("DF"), er.dtEmissao);
    atualiza.bind(S("E"), empresa);
    atualiza.bind(S("P"), pedido);
    atualiza.executar();
    // Blank delivery values clear the order's on an invoice; without one only typed ones are written.
    db::Valor valorEntrega, valorHora;
    if (entrega)
        valorEntrega = *entrega;
    if (!hora.isEmpty())
        valorHora = hora;
    if (f.Imprimir || entrega.has_value())
        cx.executar(S("UPDATE PEDIDOC SET DATAENTREGA = :DE, HORAENTREGA = :HE WHERE CODEMPRESA = :E AND "
                      "TIPOPEDIDO = '51' AND CODPEDIDO = :P"),
                    {{S("DE"), valorEntrega}, {S("HE"), valorHora}, {S("E"), empresa}, {S("P"), pedido}});

    // The receivables of the order (per invoice they were written in the loop).
    er.numOrd = e.numOrd;
    er.receberDaDevolucao = e.devolucaoGerada;
    const ResultadoReceber rr =
        f.Imprimir ? PGeraReceberPedido(nf, s, er, ultimaNota) : PGeraReceberSemNota(nf, s, er);
    e.receberGerado = e.receberGerado || rr.gerou;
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
    caixa.valorNotaFiscal = f.totais.ValorNotaFiscal;
    caixa.retencoes = f.retencoes.ValorRetencoes;
    caixa.iss = f.retencoes.ValorIss;
    caixa.clienteRetemIss = e.retemIss;
    caixa.vlrDinheiro = f.VlrDinheiro;
    caixa.dinheiroHabilitado = f.habilita.pagamentos;
    caixa.contaCxa = f.ContaCxa;
    caixa.parametros = FCarregaParametrosCaixaFatura(cx);
    PGeraCaixaFatura(cx, s, caixa);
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
