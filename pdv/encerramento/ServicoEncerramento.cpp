#include "ServicoEncerramento.h"

#include "orders/Pedidos.h"
#include "pdv/CaixaPdv.h"
#include "pdv/ComplementoPedido.h"
#include "pdv/encerramento/ChecagensEncerramento.h"

#include "pdv/MensagensPdv.h"
#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "registers/CondicaoPagamentoDAO.h"
#include "shell/db/ConsultasDocumentos.h"
#include "shell/db/SemContagem.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/financeiro/Caixa.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "suppliers/AcessoFornecedor.h"

namespace pdv {

namespace {

const QString kFalha = QStringLiteral("Não conformidade durante a gravação/faturamento do PDV:\r");

Decimal r2(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

Decimal r3(const Decimal &v)
{
    return shell::FArredonda(3, v);
}

QString filialAtual(const shell::Sessao &s)
{
    return shell::FZeroEsquerda(s.CodEmpresaAtual.trimmed(), 2);
}

bool operacaoGeraReceber(db::Conexao &c, const QString &codOper)
{
    const auto oper = cadastros::FOperacaoCadastrada(c, codOper);
    return oper && oper->geraRec.trimmed().toUpper() == u"S";
}

QString clienteDoPedido(const CabecalhoPedido &h)
{
    const QString c = h.codCliente.trimmed();
    return c.isEmpty() ? QStringLiteral("00000000") : shell::FZeroEsquerda(c, 8);
}

ResultadoFechamento silenciosa()
{
    ResultadoFechamento r;
    r.silenciosa = true;
    return r;
}

ResultadoFechamento recusaComPergunta(const QString &pergunta)
{
    ResultadoFechamento r;
    static_cast<shell::Recusa &>(r) = shell::Recusa::perguntando(pergunta);
    return r;
}

ResultadoFechamento recusa(const QString &texto, AcaoEncerramento acao = AcaoEncerramento::Nenhuma,
                           const QString &campo = {})
{
    ResultadoFechamento r;
    r.texto = texto;
    r.acao = acao;
    r.campo = campo;
    return r;
}

void juntaAvisos(ResultadoFechamento &r, const shell::Recusa &de)
{
    r.avisos.insert(r.avisos.end(), de.avisos.begin(), de.avisos.end());
}

QString textoValor(const Decimal &v)
{
    return shell::formataMascara(QStringLiteral("#,###,###,##0.00"), v);
}

} // namespace

QString FMensagemFalhaEncerramento(const QString &motivo)
{
    if (motivo.contains(u"Operation aborted"))
        return QStringLiteral(
            "Ocorreu um erro durante a gravação/faturamento do PDV:\rOperação foi abortada.");
    return kFalha + motivo;
}

ICancelamentoFaturamento *&cancelamentoInstalado()
{
    static ICancelamentoFaturamento *cancelamento = nullptr;
    return cancelamento;
}

ServicoEncerramento::ServicoEncerramento(db::Conexao &conexao, shell::Sessao sessao)
    : m_conexao(conexao), m_sessao(std::move(sessao)), m_cancelamento(cancelamentoInstalado()),
      m_agora([] { return QDateTime::currentDateTime(); })
{
}

void ServicoEncerramento::registraPasso(PassoEncerramento passo, PassoPagamento executa)
{
    m_passos[passo].push_back(std::move(executa));
}

void ServicoEncerramento::registraVerificacao(VerificacaoEncerramento verificacao,
                                              VerificacaoPagamento executa)
{
    m_verificacoes[verificacao].push_back(std::move(executa));
}

void ServicoEncerramento::registraImpressao(std::function<void(const ChavePedido &)> imprime)
{
    m_impressao.push_back(std::move(imprime));
}

void ServicoEncerramento::registraReinicio(std::function<void(const ChavePedido &)> reinicia)
{
    m_reinicio.push_back(std::move(reinicia));
}

void ServicoEncerramento::passo(PassoEncerramento passo, const ContextoPassoEncerramento &contexto) const
{
    const auto it = m_passos.find(passo);
    if (it == m_passos.end())
        return;
    db::Conexao &c = contexto.escopo.conexao();
    const std::uint64_t transacao = c.numeroTransacao();
    for (const PassoPagamento &executa : it->second) {
        executa(contexto);
        // A writer that ended the closing's transaction left its rows and those before it
        // committed; what follows would commit statement by statement.
        if (!c.emTransacao() || c.numeroTransacao() != transacao)
            throw db::ErroUso(
                QStringLiteral("BtOkEncerraClick: um passo do encerramento terminou a transação."));
    }
}

ResultadoFechamento ServicoEncerramento::verifica(const PagamentoEncerramento &p,
                                                  const PedidoAEncerrar &pedido,
                                                  const RespostasEncerramento &r)
{
    // Its cash entries, titles and stock all follow the operation: without it the sale is refused
    // here, never closed with a warning that reads as a failure.
    if (!cadastros::FOperacaoCadastrada(m_conexao, pedido.pedido.cabecalho.codOper))
        return recusa(kMsgOperacaoVendaNaoCadastrada);
    ResultadoFechamento aceito;
    const auto roda = [&](VerificacaoEncerramento v) -> std::optional<ResultadoFechamento> {
        const auto it = m_verificacoes.find(v);
        if (it == m_verificacoes.end())
            return std::nullopt;
        for (const VerificacaoPagamento &executa : it->second) {
            const shell::Recusa rec = executa(m_conexao, p, pedido);
            if (rec.recusada()) {
                ResultadoFechamento f;
                static_cast<shell::Recusa &>(f) = rec;
                return f;
            }
            juntaAvisos(aceito, rec);
        }
        return std::nullopt;
    };

    // The profitability gate.
    if (p.rentabilidadeAtiva && p.valorPago > Decimal() && r.rentabilidade) {
        const db::Resultado par =
            m_conexao.consultar(QStringLiteral("SELECT CUSTOOPERACIONAL, CUSTOSVENDA, CUSTOSFINANCEIROS, "
                                               "PERCRENTDESEJADO FROM PARARENTABILIDADE"));
        if (!par.vazio()) {
            const db::Linha &l = par.primeira();
            const Decimal obtido = r.rentabilidade(l.decimal(u"CUSTOOPERACIONAL"), l.decimal(u"CUSTOSVENDA"),
                                                   l.decimal(u"CUSTOSFINANCEIROS"));
            if (l.decimal(u"PERCRENTDESEJADO") > obtido) {
                const QString pergunta = QStringLiteral("O percentual op. é inferior ao estipulado pelo "
                                                        "sistema.\rDeseja digitar a senha de liberação?");
                if (!r.respostas.pergunta(pergunta))
                    return silenciosa();
                if (!r.liberacao || !r.liberacao(QStringLiteral("11")))
                    return silenciosa();
                aceito.liberacaoRentabilidade = true;
            }
        }
    }

    if (auto f = roda(VerificacaoEncerramento::VendaAVista))
        return *f;
    if (r2(p.totalGeral) > r2(p.valorPago + p.desconto)) {
        ResultadoFechamento f = recusa(QStringLiteral("Valor pago é inferior ao valor da venda."),
                                       AcaoEncerramento::FocaEntrada, QStringLiteral("Entrada"));
        f.pagina = QStringLiteral("Encerramento");
        return f;
    }
    if (r2(p.totalChPreDatado) > Decimal() || r2(p.totalReceber) > Decimal())
        if (auto f = roda(VerificacaoEncerramento::LimiteValor))
            return *f;
    if (auto f = roda(VerificacaoEncerramento::FormasPagamento))
        return *f;
    if (auto f = roda(VerificacaoEncerramento::ValorMinimoParcela))
        return *f;
    return aceito;
}

// The cash part of the receivables: the whole amount for a term that books it all in cash (or
// the cash term), else the part due at once of the titles written or of the first instalment.
void ServicoEncerramento::caixaDoReceber(const db::EscopoTransacao &escopo, const PagamentoEncerramento &p,
                                         const PedidoAEncerrar &pedido, const ChavePedido &chave,
                                         const QString &campo, const RespostasEncerramento &r)
{
    db::Conexao &c = escopo.conexao();
    const QString filial = filialAtual(m_sessao);
    const CabecalhoPedido &h = pedido.pedido.cabecalho;
    const QString numDocOrig = kTipoPedidoPdv + chave.codPedido;
    const QString prazo = p.codPrazo.trimmed();
    const QString liquidar =
        shell::FValorParametro(c, QStringLiteral("PARACAD"), QStringLiteral("LIQUIDARDOCAVISTAREC"));
    const QString dataTexto = h.dataPedido.toString(QStringLiteral("dd/MM/yyyy"));
    Decimal valor;
    QDate data = m_sessao.dataMovimento();
    QString historico;
    if (!prazo.isEmpty() && (prazo == u"000" || cadastros::FCondicaoGeraCaixaTotal(c, prazo))) {
        valor = p.totalReceber;
        historico = QStringLiteral("Ref. ao total do PDV ") + campo + QStringLiteral(" do dia ") + dataTexto;
    } else {
        // The titles are read only where they are used: every counter waits on this sale's number.
        const bool liquidaAVista = liquidar.toUpper() == u"S";
        const db::Resultado docs =
            liquidaAVista
                ? c.consultar(QStringLiteral("SELECT DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, VALORDESC FROM "
                                             "DOCUREC WHERE CODEMPRESA = :PF AND NUMDOCORIG = :PN ORDER BY "
                                             "DT_VENCIMENTO"),
                              {{QStringLiteral("PF"), filial}, {QStringLiteral("PN"), numDocOrig}})
                : db::Resultado();
        historico = QStringLiteral("Ref. a parte a vista do PDV ") + campo + QStringLiteral(" ") + dataTexto;
        if (!docs.vazio() && liquidaAVista) {
            const db::Linha &d = docs.primeira();
            if (d.data(u"DT_VENCIMENTO") == d.data(u"DT_EMISSAO"))
                valor = d.decimal(u"VALORDOCTO") - d.decimal(u"VALORDESC");
            data = d.data(u"DT_EMISSAO");
        } else if (liquidar == u"2" && p.vencimentoPrimeiraParcela == m_sessao.dataMovimento()) {
            valor = p.valorPrimeiraParcela;
        }
    }
    if (valor <= Decimal() || pedido.consumoProprio)
        return;
    const auto oper = cadastros::FOperacaoCadastrada(c, h.codOper);
    if (!oper)
        throw shell::ErroNegocio(QStringLiteral("Tipo de operação não cadastrado (2)!"));
    if (shell::FParametroSim(c, "PARAPDV", "FINANCEIROSEMCAIXACHECKOUT"))
        return;
    const QString intCxa = oper->intCxa.trimmed();
    const bool gera =
        intCxa == u"2" ||
        (intCxa == u"3" && r.respostas.pergunta(QStringLiteral("Deseja gerar caixa para parte a vista?")));
    if (!gera)
        return;
    QString conta = shell::FValorParametro(c, QStringLiteral("PARAFAT"), QStringLiteral("CTACXAVDVISTA"));
    if (shell::FParametroSim(c, "PARAFAT", "PEDIRCONTACXAF9PDV") && !p.contaCxa.trimmed().isEmpty())
        conta = p.contaCxa.trimmed();
    if (conta.isEmpty())
        throw shell::ErroNegocio(
            QStringLiteral("Você optou por gerar caixa e nenhuma conta caixa foi definida. "
                           "\rPreencha esta conta em Parâmetros/Locais."));
    if (!FDataNoPeriodoCaixa(c, filial, intCxa, data))
        throw shell::ErroNegocio(QStringLiteral("Esta operação gera caixa, mas a data do pedido está \rfora "
                                                "do período de lançamentos definido no "
                                                "sistema de caixa!\rCaso necessário mude a data em Caixa -> "
                                                "Movimento -> Período de lançamentos."));
    if (!c.consultar(QStringLiteral(
                         "SELECT FIRST 1 1 AS N FROM MOVIMEN WHERE CODEMPRESA = :PF AND NUMDOCORIG = :PN"),
                     {{QStringLiteral("PF"), filial}, {QStringLiteral("PN"), numDocOrig}})
             .vazio())
        return;
    const QString numOrd = shell::FProximoNumOrd(c);
    shell::MovimentoCaixa m;
    m.codEmpresa = filial;
    m.dtMovimento = data.toString(QStringLiteral("dd/MM/yyyy"));
    m.contaCx = conta;
    m.historico = historico;
    m.numOrd = numOrd;
    m.dc = QStringLiteral("C");
    m.numDocOrig = numDocOrig;
    m.lancAvulso = liquidar == u"2" && prazo == u"000" ? QStringLiteral("S") : QStringLiteral("N");
    m.valorMov = valor;
    m.codEmpresaDespesa = filial;
    m.simulado = QStringLiteral("N");
    shell::PGravaMoviMen(c, m_sessao, m);
    if (FIntegraPdv(c, m_sessao)) {
        const db::Resultado linha = shell::FAbreMoviMen(c, numOrd);
        if (!linha.vazio()) {
            std::vector<shell::CampoIntegracao> campos;
            for (int i = 0; i < linha.primeira().quantidade(); ++i)
                campos.push_back({linha.primeira().valor(i), false});
            shell::PGravaMvInteg(c, QStringLiteral("MOVIMEN"), numOrd, QStringLiteral("I"), campos,
                                 QStringLiteral("MOVIMEN"));
        }
    }
}

// How many order numbers the writers below draw for a new order's closing: the cash entries of
// the money taken and of the change, and the titles' one.
int ServicoEncerramento::numOrdDoEncerramento(const PagamentoEncerramento &p, const PedidoAEncerrar &pedido)
{
    if (p.pedidoGravado || pedido.consumoProprio)
        return 0;
    int n = 0;
    if (m_leituras.geraRec && (p.receberInformado || p.totalReceber > Decimal()))
        ++n;
    const auto oper = cadastros::FOperacaoCadastrada(m_conexao, pedido.pedido.cabecalho.codOper);
    if (oper && oper->intCxa.trimmed() == u"2" &&
        !shell::FParametroSim(m_conexao, "PARAPDV", "FINANCEIROSEMCAIXACHECKOUT")) {
        if (p.totalDinheiro - p.troco > Decimal())
            ++n;
        if (p.trocoParaCaixa && !r2(p.troco).zero())
            ++n;
    }
    return n;
}

// Whether the new order may be numbered at the end (NumeracaoNoFim): only where every row the closing
// writes with its number is one the renumbering knows (the order's own, the closing record, the
// delivery log, the audit, the cash entries, the cheques, the receivables' titles, the agreements and the
// deposit's bank movement), so a sale paid in cash, by cheque, on credit, by agreement or deposit; one
// paid otherwise (financing, credits), with
// instalments of an operation without receivables, billed again, with accounting entries or under an
// integration takes its number as it is written.
bool ServicoEncerramento::numeraNoFim(const PagamentoEncerramento &p, const PedidoAEncerrar &pedido)
{
    if (p.pedidoGravado || pedido.refatura || pedido.pedido.dadosTroca.vendaComTroca ||
        m_sessao.UsarIntegracao)
        return false;
    if (p.financiamentoInformado || p.creditoInformado || (p.trocoParaCredito && !p.troco.zero()))
        return false;
    const bool receber = p.receberInformado || p.totalReceber > Decimal();
    if (!m_leituras.geraRec && receber)
        return false;
    // The question of receivables for the counter's client names the order.
    if (receber && (QStringLiteral("0") + p.codCliente.trimmed()).toLongLong() == 0)
        return false;
    const auto oper = cadastros::FOperacaoCadastrada(m_conexao, pedido.pedido.cabecalho.codOper);
    return oper && oper->geraCtb.toUpper() != u"S" && !FIntegraPdv(m_conexao, m_sessao);
}

// The registers' rows the writers read under the stock and order-number locks, read here once:
// inside, the read-once memory answers them.
void ServicoEncerramento::leCadastros(const PagamentoEncerramento &p, const PedidoAEncerrar &pedido)
{
    const QString filial = filialAtual(m_sessao);
    const QString codOper = pedido.pedido.cabecalho.codOper;
    const QString prazo = p.codPrazo.trimmed();
    if (!prazo.isEmpty())
        cadastros::FCondicaoGeraCaixaTotal(m_conexao, prazo);
    FDataNoPeriodoCaixa(m_conexao, filial, QStringLiteral("2"), m_sessao.dataMovimento());
    shell::FSaldoCaixaIniciado(m_conexao, filial);
    if (m_leituras.geraRec && (p.receberInformado || p.totalReceber > Decimal()))
        cadastros::TCondicaoPagamentoDAO(m_conexao).PLeCadastros(codOper, prazo);
}

ChavePedido ServicoEncerramento::grava(const db::EscopoTransacao &escopo, const PagamentoEncerramento &p,
                                       PedidoAEncerrar &pedido, const RespostasEncerramento &r,
                                       std::vector<shell::Aviso> &avisos)
{
    const QString filial = filialAtual(m_sessao);
    CabecalhoPedido &h = pedido.pedido.cabecalho;
    ChavePedido chave{filial, kTipoPedidoPdv, shell::FZeroEsquerda(h.codPedido.trimmed(), 8),
                      clienteDoPedido(h)};
    // The number as the screen shows it; a new order's is known once it is written.
    QString campo = pedido.codPedidoCampo.isEmpty() ? chave.codPedido : pedido.codPedidoCampo;
    const bool geraRec = m_leituras.geraRec;
    ContextoPassoEncerramento contexto{escopo, m_sessao, p, pedido, chave, avisos};
    contexto.respostas = &r.respostas;

    // Billing again: the earlier billing is undone in this transaction, so that a closing that
    // fails leaves it as it was.
    if (pedido.refatura) {
        if (!m_cancelamento)
            throw db::ErroUso(
                QStringLiteral("BtOkEncerraClick: refaturamento sem o cancelamento do faturamento."));
        m_cancelamento->FCancelaFaturamento(escopo, chave);
    }

    if (!p.pedidoGravado) {
        // The order takes the closing's term and observations.
        h.codPrazo = p.pagamentoAVista ? QStringLiteral("000")
                                       : (p.codPrazo.trimmed().isEmpty() ? h.codPrazo : p.codPrazo);
        if (!p.observacao.isEmpty()) {
            QStringList obs = p.observacao.mid(0, 3);
            while (obs.size() < 3)
                obs << QString();
            h.observacoes = obs;
        }
        chave.codPedido = PGravaPedido(escopo, m_sessao, pedido.pedido, pedido.gravacao);
        contexto.chave = chave;
        if (pedido.codPedidoCampo.isEmpty())
            campo = chave.codPedido;
        if (pedido.gravacao.gravaComplemento)
            PGravaCOMPPEDIDOC(escopo, filial, chave.codPedido, chave.codCliente, h.codProfissional);

        DadosRegistroEncerramento d;
        d.codPedido = chave.codPedido;
        d.dataPedido = h.dataPedido;
        d.codVendedor = h.codVendedor;
        d.totalChVista = p.totalChVista;
        d.totalChPreDatado = p.totalChPreDatado;
        d.totalConvenio = p.totalConvenio;
        d.totalDinheiro = p.totalDinheiro;
        d.totalReceber = p.totalReceber;
        d.troco = p.troco;
        d.desconto = p.desconto;
        d.acrescimo = p.acrescimo;
        d.financiamentoInformado = p.financiamentoInformado;
        d.vlrFinanciar = p.vlrFinanciar;
        d.vlrFinanciamentoLiquido = p.vlrFinanciamentoLiquido;
        d.observacao = p.observacao;
        d.codClienteReceber = p.codCliente;
        d.codClienteCheque = p.codClienteCheque;
        d.convenio = p.convenio;
        d.pagamentoAVista = p.pagamentoAVista;
        d.codPrazo = p.codPrazo;
        // A closed sale is billed: left unbilled, it could still be altered or cancelled with its
        // cash entries and titles standing. Marked with the closing record, in its round trip.
        PGravaEncerra(escopo, m_sessao, d, pedido.turno, m_sessao.dataMovimento());
        if (!geraRec)
            passo(PassoEncerramento::ParcelasPdv, contexto);

        LancamentoCaixaPdv caixa;
        caixa.codPedido = campo;
        caixa.dataPedido = h.dataPedido.isValid() ? h.dataPedido : m_sessao.dataMovimento();
        caixa.nomeCliente = h.nomeCliente;
        caixa.codOper = h.codOper;
        if (p.trocoParaCaixa && !r2(p.troco).zero()) {
            caixa.tipo = QStringLiteral("D");
            caixa.valor = p.troco;
            PGeraCxa(escopo, m_sessao, caixa, r.respostas);
            avisos.push_back({shell::TipoMensagem::Informacao,
                              QStringLiteral("Foi gerado um lançamento no caixa no valor do troco.")});
        }
        if (p.chequeInformado)
            passo(PassoEncerramento::Cheques, contexto);
        if (geraRec && !pedido.consumoProprio) {
            if (p.receberInformado || p.totalReceber > Decimal()) {
                const QString cliente = p.codCliente.trimmed();
                if ((QStringLiteral("0") + cliente).toLongLong() == 0) {
                    const QString pergunta =
                        QStringLiteral("Você está gerando 'Contas a Receber' para o cliente '") + cliente +
                        QStringLiteral("'.") + QStringLiteral("\r") + QStringLiteral("Confirmar esta ação?");
                    // No receivables for an amount taken on credit would leave it owed by no one:
                    // the closing stops instead of going on without them.
                    if (!r.respostas.pergunta(pergunta))
                        throw ErroMensagemPronta(
                            QStringLiteral("O sistema não gerou contas a receber para o pedido '") + campo +
                            QStringLiteral("'.") + QStringLiteral("\r") +
                            QStringLiteral("O encerramento não foi gravado."));
                }
                passo(PassoEncerramento::Receber, contexto);
            }
            caixaDoReceber(escopo, p, pedido, chave, campo, r);
        }
        if (p.convenioInformado && !pedido.consumoProprio)
            passo(PassoEncerramento::Convenios, contexto);
        if (p.depositoInformado)
            passo(PassoEncerramento::Deposito, contexto);
        if (r2(p.desconto) > Decimal() && !p.descontoProposta.zero())
            pedidos::PAltera(
                escopo, pedidos::Tabela::Cabecalho, {filial, kTipoPedidoPdv, chave.codPedido},
                {{QStringLiteral("DESCONTOVLR"), p.descontoProposta, pedidos::Coluna::Modo::Soma}});
        if (r2(p.acrescimo) > Decimal())
            pedidos::PAltera(escopo, pedidos::Tabela::Cabecalho, {filial, kTipoPedidoPdv, chave.codPedido},
                             {{QStringLiteral("VLRACRESCIMO"), p.acrescimo}});
        if (p.financiamentoInformado && !pedido.consumoProprio)
            passo(PassoEncerramento::Financiamento, contexto);
        if (p.totalDinheiro - p.troco > Decimal() && !pedido.consumoProprio) {
            caixa.tipo = QStringLiteral("C");
            caixa.valor = p.totalDinheiro - p.troco;
            const ResultadoCaixaPdv res = PGeraCxa(escopo, m_sessao, caixa, r.respostas);
            if (!res.aviso.isEmpty())
                avisos.push_back({shell::TipoMensagem::Aviso, res.aviso});
        }
        PGeraIntegracaoPdv(escopo, m_sessao, chave, pedido.modoPedido);
    }

    passo(PassoEncerramento::ConfereEstoque, contexto);
    if (p.creditoInformado)
        passo(PassoEncerramento::Creditos, contexto);
    passo(PassoEncerramento::Troca, contexto);
    if (p.trocoParaCredito && !p.troco.zero() && m_passos.count(PassoEncerramento::CreditoDoTroco)) {
        passo(PassoEncerramento::CreditoDoTroco, contexto);
        avisos.push_back({shell::TipoMensagem::Informacao,
                          QStringLiteral("Foi gerado um crédito de ") + textoValor(p.troco) +
                              QStringLiteral(" para o cliente ") + chave.codCliente + QStringLiteral(".")});
    }
    PTotalizaPedidoCI(escopo, filial, kTipoPedidoPdv, chave.codPedido, chave.codCliente);

    const ParametrosFaturamentoPdv &par = m_leituras.faturamento;
    LidosGravacao lidos;
    contexto.lidos = &lidos;
    if (par.checaTotaisFinal) {
        passo(PassoEncerramento::ConfereCheques, contexto);
        const Decimal ajuste = p.depositoInformado ? p.totalDeposito - p.acrescimo : Decimal();
        PChecaGravacao(escopo, m_sessao, par, chave.codPedido, campo, pedido.taxaAumento, ajuste, &lidos);
        PConfereTotalReceber(escopo, chave, campo, geraRec, &lidos);
    }
    PConfereDescontoTroca(escopo, chave, &lidos);

    passo(PassoEncerramento::Contabilidade, contexto);

    if (pedido.prioridadeEntrega)
        pedidos::PAltera(escopo, pedidos::Tabela::Cabecalho, {filial, kTipoPedidoPdv, chave.codPedido},
                         {{QStringLiteral("PRIORIDADEENTREGA"), QStringLiteral("S")}});
    // The delivery log row goes with the sale: a closing rolled back leaves none.
    if (m_leituras.confCega)
        PGravaLogEntrega(escopo, m_sessao, chave, m_agora());
    return chave;
}

ResultadoFechamento ServicoEncerramento::encerra(const PagamentoEncerramento &pagamento,
                                                 PedidoAEncerrar &pedido,
                                                 const RespostasEncerramento &respostas)
{
    // A transaction left open by other code is never reused: its work would be committed or
    // rolled back with the sale.
    if (m_conexao.emTransacao())
        throw db::ErroUso(QStringLiteral("BtOkEncerraClick: já existe uma transação aberta nesta conexão."));

    // The settings are read once, before the transaction locks the stock and the order counter,
    // and the transaction's statements are prepared once per connection: through a server each
    // round trip under those locks is one every other workstation waits on.
    const db::Conexao::GuardaComandos guarda(m_conexao);
    const shell::ParametrosLidosUmaVez parametros(m_conexao,
                                                  {"PARAFAT", "PARACAD", "PARAPDV", "PARATLM", "PARAREC"});
    ResultadoFechamento r;
    respostas.respostas.recomeca();
    try {
        r = verifica(pagamento, pedido, respostas);
    } catch (const shell::ErroPergunta &e) {
        return recusaComPergunta(e.texto());
    }
    if (r.recusada())
        return r;
    if (pagamento.pedidoGravado && pagamento.pagamentoAposGravar)
        return recusa(
            QStringLiteral("Este pedido já foi faturado. \rPara mudar a forma de pagamento do pedido ") +
                u'"' + pedido.codPedidoCampo + u'"' +
                QStringLiteral(", o seu faturamento tem que ser cancelado!"),
            AcaoEncerramento::FicaDesabilitado);

    m_leituras.faturamento = FCarregaParametrosFaturamento(m_conexao, m_sessao);
    m_leituras.geraRec = operacaoGeraReceber(m_conexao, pedido.pedido.cabecalho.codOper);
    m_leituras.confCega = shell::FParametroSim(m_conexao, "PARAPDV", "USACONFCEGAPDV");
    leCadastros(pagamento, pedido);

    // The cash entries' and the titles' order numbers are drawn before the order's number row is
    // taken: every other counter waits on that row.
    // One more for a provisional key.
    const bool noFim = numeraNoFim(pagamento, pedido);
    const int numOrdPrevistos = numOrdDoEncerramento(pagamento, pedido) + (noFim ? 1 : 0);

    // The order on the screen as it was: a conflict runs the whole closing again from it.
    const PedidoAEncerrar inicial = pedido;
    std::vector<shell::Aviso> avisos;
    ChavePedido chave;
    try {
        shell::EsperaDeadlock espera;
        shell::executaComRetentativa(
            [&] {
                pedido = inicial;
                avisos.clear();
                respostas.respostas.recomeca();
                if (noFim)
                    pedido.gravacao.numeracaoNoFim = std::make_shared<NumeracaoNoFim>();
                db::TransacaoDona t(m_conexao, QStringLiteral("BtOkEncerraClick"));
                const shell::ReservaNumOrd numeros(m_conexao, numOrdPrevistos);
                chave = grava(t.escopo(), pagamento, pedido, respostas, avisos);
                t.confirmar();
                if (const auto &n = pedido.gravacao.numeracaoNoFim; n && n->ativa())
                    chave.codPedido = n->numero();
                pedido.gravacao.numeracaoNoFim.reset();
            },
            espera);
    } catch (const db::ErroUso &) {
        pedido = inicial;
        throw;
    } catch (const ErroMensagemPronta &e) {
        pedido = inicial;
        return recusa(e.texto());
    } catch (const shell::ErroPedidoConta &e) {
        pedido = inicial;
        ResultadoFechamento f = recusa(e.texto());
        f.pedidoConta = e.pedido();
        return f;
    } catch (const shell::ErroPergunta &e) {
        // Rolled back whole: the form asks with no lock held and closes again with the answer.
        pedido = inicial;
        return recusaComPergunta(e.texto());
    } catch (const ErroEncerramentoComAvisos &e) {
        pedido = inicial;
        ResultadoFechamento f = recusa(FMensagemFalhaEncerramento(e.texto()));
        f.avisos = e.avisos();
        return f;
    } catch (const db::ErroDeadlock &) {
        pedido = inicial;
        return recusa(FMensagemFalhaEncerramento(shell::kMensagemConcorrencia));
    } catch (const shell::ErroNegocio &e) {
        pedido = inicial;
        return recusa(FMensagemFalhaEncerramento(e.texto()));
    } catch (const db::ErroBanco &e) {
        pedido = inicial;
        return recusa(FMensagemFalhaEncerramento(e.mensagem()));
    }

    r.gravado = true;
    r.numero = chave.codPedido;
    for (const shell::Aviso &a : avisos)
        r.avisos.push_back(a);
    // Printing never undoes the closing.
    for (const auto &imprime : m_impressao) {
        try {
            imprime(chave);
        } catch (const shell::ErroNegocio &e) {
            r.avisa(QStringLiteral("Ocorreu um erro durante a impressão do PDV:\r") + e.texto());
        } catch (const db::ErroBanco &e) {
            r.avisa(QStringLiteral("Ocorreu um erro durante a impressão do PDV:\r") + e.mensagem());
        }
    }
    if (m_sessao.variante(kVarianteAvisoNotaFornecedor))
        for (const shell::Aviso &a : FAvisosNotaFornecedor(m_conexao, chave))
            r.avisos.push_back(a);
    for (const auto &reinicia : m_reinicio)
        reinicia(chave);
    return r;
}

ResultadoFechamento ServicoEncerramento::encerra(EstadoEncerramento &estado, const CamposEncerramento &campos,
                                                 PedidoAEncerrar &pedido,
                                                 const RespostasEncerramento &respostas)
{
    const EstadoEncerramento retrato = estado.retrato();
    const auto falha = [&](const shell::Recusa &rec) {
        estado.restaura(retrato);
        ResultadoFechamento f;
        static_cast<shell::Recusa &>(f) = rec;
        return f;
    };
    if (const shell::Recusa rec = AcrescimoExit2(estado); rec.recusada())
        return falha(rec);
    const ObservacaoValidada obs = FValidaObservacao(campos.observacao);
    if (obs.recusa.recusada())
        return falha(obs.recusa);
    PValorTroco(estado);
    const DataEntregaVerificada data =
        DataEntregaExit2(campos.dataEntrega, campos.dataEntregaHabilitada, false, m_sessao.dataMovimento(),
                         QDate::currentDate(), m_sessao.AnoBase);
    if (data.recusa.recusada())
        return falha(data.recusa);
    const HoraEntregaVerificada hora = HoraEntregaExit2(
        campos.horaEntrega, data.texto.trimmed().remove(u'/').isEmpty(), campos.horaEntregaHabilitada, false,
        QTime::currentTime(), estado.parametros.usaPrioridadeEntrega);
    if (hora.recusa.recusada())
        return falha(hora.recusa);

    PagamentoEncerramento p;
    p.totalGeral = estado.TotalGeral;
    p.totalVenda = estado.TotalVenda;
    p.valorPago = estado.ValorPago;
    p.troco = estado.Troco;
    p.desconto = estado.Desconto;
    p.acrescimo = estado.Acrescimo;
    p.descontoProposta = estado.DescontoProposta;
    p.totalDinheiro = estado.TotalDinheiro;
    p.totalChVista = estado.TotalChVista;
    p.totalChPreDatado = estado.TotalChPreDatado;
    p.totalConvenio = estado.TotalConvenio;
    p.totalReceber = estado.TotalReceber;
    p.totalDeposito = estado.TotalDeposito;
    p.chequeInformado = estado.ChequeInformado;
    p.convenioInformado = estado.ConvenioInformado;
    p.depositoInformado = estado.DepositoInformado;
    p.financiamentoInformado = estado.FinanciamentoInformado;
    p.creditoInformado = estado.CreditoInformado;
    p.receberInformado = estado.ReceberInformado;
    p.pagamentoAVista = estado.PagamentoAVista;
    p.pedidoGravado = estado.PedidoGravado;
    p.pagamentoAposGravar = campos.pagamentoAposGravar;
    p.trocoParaCaixa = campos.trocoParaCaixa;
    p.trocoParaCredito = campos.trocoParaCredito;
    p.vlrFinanciar = estado.DadosFinanc.VlrFinanciar;
    p.financiamento = estado.DadosFinanc;
    p.numPrestacoes = estado.NumPrestacoes;
    p.mensalidadeCalculada = estado.MensalidadeCalculada;
    p.vlrFinanciamentoLiquido = campos.vlrFinanciamentoLiquido;
    p.observacao = obs.texto.split(u'\n');
    p.codCliente = campos.codCliente;
    p.codClienteCheque = campos.codClienteCheque;
    p.codPrazo = campos.codPrazo;
    p.contaCxa = campos.contaCxa;
    if (!estado.ArrayParcelas.vazia()) {
        p.vencimentoPrimeiraParcela =
            QDate::fromString(estado.ArrayParcelas[0].Vencimento, QStringLiteral("dd/MM/yyyy"));
        p.valorPrimeiraParcela = estado.ArrayParcelas[0].Valor;
    }
    p.convenio = campos.convenio;
    p.convenios.assign(estado.ArrayConvenio.begin(), estado.ArrayConvenio.end());
    p.cheques.assign(estado.ArrayCh.begin(), estado.ArrayCh.end());
    p.rentabilidadeAtiva = estado.RentabilidadeAtiva;
    if (!data.texto.isEmpty())
        pedido.pedido.cabecalho.dataEntrega = QDate::fromString(data.texto, QStringLiteral("dd/MM/yyyy"));

    estado.EncerramentoIniciado = true;
    estado.EncerramentoEmCurso = true;
    ResultadoFechamento r;
    try {
        r = encerra(p, pedido, respostas);
    } catch (...) {
        estado.restaura(retrato);
        throw;
    }
    if (!r.gravado) {
        estado.restaura(retrato);
        return r;
    }
    estado.TotalDinheiro = estado.TotalChVista = estado.TotalChPreDatado = estado.TotalConvenio =
        estado.TotalReceber = Decimal();
    estado.EncerramentoEmCurso = false;
    estado.PedidoGravado = true;
    estado.PagamentoAVista = false;
    estado.CodClienteOriginal.clear();
    return r;
}

std::vector<shell::Aviso> FAvisosNotaFornecedor(db::Conexao &conexao, const ChavePedido &pedido)
{
    int umOuDois = 0, dois = 0;
    for (const db::Linha &i :
         shell::FAbrePedidoI(conexao, pedido.codEmpresa, pedido.tipoPedido, pedido.codPedido, {}, {}, {})) {
        const auto prod = produtos::FLeProduto(conexao, i.texto(u"CODPROD"));
        if (!prod)
            continue;
        const auto forn = fornecedores::leFornecedor(conexao, prod->principalFornec);
        if (!forn)
            continue;
        const QString tipo = forn->codTipo.trimmed();
        umOuDois += tipo == u"001" || tipo == u"002" ? 1 : 0;
        dois += tipo == u"002" ? 1 : 0;
    }
    std::vector<shell::Aviso> avisos;
    for (const int n : {umOuDois, dois})
        if (n > 0)
            avisos.push_back(
                {shell::TipoMensagem::Informacao, QStringLiteral("Favor emitir nota fiscal para este PDV.")});
    return avisos;
}

void PConfereTotalReceber(const db::EscopoTransacao &escopo, const ChavePedido &pedido,
                          const QString &codPedidoCampo, bool operacaoGeraReceber, LidosGravacao *lidos)
{
    db::Conexao &c = escopo.conexao();
    LidosGravacao proprios;
    LidosGravacao &l = lidos ? *lidos : proprios;
    const GravadoPedido &g = l.le(c, pedido.codEmpresa, pedido.tipoPedido, pedido.codPedido);
    if (!g.existe)
        throw shell::ErroNegocio(
            QStringLiteral("Checagem de gravação: Não foi possível encontrar o pedido ") + codPedidoCampo +
            QStringLiteral("!"));
    if (!operacaoGeraReceber)
        return;
    const Decimal receber = g.comEncerramento ? g.vlrReceber : Decimal();
    if (receber.zero())
        return;
    const Decimal soma = g.receberGravado;
    if (r3(soma) != r3(receber))
        throw shell::ErroNegocio(
            QStringLiteral("Total Receber (%1) não confere com o total de conta a receber "
                           "gerado (%2)!")
                .arg(receber.texto(2, u','), soma.texto(2, u',')));
}

void PConfereDescontoTroca(const db::EscopoTransacao &escopo, const ChavePedido &pedido, LidosGravacao *lidos)
{
    db::Conexao &c = escopo.conexao();
    LidosGravacao proprios;
    LidosGravacao &l = lidos ? *lidos : proprios;
    const GravadoPedido &g = l.le(c, pedido.codEmpresa, pedido.tipoPedido, pedido.codPedido);
    if (!g.existe)
        return;
    const Decimal descontoTroca = r2(g.descontoTroca);
    if (descontoTroca.zero())
        return;
    const db::Resultado troca =
        shell::FAbrePedidoC(c, pedido.codEmpresa, pedido.tipoPedido, g.codPedidoTroca, {});
    if (troca.vazio())
        throw shell::ErroNegocio(
            QStringLiteral("Erro na gravação da troca: O registro da troca não foi localizado!"));
    const Decimal totalTroca = r2(troca.primeira().decimal(u"TOTALPEDIDO"));
    if (totalTroca == descontoTroca)
        return;
    const Decimal total = g.totalPedido;
    db::Valor perc = g.descPercTroca;
    if (!total.zero())
        perc = totalTroca * Decimal(100) / total;
    pedidos::PAltera(
        escopo, pedidos::Tabela::Cabecalho, {pedido.codEmpresa, pedido.tipoPedido, pedido.codPedido},
        {{QStringLiteral("DESCONTOTROCA"), totalTroca}, {QStringLiteral("DESCPERCTROCA"), perc}});
}

} // namespace pdv
