#include "dbupdate/Passos.h"

#include "shell/nucleo/ErroNegocio.h"

namespace dbupdate {

namespace {

// Serial movements: the columns every serial writer and reader names; the agent holds the
// ten-character internal code.
void series(Esquema &e)
{
    e.executar(QStringLiteral("ALTER TABLE CONTSER ALTER CODIGOAGENTE TYPE VARCHAR10"));
    e.campos(QStringLiteral("CONTSER"), {{"DT_MOVIMENTO", "DATA"},
                                         {"SEQUENCIA", "INTEIRO", "0"},
                                         {"DATAGARANTIA", "DATA"},
                                         {"VALOR", "NUMERICO"},
                                         {"PRECOCUSTO", "NUMERICO"},
                                         {"DATABLOQUEIO", "DATA"},
                                         {"MOTIVOBLOQUEIO", "VARCHAR100"},
                                         {"USUARIOBLOQUEIO", "VARCHAR10"},
                                         {"TIPODOCRESERVA", "VARCHAR2"},
                                         {"DOCTORESERVA", "VARCHAR10"},
                                         {"DEFEITUOSO", "VARCHAR1", "'N'"},
                                         {"NUMERONF", "VARCHAR10"},
                                         {"CODFORNEC", "VARCHAR6"},
                                         {"CODPEDIDO", "VARCHAR8"}});
    // One number per movement of a serial: two workstations numbering the same serial at once
    // cannot both succeed.
    e.indice(QStringLiteral("CONTSER_HISTORICO"), QStringLiteral("CONTSER"),
             QStringLiteral("CODEMPRESA, CODPROD, NUMSERIE, ULTIMOMOV"), true);
    e.indice(QStringLiteral("CONTSER_PEDIDO"), QStringLiteral("CONTSER"),
             QStringLiteral("CODEMPRESA, CODPEDIDO, CODPROD, TIPOMOV"));
}

void lotes(Esquema &e)
{
    e.campos(QStringLiteral("LOTES"), {{"PRECO", "NUMERICO"},
                                       {"QTDEBAIXADA", "NUMERICO", "0"},
                                       {"CODFABR", "VARCHAR5"},
                                       {"PERCGERMINACAO", "NUMERICO"},
                                       {"PARTIDA", "VARCHAR20"},
                                       {"NUMDOCORIG", "VARCHAR20", "' '"}});
    e.indice(QStringLiteral("LOTES_LOTE"), QStringLiteral("LOTES"),
             QStringLiteral("CODEMPRESA, CODPROD, CODLOTE"));
    e.campos(QStringLiteral("LOTEMOVBAIXA"), {{"CODCLIENTE", "VARCHAR8"},
                                              {"QUANTENVIADACONS", "NUMERICO"},
                                              {"QUANTFATEMCONS", "NUMERICO"},
                                              {"DOCTOORIG", "VARCHAR10"}});
    // The lots of a document item; an item may take one lot from several receipts.
    e.tabela(QStringLiteral("MVLOTES"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, TIPOMOV VARCHAR2 NOT NULL, DOCUMENTO VARCHAR15 NOT NULL, "
                 "CODPROD VARCHAR6 NOT NULL, CODLOTE VARCHAR20 NOT NULL"),
             {{"DOCTOORIG", "VARCHAR10"},
              {"QUANTIDADE", "NUMERICO"},
              {"DT_FABRICACAO", "DATA"},
              {"DT_VALIDADE", "DATA"},
              {"CODFORNEC", "VARCHAR6"}});
    e.indice(QStringLiteral("MVLOTES_DOCUMENTO"), QStringLiteral("MVLOTES"),
             QStringLiteral("CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD"));
    e.excecao(QStringLiteral("ELOTE_SEM_SALDO"), QStringLiteral("Quantidade maior que o saldo do lote."));
}

// Tables the stock routines and the movement history read; the areas that write them add the
// rest of their columns.
void tabelasLidas(Esquema &e)
{
    e.tabela(QStringLiteral("INVENTA"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, DATAINV DATA NOT NULL, CODPROD VARCHAR6 NOT NULL, "
                            "CODGRADE VARCHAR4 NOT NULL, DOCUMENTO VARCHAR15 NOT NULL, CONSTRAINT PK_INVENTA "
                            "PRIMARY KEY (CODEMPRESA, DATAINV, CODPROD, CODGRADE, DOCUMENTO)"),
             {{"CODCAUSA", "VARCHAR3"}});
    e.tabela(QStringLiteral("TRANSFESTOQUE"),
             QStringLiteral(
                 "EMPRESAORIGEM VARCHAR2 NOT NULL, DOCUMENTO VARCHAR15 NOT NULL, CODPROD VARCHAR6 NOT NULL, "
                 "CODGRADE VARCHAR4 NOT NULL, CONSTRAINT PK_TRANSFESTOQUE PRIMARY KEY (EMPRESAORIGEM, "
                 "DOCUMENTO, CODPROD, CODGRADE)"),
             {{"EMPRESADESTINO", "VARCHAR2"}, {"DATATRANSFERENCIA", "DATA"}});
    e.indice(QStringLiteral("TRANSFESTOQUE_DOCUMENTO"), QStringLiteral("TRANSFESTOQUE"),
             QStringLiteral("DOCUMENTO"));
    e.tabela(QStringLiteral("NFENTRC"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, CODFORNEC VARCHAR6 NOT NULL, NUMERONF VARCHAR10 NOT NULL, "
                 "CONSTRAINT PK_NFENTRC PRIMARY KEY (CODEMPRESA, CODFORNEC, NUMERONF)"),
             {{"CODOPER", "VARCHAR3"},
              {"DT_EMISSAO", "DATA"},
              {"DT_ENTRADA", "DATA"},
              {"TOTALNF", "NUMERICO"},
              {"CODTRANSPT", "VARCHAR4"}});
    e.tabela(QStringLiteral("NFENTRI"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, NUMERONF VARCHAR10 NOT NULL, CODFORNEC VARCHAR6 NOT NULL, "
                 "CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, CONSTRAINT PK_NFENTRI PRIMARY "
                 "KEY (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE)"),
             {{"QUANTIDADE", "NUMERICO"},
              {"PRECONF", "NUMERICO"},
              {"DESCVLR", "NUMERICO"},
              {"VALORSUBSTRIB", "NUMERICO"}});
    e.tabela(QStringLiteral("NFENTRIICMSST"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, NUMERONF VARCHAR10 NOT NULL, CODFORNEC VARCHAR6 NOT NULL, "
                 "CODPROD VARCHAR6 NOT NULL, CONSTRAINT PK_NFENTRIICMSST PRIMARY KEY (CODEMPRESA, "
                 "NUMERONF, CODFORNEC, CODPROD)"),
             {{"VALORSTFORANF", "NUMERICO", "0"}});
    e.tabela(QStringLiteral("NFSAIDC"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, NUMNF VARCHAR8 NOT NULL, SERIE VARCHAR3 NOT NULL, "
                            "CONSTRAINT PK_NFSAIDC PRIMARY KEY (CODEMPRESA, NUMNF, SERIE)"),
             {{"CODPEDIDO", "VARCHAR8"},
              {"TIPOPEDIDO", "VARCHAR2"},
              {"DT_EMISSAO", "DATA"},
              {"CODCLIENTE", "VARCHAR8"},
              {"CODOPER", "VARCHAR3"},
              {"CODTRANSPT", "VARCHAR4"},
              {"CODVENDEDOR", "VARCHAR4"},
              {"TOTALNF", "NUMERICO"},
              {"CANCELADO", "VARCHAR1"}});
    e.indice(QStringLiteral("NFSAIDC_PEDIDO"), QStringLiteral("NFSAIDC"),
             QStringLiteral("CODEMPRESA, TIPOPEDIDO, CODPEDIDO"));
    e.tabela(QStringLiteral("NFEPEDI"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, NUMNF VARCHAR8 NOT NULL, SERIE VARCHAR3 NOT NULL, "
                 "CODEMPRESAPEDIDO VARCHAR2 NOT NULL, TIPOPEDIDO VARCHAR2 NOT NULL, CODPEDIDO VARCHAR8 NOT "
                 "NULL, CONSTRAINT PK_NFEPEDI PRIMARY KEY (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, "
                 "TIPOPEDIDO, CODPEDIDO)"),
             {});
    e.indice(QStringLiteral("NFEPEDI_PEDIDO"), QStringLiteral("NFEPEDI"),
             QStringLiteral("CODEMPRESA, TIPOPEDIDO, CODPEDIDO"));
    e.tabela(QStringLiteral("PEDIDOIRECEITUARIO"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, TIPOPEDIDO VARCHAR2 NOT NULL, CODPEDIDO VARCHAR8 NOT NULL, "
                 "CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, CONSTRAINT PK_PEDIDOIRECEITUARIO "
                 "PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE)"),
             {{"NUMRECEITUARIO", "VARCHAR10"}});
    e.tabela(QStringLiteral("PRECOSESPECIAIS"),
             QStringLiteral(
                 "CODPROD VARCHAR6 NOT NULL, CODCLIENTE_STATUS VARCHAR15 NOT NULL, CODGRADE VARCHAR4 NOT "
                 "NULL, DATAINICIAL DATA NOT NULL, CONSTRAINT PK_PRECOSESPECIAIS PRIMARY KEY (CODPROD, "
                 "CODCLIENTE_STATUS, CODGRADE, DATAINICIAL)"),
             {{"DATAFINAL", "DATA"}, {"PRECO", "NUMERICO"}, {"MENORPRECO", "NUMERICO"}});
}

// CONTSER's key (serial, product, branch, type, document, agent) over columns earlier steps left
// nullable. Rows without a document or agent get "" and the internal agent; a row without a
// movement type cannot be told in from out, and rows that would share one key differ in their
// history: the update is refused for both, naming them, and nothing changes. Firebird does not
// check the rows already there when a column is made not null, so the fill and the checks run in
// the same transaction, first.
void preparaChaveContSer(db::Conexao &cx)
{
    cx.executar(QStringLiteral("UPDATE CONTSER SET DOCUMENTO = '' WHERE DOCUMENTO IS NULL"));
    cx.executar(QStringLiteral("UPDATE CONTSER SET CODIGOAGENTE = '0000000000' WHERE CODIGOAGENTE IS NULL"));
    const db::Resultado semTipo = cx.consultar(QStringLiteral(
        "SELECT FIRST 1 CODEMPRESA, CODPROD, NUMSERIE, (SELECT COUNT(*) FROM CONTSER WHERE TIPOMOV IS NULL) "
        "AS QTDE FROM CONTSER WHERE TIPOMOV IS NULL ORDER BY CODEMPRESA, CODPROD, NUMSERIE"));
    if (!semTipo.vazio()) {
        const db::Linha &l = semTipo.primeira();
        throw shell::ErroNegocio(
            QStringLiteral(
                "Há %1 movimento(s) de número de série sem tipo de movimento (o primeiro: filial %2, "
                "produto %3, série %4).\rInforme o tipo desses movimentos e atualize a base de "
                "dados novamente.")
                .arg(l.inteiro(u"QTDE"))
                .arg(l.texto(u"CODEMPRESA").trimmed(), l.texto(u"CODPROD").trimmed(),
                     l.texto(u"NUMSERIE").trimmed()));
    }
    const db::Resultado repetidos = cx.consultar(QStringLiteral(
        "SELECT FIRST 1 CODEMPRESA, CODPROD, NUMSERIE, TIPOMOV, DOCUMENTO FROM CONTSER "
        "GROUP BY NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE HAVING COUNT(*) > 1 "
        "ORDER BY CODEMPRESA, CODPROD, NUMSERIE"));
    if (!repetidos.vazio()) {
        const db::Linha &l = repetidos.primeira();
        throw shell::ErroNegocio(
            QStringLiteral("O número de série %1 do produto %2 na filial %3 tem mais de um movimento %4 do "
                           "documento %5.\rCorrija esses movimentos e atualize a base de dados novamente.")
                .arg(l.texto(u"NUMSERIE").trimmed(), l.texto(u"CODPROD").trimmed(),
                     l.texto(u"CODEMPRESA").trimmed(), l.texto(u"TIPOMOV").trimmed(),
                     l.texto(u"DOCUMENTO").trimmed()));
    }
}

void chaveContSer(Esquema &e)
{
    preparaChaveContSer(e.conexao());
    for (const char *coluna : {"TIPOMOV", "DOCUMENTO", "CODIGOAGENTE"}) {
        const db::Resultado r = e.conexao().consultar(
            QStringLiteral(
                "SELECT RDB$NULL_FLAG AS NAONULO FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                "'CONTSER' AND RDB$FIELD_NAME = :C"),
            {{QStringLiteral("C"), QString::fromLatin1(coluna)}});
        if (!r.vazio() && r.primeira().inteiro(u"NAONULO") != 1)
            e.executar(
                QStringLiteral("ALTER TABLE CONTSER ALTER %1 SET NOT NULL").arg(QLatin1String(coluna)));
    }
}

} // namespace

std::vector<Passo> passosEstoque()
{
    return {
        {QStringLiteral("Estoque_Series"), series},
        {QStringLiteral("Estoque_Lotes"), lotes},
        {QStringLiteral("Estoque_TabelasLidas"), tabelasLidas},
        // The movement report picks its products by code and date in every branch.
        {QStringLiteral("Estoque_IndiceMovimentoProduto"),
         [](Esquema &e) {
             e.indice(QStringLiteral("MVGERAL_PRODUTO_DATA"), QStringLiteral("MVGERAL"),
                      QStringLiteral("CODPROD, DT_MOVIMENTO"));
         }},
        // The key's columns made not null first: Firebird takes the key only over such columns.
        {QStringLiteral("Estoque_ContSerNaoNulos"), chaveContSer},
        {QStringLiteral("Estoque_ContSerChave"),
         [](Esquema &e) {
             e.chavePrimaria(
                 QStringLiteral("CONTSER"), QStringLiteral("PK_CONTSER"),
                 QStringLiteral("NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE"));
         }},
        // The movement report of every product in a period: without it the whole ledger was read.
        {QStringLiteral("Estoque_IndiceMovimentoData"),
         [](Esquema &e) {
             e.indice(QStringLiteral("MVGERAL_DATA"), QStringLiteral("MVGERAL"),
                      QStringLiteral("DT_MOVIMENTO"));
         }},
        // A product's last purchases: the invoice items' key leads with the invoice, so without
        // this every item ever bought was read.
        {QStringLiteral("Estoque_IndiceEntradaProduto"),
         [](Esquema &e) {
             e.indice(QStringLiteral("NFENTRI_PRODUTO"), QStringLiteral("NFENTRI"),
                      QStringLiteral("CODPROD"));
         }},
    };
}

} // namespace dbupdate
