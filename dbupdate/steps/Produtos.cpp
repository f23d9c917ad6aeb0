#include "dbupdate/Passos.h"

#include <initializer_list>

namespace dbupdate {

namespace {

// Every column the product form writes; earlier areas made the few they read, so only the
// missing ones are added. Prices, costs, rates and quantities are exact.
void colunasProduto(Esquema &e)
{
    e.tabela(QStringLiteral("PRODUTO"),
             QStringLiteral("CODPROD VARCHAR6 NOT NULL, CONSTRAINT PK_PRODUTO PRIMARY KEY (CODPROD)"),
             {{"ATIVO", "VARCHAR1"},
              {"REFERENCIA", "VARCHAR20"},
              {"REFFABRICANTE", "VARCHAR20"},
              {"DESCRICAO", "VARCHAR60"},
              {"DESCRICAO2", "VARCHAR60"},
              {"DESCRICAO3", "VARCHAR60"},
              {"CODGRUPO", "VARCHAR3"},
              {"CODSUBGRUPO", "VARCHAR3"},
              {"TIPOPROD", "VARCHAR1"},
              {"ESTMINIMO", "NUMERICO"},
              {"DIASESTMINIMO", "INTEIRO"},
              {"ESTMAXIMO", "NUMERICO"},
              {"DIASESTMAXIMO", "INTEIRO"},
              {"CODCLASFIS", "VARCHAR3"},
              {"ALIQIPI", "NUMERICO"},
              {"ALIQISS", "NUMERICO"},
              {"ALIQICMSREG00", "NUMERICO"},
              {"BASEICMSREG00", "NUMERICO"},
              {"CODTRIBUT00", "VARCHAR3"},
              {"MENSAGEM00", "VARCHAR3"},
              {"ALIQICMSREG01", "NUMERICO"},
              {"BASEICMSREG01", "NUMERICO"},
              {"CODTRIBUT01", "VARCHAR3"},
              {"MENSAGEM01", "VARCHAR3"},
              {"ALIQICMSREG02", "NUMERICO"},
              {"BASEICMSREG02", "NUMERICO"},
              {"CODTRIBUT02", "VARCHAR3"},
              {"MENSAGEM02", "VARCHAR3"},
              {"ALIQICMSREG03", "NUMERICO"},
              {"BASEICMSREG03", "NUMERICO"},
              {"CODTRIBUT03", "VARCHAR3"},
              {"MENSAGEM03", "VARCHAR3"},
              {"SUBSTRIB", "VARCHAR1"},
              {"LUCROSUBSTRIB", "NUMERICO"},
              {"COMISSAO", "NUMERICO"},
              {"EMBALAGEM", "VARCHAR20"},
              {"CODLOCAL", "VARCHAR8"},
              {"CODFABRIC", "VARCHAR5"},
              {"PESO", "NUMERICO"},
              {"UNIDADEENT", "VARCHAR6"},
              {"UNIDADESAIDA", "VARCHAR6"},
              {"FATORCONVERSAO", "NUMERICO"},
              {"MULTDIVIDE", "VARCHAR1"},
              {"PR_ULT_ENT1", "NUMERICO"},
              {"DATA_ULT_ENT1", "DATA"},
              {"QUANT_ULT_ENT1", "NUMERICO"},
              {"FORNEC_ULT_ENT1", "VARCHAR6"},
              {"PR_ULT_ENT2", "NUMERICO"},
              {"DATA_ULT_ENT2", "DATA"},
              {"QUANT_ULT_ENT2", "NUMERICO"},
              {"FORNEC_ULT_ENT2", "VARCHAR6"},
              {"PR_ULT_ENT3", "NUMERICO"},
              {"DATA_ULT_ENT3", "DATA"},
              {"QUANT_ULT_ENT3", "NUMERICO"},
              {"FORNEC_ULT_ENT3", "VARCHAR6"},
              {"DVV", "NUMERICO"},
              {"LUCRO", "NUMERICO"},
              {"SUGESTAO", "NUMERICO"},
              {"PRECO", "NUMERICO"},
              {"PRODBLOQUEADO", "VARCHAR1"},
              {"CAMPOLIVRE1", "VARCHAR30"},
              {"CAMPOLIVRE2", "VARCHAR30"},
              {"CAMPOLIVRE3", "VARCHAR30"},
              {"CAMPOLIVRE4", "VARCHAR30"},
              {"PRINCIPALFORNEC", "VARCHAR6"},
              {"NOTA_ULT_ENT1", "VARCHAR10"},
              {"NOTA_ULT_ENT2", "VARCHAR10"},
              {"NOTA_ULT_ENT3", "VARCHAR10"},
              {"CONTROLESERIE", "VARCHAR1"},
              {"CODPRODBAIXA", "VARCHAR6"},
              {"FATORCONVBAIXA", "NUMERICO"},
              {"MULTDIVBAIXA", "VARCHAR1"},
              {"CODFRETE", "VARCHAR3"},
              {"DT_CADASTRO", "DATA"},
              {"DESCRICAOPRECO", "VARCHAR10"},
              {"PRECO2", "NUMERICO"},
              {"DESCRICAOPRECO2", "VARCHAR10"},
              {"PRECO3", "NUMERICO"},
              {"DESCRICAOPRECO3", "VARCHAR10"},
              {"LUCRO2", "NUMERICO"},
              {"LUCRO3", "NUMERICO"},
              {"ITEMPORTARIA790", "VARCHAR2"},
              {"ENVIADO", "VARCHAR1"},
              {"PRECODOLAR", "NUMERICO"},
              {"DATA_ULT_ALTERACAO", "DATA"},
              {"PERCPERDA", "NUMERICO"},
              {"PRECOPROMO", "NUMERICO"},
              {"DATAINIPROMO", "DATA"},
              {"DATAFIMPROMO", "DATA"},
              {"SUBSTRIBSAIDA", "VARCHAR1"},
              {"PERCBASESUBSTRIBSAIDA", "NUMERICO"},
              {"PERCICMSSUBSTRIBSAIDA", "NUMERICO"},
              {"TEMSUBITENS", "VARCHAR1"},
              {"CODSEGMENTOSUBTRIBSAIDA", "VARCHAR3"},
              {"ALIQICMSDIVERSOS", "NUMERICO"},
              {"BASEICMSDIVERSOS", "NUMERICO"},
              {"CODTRIBUTDIVERSOS", "VARCHAR3"},
              {"MENSAGEMDIVERSOS", "VARCHAR3"},
              {"TIPODIVERSOS", "VARCHAR10"},
              {"CONTACXA", "VARCHAR7"},
              {"PERCICMMARGEMLUCRO", "NUMERICO"},
              {"ALIQINTERNAICMLUCRO", "NUMERICO"},
              {"SEGMENTOICMLUCRO", "VARCHAR3"},
              {"SEGMENTOICMDIVERSOS", "VARCHAR3"},
              {"ALIQICMSDIVERSOS2", "NUMERICO"},
              {"BASEICMSDIVERSOS2", "NUMERICO"},
              {"CODTRIBUTDIVERSOS2", "VARCHAR3"},
              {"MENSAGEMDIVERSOS2", "VARCHAR3"},
              {"CONTROLELOTE", "VARCHAR1"},
              {"GRADE", "INTEIRO"},
              {"ACEITAPRECOZERO", "VARCHAR1"},
              {"VLRCOBRAROPER", "NUMERICO"},
              {"COMISSAOVLR", "NUMERICO"},
              {"GARANTIA", "INTEIRO"},
              {"CUSTODOLAR", "NUMERICO"},
              {"ALIQICMSPDV", "NUMERICO"},
              {"LUCRO4", "NUMERICO"},
              {"DESCRICAOPRECO4", "VARCHAR10"},
              {"PRECO4", "NUMERICO"},
              {"PRODBALANCA", "VARCHAR1"},
              {"SUBSTRIBSAIDAR1", "VARCHAR1"},
              {"PERCBASESUBSTRIBSAIDAR1", "NUMERICO"},
              {"PERCICMSSUBSTRIBSAIDAR1", "NUMERICO"},
              {"SUBSTRIBSAIDAR2", "VARCHAR1"},
              {"PERCBASESUBSTRIBSAIDAR2", "NUMERICO"},
              {"PERCICMSSUBSTRIBSAIDAR2", "NUMERICO"},
              {"SUBSTRIBSAIDAR3", "VARCHAR1"},
              {"PERCBASESUBSTRIBSAIDAR3", "NUMERICO"},
              {"PERCICMSSUBSTRIBSAIDAR3", "NUMERICO"},
              {"SUBSTRIBSAIDAR4", "VARCHAR1"},
              {"PERCBASESUBSTRIBSAIDAR4", "NUMERICO"},
              {"PERCICMSSUBSTRIBSAIDAR4", "NUMERICO"},
              {"DESCONTOMAXIMO", "NUMERICO"},
              {"TIPOMEDICAMENTO", "VARCHAR1"},
              {"DESCPERCPADRAO", "NUMERICO"},
              {"LUCROPREVISTO", "NUMERICO"},
              {"REDUTOR", "NUMERICO"},
              {"ITEMPORTARIAFORAUF", "VARCHAR2"},
              {"DATA_ULT_REAJUSTE", "DATA"},
              {"PRECO_ANTERIOR", "NUMERICO"},
              {"OBSERVACAO", "BLOB50"},
              {"CODVOLUME", "VARCHAR3"},
              {"FARMACIAPOPULAR", "VARCHAR1"},
              {"FRACIONADO", "VARCHAR1"},
              {"CODGENEROITEM", "VARCHAR2"},
              {"CUSTOOPERC", "NUMERICO"},
              {"PERC_IVA", "NUMERICO"},
              {"VALORIPI", "NUMERICO"},
              {"TIPOENTREGA", "VARCHAR1"},
              {"LIMINILOTEENTREGA", "NUMERICO"},
              {"LIMFIMLOTEENTREGA", "NUMERICO"},
              {"MULTIPLO", "NUMERICO"},
              {"UNIDADEMULTIPLO", "VARCHAR6"},
              {"CONSIDERACOMISSAO", "VARCHAR1"},
              {"CFOPDENTROUF", "VARCHAR4"},
              {"CFOPFORAUF", "VARCHAR4"},
              {"CODFAMILIA", "VARCHAR2"},
              {"TIPOLISTA", "VARCHAR1"}});
}

void tabelasProduto(Esquema &e)
{
    colunasProduto(e);
    // An earlier area made PRODUTODETALHE without its key.
    e.tabela(QStringLiteral("PRODUTODETALHE"),
             QStringLiteral("CODPROD VARCHAR6 NOT NULL, CONSTRAINT PK_PRODUTODETALHE PRIMARY KEY (CODPROD)"),
             {{"CONTROLERECEITUARIO", "VARCHAR1"},
              {"CODIGOATIVIDADE", "VARCHAR20"},
              {"CODIGOLISTASERVICO", "VARCHAR20"},
              {"ALIQPIS", "NUMERICO"},
              {"PIS_CST", "VARCHAR2"},
              {"PIS_ST", "INTEIRO"},
              {"ALIQCOFINS", "NUMERICO"},
              {"COFINS_CST", "VARCHAR2"},
              {"COFINS_ST", "INTEIRO"},
              {"PRECOMAXVENDA", "NUMERICO"},
              {"CODCSOSN", "VARCHAR4"},
              {"CODPRODRELACIONADO", "VARCHAR6"},
              {"ESPELHOMERCSERV", "VARCHAR(32)"}});
    if (!e.existeRestricao(QStringLiteral("PK_PRODUTODETALHE"))) {
        e.executar(QStringLiteral("ALTER TABLE PRODUTODETALHE ALTER CODPROD SET NOT NULL"));
        e.chavePrimaria(QStringLiteral("PRODUTODETALHE"), QStringLiteral("PK_PRODUTODETALHE"),
                        QStringLiteral("CODPROD"));
    }
    e.campos(QStringLiteral("COMPPROD"), {{"QUANTBLOQUEADA", "NUMERICO"},
                                          {"DATACUSTOCALC", "DATA"},
                                          {"PRECONF", "NUMERICO"},
                                          {"DESCONTOPERC", "NUMERICO"},
                                          {"DESCONTOVLR", "NUMERICO"},
                                          {"ALIQIPI", "NUMERICO"},
                                          {"FRETEPERC", "NUMERICO"},
                                          {"FRETEVLR", "NUMERICO"},
                                          {"ICMSFRETEPERC", "NUMERICO"},
                                          {"FINANCEIRO", "NUMERICO"},
                                          {"CONDICOES", "VARCHAR30"},
                                          {"ESTOQUECONSIG", "NUMERICO"},
                                          {"ESTOQUEEMCONSIG", "NUMERICO"},
                                          {"ESTMINIMO", "NUMERICO"},
                                          {"ESTMAXIMO", "NUMERICO"},
                                          {"DIFICMS", "NUMERICO"},
                                          {"OUTRASDESPESAS", "NUMERICO"},
                                          {"OUTRASDESPESASPERC", "NUMERICO"}});
    e.tabela(QStringLiteral("NPRODUTOS"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CONSTRAINT PK_NPRODUTOS PRIMARY KEY (CODEMPRESA)"),
             {{"NUMEROPRODUTOS", "NUMERICO"}});
    e.tabela(
        QStringLiteral("TIPOSERVICOPRODUTO"),
        QStringLiteral("CODPROD VARCHAR6 NOT NULL, CONSTRAINT PK_TIPOSERVICOPRODUTO PRIMARY KEY (CODPROD)"),
        {{"CODTIPOSERVICO", "VARCHAR6"}});
}

void tabelasClassificacao(Esquema &e)
{
    e.tabela(QStringLiteral("GRUPROD"),
             QStringLiteral("CODGRUPO VARCHAR3 NOT NULL, CONSTRAINT PK_GRUPROD PRIMARY KEY (CODGRUPO)"),
             {{"DESCRICAO", "VARCHAR20"}, {"TIPOPROD", "VARCHAR1"}, {"DESCRICAONF", "VARCHAR20"}});
    e.indice(QStringLiteral("GRUPROD2"), QStringLiteral("GRUPROD"), QStringLiteral("DESCRICAO"));
    e.tabela(QStringLiteral("SUBGRUP"),
             QStringLiteral("CODGRUPO VARCHAR3 NOT NULL, CODSUBGRUPO VARCHAR3 NOT NULL, "
                            "CONSTRAINT PK_SUBGRUP PRIMARY KEY (CODGRUPO, CODSUBGRUPO)"),
             {{"DESCRICAO", "VARCHAR30"}});
    e.indice(QStringLiteral("SUBGRUP2"), QStringLiteral("SUBGRUP"), QStringLiteral("DESCRICAO"));
    e.tabela(QStringLiteral("CADFABR"),
             QStringLiteral("CODFABRIC VARCHAR5 NOT NULL, CONSTRAINT PK_CADFABR PRIMARY KEY (CODFABRIC)"),
             {{"DESCRICAO", "VARCHAR30"}, {"CGCCPF", "VARCHAR18"}});
    e.tabela(QStringLiteral("CLASFISC"),
             QStringLiteral("CODCLASFIS VARCHAR3 NOT NULL, CONSTRAINT PK_CLASFISC PRIMARY KEY (CODCLASFIS)"),
             {{"CODNBM", "VARCHAR20"},
              {"ALIQIPI", "INTEIRO"},
              {"CODIGONCM", "VARCHAR8"},
              {"PISCONFRETIDO", "VARCHAR1", "'1'"}});
    e.tabela(QStringLiteral("TABMENS"),
             QStringLiteral("CODMENSAGEM VARCHAR3 NOT NULL, CONSTRAINT PK_TABMENS PRIMARY KEY (CODMENSAGEM)"),
             {{"DESCRICAO", "VARCHAR(99)"}});
    e.tabela(QStringLiteral("LOCPROD"),
             QStringLiteral("CODLOCAL VARCHAR8 NOT NULL, CONSTRAINT PK_LOCPROD PRIMARY KEY (CODLOCAL)"),
             {{"DESCRICAO", "VARCHAR20"}});
    e.tabela(QStringLiteral("MOVESTOQUELOCAL"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, TIPOAGENTE CHAR1 NOT NULL, CODIGOAGENTE CHAR10 NOT NULL, "
                 "DOCUMENTO CHAR10 NOT NULL, CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, "
                 "TIPOMOV CHAR2 NOT NULL, SEQUENCIA INTEIRO NOT NULL, "
                 "CONSTRAINT PK_MOVESTOQUELOCAL PRIMARY KEY (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, "
                 "DOCUMENTO, CODPROD, CODGRADE, TIPOMOV, SEQUENCIA)"),
             {{"DT_MOVIMENTO", "DATA"},
              {"CODLOCALIZACAO", "VARCHAR8"},
              {"ESTOQUEANTERIOR", "NUMERICO"},
              {"QUANTIDADE", "NUMERICO"}});
    // A location's deletion asks whether any movement names it.
    e.indice(QStringLiteral("MOVESTOQUELOCAL_LOCAL"), QStringLiteral("MOVESTOQUELOCAL"),
             QStringLiteral("CODLOCALIZACAO"));
    e.tabela(QStringLiteral("FAMILIA"),
             QStringLiteral("CODIGO VARCHAR(2) NOT NULL, DESCRICAO VARCHAR(30) NOT NULL, "
                            "CONSTRAINT PK_CODFAMILIA PRIMARY KEY (CODIGO)"),
             {{"RECEITASOBRIGATORIAS", "INTEIRO", "0"}});
    if (!e.existeRestricao(QStringLiteral("FK_PRODUTOFAMILIA")))
        e.executar(
            QStringLiteral("ALTER TABLE PRODUTO ADD CONSTRAINT FK_PRODUTOFAMILIA FOREIGN KEY (CODFAMILIA) "
                           "REFERENCES FAMILIA (CODIGO)"));
    e.tabela(QStringLiteral("CSOSN"),
             QStringLiteral("CODCSOSN VARCHAR4 NOT NULL, CONSTRAINT PK_CSOSN PRIMARY KEY (CODCSOSN)"),
             {{"DESCRICAO", "VARCHAR80"}});
}

// The codes of the simplified tax regime, written with four digits.
void linhasCsosn(db::Conexao &c)
{
    static const char *const linhas[][2] = {
        {"0101", "Tributada pelo Simples Nacional com permissão de crédito"},
        {"0102", "Tributada pelo Simples Nacional sem permissão de crédito"},
        {"0103", "Isenção do ICMS no Simples Nacional para faixa de receita bruta"},
        {"0201", "Tributada com permissão de crédito e com cobrança do ICMS por ST"},
        {"0202", "Tributada sem permissão de crédito e com cobrança do ICMS por ST"},
        {"0203", "Isenção do ICMS para faixa de receita bruta e com cobrança do ICMS por ST"},
        {"0300", "Imune"},
        {"0400", "Não tributada pelo Simples Nacional"},
        {"0500", "ICMS cobrado anteriormente por substituição tributária ou por antecipação"},
        {"0900", "Outros"},
    };
    for (const auto &l : linhas)
        c.executar(QStringLiteral("UPDATE OR INSERT INTO CSOSN (CODCSOSN, DESCRICAO) VALUES (:PCOD, :PDESC) "
                                  "MATCHING (CODCSOSN)"),
                   {{QStringLiteral("PCOD"), QString::fromUtf8(l[0])},
                    {QStringLiteral("PDESC"), QString::fromUtf8(l[1])}});
}

// Common grades and the two-part sub-grades of composite grades, with what their registers and a
// product's grade and unit lists write in the tables earlier areas made. A grade offered to every
// group keeps a blank group and subgroup; the conversion factor is exact, so a unit's row is
// found again by its four values.
void tabelasGrades(Esquema &e)
{
    e.tabela(QStringLiteral("GRADE"),
             QStringLiteral("CODGRADE VARCHAR4 NOT NULL, CONSTRAINT PK_GRADE PRIMARY KEY (CODGRADE)"),
             {{"DESCRICAO", "VARCHAR15"},
              {"DESCGRADECOMPLETA", "VARCHAR50"},
              {"CODGRUPO", "VARCHAR3", "' '"},
              {"CODSUBGRUPO", "VARCHAR3", "' '"}});
    e.tabela(
        QStringLiteral("SUBGRADE"),
        QStringLiteral("CODSUBGRADE VARCHAR2 NOT NULL, CONSTRAINT PK_SUBGRADE PRIMARY KEY (CODSUBGRADE)"),
        {{"DESCSUBGRADE", "VARCHAR20"},
         {"DESCSUBGRADECOMPLETA", "VARCHAR50"},
         {"TIPODIVISAO", "INTEIRO", "1"}});
    e.tabela(QStringLiteral("UNIDADES"),
             QStringLiteral("UNIDADE VARCHAR6 NOT NULL, CONSTRAINT PK_UNIDADES PRIMARY KEY (UNIDADE)"),
             {{"DESCRICAO", "VARCHAR20"}, {"FATORCONVERSAO", "NUMERICO"}, {"MULTDIVIDE", "VARCHAR1"}});
    e.tabela(QStringLiteral("PRODGRADE"),
             QStringLiteral("CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, "
                            "CONSTRAINT PK_PRODGRADE PRIMARY KEY (CODPROD, CODGRADE)"),
             {{"CODBARRA", "VARCHAR20"}, {"PRECOGRADE", "NUMERICO"}, {"CODGRADEBAIXAR", "VARCHAR4"}});
    e.indice(QStringLiteral("PRODGRADE_CODBARRA"), QStringLiteral("PRODGRADE"), QStringLiteral("CODBARRA"));
    e.tabela(QStringLiteral("PRODUNID"),
             QStringLiteral("CODPROD VARCHAR6 NOT NULL, UNIDADE VARCHAR6 NOT NULL, "
                            "CONSTRAINT PK_PRODUNID PRIMARY KEY (CODPROD, UNIDADE)"),
             {{"MULTDIVIDE", "VARCHAR1"}, {"FATORCONVERSAO", "NUMERICO"}});
}

// Columns that sales, purchases, invoicing, labels and the product form's dialogs read in product
// tables earlier areas made without them (the grade step adds the grade and unit ones). All
// nullable, so existing rows stay as they were; quantities exact.
void colunasLidasPorOutrasAreas(Esquema &e)
{
    e.campos(QStringLiteral("COMPPROD"),
             {{"QUANTIDADECOMPRADA", "NUMERICO"}, {"ESTOQUEDISPONIVEL", "NUMERICO"}});
    // Whole points per unit: an order's points are the truncated quantity times these.
    e.campos(QStringLiteral("PRODUTODETALHE"), {{"PONTOBONUS", "INTEIRO"}});
    // The municipal lists' activity and service names run to a few hundred characters.
    e.campos(QStringLiteral("LISTASERVICOSNFSE"),
             {{"DESCRICAOATIVIDADE", "VARCHAR(1000)"}, {"DESCRICAOLISTASERVICO", "VARCHAR(1000)"}});
}

// What saving and deleting a product writes beyond its own rows: prices per branch keep the
// previous price 1 through their triggers (a save updates the row), ICMS per branch, the main
// supplier link, applications, kits and the tax situations the mirror digest reads.
void tabelasGravacaoProduto(Esquema &e)
{
    e.campos(QStringLiteral("PRECOFILIAL"), {{"PRECO_ANTERIOR", "NUMERICO"}, {"DATA_ULT_REAJUSTE", "DATA"}});
    e.tabela(QStringLiteral("TRIBUTACAOICMSEMPRESA"),
             QStringLiteral("CODEMPRESA CHAR2 NOT NULL, CODPROD CHAR6 NOT NULL, "
                            "CONSTRAINT PK_TRIBUTACAOICMSEMPRESA PRIMARY KEY (CODEMPRESA, CODPROD)"),
             {{"ALIQICMS", "NUMERICO"},
              {"BASEICMS", "NUMERICO"},
              {"ALIQICMSECF", "NUMERICO"},
              {"SUBSTRIB", "VARCHAR1"},
              {"CODCLASFIS", "VARCHAR3"}});
    // Loaded and replaced by product.
    e.indice(QStringLiteral("TRIBUTACAOICMSEMPRESA_PROD"), QStringLiteral("TRIBUTACAOICMSEMPRESA"),
             QStringLiteral("CODPROD"));
    e.tabela(QStringLiteral("RELPRFO"),
             QStringLiteral("CODPROD VARCHAR6 NOT NULL, CODFORNEC VARCHAR6 NOT NULL, "
                            "CONSTRAINT PK_RELPRFO PRIMARY KEY (CODPROD, CODFORNEC)"),
             {{"PRINCIPAL", "VARCHAR1"}, {"CODPRODFORNEC", "VARCHAR20"}});
    e.tabela(QStringLiteral("APLICACOES"),
             QStringLiteral("CODAPLIC VARCHAR6 NOT NULL, CONSTRAINT PK_APLICACOES PRIMARY KEY (CODAPLIC)"),
             {{"APLICACAO", "VARCHAR50"}});
    e.tabela(QStringLiteral("PRODAPLIC"),
             QStringLiteral("CODPROD VARCHAR6 NOT NULL, CODAPLIC VARCHAR6 NOT NULL, "
                            "CONSTRAINT PK_PRODAPLIC PRIMARY KEY (CODPROD, CODAPLIC)"),
             {});
    e.tabela(QStringLiteral("KITPADRAO"),
             QStringLiteral("CODKIT VARCHAR6 NOT NULL, CODPROD VARCHAR6 NOT NULL, "
                            "CONSTRAINT PK_KITPADRAO PRIMARY KEY (CODKIT, CODPROD)"),
             {{"QUANTIDADE", "NUMERICO"}});
    e.tabela(QStringLiteral("CST"),
             QStringLiteral("CODTRIBUT VARCHAR3 NOT NULL, CONSTRAINT PK_CST PRIMARY KEY (CODTRIBUT)"),
             {{"ISENTOOUTRAS", "VARCHAR1"}});
}

// What the product checks read and other areas fill: service classes, volumes and the city
// layout of a branch's NFS-e.
void tabelasVerificacaoProduto(Esquema &e)
{
    e.tabela(QStringLiteral("CLASTIPOSERVICO"),
             QStringLiteral("CODTIPOSERVICO VARCHAR6 NOT NULL, "
                            "CONSTRAINT PK_CLASTIPOSERVICO PRIMARY KEY (CODTIPOSERVICO)"),
             {{"DESCRICAO", "VARCHAR60"}});
    e.tabela(QStringLiteral("VOLUMES"),
             QStringLiteral("CODVOLUME VARCHAR3 NOT NULL, CONSTRAINT PK_VOLUMES PRIMARY KEY (CODVOLUME)"),
             {{"VALOR", "VARCHAR30"}});
    e.campos(QStringLiteral("PARANFSE"), {{"PREFEITURA", "INTEIRO"}});
}

// The CST register's DAPI ICMS types and the CFOPs allowed for each code.
void tabelasCst(Esquema &e)
{
    e.campos(QStringLiteral("CST"), {{"TIPOICMSDAPI", "VARCHAR2"}, {"TIPOICMSDAPISAIDA", "VARCHAR2"}});
    e.tabela(QStringLiteral("CST_CFOP"),
             QStringLiteral("CODTRIBUT VARCHAR4 NOT NULL, CFOP VARCHAR4 NOT NULL, "
                            "CONSTRAINT PK_CST_CFOP PRIMARY KEY (CODTRIBUT, CFOP)"),
             {});
}

// The CFOPs a CSOSN admits: the order entry takes an item's CFOP from them on a Simples Nacional
// branch that issues NF-e.
void tabelaCsosnCfop(Esquema &e)
{
    e.tabela(QStringLiteral("CSOSN_CFOP"),
             QStringLiteral("CSOSN VARCHAR4 NOT NULL, CFOP VARCHAR4 NOT NULL, "
                            "CONSTRAINT PK_CSOSN_CFOP PRIMARY KEY (CSOSN, CFOP)"),
             {});
}

// A product needs a registered CST: a new database gets the national table, the origin digit
// (0-8) before each ICMS situation. The untaxed part of a reduced or exempt code is exempt, of a
// deferred, suspended, ST or other one it is other. Codes already there are left as they are.
void linhasCstPadrao(db::Conexao &c)
{
    static const char *const situacoes[][2] = {{"00", "0"}, {"10", "1"}, {"20", "0"}, {"30", "0"},
                                               {"40", "0"}, {"41", "0"}, {"50", "1"}, {"51", "1"},
                                               {"60", "1"}, {"70", "1"}, {"90", "1"}};
    for (int origem = 0; origem <= 8; ++origem)
        for (const auto &s : situacoes) {
            const QString codigo = QString::number(origem) + QString::fromLatin1(s[0]);
            if (c.consultar(QStringLiteral("SELECT 1 AS X FROM CST WHERE CODTRIBUT = :PCOD"),
                            {{QStringLiteral("PCOD"), codigo}})
                    .vazio())
                c.executar(
                    QStringLiteral("INSERT INTO CST (CODTRIBUT, ISENTOOUTRAS) VALUES (:PCOD, :PIO)"),
                    {{QStringLiteral("PCOD"), codigo}, {QStringLiteral("PIO"), QString::fromLatin1(s[1])}});
        }
}
// A client's (or a client class's, "CLCLI" + the class) own code and description of a product,
// printed on its invoices.
void tabelaProdCliente(Esquema &e)
{
    e.tabela(QStringLiteral("PRODCLIENTE"),
             QStringLiteral("CODPROD VARCHAR6 NOT NULL, CODCLIENTE_STATUS VARCHAR8 NOT NULL, "
                            "CONSTRAINT PK_PRODCLIENTE PRIMARY KEY (CODPROD, CODCLIENTE_STATUS)"),
             {{"REFERENCIA_NO_CLIENTE", "VARCHAR20"}, {"DESCRICAO_NO_CLIENTE", "VARCHAR60"}});
}

} // namespace

// The product search's tables and indexes and the product listing's columns.
Passo passoPesquisaProdutos(); // steps/PesquisaProdutos.cpp

std::vector<Passo> passosProdutos()
{
    return {
        {QStringLiteral("Produtos_Tabelas"), tabelasProduto},
        {QStringLiteral("Produtos_Classificacao"), tabelasClassificacao, linhasCsosn},
        {QStringLiteral("Produtos_Grades"), tabelasGrades},
        {QStringLiteral("Produtos_ColunasLidas"), colunasLidasPorOutrasAreas},
        {QStringLiteral("Produtos_Gravacao"), tabelasGravacaoProduto},
        passoPesquisaProdutos(),
        {QStringLiteral("Produtos_Verificacoes"), tabelasVerificacaoProduto},
        // The price and cost columns keep four decimals: a setting of five lost the fifth on saving.
        {QStringLiteral("Produtos_DecimaisGravados"), [](Esquema &) {},
         [](db::Conexao &c) {
             c.executar(QStringLiteral("UPDATE PARAFAT SET DECIMAISPRECOSPRODUTO = 4 "
                                       "WHERE DECIMAISPRECOSPRODUTO > 4"));
             c.executar(
                 QStringLiteral("UPDATE PARACAD SET DECIMAISPRECOCUSTO = 4 WHERE DECIMAISPRECOCUSTO > 4"));
         }},
        {QStringLiteral("Produtos_CstTabelas"), tabelasCst},
        {QStringLiteral("Produtos_CstPadrao"), [](Esquema &) {}, linhasCstPadrao},
        {QStringLiteral("Produtos_CsosnCfop"), tabelaCsosnCfop},
        {QStringLiteral("Produtos_CodigosDoCliente"), tabelaProdCliente},
    };
}

} // namespace dbupdate
