#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The transport data of an invoice (one row per invoice with a carrier) and the vehicle register the
// invoicing reads a plate's state from. The series is as long as the invoice's own.
void transporteNota(Esquema &e)
{
    e.tabela(QStringLiteral("TRANSPNF"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, NUMNF VARCHAR8 NOT NULL, SERIE VARCHAR3 NOT NULL, "
                            "CONSTRAINT PK_TRANSPNF PRIMARY KEY (CODEMPRESA, NUMNF, SERIE)"),
             {{"CODTRANSP", "VARCHAR4"},
              {"QTDVOLUMES", "NUMERICO"},
              {"PESOBRUTO", "NUMERICO"},
              {"PESOLIQ", "NUMERICO"},
              {"ESPECIE", "VARCHAR20"},
              {"MARCAVOLUME", "VARCHAR40"},
              {"NUMERACAOVOLUME", "VARCHAR40"},
              {"NUMEROLACRE", "VARCHAR40"},
              {"PLACA", "VARCHAR7"},
              {"UFPLACA", "VARCHAR2"}});
    e.tabela(QStringLiteral("VEICULOS"),
             QStringLiteral("PLACA VARCHAR7 NOT NULL, CHASSI VARCHAR25 NOT NULL, "
                            "CONSTRAINT PK_VEICULOS PRIMARY KEY (PLACA, CHASSI)"),
             {{"MARCAMODELO", "VARCHAR50"},      {"ANOFABRICACAO", "VARCHAR4"},
              {"ANOMODELO", "VARCHAR4"},         {"ALIENADO", "VARCHAR1"},
              {"BANCOALIENACAO", "VARCHAR50"},   {"APOLICESEGURO", "VARCHAR20"},
              {"SEGURADORA", "VARCHAR50"},       {"DATAVENCSEGURO", "DATA"},
              {"VALORVEICULO", "NUMERICO"},      {"TAXADEPRECIACAOANO", "NUMERICO"},
              {"MEDIACONSUMO", "NUMERICO"},      {"COMBUSTIVEL", "VARCHAR20"},
              {"CODCIDADE", "VARCHAR5"},         {"RASTREADO", "VARCHAR1"},
              {"VEICULODETERCEIRO", "VARCHAR1"}, {"CODMOTORISTARESP", "VARCHAR6"},
              {"VENCIMENTODOCTO", "DATA"},       {"ACESSORIOSEQUIP", "VARCHAR250"},
              {"ESTADOVEICULO", "VARCHAR20"},    {"INDISPONIVEL", "VARCHAR1"},
              {"PESOMAXIMO", "NUMERICO"},        {"RNTC", "VARCHAR20"}});
}

// What the invoicing reads and writes of an invoice's complements: the electronic key of an invoice a
// complement points to, and the unsigned XML of a transfer between own branches.
void complementosNota(Esquema &e)
{
    e.campos(QStringLiteral("COMPLNFE"),
             {{"NUMNF", "VARCHAR8"}, {"SERIE", "VARCHAR3"}, {"CHAVEACESSO", "VARCHAR(44)"}});
    e.campos(QStringLiteral("COMPLNF"),
             {{"NUMNF", "VARCHAR8"}, {"SERIE", "VARCHAR3"}, {"XMLNAOASSINADO", "BLOB50"}});
}

// A quote invoiced from its order keeps the invoice it went to.
void exportacaoOrcamento(Esquema &e)
{
    e.campos(QStringLiteral("ORCCABE"), {{"TIPOPEDIDOEXP", "VARCHAR2"}, {"CODPEDIDOEXP", "VARCHAR8"}});
}

} // namespace

std::vector<Passo> passosNotaSaida()
{
    return {
        {QStringLiteral("NotaSaida_Transporte"), transporteNota},
        {QStringLiteral("NotaSaida_ComplementosNota"), complementosNota},
        {QStringLiteral("NotaSaida_ExportacaoOrcamento"), exportacaoOrcamento},
    };
}

} // namespace dbupdate
