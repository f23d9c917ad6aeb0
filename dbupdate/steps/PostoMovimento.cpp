#include "dbupdate/Passos.h"

#include <initializer_list>

namespace dbupdate {

namespace {

void chaveChequeTroco(Esquema &e)
{
    if (e.existeRestricao(QStringLiteral("PK_CHTROCO001")))
        return;
    for (const db::Linha &l : e.conexao().consultar(
             QStringLiteral("SELECT TRIM(RDB$CONSTRAINT_NAME) AS NOME FROM RDB$RELATION_CONSTRAINTS WHERE "
                            "RDB$RELATION_NAME = 'CHEQUETROCO' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'")))
        e.executar(QStringLiteral("ALTER TABLE CHEQUETROCO DROP CONSTRAINT %1")
                       .arg(identificadorCitado(l.texto(u"NOME"))));
    e.chavePrimaria(QStringLiteral("CHEQUETROCO"), QStringLiteral("PK_CHTROCO001"),
                    QStringLiteral("CODEMPRESA, CODBANCO, CODAGENCIA, CONTA, NUMCHEQUE"));
}

// The one station parameter row. Columns with a default get it in existing rows too.
void parametrosPosto(Esquema &e)
{
    e.tabela(QStringLiteral("PARAPOSTO"), QStringLiteral("TOLERANCIATURNOPROG VARCHAR8"),
             {// Cash accounts of the shift closing, per payment kind, fuel and services.
              {"CTACXENCDINHEIRO", "VARCHAR7"},
              {"CTACXENCCHEQUE", "VARCHAR7"},
              {"CTACXENCCHEQUEPRE", "VARCHAR7"},
              {"CTACXENCCARTAO", "VARCHAR7"},
              {"CTACXENCCONVENIO", "VARCHAR7"},
              {"CTACXENCTIQUETES", "VARCHAR7"},
              {"CTACXENCRECEBER", "VARCHAR7"},
              {"CTACXENCCARTAFRETE", "VARCHAR7"},
              {"CTACXENCCREDITO", "VARCHAR7"},
              {"CTACXENCCTF", "VARCHAR7"},
              {"CTACXENCCHTROCO", "VARCHAR7"},
              {"CTACXSERDINHEIRO", "VARCHAR7"},
              {"CTACXSERCHEQUE", "VARCHAR7"},
              {"CTACXSERCHEQUEPRE", "VARCHAR7"},
              {"CTACXSERCARTAO", "VARCHAR7"},
              {"CTACXSERCONVENIO", "VARCHAR7"},
              {"CTACXSERTIQUETES", "VARCHAR7"},
              {"CTACXSERRECEBER", "VARCHAR7"},
              {"CTACXSERCARTAFRETE", "VARCHAR7"},
              {"CTACXSERCREDITO", "VARCHAR7"},
              {"CTACXSERCTF", "VARCHAR7"},
              {"CTACXSERCHTROCO", "VARCHAR7"},
              // Closing and measurement rules.
              {"TIPOARREDONDAMENTO", "INTEIRO"},
              {"PERMITEDIFENC", "VARCHAR1"},
              {"CAIXAUNICOBOMBAS", "VARCHAR1"},
              {"GERAESTOQUEMEDFIS", "VARCHAR1"},
              {"CHECAVIRADABOMBA", "VARCHAR1"},
              {"BAIXAESTOQUEAFERICAO", "VARCHAR1"},
              {"LERVENDASENC", "VARCHAR1"},
              {"FAZUMAMEDFIS", "VARCHAR1"},
              {"PESQUISATAB", "VARCHAR1"},
              {"ENCFINALMENOR", "VARCHAR1"},
              {"SANENCERRANTE", "VARCHAR1"},
              {"GERAPEDDIFENC", "VARCHAR1"},
              {"BLOQCAIXADIA", "VARCHAR1"},
              {"IMPREDESCBICO", "VARCHAR1"},
              {"SENHAREDUCAOZVENDAABERTA", "VARCHAR1", "'N'"},
              {"SUPENCERRANTE", "VARCHAR1"},
              {"CODCAUSAINVENTA", "VARCHAR3"},
              {"NUMCASASDECENC", "INTEIRO"},
              {"USUAADMINENC", "VARCHAR1"},
              {"LISTAENCERRANTE", "VARCHAR100"},
              // Fiscal-printer front end.
              {"ENCRAPIDOPDV", "VARCHAR1"},
              {"DESCCOMBUSTPDV", "VARCHAR1"},
              {"VENDASCOMCONCENTRADOR", "VARCHAR100"},
              {"VERIFICALIMITECHEQUES", "VARCHAR1"},
              {"LIMITEQTDCHEQUES", "INTEIRO"},
              {"LIMITEVLRCHEQUES", "NUMERICO"},
              {"PEDEVENDEDORPDV", "VARCHAR1"},
              {"GRAVADATAIMP", "VARCHAR1"},
              {"ORDEMBICOSALAESPERA", "VARCHAR1"},
              {"EXCLUIRABASTECIMENTO", "VARCHAR1", "'N'"},
              {"PEDESENHACANCELCUPOM", "VARCHAR1", "'N'"},
              {"EMITENFECF", "VARCHAR1", "'S'"},
              {"CODCLIENTEPORESTACAO", "VARCHAR200"},
              {"QTDEVALEBRINDE", "INTEIRO", "0"},
              {"PERCMAXDESCVENDA", "NUMERICO", "50"},
              {"CLIENTECONSUMOPROPRIO", "VARCHAR8", "' '"},
              {"IMPCUPOMVINCULADO", "INTEIRO", "0"},
              // Fuel concentrator.
              {"PORTACONC", "VARCHAR5"},
              {"TIPOCONC", "INTEIRO"},
              {"ACERTADATACONC", "VARCHAR1"},
              {"ESTOQUEONLINE", "VARCHAR1"},
              // The back office's central cash.
              {"DATAMOVIMENTOCXACENT", "DATA"},
              {"DINHEIROABERTURACXACENT", "NUMERICO"},
              {"CHEQUEABERTURACXACENT", "NUMERICO"},
              {"DINHEIROFECHAMENTOCXACENT", "NUMERICO"},
              {"CHEQUEFECHAMENTOCXACENT", "NUMERICO"},
              // Kept for the station's other programs.
              {"SEQUENCIAABAST", "INTEIRO"},
              {"LANCARCOMBUSTIVEL", "VARCHAR1", "'S'"},
              {"CONSULTARPRECO", "VARCHAR1", "'S'"},
              {"FUNCOESECF", "VARCHAR1", "'S'"},
              {"CONSULTARDEBITOCLIENTE", "VARCHAR1"},
              {"CONSULTARCHEQUES", "VARCHAR1"},
              {"CONSULTARCLIECARTAFRETE", "VARCHAR1"},
              {"LANCARDESPESAS", "VARCHAR1"},
              {"LANCARVALES", "VARCHAR1"},
              {"LANCARTROCAPGTO", "VARCHAR1"},
              {"CADASTRARCHEQUETROCO", "VARCHAR1"},
              {"TOTALIZARCHEQUETROCO", "VARCHAR1"},
              {"ATUALIZASALAESPERAAUTOMATICO", "VARCHAR1", "'N'"},
              {"USACONCENTRADOR", "VARCHAR1", "'N'"},
              {"CORRIGELITRAGEM", "VARCHAR1", "'N'"},
              {"EXIGEENCABASTMANUAL", "VARCHAR1", "'N'"},
              {"VISUALIZASTATUSBOMBA", "VARCHAR1", "'N'"},
              {"IMPENCMSGPROMO", "VARCHAR1", "'S'"},
              {"CODCONVENIOCTF", "VARCHAR4"},
              {"CAMINHORAVTERMOLMC", "VARCHAR100"}});
    e.campos(QStringLiteral("PARAFAT"), {{"CHECALIMITECLIENTE", "VARCHAR1"}});
}

bool tipoDaColuna(const Esquema &e, const char *tabela, const char *coluna, const char *dominio)
{
    return !e.conexao()
                .consultar(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :PT "
                                          "AND RDB$FIELD_NAME = :PC AND TRIM(RDB$FIELD_SOURCE) = :PD"),
                           {{QStringLiteral("PT"), QLatin1String(tabela)},
                            {QStringLiteral("PC"), QLatin1String(coluna)},
                            {QStringLiteral("PD"), QLatin1String(dominio)}})
                .vazio();
}

// Shift openings: the control and the opening number are 15-digit texts the coupons and cash
// movements carry as written, leading zeros included.
void turnos(Esquema &e)
{
    e.tabela(QStringLiteral("MVTURNO"), QStringLiteral("CODEMPRESA VARCHAR2"),
             {{"NUMORD", "VARCHAR20"}, {"CONTROLE", "VARCHAR20"}});
    if (tipoDaColuna(e, "MVTURNO", "CONTROLE", "INTEIRO"))
        e.executar(QStringLiteral("ALTER TABLE MVTURNO ALTER CONTROLE TYPE VARCHAR20"));
    e.indice(QStringLiteral("MVTURNO_ABERTOS"), QStringLiteral("MVTURNO"),
             QStringLiteral("CODEMPRESA, STATUS, DTMOVIMENTO"));
    e.indice(QStringLiteral("MVTURNO_CONTROLE"), QStringLiteral("MVTURNO"), QStringLiteral("CONTROLE"));
}

// Pump dispensings. The attendant's loyalty code is kept as a plain column: the salespeople steps
// dropped VENDEND.CODFID, so there is nothing left for a reference to point at.
void abastecimentos(Esquema &e)
{
    e.tabela(QStringLiteral("MVABAST"), QStringLiteral("DATA DATA"),
             {{"HORA", "VARCHAR8"},
              {"CODBICO", "VARCHAR5"},
              {"LITRAGEM", "NUMERICO"},
              {"EMITIDO", "VARCHAR1"},
              {"NUMNF", "VARCHAR8"},
              {"SERIE", "VARCHAR2"},
              {"CONTROLE", "VARCHAR20"},
              {"PDV", "VARCHAR4"},
              {"CUPOM", "VARCHAR6"},
              {"DATAAFERICAO", "DATA"},
              {"HORAAFERICAO", "VARCHAR8"},
              {"USUARIOAFERICAO", "VARCHAR10"},
              {"ID", "INTEIRO"},
              {"SEQUENCIA", "INTEIRO"},
              {"ENCERRANTEFINAL", "NUMERICO"},
              {"CODFID", "VARCHAR(16)"}});
    e.indice(QStringLiteral("MVABAST_IDX2"), QStringLiteral("MVABAST"), QStringLiteral("PDV, CUPOM"));
    e.indice(QStringLiteral("IDX_MVABAST1"), QStringLiteral("MVABAST"), QStringLiteral("EMITIDO"));
    e.indice(QStringLiteral("IDX_MVABAST2"), QStringLiteral("MVABAST"),
             QStringLiteral("CODBICO, DATA, HORA"));
    // The calibration litres of a closing are read by control.
    e.indice(QStringLiteral("MVABAST_CONTROLE"), QStringLiteral("MVABAST"), QStringLiteral("CONTROLE"));
}

// Coupons and their items as the fiscal-printer front end writes them.
void cupons(Esquema &e)
{
    e.tabela(QStringLiteral("ENCERRA"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, PDV VARCHAR4 NOT NULL, CUPOM VARCHAR6 NOT NULL, "
                            "CONSTRAINT PK_ENCERRA PRIMARY KEY (CODEMPRESA, PDV, CUPOM)"),
             {{"MAQUINA", "VARCHAR4"},
              {"DT_MOVIMENTO", "DATA"},
              {"CODTURNO", "VARCHAR2"},
              {"CODCLIENTE", "VARCHAR8"},
              {"CODVENDEDOR", "VARCHAR4"},
              {"CODPRAZO", "VARCHAR3"},
              {"CONTROLE", "VARCHAR20"},
              {"CONTROLEANTERIOR", "VARCHAR20"},
              {"CANCELADO", "VARCHAR1"},
              {"VLRDINHEIRO", "NUMERICO"},
              {"VLRTROCO", "NUMERICO"},
              {"CONSUMOPROPRIO", "NUMERICO", "0"},
              {"VLRCARTAO", "NUMERICO"},
              {"VLRCHEQUE", "NUMERICO"},
              {"VLRTROCOCH", "NUMERICO"},
              {"VLRCHPREDATADO", "NUMERICO"},
              {"VLRTROCOCHPREDATADO", "NUMERICO"},
              {"VLRRECEBER", "NUMERICO"},
              {"VLRTICKET", "NUMERICO"},
              {"VLRCONVENIO", "NUMERICO"},
              {"VLRCARTAFRETE", "NUMERICO"},
              {"VLRCTF", "NUMERICO"},
              {"VLRCREDITO", "NUMERICO"},
              {"VLRDESCONTO", "NUMERICO"},
              {"VLRACRESCIMO", "NUMERICO"},
              {"VLRCHTROCO", "NUMERICO"},
              {"OBSERVACAO", "VARCHAR100"},
              {"CONVENIO", "VARCHAR4"},
              {"NUMCARTAO", "VARCHAR20"},
              {"CCF", "VARCHAR6"},
              {"CODDAV", "VARCHAR20"},
              {"PLACA", "VARCHAR8"},
              {"KM", "INTEIRO"},
              {"AUTORIZACAO", "VARCHAR20"}});
    e.indice(QStringLiteral("ENCERRA_CONTROLE"), QStringLiteral("ENCERRA"),
             QStringLiteral("CODEMPRESA, CONTROLE"));
    e.indice(QStringLiteral("ENCERRA_CONTROLEANTERIOR"), QStringLiteral("ENCERRA"),
             QStringLiteral("CONTROLEANTERIOR"));
    e.indice(QStringLiteral("ENCERRA_TURNO"), QStringLiteral("ENCERRA"), QStringLiteral("CODTURNO"));

    e.tabela(
        QStringLiteral("VENDPDV"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, PDV VARCHAR4 NOT NULL, CUPOM VARCHAR6 NOT NULL, "
                       "ITEM INTEIRO NOT NULL, CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, "
                       "CONSTRAINT PK_VENDPDV PRIMARY KEY (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE)"),
        {{"CODCLIENTE", "VARCHAR8"},
         {"CODBICO", "VARCHAR5"},
         {"QUANTIDADE", "NUMERICO"},
         {"LITRAGEMBOMBA", "NUMERICO"},
         {"VLRUNIT", "NUMERICO"},
         {"VLRDESC", "NUMERICO"},
         {"TOTALITEM", "NUMERICO"},
         {"ALIQICMS", "NUMERICO"},
         {"HORAMOV", "VARCHAR8"},
         {"CANCELADO", "VARCHAR1"},
         {"QTDEVALEBRINDE", "INTEIRO"}});
    e.indice(QStringLiteral("VENDPDV_BICO"), QStringLiteral("VENDPDV"), QStringLiteral("CODBICO"));
    e.indice(QStringLiteral("VENDPDV_PRODUTO"), QStringLiteral("VENDPDV"),
             QStringLiteral("CODPROD, CODGRADE"));
}

// The attendants' cash movements during a shift, each tagged with the shift control.
void movimentosCaixa(Esquema &e)
{
    e.tabela(QStringLiteral("MVSANGSUPR"), QStringLiteral("CODEMPRESA VARCHAR2"),
             {{"CONTROLE", "VARCHAR20"},
              {"TIPOMOV", "VARCHAR2"},
              {"VLRMOV", "NUMERICO"},
              {"CONSIDERAR_NO_ENCERRANTE", "VARCHAR1", "'S'"}});
    e.indice(QStringLiteral("MVSANGSUPR_CONTROLE"), QStringLiteral("MVSANGSUPR"),
             QStringLiteral("CONTROLE, TIPOMOV"));

    e.tabela(
        QStringLiteral("MVLANCVALE"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CONTROLE VARCHAR20 NOT NULL, CODVENDEDOR VARCHAR4 NOT "
                       "NULL, CODDOCTO VARCHAR15 NOT NULL, CONSTRAINT PK_MVLANCVALE PRIMARY KEY "
                       "(CODEMPRESA, CONTROLE, CODVENDEDOR, CODDOCTO)"),
        {{"CODCLIENTE", "VARCHAR8"},
         {"DTMOVIMENTO", "DATA"},
         {"MAQUINA", "VARCHAR4"},
         {"VALOR", "NUMERICO"},
         {"CODTURNO", "VARCHAR2"}});
    e.indice(QStringLiteral("MVLANCVALE_CONTROLE"), QStringLiteral("MVLANCVALE"), QStringLiteral("CONTROLE"));

    e.tabela(QStringLiteral("MVLANCDESP"), QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL"),
             {{"CONTROLE", "VARCHAR20"},
              {"CODVENDEDOR", "VARCHAR4"},
              {"NUMORD", "VARCHAR20"},
              {"CONTACX", "VARCHAR7"},
              {"HISTORICO", "VARCHAR50"},
              {"DTMOVIMENTO", "DATA"},
              {"CODFORMA", "VARCHAR2"},
              {"MAQUINA", "VARCHAR4"},
              {"VALOR", "NUMERICO"},
              {"CODTURNO", "VARCHAR2"},
              {"VLRDINHEIRO", "NUMERICO"},
              {"VLRCHTROCO", "NUMERICO"}});
    e.indice(QStringLiteral("MVLANCDESP_CONTROLE"), QStringLiteral("MVLANCDESP"), QStringLiteral("CONTROLE"));

    e.tabela(
        QStringLiteral("MVLANCREC"),
        QStringLiteral("CODEMPRESA CHAR2 NOT NULL, CONTROLE VARCHAR20 NOT NULL, CODVENDEDOR CHAR4 NOT NULL, "
                       "CODDOCTO CHAR15 NOT NULL, CONSTRAINT PK_MVLANCREC PRIMARY KEY "
                       "(CODEMPRESA, CONTROLE, CODVENDEDOR, CODDOCTO)"),
        {{"TIPODOCTO", "VARCHAR2"},
         {"CODCLIENTE", "VARCHAR8"},
         {"DTMOVIMENTO", "DATA"},
         {"MAQUINA", "VARCHAR4"},
         {"VALOR", "NUMERICO"},
         {"FORPGTO", "VARCHAR2"},
         {"CODTURNO", "VARCHAR2"},
         {"BXARECEBER", "VARCHAR1"},
         {"VLRJUROS", "NUMERICO"},
         {"VLRCHEQUE", "NUMERICO"},
         {"VLRCHEQUEPREDATADO", "NUMERICO"},
         {"VLRCARTAFRETE", "NUMERICO"},
         {"VLRCARTAO", "NUMERICO"},
         {"VLRDINHEIRO", "NUMERICO"},
         {"VLRTROCO", "NUMERICO"},
         {"VLRCHEQUETROCO", "NUMERICO"},
         {"VLRDESCONTO", "NUMERICO"}});
    e.indice(QStringLiteral("MVLANCREC_CONTROLE"), QStringLiteral("MVLANCREC"), QStringLiteral("CONTROLE"));

    e.tabela(
        QStringLiteral("MVLANCTROCPGTO"),
        QStringLiteral("CODEMPRESA CHAR2 NOT NULL, CONTROLE VARCHAR20 NOT NULL, NUMORD VARCHAR20 NOT NULL, "
                       "CONSTRAINT PK_MVLANCTROCPGTO PRIMARY KEY (CODEMPRESA, CONTROLE, NUMORD)"),
        {{"CODCLIENTE", "VARCHAR8"},
         {"DTMOVIMENTO", "DATA"},
         {"VLRTROCA", "NUMERICO"},
         {"VLRCHEQUE", "NUMERICO"},
         {"VLRCHEQUEPREDATADO", "NUMERICO"},
         {"VLRCARTAO", "NUMERICO"},
         {"VLRCARTAFRETE", "NUMERICO"},
         {"VLRDINHEIRO", "NUMERICO"},
         {"VLRCHEQUETROCO", "NUMERICO"},
         {"NUMDOCCARTAFRETE", "VARCHAR10"},
         {"VALORCARTAFRETE", "NUMERICO"},
         {"NOMEFUNCCARTAFRETE", "VARCHAR60"},
         {"TRANSPORTADORA", "VARCHAR60"},
         {"DATACADCARTAFRETE", "DATA"}});
    e.indice(QStringLiteral("MVLANCTROCPGTO_CONTROLE"), QStringLiteral("MVLANCTROCPGTO"),
             QStringLiteral("CONTROLE"));
}

// Automatic totaliser readings (CODTURNO holds the opening's control) and freight letters.
void leiturasECartas(Esquema &e)
{
    e.tabela(QStringLiteral("MVENCERRANTES"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODTURNO VARCHAR20 NOT NULL, CODBICO VARCHAR5 NOT "
                            "NULL, CONSTRAINT PK_MVENC PRIMARY KEY (CODEMPRESA, CODTURNO, CODBICO)"),
             {{"ENCERRANTEINI", "NUMERICO"},
              {"ENCERRANTEFIM", "NUMERICO"},
              {"SAIDA", "NUMERICO"},
              {"DATALEITURA", "DATA"},
              {"HORALEITURA", "VARCHAR8"}});
    e.tabela(
        QStringLiteral("MVCARTAFRETE"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, NUMDOCUMENTO VARCHAR10 NOT NULL, CODCLIENTE VARCHAR8 "
                       "NOT NULL, CONSTRAINT PK_CARTAFRETE01 PRIMARY KEY (CODEMPRESA, NUMDOCUMENTO, "
                       "CODCLIENTE)"),
        {{"TRANSPORTADORA", "VARCHAR60"},
         {"DTMOVIMENTO", "DATA"},
         {"PDV", "VARCHAR4"},
         {"CUPOM", "VARCHAR6"},
         {"VLRCARTAFRETE", "NUMERICO"},
         {"VLRUTILIZADO", "NUMERICO"},
         {"NOMEFUNCCLIE", "VARCHAR60"},
         {"NUMDOCORIG", "VARCHAR20"}});
    e.indice(QStringLiteral("MVCARTAFRETE_ORIGEM"), QStringLiteral("MVCARTAFRETE"),
             QStringLiteral("CODEMPRESA, NUMDOCORIG"));
}

// What the closing reads of the tables other areas own: the counter orders' payment breakdown,
// customers' cheques and change cheques.
void tabelasLidas(Esquema &e)
{
    e.tabela(
        QStringLiteral("ENCEFAT"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, TIPOPEDIDO VARCHAR2 NOT NULL, CODPEDIDO VARCHAR8 NOT "
                       "NULL, CODCLIENTE VARCHAR8 NOT NULL, CONSTRAINT PK_ENCEFAT PRIMARY KEY "
                       "(CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE)"),
        {{"CODVENDEDOR", "VARCHAR4"},
         {"CONTROLE", "VARCHAR20"},
         {"VLRDINHEIRO", "NUMERICO"},
         {"VLRTROCO", "NUMERICO"},
         {"VLRCARTAO", "NUMERICO"},
         {"VLRCONVENIO", "NUMERICO"},
         {"VLRCHEQUE", "NUMERICO"},
         {"VLRCHPREDATADO", "NUMERICO"},
         {"VLRCTF", "NUMERICO"},
         {"VLRCHTROCO", "NUMERICO"},
         {"VLRRECEBER", "NUMERICO"}});
    e.indice(QStringLiteral("ENCEFAT_CONTROLE"), QStringLiteral("ENCEFAT"),
             QStringLiteral("CONTROLE, CODVENDEDOR"));
    e.campos(QStringLiteral("PRETERC"), {{"NUMDOCORIG", "VARCHAR20"}});
    e.indice(QStringLiteral("PRETERC_NUMDOCORIG"), QStringLiteral("PRETERC"),
             QStringLiteral("CODEMPRESA, NUMDOCORIG"));
    e.tabela(
        QStringLiteral("CHEQUETROCO"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODBANCO VARCHAR4 NOT NULL, CODAGENCIA VARCHAR5 NOT "
                       "NULL, CONTA VARCHAR15 NOT NULL, NUMCHEQUE VARCHAR10 NOT NULL, CONSTRAINT "
                       "PK_CHEQUETROCO PRIMARY KEY (CODEMPRESA, CODBANCO, CODAGENCIA, CONTA, NUMCHEQUE)"),
        {{"VENCIMENTO", "DATA"},
         {"VLRCHEQUE", "NUMERICO"},
         {"CONTROLE", "VARCHAR20"},
         {"PDV", "VARCHAR4"},
         {"CUPOM", "VARCHAR6"}});
    e.indice(QStringLiteral("CHEQUETROCO_CONTROLE"), QStringLiteral("CHEQUETROCO"),
             QStringLiteral("CONTROLE"));
}

} // namespace

std::vector<Passo> passosPostoMovimento()
{
    return {
        {QStringLiteral("PostoMovimento_ParametrosPosto"), parametrosPosto},
        {QStringLiteral("PostoMovimento_Turnos"), turnos},
        {QStringLiteral("PostoMovimento_Abastecimentos"), abastecimentos},
        {QStringLiteral("PostoMovimento_Cupons"), cupons},
        {QStringLiteral("PostoMovimento_MovimentosCaixa"), movimentosCaixa},
        {QStringLiteral("PostoMovimento_LeiturasECartas"), leiturasECartas},
        {QStringLiteral("PostoMovimento_TabelasLidas"), tabelasLidas},
        // The charts and the coupon rebuild read a period: without it they read every coupon the
        // branch ever had.
        {QStringLiteral("PostoMovimento_IndiceCuponsData"),
         [](Esquema &e) {
             e.indice(QStringLiteral("ENCERRA_DATA"), QStringLiteral("ENCERRA"),
                      QStringLiteral("CODEMPRESA, DT_MOVIMENTO"));
         }},
        // The change cheques' register: when a sheet was registered and whether it was issued; a
        // cheque is refused when the branch holds a pre-dated one of the same sheet.
        {QStringLiteral("PostoMovimento_ChequesTroco"),
         [](Esquema &e) {
             e.campos(QStringLiteral("CHEQUETROCO"),
                      {{"DTCADASTRO", "DATA"}, {"EMITIDO", "VARCHAR1"}, {"CODTURNO", "VARCHAR2"}});
             e.tabela(
                 QStringLiteral("PREDATA"),
                 QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODBANCO VARCHAR4, CODAGEN VARCHAR5, CONTA "
                                "VARCHAR15, NUMCHEQUE VARCHAR10"));
             e.indice(QStringLiteral("PREDATA_CHEQUE"), QStringLiteral("PREDATA"),
                      QStringLiteral("CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE"));
         }},
        // The fuel quality analyses of a delivery: the receipt, numbered across the branches, and one
        // item per product received.
        {QStringLiteral("PostoMovimento_AnalisesCombustivel"),
         [](Esquema &e) {
             e.tabela(
                 QStringLiteral("ANALISC"),
                 QStringLiteral("NFRECBE VARCHAR8 NOT NULL, CONSTRAINT PK_ANALISC PRIMARY KEY (NFRECBE)"),
                 {{"CODEMPRESA", "VARCHAR2"}, {"EMISREC", "DATA"}});
             e.indice(QStringLiteral("ANALISC_EMPRESA"), QStringLiteral("ANALISC"),
                      QStringLiteral("CODEMPRESA, EMISREC"));
             e.tabela(
                 QStringLiteral("ANALISI"),
                 QStringLiteral("NFRECBE VARCHAR8 NOT NULL, CODPROD VARCHAR6 NOT NULL, CONSTRAINT PK_ANALISI "
                                "PRIMARY KEY (NFRECBE, CODPROD)"),
                 {{"CODEMPRESA", "VARCHAR2"},
                  {"NFPROD", "VARCHAR8"},
                  {"VOLPROD", "NUMERICO"},
                  {"COLETA", "VARCHAR20"},
                  {"LACRE", "VARCHAR20"},
                  {"CODFORNEC", "VARCHAR6"},
                  {"CODTRANSP", "VARCHAR4"},
                  {"PLACA", "VARCHAR7"},
                  {"MOTORISTA", "VARCHAR30"},
                  {"RGMOTORISTA", "VARCHAR18"},
                  {"ANALISTA", "VARCHAR30"},
                  {"RESPRECEBE", "VARCHAR30"},
                  {"ASPECTO", "VARCHAR15"},
                  {"CORPRODUTO", "VARCHAR10"},
                  {"DENSIDADE", "VARCHAR10"},
                  {"MASSA", "VARCHAR10"},
                  {"TEORGASOL", "VARCHAR10"},
                  {"TEORAEHC", "VARCHAR10"}});
         }},
        // The centralised cash: the accounts of each kind of receipt and payment, and the amounts
        // typed for a day, both per branch.
        {QStringLiteral("PostoMovimento_CaixaCentralizado"),
         [](Esquema &e) {
             e.tabela(QStringLiteral("CXCENTRALIZADO"),
                      QStringLiteral(
                          "CODEMPRESA VARCHAR2 NOT NULL, CODFUNC INTEIRO NOT NULL, CODCONTEUDO INTEIRO "
                          "NOT NULL, CONTACX VARCHAR7 NOT NULL, CONSTRAINT PK_CXCENTRALIZADO PRIMARY KEY "
                          "(CODEMPRESA, CODFUNC, CODCONTEUDO, CONTACX)"));
             e.tabela(QStringLiteral("MVCXCENTRALIZADO"),
                      QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, DATAMOV DATA NOT NULL, CONSTRAINT "
                                     "PK_MVCXCENTRALIZADO PRIMARY KEY (CODEMPRESA, DATAMOV)"),
                      {{"VLRDINHABERT", "NUMERICO", "0"},
                       {"VLRCHEQABERT", "NUMERICO", "0"},
                       {"VLRDEPCREDITO", "NUMERICO", "0"},
                       {"VLRDEPDEBITO", "NUMERICO", "0"},
                       {"VLRDINHFECH", "NUMERICO", "0"},
                       {"VLRCHEQFECH", "NUMERICO", "0"},
                       {"VLRVALFRETES", "NUMERICO", "0"}});
         }},
        // The change cheques' key under the name the register gives it, whatever name it had.
        {QStringLiteral("PostoMovimento_ChaveChequeTroco"), chaveChequeTroco},
    };
}

} // namespace dbupdate
