// The invoicing run: the checks before the transaction, the transaction through its unit of work
// (over both databases when the remote NF one is configured) and the steps after the commit.
#include "billing/faturamento/ExecucaoFaturamento.h"

#include "billing/faturamento/ColunasLidas.h"
#include "billing/faturamento/EnvioNota.h"
#include "billing/faturamento/ImportacaoFatura.h"
#include "billing/faturamento/ItensPedidoNota.h"
#include "billing/faturamento/NumeroNota.h"
#include "billing/faturamento/ReceberFatura.h"
#include "billing/faturamento/RetencoesNota.h"
#include "billing/faturamento/TransporteNota.h"
#include "billing/faturamento/ValidacaoFatura.h"
#include "billing/regras/OperacaoRegras.h"
#include "clients/AcessoCliente.h"
#include "orders/Pedidos.h"
#include "shell/db/TransacaoDistribuida.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <QDate>
#include <QDateTime>

#include <optional>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

using colunas::sim;
using colunas::texto;

const Decimal kTolerancia = Decimal::deEscalado(1, 2);

std::optional<QDate> dataDoTexto(const QString &t)
{
    const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

shell::Recusa recusa(const QString &t, const char *campo,
                     shell::TipoMensagem tipo = shell::TipoMensagem::Aviso)
{
    return shell::Recusa::de(t, QString::fromLatin1(campo), tipo);
}

} // namespace

ParametrosExecucao FCarregaParametrosRun(db::Conexao &cx, const QString &codOper)
{
    ParametrosExecucao p;
    const std::optional<db::Linha> op = FLinhaOperacao(cx, codOper);
    const db::Linha *o = op ? &*op : nullptr;
    p.tpOperacao = texto(o, u"TPOPERACAO");
    p.nop = texto(o, u"NOP");
    p.intCxa = texto(o, u"INTCXA");
    p.nfeAjuste = texto(o, u"NFEAJUSTE");
    p.atualEst = sim(o, u"ATUALEST");
    p.geraRec = sim(o, u"GERAREC");
    p.geraCtb = sim(o, u"GERACTB");
    p.devVenda = sim(o, u"DEVVENDA");
    p.devCmp = sim(o, u"DEVCMP");
    p.saidConsig = sim(o, u"SAIDCONSIG");
    p.devConsig = sim(o, u"DEVCONSIG");
    p.faturamentoConsignacao = sim(o, u"FATURAMENTOCONSIGNACAO");
    p.devConsigNaoVend = sim(o, u"DEVCONSIGNAOVEND");
    p.gravaCusto = sim(o, u"GRAVACUSTO");
    p.outrasDespesasTributadas = sim(o, u"OUTRASDESPESASTRIBUTADAS");
    p.geraLivrosTexto = texto(o, u"GERALIVROS");
    p.geraLivroIpiTexto = texto(o, u"GERALIVROIPI");
    p.abateFinanceiroDevolucaoNF = sim(o, u"ABATEFINANCEIRODEVOLUCAONF");
    p.geraPagar = sim(o, u"GERAPAGAR");
    p.transfEntreFiliais = texto(o, u"TRANSFENTREFILIAIS");

    const auto fat = colunas::linhaUnica(cx, S("SELECT FIRST 1 * FROM PARAFAT"));
    const db::Linha *f = fat ? &*fat : nullptr;
    p.gruposAgrupaveis = texto(f, u"GRUPOSAGRUPAVEIS");
    p.tipoNumRec = texto(f, u"TIPONUMREC");
    p.tipoDoctoNf = texto(f, u"TIPODOCTONF");
    p.controleSerie = sim(f, u"CONTROLESERIE");
    p.controleLote = sim(f, u"CONTROLELOTE");
    p.umReceberPorNota = sim(f, u"UMRECEBERPORNOTA");
    p.usaAnvisa = sim(f, u"USAANVISA");
    p.decimaisPrecoDigNf = int(colunas::valor(f, u"DECIMAISPRECODIGNF").parteInteira());
    if (f && f->temColuna(u"DT_MOVBLOQUEIO") && !f->nulo(u"DT_MOVBLOQUEIO"))
        p.dtMovBloqueio = f->data(u"DT_MOVBLOQUEIO");

    const auto nf = colunas::linhaUnica(cx, S("SELECT FIRST 1 * FROM PARANF"));
    p.tipoDoctoNfS = texto(nf ? &*nf : nullptr, u"TIPODOCTONFS");
    p.geraReceberBaseCfop = sim(nf ? &*nf : nullptr, u"GERARECEBERBASECFOP");
    p.usaRateioCentroCusto = sim(nf ? &*nf : nullptr, u"USARATEIOCXACENTROCUSTO");
    const auto tlm = colunas::linhaUnica(cx, S("SELECT FIRST 1 * FROM PARATLM"));
    const db::Linha *t = tlm ? &*tlm : nullptr;
    p.tipoBaixaEstDigEmNF = int(colunas::valor(t, u"TIPOBAIXAESTDIGEMNF").parteInteira());
    p.baixaEstoqueNFAuto = sim(t, u"BAIXAESTOQUENFAUTO");
    p.numFormulario = int(colunas::valor(t, u"NUMFORMULARIO").parteInteira());
    p.orcComProposta = sim(t, u"ORCCOMPROPOSTA");
    const auto in = colunas::linhaUnica(cx, S("SELECT FIRST 1 * FROM PARAINT"));
    p.integraNfSaida = sim(in ? &*in : nullptr, u"INTEGRANFSAIDA");
    const auto pdv = colunas::linhaUnica(cx, S("SELECT FIRST 1 * FROM PARAPDV"));
    p.usaConfCegaPdv = sim(pdv ? &*pdv : nullptr, u"USACONFCEGAPDV");
    const auto dec = colunas::linhaUnica(
        cx, S("SELECT FIRST 1 DECIMAIS FROM TABULANF WHERE UPPER(TABELA) = 'NFSAIDC' AND UPPER(CAMPO) = "
              "'TOTALNF'"));
    p.decimaisTotalNf = int(colunas::valor(dec ? &*dec : nullptr, u"DECIMAIS").parteInteira());
    return p;
}

int FDecimaisPrecoRun(int decimaisPrecoDigNf, int decimaisTotalNf)
{
    return shell::FDecimaisValorNota(decimaisPrecoDigNf, decimaisTotalNf);
}

EntradaDevolucao FEntradaDevolucao(const ModeloFatura &f, const ParametrosExecucao &p)
{
    const CabecalhoNf &cab = f.entrada().cabecalho();
    EntradaDevolucao e;
    e.codEmpresa = f.sessao().CodEmpresaAtual;
    e.codPedido = cab.pedido.texto.trimmed();
    e.codCliente = cab.cliente.texto.trimmed();
    e.codOper = cab.operacao.texto.trimmed();
    e.tipoPedidoDevol = cab.tipoPedidoDevol.texto.trimmed();
    e.codPedidoDevol = cab.codPedidoDevol.texto.trimmed();
    e.codFornec = f.cliente().codFornec;
    e.devVenda = p.devVenda;
    e.devCmp = p.devCmp;
    e.abateFinanceiroDevolucaoNF = p.abateFinanceiroDevolucaoNF;
    e.imprimir = f.Imprimir;
    e.valorNotaFiscal = f.totais.ValorNotaFiscal;
    e.dtEmissao = dataDoTexto(f.Dt_Emissao).value_or(f.sessao().dataMovimento());
    e.decimaisValorNF = f.DecimaisValorNF;
    e.parametros = FCarregaParametrosDevolucao(f.conexao());
    return e;
}

void PVerificaTransacaoAberta(db::Conexao &conexao, std::vector<shell::Aviso> &avisos)
{
    if (!conexao.emTransacao())
        return;
    conexao.desfazerTransacao();
    avisos.push_back({shell::TipoMensagem::Aviso, kMsgTransacaoAberta});
}

shell::Recusa FConfereFreteAutonomo(const TotaisNota &t, PerguntasFatura &perguntas)
{
    if (t.TipoFrete != TipoFreteNota::Autonomo)
        return {};
    const Decimal diferenca = t.OutrasDespesas - t.ValorIcmsFreteAutonomo;
    if (diferenca < Decimal() - kTolerancia)
        return recusa(kMsgIcmsFreteOutrasDespesas, "OutrasDespesas", shell::TipoMensagem::Informacao);
    if (diferenca > kTolerancia && !perguntas.confirma(kMsgOutrasDespesasAlteradas))
        return shell::Recusa::semTexto(S("OutrasDespesas"));
    return {};
}

shell::Recusa FConfereValoresComplemento(const TotaisNota &t, const QString &tpOperacaoDoPedido)
{
    if (tpOperacaoDoPedido == QLatin1String("A"))
        return {};
    if ((t.ValorIpi + t.ValorIcm + t.BaseIcm + t.IcmsSubsTrib + t.BaseCalcSubsTrib + t.VlrNota).zero())
        return recusa(kMsgComplementoSemValores, "ValorIcm");
    return {};
}

shell::Recusa FConfereImpostosComplemento(const TotaisNota &t, bool stHabilitado, bool icmHabilitado)
{
    if (stHabilitado && shell::FArredonda(2, t.IcmsSubsTrib) > shell::FArredonda(2, t.BaseCalcSubsTrib))
        return recusa(kMsgIcmsStMaiorBase, "IcmsSubsTrib");
    if (icmHabilitado && shell::FArredonda(2, t.ValorIcm) > shell::FArredonda(2, t.BaseIcm))
        return recusa(kMsgIcmsMaiorBase, "BaseIcm");
    return {};
}

shell::Recusa FConfereDataFechamentoEstoque(const std::optional<QDate> &dataPedido,
                                            const std::optional<QDate> &bloqueio)
{
    if (dataPedido && bloqueio && *dataPedido <= *bloqueio)
        return recusa(kMsgDataFechamentoEstoque, "", shell::TipoMensagem::Informacao);
    return {};
}

shell::Recusa FConfereEnderecoCliente(const DestinatarioNota &d, bool imprimir)
{
    if (imprimir &&
        (d.endereco.trimmed().isEmpty() || d.estado.trimmed().isEmpty() || d.codCidade.trimmed().isEmpty()))
        return recusa(kMsgEnderecoClienteEmBranco, "", shell::TipoMensagem::Informacao);
    return {};
}

shell::Recusa FConfereValorNota(const Decimal &valorNotaFiscal)
{
    if (valorNotaFiscal < Decimal())
        return recusa(kMsgValorNotaNegativo, "BtCancelar");
    return {};
}

shell::Recusa FConfereTipoDocumento(const EntradaTipoDocumento &e)
{
    if (!e.geraRec)
        return {};
    const bool servico = e.tpOperacao == QLatin1String("1") && !e.tipoDoctoNfS.trimmed().isEmpty();
    const QString tipo = e.imprimir && e.tipoNumRec == QLatin1String("N")
                             ? (servico ? e.tipoDoctoNfS : e.tipoDoctoNf)
                             : e.codDocto.section(QLatin1Char('/'), 0, 0);
    if (!tipo.trimmed().isEmpty())
        return {};
    if (!e.imprimir)
        return recusa(kMsgTipoDoctoEmBranco.arg(S("Tipo de documento do pedido"), S("PARAFAT.TipoDoctoPed")),
                      "CodDocto");
    if (servico)
        return recusa(
            kMsgTipoDoctoEmBranco.arg(S("Tipo de documento da NF de serviço"), S("PARANF.TipoDoctoNfS")),
            "CodDocto");
    return recusa(kMsgTipoDoctoEmBranco.arg(S("Tipo de documento da NF"), S("PARAFAT.TipoDoctoNf")),
                  "CodDocto");
}

// ---------------------------------------------------------------------------------------------

ExecucaoFaturamento::ExecucaoFaturamento(PerguntasFatura &perguntas, PassosFatura &passos,
                                         PosFaturamento &pos)
    : m_perguntas(perguntas), m_passos(passos), m_pos(pos)
{
}

namespace {

ContextoNumeracaoNF contextoNumeracao(const ModeloFatura &f, db::Conexao &nf)
{
    ContextoNumeracaoNF c;
    c.codEmpresa = f.sessao().CodEmpresaAtual;
    c.tabelaLayout = f.tabelaLayout;
    c.emiteNFSe = f.EmiteNFSe;
    c.usaGerador = !f.EmiteNFSe && FUsaGeradorNumNF(nf);
    return c;
}

db::Conexao &conexaoNf(const ModeloFatura &f)
{
    db::Conexao *remota = f.entrada().ConexaoNfRemota();
    return remota ? *remota : f.conexao();
}

// The form's money fields, the payment ones as the payment checks give them.
ValoresNaoNegativos valoresNaoNegativos(const ModeloFatura &f, ValoresNaoNegativos v)
{
    const HabilitacaoFatura &h = f.habilita;
    const bool frete = h.frete && h.valoresMonetarios;
    v.frete = {f.totais.Frete, frete};
    v.outrasDespesas = {f.totais.OutrasDespesas, frete};
    v.seguro = {f.totais.Seguro, frete};
    v.icmsSubsTrib = {f.totais.IcmsSubsTrib, h.subsTrib};
    return v;
}

std::vector<Decimal> precosItens(const ModeloFatura &f)
{
    std::vector<Decimal> precos;
    for (const ItemFatura &i : f.itens())
        precos.push_back(i.precoUnit);
    return precos;
}

// The delivery and exit dates and times as their fields' checks leave them (the run counts as Enter:
// a blank date takes the movement date).
shell::Recusa confereDatas(ModeloFatura &f)
{
    const QDate dataMov = f.sessao().dataMovimento(), hoje = QDate::currentDate();
    const QTime agora = QTime::currentTime();
    const int anoBase = f.sessao().AnoBase;
    struct Campo
    {
        QString &texto;
        std::function<ResultadoCampoFatura(const CampoDataHora &)> confere;
    };
    const Campo campos[] = {
        {f.DataEntrega, [&](const CampoDataHora &c) { return DataEntregaExit2(c, dataMov, hoje, anoBase); }},
        {f.HoraEntrega, [&](const CampoDataHora &c) { return FValidaHoraEntrega(c, agora); }},
        {f.DataSaida, [&](const CampoDataHora &c) { return FValidaDataSaida(c, dataMov, hoje, anoBase); }},
        {f.HoraSaida, [&](const CampoDataHora &c) { return FValidaHoraSaida(c, agora); }},
    };
    for (const Campo &c : campos) {
        const ResultadoCampoFatura r = c.confere(CampoDataHora{c.texto, true, true});
        c.texto = r.texto;
        if (r.recusa.recusada())
            return r.recusa;
    }
    return {};
}

// The free date as its field's check leaves it (only while its field is shown).
shell::Recusa confereCampoLivre9(ModeloFatura &f)
{
    const ResultadoCampoFatura r =
        FValidaCampoLivre9(CampoDataHora{f.CampoLivre[8], f.camposLivres.visivel[8], true},
                           QDate::currentDate(), f.sessao().AnoBase);
    f.CampoLivre[8] = r.texto;
    return r.recusa;
}

} // namespace

shell::Recusa ExecucaoFaturamento::confereAntes(ModeloFatura &f, EstadoFaturamento &e)
{
    db::Conexao &cx = f.conexao();
    const CabecalhoNf &cab = f.entrada().cabecalho();
    e.parametros = FCarregaParametrosRun(cx, cab.operacao.texto);
    const ParametrosExecucao &p = e.parametros;
    e.notaComplemento = f.notaComplemento();
    shell::Recusa r;

    const QString empresa = f.sessao().CodEmpresaAtual, pedido = cab.pedido.texto.trimmed(),
                  cliente = cab.cliente.texto.trimmed();
    if (f.EmiteNFe) {
        // Each item's ST as the ST computation gives it alone, beside its CST.
        std::vector<QString> codTributs;
        const std::vector<ItemPedidoNota> lidos = FItensPedidoNota(cx, empresa, S("51"), pedido);
        for (const ItemFatura &i : f.itens()) {
            QString cst;
            for (const ItemPedidoNota &l : lidos)
                if (l.codProd == i.codProd && l.codGrade == i.codGrade)
                    cst = l.codTribut;
            codTributs.push_back(cst);
        }
        const ContextoSt contexto{
            f.operacao().fatura,   f.parametros(),
            f.cliente(),           f.itens(),
            f.totais.DescontoPerc, f.Imprimir,
            e.notaComplemento,     FDevolucaoComImpostos(f.operacao().fatura, f.parametros())};
        if ((r = FProdutosSTIncompativeisNFe(FItensStNFe(contexto, codTributs), true,
                                             f.parametros().codRegTribut)))
            return r;
    }
    if (const std::optional<DocumentosCliente> d = FDocumentosCliente(cx, cliente)) {
        const bool avulso = FClienteAvulsoNF(f.parametrosAbertura().geraNFClienteAv,
                                             f.parametrosAbertura().clienteAv, cliente);
        if ((r = FCnpjCpfInvalido(*d, f.Imprimir, avulso)) ||
            (r = FInscricaoEstadualInvalida(*d, f.Imprimir, avulso)))
            return r;
    }
    // The payment fields as the payment checks read them (the retentions as they stand at each check).
    bool importadoDoPdv = false;
    const auto pagamentos = [&] {
        EntradaPagamentos ep;
        ep.vlrDinheiro = f.VlrDinheiro;
        ep.vlrCheque = f.VlrCheque;
        ep.vlrConvenio = f.VlrConvenio;
        ep.dinheiroHabilitado = ep.chequeHabilitado = f.habilita.pagamentos;
        ep.convenioHabilitado = f.habilita.convenio;
        ep.codigoConvenio = f.Codigo;
        ep.cheques = f.cheques;
        ep.contaCxa = f.ContaCxa;
        ep.contaCxaHabilitada = f.habilita.contaCxa;
        ep.contasCaixa = f.contasCaixa();
        ep.intCxa = p.intCxa;
        ep.geraRec = p.geraRec;
        ep.codPrazo = cab.prazo.texto.trimmed();
        ep.notaComplemento = e.notaComplemento;
        ep.primeiraParcela = f.parcelasInformadas.parcelas[0].valor;
        ep.totalParcelas = f.parcelasInformadas.valorParcelasInformadas;
        ep.valorNotaFiscal = f.totais.ValorNotaFiscal;
        ep.retencoes = f.retencoes.ValorRetencoes + f.retencoes.ValorIrrf;
        ep.iss = f.retencoes.ValorIss;
        ep.clienteRetemIss = e.retemIss;
        ep.importadoDoPdv = importadoDoPdv;
        ep.dataMovimento = f.sessao().dataMovimento();
        ep.hoje = QDate::currentDate();
        ep.anoBase = f.sessao().AnoBase;
        return ep;
    };
    // A payment check that asks runs again with the answer.
    const auto conferePerguntando =
        [&](const std::function<ConferenciaPagamentos(const RespostasPagamentos &)> &c) {
            RespostasPagamentos respostas;
            for (;;) {
                const ConferenciaPagamentos x = c(respostas);
                if (x.limpaContaCxa)
                    f.ContaCxa.clear();
                if (x.recusa.recusada() || x.pergunta.isEmpty())
                    return x.recusa;
                const bool sim = m_perguntas.confirma(x.pergunta);
                if (x.pergunta == kPerguntaGerarCaixa) {
                    if (respostas.gerarCaixa)
                        return x.recusa;
                    respostas.gerarCaixa = sim;
                } else {
                    if (respostas.continuaSuperior)
                        return x.recusa;
                    respostas.continuaSuperior = sim;
                }
            }
        };
    if ((r = FConfereContaCaixaCampo(pagamentos())))
        return r;
    {
        const ResultadoTransportadora t = FValidaTransportadora(cx, f.CodTranspt);
        if (t.recusada())
            return t;
        if (!t.codigo.isEmpty())
            f.CodTranspt = t.codigo;
    }
    if ((r = FValidaPlaca(cx, f.Placa, f.CodTranspt)) ||
        (r = FValidaEstadoVeiculo(cx, f.Placa, f.UFVeiculo, f.habilita.ufVeiculo)) ||
        (r = m_passos.embarque(f)) || (r = confereCampoLivre9(f)) ||
        (r = FValoresNaoNegativos(valoresNaoNegativos(f, FValoresPagamento(pagamentos())))) ||
        (r = FConfereSomaCheques(FSomaCheques(pagamentos()))) ||
        (r = FValidaValoresServico(precosItens(f), f.totais.ValorNotaFiscal, f.EmiteNFSe, p.tpOperacao)) ||
        (r = FConfereFreteAutonomo(f.totais, m_perguntas)) ||
        (r = conferePerguntando(
             [&](const RespostasPagamentos &x) { return FConfereContaCaixaOperacao(pagamentos(), x); })))
        return r;
    if (f.EmiteNFe && (r = FValidaDeclaracaoImportacao(true, f.InfoImportacao)))
        return r;
    if (f.EmiteNFe && (e.notaComplemento || (p.tpOperacao == QLatin1String("A") && p.devVenda))) {
        if (!f.serieD && f.Imprimir && (r = FConfereValoresComplemento(f.totais, p.tpOperacao)))
            return r;
        const ResultadoNotaComplemento n = FValidaNotaComplemento(cx, empresa, f.SerieNF, f.NotaComplemento);
        if (!n.numero.isEmpty())
            f.NotaComplemento = n.numero;
        if ((r = n.recusa))
            return r;
    }
    if (f.EmiteNFe && e.notaComplemento &&
        (r = FConfereImpostosComplemento(f.totais, f.habilita.subsTrib, f.habilita.icm)))
        return r;

    const EscolhaTabuladorNF tab = PSelecionaTabuladorNF(
        cx, f.sessao().CodEmpresaAtual, f.habilita.rgTipoNota, f.serieD, f.tabelaLayout, f.SerieNF);
    f.tabelaLayout = tab.tabela;
    f.SerieNF = tab.serie;
    if (!tab.aviso.isEmpty())
        m_perguntas.informa({shell::TipoMensagem::Informacao, tab.aviso});
    if (f.modoImpressao())
        return {};

    const db::Resultado registro = clientes::registroCliente(cx, cliente);
    const db::Linha *doCliente = registro.vazio() ? nullptr : &registro.primeira();
    e.retemIss = sim(doCliente, u"RETEMISS");
    f.retencoes = PCalculaRetencoes(f.itens(), p.tpOperacao, f.parametros(), f.cliente(), f.Imprimir);
    if ((r = FConfereDataFechamentoEstoque(dataDoTexto(cab.data.texto), p.dtMovBloqueio)))
        return r;
    if (!f.sessao().variante(S("VarianteLimiteCreditoNaImpressao")) && (r = m_passos.limiteCredito(f)))
        return r;
    if (f.serieD && f.habilita.numNotaFiscal && !f.NumNotaFiscal.trimmed().isEmpty()) {
        QString numero;
        const QString t = FConfereNumeroSerieD(conexaoNf(f), f.sessao().CodEmpresaAtual, f.SerieNF,
                                               f.NumNotaFiscal, f.nivelAcesso(), numero);
        if (!t.isEmpty())
            return recusa(t, "NumNotaFiscal");
        e.numeroSerieD = numero;
    }
    // The walk-in client's recipient as typed; a registered client's address as registered.
    DestinatarioNota destinatario = f.KbmCliente;
    if (destinatario.nome.isEmpty() && destinatario.endereco.isEmpty()) {
        destinatario.endereco = texto(doCliente, u"ENDERECO");
        destinatario.estado = texto(doCliente, u"ESTADO");
        destinatario.codCidade = texto(doCliente, u"CODCIDADE");
    }
    if ((r = FConfereEnderecoCliente(destinatario, f.Imprimir)))
        return r;
    e.decimais = FDecimaisPrecoRun(p.decimaisPrecoDigNf, p.decimaisTotalNf);

    {
        const auto ped = pedidos::FLeCabecalho(cx, {f.sessao().CodEmpresaAtual, S("51"), cab.pedido.texto},
                                               {S("TIPOPEDIDOIMPORTADO"), S("CODPEDIDOIMPORTADO")});
        const db::Linha *l = ped ? &*ped : nullptr;
        e.codPedidoImportado = texto(l, u"CODPEDIDOIMPORTADO");
        e.tipoPedidoImportado = texto(l, u"TIPOPEDIDOIMPORTADO");
        importadoDoPdv = !e.codPedidoImportado.isEmpty() && e.tipoPedidoImportado == QLatin1String("55");
    }
    if ((r = FConfereParcelasExigidas(pagamentos())) ||
        (r = conferePerguntando(
             [&](const RespostasPagamentos &x) { return FConfereTotaisPagamento(pagamentos(), x); })) ||
        (r = confereDatas(f)))
        return r;
    if (f.VlrCheque > Decimal() && (r = FConfereDatasCheques(pagamentos())))
        return r;
    if ((r = FPedidoSemNotaAtiva(conexaoNf(f), empresa, pedido, cliente))) {
        if (r.campo.isEmpty())
            r.campo = S("BtOk");
        return r;
    }
    if ((r = FConfereValorNota(f.totais.ValorNotaFiscal)) ||
        (r = FConfereTipoDocumento(
             {p.geraRec, f.Imprimir, f.CodDocto, p.tpOperacao, p.tipoNumRec, p.tipoDoctoNf, p.tipoDoctoNfS})))
        return r;
    e.respostasDevolucao.reset();
    if (p.devVenda || (p.devCmp && p.abateFinanceiroDevolucaoNF)) {
        e.respostasDevolucao = m_passos.perguntaDevolucao(cx, FEntradaDevolucao(f, p));
        if (!e.respostasDevolucao)
            return shell::Recusa::semTexto(S("BtOk"));
    }

    // The manager releases a gap in the numbering now, never while the transaction holds its locks.
    if (f.Imprimir) {
        db::Conexao &nf = conexaoNf(f);
        const ContextoNumeracaoNF ctx = contextoNumeracao(f, nf);
        const QString previsto =
            QString::number(FPrevisaoNumeroNF(nf, ctx)).rightJustified(8, QLatin1Char('0'));
        if (FHaSaltoNumeracaoNF(nf, ctx, previsto, f.SerieNF))
            e.saltoLiberado = m_perguntas.liberaSaltoNumeracao(nf, ctx, f.SerieNF);
        // Said before anything is written or printed; the numbering then creates the branch's row.
        if (!ctx.usaGerador && nf.consultar(S("SELECT CODEMPRESA FROM NUMERNF WHERE CODEMPRESA = :E"),
                                            {{S("E"), ctx.codEmpresa}})
                                   .vazio())
            m_perguntas.informa({shell::TipoMensagem::Erro, kMsgSemNumerNF.arg(ctx.codEmpresa)});
    }
    return {};
}

void ExecucaoFaturamento::grava(ModeloFatura &f, EstadoFaturamento &e)
{
    db::Conexao &cx = f.conexao();
    db::Conexao *remota = f.entrada().ConexaoNfRemota();
    // The run repeats its statements item by item and invoice by invoice: each is prepared once
    // for the run (and stays for the next while no update step runs).
    const db::Conexao::GuardaComandos guarda(cx);
    std::optional<db::Conexao::GuardaComandos> guardaNf;
    if (remota && remota != &cx)
        guardaNf.emplace(*remota);
    if (!remota || remota == &cx) {
        shell::PExecutaUnidade(cx, [&] { gravaUmaVez(f, e, cx); });
        return;
    }
    // Both databases in one transaction: the invoices and their numbers there, the order here.
    shell::EsperaDeadlock espera;
    shell::executaComRetentativa(
        [&] {
            db::TransacaoDistribuida t(cx, *remota);
            const db::Conexao::MarcaUnidade unidade(cx), unidadeNf(*remota);
            gravaUmaVez(f, e, *remota);
            t.confirmar();
        },
        espera);
}

ResultadoFaturamento ExecucaoFaturamento::fatura(ModeloFatura &f)
{
    ResultadoFaturamento r;
    if (m_pendente && m_pendente->fatura == &f && m_pendente->pedido == f.entrada().cabecalho().pedido.texto)
        return depois(f, m_pendente->resultado, m_pendente->etapa);
    m_pendente.reset();

    EstadoFaturamento e;
    r.recusa = confereAntes(f, e);
    if (r.recusa.recusada()) {
        r.fecha = r.recusa.texto == kMsgDataFechamentoEstoque;
        return r;
    }
    if (f.modoImpressao()) {
        r.fecha = m_pos.imprimePedido(f);
        return r;
    }

    if (habilitaOk)
        habilitaOk(false);
    try {
        grava(f, e);
    } catch (const shell::ErroNegocio &erro) {
        r.recusa = shell::Recusa::de(kMsgOperacaoCancelada + erro.texto());
    } catch (const std::exception &erro) {
        r.recusa = shell::Recusa::de(kMsgOperacaoCancelada + QString::fromUtf8(erro.what()));
    }
    if (r.recusa.recusada()) {
        if (habilitaOk)
            habilitaOk(true);
        return r;
    }
    r.gravado = true;
    r.estado = e;
    return depois(f, r, 0);
}

namespace {

// The steps after the commit, by their order; `etapa` is where a failed one stopped.
enum EtapaPos
{
    EtapaRateio,
    EtapaAbastecimentos,
    EtapaXml,
    EtapaNFe,
    EtapaDocumentos,
    EtapaLogEntrega,
    EtapaBoletos,
    EtapaFim,
};

const char *kNomesEtapas[] = {"o rateio por centro de custo", "a marcação dos abastecimentos",
                              "o XML da transferência",       "o envio da NF-e",
                              "a emissão dos documentos",     "o registro da entrega",
                              "os boletos e duplicatas"};

} // namespace

ResultadoFaturamento ExecucaoFaturamento::depois(ModeloFatura &f, ResultadoFaturamento r, int desde)
{
    const EstadoFaturamento &e = r.estado;
    const ParametrosExecucao &p = e.parametros;
    db::Conexao &cx = f.conexao();
    const CabecalhoNf &cab = f.entrada().cabecalho();
    const QString empresa = f.sessao().CodEmpresaAtual, pedido = cab.pedido.texto.trimmed();
    const QString codCliente = cab.cliente.texto.trimmed();
    int etapa = desde;
    bool falhaNFSe = false;
    std::vector<shell::Aviso> avisos = e.avisos;
    PVerificaTransacaoAberta(cx, avisos);
    try {
        for (; etapa < EtapaFim; ++etapa) {
            switch (etapa) {
            case EtapaRateio:
                if (p.geraRec && p.usaRateioCentroCusto &&
                    FExisteReceberNumOrd(cx, empresa, f.CodDocto.left(2), e.numOrd, codCliente))
                    m_pos.rateio(f, f.CodDocto.left(2), e.numOrd, codCliente);
                break;
            case EtapaAbastecimentos:
                if (FUsaPosto(cx))
                    for (const QString &n : e.notas)
                        if (FNotaTemCombustivel(cx, empresa, n, e.serie))
                            m_pos.marcaAbastecimentos(f, n, e.serie);
                break;
            case EtapaXml:
                if (f.Imprimir &&
                    FGeraXmlTransferencia(p.transfEntreFiliais, p.geraRec, p.geraPagar, p.geraCtb))
                    if (const MontaXmlNota monta = m_pos.montaXml(f))
                        shell::PExecutaUnidade(cx,
                                               [&] { PGravaXmlTransferencia(cx, empresa, pedido, monta); });
                f.AguardandoEnvioNFe = true;
                break;
            case EtapaNFe:
                if (f.EmiteNFe && f.Imprimir && !m_pos.enviaNFe(f, e)) {
                    f.AguardandoEnvioNFe = false;
                    m_pendente.reset();
                    r.fecha = true;
                    return r;
                }
                f.AguardandoEnvioNFe = false;
                shell::PExecutaUnidade(cx, [&] {
                    PontosBonusDevolucao pb;
                    pb.pontos = FPontosBonusPedido(cx, empresa, pedido, codCliente);
                    pb.devVenda = p.devVenda;
                    pb.tpOperacao = p.tpOperacao;
                    pb.tipoPedidoDevol = cab.tipoPedidoDevol.texto.trimmed();
                    pb.codPedidoDevol = cab.codPedidoDevol.texto.trimmed();
                    pb.codEmpresa = empresa;
                    pb.codCliente = codCliente;
                    PGravaPontosBonusDevolucao(cx, pb);
                });
                break;
            case EtapaDocumentos:
                falhaNFSe = f.EmiteNFSe && f.Imprimir && !m_pos.geraNFSe(f, e);
                if (falhaNFSe)
                    break;
                if (f.sessao().variante(S("VarianteRenomeiaDocumentosNF")) && f.Imprimir &&
                    !e.notas.isEmpty()) {
                    const QString erro =
                        PRenumeraDocumentosNF(f.conexao(), f.sessao(), empresa, codCliente,
                                              f.entrada().cabecalho().pedido.texto, e.notas.last());
                    if (!erro.isEmpty())
                        throw shell::ErroNegocio(erro);
                }
                if (f.EmiteNFSe && f.Imprimir)
                    m_pos.enviaImprimeNFSe(f, e);
                else if ((!f.EmiteNFe || f.serieD || !FAmbienteProducaoNFe(cx, empresa)) &&
                         !m_pos.imprime(f, e)) {
                    f.ImpressaoCancelada = true;
                    m_pendente.reset();
                    r.fecha = true;
                    return r;
                }
                break;
            case EtapaLogEntrega:
                if (FGravaLogEntregaNF(p.usaConfCegaPdv, e.codPedidoImportado, e.tipoPedidoImportado))
                    shell::PExecutaUnidade(cx, [&] {
                        PGravaLogEntregaNFEmitida(cx, FLogEntregaNFEmitida(empresa, e.codPedidoImportado,
                                                                           codCliente, f.sessao(),
                                                                           QDateTime::currentDateTime()));
                    });
                break;
            case EtapaBoletos:
                if (!falhaNFSe) {
                    m_pos.boletos(f, e);
                    m_pos.duplicatas(f, e);
                }
                break;
            }
        }
    } catch (const std::exception &erro) {
        f.AguardandoEnvioNFe = false;
        const QString motivo = [&] {
            if (const auto *n = dynamic_cast<const shell::ErroNegocio *>(&erro))
                return n->texto();
            return QString::fromUtf8(erro.what());
        }();
        r.pendente = true;
        const QString falta = QString::fromUtf8(kNomesEtapas[etapa]);
        r.recusa = shell::Recusa::de(e.notas.isEmpty()
                                         ? kMsgFaturamentoGravadoSemNota.arg(
                                               f.entrada().cabecalho().pedido.texto.trimmed(), falta, motivo)
                                         : kMsgFaturamentoGravado.arg(e.notas.join(S(", ")), falta, motivo));
        m_pendente = Pendente{&f, f.entrada().cabecalho().pedido.texto, r, etapa};
        return r;
    }
    PVerificaTransacaoAberta(cx, avisos);
    m_pendente.reset();
    r.pendente = false;
    r.recusa = {};
    r.recusa.avisos = avisos;
    r.fecha = true;
    return r;
}

shell::Recusa PassosFatura::embarque(const ModeloFatura &f)
{
    const CabecalhoNf &cab = f.entrada().cabecalho();
    return FValidaEmbarque(cab.cfopCabec, cab.cfopCabec2, f.UfEmbarque, f.LocalEmbarque);
}

void PassosFatura::complementoDaNota(db::Conexao &cx, const ModeloFatura &f, const QString &numNf,
                                     const QString &serie)
{
    const CabecalhoNf &cab = f.entrada().cabecalho();
    ClienteNF cliente = PCarregaClienteNF(cx, cab.cliente.texto.trimmed());
    PAplicaDestinatario(cliente, f.KbmCliente);
    const ParametrosExecucao p = FCarregaParametrosRun(cx, cab.operacao.texto.trimmed());
    EntradaComplNF e;
    e.codEmpresa = f.sessao().CodEmpresaAtual;
    e.numNf = numNf;
    e.serie = serie;
    e.codPedido = cab.pedido.texto.trimmed();
    e.codCliente = cab.cliente.texto.trimmed();
    e.eletronica = f.EmiteNFe || f.EmiteNFSe;
    e.transferenciaSemFinanceiro =
        FGeraXmlTransferencia(p.transfEntreFiliais, p.geraRec, p.geraPagar, p.geraCtb);
    PGravaComplNF(cx, cliente, e);
}

shell::Recusa ExecucaoFaturamento::executa(ModeloFatura &f)
{
    const ResultadoFaturamento r = fatura(f);
    if (r.recusa.recusada() || !r.fecha)
        return r.recusa.recusada() ? r.recusa : shell::Recusa::semTexto(S("BtOk"));
    return r.recusa; // the warnings of the run, if any
}

} // namespace faturamento
