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

} // namespace

std::vector<Passo> passosSintegra()
{
    return {
        {QStringLiteral("Sintegra_PdvFisc"), impressorasFiscais},
        {QStringLiteral("Sintegra_InutilizacaoEmpresa"), inutilizacaoPorEmpresa},
        {QStringLiteral("Sintegra_Registros60Gravados"), registros60Gravados},
        {QStringLiteral("Sintegra_ReducoesZ"), reducoesZ},
    };
}

} // namespace dbupdate
