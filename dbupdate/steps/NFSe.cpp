#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The NFS-e settings of each branch. Their rows are kept outside this system; the columns it does not
// read are here so that those rows fit.
void parametrosNFSe(Esquema &e)
{
    e.campos(QStringLiteral("PARANFSE"), {{"PREFEITURA", "INTEIRO"},
                                          {"TIPOAMBIENTE", "VARCHAR1"},
                                          {"URLWSPRODUCAO", "VARCHAR100"},
                                          {"URLWSHOMOLOGACAO", "VARCHAR100"},
                                          {"EXIBIRJANELACERTIFICADO", "VARCHAR1"},
                                          {"SERIERPS", "VARCHAR5"},
                                          {"TIPORPS", "VARCHAR1"},
                                          {"NATUREZAOPERACAO", "VARCHAR1"},
                                          {"OPTANTESIMPLES", "VARCHAR1"},
                                          {"REGIMEESPECIALTRIBUTACAO", "VARCHAR1"},
                                          {"INCENTIVADORCULTURAL", "VARCHAR1"},
                                          {"PORTALFISCAL", "VARCHAR100"},
                                          {"LOGOTIPO", "BLOBBINARIO"},
                                          {"RESTRINGECANCNFSE", "VARCHAR1"},
                                          {"XSD_SIGNATURE", "BLOB50"},
                                          {"XSD_NFSE", "BLOB50"}});
    e.campo(QStringLiteral("PARANFSE"), QStringLiteral("CERTIFICADOA3"), QStringLiteral("CHAR1"),
            QStringLiteral("'N'"), true);
    // Required by the rows' keepers, never read here: empty for rows written without them.
    e.campo(QStringLiteral("PARANFSE"), QStringLiteral("DIRETORIOTEMP"), QStringLiteral("VARCHAR100"),
            QStringLiteral("''"), true);
    e.campo(QStringLiteral("PARANFSE"), QStringLiteral("ARQUIVOCERTIFICACAO"), QStringLiteral("VARCHAR100"),
            QStringLiteral("''"), true);
}

// One row per RPS sent to a city, grouped by batch; the invoice's rows found by its number.
void lotesNFSe(Esquema &e)
{
    e.tabela(
        QStringLiteral("LOTENFSE"),
        QStringLiteral("CODEMPRESA CHAR2 NOT NULL, LOTE INTEIRO NOT NULL, NUMERORPS VARCHAR15 NOT NULL, "
                       "SERIERPS VARCHAR5 NOT NULL, TIPORPS VARCHAR1 NOT NULL, STATUS VARCHAR1 NOT NULL, "
                       "CONSTRAINT PK_LOTENFSE PRIMARY KEY (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS)"),
        {{"CODCLIENTE", "CHAR8"},
         {"TIPODOCTO", "VARCHAR2"},
         {"CODDOCTO", "VARCHAR15"},
         {"TIPOPEDIDO", "VARCHAR2"},
         {"CODPEDIDO", "VARCHAR8"},
         {"NUMNF", "VARCHAR8"},
         {"SERIENF", "VARCHAR2"},
         {"TIPOAMBIENTE", "VARCHAR1"},
         {"NUMERONFSE", "VARCHAR15"},
         {"CODIGOVERIFICACAO", "VARCHAR10"},
         {"NFSEGERADA", "BLOB50"},
         {"CANCELXML", "BLOB50"},
         {"SINCEMISSAO", "INTEIRO", "0"},
         {"SINCCANCELAMENTO", "INTEIRO", "0"},
         {"SINCERRO", "VARCHAR100"}});
    e.indice(QStringLiteral("LOTENFSE_IDX1"), QStringLiteral("LOTENFSE"),
             QStringLiteral("CODEMPRESA, NUMNF, SERIENF"));
}

// One row per batch: the document as sent, the city's last answer, its protocol and errors.
void complementoNFSe(Esquema &e)
{
    e.tabela(QStringLiteral("COMPLNFSE"),
             QStringLiteral("CODEMPRESA CHAR2 NOT NULL, LOTE INTEIRO NOT NULL, "
                            "CONSTRAINT PK_COMPLNFSE PRIMARY KEY (CODEMPRESA, LOTE)"),
             {{"LOTERPSASSINADO", "BLOB50"},
              {"QUANTIDADERPS", "INTEIRO"},
              {"DT_CRIACAO", "DATA"},
              {"RETORNOXML", "BLOB50"},
              {"PROTOCOLO", "VARCHAR50"},
              {"LISTAERROS", "BLOB50"},
              {"NFSEGERADA", "BLOB50"}});
}

// Batch and RPS numbers, never reset: a number drawn in a transaction that rolls back stays used.
void geradoresNFSe(Esquema &e)
{
    e.gerador(QStringLiteral("G_LOTENFSE"));
    e.gerador(QStringLiteral("G_NUMERORPS"));
}

// The station taking a batch to the city now and since when: a second station is refused meanwhile,
// and a claim left by one that stopped midway lapses.
void reservaEnvioNFSe(Esquema &e)
{
    e.campos(QStringLiteral("COMPLNFSE"), {{"ESTACAOENVIO", "VARCHAR50"}, {"DT_INICIOENVIO", "DATAHORA"}});
}

} // namespace

std::vector<Passo> passosNFSe()
{
    return {
        {QStringLiteral("NFSe_Parametros"), parametrosNFSe},
        {QStringLiteral("NFSe_Lotes"), lotesNFSe},
        {QStringLiteral("NFSe_Complemento"), complementoNFSe},
        {QStringLiteral("NFSe_Geradores"), geradoresNFSe},
        {QStringLiteral("NFSe_ReservaEnvio"), reservaEnvioNFSe},
    };
}

} // namespace dbupdate
