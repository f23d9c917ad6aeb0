#include "billing/faturamento/ContabilFatura.h"

#include "billing/digitacao/ContabilEntrada.h"
#include "clients/AcessoCliente.h"
#include "orders/Pedidos.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Caixa.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QTime>

#include <map>
#include <memory>
#include <vector>

namespace faturamento {

namespace {

QString S(const char *s)
{
    return QString::fromUtf8(s);
}

// The order's row with the client's NOME after its own columns, as the formulas know it.
db::Linha comNomeCliente(const db::Linha &pedido, const QString &nome)
{
    QStringList colunas = pedido.colunas().nomes();
    std::vector<db::Valor> valores;
    for (int i = 0; i < pedido.quantidade(); ++i)
        valores.push_back(pedido.valor(i));
    if (!pedido.temColuna(u"NOME")) {
        colunas << S("NOME");
        valores.emplace_back(nome);
    }
    return db::Linha(std::make_shared<const db::Colunas>(colunas), std::move(valores));
}

// FCalcula_NumeroLanc_Empresa: the next entry number; one that cannot be drawn fails (never entry 0).
std::int64_t FCalcula_NumeroLanc_Empresa(db::Conexao &c)
{
    try {
        const std::int64_t n = shell::FProximoLancamentoCtb(c);
        if (n > 0)
            return n;
    } catch (const db::ErroDeadlock &) {
        throw;
    } catch (const db::ErroConexao &) {
        throw;
    } catch (const db::ErroBanco &e) {
        throw shell::ErroNegocio(S("Não foi possível obter o número do lançamento contábil: ") +
                                 e.mensagem());
    }
    throw shell::ErroNegocio(S("Não foi possível obter o número do lançamento contábil."));
}

QString dataHora(const shell::Sessao &s)
{
    return s.dataMovimento().toString(S("ddMMyy")) + QTime::currentTime().toString(S("hhmmss"));
}

} // namespace

DadosFormulaFatura::DadosFormulaFatura()
    : shell::DadosFormula(
          {{S("NFSAIDC"), S("PEDIDOC"), S("PEDIDOI"), S("CLIENTE"), S("CDOPERC"), S("PARACAD")},
           {S("COMPCLIENTE")},
           S("DadosFormulaFatura: conjunto fora da lista: "),
           true})
{
}

DadosFormulaFatura PAbreDadosFormulaFatura(db::Conexao &c, const EntradaContabilFatura &e)
{
    DadosFormulaFatura d;
    d.define(S("NFSAIDC"),
             c.consultar(S("SELECT * FROM NFSAIDC WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                         {{S("E"), e.codEmpresa}, {S("N"), e.numNF}, {S("S"), e.serie}}));
    const db::Resultado cliente = clientes::registroCliente(c, e.codCliente);
    d.define(S("CLIENTE"), cliente);
    const db::Resultado pedido =
        pedidos::FLe(c, pedidos::Tabela::Cabecalho, {e.codEmpresa, S("51"), e.codPedido});
    if (!pedido.vazio())
        d.defineLinha(S("PEDIDOC"),
                      comNomeCliente(pedido.primeira(),
                                     cliente.vazio() ? QString() : cliente.primeira().texto(u"NOME")));
    if (e.itemPedido) {
        d.defineLinha(S("PEDIDOI"), *e.itemPedido);
    } else {
        const db::Resultado itens =
            pedidos::FLe(c, pedidos::Tabela::Itens, {e.codEmpresa, S("51"), e.codPedido}, {},
                         {S("CODPROD DESC"), S("CODGRADE DESC")});
        d.define(S("PEDIDOI"), itens);
    }
    d.define(S("CDOPERC"), cadastros::FOperacoesEntradaNf(c, {e.codOper}));
    d.define(S("PARACAD"), c.consultar(S("SELECT * FROM PARACAD")));
    return d;
}

QString FPreencheHistoricoFatura(const QString &historico, const QStringList &formulas,
                                 const shell::IdentificadorFormula &identificador)
{
    const QStringList marcadores = shell::FMarcadoresHistorico(historico);
    QString r = historico;
    for (int i = 0; i < marcadores.size() && i < formulas.size(); ++i) {
        if (marcadores[i].size() < 2)
            continue;
        try {
            r.replace(marcadores[i], shell::FCalculaFormula(formulas[i], identificador));
        } catch (const shell::ErroNegocio &) {
            // a history formula that cannot be computed leaves its placeholder as typed
        }
    }
    return r;
}

LancamentoFatura FExtrai_IntContabilI(db::Conexao &c, const db::Linha &item, const DadosFormulaFatura &dados,
                                      const QString &codEmpresa, bool porFilial)
{
    LancamentoFatura l;
    l.codEmpresa = codEmpresa;
    const shell::IdentificadorFormula identificador = dados.identificador();
    try {
        const QString valor = shell::FCalculaFormula(item.texto(u"FORMULA"), identificador);
        const std::optional<Decimal> numero = Decimal::deTexto(valor);
        if (!numero)
            throw shell::ErroNegocio(S("'%1' is not a valid floating point value").arg(valor));
        l.valor = *numero;
    } catch (const shell::ErroNegocio &e) {
        throw shell::ErroNegocio(kMsgFormulaContabilNF + e.texto() + kMsgFormulaContabilNFFim);
    }
    if (l.valor.zero())
        return l;

    QStringList formulas;
    for (int i = 1;; ++i) {
        const QString coluna = S("FORMULAHISTPD%1").arg(i);
        if (!item.temColuna(coluna))
            break;
        QString f = item.texto(coluna);
        if (f.trimmed().isEmpty())
            continue;
        formulas << f.remove(S("TAB_"), Qt::CaseInsensitive);
    }
    l.codigoHis = shell::FZeroEsquerda(item.texto(u"CODIGOHIS").trimmed(), 5);
    l.historico =
        FPreencheHistoricoFatura(cadastros::FDescricaoHistoricoCtb(c, l.codigoHis), formulas, identificador);

    // Never asked here: the question would wait inside the invoicing's transaction.
    std::vector<shell::Aviso> avisos;
    if (!shell::FValidaContasLancamento(c, item, dados.campoDoForm(), codEmpresa, porFilial, false,
                                        l.contaCredito, l.contaDebito, avisos)) {
        QString texto = kMsgContaContabilNaoEncontradaNF;
        for (const shell::Aviso &a : avisos)
            texto += S("\r") + a.texto;
        throw shell::ErroNegocio(texto);
    }
    return l;
}

namespace {

// FVerifica_PeriodoLancCtb: the issue date within the accounting period of the line's company.
void FVerifica_PeriodoLancCtb(db::Conexao &c, const QString &codEmpresa, const QDate &data)
{
    if (const shell::Recusa periodo =
            shell::FDataNoPeriodoContabil(c, codEmpresa, data, kMsgForaPeriodoContabilNF);
        periodo.recusada())
        throw shell::ErroNegocio(periodo.texto);
}

// PPosicionaPossiveisTabelasIntCtb: the client's accounts of the company, for the "AT" aliases.
void PPosicionaPossiveisTabelasIntCtb(db::Conexao &c, const QString &codEmpresa, const QString &codCliente,
                                      DadosFormulaFatura &dados)
{
    dados.define(S("COMPCLIENTE"),
                 c.consultar(S("SELECT * FROM COMPCLIENTE WHERE CODEMPRESA = :E AND CODCLIENTE = :C"),
                             {{S("E"), codEmpresa}, {S("C"), codCliente}}));
}

struct ContextoLancamento
{
    const shell::Sessao &sessao;
    const EntradaContabilFatura &entrada;
    QString filial, numOrd, dataHora;
};

// PGrava_LancCtb: the credit (sequence 0) and the debit (1) of one entry number, the balances kept in step.
int PGrava_LancCtb(db::Conexao &c, const ContextoLancamento &k, const LancamentoFatura &l)
{
    LinhaLancCtb lanc;
    lanc.codEmpresa = l.codEmpresa;
    lanc.numeroLanc = FCalcula_NumeroLanc_Empresa(c);
    lanc.tipoLanc = S("D");
    lanc.valorLanc = l.valor;
    lanc.codigoHis = l.codigoHis;
    lanc.historico = l.historico.left(250);
    lanc.dtLanc = k.entrada.dtEmissao;
    lanc.codDocto = k.entrada.numNF;
    lanc.numOrd = k.numOrd;
    lanc.usuario = k.sessao.UsuarioAtual;
    lanc.dataHora = k.dataHora;
    for (const auto &[sequencia, natureza, conta] :
         {std::tuple{0, S("C"), l.contaCredito}, std::tuple{1, S("D"), l.contaDebito}}) {
        lanc.sequencia = sequencia;
        lanc.natureza = natureza;
        lanc.contaRedu = conta;
        lanc.contaAnal.clear();
        FLocaliza_ContaCt(c, conta, lanc.contaAnal);
        lanc.contaAnal = lanc.contaAnal.left(20);
        PIncluiLancCtb(c, lanc);
    }
    return 2;
}

// PGravaContabilizacaoFutura: the deferred entry, keyed by branch, order type, order and client.
void PGravaContabilizacaoFutura(db::Conexao &c, const ContextoLancamento &k, const LancamentoFatura &l)
{
    const QString sep = S("$%$");
    const EntradaContabilFatura &e = k.entrada;
    c.executar(S("INSERT INTO CONTABILIZACAOFUTURA (CODEMPRESA, ORIGEMLANCAMENTO, CHAVE, CONTAREDUDEB, "
                 "CONTAREDUCRED, HISTORICO, DATALANCAMENTO, VALORLANCAMENTO, USUARIO, NUMORD, SITUACAO) "
                 "VALUES (:E, '07', :CHAVE, :DEB, :CRED, :HIST, :DATA, :VALOR, :USUARIO, :NUMORD, '')"),
               {{S("E"), l.codEmpresa},
                {S("CHAVE"), k.filial + sep + S("51") + sep + e.codPedido + sep + e.codCliente + sep},
                {S("DEB"), qint64(l.contaDebito)},
                {S("CRED"), qint64(l.contaCredito)},
                {S("HIST"), l.historico.left(250)},
                {S("DATA"), k.sessao.dataMovimento()},
                {S("VALOR"), l.valor},
                {S("USUARIO"), k.sessao.UsuarioAtual},
                {S("NUMORD"), k.numOrd}});
}

} // namespace

ResultadoContabilFatura FGerarContabil(db::Conexao &c, const shell::Sessao &s, const EntradaContabilFatura &e)
{
    shell::exigeTransacao(c, S("FGerarContabil"));
    ResultadoContabilFatura r;
    if (!e.geraCtb)
        return r;
    try {
        const QString filial = shell::FZeroEsquerda(e.codEmpresa.trimmed(), 2);
        db::Resultado cabecalho, linhas;
        FLocaliza_IntContabil(c, filial, e.codOper, cabecalho, linhas);
        const QString tipo =
            cabecalho.vazio() ? QString() : cabecalho.primeira().texto(u"TPCONTABPOSTERIOR").trimmed();
        const bool porFilial = shell::FParametroSim(c, "PARACTB", "CONTASPORFILIAL");
        r.numOrd = shell::FProximoNumOrd(c);
        DadosFormulaFatura dados = PAbreDadosFormulaFatura(c, e);
        const ContextoLancamento k{s, e, filial, r.numOrd, dataHora(s)};
        // Any other kind writes no entry: its lines are not even computed.
        const bool lanca = tipo == u"1" || tipo == u"2";
        for (const db::Linha &item : lanca ? linhas : db::Resultado()) {
            const QString daLinha = item.texto(u"CODEMPRESAINTCTB").trimmed();
            const QString empresa = daLinha.isEmpty() ? filial : daLinha;
            FVerifica_PeriodoLancCtb(c, empresa, e.dtEmissao);
            PPosicionaPossiveisTabelasIntCtb(c, empresa, e.codCliente, dados);
            const LancamentoFatura l = FExtrai_IntContabilI(c, item, dados, empresa, porFilial);
            if (l.valor.zero())
                continue;
            if (tipo == u"1") {
                r.lancamentos += PGrava_LancCtb(c, k, l);
            } else {
                PGravaContabilizacaoFutura(c, k, l);
                ++r.futuros;
            }
        }
        c.executar(
            S("UPDATE NFSAIDC SET NUMORDCTB = :NUMORD WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
            {{S("NUMORD"), r.numOrd}, {S("E"), filial}, {S("N"), e.numNF}, {S("S"), e.serie}});
    } catch (const shell::ErroNegocio &erro) {
        throw shell::ErroNegocio(kMsgFalhaContabilNF + erro.texto());
    }
    return r;
}

} // namespace faturamento
