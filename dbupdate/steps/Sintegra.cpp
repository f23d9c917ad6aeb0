#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The fiscal printers of each branch; the serial is kept scrambled (three digits per character).
void impressorasFiscais(Esquema &e)
{
    e.tabela(QStringLiteral("PDVFISC"),
             QStringLiteral("CODEMPRESA VARCHAR2 DEFAULT '00' NOT NULL, MAQUINA VARCHAR3 NOT NULL, "
                            "CONSTRAINT PK_PDVFISC PRIMARY KEY (CODEMPRESA, MAQUINA)"),
             {{"NUMSERIE", "VARCHAR60"}, {"NUMEROMAQUINA", "VARCHAR4"}, {"CANCELADO", "VARCHAR1"}});
}

// The branch of each invalidated range, so that a branch's fiscal file lists its own numbers only.
void inutilizacaoPorEmpresa(Esquema &e)
{
    e.campo(QStringLiteral("INUTILIZACAONFE"), QStringLiteral("CODEMPRESA"), QStringLiteral("VARCHAR2"));
    e.indice(QStringLiteral("IX_INUTILIZACAONFE_EMPRESA"), QStringLiteral("INUTILIZACAONFE"),
             QStringLiteral("CODEMPRESA, DATA"));
}

// The fiscal-printer records kept by hand for a printer's day (or month, 60R); they take the place of
// the ones gathered from the coupons. Serials in plain text.
void registros60Gravados(Esquema &e)
{
    e.tabela(QStringLiteral("SINTEGRA60M"),
             QStringLiteral("CODEMPRESA CHAR2 NOT NULL, NUMSERIE CHAR20 NOT NULL, DATAEMISSAO DATA NOT NULL, "
                            "CONSTRAINT PK_SINTEGRA60M PRIMARY KEY (CODEMPRESA, NUMSERIE, DATAEMISSAO)"),
             {{"CUPOMINICIAL", "VARCHAR6"},
              {"CUPOMFINAL", "VARCHAR6"},
              {"REDUCAOZ", "VARCHAR6"},
              {"REINICIOOPERACAO", "VARCHAR3"},
              {"VENDABRUTA", "NUMERICO"},
              {"TOTALIZADORGERAL", "NUMERICO"}});
    e.tabela(
        QStringLiteral("SINTEGRA60A"),
        QStringLiteral("CODEMPRESA CHAR2 NOT NULL, NUMSERIE VARCHAR20 NOT NULL, DATAEMISSAO DATA NOT NULL, "
                       "ALIQICM CHAR4 NOT NULL, CONSTRAINT PK_SINTEGRA60A PRIMARY KEY (CODEMPRESA, NUMSERIE, "
                       "DATAEMISSAO, ALIQICM)"),
        {{"VALORTOTAL", "NUMERICO"}});
    e.tabela(QStringLiteral("SINTEGRA60D"),
             QStringLiteral(
                 "CODEMPRESA CHAR2 NOT NULL, NUMSERIE VARCHAR20 NOT NULL, DATAEMISSAO DATA NOT NULL, "
                 "CODPROD CHAR6 NOT NULL, ALIQICM CHAR4 NOT NULL, CONSTRAINT PK_SINTEGRA60D PRIMARY KEY "
                 "(CODEMPRESA, NUMSERIE, DATAEMISSAO, CODPROD, ALIQICM)"),
             {{"VALORTOTAL", "NUMERICO"},
              {"BASECALC", "NUMERICO"},
              {"VALORICM", "NUMERICO"},
              {"QUANTIDADE", "NUMERICO"}});
    e.tabela(
        QStringLiteral("SINTEGRA60I"),
        QStringLiteral("CODEMPRESA CHAR2 NOT NULL, NUMSERIE VARCHAR20 NOT NULL, DATAEMISSAO DATA NOT NULL, "
                       "CODPROD CHAR6 NOT NULL, ALIQICM CHAR4 NOT NULL, CUPOM CHAR6 NOT NULL, ITEM CHAR3 NOT "
                       "NULL, CONSTRAINT PK_SINTEGRA60I PRIMARY KEY (CODEMPRESA, NUMSERIE, DATAEMISSAO, "
                       "CODPROD, ALIQICM, CUPOM, ITEM)"),
        {{"MODELO", "VARCHAR2"},
         {"QUANTIDADE", "NUMERICO"},
         {"VALORTOTAL", "NUMERICO"},
         {"BASECALC", "NUMERICO"},
         {"VALORICM", "NUMERICO"}});
    e.tabela(QStringLiteral("SINTEGRA60R"),
             QStringLiteral(
                 "CODEMPRESA CHAR2 NOT NULL, NUMSERIE CHAR20 NOT NULL, MES_ANO CHAR6 NOT NULL, "
                 "CODPROD CHAR6 NOT NULL, ALIQICM CHAR4 NOT NULL, CONSTRAINT PK_SINTEGRA60R PRIMARY KEY "
                 "(CODEMPRESA, NUMSERIE, MES_ANO, CODPROD, ALIQICM)"),
             {{"QUANTIDADE", "NUMERICO"}, {"VALORPROD", "NUMERICO"}, {"BASECALC", "NUMERICO"}});
}

// A fiscal printer's Z reductions (header and totals per totaliser), the day's data of the mapa resumo.
void reducoesZ(Esquema &e)
{
    e.tabela(
        QStringLiteral("REDUCAOZ_C"),
        QStringLiteral("NUMSERIE VARCHAR30 NOT NULL, DATAREDUCAO DATA NOT NULL, CONSTRAINT PK_REDUCAOZ_C "
                       "PRIMARY KEY (NUMSERIE, DATAREDUCAO)"),
        {{"MAQUINA", "VARCHAR4"},
         {"COOINICIAL", "VARCHAR6"},
         {"COOFINAL", "VARCHAR6"},
         {"CONTADORREDUCOES", "VARCHAR4"},
         {"REINICIOOPERACAO", "VARCHAR6"},
         {"VENDABRUTA", "NUMERICO"},
         {"TOTALIZADORGERAL", "NUMERICO"},
         {"CANCELAMENTOS", "NUMERICO"},
         {"DESCONTOS", "NUMERICO"},
         {"MAPARESUMO", "INTEIRO"}});
    e.indice(QStringLiteral("IDX_MAPARESUMO"), QStringLiteral("REDUCAOZ_C"), QStringLiteral("MAPARESUMO"));
    e.tabela(QStringLiteral("REDUCAOZ_I"),
             QStringLiteral("NUMSERIE VARCHAR30 NOT NULL, DATAREDUCAO DATA NOT NULL, ICMS VARCHAR5 NOT NULL, "
                            "CONSTRAINT PK_REDUCAOZ_I PRIMARY KEY (NUMSERIE, DATAREDUCAO, ICMS)"),
             {{"VALORICMS", "NUMERICO"}});
}

// The materials register of the local materials database, as the entries of materials read it.
void materiaisEntradas(Esquema &e)
{
    e.campos(QStringLiteral("MATERIAIS"), {{"DESCRICAO", "VARCHAR60"},
                                           {"UNIDADESAIDA", "VARCHAR6"},
                                           {"PR_ULT_ENT1", "NUMERICO"},
                                           {"SUBSTRIB", "VARCHAR1"}});
}

// The entry invoices of materials and their items: the purchase entry's columns the fiscal file and the
// payment terms read.
void notasEntradaMateriais(Esquema &e)
{
    e.tabela(QStringLiteral("NFENTRCMAT"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, CODFORNEC VARCHAR6 NOT NULL, NUMERONF VARCHAR10 NOT NULL, "
                 "CONSTRAINT PK_NFENTRCMAT PRIMARY KEY (CODEMPRESA, CODFORNEC, NUMERONF)"),
             {{"SERIE", "VARCHAR3"},
              {"DT_ENTRADA", "DATA"},
              {"DT_EMISSAO", "DATA"},
              {"CODOPER", "VARCHAR3"},
              {"CODPRAZO", "VARCHAR3"},
              {"FRETENF", "NUMERICO"},
              {"TOTALNF", "NUMERICO"},
              {"BASEICM", "NUMERICO"},
              {"TOTALICM", "NUMERICO"},
              {"ISENTOICM", "NUMERICO"},
              {"OUTRASICM", "NUMERICO"},
              {"DESCPERC", "NUMERICO"},
              {"DESCVLRNF", "NUMERICO"},
              {"BASEICMFRETENF", "NUMERICO"},
              {"ALIQICMFRETENF", "NUMERICO"},
              {"ENCNAOTRIBUT", "NUMERICO"},
              {"ENCARGOS", "NUMERICO"},
              {"ALIQICMSENCARGOS", "NUMERICO"},
              {"ICMSUBSTIT", "NUMERICO"},
              {"MODELO", "VARCHAR2"},
              {"NOP", "VARCHAR9"},
              {"TOTALIPI", "NUMERICO"},
              {"ISENTOIPI", "NUMERICO"},
              {"OUTRASIPI", "NUMERICO"},
              {"ENCFORANF", "NUMERICO"},
              {"OBSLIVROFISCAL", "VARCHAR100"},
              {"ESPECIENF", "VARCHAR5"},
              {"DESCONTOABATEICMS", "VARCHAR1"},
              {"CODTRANSPT", "VARCHAR4"},
              {"FRETECONHEC", "NUMERICO"},
              {"ICMCONHEC", "NUMERICO"},
              {"BASEICMCONHEC", "NUMERICO"},
              {"NOPFRETECONHEC", "VARCHAR4"},
              {"NUMEROCONHEC", "VARCHAR10"},
              {"CIFFOB", "VARCHAR1"},
              {"DT_EMISSAOCONHEC", "DATA"}});
    e.indice(QStringLiteral("NFENTRCMAT_ENTRADA"), QStringLiteral("NFENTRCMAT"),
             QStringLiteral("CODEMPRESA, DT_ENTRADA"));
    e.tabela(QStringLiteral("NFENTRIMAT"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, NUMERONF VARCHAR10 NOT NULL, CODFORNEC VARCHAR6 NOT NULL, "
                 "CODMAT VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, CONSTRAINT PK_NFENTRIMAT "
                 "PRIMARY KEY (CODEMPRESA, NUMERONF, CODFORNEC, CODMAT, CODGRADE)"),
             {{"QUANTIDADE", "NUMERICO"},
              {"PRECONF", "NUMERICO"},
              {"DESCVLR", "NUMERICO"},
              {"BASEICM", "NUMERICO"},
              {"ALIQICM", "NUMERICO"},
              {"ALIQIPI", "NUMERICO"},
              {"CFOP", "VARCHAR4"},
              {"CODTRIBUT", "VARCHAR3"},
              {"TIPOFISC", "VARCHAR1"}});
}

// The fiscal books' single-row parameters, each off while empty: the Z reductions kept by hand
// (mapa resumo) in 60A, IPI always in the others column of the entries, and the client segments
// the ST restitution searches.
void parametrosLivros(Esquema &e)
{
    e.tabela(QStringLiteral("PARALIV"), QStringLiteral("EMITEMAPARESUMO VARCHAR1"),
             {{"IPISEMPREOUTRAS", "VARCHAR1"}, {"SEGMENTOSRESTITUICAO", "VARCHAR250"}});
}

} // namespace

std::vector<Passo> passosSintegra()
{
    return {
        {QStringLiteral("Sintegra_PdvFisc"), impressorasFiscais},
        {QStringLiteral("Sintegra_InutilizacaoEmpresa"), inutilizacaoPorEmpresa},
        {QStringLiteral("Sintegra_Registros60Gravados"), registros60Gravados},
        {QStringLiteral("Sintegra_ReducoesZ"), reducoesZ},
        {QStringLiteral("Sintegra_MateriaisEntradas"), materiaisEntradas},
        {QStringLiteral("Sintegra_NotasEntradaMateriais"), notasEntradaMateriais},
        {QStringLiteral("Sintegra_ParametrosLivros"), parametrosLivros},
    };
}

} // namespace dbupdate
