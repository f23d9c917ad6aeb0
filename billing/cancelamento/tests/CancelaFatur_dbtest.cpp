// The billing cancellation on a real database: an order invoiced by the invoicing's own writers in one
// transaction, then cancelled; every user table is compared with its state before the invoicing. Also
// the refusals, an injected failure at every step, the number given back or left, the electronic
// invoice kept as cancelled, the NFS-e follow-ups and two workstations through the server.
#include "billing/cancelamento/CancelaFatur.h"
#include "billing/cancelamento/CancelamentoPdv.h"

#include "billing/digitacao/ContabilEntrada.h"
#include "billing/digitacao/LotesEntrada.h"
#include "billing/faturamento/ConclusaoFatura.h"
#include "billing/faturamento/ConsignacaoFatura.h"
#include "billing/faturamento/DevolucaoFatura.h"
#include "billing/faturamento/DiarioFatura.h"
#include "billing/faturamento/EstoqueFatura.h"
#include "billing/faturamento/GravacaoNota.h"
#include "billing/faturamento/NumeroNota.h"
#include "billing/faturamento/ReceberFatura.h"
#include "billing/faturamento/SeriesNota.h"
#include "billing/faturamento/TransporteNota.h"
#include "billing/faturamento/tests/support/EmissoresFalsos.h"
#include "clients/Creditos.h"
#include "deliveries/LogPedidoEntrega.h"
#include "shell/db/TransacaoDistribuida.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Caixa.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace faturamento;
using teste::linhasTexto;

namespace {

shell::Sessao sessao(bool integracao = false)
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    s.UsuarioAtual = S("JOSE");
    s.DataMovAtual = S("10/03/2026");
    s.CodSistema = S("PST");
    s.UsarIntegracao = integracao;
    return s;
}

// What a richer invoicing adds to the plain one below, inside its transaction.
struct Extras
{
    bool integracao = false;        // the integration queue on (PARACAD.UsarInteg)
    bool parcelasDigitadas = false; // no payment term: the typed instalments are stored
    std::function<void(db::Conexao &, const shell::Sessao &, const QString &numNf)> escreve;
};

void executa(db::Conexao &cx, std::initializer_list<const char *> sqls)
{
    for (const char *sql : sqls)
        cx.executar(QString::fromUtf8(sql));
}

// Operation 001 makes receivables on term 003 (30/60/90); products 000001 and 000002 with stock 100;
// CFOP 5949 makes no receivables; the branch's counter at 41; the order 00000100 with three items.
void prepara(db::Conexao &cx)
{
    executa(cx,
            {"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, GERAREC, ATUALEST) VALUES ('001', "
             "'VENDA', '2', 'S', 'S', 'S')",
             "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1, PRAZO2, PRAZO3) VALUES ('003', "
             "'30/60/90', 0, 30, 60, 90)",
             "INSERT INTO CFOP (CFOP, GERARRECEBERCFOP) VALUES ('5949', 'N')", "DELETE FROM PARACAD",
             "INSERT INTO PARACAD (LIQUIDARDOCAVISTAREC, USARLOG) VALUES ('S', 'N')", "DELETE FROM PARAFAT",
             "INSERT INTO PARAFAT (NUMERDP, TIPONUMREC, CHECAGRVCANCFAT) VALUES (52316, 'D', 'S')",
             "DELETE FROM PARANF", "INSERT INTO PARANF (GERARECEBERBASECFOP) VALUES ('S')",
             "INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES ('01', 41, 7, 3)",
             "INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2026-01-01', 0)",
             "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO, FRETE) "
             "VALUES ('01', '51', '00000100', '00000001', '001', 'N', 5)"});
    for (const char *p : {"000001", "000002"}) {
        cx.executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, TIPOPROD, CONTROLESERIE, GRADE) "
              "VALUES (:P, 'Produto', 'UN', 'P', 'N', 0)"),
            {{S("P"), S(p)}});
        cx.executar(
            S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (:P, '01', '0000', 0)"),
            {{S("P"), S(p)}});
    }
    // The stock comes in through the ledger, so that the balances are the ledger's before the invoicing.
    shell::PExecutaUnidade(cx, [&] {
        for (const char *p : {"000001", "000002"}) {
            shell::MovimentoEstoque m;
            m.codEmpresa = S("01");
            m.codProd = S(p);
            m.codGrade = S("0000");
            m.dtMovimento = S("01/03/2026");
            m.tipoAgente = S("F");
            m.codigoAgente = S("0001");
            m.tipoMov = S("01");
            m.documento = S("INICIAL");
            m.quantidade = D("100");
            m.operacao = S("I");
            shell::FGrava_MvGeral(cx, sessao(), m);
        }
    });
    executa(cx, {"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                 "QUANTIDADE, PRECOUNIT, DESCONTOVLR, CFOP, QTAUXRECPORCFOP) VALUES ('01', '51', '00000100', "
                 "'00000001', '000001', '0000', 2, 50, 0, '5102', 0)",
                 "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                 "QUANTIDADE, PRECOUNIT, DESCONTOVLR, CFOP, QTAUXRECPORCFOP) VALUES ('01', '51', '00000100', "
                 "'00000001', '000002', '0000', 3, 10, 0, '5949', 0)"});
}

// The invoicing of the order as the run writes it, in one transaction: the number, the invoice with
// its items and transport, the stock, the items without receivables, the titles, the cash entry and
// the header values kept in the journal before they change. Answers the invoice's number.
// With a remote NF database the invoice, its number, stock and titles go there, the rest here, in one
// transaction over both.
QString fatura(db::Conexao &cx, const QString &pedido = S("00000100"), const Extras &extras = {},
               db::Conexao *remota = nullptr)
{
    QString numNf;
    auto corpo = [&](db::Conexao &nf) {
        const shell::Sessao s = sessao(extras.integracao);
        db::Transacao t(cx);
        db::Transacao tn(nf);
        ContextoNumeracaoNF n;
        n.codEmpresa = S("01");
        n.usaGerador = FUsaGeradorNumNF(nf);
        numNf = FProximoNumeroNF(tn, n);
        const PedidoDiario diario{S("01"), S("51"), pedido};
        PRegistraValoresAnteriores(
            cx, s, diario, S("PEDIDOC"),
            {{S("CODEMPRESA"), S("01")}, {S("TIPOPEDIDO"), S("51")}, {S("CODPEDIDO"), pedido}},
            {S("FATURADO"), S("FRETE")});
        cx.executar(
            S("UPDATE PEDIDOC SET FATURADO = 'S', FRETE = 0 WHERE CODEMPRESA = '01' AND TIPOPEDIDO = '51' "
              "AND CODPEDIDO = :P"),
            {{S("P"), pedido}});
        CabecalhoNota c;
        c.codEmpresa = S("01");
        c.numNf = numNf;
        c.serie = S("U");
        c.codPedido = pedido;
        c.dtEmissao = QDate(2026, 3, 10);
        c.horaSaida = S("  :  ");
        c.codCliente = S("00000001");
        c.codOper = S("001");
        c.totalNf = D("130");
        std::vector<ItemNota> itens;
        for (const auto &[prod, q, p] : {std::tuple{"000001", "2", "50"}, std::tuple{"000002", "3", "10"}}) {
            ItemNota i;
            i.codEmpresa = S("01");
            i.numNf = numNf;
            i.serie = S("U");
            i.codProd = S(prod);
            i.codGrade = S("0000");
            i.quantidade = D(q);
            i.precoUnit = D(p);
            i.codPedido = pedido;
            i.tipoPedido = S("51");
            i.cfop = S("5102");
            itens.push_back(i);
        }
        PGravaNotaSaida(nf, c, itens, extras.integracao);
        TransporteNota tr;
        tr.codTransp = S("0001");
        tr.qtdVolumes = D("2");
        PGravaTranspNF(nf, S("01"), numNf, S("U"), tr);
        EntradaEstoqueFatura e;
        e.codEmpresa = S("01");
        e.codCliente = S("00000001");
        e.codPedido = pedido;
        e.numOrdem = pedido;
        e.dtMovimento = S("10/03/2026");
        e.atualEst = true;
        e.tpOperacao = S("2");
        for (const auto &[prod, q] : {std::pair{"000001", "2"}, std::pair{"000002", "3"}}) {
            ItemEstoqueFatura it;
            it.codEmpresa = S("01");
            it.codPedido = pedido;
            it.codProd = S(prod);
            it.unidadeSaida = S("UN");
            it.quantidade = D(q);
            it.precoUnit = D("10");
            PBaixaEstoqueItem(nf, s, e, it);
        }
        PSeparaItensSemReceber(cx, S("01"), S("51"), pedido);
        EntradaReceberFatura r;
        r.codEmpresa = S("01");
        r.codPedido = pedido;
        r.codCliente = S("00000001");
        r.codOper = S("001");
        r.codPrazo = extras.parcelasDigitadas ? QString() : S("003");
        if (extras.parcelasDigitadas)
            r.parcelas.parcelas[0] = {S("10/04/2026"), D("100")};
        r.parametros.impReceber = extras.integracao;
        r.codVendedor = S("0001");
        r.numOrd = shell::FProximoNumOrd(cx);
        r.codDocto = S("DP/") + pedido;
        r.dtEmissao = QDate(2026, 3, 10);
        r.dataEntrega = QDate(2026, 3, 20);
        r.geraRec = true;
        r.imprimir = true;
        r.valorNotaFiscal = D("100.00");
        r.parametros.tipoNumRec = S("D");
        PGeraReceberPedido(nf, s, r, std::nullopt);
        shell::MovimentoCaixa m;
        m.codEmpresa = S("01");
        m.contaCx = S("001");
        m.historico = S("Caixa Ref. Pedido ") + pedido;
        m.dc = S("C");
        m.numDocOrig = S("51") + pedido;
        m.lancAvulso = S("N");
        m.numOrd = shell::FProximoNumOrd(cx);
        m.valorMov = D("30");
        shell::PGravaMoviMen(cx, s, m);
        if (extras.escreve)
            extras.escreve(cx, s, numNf);
        tn.confirmar();
        t.confirmar();
    };
    if (!remota) {
        shell::PExecutaUnidade(cx, [&] { corpo(cx); });
        return numNf;
    }
    db::TransacaoDistribuida t(cx, *remota);
    corpo(*remota);
    t.confirmar();
    return numNf;
}

// Every user table of the database, read from the system catalogue, each row as text, sorted.
std::map<QString, QStringList> fotografia(db::Conexao &cx)
{
    std::map<QString, QStringList> r;
    const db::Resultado tabelas = cx.consultar(
        S("SELECT TRIM(RDB$RELATION_NAME) AS T FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND "
          "RDB$VIEW_BLR IS NULL ORDER BY 1"));
    for (const db::Linha &t : tabelas) {
        const QString nome = t.texto(u"T");
        QStringList linhas = linhasTexto(cx, S("SELECT * FROM ") + nome);
        linhas.sort();
        r[nome] = linhas;
    }
    return r;
}

// The tables whose differences the cancellation keeps on purpose: the audit log keeps what happened;
// the integration queue, when on, keeps the invoicing's rows for the other side and gets the undo's
// counter-rows (checked on their own).
QStringList diferencas(const std::map<QString, QStringList> &antes,
                       const std::map<QString, QStringList> &depois, const QStringList &fora = {S("MOVLOG")})
{
    QStringList r;
    for (const auto &[tabela, linhas] : antes)
        if (!fora.contains(tabela) && depois.at(tabela) != linhas) {
            r << tabela;
            for (const QString &l : linhas)
                if (!depois.at(tabela).contains(l))
                    r << S("- ") + l;
            for (const QString &l : depois.at(tabela))
                if (!linhas.contains(l))
                    r << S("+ ") + l;
        }
    return r;
}

// Beside the plain order: lots of product 000001 (lot L1 with 10, two of them in the order), an open
// consignment of 000002 at the client (5 from document ANTERIOR), a credit of 50 the client may use,
// an exchange of a used 000002 (serial S1) for the new 000001, the accounts 10 and 20 with an earlier
// entry this month, a pending pump fill, the order imported from counter order 00000777, and a bank
// deposit someone recorded for the order (not the invoicing's: its undo keeps it).
void preparaRico(db::Conexao &cx)
{
    prepara(cx);
    executa(cx,
            {"UPDATE COMPPROD SET ESTOQUEEMCONSIG = 0, ESTOQUECONSIG = 0",
             "UPDATE COMPPROD SET ESTOQUEEMCONSIG = 5 WHERE CODPROD = '000002'",
             "INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
             "QTDEBAIXADA) VALUES ('01', '01', 'F0001', 'ENT1', '000001', 'L1', 10, 0)",
             "INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, DOCTOORIG) "
             "VALUES ('01', '51', '00000100', '000001', 'L1', 2, 'ENT1')",
             "INSERT INTO CONSIGNACAO (IDCONSIGNACAO, CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, "
             "CODPROD, CODGRADE, QUANTIDADE, SITUACAO) VALUES (900, '01', 'C', '00000001', 'ANTERIOR', "
             "'000002', '0000', 5, '0')",
             "INSERT INTO MVCONSIGNACAO (IDMVCONSIGNACAO, IDCONSIGNACAO, TIPOMOV, DOCUMENTO, TIPOAGENTE, "
             "CODIGOAGENTE, QUANTIDADE) VALUES (900, 900, '01', 'ANTERIOR', 'C', '00000001', 5)",
             "INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO, CODPRODNOVO, CODPRODUSADO, "
             "NUMSERIE, "
             "VALORUSADO) VALUES ('01', '51', '00000100', '2026-03-10', '000001', '000002', 'S1', 10)",
             "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, NATSALDO) VALUES (10, '1.1.01.001', 'D')",
             "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, NATSALDO) VALUES (20, '3.1.01.001', 'C')",
             "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-10', '08:00:00', "
             "'01', 10, 'N')",
             "UPDATE PEDIDOC SET TIPOPEDIDOIMPORTADO = '55', CODPEDIDOIMPORTADO = '00000777'",
             "INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, DC, VALORMOV, "
             "NUMDOCORIG) "
             "VALUES ('01', '001', '0001', '123', '2026-03-09', '000000000800', 'C', 15, '5100000100')"});
    shell::PExecutaUnidade(cx, [&] {
        clientes::Credito k;
        k.codEmpresa = S("01");
        k.tipoDocumento = S("51");
        k.documento = S("00000050");
        k.codCliente = S("00000001");
        k.dataMovimento = QDate(2026, 3, 1);
        k.valorMovimento = D("50");
        clientes::PIncluiCreditoGerado(cx, k);
        for (const auto &[seq, nat, conta] : {std::tuple{0, "C", 20}, std::tuple{1, "D", 10}}) {
            LinhaLancCtb l;
            l.codEmpresa = S("01");
            l.numeroLanc = 500;
            l.sequencia = seq;
            l.contaRedu = conta;
            l.contaAnal = conta == 10 ? S("1.1.01.001") : S("3.1.01.001");
            l.natureza = S(nat);
            l.valorLanc = D("40");
            l.dtLanc = QDate(2026, 3, 2);
            l.numOrd = S("000000000001");
            PIncluiLancCtb(cx, l);
        }
    });
}

// What the richer invoicing writes beside the plain one, each through its own writer.
Extras extrasRicos()
{
    Extras x;
    x.integracao = x.parcelasDigitadas = true;
    x.escreve = [](db::Conexao &cx, const shell::Sessao &s, const QString &numNf) {
        const QString pedido = S("00000100");
        PGravaLoteMovBaixa(cx, S("01"), S("51"), pedido, S("000001"), S("00000001"), QDate(2026, 3, 10),
                           true);
        OperacaoConsignacaoFatura saida;
        saida.saidConsig = true;
        ItemConsignacaoFatura i;
        i.codEmpresa = S("01");
        i.codPedido = pedido;
        i.codCliente = S("00000001");
        i.codProd = S("000001");
        i.quantidade = D("2");
        PGravaConsignacao(cx, s, saida, i);
        OperacaoConsignacaoFatura compra;
        compra.faturamentoConsignacao = true;
        i.codProd = S("000002");
        i.quantidade = D("3");
        PGravaConsignacao(cx, s, compra, i);
        EntradaEstoqueFatura e;
        e.codEmpresa = S("01");
        e.codCliente = S("00000001");
        e.codPedido = e.numOrdem = pedido;
        e.dtMovimento = S("10/03/2026");
        e.atualEst = e.controleSerie = true;
        e.tpOperacao = S("2");
        PGravaMvGeral_Permuta(cx, s, e, S("000001"));
        // The accounting written at once, found by the invoice's operation number.
        const QString numOrd = shell::FProximoNumOrd(cx);
        for (const auto &[seq, nat, conta] : {std::tuple{0, "C", 20}, std::tuple{1, "D", 10}}) {
            LinhaLancCtb l;
            l.codEmpresa = S("01");
            l.numeroLanc = 501;
            l.sequencia = seq;
            l.contaRedu = conta;
            l.contaAnal = conta == 10 ? S("1.1.01.001") : S("3.1.01.001");
            l.natureza = S(nat);
            l.valorLanc = D("130");
            l.dtLanc = QDate(2026, 3, 10);
            l.codDocto = numNf;
            l.numOrd = numOrd;
            PIncluiLancCtb(cx, l);
        }
        cx.executar(S("UPDATE NFSAIDC SET NUMORDCTB = :N WHERE NUMNF = :NF"),
                    {{S("N"), numOrd}, {S("NF"), numNf}});
        // The cost of an item with no COMPPROD row yet: the row is made.
        CustosNota custos;
        custos.dimensiona(1);
        custos.registra(1, S("000004"), S("0000"), D("1"), D("10"));
        PGravaCusto(cx, s, custos, D("2"), {}, {}, D("10"), {}, PedidoDiario{S("01"), S("51"), pedido});
        // The fill ticked for the invoice, as the station's writer marks it.
        cx.executar(S("UPDATE MVABAST SET EMITIDO = 'F', NUMNF = :N, SERIE = 'U' WHERE CODBICO = '01'"),
                    {{S("N"), numNf}});
        const LogEntregaNota log;
        entregas::PGravaLogPedidoEntrega(cx, {S("01"), S("00000777"), log.tipoPedido, S("00000001"),
                                              log.codStatus, log.descStatus, log.historico,
                                              QDateTime(QDate(2026, 3, 10), QTime(9, 0)), S("JOSE")});
    };
    return x;
}

// A return invoiced as order 00000100 of operation 002: a sale's (order 00000050, its titles A of 100
// and B of 50 open) or a purchase's (invoice 000555 of supplier F00001, payables of 60 and 40).
void preparaDevolucao(db::Conexao &cx)
{
    prepara(cx);
    executa(
        cx,
        {"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, DEVVENDA) VALUES ('002', "
         "'DEVOLUCAO', '2', 'S', 'S')",
         "UPDATE PEDIDOC SET CODOPER = '002', TIPOPEDIDODEVOLUCAO = '51', CODPEDIDODEVOLUCAO = '00000050'",
         "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, TOTALPEDIDO) VALUES "
         "('01', '51', '00000050', '00000001', '001', 150)",
         "UPDATE PARAFAT SET GERALANTROCO = 'N', CONTACXTROCO = '1010001'",
         "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'CAIXA', 'D')",
         "DELETE FROM PARATLM", "INSERT INTO PARATLM (DEVOLSEMPRECREDITO) VALUES ('N')",
         "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, VALORDOCTO, "
         "VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO) VALUES ('01', '00000001', 'DP', '00000050-A', "
         "'5100000050', 100, 0, 0, 0, '1')",
         "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, VALORDOCTO, "
         "VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO) VALUES ('01', '00000001', 'DP', '00000050-B', "
         "'5100000050', 50, 0, 0, 0, '1')",
         "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMORD, DESCBOLETA) VALUES ('01', "
         "'F00001', '000555', '000000000555', 0)",
         "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, VALORDOCTO, VALORDESC, "
         "VALORPAGO, JUROSMULTA, SITUACAO, DT_VENCIMENTO) VALUES ('01', 'NF', '000555-1', 'F00001', "
         "'000000000555', 60, 0, 0, 0, '1', '2026-04-10')",
         "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, VALORDOCTO, VALORDESC, "
         "VALORPAGO, JUROSMULTA, SITUACAO, DT_VENCIMENTO) VALUES ('01', 'NF', '000555-2', 'F00001', "
         "'000000000555', 40, 0, 0, 0, '1', '2026-04-10')"});
}

EntradaDevolucao devolucao(db::Conexao &cx, bool venda, const char *valor)
{
    EntradaDevolucao e;
    e.codEmpresa = S("01");
    e.codPedido = S("00000100");
    e.codCliente = S("00000001");
    e.codOper = S("002");
    e.valorNotaFiscal = D(valor);
    e.dtEmissao = QDate(2026, 3, 10);
    e.parametros = FCarregaParametrosDevolucao(cx);
    if (venda) {
        e.devVenda = true;
        e.tipoPedidoDevol = S("51");
        e.codPedidoDevol = S("00000050");
    } else {
        e.devCmp = e.abateFinanceiroDevolucaoNF = true;
        e.codPedidoDevol = S("000555");
        e.codFornec = S("F00001");
    }
    return e;
}

// The station's face as the program installs it (the station's own test covers its statement).
void instalaFaces()
{
    facesCancelamento().desmarcaAbastecimentos = [](db::Conexao &c, const QString &n, const QString &s) {
        return c.executar(
            S("UPDATE MVABAST SET EMITIDO = 'N', NUMNF = NULL, SERIE = NULL WHERE EMITIDO = 'F' AND "
              "NUMNF = :N AND SERIE = :S"),
            {{S("N"), n}, {S("S"), s}});
    };
}

TCancelaFatur engine(db::Conexao &cx, bool integracao = false)
{
    return TCancelaFatur(true, cx, sessao(integracao));
}

using EmissorNfseFalso = EmissorNfseFalso;

} // namespace

TEST(CancelaFatur, IdaEVoltaDeixaOBancoComoAntes)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    // Another series' invoice of the same number keeps its recipient.
    cx->executarDireto(S("INSERT INTO COMPLNF (CODEMPRESA, CODPEDIDO, NUMNF, SERIE, NOME) VALUES ('01', "
                         "'000777', '00000042', 'D', 'OUTRA SERIE')"));
    const auto antes = fotografia(*cx);
    const QString numNf = fatura(*cx);
    ASSERT_EQ(numNf, S("00000042"));
    // The invoicing did write what the cancellation must undo.
    EXPECT_EQ(linhasTexto(*cx, S("SELECT CODPROD, CAST(ESTOQUE AS INTEGER) FROM COMPPROD ORDER BY 1")),
              (QStringList{S("000001|98"), S("000002|97")}));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM DOCUREC")), QStringList{S("3")});
    EXPECT_EQ(linhasTexto(
                  *cx, S("SELECT CAST(QUANTIDADE AS INTEGER), CAST(QTAUXRECPORCFOP AS INTEGER) FROM PEDIDOI "
                         "WHERE CODPROD = '000002'")),
              QStringList{S("0|3")});
    EXPECT_FALSE(diferencas(antes, fotografia(*cx)).isEmpty());

    TCancelaFatur c = engine(*cx);
    EXPECT_TRUE(c.FVerificaCancelamento(S("01"), S("51"), S("U"), numNf, S("100")).texto.isEmpty());
    EXPECT_TRUE(
        c.FCancelaFaturamento(S("01"), S("51"), false, true, true, true, false, {}, S("U"), numNf, S("100")));
    EXPECT_EQ(diferencas(antes, fotografia(*cx)), QStringList{});
    EXPECT_FALSE(cx->emTransacao());
}

// Every writer of the richer invoicing undone: lots, consignments, the exchange, accounting with its
// balances, typed instalments, the cost row made, the pump fill and the delivery log. The integration
// queue keeps the invoicing's rows and gets a counter-row for each.
TEST(CancelaFatur, IdaEVoltaComTudo)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    preparaRico(*cx);
    instalaFaces();
    const auto antes = fotografia(*cx);
    const QString numNf = fatura(*cx, S("00000100"), extrasRicos());
    // What the writers did, so that the undo has something to undo.
    EXPECT_EQ(linhasTexto(*cx, S("SELECT CAST(QTDEBAIXADA AS INTEGER) FROM LOTES")), QStringList{S("2")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT IDCONSIGNACAO, SITUACAO FROM CONSIGNACAO ORDER BY 1")).size(), 2);
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM MVGERAL WHERE TIPOMOV = '07'")), QStringList{S("1")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM LANCCTB")), QStringList{S("4")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM PARCPEDC")), QStringList{S("1")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT EMITIDO, NUMNF FROM MVABAST")), QStringList{S("F|") + numNf});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM COMPPROD WHERE CODPROD = '000004'")),
              QStringList{S("1")});
    const QStringList enviadas =
        linhasTexto(*cx, S("SELECT TABELA, CHAVE FROM MVINTEG WHERE ACAO = 'I' ORDER BY TABELA, CHAVE"));
    ASSERT_FALSE(enviadas.isEmpty());

    TCancelaFatur c = engine(*cx, true);
    EXPECT_TRUE(c.FVerificaCancelamento(S("01"), S("51"), S("U"), numNf, S("100")).texto.isEmpty());
    EXPECT_TRUE(
        c.FCancelaFaturamento(S("01"), S("51"), false, true, true, true, false, {}, S("U"), numNf, S("100")));
    // SALDOSCBCONTA counts the takes of an account's balances (the accounting writers' turn), as a
    // generator counts its numbers: the undo takes them too.
    EXPECT_EQ(diferencas(antes, fotografia(*cx), {S("MOVLOG"), S("MVINTEG"), S("SALDOSCBCONTA")}),
              QStringList{});
    // Each row the queue sent is told gone.
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT TABELA, CHAVE FROM MVINTEG WHERE ACAO = 'E' ORDER BY TABELA, CHAVE")),
        enviadas);
}

// Returns invoiced and cancelled: the returned sale's titles abated ("09") with the rest as a credit,
// the value paid back in cash, the purchase's payables abated ("9"); every table as before.
TEST(CancelaFatur, IdaEVoltaDeDevolucoes)
{
    struct Caso
    {
        const char *nome;
        bool venda;
        const char *valor;
        std::vector<const char *> parametros;
        RespostasDevolucao respostas;
        const char *escrito; // what the return wrote, to be sure the undo had it to undo
    };
    const Caso casos[] = {
        {"abate e crédito",
         true,
         "250",
         {},
         {.abater = true},
         "SELECT COUNT(*) FROM MOVIREC WHERE TIPOMOV = '09'"},
        // A sale without receivables: the value paid back from the cash account.
        {"troco",
         true,
         "150",
         {"UPDATE PARAFAT SET GERALANTROCO = 'S'", "DELETE FROM DOCUREC"},
         {.gerarCredito = false},
         "SELECT COUNT(*) FROM MOVIMEN WHERE DC = 'D'"},
        {"compra", false, "100", {}, {}, "SELECT COUNT(*) FROM MOVIPAG WHERE TIPOMOV = '9'"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        teste::BancoTeste banco;
        auto cx = banco.conectar();
        preparaDevolucao(*cx);
        for (const char *sql : k.parametros)
            cx->executar(S(sql));
        const auto antes = fotografia(*cx);
        Extras x;
        x.escreve = [&](db::Conexao &c, const shell::Sessao &s, const QString &) {
            const EntradaDevolucao e = devolucao(c, k.venda, k.valor);
            if (k.venda)
                PGerarReceberDevol(c, s, e, k.respostas);
            else
                PGerarDescontoPagarDevol(c, s, e, k.respostas);
        };
        const QString numNf = fatura(*cx, S("00000100"), x);
        EXPECT_NE(linhasTexto(*cx, S(k.escrito)), QStringList{S("0")});
        engine(*cx).FCancelaFaturamento(S("01"), S("51"), false, true, true, true, false, {}, S("U"), numNf,
                                        {});
        EXPECT_EQ(diferencas(antes, fotografia(*cx)), QStringList{});
    }
}

// The remote NF database holds the invoice, its number, stock and titles: the undo runs on both in
// one transaction, a failure at the last step leaves both as invoiced, and then both as before.
TEST(CancelaFatur, BancoRemotoDaNotaNaMesmaTransacao)
{
    teste::BancoTeste banco, remoto;
    auto cx = banco.conectar();
    auto nf = remoto.conectar();
    prepara(*cx);
    prepara(*nf);
    const auto antes = fotografia(*cx), antesNf = fotografia(*nf);
    const QString numNf = fatura(*cx, S("00000100"), {}, nf.get());
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM NFSAIDC")), QStringList{S("0")});
    EXPECT_EQ(linhasTexto(*nf, S("SELECT COUNT(*) FROM NFSAIDC")), QStringList{S("1")});
    EXPECT_EQ(linhasTexto(*nf, S("SELECT COUNT(*) FROM DOCUREC")), QStringList{S("3")});
    const auto faturado = fotografia(*cx), faturadoNf = fotografia(*nf);

    TCancelaFatur c(true, *cx, sessao(), {}, nf.get());
    c.defineAntesDoPasso([](const QString &p) {
        if (p == u"numero")
            throw shell::ErroNegocio(S("falha"));
    });
    EXPECT_THROW(
        c.FCancelaFaturamento(S("01"), S("51"), false, true, true, true, false, {}, S("U"), numNf, {}),
        shell::ErroNegocio);
    EXPECT_EQ(diferencas(faturado, fotografia(*cx)), QStringList{});
    EXPECT_EQ(diferencas(faturadoNf, fotografia(*nf)), QStringList{});
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_FALSE(nf->emTransacao());

    c.defineAntesDoPasso({});
    EXPECT_TRUE(c.FVerificaCancelamento(S("01"), S("51"), S("U"), numNf, {}).texto.isEmpty());
    EXPECT_TRUE(
        c.FCancelaFaturamento(S("01"), S("51"), false, true, true, true, false, {}, S("U"), numNf, {}));
    EXPECT_EQ(diferencas(antes, fotografia(*cx)), QStringList{});
    EXPECT_EQ(diferencas(antesNf, fotografia(*nf)), QStringList{});
}

// The publication is resumed once per cancellation the engine committed, never after one that
// failed.
TEST(CancelaFatur, RetomaAPublicacaoDepoisDoCommit)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    int retomadas = 0;
    facesCancelamento().retomaPublicacao = [&] { ++retomadas; };
    const QString numNf = fatura(*cx);
    TCancelaFatur falha = engine(*cx);
    falha.defineAntesDoPasso([](const QString &passo) {
        if (passo == u"numero")
            throw shell::ErroNegocio(S("falha injetada"));
    });
    EXPECT_THROW(falha.FCancelaFaturamento(S("01"), S("51"), false, true, true, true, false, {}, S("U"),
                                           numNf, S("100")),
                 shell::ErroNegocio);
    EXPECT_EQ(retomadas, 0);
    TCancelaFatur c = engine(*cx);
    EXPECT_TRUE(
        c.FCancelaFaturamento(S("01"), S("51"), false, true, true, true, false, {}, S("U"), numNf, S("100")));
    EXPECT_EQ(retomadas, 1);
    facesCancelamento().retomaPublicacao = nullptr;
}

TEST(CancelaFatur, FalhaEmCadaPassoDesfazTudo)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    preparaRico(*cx);
    instalaFaces();
    const QString numNf = fatura(*cx, S("00000100"), extrasRicos());
    const auto faturado = fotografia(*cx);
    for (const QString &passo : TCancelaFatur::passos()) {
        TCancelaFatur c = engine(*cx);
        c.defineAntesDoPasso([&](const QString &p) {
            if (p == passo)
                throw shell::ErroNegocio(S("falha em ") + p);
        });
        try {
            c.FCancelaFaturamento(S("01"), S("51"), false, true, true, true, false, {}, S("U"), numNf,
                                  S("00000100"));
            ADD_FAILURE() << passo.toStdString();
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S("Ocorreu um erro durante o cancelamento de faturamento:\rfalha em ") +
                                     passo + S("\rA operação será cancelada."));
        }
        EXPECT_EQ(diferencas(faturado, fotografia(*cx)), QStringList{}) << passo.toStdString();
        EXPECT_FALSE(cx->emTransacao());
    }
}

TEST(CancelaFatur, JuntaSeATransacaoDoChamadorENaoATermina)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    const QString numNf = fatura(*cx);
    const auto faturado = fotografia(*cx);
    CancelamentoPdv porta(sessao());
    {
        db::TransacaoDona t(*cx, S("teste"));
        pdv::ChavePedido p;
        p.codEmpresa = S("01");
        p.tipoPedido = S("51");
        p.codPedido = S("00000100");
        EXPECT_TRUE(porta.FVerificaCancelamento(t.escopo(), p).texto.isEmpty());
        porta.FCancelaFaturamento(t.escopo(), p);
        EXPECT_TRUE(cx->emTransacao());
        EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM NFSAIDC")), QStringList{S("0")});
        // The new billing fails: the old one is back.
        t.desfazer();
    }
    EXPECT_EQ(diferencas(faturado, fotografia(*cx)), QStringList{});
    (void)numNf;
}

// Billing a counter order again: what its earlier closing wrote of its own (credit used, closing
// record, agreement entry, bank deposit, financing, accounting on the order) goes inside the
// closing's transaction, so the new closing writes them afresh (an agreement entry left would collide
// with the new one). An order of another type keeps such rows: others wrote them.
TEST(CancelaFatur, RefaturamentoDesfazOEncerramentoAnterior)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    preparaRico(*cx);
    executa(*cx,
            {"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO) VALUES "
             "('01', '55', '00000200', '00000001', '001', 'S')"});
    const auto antes = fotografia(*cx);
    shell::PExecutaUnidade(*cx, [&] {
        db::Transacao t(*cx);
        executa(
            *cx,
            {"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '55', "
             "'00000200', '00000001')",
             "INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA, VALOR) VALUES "
             "('01', '55', '00000200', '0001', '123', 30)",
             "INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, DC, VALORMOV, "
             "NUMDOCORIG) VALUES ('01', '001', '0001', '123', '2026-03-10', '000000000900', 'C', 20, "
             "'5500000200')",
             "INSERT INTO FINANCIAMENTO (CODEMPRESA, CODVENDA, TIPOVENDA, VALORFINANCIADO) VALUES ('01', "
             "'00000200', '55', 50)",
             "UPDATE PEDIDOC SET NUMORDCTB = '000000000901' WHERE TIPOPEDIDO = '55'"});
        for (const auto &[seq, nat, conta] : {std::tuple{0, "C", 20}, std::tuple{1, "D", 10}}) {
            LinhaLancCtb l;
            l.codEmpresa = S("01");
            l.numeroLanc = 502;
            l.sequencia = seq;
            l.contaRedu = conta;
            l.contaAnal = conta == 10 ? S("1.1.01.001") : S("3.1.01.001");
            l.natureza = S(nat);
            l.valorLanc = D("100");
            l.dtLanc = QDate(2026, 3, 10);
            l.numOrd = S("000000000901");
            PIncluiLancCtb(*cx, l);
        }
        // The client's credit the closing used.
        clientes::Credito k;
        k.codEmpresa = S("01");
        k.tipoDocumento = S("51");
        k.documento = S("00000050");
        k.codCliente = S("00000001");
        clientes::PAproveitaCredito(*cx, sessao(), k, S("55"), S("00000200"), QDate(2026, 3, 10), D("20"));
        t.confirmar();
    });
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT CAST(VALORAPROVEITADO AS INTEGER) FROM CREDITOS WHERE TIPOREGISTRO = "
                           "'C'")),
        QStringList{S("20")});
    CancelamentoPdv porta(sessao());
    {
        db::TransacaoDona t(*cx, S("teste"));
        pdv::ChavePedido p;
        p.codEmpresa = S("01");
        p.tipoPedido = S("55");
        p.codPedido = S("00000200");
        porta.FCancelaFaturamento(t.escopo(), p);
        t.confirmar();
    }
    // The order stays billed: the closing that called the undo bills it again.
    EXPECT_EQ(diferencas(antes, fotografia(*cx), {S("MOVLOG"), S("SALDOSCBCONTA")}), QStringList{});
}

TEST(CancelaFatur, Recusas)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    TCancelaFatur c = engine(*cx);
    EXPECT_EQ(c.FVerificaCancelamento(S("01"), S("51"), {}, {}, S("100")).texto,
              S("O pedido não está faturado."));
    EXPECT_EQ(c.FVerificaCancelamento(S("01"), S("51"), S("U"), S("00000099"), {}).texto,
              S("Nota fiscal não encontrada para este pedido."));
    const QString numNf = fatura(*cx);
    struct Caso
    {
        const char *sql, *esperado;
    };
    const Caso casos[] = {
        {"UPDATE NFSAIDC SET CANCELADO = 'S'", "A nota fiscal já foi cancelada."},
        {"INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, VALORMOV) "
         "SELECT "
         "FIRST 1 CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, '04', '000000000999', 10 FROM DOCUREC",
         "O faturamento não pode ser cancelado: existem títulos a receber já liquidados."},
        {"INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-11', '2026-03-31')",
         "O faturamento não pode ser cancelado: o período de caixa desta data está encerrado."},
        {"UPDATE PARAFAT SET DT_MOVBLOQUEIO = '2026-03-10'",
         "O faturamento não pode ser cancelado: o estoque está fechado até 10/03/2026."},
    };
    for (const Caso &k : casos) {
        db::Transacao t(*cx);
        cx->executar(S(k.sql));
        EXPECT_EQ(c.FVerificaCancelamento(S("01"), S("51"), S("U"), numNf, {}).texto, S(k.esperado)) << k.sql;
        t.desfazer();
    }
}

TEST(CancelaFatur, EletronicaFicaMarcadaESegundaVezRecusa)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    const QString numNf = fatura(*cx);
    TCancelaFatur c = engine(*cx);
    c.FCancelaFaturamento(S("01"), S("51"), false, true, true, false, true, S("erro"), S("U"), numNf,
                          S("00000100"));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMNF, CANCELADO FROM NFSAIDC")), QStringList{S("00000042|S")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM NFSAIDI")), QStringList{S("2")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM DOCUREC")), QStringList{S("0")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMNF FROM NUMERNF")), QStringList{S("42")});
    try {
        c.FCancelaFaturamento(S("01"), S("51"), false, true, true, false, true, S("erro"), S("U"), numNf,
                              S("00000100"));
        ADD_FAILURE();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Ocorreu um erro durante o cancelamento de faturamento:\rA nota fiscal já foi "
                               "cancelada.\rA operação será cancelada."));
    }
}

TEST(CancelaFatur, NumeroVoltaSoSeAindaForOUltimo)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    const QString numNf = fatura(*cx);
    // Another invoice took 43 meanwhile: 42 stays a gap, noted in the audit log.
    cx->executar(S("UPDATE NUMERNF SET NUMNF = 43"));
    engine(*cx).FCancelaFaturamento(S("01"), S("51"), false, true, true, true, false, {}, S("U"), numNf, {});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMNF FROM NUMERNF")), QStringList{S("43")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NOMETAB FROM MOVLOG")), QStringList{S("NFSAIDC")});
}

TEST(CancelaFatur, NumeroPeloGerador)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    executa(*cx, {"UPDATE PARATLM SET USARGENERATORNUMNF = 'S'"});
    if (linhasTexto(*cx, S("SELECT COUNT(*) FROM PARATLM")) == QStringList{S("0")})
        executa(*cx, {"INSERT INTO PARATLM (USARGENERATORNUMNF) VALUES ('S')"});
    db::garanteSequencia(*cx, S("G_NUMNF"));
    const QString numNf = fatura(*cx);
    const std::int64_t tirado = numNf.toLongLong();
    engine(*cx).FCancelaFaturamento(S("01"), S("51"), false, true, true, true, false, {}, S("U"), numNf, {});
    EXPECT_EQ(cx->gerador(S("G_NUMNF"), 0), tirado - 1);
}

TEST(CancelaFatur, Nfse)
{
    struct Caso
    {
        const char *restringe, *municipioCliente, *status, *chamada, *erro;
    };
    const Caso casos[] = {
        {"N", "3100", "4", "cidade 77", ""},
        {"S", "3100", "5", "cidade 77", ""},
        {"S", "3200", "1", "local 77", ""},
        {"N", "3100", "2", "",
         "A NFS-e desta nota não está em situação que permita o cancelamento (lote com status 2)."},
    };
    for (const Caso &k : casos) {
        teste::BancoTeste banco;
        auto cx = banco.conectar();
        prepara(*cx);
        const QString numNf = fatura(*cx);
        executa(*cx, {"UPDATE NFSAIDC SET NUMERONFSE = '77'"});
        executa(*cx, {"DELETE FROM PARANFSE"});
        cx->executar(S("INSERT INTO PARANFSE (CODEMPRESA, RESTRINGECANCNFSE) VALUES ('01', :R)"),
                     {{S("R"), S(k.restringe)}});
        EmissorNfseFalso fake;
        fake.status = S(k.status);
        fake.outroMunicipio = QByteArray(k.municipioCliente) != "3100";
        TCancelaFatur c = engine(*cx);
        c.defineNfse(&fake);
        try {
            c.FCancelaFaturamento(S("01"), S("51"), false, true, true, false, true, {}, S("U"), numNf, {});
            EXPECT_EQ(fake.chamadas, QStringList{S(k.chamada)}) << k.restringe << k.municipioCliente;
            EXPECT_EQ(!c.informacoes().isEmpty(), QByteArray(k.chamada).startsWith("local"));
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S("Ocorreu um erro durante o cancelamento de faturamento:\r") + S(k.erro) +
                                     S("\rA operação será cancelada."));
            EXPECT_TRUE(fake.chamadas.isEmpty());
        }
    }
}

// The invoice's service batch rows go with it, found by the invoice's number and series (not the RPS
// numbers, which run on their own), each noted in the audit log; another invoice's batch stays.
TEST(CancelaFatur, LotesNfseDaNota)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    // The NFS-e area's tables, from its update steps.
    const QString numNf = fatura(*cx);
    executa(*cx,
            {"INSERT INTO LOTENFSE (LOTE, CODEMPRESA, NUMERORPS, SERIERPS, TIPORPS, STATUS, NUMNF, SERIENF) "
             "VALUES (1, '01', '7', '1', '1', '4', '00000042', 'U')",
             "INSERT INTO COMPLNFSE (CODEMPRESA, LOTE) VALUES ('01', 1)",
             "INSERT INTO LOTENFSE (LOTE, CODEMPRESA, NUMERORPS, SERIERPS, TIPORPS, STATUS, NUMNF, SERIENF) "
             "VALUES (2, '01', '00000042', 'U', '1', '4', '00000041', 'U')",
             "INSERT INTO COMPLNFSE (CODEMPRESA, LOTE) VALUES ('01', 2)",
             "INSERT INTO LOTENFSE (LOTE, CODEMPRESA, NUMERORPS, SERIERPS, TIPORPS, STATUS, NUMNF, SERIENF) "
             "VALUES (3, '01', '8', '1', '1', '4', '00000042', 'D')"});
    TCancelaFatur c = engine(*cx);
    ASSERT_TRUE(
        c.FCancelaFaturamento(S("01"), S("51"), false, true, true, true, false, {}, S("U"), numNf, S("100")));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT LOTE, NUMERORPS, SERIERPS FROM LOTENFSE ORDER BY LOTE")),
              (QStringList{S("2|00000042|U"), S("3|8|1")}));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT LOTE FROM COMPLNFSE")), QStringList{S("2")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NOMETAB, CHAVE, ACAO FROM MOVLOG WHERE NOMETAB IN ('LOTENFSE', "
                                 "'COMPLNFSE') ORDER BY NOMETAB")),
              (QStringList{S("COMPLNFSE|01;1;|Exclusão"), S("LOTENFSE|01;1;7;1;1;|Exclusão")}));
}

TEST(CancelaFaturConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("CancelaFaturConcorrente.DuasEstacoesPeloServidor");
    auto cx = teste::conexaoDoFilho();
    const int n = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        // Each workstation invoices and cancels its own order of the same products.
        const QString pedido = S("0000%1").arg(n * 1000 + i + 200, 4, 10, QLatin1Char('0'));
        cx->executar(
            S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO, "
              "FRETE) VALUES ('01', '51', :P, '00000001', '001', 'N', 5)"),
            {{S("P"), pedido}});
        const QString numNf = fatura(*cx, pedido);
        TCancelaFatur c(true, *cx, sessao());
        shell::PExecutaUnidade(*cx, [&] {
            c.FCancelaFaturamento(S("01"), S("51"), false, true, true, false, false, {}, S("U"), numNf,
                                  pedido);
        });
        if (i % 2 == 0)
            fatura(*cx, pedido);
    }
}

TEST(CancelaFaturConcorrente, DuasEstacoesPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    constexpr int kVezes = 6;
    teste::rodaFilhos(S("CancelaFaturConcorrente.ProcessoFilho"), banco.parametros().banco, 2, kVezes);
    // Each workstation leaves kVezes / 2 orders invoiced (2 of 000001 and 3 of 000002 each): the stock
    // counts only them.
    EXPECT_EQ(linhasTexto(*cx, S("SELECT CODPROD, CAST(ESTOQUE AS INTEGER) FROM COMPPROD ORDER BY 1")),
              (QStringList{QStringLiteral("000001|%1").arg(100 - 2 * kVezes),
                           QStringLiteral("000002|%1").arg(100 - 3 * kVezes)}));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM NFSAIDC")), QStringList{QString::number(kVezes)});
}
