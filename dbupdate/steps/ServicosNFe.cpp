#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The certificate settings per branch; older databases lack the table. The passwords are never
// kept here.
void certificadoNFe(Esquema &e)
{
    e.tabela(QStringLiteral("NFECERT"), QStringLiteral("CODEMPRESA VARCHAR2"),
             {{"TEXTOCERTIFICADO", "BLOB50"}});
}

// What the transmission keeps of each NF-e: the signed document, the authority's replies, the
// receipt and the protocol, the cancellation, and the flags of its publication.
void transmissaoNFe(Esquema &e)
{
    e.tabela(QStringLiteral("COMPLNFE"), QStringLiteral("CODEMPRESA VARCHAR2"),
             {{"NUMNF", "VARCHAR8"},
              {"SERIE", "VARCHAR3"},
              {"STATUS", "VARCHAR1"},
              {"STATUSPROC", "VARCHAR3"},
              {"NUMNFORIGCOMPL", "VARCHAR8"},
              {"TIPOEMISSAO", "VARCHAR1"},
              {"XMLASSINADO", "BLOB50"},
              {"XMLRETORNO", "BLOB50"},
              {"NUMRECIBO", "VARCHAR20"},
              {"NUMPROTOCOLO", "VARCHAR20"},
              {"DTHRPROTOCOLO", "DATAHORA"},
              {"XMLPROTNFE", "BLOB50"},
              {"NUMPROTCANCELAMENTO", "VARCHAR20"},
              {"XMLCANCELAMENTO", "BLOB50"},
              {"SINCEMISSAO", "VARCHAR1"},
              {"SINCCANCELAMENTO", "VARCHAR1"},
              {"SINCERRO", "VARCHAR250"}});
}

// Numbers invalidated at the tax authority ("A": accepted), read by the fiscal files.
void inutilizacaoNFe(Esquema &e)
{
    e.tabela(QStringLiteral("INUTILIZACAONFE"),
             QStringLiteral("IDINUTILIZACAONFE INTEIRO NOT NULL, CONSTRAINT PK_INUTILIZACAONFE PRIMARY KEY "
                            "(IDINUTILIZACAONFE)"),
             {{"STATUS", "VARCHAR1"},
              {"DATA", "DATA"},
              {"SERIE", "VARCHAR3"},
              {"LIMITEINICIAL", "INTEIRO"},
              {"LIMITEFINAL", "INTEIRO"},
              {"XMLPEDIDO", "BLOB50"},
              {"XMLRETORNO", "BLOB50"}});
}

// The version of each signer program this database demands.
void versaoAssinadores(Esquema &e)
{
    e.tabela(QStringLiteral("VERSAOEXEKVZ"),
             QStringLiteral(
                 "NOMEPROGRAMA VARCHAR60 NOT NULL, CONSTRAINT PK_VERSAOEXEKVZ PRIMARY KEY (NOMEPROGRAMA)"),
             {{"VERSAO", "VARCHAR20"}});
}

} // namespace

std::vector<Passo> passosServicosNFe()
{
    return {
        {QStringLiteral("ServicosNFe_Certificado"), certificadoNFe},
        {QStringLiteral("ServicosNFe_Transmissao"), transmissaoNFe},
        {QStringLiteral("ServicosNFe_Inutilizacao"), inutilizacaoNFe},
        {QStringLiteral("ServicosNFe_VersaoAssinadores"), versaoAssinadores},
    };
}

} // namespace dbupdate
