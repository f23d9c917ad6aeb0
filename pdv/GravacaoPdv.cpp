#include "GravacaoPdv.h"
#include "TrocaPdv.h"

#include "CabecalhoPedido.h"
#include "ComplementoPedido.h"
#include "EntradaItem.h"
#include "LiberacaoRemotaPdv.h"
#include "ReceitasPedido.h"
#include "pdv/encerramento/RegistroEncerramento.h"
#include "shell/db/EscopoTransacao.h"

#include "clients/AcessoCliente.h"
#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "security/SenhaLiberacao.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

using shell::TipoMensagem;

ResultadoGravacao recusa(const QString &texto, TipoMensagem tipo, AcaoGravacao acao = AcaoGravacao::Nenhuma,
                         const QString &campo = {})
{
    ResultadoGravacao r;
    r.texto = texto;
    r.tipo = tipo;
    r.acao = acao;
    r.campo = campo;
    return r;
}

ResultadoGravacao silenciosa(AcaoGravacao acao, const QString &campo)
{
    ResultadoGravacao r;
    r.silenciosa = true;
    r.acao = acao;
    r.campo = campo;
    return r;
}

QString clienteDoPedido(const CabecalhoPedido &h)
{
    const QString c = h.codCliente.trimmed();
    return c.isEmpty() ? QStringLiteral("00000000") : shell::FZeroEsquerda(c, 8);
}

QString prazoDoPedido(const CabecalhoPedido &h)
{
    const QString p = h.codPrazo.trimmed();
    return p.isEmpty() ? p : shell::FZeroEsquerda(p, 3);
}

// The term in days (step 6b): NumParcelas × 30, else the sum of its seven terms; 0 without one.
int diasDoPrazo(db::Conexao &c, const QString &prazo)
{
    if (prazo.isEmpty())
        return 0;
    const auto cp = cadastros::FCondicaoPrazos(c, prazo);
    if (!cp)
        return 0;
    return cp->numParcelas >= 1 ? int(cp->numParcelas) * 30 : int(cp->somaPrazos);
}

// The release password typed, a manager's authorisation, or an approved remote request.
bool liberado(db::Conexao &c, const PedidoAGravar &g)
{
    if (g.liberadoPorSupervisor)
        return true;
    if (!g.senhaLiberacao.isEmpty() && seguranca::FConfereSenhaLiberacao(c, g.senhaLiberacao))
        return true;
    if (g.liberacaoRemota)
        return seguranca::FStatusLiberacao(c, *g.liberacaoRemota,
                                           g.motivoLiberacao.isEmpty()
                                               ? QStringLiteral("06")
                                               : g.motivoLiberacao) == seguranca::StatusLiberacao::Aprovada;
    return false;
}

// Step 6a (and 7): the client with overdue documents on a term sale.
ResultadoGravacao checaAtraso(db::Conexao &c, const shell::Sessao &sessao, const ParametrosGravacaoPdv &p,
                              const PedidoAGravar &g, const QString &cliente, const QString &prazo)
{
    if (g.pedido.cabecalho.codCliente.trimmed().isEmpty() || prazo.isEmpty() || prazo == u"000" ||
        liberado(c, g))
        return {};
    const ParametrosCabecalho pc = FCarregaParametrosCabecalho(c, sessao.CodEmpresaAtual);
    const ContextoCabecalho ctx{c, sessao, pc};
    if (!FClienteEmDebito(ctx, cliente))
        return {};
    switch (p.clienteAtrasoPdv) {
    case 1: {
        ResultadoGravacao r;
        r.avisa(QStringLiteral("Atenção: cliente possui documentos e/ou cheques em atraso."),
                TipoMensagem::Informacao);
        return r;
    }
    case 2:
        return recusa(QStringLiteral("Este cliente não poderá comprar a prazo, pois possui documentos e/ou "
                                     "cheques em atraso."),
                      TipoMensagem::Informacao);
    case 3:
        return recusa(QStringLiteral("O Cliente '") + g.pedido.cabecalho.codCliente.trimmed() +
                          QStringLiteral("' está em débito. Informe a Senha de Liberação do gerente") +
                          QStringLiteral("\r") + QStringLiteral("ou utilize a forma de pagamento À Vista."),
                      TipoMensagem::Informacao, AcaoGravacao::MostraLiberacao, QStringLiteral("SenhaLib"));
    default:
        return {};
    }
}

// Step 6c: the credit limit of a new term sale, through PCREDITODISPONIVEL.
ResultadoGravacao checaCredito(db::Conexao &c, const shell::Sessao &sessao, const ParametrosGravacaoPdv &p,
                               const PedidoAGravar &g, const QString &cliente, const QString &prazo)
{
    const db::Resultado cli = clientes::registroCliente(c, cliente);
    const bool bloqueado = !cli.vazio() && cli.primeira().texto(u"CLIBLOQUEADO").trimmed().toUpper() == u"S";
    const QString limite = p.checaLimiteCliente.toUpper();
    if (limite != u"S" && limite != u"P" && !bloqueado)
        return {};
    if (p.permitirVendaCliBloq && bloqueado)
        return silenciosa(AcaoGravacao::FocaCliente, QStringLiteral("CodCliente2"));
    const db::Resultado proc =
        c.consultar(QStringLiteral("SELECT PLIMITE, PCREDITO FROM PCREDITODISPONIVEL(:E, :C)"),
                    {{QStringLiteral("E"), shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2)},
                     {QStringLiteral("C"), cliente}});
    const Decimal plimite =
        proc.vazio() ? Decimal() : shell::FArredonda(2, Decimal::doDouble(proc.primeira().real(u"PLIMITE")));
    const Decimal pcredito =
        proc.vazio() ? Decimal() : shell::FArredonda(2, Decimal::doDouble(proc.primeira().real(u"PCREDITO")));
    // A remote request asked for: the save goes on only once it is approved.
    if (g.liberacaoRemota && !liberado(c, g))
        return recusa(QStringLiteral("Senha inválida."), TipoMensagem::Aviso, AcaoGravacao::FocaSenha,
                      QStringLiteral("SenhaLib"));
    ResultadoGravacao aceito;
    if (g.liberacaoRemota) {
        const ConsultaLiberacaoRemota remota = ChecaLibRemota(c, {g.liberacaoRemota, g.motivoLiberacao});
        if (!remota.mensagem.isEmpty())
            aceito.avisa(remota.mensagem, TipoMensagem::Informacao);
    }
    const Decimal total = g.pedido.totalGeral;
    if (plimite <= Decimal() || total <= pcredito)
        return aceito;
    const QString nome = cli.vazio() ? QString() : cli.primeira().texto(u"NOME").trimmed();
    auto mensagem = [&](const QString &ultima) {
        return QStringLiteral("O valor deste documento ultrapassou o limite de crédito do cliente ") + u'"' +
               g.pedido.cabecalho.codCliente.trimmed() + QStringLiteral(" - ") + nome + u'"' + u'.' + u'\r' +
               QStringLiteral("Seu limite total é de R$ ") + plimite.texto(2, u',') + u'.' + u'\r' +
               QStringLiteral("Seu limite disponível é de R$ ") + pcredito.texto(2, u',') + u'.' + u'\r' +
               ultima;
    };
    if (!bloqueado && limite == u"S") {
        if (liberado(c, g))
            return aceito;
        ResultadoGravacao r =
            recusa(mensagem(QStringLiteral("Informe a senha de liberação ou utilize a forma de "
                                           "pagamento à vista.")),
                   TipoMensagem::Aviso, AcaoGravacao::MostraLiberacao, QStringLiteral("SenhaLib"));
        r.limiteExcedido = true;
        return r;
    }
    if (!bloqueado && limite == u"P")
        return recusa(mensagem(QStringLiteral("O sistema não irá gerar este documento.")),
                      TipoMensagem::Informacao, AcaoGravacao::CancelaPedido);
    if (bloqueado) {
        const std::vector<cadastros::VendaDaCondicao> cp = cadastros::FVendaDasCondicoes(c, prazo, prazo);
        const bool convenio = !cp.empty() && (cp.front().utilizaConvenio.trimmed().toUpper() == u"S" ||
                                              cp.front().tipoVenda == 3);
        if (!convenio)
            return recusa(
                mensagem(QStringLiteral("O sistema não irá gerar este documento, pois este cliente está "
                                        "bloqueado.")),
                TipoMensagem::Aviso, AcaoGravacao::CancelaPedido);
    }
    return aceito;
}

// The warnings of an accepted step, kept for the screen.
void juntaAvisos(ResultadoGravacao &r, const ResultadoGravacao &etapa)
{
    for (const shell::Aviso &a : etapa.avisos)
        r.avisos.push_back(a);
}

QString prefixo(const GravacaoPedido &g, PassoAntesDeGravar passo)
{
    if (passo == PassoAntesDeGravar::GravaPeloTroco)
        return QStringLiteral("Não conformidade durante a gravação do pedido:\r");
    return g.opcao == u"A" ? QStringLiteral("Não conformidade durante a alteração do pedido:\r")
                           : QStringLiteral("Não conformidade durante a inclusão do pedido:\r");
}

} // namespace

namespace {
// FDataReceber: the order date, the delivery date or the working date, as the settings say.
QDate dataReceber(const ParametrosGravacaoPdv &p, const CabecalhoPedido &h, const shell::Sessao &sessao)
{
    ParametrosCabecalho pc;
    pc.gerarRecDataEntrega = p.gerarRecDataEntrega;
    pc.gerarRecDataFatura = p.gerarRecDataFatura;
    return FDataReceber(pc, h.dataPedido, h.dataEntrega, sessao.dataMovimento());
}
} // namespace

ParametrosGravacaoPdv FCarregaParametrosGravacao(db::Conexao &conexao, const shell::Sessao &sessao)
{
    ParametrosGravacaoPdv p;
    p.clienteAtrasoPdv = shell::FValorParametro(conexao, "PARAFAT", "CLIENTEATRASOPDV").toInt();
    p.checaLimiteCliente = shell::FValorParametro(conexao, "PARAFAT", "CHECALIMITECLIENTE");
    p.permitirVendaCliBloq = shell::FParametroSim(conexao, "PARAPDV", "PERMITIRVENDACLIBLOQ");
    p.infVend = shell::FParametroSim(conexao, "PARAFAT", "INFVEND");
    p.gerarRecDataEntrega = shell::FParametroSim(conexao, "PARATLM", "GERARRECDATAENTREGA");
    p.gerarRecDataFatura = shell::FParametroSim(conexao, "PARATLM", "GERARRECDATAFATURA");
    p.baixaEstGrvPdv = shell::FParametroSim(conexao, "PARATLM", "BAIXAESTGRVPDV");
    p.validarMultiplos = shell::FParametroSim(conexao, "PARAPDV", "VALIDARMULTIPLOS");
    p.avisaLimCredF10 = shell::FParametroSim(conexao, "PARAPDV", "AVISALIMCREDF10");
    p.controleReceituario = shell::FParametroSim(conexao, "PARAFAT", "CONTROLERECEITUARIO");
    p.faturamento = FCarregaParametrosFaturamento(conexao, sessao);
    return p;
}

ResultadoGravacao FChecaGravacaoPdv(db::Conexao &conexao, const shell::Sessao &sessao,
                                    const ParametrosGravacaoPdv &p, const PedidoAGravar &g)
{
    const CabecalhoPedido &h = g.pedido.cabecalho;
    const QString cliente = clienteDoPedido(h);
    const QString prazo = prazoDoPedido(h);
    const bool f11 = g.gravacao.botao == BotaoGravacao::Gravar;
    const bool faturaNoF11 = p.faturamento.faturarNoF11;
    ResultadoGravacao aceito;

    // Steps 6 and 7: the overdue client; the credit limit only for a new order.
    if (g.gravacao.opcao == u"I" || g.gravacao.opcao == u"A") {
        ResultadoGravacao r = checaAtraso(conexao, sessao, p, g, cliente, prazo);
        if (r.recusada())
            return r;
        juntaAvisos(aceito, r);
    }
    if (g.gravacao.opcao == u"I" && diasDoPrazo(conexao, prazo) > 0) {
        ResultadoGravacao r = checaCredito(conexao, sessao, p, g, cliente, prazo);
        if (r.recusada())
            return r;
        juntaAvisos(aceito, r);
    }
    // Step 8: the seller of a quick billing.
    if (faturaNoF11 && f11 && p.infVend && h.codVendedor.trimmed().isEmpty())
        return recusa(QStringLiteral("Vendedor não pode ficar em branco."), TipoMensagem::Aviso,
                      AcaoGravacao::FocaVendedor, QStringLiteral("CodVendedor"));
    // Step 10.
    if (p.gerarRecDataEntrega && g.dataEntregaVisivel && !h.dataEntrega.isValid())
        return recusa(QStringLiteral("Preencha o campo Data de Entrega."), TipoMensagem::Aviso,
                      AcaoGravacao::FocaDataEntrega, QStringLiteral("DataEntrega"));
    // Step 13.
    if (g.pedido.itens.empty() || g.pedido.itens.front().codProd.trimmed().isEmpty())
        return recusa(QStringLiteral("Não há produtos digitados. Impossível a gravação."),
                      TipoMensagem::Aviso, AcaoGravacao::FocaGrade, QStringLiteral("GridPDV"));
    // Step 14: F11 bills, so the prescription records must be there.
    if (f11 && !FValidaReceituario(conexao, p.controleReceituario, g.pedido))
        return recusa(kMsgSemReceituario, TipoMensagem::Aviso, AcaoGravacao::FocaGrade,
                      QStringLiteral("GridPDV"));
    // Step 15: stock leaves on saving, so the operation must move it.
    if ((!f11 || !faturaNoF11) && p.baixaEstGrvPdv) {
        const auto oper = cadastros::FOperacaoCadastrada(conexao, h.codOper);
        if (oper && oper->atualEst.trimmed().toUpper() == u"N")
            return recusa(
                QStringLiteral("O Tipo de Operação utilizado no PDV não atualiza estoque,\rportanto não "
                               "será possível baixar estoque ao gravar o PDV.\rVerifique o parâmetro "
                               "\"Baixa estoque ao gravar PDV\"."),
                TipoMensagem::Informacao);
    }
    // Step 16.
    if (p.validarMultiplos)
        for (std::size_t i = 0; i < g.pedido.itens.size(); ++i) {
            const ItemPedido &item = g.pedido.itens[i];
            const auto prod = produtos::FLeProduto(conexao, item.codProd);
            if (prod && !FQuantidadeMultipla(item.quantidade, prod->multiplo)) {
                ResultadoGravacao r =
                    recusa(QStringLiteral("Quantidade não é múltiplo do produto ") + item.codProd +
                               QStringLiteral("."),
                           TipoMensagem::Aviso, AcaoGravacao::FocaGrade, QStringLiteral("GridPDV"));
                r.linha = int(i);
                return r;
            }
        }
    // Step 17: the client's credit data shown before saving.
    if (p.avisaLimCredF10 && !h.codCliente.trimmed().isEmpty()) {
        const ResumoCredito resumo = PExibeInfCadastraisCliente(conexao, sessao, cliente);
        if (resumo.mostra)
            aceito.avisa(resumo.texto, TipoMensagem::Informacao);
    }
    // Step 20: a transaction left open by other code is reported, never committed here.
    if (conexao.emTransacao())
        return recusa(QStringLiteral("Atenção: Foi detectada uma falha no controle de transação no início da "
                                     "gravação."),
                      TipoMensagem::Aviso);
    return aceito;
}

ResultadoGravacao BtGravarClick(db::Conexao &conexao, const shell::Sessao &sessao, PedidoAGravar &g)
{
    return BtGravarClick(conexao, sessao, FCarregaParametrosGravacao(conexao, sessao), g);
}

ResultadoGravacao BtGravarClick(db::Conexao &conexao, const shell::Sessao &sessao,
                                const ParametrosGravacaoPdv &p, PedidoAGravar &g)
{
    ResultadoGravacao r = FChecaGravacaoPdv(conexao, sessao, p, g);
    if (r.recusada())
        return r;
    const bool faturaRapido = g.gravacao.botao == BotaoGravacao::Gravar && p.faturamento.faturarNoF11;
    // F11 bills on a term: an empty one is refused before anything is written.
    if (faturaRapido && g.gravacao.opcao == u"I" && g.pedido.cabecalho.codPrazo.trimmed().isEmpty())
        return recusa(kMsgFaturamentoSemPrazo, TipoMensagem::Aviso, AcaoGravacao::Nenhuma,
                      QStringLiteral("CodPrazo"));
    g.pedido.cabecalho.codPrazo = prazoDoPedido(g.pedido.cabecalho);
    const PassoAntesDeGravar passo = g.antesDeGravar ? g.antesDeGravar(g.pedido) : PassoAntesDeGravar::Grava;
    if (passo == PassoAntesDeGravar::Desiste)
        return silenciosa(AcaoGravacao::FocaGrade, QStringLiteral("GridPDV"));
    // A save run again with an answer keeps what the panels gave the first time.
    g.antesDeGravar = [passo](PedidoBalcao &) { return passo; };
    const Decimal totalInicial = g.pedido.totalGeral; // TotalGeralAnterior
    const QString filial = shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2);
    // The save's statements are prepared once, not under its locks each time.
    const db::Conexao::GuardaComandos guarda(conexao);
    // A new order only saved (F10, or F11 without its billing) writes nothing the late numbering does
    // not renumber: when PGravaPedido finds it plain, it goes under a provisional key and takes its
    // number from the NPDV row in its last step, so the other counters wait on the row for that
    // moment only.
    const bool numeraNoFim =
        g.gravacao.opcao == u"I" && !faturaRapido &&
        (g.gravacao.botao == BotaoGravacao::SoGrava || g.gravacao.botao == BotaoGravacao::Gravar) &&
        !g.pedido.dadosTroca.vendaComTroca && passo != PassoAntesDeGravar::GravaPeloTroco &&
        !sessao.UsarIntegracao;
    try {
        shell::EsperaDeadlock espera;
        shell::executaComRetentativa(
            [&] {
                g.respostas.recomeca();
                if (numeraNoFim)
                    g.gravacao.numeracaoNoFim = std::make_shared<NumeracaoNoFim>();
                db::TransacaoDona t(conexao, QStringLiteral("BtGravarClick"));
                const db::EscopoTransacao escopo = t.escopo();
                r.numero = PGravaPedido(escopo, sessao, g.pedido, g.gravacao);
                if (g.gravacao.gravaComplemento)
                    PGravaCOMPPEDIDOC(escopo, filial, r.numero, clienteDoPedido(g.pedido.cabecalho),
                                      g.pedido.cabecalho.codProfissional);
                PGravaDadosPosto(escopo, QStringLiteral("PEDIDOC"), filial, r.numero, kTipoPedidoPdv,
                                 g.turno);
                // F12's exchange is the closing's step; the other buttons write it with the sale.
                if (g.pedido.dadosTroca.vendaComTroca && g.gravacao.botao != BotaoGravacao::Faturar) {
                    EstadoTroca troca = g.pedido.dadosTroca;
                    PGravaTroca(escopo, sessao, g.pedido, troca,
                                FDadosGravacaoTroca(conexao, sessao, g.pedido, r.numero, g.turno,
                                                    g.dataEntregaVisivel));
                }
                if (faturaRapido) {
                    FaturamentoAutomatico f;
                    f.codPedido = r.numero;
                    f.codPedidoCampo = g.codPedidoCampo.isEmpty() ? r.numero : g.codPedidoCampo;
                    f.codCliente = clienteDoPedido(g.pedido.cabecalho);
                    f.nomeCliente = g.pedido.cabecalho.nomeCliente;
                    f.codVendedor = g.pedido.cabecalho.codVendedor;
                    f.codPrazo = g.pedido.cabecalho.codPrazo;
                    f.codOper = g.pedido.cabecalho.codOper;
                    f.dataPedido = g.pedido.cabecalho.dataPedido;
                    f.dataReceber = dataReceber(p, g.pedido.cabecalho, sessao);
                    f.totalPedido = g.pedido.totalGeral;
                    f.totalInicial = totalInicial;
                    f.consumoProprio = g.consumoProprio;
                    f.parcelas = g.parcelas;
                    f.respostas = g.respostas;
                    PFaturamentoAutomatico(escopo, sessao, p.faturamento, f);
                    PGravaDadosPosto(escopo, QStringLiteral("ENCEFAT"), filial, r.numero, kTipoPedidoPdv,
                                     g.turno);
                    if (p.faturamento.checaTotaisFinal)
                        PChecaGravacao(escopo, sessao, p.faturamento, r.numero, f.codPedidoCampo,
                                       g.taxaAumento);
                }
                // The change panel's own save carries the closing's integration rows.
                if (passo == PassoAntesDeGravar::GravaPeloTroco)
                    PGeraIntegracaoPdv(
                        escopo, sessao,
                        ChavePedido{filial, kTipoPedidoPdv, r.numero, clienteDoPedido(g.pedido.cabecalho)},
                        g.gravacao.opcao);
                if (!conexao.emTransacao())
                    throw shell::ErroNegocio(QStringLiteral("Atenção: Foi detectada uma falha no controle de "
                                                            "transação durante a gravação do PDV!"));
                t.confirmar();
                if (const auto &n = g.gravacao.numeracaoNoFim; n && n->ativa())
                    r.numero = n->numero();
            },
            espera);
        g.gravacao.numeracaoNoFim.reset();
    } catch (const ErroMensagemPronta &e) {
        g.gravacao.numeracaoNoFim.reset();
        return recusa(e.texto(), TipoMensagem::Aviso);
    } catch (const shell::ErroPergunta &e) {
        g.gravacao.numeracaoNoFim.reset();
        // Rolled back whole: asked with no lock held, the save runs again with the answer.
        ResultadoGravacao q;
        static_cast<shell::Recusa &>(q) = shell::Recusa::perguntando(e.texto());
        return q;
    } catch (...) {
        g.gravacao.numeracaoNoFim.reset();
        return recusa(shell::FTextoFalhaTransacao(prefixo(g.gravacao, passo)), TipoMensagem::Aviso);
    }
    // Committed: the prescriptions removed from the order have gone.
    if (receitasPedido())
        receitasPedido()->gravado();
    // PEncerraGravacao: the order in memory takes what its rows now hold.
    CabecalhoPedido h = g.pedido.cabecalho;
    h.codEmpresa = filial;
    h.tipoPedido = kTipoPedidoPdv;
    h.codPedido = r.numero;
    h.codCliente = clienteDoPedido(g.pedido.cabecalho);
    g.pedido.estBaixado = FCarregaBaixas(conexao, h);
    return r;
}

} // namespace pdv
