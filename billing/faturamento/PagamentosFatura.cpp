#include "PagamentosFatura.h"

#include "billing/faturamento/TotaisNota.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Caixa.h"
#include "shell/financeiro/ContaCaixa.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace faturamento {

using shell::Recusa;
using shell::TipoMensagem;

namespace {

QString S(const char *s)
{
    return QString::fromUtf8(s);
}

bool dataEmBranco(const QString &texto)
{
    return texto == shell::DataEmBranco || texto.trimmed().isEmpty() ||
           QString(texto).remove(QLatin1Char('/')).trimmed().isEmpty();
}

QString campoN(const char *nome, int n)
{
    return S(nome) + QString::number(n);
}

const ChequePreDatado &cheque(const ChequesFatura &c, int n)
{
    return c.cheques[std::size_t(std::clamp(n, 1, 5) - 1)];
}

Recusa informacao(const QString &texto, const QString &campo)
{
    return Recusa::de(texto, campo, TipoMensagem::Informacao);
}

Decimal r2(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

} // namespace

Decimal ChequesFatura::soma() const
{
    Decimal s;
    for (const ChequePreDatado &c : cheques)
        s += r2(c.valor);
    return s;
}

Recusa FValidaValorCheque(const ChequesFatura &c, int n)
{
    const ChequePreDatado &ch = cheque(c, n);
    if (!dataEmBranco(ch.data) && ch.valor <= Decimal(0))
        return informacao(kMsgValorChequeZero, campoN("VlrCheque", n));
    return {};
}

ResultadoCampoPagamento FVerificaNumeroCheque(db::Conexao &conexao, const QString &codEmpresa,
                                              const ChequesFatura &c, int n)
{
    ResultadoCampoPagamento r;
    const ChequePreDatado &ch = cheque(c, n);
    const QString numero = ch.numero.trimmed();
    const QString campo = campoN("NumCheque", n);
    r.texto = ch.numero;
    if (ch.valor > Decimal(0) && numero.isEmpty()) {
        r.recusa = informacao(kMsgChequeEmBranco, campo);
        return r;
    }
    if (numero.isEmpty())
        return r;
    for (int i = 1; i < n; ++i)
        if (cheque(c, i).numero.trimmed() == numero) {
            r.recusa = informacao(kMsgChequeJaInformado, campo);
            return r;
        }
    const db::Resultado achado =
        conexao.consultar(S("SELECT FIRST 1 NUMCHEQUE FROM PRETERC WHERE CODEMPRESA = :PCODEMPRESA AND "
                            "CODBANCO = :PCODBANCO AND "
                            "CODAGEN = :PCODAGEN AND CONTA = :PCONTA AND NUMCHEQUE = :PNUMCHEQUE"),
                          {{S("PCODEMPRESA"), codEmpresa},
                           {S("PCODBANCO"), c.codBanco.trimmed()},
                           {S("PCODAGEN"), c.codAgen.trimmed()},
                           {S("PCONTA"), c.conta.trimmed()},
                           {S("PNUMCHEQUE"), numero}});
    if (!achado.vazio()) {
        r.recusa = informacao(kMsgChequeOutraVenda, campo).limpando();
        r.texto.clear();
        return r;
    }
    r.avancaFoco = n == 5;
    return r;
}

ResultadoCampoPagamento FDt_EntradaExit(const ChequesFatura &c, int n, const Decimal &vlrCheque,
                                        bool habilitado, const QDate &dataMovimento, const QDate &hoje,
                                        int anoBase)
{
    ResultadoCampoPagamento r;
    const QString campo = campoN("Dt_Entrada", n);
    r.texto = cheque(c, n).data;
    if (!habilitado)
        return r;
    std::vector<shell::Aviso> avisos;
    QString texto;
    try {
        texto = dataEmBranco(r.texto) ? shell::DataEmBranco.toString()
                                      : shell::FCompletaData(r.texto, hoje, anoBase, avisos);
    } catch (const std::exception &) {
        texto = r.texto; // year places that are no digits: an invalid date below
    }
    r.texto = texto;
    r.recusa.avisos = avisos;
    const auto recusa = [&](const QString &msg, TipoMensagem tipo, bool limpa) {
        Recusa x = Recusa::de(msg, campo, tipo);
        x.avisos = avisos;
        if (limpa) {
            x.limpando();
            r.texto = shell::DataEmBranco.toString();
        }
        r.recusa = x;
        return r;
    };
    if (!dataEmBranco(texto)) {
        if (!shell::FDataValida(texto))
            return recusa(shell::kMsgDataInvalidaExclamacao, TipoMensagem::Aviso, true);
        if (shell::textoParaData(texto) < dataMovimento)
            return recusa(kMsgDataEntradaMenor, TipoMensagem::Aviso, true);
        return r;
    }
    if (n == 1) {
        if (!c.codBanco.trimmed().isEmpty())
            return recusa(kMsgDataEntradaChequeExigida, TipoMensagem::Aviso, false);
        return recusa(shell::kMsgDataInvalidaExclamacao, TipoMensagem::Aviso, true);
    }
    Decimal anteriores;
    for (int i = 1; i < n; ++i)
        anteriores += cheque(c, i).valor;
    if (vlrCheque <= anteriores) {
        r.avancaFoco = true;
        return r;
    }
    return recusa(shell::kMsgDataInvalidaExclamacao, TipoMensagem::Aviso, true);
}

ResultadoCampoPagamento CodigoExit2(const QString &codigo, bool habilitado, bool focoNaLista,
                                    const CodigosDescricoes &convenios)
{
    ResultadoCampoPagamento r;
    r.texto = codigo;
    if (!habilitado)
        return r;
    const QString c = codigo.trimmed();
    if (c.isEmpty()) {
        if (!focoNaLista)
            r.recusa = informacao(kMsgConvenioEmBranco, S("Codigo"));
        return r;
    }
    r.texto = shell::FZeroEsquerda(c, 4);
    for (const auto &[cod, nome] : convenios)
        if (cod.trimmed() == r.texto)
            return r;
    r.recusa = informacao(kMsgConvenioNaoCadastrado, S("Codigo")).limpando();
    r.texto.clear();
    return r;
}

Recusa ContaCxaExit2(const QString &contaCxa, bool habilitado, const CodigosDescricoes &contas)
{
    const QString conta = shell::FContaCaixaDigitada(contaCxa);
    if (!habilitado || conta.isEmpty())
        return {};
    if (conta.size() <= 6)
        return informacao(kMsgContaCaixaAnalitica, S("ContaCxa")).limpando();
    QStringList codigos;
    for (const auto &[cod, descricao] : contas)
        codigos << cod;
    if (shell::FContaCaixaNaLista(conta, codigos))
        return {};
    return informacao(shell::kMsgContaCaixaNaoCadastrada, S("ContaCxa")).limpando();
}

Recusa CarteiraExit2(db::Conexao &conexao, const QString &texto, bool habilitado)
{
    const QString cod = texto.left(3).trimmed();
    if (!habilitado || cod.isEmpty())
        return {};
    if (conexao
            .consultar(S("SELECT FIRST 1 CODCART FROM CARTEIR WHERE CODCART = :PCODCART"),
                       {{S("PCODCART"), cod}})
            .vazio())
        return informacao(kMsgCarteiraNaoExistente, S("CbxCarteira"));
    return {};
}

Recusa BancoExit2(db::Conexao &conexao, const QString &texto, bool habilitado)
{
    const QString cod = texto.left(4).trimmed();
    if (!habilitado || cod.isEmpty())
        return {};
    if (conexao
            .consultar(S("SELECT FIRST 1 CODBANCO FROM BANCOS WHERE CODBANCO = :PCODBANCO"),
                       {{S("PCODBANCO"), cod}})
            .vazio())
        return informacao(kMsgBancoNaoExistente, S("CBxBanco"));
    return {};
}

Decimal FValorLiquidoPagamentos(const EntradaPagamentos &e)
{
    return r2(e.valorNotaFiscal - (e.retencoes + (e.clienteRetemIss ? e.iss : Decimal(0))));
}

Recusa FConfereContaCaixaCampo(const EntradaPagamentos &e)
{
    return ContaCxaExit2(e.contaCxa, e.contaCxaHabilitada, e.contasCaixa);
}

ValoresNaoNegativos FValoresPagamento(const EntradaPagamentos &e)
{
    ValoresNaoNegativos v;
    v.vlrConvenio = {e.vlrConvenio, e.convenioHabilitado};
    v.vlrDinheiro = {e.vlrDinheiro, e.dinheiroHabilitado};
    v.vlrCheque = {e.vlrCheque, e.chequeHabilitado};
    return v;
}

SomaCheques FSomaCheques(const EntradaPagamentos &e)
{
    SomaCheques s;
    s.vlrCheque = e.vlrCheque;
    for (std::size_t i = 0; i < s.cheques.size(); ++i)
        s.cheques[i] = e.cheques.cheques[i].valor;
    s.habilitado = e.chequeHabilitado;
    s.paginaChequesVisivel = e.cheques.abaVisivel;
    return s;
}

ConferenciaPagamentos FConfereContaCaixaOperacao(const EntradaPagamentos &e, const RespostasPagamentos &r)
{
    ConferenciaPagamentos c;
    if (!e.contaCxaHabilitada || e.intCxa == QLatin1String("1"))
        return c;
    const bool vazia = QString(e.contaCxa).remove(QLatin1Char('.')).trimmed().isEmpty();
    if (e.intCxa == QLatin1String("3")) {
        if (!r.gerarCaixa) {
            c.pergunta = kPerguntaGerarCaixa;
            return c;
        }
        if (!*r.gerarCaixa)
            c.limpaContaCxa = true;
        else if (vazia)
            c.recusa = Recusa::de(kMsgContaCaixaEmBranco, S("ContaCxa"));
        return c;
    }
    if (vazia && e.intCxa == QLatin1String("2"))
        c.recusa = Recusa::de(kMsgContaCaixaEmBranco, S("ContaCxa"));
    return c;
}

Recusa FConfereParcelasExigidas(const EntradaPagamentos &e)
{
    if (e.codPrazo.trimmed().isEmpty() && e.codigoConvenio.trimmed().isEmpty() && e.vlrDinheiro.zero() &&
        e.vlrCheque.zero() && e.cheques.cheques[0].valor.zero() && !e.notaComplemento &&
        e.primeiraParcela.zero() && e.geraRec)
        return informacao(kMsgPrazoNaoInformado, S("BtParcelas"));
    return {};
}

ConferenciaPagamentos FConfereTotaisPagamento(const EntradaPagamentos &e, const RespostasPagamentos &r)
{
    ConferenciaPagamentos c;
    if (!e.codPrazo.trimmed().isEmpty())
        return c;
    const Decimal liquido = FValorLiquidoPagamentos(e);
    if (e.geraRec) {
        const Decimal pago = r2(e.cheques.soma() + e.totalParcelas + e.vlrDinheiro + e.vlrConvenio);
        if (pago < liquido) {
            const QString campo = e.convenioHabilitado   ? S("VlrConvenio")
                                  : e.dinheiroHabilitado ? S("VlrDinheiro")
                                  : e.cheques.abaVisivel ? S("VlrCheque1")
                                                         : QString();
            c.recusa = Recusa::de(e.importadoDoPdv ? kMsgPagoInferiorImportado : kMsgPagoInferior, campo);
            return c;
        }
        if (r2(e.vlrConvenio) > liquido) {
            c.recusa = Recusa::de(
                kMsgConvenioSuperior.arg(shell::FFormataNumero(S("###,###,###,###0.00"), liquido).trimmed()),
                S("VlrConvenio"));
            return c;
        }
    }
    if (r2(e.vlrCheque + e.vlrDinheiro + e.vlrConvenio + e.totalParcelas) > liquido) {
        if (!r.continuaSuperior)
            c.pergunta = kPerguntaPagamentosSuperior;
        else if (!*r.continuaSuperior)
            c.recusa = Recusa::semTexto(S("BtOk"));
    }
    return c;
}

Recusa FConfereDatasCheques(const EntradaPagamentos &e)
{
    if (e.vlrCheque <= Decimal(0))
        return {};
    for (int n = 1; n <= 5; ++n) {
        const ChequePreDatado &ch = cheque(e.cheques, n);
        if (dataEmBranco(ch.data) && ch.valor <= Decimal(0))
            continue;
        const ResultadoCampoPagamento d =
            FDt_EntradaExit(e.cheques, n, e.vlrCheque, e.chequeHabilitado && e.cheques.abaVisivel,
                            e.dataMovimento, e.hoje, e.anoBase);
        if (!d.ok())
            return d.recusa;
    }
    return {};
}

void PGravaChequesPreDatados(db::Conexao &conexao, const shell::Sessao &sessao, const EntradaChequesFatura &e)
{
    Q_UNUSED(sessao);
    const ChequesFatura &c = e.cheques;
    for (const ChequePreDatado &ch : c.cheques) {
        if (ch.numero.trimmed().isEmpty())
            continue;
        db::Valor dtEntrada;
        if (!dataEmBranco(ch.data))
            dtEntrada = shell::textoParaDataGravada(ch.data);
        try {
            conexao.executar(
                S("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, "
                  "DT_EMISSAO, "
                  "DT_ENTRADA, VLRCHEQUE, SACADO, NUMDOCORIG, HISTORICO) VALUES (:PCODEMPRESA, :PCODBANCO, "
                  ":PCODAGEN, :PCONTA, :PNUMCHEQUE, :PCODCLIENTE, :PDT_EMISSAO, :PDT_ENTRADA, :PVLRCHEQUE, "
                  ":PSACADO, :PNUMDOCORIG, :PHISTORICO)"),
                {{S("PCODEMPRESA"), e.codEmpresa},
                 {S("PCODBANCO"), c.codBanco.trimmed()},
                 {S("PCODAGEN"), c.codAgen.trimmed()},
                 {S("PCONTA"), c.conta.trimmed()},
                 {S("PNUMCHEQUE"), ch.numero.trimmed()},
                 {S("PCODCLIENTE"), e.codCliente},
                 {S("PDT_EMISSAO"), shell::textoParaDataGravada(e.dtEmissao)},
                 {S("PDT_ENTRADA"), dtEntrada},
                 {S("PVLRCHEQUE"), ch.valor},
                 {S("PSACADO"), c.sacado.trimmed()},
                 {S("PNUMDOCORIG"), S("51") + e.codPedido},
                 {S("PHISTORICO"),
                  (S("Cheque Ref. Pedido ") + e.codPedido + S(" do dia ") + e.dtEmissao).left(60)}});
        } catch (const db::ErroChaveDuplicada &) {
            // Another workstation stored this cheque after the field was checked.
            throw shell::ErroNegocio(kMsgChequeOutraVenda);
        }
    }
}

ParametrosCaixaFatura FCarregaParametrosCaixaFatura(db::Conexao &conexao)
{
    ParametrosCaixaFatura p;
    p.ctaCxaVdVista = shell::FValorParametro(conexao, "PARAFAT", "CTACXAVDVISTA").trimmed();
    p.pedirContaCxa = shell::FValorParametro(conexao, "PARAFAT", "PEDIRCONTACXAF9PDV").trimmed().toUpper() ==
                      QLatin1String("S");
    p.codEmpCxaNF = shell::FValorParametro(conexao, "PARAFAT", "CODEMPCXANF").trimmed();
    p.liquidarDocAVistaRec = shell::FValorParametro(conexao, "PARACAD", "LIQUIDARDOCAVISTAREC").trimmed();
    return p;
}

Decimal FValorReceberLiquidado(db::Conexao &conexao, const QString &codEmpresa, const QString &numDocOrig)
{
    const db::Resultado r = conexao.consultar(
        S("SELECT SUM(COALESCE(VALORDOCTO, 0) - COALESCE(VALORDESC, 0)) AS VALOR FROM DOCUREC WHERE "
          "CODEMPRESA = :PCODEMPRESA AND NUMDOCORIG = :PNUMDOCORIG AND SITUACAO = '2'"),
        {{S("PCODEMPRESA"), codEmpresa}, {S("PNUMDOCORIG"), numDocOrig}});
    return r.vazio() || r.primeira().nulo(u"VALOR") ? Decimal(0) : r.primeira().decimal(u"VALOR");
}

ResultadoCaixaFatura PGeraCaixaFatura(db::Conexao &conexao, const shell::Sessao &sessao,
                                      const EntradaCaixaFatura &e)
{
    ResultadoCaixaFatura r;
    if (e.intCxa == QLatin1String("1"))
        return r;
    if (e.intCxa == QLatin1String("3") && e.gerarLivroCaixaHabilitado && !e.gerarLivroCaixaMarcado)
        return r;
    const ParametrosCaixaFatura &p = e.parametros;
    const QString prazo = e.codPrazo.trimmed();
    const QString numDocOrig = S("51") + e.codPedido;
    const auto conta = [&] {
        QString c = p.ctaCxaVdVista;
        if (p.pedirContaCxa && !e.contaCxa.trimmed().isEmpty())
            c = e.contaCxa.trimmed();
        if (c.trimmed().isEmpty())
            throw shell::ErroNegocio(kMsgSemContaCaixaVenda);
        return c.trimmed();
    };
    const QString referencia =
        e.imprimir ? S("Ref. Nota ") + e.numNotaFiscal : S("Ref. Pedido ") + e.codPedido;
    // A branch whose cash was never started keeps no cash row; the invoice is not lost for it.
    const auto grava = [&](const shell::MovimentoCaixa &m) {
        if (!shell::FSaldoCaixaIniciado(conexao, m.codEmpresa)) {
            if (r.avisos.empty())
                r.avisos.push_back({shell::TipoMensagem::Aviso, shell::kMsgSaldoCaixaNaoIniciado});
            return;
        }
        shell::PGravaMoviMen(conexao, sessao, m);
        ++r.gravados;
    };

    Decimal valor;
    if (!prazo.isEmpty() &&
        (prazo == QLatin1String("000") || cadastros::FCondicaoGeraCaixaTotal(conexao, prazo)))
        valor = e.valorNotaFiscal - e.retencoes - (e.clienteRetemIss && e.imprimir ? e.iss : Decimal(0));
    else
        valor = FValorReceberLiquidado(conexao, e.codEmpresa, numDocOrig);
    if (valor > Decimal(0)) {
        shell::MovimentoCaixa m;
        m.historico = (referencia + S(" do dia ") + e.dtEmissao).left(60);
        m.numOrd = shell::FProximoNumOrd(conexao);
        m.numDocOrig = numDocOrig;
        m.contaCx = conta();
        m.codEmpresa = p.codEmpCxaNF.isEmpty() ? e.codEmpresa : p.codEmpCxaNF;
        m.codEmpresaDespesa = e.codEmpresa;
        m.dtMovimento = e.dtEmissao;
        m.valorMov = valor;
        m.dc = S("C");
        m.simulado = S("N");
        const bool avulso =
            !e.geraRec || (p.liquidarDocAVistaRec == QLatin1String("2") && prazo == QLatin1String("000"));
        m.lancAvulso = avulso ? S("S") : S("N");
        grava(m);
    }
    if (e.dinheiroHabilitado && e.vlrDinheiro > Decimal(0)) {
        shell::MovimentoCaixa m;
        const QString caixa =
            e.imprimir ? S("Caixa Ref. Nota ") + e.numNotaFiscal : S("Caixa Ref. Pedido ") + e.codPedido;
        m.historico = (caixa + S(" do dia ") + e.dtEmissao).left(60);
        m.contaCx = conta();
        m.numOrd = shell::FProximoNumOrd(conexao);
        m.numDocOrig = numDocOrig;
        m.codEmpresa = e.codEmpresa;
        m.codEmpresaDespesa = e.codEmpresa;
        m.dtMovimento = e.dtEmissao;
        m.valorMov = e.vlrDinheiro;
        m.dc = S("C");
        m.simulado = S("N");
        m.lancAvulso = S("S");
        grava(m);
    }
    return r;
}

} // namespace faturamento
