#include "purchases/entrada/IntegracaoContabil.h"

#include "purchases/entrada/FormulasEntrada.h"
#include "registers/AcessoCadastros.h"
#include "registers/LinhasContabeis.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Contabil.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "suppliers/AcessoFornecedor.h"
#include "suppliers/LinhaFornecedor.h"

#include <QTime>

namespace compras {

namespace {

const QString kSep = QStringLiteral("$%$");

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QString chaveFutura(const EntradaContabil &e)
{
    return e.codEmpresa + kSep + e.codFornec + kSep + e.numeroNf + kSep;
}

// One line's posting as FExtrai_IntContabilI leaves it.
struct Lancamento
{
    QString codEmpresa, codigoHis, historico;
    Decimal valor;
    std::int64_t credito = 0, debito = 0;
};

void periodo(db::Conexao &c, const QString &codEmpresa, const QDate &data)
{
    if (const shell::Recusa r =
            shell::FDataNoPeriodoContabil(c, codEmpresa, data, kMsgForaPeriodoContabilEntrada);
        r.recusada())
        throw shell::ErroNegocio(r.texto);
}

QString historico(const QString &texto, const QStringList &formulas, const shell::IdentificadorFormula &id)
{
    const QStringList marcadores = shell::FMarcadoresHistorico(texto);
    QString r = texto;
    // A history formula that fails reaches the finalisation, which rolls back.
    for (int i = 0; i < marcadores.size() && i < formulas.size(); ++i)
        if (marcadores[i].size() > 1)
            r.replace(marcadores[i], shell::FCalculaFormula(formulas[i], id));
    return r;
}

Lancamento extrai(db::Conexao &c, const db::Linha &linha, const DadosFormulaEntrada &dados,
                  const QString &codEmpresa, bool porFilial, bool imediato, const shell::Respostas *escolhas)
{
    Lancamento l;
    l.codEmpresa = codEmpresa;
    const shell::IdentificadorFormula id = dados.identificador();
    try {
        l.valor = FNumeroDaFormula(shell::FCalculaFormula(linha.texto(u"FORMULA"), id));
    } catch (const shell::ErroNegocio &x) {
        throw shell::ErroNegocio(kMsgFormulaContabilEntrada + x.texto() + kMsgFormulaContabilEntradaFim);
    }
    if (l.valor.zero())
        return l;
    QStringList formulas;
    for (int i = 1;; ++i) {
        const QString coluna = QStringLiteral("FORMULAHISTPD%1").arg(i);
        if (!linha.temColuna(coluna))
            break;
        QString f = linha.texto(coluna).trimmed();
        if (!f.isEmpty())
            formulas << f.remove(QStringLiteral("TAB_"), Qt::CaseInsensitive);
    }
    l.codigoHis = shell::FZeroEsquerda(linha.texto(u"CODIGOHIS").trimmed(), 5);
    l.historico = historico(cadastros::FDescricaoHistoricoCtb(c, l.codigoHis), formulas, id);
    std::vector<shell::Aviso> avisos;
    const bool achou = shell::FValidaContasLancamento(c, linha, dados.campoDoForm(), codEmpresa, porFilial,
                                                      imediato, l.credito, l.debito, avisos, escolhas);
    if (!achou && imediato) {
        QString texto = kMsgContaContabilEntrada;
        for (const shell::Aviso &a : avisos)
            texto += u'\r' + a.texto;
        throw shell::ErroNegocio(texto);
    }
    return l;
}

QString contaAnalitica(db::Conexao &c, std::int64_t contaRedu)
{
    const auto r =
        c.consultar(S("SELECT CONTAANAL FROM CONTACT WHERE CONTAREDU = :C"), {{S("C"), qint64(contaRedu)}});
    return r.vazio() ? QString() : r.primeira().texto(u"CONTAANAL").trimmed().left(20);
}

struct Contexto
{
    const shell::Sessao &sessao;
    const EntradaContabil &e;
    QString dataHora;
};

// The credit (sequence 0) and the debit (sequence 1) of one new entry number.
void lancaPar(db::Conexao &c, const Contexto &k, const Lancamento &l)
{
    const std::int64_t numero = shell::FProximoLancamentoCtb(c);
    for (const auto &[sequencia, natureza, conta] :
         {std::tuple{0, S("C"), l.credito}, std::tuple{1, S("D"), l.debito}}) {
        shell::LancamentoCtb lado{l.codEmpresa,  numero, sequencia,
                                  k.e.dtEntrada, conta,  contaAnalitica(c, conta),
                                  natureza,      l.valor};
        shell::PAtualizaSaldoContabil(c, S("I"), {}, lado);
        c.executar(
            S("INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, CONTAREDU, CONTAANAL, TIPOLANC, "
              "CODDOCTO, DT_LANC, NATUREZA, VALORLANC, CODIGOHIS, USUARIO, DATAHORA, NUMORD, HISTORICO) "
              "VALUES (:E, :NL, :SQ, :CR, :CA, 'D', :DOC, :DT, :NAT, :V, :H, :U, :DH, :NO, :HIST)"),
            {{S("E"), l.codEmpresa},
             {S("NL"), qint64(numero)},
             {S("SQ"), qint64(sequencia)},
             {S("CR"), qint64(conta)},
             {S("CA"), lado.contaAnal},
             {S("DOC"), k.e.numeroNf},
             {S("DT"), k.e.dtEntrada},
             {S("NAT"), natureza},
             {S("V"), l.valor},
             {S("H"), l.codigoHis},
             {S("U"), k.sessao.UsuarioAtual},
             {S("DH"), k.dataHora},
             {S("NO"), k.e.numOrd.left(12)},
             {S("HIST"), l.historico.left(250)}});
    }
}

void lancaFutura(db::Conexao &c, const Contexto &k, const Lancamento &l)
{
    c.executar(
        S("INSERT INTO CONTABILIZACAOFUTURA (CODEMPRESA, ORIGEMLANCAMENTO, CHAVE, CONTAREDUDEB, "
          "CONTAREDUCRED, HISTORICO, DATALANCAMENTO, VALORLANCAMENTO, USUARIO, NUMORD, SITUACAO) VALUES "
          "(:E, '01', :CHAVE, :DEB, :CRED, :HIST, :DATA, :V, :U, :NO, '')"),
        {{S("E"), l.codEmpresa},
         {S("CHAVE"), chaveFutura(k.e)},
         {S("DEB"), qint64(l.debito)},
         {S("CRED"), qint64(l.credito)},
         {S("HIST"), l.historico.left(250)},
         {S("DATA"), k.e.dtEntrada},
         {S("V"), l.valor},
         {S("U"), k.sessao.UsuarioAtual},
         {S("NO"), k.e.numOrd.left(12)}});
}

// The FOB freight bill: credit on the carrier's supplier account, debit on PARACTB.CONTADEBITOFRETE.
bool lancaFrete(db::Conexao &c, const Contexto &k, const QString &codigoHis, const QString &empresaPeriodo)
{
    const EntradaContabil &e = k.e;
    // A bill shared by several invoices is posted once, by the first entry that carries it.
    const auto outras = c.consultar(
        S("SELECT COUNT(*) AS NOTAS FROM NFENTRC WHERE CODTRANSPT = :T AND NUMEROCONHEC = :C AND (NUMERONF "
          "<> :N "
          "OR CODFORNEC <> :F)"),
        {{S("T"), e.codTranspt}, {S("C"), e.numeroConhec}, {S("N"), e.numeroNf}, {S("F"), e.codFornec}});
    if (outras.primeira().inteiro(u"NOTAS") != 0)
        return false;
    if (!empresaPeriodo.isEmpty())
        periodo(c, empresaPeriodo, e.dtEntrada);
    try {
        const std::int64_t credito =
            fornecedores::FContaContabilFornecedor(c, cadastros::FFornecedorDaTransportadora(c, e.codTranspt))
                .toLongLong();
        const std::int64_t debito =
            shell::FValorParametro(c, "PARACTB", "CONTADEBITOFRETE").trimmed().toLongLong();
        if (credito == 0 || debito == 0)
            throw shell::ErroNegocio(kMsgContaContabilEntrada);
        Lancamento l;
        l.codEmpresa = e.codEmpresa;
        l.codigoHis = codigoHis;
        l.historico = S("Ref. Conhecimento ") + e.numeroConhec;
        l.valor = e.freteConhec;
        l.credito = credito;
        l.debito = debito;
        lancaPar(c, k, l);
        return true;
    } catch (const shell::ErroNegocio &x) {
        throw shell::ErroNegocio(kMsgFreteContabil + e.numeroConhec + S("\r. Erro: ") + x.texto());
    }
}

} // namespace

DadosFormulaEntrada::DadosFormulaEntrada()
    : shell::DadosFormula(
          {{S("NFENTRC"), S("FORNECE"), S("COMPFORNECE"), S("TRANSPT"), S("CDOPERC"), S("PARACTB")},
           {},
           S("DadosFormulaEntrada: conjunto fora da lista: "),
           true})
{
}

QString FDataHoraContabil(const shell::Sessao &sessao, const QTime &hora)
{
    const QString d = sessao.DataMovAtual;
    return d.mid(0, 2) + d.mid(3, 2) + d.mid(8, 2) + hora.toString(S("hhmmss"));
}

void PExcluiContabilEntrada(db::Conexao &c, const EntradaContabil &e)
{
    shell::exigeTransacao(c, S("PExcluiContabilEntrada"));
    if (e.numOrd.trimmed().isEmpty())
        return;
    const auto linhas = c.consultar(S("SELECT * FROM LANCCTB WHERE CODDOCTO = :N AND NUMORD = :O"),
                                    {{S("N"), e.numeroNf}, {S("O"), e.numOrd}});
    for (const db::Linha &l : linhas)
        shell::PAtualizaSaldoContabil(c, S("E"),
                                      {l.texto(u"CODEMPRESA").trimmed(), l.inteiro(u"NUMEROLANC"),
                                       l.inteiro(u"SEQUENCIA"), l.data(u"DT_LANC"), l.inteiro(u"CONTAREDU"),
                                       l.texto(u"CONTAANAL").trimmed(), l.texto(u"NATUREZA").trimmed(),
                                       l.decimal(u"VALORLANC")},
                                      {});
    c.executar(S("DELETE FROM LANCCTB WHERE CODDOCTO = :N AND NUMORD = :O"),
               {{S("N"), e.numeroNf}, {S("O"), e.numOrd}});
    c.executar(
        S("DELETE FROM CONTABILIZACAOFUTURA WHERE ORIGEMLANCAMENTO = '01' AND CHAVE = :C AND NUMORD = :O"),
        {{S("C"), chaveFutura(e)}, {S("O"), e.numOrd}});
}

ResultadoContabil PIntegraContabil(db::Conexao &c, const shell::Sessao &sessao, const EntradaContabil &e,
                                   const shell::Respostas *escolhas)
{
    shell::exigeTransacao(c, S("PIntegraContabil"));
    ResultadoContabil r;
    PExcluiContabilEntrada(c, e);
    if (!e.geraCtb)
        return r;
    db::Resultado cabecalho, linhas;
    shell::FLocaliza_IntContabil(c, e.codEmpresa, e.codOper, cabecalho, linhas);
    const QString tipo =
        cabecalho.vazio() ? QString() : cabecalho.primeira().texto(u"TPCONTABPOSTERIOR").trimmed();
    const bool porFilial = shell::FParametroSim(c, "PARACTB", "CONTASPORFILIAL");

    DadosFormulaEntrada dados;
    dados.define(
        S("NFENTRC"),
        c.consultar(S("SELECT * FROM NFENTRC WHERE CODEMPRESA = :E AND CODFORNEC = :F AND NUMERONF = :N"),
                    {{S("E"), e.codEmpresa}, {S("F"), e.codFornec}, {S("N"), e.numeroNf}}));
    dados.define(S("FORNECE"), fornecedores::FLinhaFornecedor(c, e.codFornec));
    dados.define(S("TRANSPT"), cadastros::FLinhaTransportadora(c, e.codTranspt));
    dados.define(S("CDOPERC"), cadastros::FLinhaOperacao(c, e.codOper));
    dados.define(S("PARACTB"), c.consultar(S("SELECT * FROM PARACTB")));

    const Contexto k{sessao, e, FDataHoraContabil(sessao, QTime::currentTime())};
    QString ultimaEmpresa, ultimoHistorico;
    const bool lanca = tipo == u"1" || tipo == u"2";
    for (const db::Linha &linha : lanca ? linhas : db::Resultado()) {
        const QString daLinha = linha.texto(u"CODEMPRESAINTCTB").trimmed();
        const QString empresa = daLinha.isEmpty() ? e.codEmpresa : daLinha;
        periodo(c, empresa, e.dtEntrada);
        dados.define(S("COMPFORNECE"),
                     c.consultar(S("SELECT * FROM COMPFORNECE WHERE CODEMPRESA = :E AND CODFORNEC = :F"),
                                 {{S("E"), empresa}, {S("F"), e.codFornec}}));
        const Lancamento l = extrai(c, linha, dados, empresa, porFilial, tipo == u"1", escolhas);
        ultimaEmpresa = empresa;
        ultimoHistorico = shell::FZeroEsquerda(linha.texto(u"CODIGOHIS").trimmed(), 5);
        if (l.valor.zero())
            continue;
        if (tipo == u"1") {
            lancaPar(c, k, l);
            r.lancamentos += 2;
        } else {
            lancaFutura(c, k, l);
            ++r.futuros;
        }
    }
    if (e.cifFob == u"F" && !e.numeroConhec.isEmpty() && e.freteConhec > Decimal()) {
        if (lancaFrete(c, k, ultimoHistorico, ultimaEmpresa))
            r.lancamentos += 2;
    }
    return r;
}

} // namespace compras
