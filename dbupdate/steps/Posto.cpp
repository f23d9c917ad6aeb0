#include "dbupdate/Passos.h"

namespace dbupdate {

// The station's registers: tanks, nozzles with their pump data and seals, shifts; and the columns
// of the front end's tables that their deletion checks read (the front end's steps add the rest).
std::vector<Passo> passosPosto()
{
    return {
        {QStringLiteral("Posto_Tanques"),
         [](Esquema &e) {
             e.tabela("TANQUES",
                      "CODEMPRESA VARCHAR2 NOT NULL, CODTANQUE VARCHAR5 NOT NULL, "
                      "CONSTRAINT PK_TANQUES PRIMARY KEY (CODEMPRESA, CODTANQUE)",
                      {{"DESCRICAO", "VARCHAR30"},
                       {"ATIVO", "VARCHAR1"},
                       {"NUMBICOS", "INTEIRO"},
                       {"CODPROD", "VARCHAR6"},
                       {"CAPACIDADE", "NUMERICO"},
                       {"LTMAXIMO", "NUMERICO"},
                       {"LTMINIMO", "NUMERICO"},
                       {"DIAMETRO", "NUMERICO"},
                       {"COMPRIMENTO", "NUMERICO"},
                       {"CODTABSEF", "VARCHAR20"}});
         }},
        {QStringLiteral("Posto_Bombas"),
         [](Esquema &e) {
             e.tabela("BOMBAS",
                      "CODEMPRESA VARCHAR2 NOT NULL, CODBICO VARCHAR5 NOT NULL, "
                      "CONSTRAINT PK_BOMBAS PRIMARY KEY (CODEMPRESA, CODBICO)",
                      {{"CODTANQUE", "VARCHAR5"},
                       {"DESCRICAO", "VARCHAR30"},
                       {"ATIVO", "VARCHAR1"},
                       {"PRECOVENDA", "NUMERICO"},
                       {"PRECOPISTA", "NUMERICO"},
                       {"PRECODIFERENCIADO", "VARCHAR1"},
                       {"VIRABOMBA", "NUMERICO"},
                       {"CODCONCENTRADOR", "VARCHAR3"},
                       {"ENCERRANTEINI", "NUMERICO"},
                       {"JAENCERROU", "INTEIRO", "0"},
                       {"CODPRODORIG", "VARCHAR6"}});
         }},
        {QStringLiteral("Posto_BombasStatusBico"),
         [](Esquema &e) {
             e.campos(QStringLiteral("BOMBAS"), {{"STATUSBICO", "VARCHAR1"}});
         }},
        {QStringLiteral("Posto_BombasIndices"),
         [](Esquema &e) {
             e.indice(QStringLiteral("BOMBAS_IDX1"), QStringLiteral("BOMBAS"), QStringLiteral("CODBICO"));
             e.indice(QStringLiteral("BOMBAS_IDX2"), QStringLiteral("BOMBAS"),
                      QStringLiteral("CODCONCENTRADOR"));
         }},
        // Older rows kept one or two digits; the concentrator is addressed by three.
        {QStringLiteral("Posto_BombasConcentrador3Digitos"), [](Esquema &) {},
         [](db::Conexao &c) {
             c.executar(
                 QStringLiteral("UPDATE BOMBAS SET CODCONCENTRADOR = LPAD(TRIM(CODCONCENTRADOR), 3, '0') "
                                "WHERE CHAR_LENGTH(TRIM(CODCONCENTRADOR)) BETWEEN 1 AND 2"));
         }},
        {QStringLiteral("Posto_BombasDadosBomba"),
         [](Esquema &e) {
             e.tabela(QStringLiteral("BOMBAS_C"),
                      QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODBOMBA VARCHAR2 NOT NULL, "
                                     "NUMSERIE VARCHAR60 NOT NULL, NOMEFABRICANTE VARCHAR60 NOT NULL, "
                                     "MODELO VARCHAR60 NOT NULL, TIPOMEDICAO INTEIRO NOT NULL, "
                                     "CONSTRAINT PK_BOMBAS_C PRIMARY KEY (CODEMPRESA, CODBOMBA)"));
         }},
        {QStringLiteral("Posto_BombasLacre"),
         [](Esquema &e) {
             e.tabela(QStringLiteral("BOMBAS_LACRE"),
                      QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODBOMBA VARCHAR2 NOT NULL, "
                                     "NUMERO_LACRE VARCHAR20 NOT NULL, DATA DATA NOT NULL, "
                                     "CONSTRAINT PK_BOMBAS_LACRE PRIMARY KEY (CODEMPRESA, CODBOMBA, "
                                     "NUMERO_LACRE), "
                                     "CONSTRAINT FK_BOMBAS_LACRE_BOMBA FOREIGN KEY (CODEMPRESA, CODBOMBA) "
                                     "REFERENCES BOMBAS_C (CODEMPRESA, CODBOMBA)"));
         }},
        {QStringLiteral("Posto_Turnos"),
         [](Esquema &e) {
             e.tabela("TURNOS", "CODTURNO VARCHAR2 NOT NULL, CONSTRAINT PK_TURNOS PRIMARY KEY (CODTURNO)",
                      {{"DESCRICAO", "VARCHAR30"}});
         }},
        // What the deletion checks of tanks, nozzles and shifts read of the coupons, their items,
        // the openings and the measurements, under the keys those tables have.
        {QStringLiteral("Posto_ColunasLidasDosMovimentos"),
         [](Esquema &e) {
             e.tabela("ENCERRA",
                      "CODEMPRESA VARCHAR2 NOT NULL, PDV VARCHAR4 NOT NULL, CUPOM VARCHAR6 NOT NULL, "
                      "CONSTRAINT PK_ENCERRA PRIMARY KEY (CODEMPRESA, PDV, CUPOM)",
                      {{"CODTURNO", "VARCHAR2"}});
             e.tabela("VENDPDV",
                      "CODEMPRESA VARCHAR2 NOT NULL, PDV VARCHAR4 NOT NULL, CUPOM VARCHAR6 NOT NULL, "
                      "ITEM INTEIRO NOT NULL, CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, "
                      "CONSTRAINT PK_VENDPDV PRIMARY KEY (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE)",
                      {});
             e.tabela("MVTURNO", "CODEMPRESA VARCHAR2", {{"CODTURNO", "VARCHAR2"}, {"STATUS", "VARCHAR1"}});
             e.tabela("MEDFISICA",
                      "CODEMPRESA VARCHAR2 NOT NULL, CODTANQUE VARCHAR5 NOT NULL, DTMEDICAO DATA NOT NULL, "
                      "CODTURNO VARCHAR2 NOT NULL, "
                      "CONSTRAINT PK_MEDFISICA PRIMARY KEY (CODEMPRESA, CODTANQUE, DTMEDICAO, CODTURNO)",
                      {});
         }},
    };
}

} // namespace dbupdate
