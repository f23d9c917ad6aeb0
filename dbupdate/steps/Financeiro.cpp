#include "dbupdate/Passos.h"

#include <stdexcept>

namespace dbupdate {

namespace {

void condicoesPagamento(Esquema &e)
{
    e.tabela(QStringLiteral("CONDPAG"),
             QStringLiteral("CODPRAZO VARCHAR3 NOT NULL, CONSTRAINT PK_CONDPAG PRIMARY KEY (CODPRAZO)"),
             {{"DESCRICAO", "VARCHAR20"},
              {"DESCPRIVENC", "VARCHAR15"},
              {"CODFORMA", "VARCHAR2"},
              {"AUMENTOPRECO1", "NUMERICO"},
              {"PERCAUTORIZADO", "NUMERICO"},
              {"PERCPERDA", "NUMERICO"},
              {"TXEMISSAOBOLETO", "NUMERICO"},
              {"GERALANCCH", "VARCHAR1"},
              {"MUDAPRAZOMEDIO", "VARCHAR1"},
              {"UTILIZACONVENIO", "VARCHAR1"},
              {"GERARCXATOTAL", "VARCHAR1"},
              {"LIBCREDITO", "VARCHAR1"},
              {"TIPOVENDA", "INTEIRO"},
              {"TIPOINTEGRACAO", "INTEIRO"},
              {"DIASCOMPENSACAO", "INTEIRO"},
              {"CONTACX", "VARCHAR7"},
              {"CODBANCO", "VARCHAR4"},
              {"CODAGEN", "VARCHAR5"},
              {"CONTA", "VARCHAR15"}});
    // Readers add PRAZO1..PRAZO13 in one expression: a null would make the whole sum null.
    for (int k = 8; k <= 13; ++k)
        e.campo(QStringLiteral("CONDPAG"), QStringLiteral("PRAZO%1").arg(k), QStringLiteral("INTEIRO"),
                QStringLiteral("0"));
    e.indice(QStringLiteral("CONDPAG2"), QStringLiteral("CONDPAG"), QStringLiteral("DESCRICAO"));

    // Lookups of the terms register (payment forms come from the company registers); their owners add
    // the rest.
    e.tabela(QStringLiteral("BANCOS"),
             QStringLiteral("CODBANCO VARCHAR4 NOT NULL, CONSTRAINT PK_BANCOS PRIMARY KEY (CODBANCO)"),
             {{"NOMEBANCO", "VARCHAR40"}});
    e.tabela(QStringLiteral("AGENCIA"),
             QStringLiteral("CODBANCO VARCHAR4 NOT NULL, CODAGEN VARCHAR5 NOT NULL, "
                            "CONSTRAINT PK_AGENCIA PRIMARY KEY (CODBANCO, CODAGEN)"),
             {{"NOMEAGEN", "VARCHAR40"}});
    e.tabela(
        QStringLiteral("CONTAS"),
        QStringLiteral("CODBANCO VARCHAR4 NOT NULL, CODAGEN VARCHAR5 NOT NULL, CONTA VARCHAR15 NOT NULL, "
                       "CONSTRAINT PK_CONTAS PRIMARY KEY (CODBANCO, CODAGEN, CONTA)"),
        {{"CODEMPRESA", "VARCHAR2"}});
    e.tabela(QStringLiteral("PCONTAS"),
             QStringLiteral("CONTACX VARCHAR7 NOT NULL, CONSTRAINT PK_PCONTAS PRIMARY KEY (CONTACX)"),
             {{"DESCRICAO", "VARCHAR40"}, {"DC", "VARCHAR1"}});
}

void titulosReceber(Esquema &e)
{
    e.campos(QStringLiteral("DOCUREC"), {{"DT_VENDA", "DATA"},
                                         {"VALORVENDA", "NUMERICO"},
                                         {"COMISSAO", "NUMERICO"},
                                         {"EMITIUBOLETA", "VARCHAR1"},
                                         {"SIST_MANU", "VARCHAR1"},
                                         {"OBSERVACAO", "VARCHAR50"},
                                         {"TXANTECIP", "NUMERICO"},
                                         {"DESPADIC", "NUMERICO"},
                                         {"NOMECLIENTE", "VARCHAR60"}});
    e.campos(QStringLiteral("MOVIREC"), {{"CODBANCOPGTO", "VARCHAR4"},
                                         {"NOMEBANCOPGTO", "VARCHAR30"},
                                         {"NUMDOCPGTO", "VARCHAR15"},
                                         {"CONTAPGTO", "VARCHAR15"},
                                         {"CODAGENPGTO", "VARCHAR5"},
                                         {"CODFORMAPGTO", "VARCHAR2"},
                                         {"CONTACXA", "VARCHAR7"},
                                         {"SIST_MANU", "VARCHAR1"},
                                         {"CODBANCOANT", "VARCHAR4"},
                                         {"CODCARTAT", "VARCHAR3"},
                                         {"CODEMPRESAMOV", "VARCHAR2"},
                                         {"ORDEMLIQRECEBER", "INTEIRO"}});
    e.indice(QStringLiteral("MOVIREC_NUMORD"), QStringLiteral("MOVIREC"), QStringLiteral("NUMORD"));
    e.campos(QStringLiteral("PARAREC"), {{"OPENTDOCREC", "VARCHAR3"}});
}

void titulosPagar(Esquema &e)
{
    e.tabela(QStringLiteral("DOCUPAG"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, TIPODOCTO VARCHAR2 NOT NULL, "
                            "CODDOCTO VARCHAR15 NOT NULL, CODFORNEC VARCHAR8 NOT NULL, "
                            "CONSTRAINT PK_DOCUPAG PRIMARY KEY (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC)"),
             {{"DT_EMISSAO", "DATA"},
              {"DT_VENCIMENTO", "DATA"},
              {"DT_ENTRADA", "DATA"},
              {"VALORDOCTO", "NUMERICO"},
              {"SITUACAO", "VARCHAR1"},
              {"JUROSMULTA", "NUMERICO"},
              {"VALORDESC", "NUMERICO"},
              {"VALORPAGO", "NUMERICO"},
              {"CODOPER", "VARCHAR3"},
              {"NUMORD", "VARCHAR12"},
              {"CODMOEDA", "VARCHAR3"},
              {"ORDEM", "VARCHAR1"},
              {"CONTACXA", "VARCHAR7"},
              {"HISTORICO", "VARCHAR60"},
              {"CENTROCUSTO", "VARCHAR10"},
              {"CODPROJ", "INTEIRO"},
              {"DOCTOFORNEC", "VARCHAR15"}});
    e.indice(QStringLiteral("DOCUPAG_NUMORD"), QStringLiteral("DOCUPAG"), QStringLiteral("NUMORD"));
    e.tabela(QStringLiteral("MOVIPAG"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, TIPODOCTO VARCHAR2 NOT NULL, "
                            "CODDOCTO VARCHAR15 NOT NULL, CODFORNEC VARCHAR8 NOT NULL, "
                            "NUMORD VARCHAR12 NOT NULL, TIPOMOV VARCHAR1 NOT NULL, "
                            "CONSTRAINT PK_MOVIPAG PRIMARY KEY (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, "
                            "NUMORD, TIPOMOV)"),
             {{"DT_MOVIMENTO", "DATA"},
              {"DT_VENCIMENTO", "DATA"},
              {"VALORMOV", "NUMERICO"},
              {"USUARIO", "VARCHAR10"},
              {"CODOPER", "VARCHAR3"},
              {"DATAHORA", "VARCHAR12"},
              {"CONTACXA", "VARCHAR7"},
              {"NUMDOCPGTO", "VARCHAR15"},
              {"CODBANCOPGTO", "VARCHAR4"},
              {"CODAGENPGTO", "VARCHAR5"},
              {"CONTAPGTO", "VARCHAR15"},
              {"SIST_MANU", "VARCHAR1"},
              {"CODFORMAPGTO", "VARCHAR2"},
              {"ESTORNADO", "VARCHAR1"},
              {"OBSERVACAO", "VARCHAR100"}});
    // Payables parameters: a single row.
    e.tabela(QStringLiteral("PARAPAG"), QStringLiteral("OPENTDOCPAGAR VARCHAR3"),
             {{"PEDDTENTRADA", "VARCHAR1"}});
}

// What the receivables and payables writer reads of the other areas' tables.
void leiturasDoGerador(Esquema &e)
{
    e.campos(QStringLiteral("CDOPERC"), {{"GERAREC", "VARCHAR1"}, {"GERAPAGAR", "VARCHAR1"}});
    e.campos(QStringLiteral("PARACAD"), {{"LIQUIDARDOCAVISTAREC", "VARCHAR1"},
                                         {"LIQUIDARDOCAVISTAPAGAR", "VARCHAR1"},
                                         {"HABILITACAMPOSINTEGCONDPAG", "VARCHAR1"}});
    e.campos(QStringLiteral("PARAFAT"), {{"CARTCARTAO", "VARCHAR3"}, {"TPDOCPDVCART", "VARCHAR2"}});
    e.tabela(QStringLiteral("CARTCON"),
             QStringLiteral("CODIGO VARCHAR4 NOT NULL, CONSTRAINT PK_CARTCON PRIMARY KEY (CODIGO)"),
             {{"CODCLIENTE", "VARCHAR8"},
              {"CODPRAZO", "VARCHAR3"},
              {"PERCDESC", "NUMERICO"},
              {"DIASCOMPENSACAO", "INTEIRO"},
              {"DIAVENCIMENTO", "INTEIRO"}});
    e.tabela(QStringLiteral("FINANCEIRA"),
             QStringLiteral(
                 "CODFINANCEIRA VARCHAR4 NOT NULL, CONSTRAINT PK_FINANCEIRA PRIMARY KEY (CODFINANCEIRA)"),
             {{"CODCLIENTE", "VARCHAR8"},
              {"CONTACXFINANC", "VARCHAR7"},
              {"DIASCOMPENSACAO", "INTEIRO"},
              {"CODPRAZO", "VARCHAR3"},
              {"GERAREC", "VARCHAR1"},
              {"CODEMPRESAREC", "VARCHAR2"}});
    e.tabela(QStringLiteral("PLANOSFINANC"),
             QStringLiteral("CODFINANCEIRA VARCHAR4 NOT NULL, CODFORMAPGTO VARCHAR2 NOT NULL, "
                            "CODPLANO VARCHAR4 NOT NULL, CONSTRAINT PK_PLANOSFINANC PRIMARY KEY "
                            "(CODFINANCEIRA, CODFORMAPGTO, CODPLANO)"),
             {{"TAXARETENCAO", "NUMERICO"}, {"NUMPARC", "INTEIRO"}, {"ENTRADA", "VARCHAR1"}});
    // The typed instalments of an order: 24 pairs.
    e.tabela(QStringLiteral("PARCPEDC"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, TIPOPEDIDO VARCHAR2 NOT NULL, "
                            "CODPEDIDO VARCHAR8 NOT NULL, "
                            "CONSTRAINT PK_PARCPEDC PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, CODPEDIDO)"),
             {});
    for (int k = 1; k <= 24; ++k) {
        const QString n = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        e.campo(QStringLiteral("PARCPEDC"), QStringLiteral("VLRPARC") + n, QStringLiteral("NUMERICO"));
        e.campo(QStringLiteral("PARCPEDC"), QStringLiteral("VENCPARC") + n, QStringLiteral("DATA"));
    }
}

// The key of a receivable movement: a title's entry, payment or reversal within one operation.
const QString kChaveMoviRec = QStringLiteral("CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD");

// Before the key: a movement without an operation number gets the empty one, and a row written
// twice over (equal in every column) is kept once. The columns are the table's as the catalogue
// names them (an installation may have added its own), each quoted.
void moviRecSemDuplicados(db::Conexao &c)
{
    c.executar(QStringLiteral("UPDATE MOVIREC SET NUMORD = '' WHERE NUMORD IS NULL"));
    QStringList iguais;
    for (const db::Linha &l : c.consultar(QStringLiteral(
             "SELECT TRIM(RF.RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "
             "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'MOVIREC' AND "
             "F.RDB$FIELD_TYPE <> 261 AND F.RDB$COMPUTED_BLR IS NULL")))
        iguais
            << QStringLiteral("O.%1 IS NOT DISTINCT FROM M.%1").arg(identificadorCitado(l.texto(u"CAMPO")));
    c.executar(QStringLiteral("DELETE FROM MOVIREC M WHERE EXISTS (SELECT 1 FROM MOVIREC O WHERE "
                              "O.RDB$DB_KEY < M.RDB$DB_KEY AND %1)")
                   .arg(iguais.join(QStringLiteral(" AND "))));
}

void moviRecChave(Esquema &e)
{
    if (e.existeRestricao(QStringLiteral("PK_MOVIREC")))
        return;
    // Movements that differ but share a key are the installation's to sort out: nothing of
    // them is thrown away here.
    const db::Resultado conflitos = e.conexao().consultar(
        QStringLiteral("SELECT FIRST 5 %1, COUNT(*) AS N FROM MOVIREC GROUP BY %1 HAVING COUNT(*) > 1")
            .arg(kChaveMoviRec));
    if (!conflitos.vazio()) {
        QStringList chaves;
        for (const db::Linha &l : conflitos)
            chaves << QStringList{l.texto(u"CODEMPRESA"), l.texto(u"TIPODOCTO"), l.texto(u"CODDOCTO"),
                                  l.texto(u"CODCLIENTE"), l.texto(u"TIPOMOV"),   l.texto(u"NUMORD")}
                          .join(QLatin1Char('/'));
        throw std::runtime_error(
            QStringLiteral(
                "Há movimentos de contas a receber (MOVIREC) diferentes com a mesma chave (empresa/"
                "tipo/documento/cliente/movimento/operação): %1. Corrija-os e atualize a base de "
                "novo.")
                .arg(chaves.join(QStringLiteral("; ")))
                .toStdString());
    }
    e.executar(QStringLiteral("ALTER TABLE MOVIREC ALTER NUMORD SET NOT NULL"));
    e.chavePrimaria(QStringLiteral("MOVIREC"), QStringLiteral("PK_MOVIREC"), kChaveMoviRec);
}

// A sale's closing finds its titles by their origin while it holds the stock and order-number
// rows: without an index that read grows with every title ever written.
void titulosPorOrigem(Esquema &e)
{
    e.indice(QStringLiteral("DOCUREC_NUMDOCORIG"), QStringLiteral("DOCUREC"),
             QStringLiteral("CODEMPRESA, NUMDOCORIG"));
}

} // namespace

std::vector<Passo> passosFinanceiro()
{
    return {
        {QStringLiteral("Financeiro_CondicoesPagamento"), condicoesPagamento,
         [](db::Conexao &c) {
             // The cash term always exists: the register refuses to delete it.
             c.executarDireto(QStringLiteral(
                 "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1, PRAZO2, PRAZO3, PRAZO4, PRAZO5, PRAZO6, "
                 "PRAZO7, PERCENT1, PERCENT2, PERCENT3, PERCENT4, PERCENT5, PERCENT6, PERCENT7, "
                 "AUMENTOPRECO1, PERCPERDA, PERCAUTORIZADO, TXEMISSAOBOLETO) "
                 "SELECT '000', 'À VISTA', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 "
                 "FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM CONDPAG WHERE CODPRAZO = '000')"));
         }},
        {QStringLiteral("Financeiro_TitulosReceber"), titulosReceber},
        {QStringLiteral("Financeiro_TitulosPagar"), titulosPagar,
         [](db::Conexao &c) {
             Esquema::semeia(c, QStringLiteral("PARAPAG"), QStringLiteral("PEDDTENTRADA"),
                             QStringLiteral("'N'"));
         }},
        {QStringLiteral("Financeiro_LeiturasGerador"), leiturasDoGerador},
        {QStringLiteral("Financeiro_MoviRecSemDuplicados"), nullptr, moviRecSemDuplicados},
        {QStringLiteral("Financeiro_MoviRecChave"), moviRecChave},
        {QStringLiteral("Financeiro_TitulosPorOrigem"), titulosPorOrigem},
    };
}

} // namespace dbupdate
