#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

void dominios(Esquema &e)
{
    e.dominio(QStringLiteral("CHAR5"), QStringLiteral("CHAR(5)"));
    e.dominio(QStringLiteral("VARCHAR24"), QStringLiteral("VARCHAR(24)"));
    e.dominio(QStringLiteral("VARCHAR128"), QStringLiteral("VARCHAR(128)"));
}

void chaveEstrangeira(Esquema &e, const QString &restricao, const QString &tabela, const QString &colunas,
                      const QString &referencia)
{
    if (!e.existeRestricao(restricao))
        e.executar(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (%3) REFERENCES %4")
                       .arg(tabela, restricao, colunas, referencia));
}

// The least the shop synchronisation needs: the child's data was saved, its replication mark is
// done with (as for a product without parent). An installation's own body is kept.
constexpr const char kReplicaFilhoPai[] = R"(CREATE PROCEDURE PECOM_REPLICA_FILHO_PAI (CODPROD VARCHAR(6))
AS
BEGIN
  UPDATE PRODUTO SET FLAG_REPLICACAO_ECOM = '' WHERE CODPROD = :CODPROD;
END)";

void produtosLoja(Esquema &e)
{
    dominios(e);
    e.campos(QStringLiteral("PRODUTO"), {{"CODPRODPAI", "VARCHAR6"}, {"FLAG_REPLICACAO_ECOM", "VARCHAR1"}});
    e.indice(QStringLiteral("PRODUTO_CODPRODPAI_IDX"), QStringLiteral("PRODUTO"),
             QStringLiteral("CODPRODPAI"));
    e.tabela(QStringLiteral("ECOM_PRODUTO"),
             QStringLiteral("CODPROD VARCHAR6 NOT NULL, CONSTRAINT PK_ECOM_PRODUTO PRIMARY KEY (CODPROD)"),
             {{"TITULOPROD", "VARCHAR128"},     {"MODELO", "VARCHAR50"},
              {"PESOPROD", "NUMERICO"},         {"PESOEMBALAGEMPROD", "NUMERICO"},
              {"ALTURAPROD", "NUMERICO"},       {"ALTURAEMBALAGEMPROD", "NUMERICO"},
              {"LARGURAPROD", "NUMERICO"},      {"LARGURAEMBALAGEMPROD", "NUMERICO"},
              {"PROFUNDIDADEPROD", "NUMERICO"}, {"PROFUNDIDADEEMBALAGEMPROD", "NUMERICO"},
              {"VOLTAGEM", "INTEIRO"},          {"DIASENTREGAPROD", "INTEIRO"},
              {"QTDEMAXPORVENDA", "INTEIRO"},   {"TIPOPRODWEB", "VARCHAR1"},
              {"PRESENTE", "VARCHAR1"},         {"DESCRICAOECOM", "BLOB50"},
              {"CARACTEECOM", "BLOB50"},        {"URLVIDEO", "BLOB50"},
              {"GARANTIA", "VARCHAR24"},        {"TAMANHOSKU", "VARCHAR50"},
              {"CORSKU", "VARCHAR50"},          {"VOLTAGEMSKU", "VARCHAR50"},
              {"MATERIALSKU", "VARCHAR50"},     {"FORMASKU", "VARCHAR50"},
              {"PESSOASSKU", "VARCHAR50"},      {"TECIDOSKU", "VARCHAR50"},
              {"ESTAMPASKU", "VARCHAR50"},      {"RITMOSKU", "VARCHAR50"},
              {"EMBALAGEMSKU", "VARCHAR50"},    {"STATUSINTEGRACAO", "VARCHAR1"},
              {"ATIVOECOM", "VARCHAR1"}});
    chaveEstrangeira(e, QStringLiteral("FK_ECOM_PRODUTO_PRODUTO"), QStringLiteral("ECOM_PRODUTO"),
                     QStringLiteral("CODPROD"), QStringLiteral("PRODUTO (CODPROD)"));
    e.tabela(QStringLiteral("ECOM_SINCRONIZACAO"),
             QStringLiteral("TABELA VARCHAR30 NOT NULL, CHAVE VARCHAR100 NOT NULL, "
                            "CONSTRAINT PK_ECOM_SINCRONIZACAO PRIMARY KEY (TABELA, CHAVE)"),
             {{"EXCLUSAO_REMOTA", "VARCHAR1", "'N'"}});
    if (!e.existeProcedimento(QStringLiteral("PECOM_REPLICA_FILHO_PAI")))
        e.psql(QString::fromUtf8(kReplicaFilhoPai));
}

void parametros(Esquema &e)
{
    e.tabela(QStringLiteral("PARAECOM"),
             QStringLiteral("PRODPAIFILHO VARCHAR1 DEFAULT 'N', UTILIZAECOM VARCHAR1 DEFAULT 'N', "
                            "FILIALSINCRONIZACAO VARCHAR2 DEFAULT '00'"),
             {{"PRODPAIFILHO", "VARCHAR1", "'N'"},
              {"UTILIZAECOM", "VARCHAR1", "'N'"},
              {"FILIALSINCRONIZACAO", "VARCHAR2", "'00'"},
              {"CODOPERDENTROESTADO", "VARCHAR3"},
              {"CODOPERFORAESTADO", "VARCHAR3"},
              {"CAMINHORAVEPEDIDO", "VARCHAR250"},
              {"GRUPOPRODNSINCRONIZAR", "VARCHAR100"}});
    // The card-administrator steps make CARTCON; the agreement's key is added here when theirs
    // ran before this table existed.
    e.tabela(QStringLiteral("CARTCON"),
             QStringLiteral("CODIGO VARCHAR4 NOT NULL, CONSTRAINT PK_CARTCON PRIMARY KEY (CODIGO)"), {});
    e.tabela(
        QStringLiteral("PARAECOM_CONVENIO"),
        QStringLiteral("OPERADORA INTEIRO NOT NULL, FORMAPGTO INTEIRO NOT NULL, CONVENIO CHAR4 NOT NULL, "
                       "CONSTRAINT PK_PARAECOM_CONVENIO PRIMARY KEY (OPERADORA, FORMAPGTO)"),
        {});
    chaveEstrangeira(e, QStringLiteral("FK_PARAECOM_CONVENIO_CARTCON"), QStringLiteral("PARAECOM_CONVENIO"),
                     QStringLiteral("CONVENIO"), QStringLiteral("CARTCON (CODIGO)"));
    e.tabela(QStringLiteral("PARAECOM_TIPOOPERACAO"),
             QStringLiteral("FORMAPGTO INTEIRO NOT NULL, CONSTRAINT PK_PARAECOM_TIPOOPERACAO PRIMARY KEY "
                            "(FORMAPGTO)"),
             {{"CODOPERDENTROESTADO", "VARCHAR3"}, {"CODOPERFORAESTADO", "VARCHAR3"}});
    e.tabela(
        QStringLiteral("PARAECOM_SERVICOENTREGA"),
        QStringLiteral("CODIGO INTEIRO NOT NULL, CONSTRAINT PK_PARAECOM_SERVICOENTREGA PRIMARY KEY (CODIGO)"),
        {{"DESCRICAO", "VARCHAR30"}});
}

void caracteristicasGrupo(Esquema &e)
{
    dominios(e);
    e.tabela(QStringLiteral("ECOM_CARACTGRUPO"),
             QStringLiteral("CODCARACTEGRUPO CHAR5 NOT NULL, CODGRUPO CHAR3 NOT NULL, "
                            "CONSTRAINT PK_ECOM_CARACTGRUPO PRIMARY KEY (CODCARACTEGRUPO)"),
             {{"NOMECARACTE", "VARCHAR24"},
              {"DESCCARACTE", "BLOB50"},
              {"OBRIGATORIO", "VARCHAR1", "'N'"},
              {"ATIVO", "VARCHAR1", "'S'"}});
    chaveEstrangeira(e, QStringLiteral("FK_ECOM_CARACTGRUPO_GRUPROD"), QStringLiteral("ECOM_CARACTGRUPO"),
                     QStringLiteral("CODGRUPO"), QStringLiteral("GRUPROD (CODGRUPO)"));
    e.tabela(
        QStringLiteral("ECOM_VALCARCTGRUPO"),
        QStringLiteral("CODVALORCARCTGRUPO CHAR8 NOT NULL, CODCARACTEGRUPO CHAR5 NOT NULL, "
                       "CONSTRAINT PK_ECOM_VALCARCTGRUPO PRIMARY KEY (CODVALORCARCTGRUPO, CODCARACTEGRUPO)"),
        {{"DESCRICAO", "VARCHAR128"}});
    e.tabela(
        QStringLiteral("ECOM_DADOSCARACTGRUPO"),
        QStringLiteral("CODCARACTEGRUPO CHAR5 NOT NULL, CODPROD CHAR6 NOT NULL, CODDADOCARACTEGRUPO CHAR8 "
                       "NOT NULL, DESCRICAO VARCHAR128 NOT NULL, CONSTRAINT PK_ECOM_DADOSCARACTGRUPO PRIMARY "
                       "KEY (CODCARACTEGRUPO, CODPROD, CODDADOCARACTEGRUPO)"),
        {{"ATIVO", "VARCHAR1"}});
    if (!e.existeRestricao(QStringLiteral("UNQ_ECOM_DADOSCARACTGRUPO")))
        e.executar(
            QStringLiteral("ALTER TABLE ECOM_DADOSCARACTGRUPO ADD CONSTRAINT UNQ_ECOM_DADOSCARACTGRUPO "
                           "UNIQUE (CODCARACTEGRUPO, CODPROD, DESCRICAO)"));
    chaveEstrangeira(e, QStringLiteral("FK_ECOM_DADOSCARACT_CARACT"), QStringLiteral("ECOM_DADOSCARACTGRUPO"),
                     QStringLiteral("CODCARACTEGRUPO"), QStringLiteral("ECOM_CARACTGRUPO (CODCARACTEGRUPO)"));
    chaveEstrangeira(e, QStringLiteral("FK_ECOM_DADOSCARACT_PRODUTO"),
                     QStringLiteral("ECOM_DADOSCARACTGRUPO"), QStringLiteral("CODPROD"),
                     QStringLiteral("PRODUTO (CODPROD)"));
}

} // namespace

// The shop data of products: their records and tree, the shop parameters, group characteristics.
std::vector<Passo> passosECommerce()
{
    return {
        {QStringLiteral("ECommerce_Produtos"), produtosLoja},
        {QStringLiteral("ECommerce_Parametros"), parametros},
        {QStringLiteral("ECommerce_CaracteristicasGrupo"), caracteristicasGrupo},
    };
}

} // namespace dbupdate
