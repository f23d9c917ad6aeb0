#include "billing/cancelamento/CancelaFatur.h"

#include "billing/digitacao/ContabilEntrada.h"
#include "billing/digitacao/LotesEntrada.h"
#include "billing/faturamento/ConclusaoFatura.h"
#include "billing/faturamento/ConsignacaoFatura.h"
#include "billing/faturamento/DiarioFatura.h"
#include "clients/Creditos.h"
#include "deliveries/FuncoesEntrega.h"
#include "deliveries/LogPedidoEntrega.h"
#include "orders/Pedidos.h"
#include "pdv/PedidoBalcao.h"
#include "shell/db/Erros.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/SemContagem.h"
#include "shell/db/TransacaoDistribuida.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Integracao.h"
#include "shell/financeiro/Rateio.h"
#include "shell/financeiro/TitulosReceber.h"
#include "shell/nucleo/ErroNegocio.h"
#include "stock/ConfereMvGeral.h"

#include <QDate>

#include <exception>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// What the steps share: the order, its invoices as found, and what was decided on the way. The
// invoices, their numbers, stock and receivables are on `nf` (the remote NF database when there is
// one, else the main one); the order, its journal, accounting, cash, lots and consignments on the
// main one.
struct Contexto
{
    db::Conexao &conexao;
    db::Conexao &nf;
    const shell::Sessao &sessao;
    const ArgumentosCancelamento &a;
    QString codPedido;  // 8 digits
    QString numDocOrig; // order type + order
    QString codCliente;
    db::Resultado notas;                        // the NFSAIDC rows undone
    std::optional<std::int64_t> geradorAVoltar; // G_NUMNF to restart after the commit
};

pedidos::ChavePedido chavePedido(const Contexto &x)
{
    return {x.a.codEmpresa, x.a.tipoPedido, x.codPedido};
}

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

// The connections the invoicing wrote on, each once.
std::vector<db::Conexao *> conexoes(Contexto &x)
{
    if (&x.nf == &x.conexao)
        return {&x.conexao};
    return {&x.conexao, &x.nf};
}

// The integration queue learns of the undo: a counter-row for each row of an integrated table that
// the undo deletes, puts back or changes, when the queue has had that row (the other side knows it).
void contraLinha(const Contexto &x, db::Conexao &c, const QString &tabela, const QString &chave,
                 const QString &acao, const db::Linha *linha)
{
    if (!x.sessao.UsarIntegracao)
        return;
    if (c.consultar(S("SELECT FIRST 1 1 AS X FROM MVINTEG WHERE TABELA = :T AND CHAVE = :C"),
                    {{S("T"), tabela.toUpper()}, {S("C"), chave}})
            .vazio())
        return;
    std::vector<shell::CampoIntegracao> campos;
    if (linha)
        for (int i = 0; i < linha->quantidade(); ++i)
            campos.push_back({linha->valor(i), false});
    shell::PGravaMvInteg(c, tabela, chave, acao, campos, tabela);
}

QString chaveInteg(const QStringList &partes)
{
    return partes.join(QLatin1Char(';')) + QLatin1Char(';');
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
        const db::Resultado ce = x.nf.consultar(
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
    for (const db::Linha &t : titulosDoPedido(x.nf, x.a.codEmpresa, x.numDocOrig))
        shell::PExcluiRateio(x.conexao, x.a.codEmpresa, t.texto(u"TIPODOCTO"), t.texto(u"CODDOCTO"),
                             t.texto(u"CODCLIENTE"), {}, {}, S("R"), t.texto(u"NUMORD"));
}

// The order's titles and every movement of them.
void passoReceber(Contexto &x)
{
    for (const db::Linha &t : titulosDoPedido(x.nf, x.a.codEmpresa, x.numDocOrig)) {
        const QString cliente = t.texto(u"CODCLIENTE"), tipo = t.texto(u"TIPODOCTO"),
                      docto = t.texto(u"CODDOCTO");
        const db::ListaParametros k = {
            {S("E"), x.a.codEmpresa}, {S("C"), cliente}, {S("T"), tipo}, {S("D"), docto}};
        if (x.sessao.UsarIntegracao)
            for (const db::Linha &m : x.nf.consultar(
                     S("SELECT TIPOMOV, NUMORD FROM MOVIREC WHERE CODEMPRESA = :E AND "
                       "CODCLIENTE = :C AND TIPODOCTO = :T AND CODDOCTO = :D ORDER BY TIPOMOV, NUMORD"),
                     k))
                contraLinha(x, x.nf, S("MoviRec"),
                            chaveInteg({x.a.codEmpresa, tipo, docto, cliente, m.texto(u"TIPOMOV"),
                                        m.texto(u"NUMORD")}),
                            S("E"), nullptr);
        contraLinha(x, x.nf, S("DocuRec"), chaveInteg({x.a.codEmpresa, cliente, tipo, docto}), S("E"),
                    nullptr);
        db::executarSemContagem(
            x.nf,
            S("DELETE FROM MOVIREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND TIPODOCTO = :T "
              "AND CODDOCTO = :D"),
            k);
        shell::PExcluiTitulo(db::EscopoTransacao(x.nf, S("FCancelaFaturamento")),
                             {x.a.codEmpresa, cliente, tipo, docto});
    }
}

void passoCaixa(Contexto &x)
{
    db::executarSemContagem(x.conexao, S("DELETE FROM MOVIMEN WHERE CODEMPRESA = :E AND NUMDOCORIG = :N"),
                            {{S("E"), x.a.codEmpresa}, {S("N"), x.numDocOrig}});
}

void passoCheques(Contexto &x)
{
    db::executarSemContagem(x.conexao, S("DELETE FROM PRETERC WHERE CODEMPRESA = :E AND NUMDOCORIG = :N"),
                            {{S("E"), x.a.codEmpresa}, {S("N"), x.numDocOrig}});
}

// The counter's closing writes rows of its own beside the billing (credits used, its closing record,
// agreement entries, deposit, financing, accounting on the order); an invoicing of another order type
// leaves such rows to whoever wrote them.
bool doBalcao(const Contexto &x)
{
    return x.a.tipoPedido.trimmed() == pdv::kTipoPedidoPdv;
}

// The credit a return gave the client (its use by others refuses: the credit is then spent), and
// the client's credits the counter's billing used: their "M" rows go and each credit's used amount
// is summed again.
void passoCreditos(Contexto &x)
{
    db::executarSemContagem(
        x.conexao, S("DELETE FROM CREDITOS WHERE CODEMPRESA = :E AND TIPODOCUMENTO = :T AND DOCUMENTO = :P"),
        {{S("E"), x.a.codEmpresa}, {S("T"), x.a.tipoPedido}, {S("P"), x.codPedido}});
    if (!doBalcao(x))
        return;
    const db::ListaParametros baixa = {{S("E"), x.a.codEmpresa},
                                       {S("T"), x.a.tipoPedido},
                                       {S("D"), clientes::FNormalizaDocumento(x.a.tipoPedido, x.codPedido)}};
    const db::Resultado usados =
        x.conexao.consultar(S("SELECT DISTINCT CODEMPRESA, TIPODOCUMENTO, CODCLIENTE, DOCUMENTO FROM "
                              "CREDITOS WHERE CODEMPRESA = :E "
                              "AND TIPOREGISTRO = 'M' AND TIPODOCUMENTOBAIXA = :T AND DOCUMENTOBAIXA = :D"),
                            baixa);
    if (usados.vazio())
        return;
    db::executarSemContagem(x.conexao,
                            S("DELETE FROM CREDITOS WHERE CODEMPRESA = :E AND TIPOREGISTRO = 'M' AND "
                              "TIPODOCUMENTOBAIXA = :T AND DOCUMENTOBAIXA = :D"),
                            baixa);
    for (const db::Linha &u : usados)
        clientes::PAtualizaAproveitado(x.conexao, u.texto(u"CODEMPRESA"), u.texto(u"TIPODOCUMENTO"),
                                       u.texto(u"CODCLIENTE"), u.texto(u"DOCUMENTO"));
}

// The consignment movements of the order's items, the latest first, with their lots and COMPPROD's
// consignment balances: an exit's consignment goes with it (refused when another document already
// moved it); a settlement gives the consignment its balance and state back.
void passoConsignacao(Contexto &x)
{
    const db::Resultado mvs = x.conexao.consultar(
        S("SELECT M.IDMVCONSIGNACAO, M.IDCONSIGNACAO, M.TIPOMOV, M.QUANTIDADE, C.CODPROD, C.CODGRADE FROM "
          "MVCONSIGNACAO M JOIN CONSIGNACAO C ON C.IDCONSIGNACAO = M.IDCONSIGNACAO WHERE C.CODEMPRESA = :E "
          "AND "
          "M.DOCUMENTO = :P AND ((M.TIPOMOV IN ('01', '03', '04') AND M.TIPOAGENTE = 'C' AND "
          "M.CODIGOAGENTE = :C) OR (M.TIPOMOV IN ('06', '07') AND M.TIPOAGENTE = 'F')) "
          "ORDER BY M.IDMVCONSIGNACAO DESC"),
        {{S("E"), x.a.codEmpresa}, {S("P"), x.codPedido}, {S("C"), x.codCliente}});
    for (const db::Linha &m : mvs) {
        const std::int64_t id = m.inteiro(u"IDCONSIGNACAO"), idMv = m.inteiro(u"IDMVCONSIGNACAO");
        const QString tipo = m.texto(u"TIPOMOV").trimmed();
        db::executarSemContagem(x.conexao, S("DELETE FROM MVCONSIGNACAOLOTE WHERE IDMVCONSIGNACAO = :M"),
                                {{S("M"), idMv}});
        db::executarSemContagem(x.conexao, S("DELETE FROM MVCONSIGNACAO WHERE IDMVCONSIGNACAO = :M"),
                                {{S("M"), idMv}});
        const bool fornecedor = tipo == u"06" || tipo == u"07";
        const Decimal q = tipo == u"01" ? Decimal() - m.decimal(u"QUANTIDADE") : m.decimal(u"QUANTIDADE");
        db::executarSemContagem(x.conexao,
                                S("UPDATE COMPPROD SET %1 = COALESCE(%1, 0) + :Q WHERE CODEMPRESA = :E AND "
                                  "CODPROD = :P AND CODGRADE = :G")
                                    .arg(fornecedor ? S("ESTOQUECONSIG") : S("ESTOQUEEMCONSIG")),
                                {{S("Q"), q},
                                 {S("E"), x.a.codEmpresa},
                                 {S("P"), m.texto(u"CODPROD")},
                                 {S("G"), m.texto(u"CODGRADE")}});
        const db::Resultado resto = x.conexao.consultar(
            S("SELECT COUNT(*) AS N, COUNT(CASE WHEN TIPOMOV NOT IN ('01', '05') THEN 1 END) AS BAIXAS FROM "
              "MVCONSIGNACAO WHERE IDCONSIGNACAO = :ID"),
            {{S("ID"), id}});
        if (tipo == u"01") {
            if (resto.primeira().inteiro(u"N") > 0)
                throw shell::ErroNegocio(
                    S("A consignação do produto \"%1\" já foi movimentada por outro documento.")
                        .arg(m.texto(u"CODPROD").trimmed()));
            db::executarSemContagem(x.conexao, S("DELETE FROM CONSIGNACAOLOTE WHERE IDCONSIGNACAO = :ID"),
                                    {{S("ID"), id}});
            db::executarSemContagem(x.conexao, S("DELETE FROM CONSIGNACAO WHERE IDCONSIGNACAO = :ID"),
                                    {{S("ID"), id}});
            continue;
        }
        const Decimal saldo = FSaldoConsignacao(x.conexao, int(id));
        const QString situacao = resto.primeira().inteiro(u"BAIXAS") == 0 ? S("0")
                                 : saldo > Decimal()                      ? S("1")
                                                                          : S("2");
        db::executarSemContagem(x.conexao,
                                S("UPDATE CONSIGNACAO SET SITUACAO = :S WHERE IDCONSIGNACAO = :ID"),
                                {{S("S"), situacao}, {S("ID"), id}});
    }
}

// What the counter's closing wrote of its own: its closing record, agreement entries, bank deposit
// (on the order's branch) and financing; the closing writes them again when it bills anew.
void passoEncerramento(Contexto &x)
{
    if (!doBalcao(x))
        return;
    const db::ListaParametros k = {{S("E"), x.a.codEmpresa}, {S("T"), x.a.tipoPedido}, {S("P"), x.codPedido}};
    db::executarSemContagem(
        x.conexao, S("DELETE FROM ENCEFAT WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"), k);
    db::executarSemContagem(
        x.conexao, S("DELETE FROM CONVENCEFAT WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
        k);
    db::executarSemContagem(
        x.conexao, S("DELETE FROM FINANCIAMENTO WHERE CODEMPRESA = :E AND TIPOVENDA = :T AND CODVENDA = :P"),
        k);
    db::executarSemContagem(x.conexao, S("DELETE FROM MOVIBAN WHERE CODEMPRESA = :E AND NUMDOCORIG = :N"),
                            {{S("E"), x.a.codEmpresa}, {S("N"), x.numDocOrig}});
}

// The lot exits and entries of the order's items (the lots get their quantities back).
void passoLotes(Contexto &x)
{
    PExcluiLotesFaturados(x.conexao, x.a.codEmpresa, x.a.tipoPedido, x.codPedido);
}

// The ledger rows of the order's items go out through the ledger writer, which gives the stock
// back; behind PARAFAT.CHECAGRVCANCFAT the ledger is then checked empty for the order.
void passoEstoque(Contexto &x)
{
    // "07": the used goods an exchange took in.
    const db::Resultado rows = x.nf.consultar(
        S("SELECT * FROM MVGERAL WHERE CODEMPRESA = :E AND TIPOAGENTE = 'C' AND DOCUMENTO = :P AND "
          "TIPOMOV IN ('51', '06', '07') ORDER BY CODPROD, CODGRADE, DT_MOVIMENTO, TIPOMOV"),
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
    shell::PTravaGradesEmOrdem(x.nf, movimentos);
    for (const shell::MovimentoEstoque &m : movimentos)
        shell::gravaMvGeral(x.nf, x.sessao, m,
                            S("Não foi possível devolver ao estoque o produto \"") + m.codProd + S("\"."));
    if (!sim(x.nf, "PARAFAT", "CHECAGRVCANCFAT"))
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
        estoque::PConfereMvGeral(x.nf, c);
    }
}

// The sale movements of the reserved serials go: the reservation is their last movement again.
void passoSeries(Contexto &x)
{
    db::executarSemContagem(
        x.conexao,
        S("DELETE FROM CONTSER WHERE CODEMPRESA = :E AND TIPOMOV = '51' AND DOCUMENTO = :P "
          "AND CODIGOAGENTE = :C"),
        {{S("E"), x.a.codEmpresa}, {S("P"), x.codPedido}, {S("C"), x.codCliente}});
}

// The entries written at once (LANCCTB, found by the invoice's NUMORDCTB) go through the accounting
// writer, which keeps the balances in step; the deferred ones by their key.
void passoContabil(Contexto &x)
{
    std::set<std::pair<QString, std::int64_t>> lancamentos;
    QStringList numOrds;
    for (const db::Linha &n : x.notas)
        numOrds << (n.temColuna(u"NUMORDCTB") ? n.texto(u"NUMORDCTB").trimmed() : QString());
    // The counter's closing keeps its entries' number on the order itself.
    const db::Resultado doPedido = pedidos::FLe(x.conexao, pedidos::Tabela::Cabecalho, chavePedido(x));
    const QString numOrdPedido =
        doPedido.vazio() || !doBalcao(x) ? QString() : doPedido.primeira().texto(u"NUMORDCTB").trimmed();
    numOrds << numOrdPedido;
    for (const QString &numOrd : numOrds) {
        if (numOrd.isEmpty())
            continue;
        for (const db::Linha &l :
             x.conexao.consultar(S("SELECT DISTINCT CODEMPRESA, NUMEROLANC FROM LANCCTB WHERE NUMORD = :N"),
                                 {{S("N"), numOrd}}))
            lancamentos.insert({l.texto(u"CODEMPRESA"), l.inteiro(u"NUMEROLANC")});
    }
    for (const auto &[empresa, numero] : lancamentos)
        PExcluiLancCtb(x.conexao, empresa, numero);
    if (!numOrdPedido.isEmpty())
        pedidos::FAltera(db::EscopoTransacao(x.conexao, S("FCancelaFaturamento")), pedidos::Tabela::Cabecalho,
                         chavePedido(x), {{S("NUMORDCTB"), db::Valor()}});
    const QString sep = S("$%$");
    db::executarSemContagem(
        x.conexao,
        S("DELETE FROM CONTABILIZACAOFUTURA WHERE CODEMPRESA = :E AND ORIGEMLANCAMENTO = '07' AND "
          "CHAVE = :K"),
        {{S("E"), x.a.codEmpresa},
         {S("K"), x.a.codEmpresa + sep + x.a.tipoPedido + sep + x.codPedido + sep + x.codCliente + sep}});
}

// The invoice's service batches, where the NFS-e area keeps them: each batch's complement and the
// invoice's rows of it, every deletion noted in the audit log.
void excluiLotesNfse(Contexto &x, const db::Linha &n)
{
    if (!shell::FExisteCampo(x.nf, S("LOTENFSE"), S("SERIENF")))
        return;
    const QString numNf = n.texto(u"NUMNF");
    const QString serie = n.texto(u"SERIE");
    const bool complemento = shell::FExisteCampo(x.nf, S("COMPLNFSE"), S("LOTE"));
    // The invoice's rows, by its own number and series (the RPS have their own numbering).
    for (const db::Linha &l : x.nf.consultar(
             S("SELECT LOTE, CODEMPRESA, NUMERORPS, SERIERPS, TIPORPS FROM LOTENFSE WHERE CODEMPRESA = "
               ":E AND NUMNF = :N AND SERIENF = :S"),
             {{S("E"), x.a.codEmpresa}, {S("N"), numNf}, {S("S"), serie}})) {
        const QString lote = l.texto(u"LOTE");
        const db::ListaParametros chave = {{S("E"), x.a.codEmpresa}, {S("L"), lote}};
        shell::PGravaMovLog(x.nf, x.sessao, S("LOTENFSE"),
                            x.a.codEmpresa + u';' + lote + u';' + l.texto(u"NUMERORPS") + u';' +
                                l.texto(u"SERIERPS") + u';' + l.texto(u"TIPORPS") + u';',
                            S("E"));
        if (complemento) {
            shell::PGravaMovLog(x.nf, x.sessao, S("COMPLNFSE"), x.a.codEmpresa + u';' + lote + u';', S("E"));
            db::executarSemContagem(x.nf, S("DELETE FROM COMPLNFSE WHERE CODEMPRESA = :E AND LOTE = :L"),
                                    chave);
        }
        db::executarSemContagem(
            x.nf,
            S("DELETE FROM LOTENFSE WHERE CODEMPRESA = :E AND LOTE = :L AND NUMERORPS = :R AND "
              "SERIERPS = :S AND TIPORPS = :T"),
            {{S("E"), x.a.codEmpresa},
             {S("L"), lote},
             {S("R"), l.texto(u"NUMERORPS")},
             {S("S"), l.texto(u"SERIERPS")},
             {S("T"), l.texto(u"TIPORPS")}});
    }
}

// An invoice whose number goes back, or that was never an issued document, goes whole; an issued
// electronic one stays as the record of the document, marked cancelled.
void passoNotas(Contexto &x)
{
    for (const db::Linha &n : x.notas) {
        const db::ListaParametros k = {
            {S("E"), x.a.codEmpresa}, {S("N"), n.texto(u"NUMNF")}, {S("S"), n.texto(u"SERIE")}};
        const QString chaveNota = chaveInteg({x.a.codEmpresa, n.texto(u"NUMNF"), n.texto(u"SERIE")});
        if (x.a.cancelaEletronico && !x.a.devolveNumero) {
            db::executarSemContagem(
                x.nf,
                S("UPDATE NFSAIDC SET CANCELADO = 'S' WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                k);
            if (x.sessao.UsarIntegracao) {
                const db::Resultado atual = x.nf.consultar(
                    S("SELECT * FROM NFSAIDC WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"), k);
                contraLinha(x, x.nf, S("NFSaidC"), chaveNota, S("A"), &atual.primeira());
            }
            continue;
        }
        if (x.sessao.UsarIntegracao) {
            for (const db::Linha &i : x.nf.consultar(
                     S("SELECT CODPROD, CODGRADE FROM NFSAIDI WHERE CODEMPRESA = :E AND NUMNF = :N "
                       "AND SERIE = :S ORDER BY CODPROD, CODGRADE"),
                     k))
                contraLinha(x, x.nf, S("NFSaidI"),
                            chaveInteg({x.a.codEmpresa, n.texto(u"NUMNF"), n.texto(u"SERIE"),
                                        i.texto(u"CODPROD"), i.texto(u"CODGRADE")}),
                            S("E"), nullptr);
            contraLinha(x, x.nf, S("NFSaidC"), chaveNota, S("E"), nullptr);
        }
        excluiLotesNfse(x, n);
        // The electronic tables exist only where their areas created them.
        for (const char *t : {"NFSAIDI", "COMPLNFEI", "COMPLNFE", "TRANSPNF", "NFEPEDI", "NFSAIDC"})
            if (shell::FExisteCampo(x.nf, S(t), S("SERIE")))
                db::executarSemContagem(
                    x.nf, S("DELETE FROM %1 WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S").arg(S(t)),
                    k);
        // Two series share numbers: another series' invoice keeps its recipient.
        if (shell::FExisteCampo(x.conexao, S("COMPLNF"), S("SERIE")))
            db::executarSemContagem(
                x.conexao, S("DELETE FROM COMPLNF WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                {{S("E"), x.a.codEmpresa}, {S("N"), n.texto(u"NUMNF")}, {S("S"), n.texto(u"SERIE")}});
        else if (shell::FExisteCampo(x.conexao, S("COMPLNF"), S("NUMNF")))
            db::executarSemContagem(x.conexao, S("DELETE FROM COMPLNF WHERE CODEMPRESA = :E AND NUMNF = :N"),
                                    {{S("E"), x.a.codEmpresa}, {S("N"), n.texto(u"NUMNF")}});
    }
}

// A counter the invoicing moved (PARAFAT.NUMERDP) goes back only while no later invoicing moved it
// again: otherwise the numbers after it would be drawn twice. The later one's journal row shows it;
// the counter's row is locked first, so two cancellations decide one after the other.
void contadores(Contexto &x, db::Conexao &c)
{
    const db::Resultado meus =
        c.consultar(S("SELECT IDDIARIOFATURA, TABELA, COLUNA FROM DIARIOFATURA WHERE CODEMPRESA = :E "
                      "AND TIPOPEDIDO = :T AND "
                      "CODPEDIDO = :P AND TABELA = 'PARAFAT'"),
                    {{S("E"), x.a.codEmpresa}, {S("T"), x.a.tipoPedido}, {S("P"), x.codPedido}});
    if (meus.vazio())
        return;
    db::executarSemContagem(c, S("UPDATE PARAFAT SET NUMERDP = NUMERDP"));
    for (const db::Linha &d : meus) {
        const db::Resultado depois =
            c.consultar(S("SELECT COUNT(*) AS N FROM DIARIOFATURA WHERE TABELA = :TB AND COLUNA = :C "
                          "AND IDDIARIOFATURA > :ID"),
                        {{S("TB"), d.texto(u"TABELA")},
                         {S("C"), d.texto(u"COLUNA")},
                         {S("ID"), d.inteiro(u"IDDIARIOFATURA")}});
        if (depois.primeira().inteiro(u"N") > 0)
            db::executarSemContagem(c, S("DELETE FROM DIARIOFATURA WHERE IDDIARIOFATURA = :ID"),
                                    {{S("ID"), d.inteiro(u"IDDIARIOFATURA")}});
    }
}

void passoContadores(Contexto &x)
{
    for (db::Conexao *c : conexoes(x))
        contadores(x, *c);
}

// What the writers overwrote or deleted (the header's values, counters, costs, abated titles, the
// imported order's titles) comes back from the journal.
void passoDiario(Contexto &x)
{
    // The integrated tables the journal touches, by the integration's name and its key's columns.
    struct Integrada
    {
        const char *nome;
        QStringList chave;
    };
    static const std::map<QString, Integrada> integradas = {
        {S("DOCUREC"), {"DocuRec", {S("CODEMPRESA"), S("CODCLIENTE"), S("TIPODOCTO"), S("CODDOCTO")}}},
        {S("MOVIREC"),
         {"MoviRec",
          {S("CODEMPRESA"), S("TIPODOCTO"), S("CODDOCTO"), S("CODCLIENTE"), S("TIPOMOV"), S("NUMORD")}}},
        {S("DOCUPAG"), {"DocuPag", {S("CODEMPRESA"), S("TIPODOCTO"), S("CODDOCTO"), S("CODFORNEC")}}},
        {S("MOVIPAG"),
         {"MoviPag",
          {S("CODEMPRESA"), S("TIPODOCTO"), S("CODDOCTO"), S("CODFORNEC"), S("NUMORD"), S("TIPOMOV")}}},
    };
    for (db::Conexao *c : conexoes(x)) {
        std::vector<RestauracaoDiario> feitas;
        PRestauraDiario(*c, PedidoDiario{x.a.codEmpresa, x.a.tipoPedido, x.codPedido}, &feitas);
        if (!x.sessao.UsarIntegracao)
            continue;
        std::set<std::pair<QString, QString>> avisadas;
        for (const RestauracaoDiario &f : feitas) {
            const auto it = integradas.find(f.tabela);
            if (it == integradas.end())
                continue;
            QStringList partes;
            QString onde;
            std::vector<std::pair<QString, db::Valor>> parametros;
            for (const QString &coluna : it->second.chave) {
                for (const auto &[nome, valor] : f.chave)
                    if (nome == coluna) {
                        partes << db::paraTexto(valor).trimmed();
                        onde += (onde.isEmpty() ? S(" WHERE ") : S(" AND ")) + coluna + S(" = :") + coluna;
                        parametros.push_back({coluna, valor});
                    }
            }
            if (partes.size() != it->second.chave.size())
                continue;
            // A row deleted again is "E"; a value or row put back is sent as it now stands.
            const QString acao = f.acao == u"I" ? S("E") : (f.acao == u"E" ? S("I") : S("A"));
            const QString chave = chaveInteg(partes);
            if (!avisadas.insert({f.tabela, chave}).second)
                continue;
            if (acao == u"E") {
                contraLinha(x, *c, S(it->second.nome), chave, acao, nullptr);
                continue;
            }
            db::Comando leitura = c->preparar(S("SELECT * FROM ") + f.tabela + onde);
            for (const auto &[nome, valor] : parametros)
                leitura.bind(nome, valor);
            const db::Resultado atual = leitura.executar();
            if (!atual.vazio())
                contraLinha(x, *c, S(it->second.nome), chave, acao, &atual.primeira());
        }
    }
}

// The quantities of the items whose CFOP made no receivables.
void passoItens(Contexto &x)
{
    pedidos::PDevolveQuantidades(db::EscopoTransacao(x.conexao, S("FCancelaFaturamento")), chavePedido(x));
}

// The pump fills the invoices took are pending again, through the station's face.
void passoAbastecimentos(Contexto &x)
{
    if (x.notas.vazio())
        return;
    const auto &desmarca = facesCancelamento().desmarcaAbastecimentos;
    if (!desmarca) {
        if (FUsaPosto(x.conexao))
            throw shell::ErroNegocio(S("Erro interno: a devolução dos abastecimentos não foi instalada."));
        return;
    }
    for (const db::Linha &n : x.notas)
        desmarca(x.conexao, n.texto(u"NUMNF"), n.texto(u"SERIE"));
}

// The delivery log row the invoicing of an order imported from the counter wrote.
void passoLogEntrega(Contexto &x)
{
    const std::optional<db::Linha> p =
        pedidos::FLeCabecalho(x.conexao, {x.a.codEmpresa, x.a.tipoPedido, x.codPedido},
                              {S("TIPOPEDIDOIMPORTADO"), S("CODPEDIDOIMPORTADO")});
    if (!p)
        return;
    const LogEntregaNota log;
    const QString importado = p->texto(u"CODPEDIDOIMPORTADO").trimmed();
    if (importado.isEmpty() || p->texto(u"TIPOPEDIDOIMPORTADO").trimmed() != log.tipoPedido)
        return;
    entregas::PExcluiUltimoLogPedidoEntrega(x.conexao, x.a.codEmpresa, log.tipoPedido, importado,
                                            log.codStatus, log.historico);
}

// NFS-e: a client of another municipality under RESTRINGECANCNFSE is cancelled only here; any other
// goes to the city, and a batch in no cancellable status stops the cancellation.
void passoNfse(Contexto &x, IEmissorNFSe *nfse, QStringList &informacoes)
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

void passoNfe(Contexto &x, IEmissorNFe *nfe)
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
        shell::PGravaMovLog(x.nf, x.sessao, S("NFSAIDC"), x.a.codEmpresa + u';' + numNf + u';' + serie + u';',
                            S("E"), S("Número da nota fiscal não retornado: já foi usado outro depois dele"));
    };
    const bool gerador = serie.compare(S("D"), Qt::CaseInsensitive) != 0 &&
                         shell::FValorParametro(x.nf, "PARATLM", "USARGENERATORNUMNF") == u"S";
    if (gerador) {
        if (x.nf.gerador(S("G_NUMNF"), 0) == n)
            x.geradorAVoltar = n - 1;
        else
            lacuna();
        return;
    }
    const QString coluna = serie.compare(S("D"), Qt::CaseInsensitive) == 0 ? S("NUMNFD") : S("NUMNF");
    const int mudou =
        x.nf.executar(S("UPDATE NUMERNF SET %1 = :ANTERIOR WHERE CODEMPRESA = :E AND %1 = :N").arg(coluna),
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

FacesCancelamento &facesCancelamento()
{
    static FacesCancelamento f;
    return f;
}

TCancelaFatur::TCancelaFatur(bool, db::Conexao &conexao, shell::Sessao sessao, const QString &,
                             db::Conexao *segunda, bool)
    : m_conexao(conexao), m_segunda(segunda), m_sessao(std::move(sessao))
{
}

QStringList TCancelaFatur::passos()
{
    return {S("entregas"), S("rateio"),       S("receber"),     S("caixa"),          S("cheques"),
            S("creditos"), S("encerramento"), S("consignacao"), S("lotes"),          S("estoque"),
            S("series"),   S("contabil"),     S("notas"),       S("abastecimentos"), S("contadores"),
            S("diario"),   S("itens"),        S("logentrega"),  S("nfse"),           S("nfe"),
            S("numero")};
}

shell::Recusa TCancelaFatur::FVerificaCancelamento(const QString &codEmpresa, const QString &tipoPedido,
                                                   const QString &serie, const QString &numNf,
                                                   const QString &codPedido)
{
    db::Conexao &c = m_conexao;
    db::Conexao &nf = m_segunda ? *m_segunda : m_conexao;
    const QString pedido = pedido8(codPedido);
    const db::Resultado notas = notasDoPedido(nf, codEmpresa, tipoPedido, pedido, serie, numNf);
    if (!numNf.trimmed().isEmpty() && notas.vazio())
        return {.texto = kMsgNotaNaoEncontrada};
    if (notas.vazio()) {
        const db::Resultado p = pedidos::FLe(c, pedidos::Tabela::Cabecalho, {codEmpresa, tipoPedido, pedido});
        if (p.vazio() || p.primeira().texto(u"FATURADO").trimmed().toUpper() != u"S")
            return {.texto = kMsgPedidoNaoFaturado};
    }
    for (const db::Linha &n : notas)
        if (n.texto(u"CANCELADO").trimmed().toUpper() == u"S")
            return {.texto = kMsgNotaJaCancelada};
    const QString origem = tipoPedido + (notas.vazio() ? pedido : notas.primeira().texto(u"CODPEDIDO"));
    const db::Resultado liquidados = nf.consultar(
        S("SELECT COUNT(*) AS N FROM MOVIREC M JOIN DOCUREC D ON D.CODEMPRESA = M.CODEMPRESA AND "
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
            const db::Resultado ce = nf.consultar(
                S("SELECT FIRST 1 1 AS X FROM NFEPEDI WHERE CODEMPRESA = :E AND "
                  "NUMNF = :N AND SERIE = :S AND TIPOPEDIDO = 'CE'"),
                {{S("E"), codEmpresa}, {S("N"), n.texto(u"NUMNF")}, {S("S"), n.texto(u"SERIE")}});
            if (!ce.vazio() && !entregas::FNFSemItensEntrega(c, n.texto(u"NUMNF"), codEmpresa))
                return {.texto = kMsgItensEntregues};
        }
    }
    return {};
}

bool TCancelaFatur::FCancelaFaturamento(const QString &codEmpresa, const QString &tipoPedido,
                                        bool variosPedidos, bool opcao2, bool opcao3, bool devolveNumero,
                                        bool cancelaEletronico, const QString &motivo, const QString &serie,
                                        const QString &numNf, const QString &codPedido)
{
    ArgumentosCancelamento a;
    a.codEmpresa = codEmpresa;
    a.tipoPedido = tipoPedido;
    a.variosPedidos = variosPedidos;
    a.opcao2 = opcao2;
    a.opcao3 = opcao3;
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
    // The undo repeats its statements per item and per title: each prepared once for the run.
    const db::Conexao::GuardaComandos guarda(m_conexao);
    db::Conexao *segunda = m_segunda == &m_conexao ? nullptr : m_segunda;
    db::Conexao &nf = segunda ? *segunda : m_conexao;
    // Joining the caller's open transaction leaves its end to the caller.
    const bool dono = !m_conexao.emTransacao();
    const bool donoSegunda = segunda && !segunda->emTransacao();
    std::optional<std::int64_t> gerador;
    // Both databases owned: one two-phase transaction, so that both commit or neither.
    std::optional<db::TransacaoDistribuida> distribuida;
    auto desfaz = [&] {
        if (distribuida) {
            distribuida->desfazer();
            return;
        }
        if (donoSegunda)
            segunda->desfazerTransacao();
        if (dono)
            m_conexao.desfazerTransacao();
    };
    try {
        if (dono && donoSegunda) {
            distribuida.emplace(m_conexao, *segunda);
        } else {
            m_conexao.iniciarTransacao();
            if (segunda)
                segunda->iniciarTransacao();
        }
        const db::Resultado notas0 =
            notasDoPedido(nf, a.codEmpresa, a.tipoPedido, pedido8(a.codPedido), a.serie, a.numNf);
        Contexto x{m_conexao, nf, m_sessao, a, pedido8(a.codPedido), {}, {}, notas0, {}};
        if (x.codPedido.isEmpty() && !notas0.vazio())
            x.codPedido = notas0.primeira().texto(u"CODPEDIDO");
        x.numDocOrig = a.tipoPedido + x.codPedido;
        if (a.cancelaEletronico)
            for (const db::Linha &n : notas0)
                if (n.texto(u"CANCELADO").trimmed().toUpper() == u"S")
                    throw shell::ErroNegocio(kMsgNotaJaCancelada);
        const db::Resultado cab = pedidos::FLe(m_conexao, pedidos::Tabela::Cabecalho, chavePedido(x));
        x.codCliente = cab.vazio() ? (notas0.vazio() ? QString() : notas0.primeira().texto(u"CODCLIENTE"))
                                   : cab.primeira().texto(u"CODCLIENTE");
        const std::vector<std::pair<QString, std::function<void()>>> etapas = {
            {S("entregas"), [&] { passoEntregas(x); }},
            {S("rateio"), [&] { passoRateio(x); }},
            {S("receber"), [&] { passoReceber(x); }},
            {S("caixa"), [&] { passoCaixa(x); }},
            {S("cheques"), [&] { passoCheques(x); }},
            {S("creditos"), [&] { passoCreditos(x); }},
            {S("encerramento"), [&] { passoEncerramento(x); }},
            {S("consignacao"), [&] { passoConsignacao(x); }},
            {S("lotes"), [&] { passoLotes(x); }},
            {S("estoque"), [&] { passoEstoque(x); }},
            {S("series"), [&] { passoSeries(x); }},
            {S("contabil"), [&] { passoContabil(x); }},
            {S("notas"), [&] { passoNotas(x); }},
            {S("abastecimentos"), [&] { passoAbastecimentos(x); }},
            {S("contadores"), [&] { passoContadores(x); }},
            {S("diario"), [&] { passoDiario(x); }},
            {S("itens"), [&] { passoItens(x); }},
            {S("logentrega"), [&] { passoLogEntrega(x); }},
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
        if (distribuida) {
            distribuida->confirmar();
        } else {
            if (donoSegunda)
                segunda->confirmarTransacao();
            if (dono)
                m_conexao.confirmarTransacao();
        }
    } catch (const db::ErroDeadlock &) {
        // A lock conflict goes whole to the caller's unit of work, which runs it all again.
        desfaz();
        throw;
    } catch (const std::exception &e) {
        desfaz();
        const QString motivoErro = razao(e);
        if (motivoErro.startsWith(kMsgErroRetornoNumero))
            throw shell::ErroNegocio(motivoErro);
        throw shell::ErroNegocio(kMsgErroCancelamento + motivoErro + u'\r' + kMsgFimErroCancelamento);
    }
    // Only a commit of its own: a caller's transaction may still be undone.
    if (dono && facesCancelamento().retomaPublicacao)
        facesCancelamento().retomaPublicacao();
    if (gerador) {
        try {
            // Checked again: another workstation may have drawn a number since.
            if (nf.gerador(S("G_NUMNF"), 0) == *gerador + 1)
                nf.executarDireto(S("ALTER SEQUENCE G_NUMNF RESTART WITH %1").arg(*gerador));
        } catch (const std::exception &e) {
            throw shell::ErroNegocio(kMsgErroRetornoNumero + razao(e));
        }
    }
    return true;
}

bool DesfazPorCancelamento::FCancelaFaturamento(db::Conexao &conexao, const ArgumentosCancelamento &a)
{
    TCancelaFatur c(true, conexao, m_sessao());
    const EmissoresNota &em = EmissoresNota::programa();
    c.defineNfe(em.nfe);
    c.defineNfse(em.nfse);
    return c.FCancelaFaturamento(a);
}

} // namespace faturamento
