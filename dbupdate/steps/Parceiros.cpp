#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

void transportadoras(Esquema &e)
{
    e.tabela(QStringLiteral("TRANSPT"),
             QStringLiteral("CODTRANSPT VARCHAR4 NOT NULL, CONSTRAINT PK_TRANSPT PRIMARY KEY (CODTRANSPT)"),
             {{"NOME", "VARCHAR35"},
              {"CODEMFORNECE", "VARCHAR6"},
              {"BAIRRO", "VARCHAR30"},
              {"CADFORNECEDOR", "VARCHAR1"},
              {"CEP", "VARCHAR8"},
              {"CGCCPF", "VARCHAR14"},
              {"CODCIDADE", "VARCHAR5"},
              {"CONTATO", "VARCHAR30"},
              {"ENDERECO", "VARCHAR50"},
              {"ESTADO", "VARCHAR2"},
              {"FAX", "VARCHAR15"},
              {"FONE", "VARCHAR15"},
              {"INSCEST", "VARCHAR15"},
              {"LOCALATUACAO", "VARCHAR50"},
              {"PESSOA_FJ", "VARCHAR1"},
              {"REFCOMERCIAL", "VARCHAR100"},
              {"EMAIL", "VARCHAR100"},
              {"HOMEPAGE", "VARCHAR100"},
              {"PLACA", "VARCHAR10"},
              {"INSCMUNICIPAL", "VARCHAR15"},
              {"TRANSPORTEPROPRIO", "VARCHAR1", "'N'"}});
    e.indice(QStringLiteral("TRANSPT2"), QStringLiteral("TRANSPT"), QStringLiteral("NOME"));
}

// Apart from the table's creation: the reference is added once the table is committed.
void transportadoraCidade(Esquema &e)
{
    if (e.existeRestricao(QStringLiteral("FK_TRANSPT_CIDADES")))
        return;
    // Carriers saved before the reference may name a city nobody registered, and Firebird checks
    // every row when the reference commits: such a city is registered, with the carrier's state,
    // so that the step works on a filled table and no carrier loses its city.
    e.executar(
        QStringLiteral("INSERT INTO CIDADES (CODCIDADE, ESTADO) SELECT T.CODCIDADE, MAX(T.ESTADO) "
                       "FROM TRANSPT T WHERE T.CODCIDADE IS NOT NULL AND NOT EXISTS "
                       "(SELECT 1 FROM CIDADES C WHERE C.CODCIDADE = T.CODCIDADE) GROUP BY T.CODCIDADE"));
    e.executar(QStringLiteral("ALTER TABLE TRANSPT ADD CONSTRAINT FK_TRANSPT_CIDADES FOREIGN KEY "
                              "(CODCIDADE) REFERENCES CIDADES (CODCIDADE)"));
}

void clientesEPracas(Esquema &e)
{
    e.tabela(QStringLiteral("CLASCLI"),
             QStringLiteral("CODCLASCLI VARCHAR3 NOT NULL, CONSTRAINT PK_CLASCLI PRIMARY KEY (CODCLASCLI)"),
             {{"DESCRICAO", "VARCHAR20"}});
    e.indice(QStringLiteral("CLASCLI2"), QStringLiteral("CLASCLI"), QStringLiteral("DESCRICAO"));
    // One row per work area and city.
    e.tabela(QStringLiteral("PRACTRA"),
             QStringLiteral("CODPRACA VARCHAR4 NOT NULL, CODCIDADE VARCHAR5 NOT NULL, "
                            "CONSTRAINT PK_PRACTRA PRIMARY KEY (CODPRACA, CODCIDADE)"),
             {{"DESCRICAO", "VARCHAR40"}});
    e.tabela(QStringLiteral("CADSEGM"),
             QStringLiteral("CODSEGMENTO VARCHAR3 NOT NULL, CONSTRAINT PK_CADSEGM PRIMARY KEY (CODSEGMENTO)"),
             {{"DESCRICAO", "VARCHAR40"}, {"RETEMPISCOFINS", "VARCHAR1", "'N'"}});
}

// Banks, accounts and currencies come from the earlier financial, accounting and currency steps.
void cidadesEContas(Esquema &e)
{
    e.tabela(QStringLiteral("CIDADES"),
             QStringLiteral("CODCIDADE VARCHAR5 NOT NULL, CONSTRAINT PK_CIDADES PRIMARY KEY (CODCIDADE)"),
             {{"CIDADE", "VARCHAR30"},
              {"ESTADO", "VARCHAR2"},
              {"CODMUNICIPIO", "VARCHAR7"},
              {"CODSIAFI", "VARCHAR10"}});
    e.indice(QStringLiteral("CIDADES2"), QStringLiteral("CIDADES"), QStringLiteral("CIDADE"));
    e.tabela(QStringLiteral("TIPOFOR"),
             QStringLiteral("CODTIPO VARCHAR3 NOT NULL, CONSTRAINT PK_TIPOFOR PRIMARY KEY (CODTIPO)"),
             {{"DESCTIPO", "VARCHAR30"}});
    e.indice(QStringLiteral("TIPOFOR2"), QStringLiteral("TIPOFOR"), QStringLiteral("DESCTIPO"));
    e.tabela(QStringLiteral("CARTEIR"),
             QStringLiteral("CODCART VARCHAR3 NOT NULL, CONSTRAINT PK_CARTEIR PRIMARY KEY (CODCART)"),
             {{"DESCRICAO", "VARCHAR30"}, {"COMREGIS", "VARCHAR1"}, {"CONSIDERAREC", "VARCHAR1"}});
}

void parametrosFinanceiros(Esquema &e)
{
    e.campos(QStringLiteral("PARAREC"), {{"UTILIZACOBRANCAINFORMATIZADA", "VARCHAR1"},
                                         {"TIPOLANRETENCAO", "VARCHAR3"},
                                         {"USAFILIAISLIQCHEQUE", "VARCHAR1"},
                                         {"MENSAGEMFIXABOLETA", "VARCHAR250"},
                                         {"PRELIQUIDACAO", "VARCHAR1"},
                                         {"SOMATARIFA", "VARCHAR1", "'N'"},
                                         {"DECIMAISVALORESRELATORIOS", "INTEIRO"}});
    e.campos(QStringLiteral("PARAPAG"),
             {{"INFCENTROCUSTO", "VARCHAR1"}, {"PERMITEPARCELASPAGARDATASIGUAIS", "VARCHAR1"}});
}

} // namespace

std::vector<Passo> passosParceiros()
{
    return {
        {QStringLiteral("Parceiros_CidadesEContas"), cidadesEContas},
        {QStringLiteral("Parceiros_Transportadoras"), transportadoras},
        {QStringLiteral("Parceiros_TransportadoraCidade"), transportadoraCidade},
        {QStringLiteral("Parceiros_ClassesPracasSegmentos"), clientesEPracas},
        {QStringLiteral("Parceiros_ParametrosFinanceiros"), parametrosFinanceiros},
        // The client search walks the names in order a page at a time; the upper-cased name serves
        // the texts with too many spellings to walk.
        {QStringLiteral("Parceiros_IndicesPesquisaCliente"),
         [](Esquema &e) {
             if (!e.existeTabela(QStringLiteral("CLIENTE")))
                 return;
             e.indice(QStringLiteral("CLIENTE_NOME"), QStringLiteral("CLIENTE"),
                      QStringLiteral("NOME, CODCLIENTE"));
             if (!e.existeIndice(QStringLiteral("CLIENTE_NOME_MAIUSC")))
                 e.executar(
                     QStringLiteral("CREATE INDEX CLIENTE_NOME_MAIUSC ON CLIENTE COMPUTED BY (UPPER(NOME))"));
         }},
    };
}

} // namespace dbupdate
