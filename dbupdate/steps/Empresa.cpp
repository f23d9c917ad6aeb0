#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// Branches: the login, the status bar, invoices, fiscal books and label fields read these.
void tabelaFiliais(Esquema &e)
{
    e.campos(QStringLiteral("FILIAIS"), {{"RAZAOSOCIAL", "VARCHAR60"},
                                         {"CGC", "VARCHAR20"},
                                         {"INSCEST", "VARCHAR20"},
                                         {"INSCMUNICIPAL", "VARCHAR20"},
                                         {"ENDERECO", "VARCHAR60"},
                                         {"NUMERO", "VARCHAR10"},
                                         {"BAIRRO", "VARCHAR40"},
                                         {"CIDADE", "VARCHAR40"},
                                         {"CODCIDADE", "VARCHAR5"},
                                         {"CEP", "VARCHAR10"},
                                         {"TELEFONE", "VARCHAR20"},
                                         {"MASCARACTB", "VARCHAR20"},
                                         {"ABERTOINIFISC", "DATA"},
                                         {"ABERTOFIMFISC", "DATA"},
                                         {"SERIEFILIAIS", "VARCHAR3"},
                                         {"SERIEFILIAISSERVICO", "VARCHAR3"},
                                         {"SERIESINTEGRA", "VARCHAR3"},
                                         {"SERIESINTEGRAD", "VARCHAR3"},
                                         {"CFOPNOTASERIED", "VARCHAR4"},
                                         {"USARIPI", "VARCHAR1"},
                                         {"DADOSADICNF", "VARCHAR250"},
                                         {"OBSERVACAONF", "VARCHAR250"},
                                         {"PATH", "VARCHAR250"},
                                         {"GERAARQECF", "VARCHAR1"},
                                         {"CAMINHOTXTECF", "VARCHAR100"},
                                         {"LOGOFILIAL", "BLOBBINARIO"},
                                         {"CODEMPRESAMVGERAL", "VARCHAR2"},
                                         {"REGISTROJUNTA", "VARCHAR30"},
                                         {"SOCIOPRINCIPAL", "VARCHAR60"},
                                         {"CPFPRINCIPAL", "VARCHAR20"},
                                         {"NOMECONTADORPRINCIPAL", "VARCHAR60"},
                                         {"CRCPRINCIPAL", "VARCHAR20"},
                                         {"ORDEMLMC", "INTEIRO"}});
    e.indice(QStringLiteral("FILIAIS2"), QStringLiteral("FILIAIS"), QStringLiteral("NOMEEMPRESA"));
}

// Operation types: every document reads its flags ("S" on) and codes.
void tabelaTiposOperacao(Esquema &e)
{
    e.campos(QStringLiteral("CDOPERC"), {{"NOP", "VARCHAR9"},
                                         {"NOP2", "VARCHAR9"},
                                         {"ATUALEST", "VARCHAR1"},
                                         {"GERAREC", "VARCHAR1"},
                                         {"GERAPAGAR", "VARCHAR1"},
                                         {"GERACTB", "VARCHAR1"},
                                         {"GERALIVROS", "VARCHAR1"},
                                         {"GERALIVROIPI", "VARCHAR1"},
                                         {"INTCXA", "VARCHAR1"},
                                         {"MAPAVENDA", "VARCHAR1"},
                                         {"ENTCONSIG", "VARCHAR1"},
                                         {"DEVCONSIG", "VARCHAR1"},
                                         {"SAIDCONSIG", "VARCHAR1"},
                                         {"DEVCONSIGNAOVEND", "VARCHAR1"},
                                         {"FATURAMENTOCONSIGNACAO", "VARCHAR1"},
                                         {"FATMERCCONSIG", "VARCHAR1"},
                                         {"DEVVENDA", "VARCHAR1"},
                                         {"DEVCMP", "VARCHAR1"},
                                         {"ABATEFINANCEIRODEVOLUCAONF", "VARCHAR1"},
                                         {"ICMS", "VARCHAR1"},
                                         {"IPI", "VARCHAR1"},
                                         {"ICMSBASEREDUZIDA", "VARCHAR1"},
                                         {"FRETEINCIDEICMS", "VARCHAR1"},
                                         {"IPIINCIDEFRETE", "VARCHAR1"},
                                         {"IPIBASEST", "VARCHAR1"},
                                         {"IPISEMPREBASEICM", "VARCHAR1"},
                                         {"OUTRASDESPESASTRIBUTADAS", "VARCHAR1"},
                                         {"GRAVACUSTO", "VARCHAR1"},
                                         {"IMPRIMENF", "VARCHAR1"},
                                         {"IPINFNAODESTACA", "VARCHAR1"},
                                         {"STNFNAODESTACA", "VARCHAR1"},
                                         {"SUBSTRIBMANUAL", "VARCHAR1"},
                                         {"INFOBSLIVROFISCAL", "VARCHAR1"},
                                         {"INFCONTACXA", "VARCHAR1"},
                                         {"BAIXAORC", "VARCHAR1"},
                                         {"SOLICITAINSSRETIDO", "VARCHAR1"},
                                         {"ISENCAOISS", "VARCHAR1"},
                                         {"SOMENTEIMPORTACAO", "VARCHAR1"},
                                         // "0" to "3" as text: read both as the option's index and as text.
                                         {"NFEAJUSTE", "VARCHAR1"},
                                         {"TRANSFENTREFILIAIS", "INTEIRO"},
                                         {"OBSERVACAO", "VARCHAR250"},
                                         {"USASUSNF", "VARCHAR1"}});
}

void tabelasFiscais(Esquema &e)
{
    e.campos(QStringLiteral("ESTADOS"), {{"ALIQICM", "NUMERICO"}});
    // A generated code keys the register; the order screen locates by city and name.
    e.tabela(QStringLiteral("BAIRROS"),
             QStringLiteral("CODBAIRRO VARCHAR6 NOT NULL, CONSTRAINT PK_BAIRROS PRIMARY KEY (CODBAIRRO)"),
             {{"CODCIDADE", "VARCHAR5"}, {"NOMEBAIRRO", "VARCHAR40"}, {"FRETE", "NUMERICO"}});
    e.indice(QStringLiteral("BAIRROS2"), QStringLiteral("BAIRROS"), QStringLiteral("CODCIDADE, NOMEBAIRRO"),
             true);
    e.tabela(QStringLiteral("CFOP"),
             QStringLiteral("CFOP VARCHAR4 NOT NULL, CONSTRAINT PK_CFOP PRIMARY KEY (CFOP)"),
             {{"DESCRICAO", "VARCHAR250"}, {"GERARRECEBERCFOP", "VARCHAR1"}});
    e.tabela(QStringLiteral("FORPGTO"),
             QStringLiteral("CODFORMA VARCHAR2 NOT NULL, CONSTRAINT PK_FORPGTO PRIMARY KEY (CODFORMA)"),
             {{"DESCFORMA", "VARCHAR40"}, {"TIPOPAGTO", "INTEIRO"}});
    e.tabela(QStringLiteral("TIPODOC"),
             QStringLiteral("TIPODOCTO VARCHAR2 NOT NULL, CONSTRAINT PK_TIPODOC PRIMARY KEY (TIPODOCTO)"),
             {{"DESCTIPO", "VARCHAR30"}});
    e.tabela(QStringLiteral("TIPOLAN"),
             QStringLiteral("CODIGO VARCHAR3 NOT NULL, CONSTRAINT PK_TIPOLAN PRIMARY KEY (CODIGO)"),
             {{"DESCRICAO", "VARCHAR40"}, {"TIPO", "VARCHAR1"}});
    e.tabela(QStringLiteral("CAUSINV"),
             QStringLiteral("CODCAUSA VARCHAR3 NOT NULL, CONSTRAINT PK_CAUSINV PRIMARY KEY (CODCAUSA)"),
             {{"DESCRICAO", "VARCHAR40"}});
}

void tabelasContabeis(Esquema &e)
{
    e.tabela(QStringLiteral("HISTCTB"),
             QStringLiteral("CODIGOHIS VARCHAR5 NOT NULL, CONSTRAINT PK_HISTCTB PRIMARY KEY (CODIGOHIS)"),
             {{"DESCRICAO", "VARCHAR100"}});
    e.tabela(
        QStringLiteral("INTCONTABILC"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODOPER VARCHAR3 NOT NULL, FORM VARCHAR30 NOT NULL, "
                       "CONSTRAINT PK_INTCONTABILC PRIMARY KEY (CODEMPRESA, CODOPER, FORM)"),
        {{"TPCONTABPOSTERIOR", "VARCHAR1"}});
    // Several lines per operation and form, in no stated order: no key of their own.
    e.tabela(
        QStringLiteral("INTCONTABILI"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODOPER VARCHAR3 NOT NULL, FORM VARCHAR30 NOT NULL"),
        {{"DEBITO", "VARCHAR20"},
         {"CREDITO", "VARCHAR20"},
         {"TIPOINTEGRACAO", "VARCHAR2"},
         {"CODIGOHIS", "VARCHAR5"},
         {"FORMULA", "VARCHAR250"},
         {"FORMULAHISTPD1", "VARCHAR250"},
         {"FORMULAHISTPD2", "VARCHAR250"},
         {"FORMULAHISTPD3", "VARCHAR250"},
         {"FORMULAHISTPD4", "VARCHAR250"},
         {"CODEMPRESAINTCTB", "VARCHAR2"}});
    e.indice(QStringLiteral("INTCONTABILI2"), QStringLiteral("INTCONTABILI"),
             QStringLiteral("CODEMPRESA, CODOPER, FORM"));
}

// The federation's 27 states: a client or a branch needs its state registered. A state already
// there keeps its rate.
void linhasEstadosPadrao(db::Conexao &c)
{
    static const char *const estados[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
                                          "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI",
                                          "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
    for (const char *uf : estados)
        c.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES (:PUF) MATCHING (ESTADO)"),
                   {{QStringLiteral("PUF"), QString::fromLatin1(uf)}});
}

} // namespace

std::vector<Passo> passosEmpresa()
{
    return {
        {QStringLiteral("Empresa_Cadastros"),
         [](Esquema &e) {
             tabelaFiliais(e);
             tabelaTiposOperacao(e);
             tabelasFiscais(e);
             tabelasContabeis(e);
         }},
        {QStringLiteral("Empresa_EstadosPadrao"), [](Esquema &) {}, linhasEstadosPadrao},
    };
}

} // namespace dbupdate
