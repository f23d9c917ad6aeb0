#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The quote, reservation and invoice tables the imports into sales read. Their owners (the counter
// order screen and invoicing) extend them later; each is made with its key and the columns read here.
void tabelasImportacoes(Esquema &e)
{
    e.tabela(QStringLiteral("ORCCABE"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODORC VARCHAR8 NOT NULL, "
                            "CONSTRAINT PK_ORCCABE PRIMARY KEY (CODEMPRESA, CODORC)"),
             {{"CODCLIENTE", "VARCHAR8"},
              {"CODIGOFEED", "VARCHAR4"},
              {"DATAORCAMENTO", "DATA"},
              {"TOTALORCAMENTO", "NUMERICO"},
              {"CODPRAZO", "VARCHAR3"},
              {"CODPRAZO2", "VARCHAR3"},
              {"VENDATROCA", "VARCHAR1"},
              {"ORCVENDATROCA", "VARCHAR8"},
              {"CANCELADO", "VARCHAR1"},
              {"CONTATO", "VARCHAR50"}});
    e.indice(QStringLiteral("ORCCABE_DATA"), QStringLiteral("ORCCABE"), QStringLiteral("DATAORCAMENTO"));
    e.tabela(
        QStringLiteral("ORCITEM"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODORC VARCHAR8 NOT NULL, CODPROD VARCHAR6 NOT NULL, "
                       "CODGRADE VARCHAR4 NOT NULL, ORDEM INTEIRO NOT NULL, "
                       "CONSTRAINT PK_ORCITEM PRIMARY KEY (CODEMPRESA, CODORC, CODPROD, CODGRADE, ORDEM)"),
        {{"QUANTIDADE", "NUMERICO"},
         {"PRECOUNIT", "NUMERICO"},
         {"DESCONTOVLR", "NUMERICO"},
         {"TIPOPRECO", "VARCHAR1"},
         {"DATAHORA", "VARCHAR12"},
         {"USUARIO", "VARCHAR12"},
         {"PENDENTE", "VARCHAR1"},
         {"ENTREGUE", "VARCHAR1"},
         {"SEPARADO", "VARCHAR1"},
         {"PRECOCUSTO", "NUMERICO"},
         {"QUANTIDADEENTREGUE", "NUMERICO"},
         {"COMPRIMENTO", "NUMERICO"},
         {"LARGURA", "NUMERICO"}});
    e.tabela(
        QStringLiteral("ORCITENSKIT"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODORC VARCHAR8 NOT NULL, CODKIT VARCHAR6 NOT NULL, "
                       "CODPROD VARCHAR6 NOT NULL, "
                       "CONSTRAINT PK_ORCITENSKIT PRIMARY KEY (CODEMPRESA, CODORC, CODKIT, CODPROD)"),
        {{"QUANTIDADE", "NUMERICO"}});
    e.tabela(
        QStringLiteral("RESERVASC"),
        QStringLiteral("CODRESERVA VARCHAR10 NOT NULL, CONSTRAINT PK_RESERVASC PRIMARY KEY (CODRESERVA)"),
        {{"CODORC", "VARCHAR8"}});
    e.indice(QStringLiteral("RESERVASC_ORC"), QStringLiteral("RESERVASC"), QStringLiteral("CODORC"));
    e.tabela(QStringLiteral("RESERVASI"),
             QStringLiteral(
                 "CODRESERVA VARCHAR10 NOT NULL, CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, "
                 "CONSTRAINT PK_RESERVASI PRIMARY KEY (CODRESERVA, CODPROD, CODGRADE)"),
             {{"QUANTIDADE", "NUMERICO"}});
    e.tabela(QStringLiteral("COMPLNF"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODPEDIDO VARCHAR8 NOT NULL, "
                            "CONSTRAINT PK_COMPLNF PRIMARY KEY (CODEMPRESA, CODPEDIDO)"),
             {});
    // Key as the foundations made them; only the columns the imports read are added.
    e.tabela(QStringLiteral("NFSAIDC"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, NUMNF VARCHAR8 NOT NULL, SERIE VARCHAR3 NOT NULL, "
                            "CONSTRAINT PK_NFSAIDC PRIMARY KEY (CODEMPRESA, NUMNF, SERIE)"),
             {{"CANCELADO", "VARCHAR1"}, {"TIPOPEDIDO", "VARCHAR2"}, {"CODPEDIDO", "VARCHAR8"}});
    e.tabela(QStringLiteral("NFEPEDI"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, NUMNF VARCHAR8 NOT NULL, SERIE VARCHAR3 NOT NULL, "
                 "CODEMPRESAPEDIDO VARCHAR2 NOT NULL, TIPOPEDIDO VARCHAR2 NOT NULL, CODPEDIDO VARCHAR8 NOT "
                 "NULL, CONSTRAINT PK_NFEPEDI PRIMARY KEY (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, "
                 "TIPOPEDIDO, CODPEDIDO)"),
             {});
    e.indice(QStringLiteral("NFEPEDI_PEDIDOIMP"), QStringLiteral("NFEPEDI"),
             QStringLiteral("CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO"));
    // What the imports read of the orders: the counter order's coupon, status and print count, the quote
    // it came from and the document an imported order points back to.
    e.campos(QStringLiteral("PEDIDOC"), {{"TOTALPEDIDO", "NUMERICO"},
                                         {"STATUSPEDIDO", "VARCHAR2"},
                                         {"MAQUINA", "VARCHAR4"},
                                         {"NUMCUPOM", "VARCHAR6"},
                                         {"VEZESIMPRESSO", "INTEIRO"},
                                         {"CODEMPRESAORC", "VARCHAR2"},
                                         {"CODORC", "VARCHAR8"},
                                         {"CODEMPRESAIMPORTADO", "VARCHAR2"},
                                         {"TIPOPEDIDOIMPORTADO", "VARCHAR2"},
                                         {"CODPEDIDOIMPORTADO", "VARCHAR8"}});
    e.indice(QStringLiteral("PEDIDOC_ORCAMENTO"), QStringLiteral("PEDIDOC"),
             QStringLiteral("CODEMPRESAORC, CODORC"));
    e.indice(QStringLiteral("PEDIDOC_IMPORTADO"), QStringLiteral("PEDIDOC"),
             QStringLiteral("CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO"));
    e.tabela(QStringLiteral("PARAORC"), QStringLiteral("PRECOKIT INTEIRO DEFAULT 0"),
             {{"PRECOKIT", "INTEIRO", "0"}});
    e.campos(QStringLiteral("PARAMECF"), {{"IMPORTAPEDIDO", "VARCHAR1"}, {"IMPORTAORCAMENTO", "VARCHAR1"}});
    // Skipping the stock consistency check of the counter order import is off unless a supervisor turns it
    // on.
    e.campo(QStringLiteral("PARATLM"), QStringLiteral("DISPENSACHECAGEMESTOQUEIMPPDV"),
            QStringLiteral("VARCHAR1"), QStringLiteral("'N'"));
}

// The seller of a quote, which the seller deletion check reads.
void vendedorOrcamento(Esquema &e)
{
    e.campo(QStringLiteral("ORCCABE"), QStringLiteral("CODVENDEDOR"), QStringLiteral("VARCHAR4"));
}

} // namespace

// Imports of quotes, counter orders and fiscal coupons into sales.
std::vector<Passo> passosImportacoes()
{
    return {
        {QStringLiteral("Importacoes_Tabelas"), tabelasImportacoes},
        {QStringLiteral("Importacoes_VendedorOrcamento"), vendedorOrcamento},
        // The client selection's last sale of each client: the orders' key leads with the branch, so
        // without this every order ever made was read.
        {QStringLiteral("Importacoes_IndicePedidosCliente"),
         [](Esquema &e) {
             // Descending: the newest order of a client is the first row read.
             if (!e.existeIndice(QStringLiteral("PEDIDOC_CLIENTE")))
                 e.executar(QStringLiteral(
                     "CREATE DESCENDING INDEX PEDIDOC_CLIENTE ON PEDIDOC (CODCLIENTE, DATAPEDIDO)"));
         }},
    };
}

} // namespace dbupdate
