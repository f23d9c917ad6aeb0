#include "billing/faturamento/ModeloFatura.h"

#include "billing/digitacao/KitsEntrada.h"
#include "billing/digitacao/LiberacaoEntrada.h"
#include "billing/faturamento/CargaAbertura.h"
#include "billing/faturamento/ColunasLidas.h"
#include "billing/faturamento/GravacaoNota.h"
#include "billing/faturamento/ImportacaoFatura.h"
#include "billing/faturamento/ReceberFatura.h"
#include "billing/parcelas/ObservacoesNota.h"
#include "billing/regras/EstoqueEntrada.h"
#include "billing/regras/LeiturasEntrada.h"
#include "billing/regras/OperacaoRegras.h"
#include "clients/AcessoCliente.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Erros.h"
#include "shell/db/TextosLinha.h"
#include "shell/estoque/MvGeral.h"
#include "shell/inicio/Sondas.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <QTime>
#include <algorithm>

namespace faturamento {

namespace {

using colunas::linhaUnica;
using colunas::sim;
using colunas::texto;
using colunas::valor;

bool tipoVenda(const QString &tp)
{
    return tp == QLatin1String("2") || tp == QLatin1String("3") || tp == QLatin1String("4");
}

} // namespace

std::optional<OperacaoAbertura> FCarregaOperacaoAbertura(db::Conexao &conexao, const QString &codOper)
{
    const std::optional<db::Linha> linha = FLinhaOperacao(conexao, codOper);
    if (!linha)
        return std::nullopt;
    const db::Linha &l = *linha;
    OperacaoAbertura o;
    o.fatura = FOperacaoFatura(db::textosDaLinha(l));
    o.codOper = codOper.trimmed();
    o.imprimeNf = texto(&l, u"IMPRIMENF").toUpper();
    o.nop = texto(&l, u"NOP");
    o.intCxa = texto(&l, u"INTCXA");
    o.atualEst = sim(&l, u"ATUALEST");
    o.geraCtb = sim(&l, u"GERACTB");
    o.infObsLivroFiscal = sim(&l, u"INFOBSLIVROFISCAL");
    o.devVenda = sim(&l, u"DEVVENDA");
    o.devCmpTexto = texto(&l, u"DEVCMP").toUpper();
    o.geraRec = sim(&l, u"GERAREC");
    o.solicitaInssRetido = sim(&l, u"SOLICITAINSSRETIDO");
    o.outrasDespesasTributadas = sim(&l, u"OUTRASDESPESASTRIBUTADAS");
    return o;
}

ParametrosAbertura FCarregaParametrosAbertura(db::Conexao &conexao, const shell::Sessao &sessao)
{
    const std::optional<db::Linha> tlm = linhaUnica(conexao, QStringLiteral("SELECT * FROM PARATLM"));
    const std::optional<db::Linha> nf = linhaUnica(conexao, QStringLiteral("SELECT * FROM PARANF"));
    const std::optional<db::Linha> fat = linhaUnica(conexao, QStringLiteral("SELECT * FROM PARAFAT"));
    const std::optional<db::Linha> cad = linhaUnica(conexao, QStringLiteral("SELECT * FROM PARACAD"));
    std::optional<db::Linha> nfe;
    try {
        // The branch is bound, never written into the statement.
        nfe = linhaUnica(conexao, QStringLiteral("SELECT * FROM PARANFE WHERE CODEMPRESA = :PCODEMPRESA"),
                         {{QStringLiteral("PCODEMPRESA"), sessao.CodEmpresaAtual}});
    } catch (const db::ErroBanco &) {
    }
    const db::Linha *t = tlm ? &*tlm : nullptr;
    const db::Linha *n = nf ? &*nf : nullptr;
    const db::Linha *f = fat ? &*fat : nullptr;
    const db::Linha *c = cad ? &*cad : nullptr;
    const auto tem = [](const db::Linha *l, QStringView coluna) { return l && l->temColuna(coluna); };

    ParametrosAbertura p;
    p.docto.tipoNumRec = texto(f, u"TIPONUMREC").toUpper();
    p.docto.tipoDoctoNf = texto(f, u"TIPODOCTONF");
    p.docto.tipoDoctoPed = texto(f, u"TIPODOCTOPED");
    p.docto.numerDp = valor(f, u"NUMERDP");
    p.docto.tipoDoctoNfS = texto(n, u"TIPODOCTONFS");
    p.defaultImprDigNF = texto(f, u"DEFAULTIMPRDIGNF").toUpper();
    p.temGeraNFClienteAv = tem(f, u"GERANFCLIENTEAV");
    p.geraNFClienteAv = sim(f, u"GERANFCLIENTEAV");
    p.clienteAv = texto(f, u"CLIENTEAV");
    p.controleSerie = sim(f, u"CONTROLESERIE");
    p.pedirContaCxa = sim(f, u"PEDIRCONTACXAF9PDV");
    p.descontoCabBloqueado = tem(f, u"DESCONTOCAB") && !sim(f, u"DESCONTOCAB");
    p.controleReceituario = sim(f, u"CONTROLERECEITUARIO");
    p.clasFiscDadosAdc = sim(f, u"CLASFISCDADOSADC");
    p.umReceberPorNota = sim(f, u"UMRECEBERPORNOTA");
    p.pesoBloqueado = tem(f, u"PESOPORNOTA") && !f->nulo(u"PESOPORNOTA") && texto(f, u"PESOPORNOTA") == u"0";
    p.resumoIcm = sim(f, u"RESUMOICMDIGEMNF");
    p.usarIcmLucroProduto = sim(f, u"USARICMLUCROPRODUTO");
    p.controleLote = sim(f, u"CONTROLELOTE");
    if (tem(f, u"DESCFINANCNF"))
        p.descFinancNF = sim(f, u"DESCFINANCNF");
    if (tem(f, u"PEDIRBANCOCARTNF"))
        p.pedirBancoCartNF = sim(f, u"PEDIRBANCOCARTNF");
    p.despAcessoriaCliente = sim(t, u"DESPACESSORIACLIENTE");
    p.prodsPisCofinsDadosAdic = sim(t, u"PRODSPISCOFINSDADOSADICNF");
    p.calcSubstCusto = texto(t, u"CALCSUBSTCUSTO").toUpper();
    if (tem(t, u"CALCSUBSTENTRADANASAIDA"))
        p.calcSubstEntradaNaSaida = texto(t, u"CALCSUBSTENTRADANASAIDA").toUpper();
    p.acaoNFSemEstoque = texto(t, u"ACAONFSEMESTOQUE").toUpper();
    p.tipoBaixaEstDigEmNF = texto(t, u"TIPOBAIXAESTDIGEMNF");
    p.estoqueEmTransito = sim(t, u"ESTOQUEEMTRANSITO");
    p.decimaisQtde = int(valor(t, u"DECIMAISQTDEDIGNF").parteInteira());
    p.quantidadeTransp = sim(n, u"QUANTIDADETRANSP");
    p.impDavDanfe = nfe && sim(&*nfe, u"IMPDAVDANFE");
    for (int i = 0; i < 9; ++i)
        p.camposLivres[std::size_t(i)] = texto(c, QStringLiteral("CAMPOLIVRENF%1").arg(i + 1));
    return p;
}

ModeloFatura::ModeloFatura(IEntradaNota &entrada, db::Conexao &conexao, shell::Sessao sessao,
                           QString nivelAcesso)
    : m_entrada(entrada), m_conexao(conexao), m_sessao(std::move(sessao)), m_nivel(std::move(nivelAcesso))
{
}

bool ModeloFatura::notaComplemento() const
{
    return FNotaComplemento(m_operacao.fatura, EmiteNFe);
}

QString ModeloFatura::dcContasCaixa() const
{
    const bool debito =
        m_operacao.fatura.tpOperacao == QLatin1String("A") || m_operacao.devCmpTexto == QLatin1String("S");
    return debito ? QStringLiteral("D") : QStringLiteral("C");
}

CodigosDescricoes ModeloFatura::contasCaixa() const
{
    return FContasCaixaFatura(m_conexao, dcContasCaixa());
}

CodigosDescricoes ModeloFatura::moedas() const
{
    return FMoedasFatura(m_conexao);
}

CodigosDescricoes ModeloFatura::convenios() const
{
    return FConveniosFatura(m_conexao);
}

ContextoTotais ModeloFatura::contextoTotais() const
{
    ContextoTotais c{m_operacao.fatura, m_par, m_cliente, m_itens};
    c.cfopCabec = m_entrada.cabecalho().cfopCabec;
    c.cfopCabec2 = m_entrada.cabecalho().cfopCabec2;
    c.descontoPercPedido = m_descontoPercPedido;
    c.descontoVlrPedido = m_descontoVlrPedido;
    c.criandoFatura = CriandoFatura;
    c.retemInss = RetemINSS;
    c.emiteNFe = EmiteNFe;
    c.imprimir = Imprimir;
    c.aliquotaEstadoCliente = m_aliqEstadoCliente;
    c.aliquotaEstadoFilial = m_aliqEstadoFilial;
    c.aliquotaFrete.devolucao = m_freteDevolucao;
    c.aliquotaFrete.maiorAliquota = m_par.icmsFreteMaiorAliquota;
    c.aliquotaFrete.freteEstado = m_par.icmsFreteEstado;
    c.aliquotaFrete.aliquotaEstadoCliente = m_aliqEstadoCliente;
    c.aliquotaFrete.ufFilial = m_sessao.UFFilialAtual;
    c.aliquotaFrete.estadoEntCliente = m_cliente.estadoEnt;
    c.aliquotaFrete.pessoaFJ = m_cliente.pessoaFJ;
    Decimal maior;
    for (const ItemFatura &i : m_itens)
        maior = std::max(maior, i.aliqIcm);
    c.aliquotaFrete.maiorAliquotaItens = maior;
    if (!m_itens.empty())
        c.aliquotaFrete.itemAtual = AliquotaFrete{m_itens.front().aliqIcm, m_itens.front().baseIcm};
    ImportacaoTotais &imp = c.importacao;
    imp.ativa =
        m_operacao.fatura.tpOperacao == QLatin1String("A") && m_operacao.nop.startsWith(QLatin1Char('3'));
    if (imp.ativa) {
        imp.rateiaDespesas = !m_par.calcBaseIcmsImportacao &&
                             !m_sessao.variante(QStringLiteral("VarianteImportacaoSemRateioDespesas"));
        imp.ipiImport = IPIImport;
        imp.impostoImport = ImpostoImport;
        imp.totalPedido = TotalPedidoNF;
        EntradaDeclaracaoNota di;
        di.emiteNFe = EmiteNFe;
        di.info = InfoImportacao;
        // Each product's duty once, as the invoices that carry its items declare it.
        std::vector<QString> produtos;
        for (const ItemFatura &i : m_itens)
            if (std::find(produtos.begin(), produtos.end(), i.codProd) == produtos.end())
                produtos.push_back(i.codProd);
        imp.impostoII = FImpostoImportacaoDaNota(di, produtos);
    }
    return c;
}

EntradaComposicao ModeloFatura::entradaComposicao() const
{
    EntradaComposicao e{m_operacao.fatura, m_par, m_itens, gradeMensagens};
    e.textoBaseObservacao = m_textoBaseObs;
    e.textoBaseDadosAdic = m_textoBaseDadosAdic;
    e.codPedido = NumOrdem;
    e.emiteNFe = EmiteNFe;
    e.usaLinhasAdicionais = UsaLinhasAdicionais;
    e.usarIcmLucroProduto = m_pa.usarIcmLucroProduto;
    e.linhasIcmLucro = LinhasIcmLucro;
    e.tipoFrete = totais.TipoFrete;
    e.linhaFrete = totais.linhaFrete;
    e.linhaIcmsDispensado = totais.linhaIcmsDispensado;
    e.descontoPerc = totais.DescontoPerc;
    e.descontoVlr = totais.DescontoVlr;
    e.st = totais.st;
    e.retencoes = retencoes;
    e.retemInss = RetemINSS;
    e.percInss = totais.PercInss;
    e.valorInssRetido = totais.ValorInssRetido;
    e.cupom = m_cupom;
    e.itensCupom = m_itensCupom;
    e.subsTribAntecipada = m_stAntecipada;
    e.textoProdImportado = m_textoProdImportado;
    return e;
}

bool ModeloFatura::icmsDoAjuste() const
{
    const OperacaoFatura &op = m_operacao.fatura;
    return EmiteNFe && (op.nfeAjuste == QLatin1String("1") ||
                        (op.nfeAjuste == QLatin1String("3") && op.tpOperacao == QLatin1String("A")));
}

// The ICMS the invoices will carry, by the item writer's rule over the form's header values (the
// first invoice takes them). A complement, a purchase return with typed taxes, an NF-e adjustment
// whose ICMS is typed and an import grossed up over the order keep the base and value typed or
// computed for them.
void ModeloFatura::somaIcmsDosItens()
{
    const OperacaoFatura &op = m_operacao.fatura;
    const CabecalhoNf &cab = m_entrada.cabecalho();
    if (FNotaComplemento(op, EmiteNFe) || FDevolucaoComImpostos(op, m_par) || icmsDoAjuste() ||
        (FNotaImportacao(cab.cfopCabec, cab.cfopCabec2) && m_par.calcBaseIcmsImportacao))
        return;
    const FreteNota frete = FFreteDaNota(1, int(totais.TipoFrete) + 1, totais.Frete,
                                         m_par.somarFreteCifTotalNF, op.freteIncideIcms);
    ContextoItemNota c;
    c.decimais = DecimaisValorNF;
    c.descontoPerc = totais.DescontoPerc;
    c.freteNoTotal = frete.noTotal;
    c.freteNaBaseIcms = frete.naBaseIcms;
    c.descontoCabecalho = totais.DescontoVlr;
    c.despesasTributadas = m_operacao.outrasDespesasTributadas ? totais.OutrasDespesas : Decimal();
    c.tipoOperacao = op.tpOperacao;
    c.freteIncideIcms = op.freteIncideIcms;
    c.ipiSempreBaseIcm = op.ipiSempreBaseIcm;
    c.icmsBaseReduzida = op.icmsBaseReduzida;
    c.pessoaFisica = m_cliente.pessoaFJ == QLatin1String("F");
    c.cfopImportacao =
        op.tpOperacao == QLatin1String("A") && m_operacao.nop.trimmed().startsWith(QLatin1Char('3'));
    c.calcBaseIcmsImportacao = m_par.codigoBaseIcmsImportacao;
    c.operacaoIcms = op.icms;
    c.valorItensImportacao = TotalPedidoNF;
    c.outrasDespesasImportacao = totais.OutrasDespesas;
    std::vector<ItemIcmsNota> itens;
    itens.reserve(m_itens.size());
    for (const ItemFatura &i : m_itens)
        itens.push_back({i.quantidade, i.precoUnit, i.descontoVlr, i.aliqIpi, i.aliqIcm, i.baseIcm});
    const IcmsNota icms = FIcmsDosItens(itens, c);
    totais.BaseIcm = icms.base;
    totais.ValorIcm = icms.valor;
}

void ModeloFatura::PLimpaParcelasDigitadas()
{
    parcelasInformadas = ParcelasDaFatura{};
    ValorReceberImportado = Decimal(0);
}

ResultadoTotais ModeloFatura::recalcula(OrigemCalculo origem)
{
    const ResultadoTotais r = PCalculaTotaisNF(totais, contextoTotais(), origem);
    if (!r.interrompido) {
        m_descontoAlterado = r.descontoAlterado;
        somaIcmsDosItens();
    }
    if (r.freteRecalculado)
        PMontaDadosAdicionaisFrete(textos, entradaComposicao(), m_layout);
    else if (r.recompoeDadosAdic)
        PMontaDadosAdicionais(textos, entradaComposicao(), false, m_layout);
    return r;
}

void ModeloFatura::propoeCodDocto()
{
    CodDocto = FCodDocto(Imprimir, m_pa.docto, m_operacao.fatura.tpOperacao, NumNotaFiscal, NumOrdem);
}

void ModeloFatura::recompoeTextos(bool reinicia)
{
    PMontaDadosAdicionais(textos, entradaComposicao(), reinicia, m_layout);
}

bool ModeloFatura::ValorIcmExit()
{
    const CreditoIcms c = PTextoCreditoIcms(textos.DadosAdic, EmiteNFe, m_operacao.fatura, totais.ValorIcm);
    if (!c.aplicado)
        return false;
    if (c.totalPeloIcms)
        totais.ValorNotaFiscal = totais.ValorIcm;
    PFormataMemoDadosAdic(textos.DadosAdic, m_layout, EmiteNFe);
    return true;
}

ResultadoAbertura ModeloFatura::FormCreate(const QDate &hoje)
{
    ResultadoAbertura r;
    const CabecalhoNf &cab = m_entrada.cabecalho();
    const estoque::PedidoEntrada chave = m_entrada.PedidoC();
    m_modoImpressao = m_entrada.OpcaoCab() == QLatin1String("L");
    if (const std::optional<OperacaoAbertura> o = FCarregaOperacaoAbertura(m_conexao, cab.operacao.texto))
        m_operacao = *o;
    if (m_operacao.fatura.tpOperacao.isEmpty())
        m_operacao.fatura.tpOperacao = m_entrada.TpOperacaoAtual().toUpper();
    const QString tp = m_operacao.fatura.tpOperacao;
    m_pa = FCarregaParametrosAbertura(m_conexao, m_sessao);
    m_par = FCarregaParametrosFatura(m_conexao, m_sessao);
    DecimaisValorNF = m_par.decimaisValorNF;
    const ClienteAbertura cliente = FCarregaClienteAbertura(m_conexao, cab.cliente.texto);
    m_cliente = cliente.fatura;
    m_itens = FCarregaItensFatura(m_conexao, chave.codEmpresa, chave.tipoPedido, chave.codPedido);

    // 3-6: how the invoice is issued.
    const Emissao em = FEmissaoNota(shell::FUsaNFe(m_conexao, m_sessao.CodEmpresaAtual),
                                    shell::FUsaNFSe(m_conexao, m_sessao.CodEmpresaAtual), tp);
    EmiteNFe = em.nfe;
    EmiteNFSe = em.nfse;
    RetemINSS = EmiteNFSe && m_operacao.solicitaInssRetido;
    if ((EmiteNFe || EmiteNFSe) && m_sessao.dataMovimento() != hoje)
        r.avisos.push_back({shell::TipoMensagem::Aviso, kMsgDataMovimentoDiferente});
    if (EmiteNFe && m_operacao.fatura.nfeAjuste == QLatin1String("1"))
        caption = kCaptionFaturaTransfCredito;
    else if (EmiteNFe && m_operacao.fatura.nfeAjuste == QLatin1String("2"))
        caption = kCaptionFaturaStTransporte;
    habilita.inss = RetemINSS;
    CriandoFatura = true;

    // 7-16.
    NumOrdem = chave.codPedido;
    Dt_Emissao = m_sessao.DataMovAtual;
    paginaEmbarque = cab.cfopCabec.trimmed().startsWith(QLatin1Char('7')) ||
                     cab.cfopCabec2.trimmed().startsWith(QLatin1Char('7'));
    GerandoBoletos = false;
    totais.ValorInssRetido = Decimal(0);
    habilita.btAltCliente = m_pa.temGeraNFClienteAv && m_pa.geraNFClienteAv &&
                            m_pa.clienteAv != m_cliente.codCliente &&
                            m_cliente.estado.toUpper() != QLatin1String("EX");
    camposLivres = FCamposLivres(m_pa.camposLivres);

    // 17: the series, from this order's defaults.
    const SerieNota serie =
        FSerieNota(EmiteNFSe, FLocaliza_Filiais(m_conexao, m_sessao.CodEmpresaAtual), serieD);
    SerieNF = serie.serieNF;
    SerieSintegraD = serie.serieSintegraD;
    if (EmiteNFSe) {
        habilita.rgTipoNota = false;
        rotuloNumNota = kRotuloNfServico;
    }

    // 19-22.
    Imprimir = FImprimirInicial(m_operacao.imprimeNf, m_pa.defaultImprDigNF);
    UsaLinhasAdicionais = FUsaLinhasAdicionais(m_conexao);
    gradeMensagens.PLimpaGridMensagemTrib();
    propoeCodDocto();
    habilita.contaCxa = m_pa.pedirContaCxa;
    habilita.descontos = !m_pa.descontoCabBloqueado;

    // 23-25: the order's values.
    const PedidoFatura ped = FCarregaPedidoFatura(m_conexao, chave);
    m_codPedidoImportado = ped.codPedidoImportado;
    CodOrc = ped.codOrc;
    CodEmpresaOrc = ped.codEmpresaOrc;
    m_descontoPercPedido = ped.descontoPerc;
    m_descontoVlrPedido = ped.descontoVlr;
    totais.DescontoPerc = ped.descontoPerc;
    totais.DescontoVlr = ped.descontoVlr;
    totais.Frete = ped.frete;
    const int tipoFrete = ped.tipoFrete.toInt();
    if (ped.outrasDespesas > Decimal(0) && tipoFrete != 3)
        totais.OutrasDespesas = ped.outrasDespesas;
    if (tipoFrete >= 1 && tipoFrete <= 3)
        totais.TipoFrete = TipoFreteNota(tipoFrete - 1);
    totais.Seguro = ped.seguro;
    CodTranspt = ped.codTranspt.isEmpty() ? cab.transportadora.texto.trimmed() : ped.codTranspt;
    habilita.qtdVolumes = !CodTranspt.trimmed().isEmpty();
    habilita.ufVeiculo = UFVeiculo.isEmpty();
    if (!ped.faturado && m_pa.despAcessoriaCliente && cliente.outrasDespesasNF > Decimal(0) &&
        !(ped.outrasDespesas > Decimal(0)))
        totais.OutrasDespesas += cliente.outrasDespesasNF;

    // A purchase return's freight rate, and the coupon the order came from.
    if (m_operacao.devCmpTexto != QLatin1String("N"))
        m_freteDevolucao = FCarregaFreteDevolucao(m_conexao, m_sessao.CodEmpresaAtual,
                                                  cab.codPedidoDevol.texto, m_cliente.codFornec);
    m_cupom = FCupomDoPedido(ped.tipoPedidoImportado, ped.codPedidoImportado);
    if (m_cupom)
        m_itensCupom = FCarregaItensCupom(m_conexao, m_sessao.CodEmpresaAtual, *m_cupom);

    // 26-29: the first totals.
    m_aliqEstadoFilial = FAliquotaEstado(m_conexao, m_sessao.UFFilialAtual);
    m_aliqEstadoCliente = FAliquotaEstado(m_conexao, m_cliente.estado);
    {
        std::vector<shell::ItemTotalPedido> itens;
        itens.reserve(m_itens.size());
        for (const ItemFatura &i : m_itens)
            itens.push_back({i.quantidade, i.precoUnit, i.descontoVlr});
        shell::TotalPedidoArgs a;
        a.aplicaDesconto = true;
        a.tipoFrete = QString::number(int(totais.TipoFrete) + 1);
        a.incluiIPI = !FDevolucaoComImpostos(m_operacao.fatura, m_par);
        TotalPedidoNF = shell::FTotalPedido(itens, a, m_par.decimaisValorNF);
    }
    retencoes = PCalculaRetencoes(m_itens, tp, m_par, m_cliente, Imprimir);
    if (m_operacao.fatura.icmsBaseReduzida && tipoVenda(tp)) {
        Decimal dispensado;
        const bool pf = m_cliente.pessoaFJ.toUpper() == QLatin1String("F");
        for (const ItemFatura &i : m_itens)
            dispensado +=
                FIcmsDispensadoItem(i.descontoVlr, i.precoUnit, i.aliqIpi, i.quantidade, i.baseIcm, i.aliqIcm,
                                    totais.DescontoPerc, pf, m_operacao.fatura.ipiSempreBaseIcm);
        totais.ValorIcmsDispensado = dispensado;
    }
    recalcula(totais.TipoFrete == TipoFreteNota::Autonomo ? OrigemCalculo::TipoFrete : OrigemCalculo::Outro);

    // 30-31: an order brought in from a counter sale opens with its cash.
    ProdutosSemEstoque.clear();
    produtosSemEst.clear();
    if (!ped.codPedidoImportado.isEmpty() && ped.tipoPedidoImportado == QLatin1String("55")) {
        if (const std::optional<CaixaImportado> cx =
                FCaixaPedidoImportado(m_conexao, ped.codEmpresaImportado, ped.codPedidoImportado)) {
            VlrDinheiro = cx->dinheiro;
            ValorReceberImportado = cx->receber;
        }
    }
    PesoBruto = Decimal(0);

    // 33: an import order's declaration.
    InfoImportacao.reset();
    if (tp == QLatin1String("A") && FNotaImportacao(cab.cfopCabec, cab.cfopCabec2)) {
        InfoImportacao = TInfoImportacaoNFE::CreateNF(m_cliente.codCliente, chave.codEmpresa,
                                                      chave.tipoPedido, chave.codPedido);
        if (const QString aviso = PCarregaDeclaracaoPedido(m_conexao, *InfoImportacao); !aviso.isEmpty())
            r.avisos.push_back({shell::TipoMensagem::Aviso, aviso});
    }

    // 34: the opening pass over the items.
    if (!notaComplemento()) {
        passaItens(r);
        if (r.fecha || r.pedeLiberacao)
            return r;
    } else {
        totais.ValorNotaFiscal = totais.ValorIpi + totais.ValorIcm;
    }
    fimDaAbertura(r);
    return r;
}

ResultadoAbertura ModeloFatura::liberaAbertura(const std::optional<QString> &senha)
{
    ResultadoAbertura r;
    std::vector<QuantidadeProduto> lista;
    for (const ProdutoSemEstoque &s : m_semEstoquePendente)
        lista.push_back({s.codProd, s.codGrade, s.quantidade});
    const bool liberada = senha && FSenhaAutorizEntrada(m_conexao, *senha);
    if (!m_entrada.ProdutosSemEst().FAutorizQteProds(
            lista, m_pa.decimaisQtde, [](const QString &) { return false; }, liberada)) {
        r.fecha = true;
        return r;
    }
    m_semEstoquePendente.clear();
    fimDaAbertura(r);
    return r;
}

// 35-55: what follows the item pass.
void ModeloFatura::fimDaAbertura(ResultadoAbertura &r)
{
    const estoque::PedidoEntrada chave = m_entrada.PedidoC();
    const QString tp = m_operacao.fatura.tpOperacao;
    // 35-43: the texts.
    PesoLiq = PesoBruto;
    CodMoeda = QStringLiteral("01");
    m_textoBaseObs = FTextoBaseObservacao(m_conexao, m_sessao.CodEmpresaAtual);
    m_textoBaseDadosAdic = FTextoBaseDadosAdic(m_conexao, m_sessao.CodEmpresaAtual);
    m_layout = FCarregaLayoutTextos(m_conexao, tabelaLayout, m_sessao.CodEmpresaAtual);
    subsTribAntecipada();
    PMontaDadosAdicionais(textos, entradaComposicao(), true, m_layout);
    if (m_pa.resumoIcm)
        PMontaResumoICM(textos.DadosAdic, FCarregaResumoIcm(m_conexao, chave));
    if (!m_operacao.fatura.observacao.trimmed().isEmpty())
        FAdicionaSeAusente(textos.DadosAdic, m_operacao.fatura.observacao);
    subsTribEntradas(r);
    if (m_pa.controleReceituario) {
        const QString receitas = FRetornaReceituarios(FCarregaReceituarios(m_conexao, chave));
        if (!receitas.isEmpty())
            textos.DadosAdic << receitas;
    }
    if (m_pa.prodsPisCofinsDadosAdic)
        PItensRetemPisCofins(textos.DadosAdic, m_itens);
    PTextoIpiNaoDestacado(textos.DadosAdic, EmiteNFe, m_operacao.fatura, FTotalIpiPedido(m_itens),
                          textos.TextoIpiJaIncluido);
    m_textoProdImportado =
        m_pa.clasFiscDadosAdc ? FProdImportado(m_conexao, chave.codEmpresa, chave.tipoPedido, chave.codPedido)
                              : QString();
    if (!m_textoProdImportado.isEmpty())
        textos.DadosAdic << m_textoProdImportado;
    PFormataMemoDadosAdic(textos.DadosAdic, m_layout, EmiteNFe);

    // 44-47: what may be typed.
    habilita.gerarLivroCaixa = m_operacao.intCxa == QLatin1String("3");
    habilita.obsLivroFiscal = m_operacao.infObsLivroFiscal;
    GeraReceberPorNota = m_pa.umReceberPorNota;
    habilitaImpostos();

    // 50-54: invoicing; 55: printing the order only.
    if (!m_modoImpressao) {
        habilita.pesos = !m_pa.pesoBloqueado;
        CriandoFatura = false;
        const bool importacao = tp == QLatin1String("A") && m_operacao.nop.startsWith(QLatin1Char('3'));
        habilita.importacao = importacao;
        IPIImport = importacao ? Decimal(8) : Decimal(0);
        // The first totals were taken before the import's IPI rate and declaration were known.
        if (importacao)
            recalcula();
        habilita.btItensImportacao = InfoImportacao.has_value();
        if (m_cupom)
            PTextoIcmsCupom(textos.DadosAdic, *m_cupom, m_itensCupom);
        TipoBaixaEstoqueNF = m_pa.tipoBaixaEstDigEmNF;
        DataEntrega = DataSaida = m_sessao.DataMovAtual;
        if (const std::optional<ParcelasDaFatura> p =
                FCarregaParcelasImportado(m_conexao, m_sessao.CodEmpresaAtual, NumOrdem))
            parcelasInformadas = *p;
        HoraEntrega = HoraSaida = QTime::currentTime().toString(QStringLiteral("hh:mm"));
        if (m_operacao.fatura.icmsBaseReduzida && tipoVenda(tp)) {
            habilita.descontos = false;
            if (totais.ValorIcmsDispensado > Decimal(0)) {
                textos.DadosAdic << kPrefixoIcmsDispensado +
                                        shell::formataMascara(QStringLiteral("0.00"),
                                                              totais.ValorIcmsDispensado);
                PFormataMemoDadosAdic(textos.DadosAdic, m_layout, EmiteNFe);
            }
        }
        if (EmiteNFe) {
            if (m_pa.impDavDanfe && !m_codPedidoImportado.isEmpty())
                textos.DadosAdic << kPrefixoDav + m_codPedidoImportado;
            habilita.notaComplemento = notaComplemento() || (tp == QLatin1String("A") && m_operacao.devVenda);
        }
    } else {
        caption = kCaptionImpressaoPedido;
        Imprimir = false;
        CriandoFatura = false;
    }
}

void ModeloFatura::habilitaImpostos()
{
    const OperacaoFatura &op = m_operacao.fatura;
    const bool complemento = notaComplemento();
    const bool devolucao = FDevolucaoComImpostos(op, m_par);
    habilita.vlrNota = complemento;
    habilita.impostos = complemento || devolucao;
    habilita.ipi = habilita.icm = habilita.impostos;
    habilita.subsTrib = complemento || (devolucao && !op.subsTribManual);
    if (op.ipiNaoDestaca || (op.tpOperacao == QLatin1String("B") && op.stNaoDestaca))
        habilita.vlrNota = habilita.impostos = habilita.ipi = habilita.icm = habilita.subsTrib = false;
    if (!EmiteNFe)
        return;
    const QString &aj = op.nfeAjuste;
    const bool ativoA = aj == QLatin1String("3") && op.tpOperacao == QLatin1String("A");
    if (icmsDoAjuste())
        habilita.icm = true;
    if (complemento)
        habilita.ipi = false;
    if (aj == QLatin1String("1") || aj == QLatin1String("2") || ativoA)
        habilita.valoresMonetarios = false;
}

void ModeloFatura::subsTribAntecipada()
{
    m_stAntecipada.clear();
    const Decimal aliqFilial = m_aliqEstadoFilial.value_or(Decimal(0));
    StAntecipada st;
    if (m_pa.calcSubstCusto == QLatin1String("S"))
        st = PSubsTribPeloCusto(FCarregaItensStCusto(m_conexao, m_entrada.PedidoC()), aliqFilial);
    else if (m_pa.calcSubstCusto == QLatin1String("T"))
        st = PSubsTribPelaUltimaEntrada(
            FCarregaItensStEntrada(m_conexao, m_entrada.PedidoC(), m_sessao.dataMovimento()), aliqFilial);
    else
        return;
    m_stAntecipada = FLinhasSubsTribAntecipada(st.base, st.debito, st.credito, m_par);
}

void ModeloFatura::subsTribEntradas(ResultadoAbertura &r)
{
    if (!m_pa.calcSubstEntradaNaSaida)
        return;
    const TextoStEntradas t =
        FTextoSubsTribEntradas(FCarregaEntradasSt(m_conexao, m_entrada.PedidoC(), m_sessao.UFFilialAtual),
                               *m_pa.calcSubstEntradaNaSaida == QLatin1String("V"));
    if (!t.notas.isEmpty())
        r.avisos.push_back({shell::TipoMensagem::Informacao, t.notas});
    if (!t.texto.isEmpty())
        textos.DadosAdic << t.texto.split(QStringLiteral("\r\n"));
}

void ModeloFatura::passaItens(ResultadoAbertura &r)
{
    ParametrosPassagem p;
    p.acaoNFSemEstoque = m_pa.acaoNFSemEstoque;
    p.estoqueEmTransito = m_pa.estoqueEmTransito;
    p.decimaisQtde = m_pa.decimaisQtde;
    p.quantidadeTransp = m_pa.quantidadeTransp;
    p.usarIcmLucroProduto = m_pa.usarIcmLucroProduto;
    p.atualEst = m_operacao.atualEst;
    p.tpOperacao = m_operacao.fatura.tpOperacao;
    p.modoImpressao = m_modoImpressao;
    p.ufFilial = m_sessao.UFFilialAtual;
    p.estadoCliente = m_cliente.estado;
    p.segmentoCliente = m_cliente.codSegmento;
    p.aliquotaEstadoCliente = m_aliqEstadoCliente;
    p.descontoPercPedido = m_descontoPercPedido;
    const bool entradaOuDevolucao = p.tpOperacao == QLatin1String("A") || m_operacao.devVenda;
    // With a remote NF database the stock an invoice moves is that database's.
    db::Conexao *remota = m_operacao.atualEst ? m_entrada.ConexaoNfRemota() : nullptr;
    const std::vector<ItemPassagem> itens =
        FCarregaItensPassagem(m_conexao, remota ? *remota : m_conexao, m_entrada.PedidoC(),
                              m_cliente.codCliente, entradaOuDevolucao);
    if (InfoImportacao)
        for (const ItemPassagem &i : itens)
            if (!FEhKit(m_conexao, i.codProd))
                if (const QString aviso = PCarregaItemDeclaracao(m_conexao, *InfoImportacao, i.codProd);
                    !aviso.isEmpty())
                    r.avisos.push_back({shell::TipoMensagem::Aviso, aviso});
    const ResultadoPassagem pass = PPassaItens(itens, p, QtdVolumes);
    QtdVolumes = pass.qtdVolumes;
    PesoBruto = pass.pesoBruto;
    ProdutosSemEstoque = pass.produtosSemEstoque;
    produtosSemEst = pass.semEstoque;
    LinhasIcmLucro = pass.linhasIcmLucro;
    CodGradeNF = pass.codGradeNF;
    for (const QString &i : pass.informacoes)
        r.avisos.push_back({shell::TipoMensagem::Informacao, i});
    if (UsaLinhasAdicionais)
        for (const auto &[codProd, codMensagem] : pass.mensagensTrib)
            gradeMensagens.PCarregaGridMensagemTrib(
                codProd, codMensagem, [this](const QString &c) { return FLocateTabMens(m_conexao, c); });
    r.mensagemEstoque = pass.mensagemEstoque;
    if (pass.acao == AcaoSemEstoque::Bloqueia) {
        r.fecha = true;
    } else if (pass.acao == AcaoSemEstoque::PedeLiberacao) {
        std::vector<QuantidadeProduto> lista;
        for (const ProdutoSemEstoque &s : pass.semEstoque)
            lista.push_back({s.codProd, s.codGrade, s.quantidade});
        // Released earlier in the entry: nothing to ask.
        if (!m_entrada.ProdutosSemEst().FAutorizQteProds(
                lista, m_pa.decimaisQtde, [](const QString &) { return false; }, false)) {
            m_semEstoquePendente = pass.semEstoque;
            r.pedeLiberacao = true;
        }
    }
}

void ModeloFatura::FormActivate()
{
    if (m_modoImpressao)
        return;
    const bool semPrazo = m_entrada.cabecalho().prazo.vazio();
    habilita.pagamentos = semPrazo;
    habilita.convenio = semPrazo && m_operacao.geraRec;
    habilita.btParcelas = semPrazo && m_operacao.geraRec;
    // The currency is never typed here; a single one registered is the order's.
    if (moedas().size() == 1)
        CodMoeda = QStringLiteral("01");
    ValorPermuta = m_pa.controleSerie ? FValorPermuta(m_conexao, m_entrada.PedidoC()) : Decimal(0);
    m_somenteServicos = m_operacao.fatura.tpOperacao == QLatin1String("1") || FSomenteServicos(m_itens);
    habilita.frete = !m_somenteServicos;
    tabelaLayout = FLayoutDaFilial(m_conexao, m_sessao.CodEmpresaAtual);
    m_layout = FCarregaLayoutTextos(m_conexao, tabelaLayout, m_sessao.CodEmpresaAtual);
    if (m_pa.descFinancNF)
        habilita.descRec = *m_pa.descFinancNF;
    if (m_pa.pedirBancoCartNF)
        habilita.carteiraBanco = *m_pa.pedirBancoCartNF;
    const QString &tp = m_operacao.fatura.tpOperacao;
    if (!m_operacao.fatura.icmsBaseReduzida || !tipoVenda(tp))
        habilita.descontos = habilita.descontos && tp != QLatin1String("C") && tp != QLatin1String("D");
    else
        habilita.descontos = false;
    habilita.btOk = true;
}

void ModeloFatura::CheckImprimirClick(bool marcado)
{
    if (notaComplemento())
        marcado = true;
    const bool desmarcando = Imprimir && !marcado;
    Imprimir = marcado;
    const ContextoSt st{
        m_operacao.fatura,   m_par,    m_cliente,         m_itens,
        totais.DescontoPerc, Imprimir, notaComplemento(), FDevolucaoComImpostos(m_operacao.fatura, m_par)};
    PCalculaSubsTrib(st, totais.st, totais.ValorNotaFiscal, desmarcando);
    PTextoValoresSubsTrib(textos.DadosAdic, m_operacao.fatura, totais.st, textos.TextoStJaIncluido);
    retencoes = PCalculaRetencoes(m_itens, m_operacao.fatura.tpOperacao, m_par, m_cliente, Imprimir);
    if (Imprimir) {
        habilita.noCopias = false;
        habilita.numNotaFiscal = true;
        habilita.rgTipoNota = !EmiteNFSe;
        NoCopias = 1;
        propoeCodDocto();
        PMontaDadosAdicionais(textos, entradaComposicao(), false, m_layout);
    } else {
        habilita.numNotaFiscal = false;
        NumNotaFiscal.clear();
        habilita.rgTipoNota = false;
        propoeCodDocto();
        const std::optional<int> copias = FCopiasPedido(m_conexao);
        habilita.noCopias = copias && *copias == 0;
        NoCopias = copias && *copias > 0 ? *copias : 1;
    }
}

shell::Recusa ModeloFatura::gravaDefaultImprimir(bool marcado)
{
    if (shell::Recusa r = FPodeMudarDefaultImprimir(m_nivel))
        return r;
    PGravaDefaultImprimir(m_conexao, marcado);
    m_pa.defaultImprDigNF = marcado ? QStringLiteral("S") : QStringLiteral("N");
    return {};
}

shell::Recusa ModeloFatura::confirma(IExecutaFaturamento &executa)
{
    if (shell::Recusa r = FValidaDescontoMaximo(m_itens, m_par.percMaxDescNF))
        return r;
    if (shell::Recusa r = FValidaPercINSS(RetemINSS, totais.PercInss))
        return r;
    const struct
    {
        const Decimal &valor;
        bool habilitado;
        const char *campo;
        const QString &nome;
    } campos[] = {
        {totais.Frete, habilita.frete && habilita.valoresMonetarios, "Frete", kNomeFrete},
        {totais.OutrasDespesas, habilita.frete && habilita.valoresMonetarios, "OutrasDespesas",
         kNomeOutrasDespesas},
        {totais.Seguro, habilita.frete && habilita.valoresMonetarios, "Seguro", kNomeSeguro},
        {totais.IcmsSubsTrib, habilita.subsTrib, "IcmsSubsTrib", kNomeIcmsSubsTrib},
    };
    for (const auto &c : campos)
        if (shell::Recusa r =
                FValidaValorNaoNegativo(c.valor, c.habilitado, QString::fromLatin1(c.campo), c.nome))
            return r;
    return executa.executa(*this);
}

} // namespace faturamento
