#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// One row per item of a stock in/out document; the document is the rows sharing branch, date,
// kind and number. Reports and the label printing may have created it with fewer columns.
void movimentos(Esquema &e)
{
    e.tabela(
        QStringLiteral("MVENTSAI"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, DT_MOVIMENTO DATA NOT NULL, TIPOMOV VARCHAR1 NOT NULL, "
                       "DOCUMENTO VARCHAR10 NOT NULL, CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, "
                       "CONSTRAINT PK_MVENTSAI PRIMARY KEY (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, "
                       "CODPROD, CODGRADE)"),
        {{"QUANTIDADE", "NUMERICO"}, {"VALORUNIT", "NUMERICO"}, {"TURNO", "VARCHAR2"}});
    // With serial control a number is looked up per branch and kind, without the date.
    e.indice(QStringLiteral("MVENTSAI_DOCUMENTO"), QStringLiteral("MVENTSAI"),
             QStringLiteral("CODEMPRESA, TIPOMOV, DOCUMENTO"));
}

// The settings of the documents: the accounts of the used-goods purchases and their reversal,
// and the PARAFAT switches the documents read.
void configuracoes(Esquema &e)
{
    e.campos(QStringLiteral("PARACXA"),
             {{"CONTACOMPRAUSADO", "VARCHAR7"}, {"CONTAESTORNOUSADO", "VARCHAR7"}});
    e.campos(QStringLiteral("PARAFAT"), {{"DECIMAISQTDEENT", "INTEIRO"},
                                         {"DECIMAISVLRENT", "INTEIRO"},
                                         {"CONTROLESERIE", "VARCHAR1"},
                                         {"CONTROLELOTE", "VARCHAR1"},
                                         {"BAIXAENTRADAPRODBAIXA", "VARCHAR1"},
                                         {"INFPCUSTOENTSAI", "VARCHAR1"},
                                         {"MUDADATAES", "VARCHAR1"},
                                         {"DT_MOVBLOQUEIO", "DATA"},
                                         {"ENTSAISOCOMPRAS", "VARCHAR1"},
                                         {"VALIDARESTOQUE", "VARCHAR1"},
                                         {"CHECAGRVESTENTSAI", "VARCHAR1"},
                                         {"TAMANHOSERIAL", "INTEIRO"}});
}

// One row per document number a save has used, per branch and kind: a new document's save locks
// its number's row first, so two workstations saving one number with different products (no
// item row in common) still wait for each other and the second reads the number taken.
void numeros(Esquema &e)
{
    e.tabela(
        QStringLiteral("NUMEROSENTSAI"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, TIPOMOV VARCHAR1 NOT NULL, DOCUMENTO VARCHAR10 NOT "
                       "NULL, CONSTRAINT PK_NUMEROSENTSAI PRIMARY KEY (CODEMPRESA, TIPOMOV, DOCUMENTO)"),
        {});
}

} // namespace

std::vector<Passo> passosEntradaSaida()
{
    return {
        {QStringLiteral("EntradaSaida_Movimentos"), movimentos},
        {QStringLiteral("EntradaSaida_Configuracoes"), configuracoes},
        {QStringLiteral("EntradaSaida_Numeros"), numeros},
    };
}

} // namespace dbupdate
