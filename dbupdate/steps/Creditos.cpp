#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

void tabelasCreditos(Esquema &e)
{
    // One "C" row per credit and one "M" row per use of it; amounts exact.
    e.tabela(QStringLiteral("CREDITOS"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, TIPODOCUMENTO VARCHAR2 NOT NULL, "
                            "DOCUMENTO VARCHAR15 NOT NULL, CODCLIENTE VARCHAR8 NOT NULL, "
                            "TIPOREGISTRO VARCHAR1 NOT NULL, TIPODOCUMENTOBAIXA VARCHAR2 NOT NULL, "
                            "DOCUMENTOBAIXA VARCHAR15 NOT NULL, CONSTRAINT PK_CREDITOS PRIMARY KEY "
                            "(CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                            "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA)"),
             {{"DATAMOVIMENTO", "DATA"},
              {"VALORMOVIMENTO", "NUMERICO"},
              {"VALORAPROVEITADO", "NUMERICO", "0"},
              {"USUALTERACAO", "VARCHAR20"},
              {"USUARIOINC", "VARCHAR10"},
              {"DATAHORAINC", "DATAHORA"},
              {"FORMORIGEMREGISTRO", "VARCHAR50"}});
    // The entry form looks credits up by client and document in every branch.
    e.indice(QStringLiteral("CREDITOS_CLIENTE"), QStringLiteral("CREDITOS"),
             QStringLiteral("CODCLIENTE, TIPODOCUMENTO, DOCUMENTO"));
    e.indice(QStringLiteral("CREDITOS_DATA"), QStringLiteral("CREDITOS"),
             QStringLiteral("CODEMPRESA, DATAMOVIMENTO"));
    e.campos(QStringLiteral("PARACXA"),
             {{"CONTAINCLUIBAIXACREDITO", "VARCHAR7"}, {"CONTAEXCLUIBAIXACREDITO", "VARCHAR7"}});
    // Read here; their owners add the rest of their columns.
    e.tabela(
        QStringLiteral("PEDIDOC"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, TIPOPEDIDO VARCHAR2 NOT NULL, CODPEDIDO VARCHAR8 NOT "
                       "NULL, CONSTRAINT PK_PEDIDOC PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, CODPEDIDO)"),
        {{"CODCLIENTE", "VARCHAR8"},
         {"DATAPEDIDO", "DATA"},
         {"FATURADO", "VARCHAR1"},
         {"CODOPER", "VARCHAR3"},
         {"CODPEDIDOTROCA", "VARCHAR8"}});
    e.campos(QStringLiteral("PEDIDOI"), {{"TOTALRATEADO", "NUMERICO"}});
    e.tabela(QStringLiteral("LIQRECEBERCHEQUEPRE"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, ORDEMLIQRECEBER INTEIRO NOT NULL"), {});
    e.indice(QStringLiteral("LIQRECEBERCHEQUEPRE_ORDEM"), QStringLiteral("LIQRECEBERCHEQUEPRE"),
             QStringLiteral("CODEMPRESA, ORDEMLIQRECEBER"));
}

void disponivel(Esquema &e)
{
    // What the free credit and the open-cheque search read.
    e.campos(QStringLiteral("PRETERC"), {{"NOMEBANCO", "VARCHAR40"},
                                         {"DT_EMISSAO", "DATA"},
                                         {"DT_ENTRADA", "DATA"},
                                         {"HISTORICO", "VARCHAR60"},
                                         {"CHDEVOLVIDO", "VARCHAR1"},
                                         {"SACADO", "VARCHAR60"},
                                         {"CGCCPF", "VARCHAR18"}});
    e.indice(QStringLiteral("DOCUREC_CLIENTE"), QStringLiteral("DOCUREC"),
             QStringLiteral("CODCLIENTE, SITUACAO"));
    e.indice(QStringLiteral("PRETERC_CLIENTE"), QStringLiteral("PRETERC"), QStringLiteral("CODCLIENTE"));
    e.indice(QStringLiteral("PRETERC_CGCCPF"), QStringLiteral("PRETERC"),
             QStringLiteral("CODEMPRESA, CGCCPF"));
}

void fichaCadastral(Esquema &e)
{
    e.tabela(
        QStringLiteral("FICHACADASTRAL"),
        QStringLiteral("CODCLIENTE CHAR8 NOT NULL, CODFICHA INTEIRO NOT NULL, NOMECLI VARCHAR60 NOT NULL, "
                       "CGCCPFCLI VARCHAR18 NOT NULL, "
                       "CONSTRAINT PK_FICHACADASTRAL PRIMARY KEY (CODCLIENTE, CODFICHA)"),
        {{"DATANASCIMENTOCLI", "DATA"},
         {"DOCUMENTOCLI", "VARCHAR15"},
         {"RGCLI", "VARCHAR18"},
         {"ORGAOEMISSORCLI", "VARCHAR8"},
         {"UFCLI", "VARCHAR2"},
         {"DTEXPDOCCLI", "DATA"},
         {"ESTADOCIVILCLI", "VARCHAR1"},
         {"NOMEMAECLI", "VARCHAR60"},
         {"NOMEPAICLI", "VARCHAR60"},
         {"NATURALIDADE", "VARCHAR30"},
         {"ENDERECORESCLI", "VARCHAR60"},
         {"BAIRRORESCLI", "VARCHAR30"},
         {"UFRESCLI", "VARCHAR2"},
         {"CODCIDADERESCLI", "VARCHAR5"},
         {"CEPRESCLI", "VARCHAR8"},
         {"ANORESCLI", "INTEIRO"},
         {"MESRESCLI", "INTEIRO"},
         {"TIPORESIDENCIARESCLI", "VARCHAR1"},
         {"TELEFONECLI", "VARCHAR10"},
         {"TIPOTELCLI", "VARCHAR1"},
         {"CELULARCLI", "VARCHAR10"},
         {"EMAILCLI", "VARCHAR60"},
         {"NOMEEMP", "VARCHAR60"},
         {"TIPOSERVICOCLI", "VARCHAR1"},
         {"CNPJEMP", "VARCHAR18"},
         {"ENDERECOEMP", "VARCHAR60"},
         {"BAIRROEMP", "VARCHAR30"},
         {"CEPEMP", "VARCHAR8"},
         {"UFEMP", "VARCHAR2"},
         {"CODCIDADEEMP", "VARCHAR5"},
         {"TELEFONEEMP", "VARCHAR10"},
         {"RAMALEMP", "VARCHAR5"},
         {"DATAADMISSAOCLI", "VARCHAR6"},
         {"CARGOFUNCAOCLI", "VARCHAR40"},
         {"RENDACLI", "NUMERICO"},
         {"OUTRASRENDASCLI", "NUMERICO"},
         {"NOMEREF1", "VARCHAR60"},
         {"NOMEREF2", "VARCHAR60"},
         {"TELEFONEREF1", "VARCHAR10"},
         {"TELEFONEREF2", "VARCHAR10"},
         {"REFCOMERCIAL1", "VARCHAR80"},
         {"REFCOMERCIAL2", "VARCHAR80"},
         {"REFCOMERCIAL3", "VARCHAR80"},
         {"NUMBANCOCLI", "VARCHAR10"},
         {"NOMEBANCOCLI", "VARCHAR40"},
         {"CODAGENCIACLI", "VARCHAR10"},
         {"CONTACLI", "VARCHAR10"},
         {"TIPOCONTACLI", "VARCHAR1"},
         {"TEMPOCONTACLI", "VARCHAR6"},
         {"TELAGENCIACLI", "VARCHAR10"},
         {"DVAGCLI", "VARCHAR1"},
         {"DVCONTACLI", "VARCHAR1"},
         {"NOMECON", "VARCHAR60"},
         {"CPFCON", "VARCHAR14"},
         {"DATANASCIMENTOCON", "DATA"},
         {"RGCON", "VARCHAR18"},
         {"ORGAOEMISSORCON", "VARCHAR8"},
         {"UFCON", "VARCHAR2"},
         {"DTEXPRGCON", "DATA"},
         {"NOMEEMPCON", "VARCHAR60"},
         {"CNPJEMPCON", "VARCHAR14"},
         {"TIPOSERVICOCON", "VARCHAR1"},
         {"CARGOFUNCAOCON", "VARCHAR40"},
         {"RENDACON", "NUMERICO"},
         {"TELEFONECON", "VARCHAR10"},
         {"RAMALCON", "VARCHAR5"},
         {"NOMEDEV", "VARCHAR60"},
         {"CPFDEV", "VARCHAR14"},
         {"DATANASCIMENTODEV", "DATA"},
         {"TIPODOCUMENTODEV", "VARCHAR1"},
         {"DOCUMENTODEV", "VARCHAR18"},
         {"ORGAOEMISSORDEV", "VARCHAR8"},
         {"UFDEV", "VARCHAR2"},
         {"DTEXPDOCDEV", "DATA"},
         {"ESTADOCIVILDEV", "VARCHAR1"},
         {"NOMEMAEDEV", "VARCHAR60"},
         {"ENDERECORESDEV", "VARCHAR60"},
         {"BAIRRORESDEV", "VARCHAR30"},
         {"CEPRESDEV", "VARCHAR8"},
         {"UFRESDEV", "VARCHAR2"},
         {"CODCIDADEDEV", "VARCHAR5"},
         {"ANORESDEV", "INTEIRO"},
         {"MESRESDEV", "INTEIRO"},
         {"TIPORESIDENCIARESDEV", "VARCHAR1"},
         {"TELEFONERESDEV", "VARCHAR10"},
         {"TIPOTELRESDEV", "VARCHAR1"},
         {"CELULARDEV", "VARCHAR10"},
         {"NOBENEFICIO", "VARCHAR20"},
         {"BANCOBENEFICIO", "VARCHAR20"},
         {"NOCARTAO", "VARCHAR20"},
         {"NUMBANCODEV", "VARCHAR10"},
         {"NOMEBANCODEV", "VARCHAR40"},
         {"CODAGENCIADEV", "VARCHAR10"},
         {"CONTADEV", "VARCHAR10"},
         {"TIPOCONTADEV", "VARCHAR1"},
         {"TEMPOCONTADEV", "VARCHAR6"},
         {"TELAGENCIADEV", "VARCHAR10"},
         {"DVAGDEV", "VARCHAR1"},
         {"DVCONTADEV", "VARCHAR1"},
         {"OBSERVACAO", "BLOB50"},
         {"CLIBLOQUEADO", "VARCHAR1", "'N'"}});
    e.indice(QStringLiteral("FICHACADASTRAL_IDX1"), QStringLiteral("FICHACADASTRAL"),
             QStringLiteral("NOMECLI"));
    // One numbering for the whole table: two workstations never save the same number.
    e.indice(QStringLiteral("FICHACADASTRAL_CODFICHA"), QStringLiteral("FICHACADASTRAL"),
             QStringLiteral("CODFICHA"), true);
    e.indice(QStringLiteral("FICHACADASTRAL_CGCCPF"), QStringLiteral("FICHACADASTRAL"),
             QStringLiteral("CGCCPFCLI"));
    e.indice(QStringLiteral("CLIENTE_CGCCPF"), QStringLiteral("CLIENTE"), QStringLiteral("CGCCPF"));
}

} // namespace

std::vector<Passo> passosCreditos()
{
    return {
        {QStringLiteral("Creditos_Tabelas"), tabelasCreditos},
        {QStringLiteral("Creditos_Disponivel"), disponivel},
        {QStringLiteral("Creditos_FichaCadastral"), fichaCadastral},
    };
}

} // namespace dbupdate
