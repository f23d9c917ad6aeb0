#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// FECHAMC was made early as a bare table for the menu's checks; its key columns must become
// NOT NULL before the key.
void chaveFechamC(Esquema &e)
{
    // Rows without a key were never a closing.
    e.executar(QStringLiteral(
        "DELETE FROM FECHAMC WHERE CODEMPRESA IS NULL OR DTENCERRA IS NULL OR CODTURNO IS NULL"));
    for (const char *coluna : {"CODEMPRESA", "DTENCERRA", "CODTURNO"}) {
        const db::Resultado r = e.conexao().consultar(
            QStringLiteral(
                "SELECT RDB$NULL_FLAG AS NAONULO FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                "'FECHAMC' AND RDB$FIELD_NAME = :C"),
            {{QStringLiteral("C"), QString::fromLatin1(coluna)}});
        if (!r.vazio() && r.primeira().inteiro(u"NAONULO") != 1)
            e.executar(
                QStringLiteral("ALTER TABLE FECHAMC ALTER %1 SET NOT NULL").arg(QLatin1String(coluna)));
    }
}

} // namespace

// The shift closing by pump totalisers: header, nozzles, products, attendants; the columns the
// difference order writes in the counter orders.
std::vector<Passo> passosEncerrantes()
{
    return {
        {QStringLiteral("Encerrantes_FechamCSemNulos"),
         [](Esquema &e) {
             e.tabela("FECHAMC", "CODEMPRESA VARCHAR2 NOT NULL",
                      {{"DTENCERRA", "DATA"}, {"CODTURNO", "VARCHAR2"}});
             chaveFechamC(e);
         }},
        {QStringLiteral("Encerrantes_FechamC"),
         [](Esquema &e) {
             e.chavePrimaria(QStringLiteral("FECHAMC"), QStringLiteral("PK_FECHAMC"),
                             QStringLiteral("CODEMPRESA, DTENCERRA, CODTURNO"));
             e.campos("FECHAMC", {{"HRENCERRA", "VARCHAR8"},
                                  {"NUMORD", "VARCHAR10"},
                                  {"DTABERTURA", "VARCHAR10"},
                                  {"TIPOPEDIDO", "VARCHAR2"},
                                  {"CODPEDIDO", "VARCHAR8"},
                                  {"DINHEIRO", "NUMERICO"},
                                  {"CHEQUE", "NUMERICO"},
                                  {"CHEQUEPRE", "NUMERICO"},
                                  {"CARTAO", "NUMERICO"},
                                  {"CONVENIO", "NUMERICO"},
                                  {"TICKETS", "NUMERICO"},
                                  {"PRAZO", "NUMERICO"},
                                  {"CARTAFRETE", "NUMERICO"},
                                  {"CTF", "NUMERICO"},
                                  {"CHEQUETROCO", "NUMERICO"},
                                  {"CONSUMOPROPRIO", "NUMERICO", "0"},
                                  {"SUPRIMENTO", "NUMERICO"},
                                  {"SANGRIA", "NUMERICO"},
                                  {"VALES", "NUMERICO"},
                                  {"TROCACHEQUE", "NUMERICO"},
                                  {"TROCAPREDATADO", "NUMERICO"},
                                  {"TROCACARTAFRETE", "NUMERICO"},
                                  {"TROCACARTAO", "NUMERICO"},
                                  {"TROCADINHEIRO", "NUMERICO"},
                                  {"TROCACHEQUETROCO", "NUMERICO"},
                                  {"RECCHEQUE", "NUMERICO"},
                                  {"RECPREDATADO", "NUMERICO"},
                                  {"RECCARTAFRETE", "NUMERICO"},
                                  {"RECCARTAO", "NUMERICO"},
                                  {"RECDINHEIRO", "NUMERICO"},
                                  {"RECDINHEIROTROCO", "NUMERICO"},
                                  {"RECCHEQUETROCO", "NUMERICO"},
                                  {"DESPDINHEIRO", "NUMERICO"},
                                  {"DESPCHEQUETROCO", "NUMERICO"},
                                  {"TOTCAIXA", "NUMERICO"},
                                  {"TOTMOVIMENTO", "NUMERICO"},
                                  {"TOTVENDA", "NUMERICO"},
                                  {"CHEQUESERV", "NUMERICO"},
                                  {"CHEQUEPRESERV", "NUMERICO"},
                                  {"DINHEIROSERV", "NUMERICO"},
                                  {"CARTAOSERV", "NUMERICO"},
                                  {"CONVENIOSERV", "NUMERICO"},
                                  {"TICKETSSERV", "NUMERICO"},
                                  {"PRAZOSERV", "NUMERICO"},
                                  {"TOTCAIXASERV", "NUMERICO"},
                                  {"TOTMOVIMENTOSERV", "NUMERICO"},
                                  {"CARTAFRETESERV", "NUMERICO"},
                                  {"CTFSERV", "NUMERICO"},
                                  {"CHEQUETROCOSERV", "NUMERICO"},
                                  {"VLRRETORNOCXANT", "NUMERICO"},
                                  {"VLRRETORNOCXATU", "NUMERICO"}});
             // The latest closing of a branch is read by date and time.
             e.indice(QStringLiteral("FECHAMC_ULTIMO"), QStringLiteral("FECHAMC"),
                      QStringLiteral("CODEMPRESA, DTENCERRA, HRENCERRA"));
         }},
        {QStringLiteral("Encerrantes_FechamI"),
         [](Esquema &e) {
             e.tabela("FECHAMI",
                      "CODEMPRESA VARCHAR2 NOT NULL, DTENCERRA DATA NOT NULL, CODTURNO VARCHAR2 NOT NULL, "
                      "CODBICO VARCHAR5 NOT NULL, "
                      "CONSTRAINT PK_FECHAMI PRIMARY KEY (CODEMPRESA, DTENCERRA, CODTURNO, CODBICO)",
                      {{"INICIAL", "NUMERICO"},
                       {"FINAL", "NUMERICO"},
                       {"AFERICAO", "NUMERICO"},
                       {"SAIDA", "NUMERICO"},
                       {"PRECOPISTA", "NUMERICO"},
                       {"PRECOBOMBA", "NUMERICO"},
                       {"PRECOCUSTO", "NUMERICO"},
                       {"VLRDESC", "NUMERICO"},
                       {"FINALFIXO", "NUMERICO"},
                       {"VIRADABOMBA", "NUMERICO"},
                       {"SAIDAECF", "NUMERICO"}});
             e.indice(QStringLiteral("FECHAMI_BICO"), QStringLiteral("FECHAMI"),
                      QStringLiteral("CODEMPRESA, CODBICO"));
         }},
        {QStringLiteral("Encerrantes_FechamP"),
         [](Esquema &e) {
             e.tabela(
                 "FECHAMP",
                 "CODEMPRESA VARCHAR2 NOT NULL, DTENCERRA DATA NOT NULL, CODTURNO VARCHAR2 NOT NULL, "
                 "CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, "
                 "CONSTRAINT PK_FECHAMP PRIMARY KEY (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE)",
                 {{"QUANTIDADE", "NUMERICO"},
                  {"VLRUNIT", "NUMERICO"},
                  {"VLRDESC", "NUMERICO"},
                  {"TOTALITEM", "NUMERICO"},
                  {"TOTALBOMBA", "NUMERICO"},
                  {"FLAG", "VARCHAR1"},
                  {"PRECOCUSTO", "NUMERICO"}});
         }},
        {QStringLiteral("Encerrantes_FechamF"),
         [](Esquema &e) {
             e.tabela(
                 "FECHAMF",
                 "CODEMPRESA VARCHAR2 NOT NULL, DTENCERRA DATA NOT NULL, CODTURNO VARCHAR2 NOT NULL, "
                 "CODVENDEDOR VARCHAR4 NOT NULL, TIPOMOV VARCHAR1 NOT NULL, "
                 "CONSTRAINT PK_FECHAMF PRIMARY KEY (CODEMPRESA, DTENCERRA, CODTURNO, CODVENDEDOR, TIPOMOV)",
                 {{"DINHEIRO", "NUMERICO"},
                  {"CARTAO", "NUMERICO"},
                  {"CHEQUE", "NUMERICO"},
                  {"PREDATADO", "NUMERICO"},
                  {"CONVENIO", "NUMERICO"},
                  {"TICKETS", "NUMERICO"},
                  {"PRAZO", "NUMERICO"},
                  {"TOTAL", "NUMERICO"},
                  {"SUPRIMENTO", "NUMERICO"},
                  {"SANGRIA", "NUMERICO"},
                  {"CARTAFRETE", "NUMERICO"},
                  {"CTF", "NUMERICO"},
                  {"CHEQUETROCOSERV", "NUMERICO"},
                  {"CHEQUETROCO", "NUMERICO"},
                  {"VALES", "NUMERICO"},
                  {"TROCACHEQUE", "NUMERICO"},
                  {"TROCAPREDATADO", "NUMERICO"},
                  {"TROCACARTAFRETE", "NUMERICO"},
                  {"TROCACARTAO", "NUMERICO"},
                  {"TROCADINHEIRO", "NUMERICO"},
                  {"TROCACHEQUETROCO", "NUMERICO"},
                  {"RECCHEQUE", "NUMERICO"},
                  {"RECPREDATADO", "NUMERICO"},
                  {"RECCARTAFRETE", "NUMERICO"},
                  {"RECCARTAO", "NUMERICO"},
                  {"RECDINHEIRO", "NUMERICO"},
                  {"RECDINHEIROTROCO", "NUMERICO"},
                  {"RECCHEQUETROCO", "NUMERICO"},
                  {"DESPDINHEIRO", "NUMERICO"},
                  {"DESPCHEQUETROCO", "NUMERICO"},
                  {"CONSUMOPROPRIO", "NUMERICO", "0"},
                  {"DESCONTO", "NUMERICO"},
                  {"ACRESCIMO", "NUMERICO"}});
         }},
        {QStringLiteral("Encerrantes_PedidoDiferenca"),
         [](Esquema &e) {
             e.campos("PEDIDOC", {{"DESCONTOPERC", "NUMERICO"},
                                  {"DESCONTOVLR", "NUMERICO"},
                                  {"VLRACRESCIMO", "NUMERICO"},
                                  {"FRETE", "NUMERICO"},
                                  {"TURNO", "VARCHAR2"},
                                  {"CONTROLE", "VARCHAR20"}});
             e.campos("PEDIDOI",
                      {{"UNIDADESAIDA", "VARCHAR6"}, {"HORAMOV", "VARCHAR8"}, {"TOTALITEM", "NUMERICO"}});
         }},
        // The fuel book reaches a nozzle's closings of a day or a month by their dates: the index by
        // nozzle alone read every closing the nozzle ever had. It serves every use of the old one.
        {QStringLiteral("Encerrantes_IndiceFechamIBicoData"),
         [](Esquema &e) {
             e.indice(QStringLiteral("FECHAMI_BICO_DATA"), QStringLiteral("FECHAMI"),
                      QStringLiteral("CODEMPRESA, CODBICO, DTENCERRA"));
             if (e.existeIndice(QStringLiteral("FECHAMI_BICO")))
                 e.executar(QStringLiteral("DROP INDEX FECHAMI_BICO"));
         }},
    };
}

} // namespace dbupdate
