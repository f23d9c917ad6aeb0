#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// What an invoicing writes of the consignments: the balance and situation of each one, the
// movements' date, document and agent, and the ids of the lot rows.
void consignacaoFatura(Esquema &e)
{
    e.campos(QStringLiteral("CONSIGNACAO"), {{"QUANTIDADE", "NUMERICO"}, {"SITUACAO", "VARCHAR1"}});
    e.campos(QStringLiteral("MVCONSIGNACAO"), {{"DATAMOVIMENTO", "DATA"},
                                               {"DOCUMENTO", "VARCHAR15"},
                                               {"TIPOAGENTE", "VARCHAR1"},
                                               {"CODIGOAGENTE", "VARCHAR10"}});
    e.campos(QStringLiteral("CONSIGNACAOLOTE"), {{"IDCONSIGNACAOLOTE", "INTEIRO"}});
    e.campos(QStringLiteral("MVCONSIGNACAOLOTE"), {{"IDMVCONSIGNACAOLOTE", "INTEIRO"}});
    e.gerador(QStringLiteral("GEN_IDCONSIGNACAO"));
    e.gerador(QStringLiteral("GEN_IDMVCONSIGNACAO"));
    e.gerador(QStringLiteral("GEN_IDCONSIGNACAOLOTE"));
    e.gerador(QStringLiteral("GEN_IDMVCONSIGNACAOLOTE"));
}

// The receivables of an invoice: the integration columns of a sale made elsewhere, and the PLU
// documents the renaming of an invoice's documents re-keys.
void receberFatura(Esquema &e)
{
    e.campos(QStringLiteral("PEDIDOC"),
             {{"TIPOINTEGRACAOVDA", "VARCHAR2"}, {"CODINTEGRACAOVDA", "VARCHAR20"}});
    for (const char *tabela : {"DOCURECPLU", "DOCUPAGPLU"})
        e.tabela(
            QString::fromLatin1(tabela),
            QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODCLIENTE VARCHAR8 NOT NULL, TIPODOCTO VARCHAR2 "
                           "NOT NULL, CODDOCTO VARCHAR15 NOT NULL, CODBANCO VARCHAR4, CONSTRAINT PK_%1 "
                           "PRIMARY KEY (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO)")
                .arg(QString::fromLatin1(tabela)));
}

// The values an invoicing overwrote or deleted, one row each, so that its cancellation puts them
// back as they were.
void diarioFatura(Esquema &e)
{
    e.tabela(
        QStringLiteral("DIARIOFATURA"),
        QStringLiteral("IDDIARIOFATURA INTEIRO NOT NULL, CODEMPRESA VARCHAR2 NOT NULL, TIPOPEDIDO VARCHAR2 "
                       "NOT NULL, CODPEDIDO VARCHAR8 NOT NULL, ACAO VARCHAR1 NOT NULL, TABELA VARCHAR30 NOT "
                       "NULL, COLUNA VARCHAR30, CHAVE BLOB50, VALORANTERIOR BLOB50, USUARIO VARCHAR20, "
                       "DATAHORA DATAHORA, CONSTRAINT PK_DIARIOFATURA PRIMARY KEY (IDDIARIOFATURA)"));
    e.indice(QStringLiteral("DIARIOFATURA_PEDIDO"), QStringLiteral("DIARIOFATURA"),
             QStringLiteral("CODEMPRESA, TIPOPEDIDO, CODPEDIDO"));
    e.gerador(QStringLiteral("GEN_IDDIARIOFATURA"));
}

// The quote's term whose loose instalments the invoice's instalment dialog opens with.
void parcelasOrcamento(Esquema &e)
{
    e.campos(QStringLiteral("PARAORC"), {{"PRAZOPRIORIDADEPARCAVULSA", "VARCHAR3"}});
}

} // namespace

std::vector<Passo> passosEscritasFatura()
{
    return {
        {QStringLiteral("EscritasFatura_Consignacao"), consignacaoFatura},
        {QStringLiteral("EscritasFatura_Receber"), receberFatura},
        {QStringLiteral("EscritasFatura_Diario"), diarioFatura},
        {QStringLiteral("EscritasFatura_ParcelasOrcamento"), parcelasOrcamento},
    };
}

} // namespace dbupdate
