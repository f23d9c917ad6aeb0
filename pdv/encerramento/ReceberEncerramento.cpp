#include "ReceberEncerramento.h"

#include "orders/Pedidos.h"
#include "pdv/CabecalhoPedido.h"
#include "pdv/FaturamentoPdv.h"
#include "registers/AcessoCadastros.h"
#include "registers/CondicaoPagamentoDAO.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace pdv {

using shell::Recusa;
using shell::TipoMensagem;

namespace {

Decimal r2(const Decimal &v)
{
    return shell::FArredonda(2, v);
}
Decimal r3(const Decimal &v)
{
    return shell::FArredonda(3, v);
}
Decimal naoNegativo(const Decimal &v)
{
    return v.negativo() ? Decimal() : v;
}
QString dinheiro(const Decimal &v)
{
    return shell::formataMascara(QStringLiteral("###,###,##0.00"), v);
}
QString filialAtual(const shell::Sessao &s)
{
    return shell::FZeroEsquerda(s.CodEmpresaAtual.trimmed(), 2);
}
bool comLimite(const QString &modo)
{
    return modo == u"S" || modo == u"P";
}

} // namespace

PrazoReceber FLePrazoReceber(db::Conexao &conexao, const QString &codPrazo)
{
    PrazoReceber p;
    p.codigo = shell::FZeroEsquerda(codPrazo.trimmed(), 3);
    const auto c = cadastros::FCondicaoPrazos(conexao, p.codigo);
    if (!c)
        return p;
    p.encontrado = true;
    p.descricao = c->descricao;
    p.numParcelas = int(c->numParcelas);
    p.somaPrazos = c->somaPrazos;
    p.somaSetePrazos = c->somaSetePrazos;
    p.aumentoPreco1 = c->aumentoPreco1;
    return p;
}

bool FPrazoAVista(const PrazoReceber &prazo)
{
    return prazo.somaPrazos == 0;
}

int FDiasPrazoReceber(const PrazoReceber &prazo)
{
    const int dias = prazo.numParcelas * 30;
    return dias < 1 ? int(prazo.somaSetePrazos) : dias;
}

bool FTipoVendaAVista(db::Conexao &conexao, const ContextoReceber &c)
{
    if (!c.tipoVendaVisivel || c.codTVenda.trimmed().isEmpty())
        return false;
    return !conexao
                .consultar(QStringLiteral("SELECT CODTVENDA FROM TIPOVENDA WHERE CODTVENDA = :T AND "
                                          "UPPER(VENDAAVISTA) = 'S'"),
                           {{QStringLiteral("T"), shell::FZeroEsquerda(c.codTVenda.trimmed(), 4)}})
                .vazio();
}

bool FPrazoPermitidoTipoVenda(db::Conexao &conexao, const ContextoReceber &c, const QString &codPrazo)
{
    if (!c.tipoVendaVisivel || c.codTVenda.trimmed().isEmpty())
        return true;
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CODPRAZO FROM PRAZOSTIPOVENDA WHERE CODTVENDA = :T"),
                          {{QStringLiteral("T"), shell::FZeroEsquerda(c.codTVenda.trimmed(), 4)}});
    if (r.vazio())
        return true;
    const QString cod = shell::FZeroEsquerda(codPrazo.trimmed(), 3);
    return std::any_of(r.begin(), r.end(),
                       [&](const db::Linha &l) { return l.texto(u"CODPRAZO").trimmed() == cod; });
}

bool FLocPrazos(const QString &codPrazo, const QString &prazoPgtoLiberado)
{
    return FCodigoNaLista(prazoPgtoLiberado.trimmed(), shell::FZeroEsquerda(codPrazo.trimmed(), 3), 3);
}

SaidaPrazoReceber FConferePrazoReceber(db::Conexao &conexao, QString &codPrazo, const ContextoReceber &c)
{
    SaidaPrazoReceber s;
    if (codPrazo.trimmed().isEmpty())
        return s;
    codPrazo = shell::FZeroEsquerda(codPrazo.trimmed(), 3);
    s.prazo = FLePrazoReceber(conexao, codPrazo);
    auto recusa = [&](const QString &texto) {
        static_cast<Recusa &>(s) = Recusa::de(texto, QStringLiteral("CodPrazo")).limpando();
        return s;
    };
    if (!s.prazo.encontrado)
        return recusa(QStringLiteral("Codigo do prazo não cadastrado."));
    if (FTipoVendaAVista(conexao, c) && !FPrazoAVista(s.prazo))
        return recusa(QStringLiteral("O tipo de venda usado só permite vendas à vista."));
    if (!FPrazoPermitidoTipoVenda(conexao, c, codPrazo))
        return recusa(QStringLiteral("O tipo de venda usado não permite este prazo de pagamento."));
    if (!c.prazoPgtoLiberado.trimmed().isEmpty() && !FLocPrazos(codPrazo, c.prazoPgtoLiberado)) {
        recusa(QStringLiteral("O Prazo informado não consta no cadastro deste cliente."));
        s.titulo = QStringLiteral("Operacao cancelada");
        return s;
    }
    return s;
}

Recusa PAbreReceber(EstadoEncerramento &e, Decimal &valorRec)
{
    if (e.TotalVenda <= e.ValorPago - e.TotalReceber)
        return Recusa::de(QStringLiteral("Valor pago maior ou igual ao total da venda."));
    // A surcharge cleared by hand leaves no term adjustment to take out later; a discount term's
    // lives in the discount, and forgetting it would give the discount twice on the next F9.
    if (e.Acrescimo.zero() && e.VlrAcrescimoPrazo > Decimal())
        e.VlrAcrescimoPrazo = Decimal();
    e.ValorPago -= e.TotalReceber;
    e.TotalReceber = Decimal();
    valorRec = e.TotalVenda - e.ValorPago;
    return {};
}

void PRetiraAcrescimoPrazo(EstadoEncerramento &e)
{
    if (e.VlrAcrescimoPrazo > Decimal())
        e.Acrescimo -= e.VlrAcrescimoPrazo;
    else if (e.VlrAcrescimoPrazo < Decimal())
        e.Desconto -= e.VlrAcrescimoPrazo.abs();
    e.VlrAcrescimoPrazo = Decimal();
}

void PAplicaAcrescimoPrazo(EstadoEncerramento &e, Decimal &valorRec, const Decimal &aumentoPreco1)
{
    if (e.VlrAcrescimoPrazo > Decimal())
        valorRec -= e.VlrAcrescimoPrazo;
    else if (e.VlrAcrescimoPrazo < Decimal())
        valorRec += e.VlrAcrescimoPrazo.abs();
    PRetiraAcrescimoPrazo(e);
    const Decimal a = r2(valorRec * aumentoPreco1 / Decimal(100));
    if (a.negativo())
        e.Desconto += a.abs();
    else
        e.Acrescimo += a;
    valorRec += a;
    e.VlrAcrescimoPrazo = a;
}

Recusa FValidaValorReceber(const EstadoEncerramento &e, Decimal &valorRec)
{
    if (valorRec <= Decimal()) {
        valorRec = Decimal();
        return Recusa::de(QStringLiteral("Valor a Receber não pode ser menor ou igual a 0."),
                          QStringLiteral("ValorRec"));
    }
    if (valorRec > e.TotalRestante) {
        valorRec = e.TotalRestante;
        return Recusa::de(QStringLiteral("Valor a Receber não pode ser maior que o valor restante (") +
                              dinheiro(e.TotalRestante) + QStringLiteral(")."),
                          QStringLiteral("ValorRec"));
    }
    return {};
}

Recusa FPodeInformarParcelas(const EstadoEncerramento &e, Decimal &valorRec, const QString &codPrazo,
                             bool tipoVendaAVista, bool prazoPermitidoTipoVenda,
                             const QString &prazoPgtoLiberado)
{
    if (tipoVendaAVista)
        return Recusa::de(kMsgSoVendaAVista);
    if (!prazoPermitidoTipoVenda)
        return Recusa::de(QStringLiteral("O tipo de venda usado tem prazos definidos, portanto você deverá "
                                         "informar o código do prazo!"),
                          QStringLiteral("CodPrazo"));
    if (valorRec <= Decimal())
        return Recusa::de(QStringLiteral("Valor a receber não pode ser inferior ou igual a zero(0)."),
                          QStringLiteral("ValorRec"));
    valorRec = r2(valorRec);
    const Decimal aPagar = r2(e.TotalGeral + e.Acrescimo - e.Desconto - e.ValorPago + e.TotalReceber);
    if (valorRec > aPagar) {
        valorRec = aPagar;
        return Recusa::de(kMsgReceberAcimaDoTotal, QStringLiteral("ValorRec"));
    }
    if (!codPrazo.trimmed().isEmpty())
        return Recusa::de(
            QStringLiteral("Prazo informado acima.\rVocê não pode informar as parcelas avulsas!"),
            QStringLiteral("CodPrazo"));
    if (!prazoPgtoLiberado.trimmed().isEmpty())
        return Recusa::de(QStringLiteral("Impossível informar parcelas, porque existem prazos de pagamento "
                                         "pré-definidos para este Cliente.Informe um deles!"),
                          QStringLiteral("CodPrazo"))
            .comTitulo(QStringLiteral("Operação cancelada"));
    return {};
}

Recusa FConfereSomaParcelas(const EstadoEncerramento &e, const Decimal &valorRec)
{
    if (r3(FTotalParcelas(e)) != r3(valorRec))
        return Recusa::de(kMsgSomaParcelasDiferente, QStringLiteral("ValorRec"));
    return {};
}

Decimal FValorLimiteCredito(const EstadoEncerramento &e, Decimal valor, const LimiteReceber &l,
                            const QString &codPrazo, const QDate &dataMovimento)
{
    if (comLimite(l.checaLimiteCliente) && codPrazo.trimmed() != u"000")
        valor += e.TotalReceber;
    if (comLimite(l.checaLimiteClienteCheque)) {
        const QString hoje = dataMovimento.toString(QStringLiteral("dd/MM/yyyy"));
        for (const ChequeEncerramento &ch : e.ArrayCh)
            if (!ch.substituido() && ch.Dt_Entrada != hoje)
                valor += ch.VlrCheque;
    }
    return valor;
}

QString FMensagemLimiteCredito(bool semLiberacao, const QString &codCliente, const QString &nomeCliente,
                               const Decimal &limite, const Decimal &credito)
{
    QString m = QStringLiteral("O valor deste documento ultrapassou o limite de crédito do cliente");
    if (!semLiberacao)
        m += QStringLiteral("\r");
    m += u'"' + codCliente + QStringLiteral(" - ") + nomeCliente + QStringLiteral("\".") +
         QStringLiteral("\r") + QStringLiteral("Seu limite total é de R$ ") + limite.texto(2, u',') +
         QStringLiteral(".") + QStringLiteral("\r") + QStringLiteral("Seu limite disponível é de R$ ") +
         credito.texto(2, u',') + QStringLiteral(".") + QStringLiteral("\r");
    m += semLiberacao
             ? QStringLiteral("O sistema não irá gerar este documento.")
             : QStringLiteral("Informe a senha de liberação ou utilize a forma de pagamento à vista.");
    return m;
}

CreditoCliente FCreditoDisponivel(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente)
{
    // Read inside whatever transaction is open: committing another routine's work here would make
    // a later rollback of it undo nothing.
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT PLIMITE, PCREDITO FROM PCREDITODISPONIVEL(:E, :C)"),
                          {{QStringLiteral("E"), codEmpresa}, {QStringLiteral("C"), codCliente}});
    CreditoCliente c;
    if (!r.vazio()) {
        c.limite = r.primeira().decimal(u"PLIMITE");
        c.credito = r.primeira().decimal(u"PCREDITO");
    }
    return c;
}

ChecagemLimite FChecaLimiteReceber(db::Conexao &conexao, LiberacoesFechamento &lib,
                                   const EstadoEncerramento &e, const LimiteReceber &l,
                                   const DadosLimiteReceber &d)
{
    ChecagemLimite res;
    if (!(d.dias > 0 || d.primeiraParcelaComData) || !comLimite(l.checaLimiteCliente))
        return res;
    const CreditoCliente cred = FCreditoDisponivel(conexao, d.codEmpresa, d.codCliente);
    // A typed password is checked first; an approved request or the supervisor stand for it.
    const bool liberado = FLimiteCreditoLiberado(conexao, lib, d.senhaRec);
    if (!d.senhaRec.isEmpty() && !liberado) {
        static_cast<Recusa &>(res) = Recusa::de(QStringLiteral("Senha inválida!"),
                                                QStringLiteral("SenhaLibRec"), TipoMensagem::Informacao)
                                         .limpando();
        return res;
    }
    if (!lib.VerificaLimite || cred.limite <= Decimal())
        return res;
    if (cred.credito >= FValorLimiteCredito(e, d.valorRec - e.TotalReceber, l, d.codPrazo, d.dataMovimento))
        return res;
    if (l.checaLimiteCliente == u"S") {
        if (liberado)
            return res;
        static_cast<Recusa &>(res) =
            Recusa::de(FMensagemLimiteCredito(false, d.codCliente, d.nomeCliente, cred.limite, cred.credito),
                       QStringLiteral("SenhaLibRec"), TipoMensagem::Informacao);
        res.mostraLiberacao = true;
        return res;
    }
    static_cast<Recusa &>(res) =
        Recusa::de(FMensagemLimiteCredito(true, d.codCliente, d.nomeCliente, cred.limite, cred.credito), {},
                   TipoMensagem::Informacao);
    res.cancela = true;
    return res;
}

Recusa FVerificaClienteAtraso(const Atraso &a, bool &liberado, LiberacoesFechamento &lib)
{
    if (a.clienteAtrasoPdv < 1 || !a.emDebito)
        return {};
    const QString base =
        QStringLiteral("Não é possível gerar contas a receber para este cliente,\rpois o mesmo "
                       "possui documentos e/ou cheques em atraso.");
    switch (a.clienteAtrasoPdv) {
    case 1:
        return Recusa().avisa(QStringLiteral("Atenção: cliente possui documentos e/ou cheques em atraso."),
                              TipoMensagem::Informacao);
    case 2:
        return Recusa::de(base, QStringLiteral("CodCliente"), TipoMensagem::Informacao);
    case 3: {
        if (liberado)
            return {};
        if (!a.pergunta || !a.pergunta(QStringLiteral(
                               "Não é possível gerar contas a receber para este cliente,\rpois o mesmo "
                               "possui documentos e/ou cheques em atraso.\rDeseja informar a senha de "
                               "liberação?")))
            return Recusa::semTexto(QStringLiteral("CodCliente"));
        const bool concedida = a.liberacao && a.liberacao(kMotivoClienteAtraso);
        lib.VerificaLimite = concedida;
        liberado = concedida;
        return concedida ? Recusa{} : Recusa::semTexto(QStringLiteral("CodCliente"));
    }
    default:
        return {};
    }
}

void PConfirmaReceber(EstadoEncerramento &e, const Decimal &valorRec)
{
    e.ReceberInformado = true;
    e.ValorPago = e.ValorPago - e.TotalReceber + valorRec;
    e.TotalReceber = valorRec;
    e.TotalRestante = naoNegativo(e.TotalVenda - e.ValorPago);
    PValorTroco(e);
}

void PLimpaPrazoAoFinal(EstadoEncerramento &e)
{
    for (int i = 0; i < std::min(e.ArrayParcelas.tamanho(), kParcelasEncerramento); ++i) {
        e.ArrayParcelas[i].Vencimento.clear();
        e.ArrayParcelas[i].Valor = Decimal();
    }
}

void BtCancRecClick(EstadoEncerramento &e)
{
    e.ReceberInformado = false;
    e.ValorPago -= e.TotalReceber;
    PRetiraAcrescimoPrazo(e);
    e.TotalVenda = naoNegativo(e.TotalGeral + e.Acrescimo - e.Desconto);
    PLimpaPrazoAoFinal(e);
    e.TotalReceber = Decimal();
    e.TotalRestante = naoNegativo(e.TotalVenda - e.ValorPago);
}

Recusa FValidaVendaAVista(const EstadoEncerramento &e, bool tipoVendaAVista)
{
    if (!tipoVendaAVista)
        return {};
    Decimal cheques;
    for (const ChequeEncerramento &ch : e.ArrayCh) {
        if (ch.substituido())
            continue;
        if (!ch.aVista())
            return Recusa::de(kMsgSoVendaAVista);
        cheques += ch.VlrCheque;
    }
    if (r2(e.ValorPago) != r2(e.TotalDinheiro + e.TotalReceber + cheques))
        return Recusa::de(kMsgSoVendaAVista);
    return {};
}

cadastros::TCondicaoPagamento PMontaCondicaoReceber(const shell::Sessao &sessao, const CondicaoReceberTab &t,
                                                    const EstadoEncerramento &e)
{
    std::vector<ParcelaDigitada> parcelas;
    for (const ParcelaEncerramento &p : e.ArrayParcelas)
        if (!p.vazia())
            parcelas.push_back({QDate::fromString(p.Vencimento, QStringLiteral("dd/MM/yyyy")), p.Valor});
    return FCondicaoPedidoPdv(sessao, {.tipoDocto = t.tipoDocto,
                                       .codCliente = t.codCliente,
                                       .codPrazo = t.codPrazo,
                                       .contaCxa = t.contaCxa,
                                       .codOper = t.codOper,
                                       .codVendedor = t.codVendedor,
                                       .codPedido = t.codPedido,
                                       .codPedidoCampo = t.codPedidoCampo,
                                       .historico = QStringLiteral("Ref. ao PDV "),
                                       .dataReceber = t.dataReceber,
                                       .valor = t.totalReceber > Decimal() ? t.totalReceber : t.valorRec,
                                       .parcelas = parcelas});
}

Recusa FValidaValorMinimoParcela(db::Conexao &conexao, const shell::Sessao &sessao,
                                 const EstadoEncerramento &e, const CondicaoReceberTab &t,
                                 const MinimoParcela &m)
{
    if (m.minimo <= Decimal() || !m.geraRec || !e.ReceberInformado || e.TotalReceber <= Decimal() ||
        m.consumoProprio)
        return {};
    cadastros::TCondicaoPagamento c = PMontaCondicaoReceber(sessao, t, e);
    if (!c.FSemCodPrazo())
        cadastros::TCondicaoPagamentoDAO(conexao).FPreparaCondicao(c);
    for (const cadastros::TParcelas &p : c.Parcelas()) {
        if (m.liquidarDocAVistaRec == u"2" && p.Dt_Vencimento == c.Dt_Emissao())
            continue;
        if (p.Valor < m.minimo)
            return Recusa::de(
                QStringLiteral("O sistema está configurado para não aceitar parcelas com valor inferior a ") +
                dinheiro(m.minimo) + QStringLiteral(".") + QStringLiteral("\r") +
                QStringLiteral("Parcela encontrada com valor inferior:") + QStringLiteral("\r") +
                QStringLiteral("- Vencimento : ") + p.Dt_Vencimento.toString(QStringLiteral("dd/MM/yyyy")) +
                QStringLiteral(";") + QStringLiteral("\r") + QStringLiteral("- Valor : ") +
                dinheiro(p.Valor) + QStringLiteral(";"));
    }
    return {};
}

cadastros::TCondicaoPagamento PMontaCondicaoConvenio(const ContextoPassoEncerramento &k, int indice,
                                                     const QString &numOrd, TipoReceber tipo)
{
    const DadosConvenio &d = k.pagamento.convenios.at(std::size_t(indice));
    const shell::Sessao &s = k.sessao;
    cadastros::TCondicaoPagamento c;
    c.PAtribuiTipoVinculo(tipo == TipoReceber::ConvenioPrazos ? cadastros::VinculoCartaoPrazos
                                                              : cadastros::VinculoCartao);
    c.PAtribuiCodVinculo(d.Codigo);
    c.PAtribuiValor(r2(d.Valor));
    c.PAtribuiCodEmpresa(filialAtual(s));
    c.PAtribuiDtMovimento(s.dataMovimento());
    c.PAtribuiUsuario(s.UsuarioAtual);
    c.PAtribuiSistema(s.CodSistema);
    c.PAtribuiContaCxa(d.ContaCxa);
    c.PAtribuiCodOper(k.pedido.pedido.cabecalho.codOper);
    c.PAtribuiTipoPedido(kTipoPedidoPdv);
    c.PAtribuiCodDocto(k.chave.codPedido + QStringLiteral("%1").arg(indice + 1, 2, 10, QLatin1Char('0')));
    c.PAtribuiCodPedido(k.chave.codPedido);
    c.PAtribuiCodVendedor(k.pedido.pedido.cabecalho.codVendedor);
    c.PAtribuiHistorico(QStringLiteral("Vd Conveniada Mat. ") + d.Matricula + QStringLiteral(" ") +
                        d.Conveniado);
    c.PAtribuiDtEmissao(k.pedido.dataReceber.isValid() ? k.pedido.dataReceber : s.dataMovimento());
    c.PAtribuiNumOrd(numOrd);
    return c;
}

cadastros::TCondicaoPagamento PMontaCondicaoFinanciamento(const ContextoPassoEncerramento &k)
{
    const DadosFinanciamento &f = k.pagamento.financiamento;
    const shell::Sessao &s = k.sessao;
    cadastros::TCondicaoPagamento c;
    c.PAtribuiTipoVinculo(cadastros::VinculoFinanceira);
    c.PAtribuiCodVinculo(f.CodFinanceira);
    c.PAtribuiCodPlanoVinculo(f.CodPlano);
    c.PAtribuiCodFormaVinculo(shell::FZeroEsquerda(QString::number(f.FormaPgto + 1), 2));
    c.PAtribuiCodEmpresa(f.CodEmpresaRec);
    c.PAtribuiDtMovimento(s.dataMovimento());
    c.PAtribuiDtEmissao(s.dataMovimento());
    c.PAtribuiUsuario(s.UsuarioAtual);
    c.PAtribuiSistema(s.CodSistema);
    c.PAtribuiCodOper(k.pedido.pedido.cabecalho.codOper);
    c.PAtribuiCodDocto(kTipoPedidoPdv + k.chave.codPedido);
    c.PAtribuiCodPedido(k.chave.codPedido);
    c.PAtribuiTipoPedido(kTipoPedidoPdv);
    c.PAtribuiCodVendedor(k.pedido.pedido.cabecalho.codVendedor);
    c.PAtribuiValor(f.VlrFinanciar);
    c.PAtribuiTac(f.Tac);
    c.PAtribuiSeguro(f.Seguro);
    return c;
}

DocumentoReceber PGeraReceber(const ContextoPassoEncerramento &k, const OrigemReceber &origem)
{
    cadastros::TCondicaoPagamento condicao;
    switch (origem.tipo) {
    case TipoReceber::Receber:
        condicao = origem.receber;
        break;
    case TipoReceber::Convenio:
    case TipoReceber::ConvenioPrazos:
        condicao = PMontaCondicaoConvenio(k, origem.indice, origem.numOrd, origem.tipo);
        break;
    case TipoReceber::Financiamento:
        condicao = PMontaCondicaoFinanciamento(k);
        break;
    }
    cadastros::TCondicaoPagamentoDAO(k.escopo.conexao()).PGeraContasReceber(condicao);
    return {condicao.CodEmpresa(), condicao.TipoPedido() + condicao.CodPedido()};
}

void PIntegraContasReceber(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                           const DocumentoReceber &doc)
{
    db::Conexao &c = escopo.conexao();
    if (sessao.UsarIntegracao &&
        shell::FExisteCampo(c, QStringLiteral("PARAINT"), QStringLiteral("IMPRECEBER")) &&
        shell::FParametroSim(c, "PARAINT", "IMPRECEBER"))
        PIntegraReceber(escopo, doc.codEmpresa, doc.numDocOrig);
}

void PGravaParcelasPDV(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                       cadastros::TCondicaoPagamento condicao, bool receberInformado)
{
    if (!receberInformado || condicao.Valor() <= Decimal())
        return;
    cadastros::TCondicaoPagamentoDAO dao(escopo.conexao());
    if (!condicao.FSemCodPrazo())
        dao.FPreparaCondicao(condicao);
    dao.PGravaParcelasPedido(filialAtual(sessao), kTipoPedidoPdv, condicao.Parcelas(), condicao.CodPedido());
}

void PRegistraReceber(ServicoEncerramento &servico, const shell::Sessao &sessao,
                      const EstadoEncerramento &estado, std::function<CondicaoReceberTab()> tab,
                      std::function<bool()> tipoVendaAVista)
{
    auto completa = [tab](const ContextoPassoEncerramento &k) {
        CondicaoReceberTab t = tab();
        t.codPedido = k.chave.codPedido;
        t.codOper = k.pedido.pedido.cabecalho.codOper;
        t.codVendedor = k.pedido.pedido.cabecalho.codVendedor;
        if (t.codPedidoCampo.isEmpty())
            t.codPedidoCampo = k.pedido.codPedidoCampo;
        t.totalReceber = k.pagamento.totalReceber;
        if (k.pedido.dataReceber.isValid())
            t.dataReceber = k.pedido.dataReceber;
        return t;
    };
    servico.registraVerificacao(
        VerificacaoEncerramento::VendaAVista,
        [&estado, tipoVendaAVista](db::Conexao &, const PagamentoEncerramento &, const PedidoAEncerrar &) {
            return FValidaVendaAVista(estado, tipoVendaAVista && tipoVendaAVista());
        });
    servico.registraVerificacao(VerificacaoEncerramento::ValorMinimoParcela,
                                [&estado, sessao, tab](db::Conexao &c, const PagamentoEncerramento &p,
                                                       const PedidoAEncerrar &pedido) {
                                    const ParametrosFaturamentoPdv par =
                                        FCarregaParametrosFaturamento(c, sessao);
                                    MinimoParcela m;
                                    m.minimo = par.valorMinimoParcela;
                                    const auto op =
                                        cadastros::FOperacaoCadastrada(c, pedido.pedido.cabecalho.codOper);
                                    m.geraRec = op && op->geraRec.toUpper() == u"S";
                                    m.consumoProprio = pedido.consumoProprio;
                                    m.liquidarDocAVistaRec = par.liquidarDocAVistaRec;
                                    CondicaoReceberTab t = tab();
                                    t.codOper = pedido.pedido.cabecalho.codOper;
                                    t.codVendedor = pedido.pedido.cabecalho.codVendedor;
                                    t.codPedidoCampo = pedido.codPedidoCampo;
                                    t.totalReceber = p.totalReceber;
                                    if (pedido.dataReceber.isValid())
                                        t.dataReceber = pedido.dataReceber;
                                    return FValidaValorMinimoParcela(c, sessao, estado, t, m);
                                });
    servico.registraPasso(
        PassoEncerramento::Receber, [&estado, completa](const ContextoPassoEncerramento &k) {
            const CondicaoReceberTab t = completa(k);
            OrigemReceber o;
            o.receber = PMontaCondicaoReceber(k.sessao, t, estado);
            PIntegraContasReceber(k.escopo, k.sessao, PGeraReceber(k, o));
            // The order keeps the document type its titles were written under.
            if (!t.tipoDocto.trimmed().isEmpty())
                pedidos::PAltera(k.escopo, pedidos::Tabela::Cabecalho,
                                 {k.chave.codEmpresa, k.chave.tipoPedido, k.chave.codPedido},
                                 {{QStringLiteral("TIPODOCTO"), t.tipoDocto.trimmed()}});
        });
    servico.registraPasso(
        PassoEncerramento::ParcelasPdv, [&estado, completa](const ContextoPassoEncerramento &k) {
            PGravaParcelasPDV(k.escopo, k.sessao, PMontaCondicaoReceber(k.sessao, completa(k), estado),
                              k.pagamento.receberInformado);
        });
}

} // namespace pdv
