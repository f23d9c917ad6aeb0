#include "billing/cancellation/CancelaFatur.h"

#include "billing/invoicing/DiarioFatura.h"
#include "deliveries/FuncoesEntrega.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Rateio.h"
#include "shell/nucleo/ErroNegocio.h"
#include "stock/ConfereMvGeral.h"

#include <QDate>

#include <exception>
#include <optional>
#include <utility>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// What the steps share: the order, its invoices as found, and what was decided on the way.
struct Contexto
{
    db::Conexao &conexao;
    const shell::Sessao &sessao;
    const ArgumentosCancelamento &a;
    QString codPedido;  // 8 digits
    QString numDocOrig; // order type + order
    QString codCliente;
    db::Resultado notas;                        // the NFSAIDC rows undone
    std::optional<std::int64_t> geradorAVoltar; // G_NUMNF to restart after the commit
};

QString pedido8(const QString &codPedido)
{
    const QString t = codPedido.trimmed();
    return t.isEmpty() ? t : t.rightJustified(8, QLatin1Char('0'));
}

db::Resultado notasDoPedido(db::Conexao &c, const QString &codEmpresa, const QString &tipoPedido,
                            const QString &codPedido, const QString &serie, const QString &numNf)
{
    if (!numNf.trimmed().isEmpty())
        return c.consultar(S("SELECT * FROM NFSAIDC WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                           {{S("E"), codEmpresa}, {S("N"), numNf.trimmed()}, {S("S"), serie}});
    return c.consultar(S("SELECT * FROM NFSAIDC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P "
                         "ORDER BY NUMNF, SERIE"),
                       {{S("E"), codEmpresa}, {S("T"), tipoPedido}, {S("P"), codPedido}});
}

db::Resultado titulosDoPedido(db::Conexao &c, const QString &codEmpresa, const QString &numDocOrig)
{
    return c.consultar(S("SELECT * FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :N "
                         "ORDER BY CODCLIENTE, TIPODOCTO, CODDOCTO"),
                       {{S("E"), codEmpresa}, {S("N"), numDocOrig}});
}

bool sim(db::Conexao &c, const char *tabela, const char *coluna)
{
    return shell::FParametroSim(c, tabela, coluna);
}

// --- the steps, in their order ---

// Deliveries: nothing taken or on its way, no "CE" item of the invoice delivered; then the release and
// the invoice links cleared.
void passoEntregas(Contexto &x)
{
    if (!sim(x.conexao, "PARAFAT", "UTILIZACONTROLEENTREGA"))
        return;
    if (entregas::FCancelaEntrega(x.conexao, x.codPedido, x.a.tipoPedido, x.a.codEmpresa) == 0)
        throw shell::ErroNegocio(kMsgItensRetirados);
    for (const db::Linha &n : x.notas) {
        const db::Resultado ce = x.conexao.consultar(
            S("SELECT CODEMPRESAPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S "
              "AND TIPOPEDIDO = 'CE'"),
            {{S("E"), x.a.codEmpresa}, {S("N"), n.texto(u"NUMNF")}, {S("S"), n.texto(u"SERIE")}});
        if (ce.vazio())
            continue;
        if (!entregas::FNFSemItensEntrega(x.conexao, n.texto(u"NUMNF"), x.a.codEmpresa))
            throw shell::ErroNegocio(kMsgItensEntregues);
        for (const db::Linha &p : ce)
            entregas::PLimpaNFEntrega(x.conexao, n.texto(u"NUMNF"), p.texto(u"CODEMPRESAPEDIDO"));
    }
}

// The apportionment goes before the titles: its lines are found through them.
void passoRateio(Contexto &x)
{
    for (const db::Linha &t : titulosDoPedido(x.conexao, x.a.codEmpresa, x.numDocOrig))
        shell::PExcluiRateio(x.conexao, x.a.codEmpresa, t.texto(u"TIPODOCTO"), t.texto(u"CODDOCTO"),
                             t.texto(u"CODCLIENTE"), {}, {}, S("R"), t.texto(u"NUMORD"));
}

// The order's titles and every movement of them.
void passoReceber(Contexto &x)
{
    for (const db::Linha &t : titulosDoPedido(x.conexao, x.a.codEmpresa, x.numDocOrig)) {
        const db::ListaParametros k = {{S("E"), x.a.codEmpresa},
                                       {S("C"), t.texto(u"CODCLIENTE")},
                                       {S("T"), t.texto(u"TIPODOCTO")},
                                       {S("D"), t.texto(u"CODDOCTO")}};
        x.conexao.executar(
            S("DELETE FROM MOVIREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND TIPODOCTO = :T "
              "AND CODDOCTO = :D"),
            k);
        x.conexao.executar(
            S("DELETE FROM DOCUREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND TIPODOCTO = :T "
              "AND CODDOCTO = :D"),
            k);
    }
}

void passoCaixa(Contexto &x)
{
    x.conexao.executar(S("DELETE FROM MOVIMEN WHERE CODEMPRESA = :E AND NUMDOCORIG = :N"),
                       {{S("E"), x.a.codEmpresa}, {S("N"), x.numDocOrig}});
}

void passoCheques(Contexto &x)
{
    x.conexao.executar(S("DELETE FROM PRETERC WHERE CODEMPRESA = :E AND NUMDOCORIG = :N"),
                       {{S("E"), x.a.codEmpresa}, {S("N"), x.numDocOrig}});
}

// The credit a return gave the client (its use by others refuses: the credit is then spent).
void passoCreditos(Contexto &x)
{
    x.conexao.executar(
        S("DELETE FROM CREDITOS WHERE CODEMPRESA = :E AND TIPODOCUMENTO = :T AND DOCUMENTO = :P"),
        {{S("E"), x.a.codEmpresa}, {S("T"), x.a.tipoPedido}, {S("P"), x.codPedido}});
}

// The ledger rows of the order's items go out through the ledger writer, which gives the stock
// back; behind PARAFAT.CHECAGRVCANCFAT the ledger is then checked empty for the order.
void passoEstoque(Contexto &x)
{
    const db::Resultado rows = x.conexao.consultar(
        S("SELECT * FROM MVGERAL WHERE CODEMPRESA = :E AND TIPOAGENTE = 'C' AND DOCUMENTO = :P AND "
          "TIPOMOV IN ('51', '06') ORDER BY CODPROD, CODGRADE, DT_MOVIMENTO"),
        {{S("E"), x.a.codEmpresa}, {S("P"), x.codPedido}});
    std::vector<shell::MovimentoEstoque> movimentos;
    for (const db::Linha &r : rows) {
        shell::MovimentoEstoque m;
        m.codEmpresa = x.a.codEmpresa;
        m.codProd = r.texto(u"CODPROD");
        m.codGrade = r.texto(u"CODGRADE");
        m.dtMovimento = r.data(u"DT_MOVIMENTO").toString(S("dd/MM/yyyy"));
        m.tipoAgente = S("C");
        m.codigoAgente = r.texto(u"CODIGOAGENTE");
        m.tipoMov = r.texto(u"TIPOMOV");
        m.documento = x.codPedido;
        m.quantidade = r.decimal(u"QUANTIDADE");
        m.precoCusto = r.decimal(u"PRECOCUSTO");
        m.precoVenda = r.decimal(u"PRECOVENDA");
        m.operacao = S("E");
        movimentos.push_back(m);
    }
    shell::PTravaGradesEmOrdem(x.conexao, movimentos);
    for (const shell::MovimentoEstoque &m : movimentos)
        shell::gravaMvGeral(x.conexao, x.sessao, m,
                            S("Não foi possível devolver ao estoque o produto \"") + m.codProd + S("\"."));
    if (!sim(x.conexao, "PARAFAT", "CHECAGRVCANCFAT"))
        return;
    for (const shell::MovimentoEstoque &m : movimentos) {
        estoque::ConferenciaMvGeral c;
        c.codEmpresa = m.codEmpresa;
        c.tipoAgente = m.tipoAgente;
        c.codigoAgente = m.codigoAgente;
        c.codProd = m.codProd;
        c.tipoMov = m.tipoMov;
        c.documento = m.documento;
        c.quantidadeEsperada = Decimal();
        estoque::PConfereMvGeral(x.conexao, c);
    }
}

// The sale movements of the reserved serials go: the reservation is their last movement again.
void passoSeries(Contexto &x)
{
    x.conexao.executar(S("DELETE FROM CONTSER WHERE CODEMPRESA = :E AND TIPOMOV = '51' AND DOCUMENTO = :P "
                         "AND CODIGOAGENTE = :C"),
                       {{S("E"), x.a.codEmpresa}, {S("P"), x.codPedido}, {S("C"), x.codCliente}});
}

void passoContabil(Contexto &x)
{
    const QString sep = S("$%$");
    x.conexao.executar(
        S("DELETE FROM CONTABILIZACAOFUTURA WHERE CODEMPRESA = :E AND ORIGEMLANCAMENTO = '07' AND "
          "CHAVE = :K"),
        {{S("E"), x.a.codEmpresa},
         {S("K"), x.a.codEmpresa + sep + x.a.tipoPedido + sep + x.codPedido + sep + x.codCliente + sep}});
}

// An invoice whose number goes back, or that was never an issued document, goes whole; an issued
// electronic one stays as the record of the document, marked cancelled.
void passoNotas(Contexto &x)
{
    for (const db::Linha &n : x.notas) {
        const db::ListaParametros k = {
            {S("E"), x.a.codEmpresa}, {S("N"), n.texto(u"NUMNF")}, {S("S"), n.texto(u"SERIE")}};
        if (x.a.cancelaEletronico && !x.a.devolveNumero) {
            x.conexao.executar(
                S("UPDATE NFSAIDC SET CANCELADO = 'S' WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                k);
            continue;
        }
        // The electronic tables exist only where their areas created them.
        for (const char *t : {"NFSAIDI", "COMPLNFEI", "COMPLNFE", "TRANSPNF", "NFEPEDI", "NFSAIDC"})
            if (shell::FExisteCampo(x.conexao, S(t), S("SERIE")))
                x.conexao.executar(
                    S("DELETE FROM %1 WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S").arg(S(t)), k);
        if (shell::FExisteCampo(x.conexao, S("COMPLNF"), S("NUMNF")))
            x.conexao.executar(S("DELETE FROM COMPLNF WHERE CODEMPRESA = :E AND NUMNF = :N"),
                               {{S("E"), x.a.codEmpresa}, {S("N"), n.texto(u"NUMNF")}});
    }
}

// A counter the invoicing moved (PARAFAT.NUMERDP) goes back only while no later invoicing moved it
// again: otherwise the numbers after it would be drawn twice. The later one's journal row shows it;
// the counter's row is locked first, so two cancellations decide one after the other.
void passoContadores(Contexto &x)
{
    const db::Resultado meus =
        x.conexao.consultar(S("SELECT IDDIARIOFATURA, TABELA, COLUNA FROM DIARIOFATURA WHERE CODEMPRESA = :E "
                              "AND TIPOPEDIDO = :T AND "
                              "CODPEDIDO = :P AND TABELA = 'PARAFAT'"),
                            {{S("E"), x.a.codEmpresa}, {S("T"), x.a.tipoPedido}, {S("P"), x.codPedido}});
    if (meus.vazio())
        return;
    x.conexao.executar(S("UPDATE PARAFAT SET NUMERDP = NUMERDP"));
    for (const db::Linha &d : meus) {
        const db::Resultado depois =
            x.conexao.consultar(S("SELECT COUNT(*) AS N FROM DIARIOFATURA WHERE TABELA = :TB AND COLUNA = :C "
                                  "AND IDDIARIOFATURA > :ID"),
                                {{S("TB"), d.texto(u"TABELA")},
                                 {S("C"), d.texto(u"COLUNA")},
                                 {S("ID"), d.inteiro(u"IDDIARIOFATURA")}});
        if (depois.primeira().inteiro(u"N") > 0)
            x.conexao.executar(S("DELETE FROM DIARIOFATURA WHERE IDDIARIOFATURA = :ID"),
                               {{S("ID"), d.inteiro(u"IDDIARIOFATURA")}});
    }
}

// What the writers overwrote or deleted (the header's values, counters, costs, abated titles, the
// imported order's titles) comes back from the journal.
void passoDiario(Contexto &x)
{
    PRestauraDiario(x.conexao, PedidoDiario{x.a.codEmpresa, x.a.tipoPedido, x.codPedido});
}

// The quantities of the items whose CFOP made no receivables.
void passoItens(Contexto &x)
{
    x.conexao.executar(
        S("UPDATE PEDIDOI SET QUANTIDADE = QTAUXRECPORCFOP, QTAUXRECPORCFOP = 0 "
          "WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND QTAUXRECPORCFOP > 0"),
        {{S("E"), x.a.codEmpresa}, {S("T"), x.a.tipoPedido}, {S("P"), x.codPedido}});
}

// NFS-e: a client of another municipality under RESTRINGECANCNFSE is cancelled only here; any other
// goes to the city, and a batch in no cancellable status stops the cancellation.
void passoNfse(Contexto &x, INfseIssuer *nfse, QStringList &informacoes)
{
    for (const db::Linha &n : x.notas) {
        const QString nfseNum = n.temColuna(u"NUMERONFSE") ? n.texto(u"NUMERONFSE").trimmed() : QString();
        if (nfseNum.isEmpty() || !nfse)
            continue;
        bool restringe = false;
        if (shell::FExisteCampo(x.conexao, S("PARANFSE"), S("RESTRINGECANCNFSE"))) {
            const db::Resultado p =
                x.conexao.consultar(S("SELECT RESTRINGECANCNFSE FROM PARANFSE WHERE CODEMPRESA = :E"),
                                    {{S("E"), x.a.codEmpresa}});
            restringe = !p.vazio() && p.primeira().texto(u"RESTRINGECANCNFSE").trimmed().toUpper() == u"S";
        }
        if (restringe && nfse->tomadorDeOutroMunicipio(x.a.codEmpresa, n.texto(u"CODCLIENTE"))) {
            informacoes << kMsgNfseOutroMunicipio;
            nfse->PForcaCancelamento(x.a.codEmpresa, nfseNum, n.texto(u"NUMNF"), n.texto(u"SERIE"));
            continue;
        }
        const QString status = nfse->statusLote(x.a.codEmpresa, nfseNum).trimmed();
        if (status != u"4" && status != u"5")
            throw shell::ErroNegocio(kMsgNfseStatus.arg(status));
        nfse->PCancelaNFSe(x.a.codEmpresa, nfseNum, x.a.motivo);
    }
}

void passoNfe(Contexto &x, INfeIssuer *nfe)
{
    if (!x.a.cancelaEletronico || !nfe)
        return;
    for (const db::Linha &n : x.notas)
        nfe->cancelaNFe(x.a.codEmpresa, n.texto(u"NUMNF"), n.texto(u"SERIE"), x.a.motivo);
}

// The number goes back only while it is still the last one drawn: otherwise another invoice took
// the next and the gap stays, noted in the audit log. The counter is the one that numbered the
// invoice: series D its own, the generator in generator mode (restarted after the commit, since a
// sequence does not follow the transaction).
void passoNumero(Contexto &x)
{
    if (!x.a.devolveNumero || x.notas.vazio())
        return;
    const QString numNf = x.notas.primeira().texto(u"NUMNF");
    const QString serie = x.notas.primeira().texto(u"SERIE").trimmed();
    bool ok = false;
    const std::int64_t n = numNf.toLongLong(&ok);
    if (!ok)
        throw shell::ErroNegocio(kMsgErroRetornoNumero + S("número inválido \"") + numNf + S("\"."));
    auto lacuna = [&] {
        shell::PGravaMovLog(x.conexao, x.sessao, S("NFSAIDC"),
                            x.a.codEmpresa + u';' + numNf + u';' + serie + u';', S("E"),
                            S("Número da nota fiscal não retornado: já foi usado outro depois dele"));
    };
    const bool gerador = serie.compare(S("D"), Qt::CaseInsensitive) != 0 &&
                         shell::FValorParametro(x.conexao, "PARATLM", "USARGENERATORNUMNF") == u"S";
    if (gerador) {
        if (x.conexao.gerador(S("G_NUMNF"), 0) == n)
            x.geradorAVoltar = n - 1;
        else
            lacuna();
        return;
    }
    const QString coluna = serie.compare(S("D"), Qt::CaseInsensitive) == 0 ? S("NUMNFD") : S("NUMNF");
    const int mudou = x.conexao.executar(
        S("UPDATE NUMERNF SET %1 = :ANTERIOR WHERE CODEMPRESA = :E AND %1 = :N").arg(coluna),
        {{S("ANTERIOR"), std::int64_t(n - 1)}, {S("E"), x.a.codEmpresa}, {S("N"), n}});
    if (mudou == 0)
        lacuna();
}

QString razao(const std::exception &e)
{
    if (const auto *n = dynamic_cast<const shell::ErroNegocio *>(&e))
        return n->texto();
    return QString::fromUtf8(e.what());
}

} // namespace

TCancelaFatur::TCancelaFatur(bool, db::Conexao &conexao, shell::Sessao sessao, const QString &,
                             db::Conexao *segunda, bool)
    : m_conexao(conexao), m_segunda(segunda), m_sessao(std::move(sessao))
{
}

std::unique_ptr<TCancelaFatur> TCancelaFatur::Create(bool dono, db::Conexao &conexao, shell::Sessao sessao,
                                                     const QString &texto, db::Conexao *segunda, bool flag)
{
    return std::make_unique<TCancelaFatur>(dono, conexao, std::move(sessao), texto, segunda, flag);
}

QStringList TCancelaFatur::passos()
{
    return {S("entregas"), S("rateio"), S("receber"),  S("caixa"), S("cheques"),    S("creditos"),
            S("estoque"),  S("series"), S("contabil"), S("notas"), S("contadores"), S("diario"),
            S("itens"),    S("nfse"),   S("nfe"),      S("numero")};
}

shell::Recusa TCancelaFatur::FVerificaCancelamento(const QString &codEmpresa, const QString &tipoPedido,
                                                   const QString &serie, const QString &numNf,
                                                   const QString &codPedido)
{
    db::Conexao &c = m_conexao;
    const QString pedido = pedido8(codPedido);
    const db::Resultado notas = notasDoPedido(c, codEmpresa, tipoPedido, pedido, serie, numNf);
    if (!numNf.trimmed().isEmpty() && notas.vazio())
        return {.texto = kMsgNotaNaoEncontrada};
    if (notas.vazio()) {
        const db::Resultado p = c.consultar(
            S("SELECT FATURADO FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
            {{S("E"), codEmpresa}, {S("T"), tipoPedido}, {S("P"), pedido}});
        if (p.vazio() || p.primeira().texto(u"FATURADO").trimmed().toUpper() != u"S")
            return {.texto = kMsgPedidoNaoFaturado};
    }
    for (const db::Linha &n : notas)
        if (n.texto(u"CANCELADO").trimmed().toUpper() == u"S")
            return {.texto = kMsgNotaJaCancelada};
    const QString origem = tipoPedido + (notas.vazio() ? pedido : notas.primeira().texto(u"CODPEDIDO"));
    const db::Resultado liquidados =
        c.consultar(S("SELECT COUNT(*) AS N FROM MOVIREC M JOIN DOCUREC D ON D.CODEMPRESA = M.CODEMPRESA AND "
                      "D.CODCLIENTE = "
                      "M.CODCLIENTE AND D.TIPODOCTO = M.TIPODOCTO AND D.CODDOCTO = M.CODDOCTO WHERE "
                      "D.CODEMPRESA = :E AND "
                      "D.NUMDOCORIG = :N AND M.TIPOMOV <> '01' AND COALESCE(M.ESTORNADO, 'N') <> 'S' AND "
                      "COALESCE(M.NUMORD, '') <> COALESCE(D.NUMORD, '')"),
                    {{S("E"), codEmpresa}, {S("N"), origem}});
    if (liquidados.primeira().inteiro(u"N") > 0)
        return {.texto = kMsgTituloLiquidado};
    const QDate emissao = notas.vazio() ? QDate() : notas.primeira().data(u"DT_EMISSAO");
    if (emissao.isValid()) {
        const db::Resultado periodo = c.consultar(
            S("SELECT DATAINI, DATAFIM FROM PERICXA WHERE CODEMPRESA = :E"), {{S("E"), codEmpresa}});
        if (!periodo.vazio()) {
            const QDate ini = periodo.primeira().data(u"DATAINI");
            if (ini.isValid() && emissao < ini)
                return {.texto = kMsgPeriodoCaixaFechado};
        }
        const db::Resultado bloqueio = c.consultar(S("SELECT FIRST 1 DT_MOVBLOQUEIO FROM PARAFAT"));
        if (!bloqueio.vazio()) {
            const QDate ate = bloqueio.primeira().data(u"DT_MOVBLOQUEIO");
            if (ate.isValid() && emissao <= ate)
                return {.texto = kMsgEstoqueBloqueado + ate.toString(S("dd/MM/yyyy")) + u'.'};
        }
    }
    if (sim(c, "PARAFAT", "UTILIZACONTROLEENTREGA")) {
        for (const db::Linha &n : notas) {
            const db::Resultado ce =
                c.consultar(S("SELECT FIRST 1 1 AS X FROM NFEPEDI WHERE CODEMPRESA = :E AND "
                              "NUMNF = :N AND SERIE = :S AND TIPOPEDIDO = 'CE'"),
                            {{S("E"), codEmpresa}, {S("N"), n.texto(u"NUMNF")}, {S("S"), n.texto(u"SERIE")}});
            if (!ce.vazio() && !entregas::FNFSemItensEntrega(c, n.texto(u"NUMNF"), codEmpresa))
                return {.texto = kMsgItensEntregues};
        }
    }
    return {};
}

bool TCancelaFatur::FCancelaFaturamento(const QString &codEmpresa, const QString &tipoPedido,
                                        bool variosPedidos, bool flag1, bool flag2, bool devolveNumero,
                                        bool cancelaEletronico, const QString &motivo, const QString &serie,
                                        const QString &numNf, const QString &codPedido)
{
    ArgumentosCancelamento a;
    a.codEmpresa = codEmpresa;
    a.tipoPedido = tipoPedido;
    a.variosPedidos = variosPedidos;
    a.flag1 = flag1;
    a.flag2 = flag2;
    a.devolveNumero = devolveNumero;
    a.cancelaEletronico = cancelaEletronico;
    a.motivo = motivo;
    a.serie = serie;
    a.numNf = numNf;
    a.codPedido = codPedido;
    return FCancelaFaturamento(a);
}

bool TCancelaFatur::FCancelaFaturamento(const ArgumentosCancelamento &a)
{
    m_informacoes.clear();
    // Joining the caller's open transaction leaves its end to the caller.
    const bool dono = !m_conexao.emTransacao();
    const bool donoSegunda = m_segunda && !m_segunda->emTransacao();
    std::optional<std::int64_t> gerador;
    try {
        m_conexao.iniciarTransacao();
        if (m_segunda)
            m_segunda->iniciarTransacao();
        const db::Resultado notas0 =
            notasDoPedido(m_conexao, a.codEmpresa, a.tipoPedido, pedido8(a.codPedido), a.serie, a.numNf);
        Contexto x{m_conexao, m_sessao, a, pedido8(a.codPedido), {}, {}, notas0, {}};
        if (x.codPedido.isEmpty() && !notas0.vazio())
            x.codPedido = notas0.primeira().texto(u"CODPEDIDO");
        x.numDocOrig = a.tipoPedido + x.codPedido;
        if (a.cancelaEletronico)
            for (const db::Linha &n : notas0)
                if (n.texto(u"CANCELADO").trimmed().toUpper() == u"S")
                    throw shell::ErroNegocio(kMsgNotaJaCancelada);
        const db::Resultado cab = m_conexao.consultar(
            S("SELECT CODCLIENTE FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
            {{S("E"), a.codEmpresa}, {S("T"), a.tipoPedido}, {S("P"), x.codPedido}});
        x.codCliente = cab.vazio() ? (notas0.vazio() ? QString() : notas0.primeira().texto(u"CODCLIENTE"))
                                   : cab.primeira().texto(u"CODCLIENTE");
        const std::vector<std::pair<QString, std::function<void()>>> etapas = {
            {S("entregas"), [&] { passoEntregas(x); }},
            {S("rateio"), [&] { passoRateio(x); }},
            {S("receber"), [&] { passoReceber(x); }},
            {S("caixa"), [&] { passoCaixa(x); }},
            {S("cheques"), [&] { passoCheques(x); }},
            {S("creditos"), [&] { passoCreditos(x); }},
            {S("estoque"), [&] { passoEstoque(x); }},
            {S("series"), [&] { passoSeries(x); }},
            {S("contabil"), [&] { passoContabil(x); }},
            {S("notas"), [&] { passoNotas(x); }},
            {S("contadores"), [&] { passoContadores(x); }},
            {S("diario"), [&] { passoDiario(x); }},
            {S("itens"), [&] { passoItens(x); }},
            {S("nfse"), [&] { passoNfse(x, m_nfse, m_informacoes); }},
            {S("nfe"), [&] { passoNfe(x, m_nfe); }},
            {S("numero"), [&] { passoNumero(x); }},
        };
        for (const auto &[nome, passo] : etapas) {
            if (m_antesDoPasso)
                m_antesDoPasso(nome);
            passo();
        }
        gerador = x.geradorAVoltar;
        if (donoSegunda)
            m_segunda->confirmarTransacao();
        if (dono)
            m_conexao.confirmarTransacao();
    } catch (const db::ErroDeadlock &) {
        // A lock conflict goes whole to the caller's unit of work, which runs it all again.
        if (donoSegunda)
            m_segunda->desfazerTransacao();
        if (dono)
            m_conexao.desfazerTransacao();
        throw;
    } catch (const std::exception &e) {
        if (donoSegunda)
            m_segunda->desfazerTransacao();
        if (dono)
            m_conexao.desfazerTransacao();
        const QString motivoErro = razao(e);
        if (motivoErro.startsWith(kMsgErroRetornoNumero))
            throw shell::ErroNegocio(motivoErro);
        throw shell::ErroNegocio(kMsgErroCancelamento + motivoErro + u'\r' + kMsgFimErroCancelamento);
    }
    if (gerador) {
        try {
            // Checked again: another workstation may have drawn a number since.
            if (m_conexao.gerador(S("G_NUMNF"), 0) == *gerador + 1)
                m_conexao.executarDireto(S("ALTER SEQUENCE G_NUMNF RESTART WITH %1").arg(*gerador));
        } catch (const std::exception &e) {
            throw shell::ErroNegocio(kMsgErroRetornoNumero + razao(e));
        }
    }
    return true;
}

} // namespace faturamento
