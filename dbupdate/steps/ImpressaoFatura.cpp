#include "dbupdate/Passos.h"
#include "dbupdate/steps/TabulacaoPadrao.h"

namespace dbupdate {

namespace {

// The receivables grouped into a bill (document type "FT"): one row per grouped receivable under
// the bill's number, read by the duplicata printout for the bill's source documents.
void documentosFatura(Esquema &e)
{
    e.tabela(QStringLiteral("DOCURECFATURA"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, CODCLIENTE VARCHAR8 NOT NULL, TIPODOCTO VARCHAR2 NOT NULL, "
                 "CODDOCTO VARCHAR15 NOT NULL, CONSTRAINT PK_DOCURECFATURA PRIMARY KEY (CODEMPRESA, "
                 "CODCLIENTE, TIPODOCTO, CODDOCTO)"),
             {{"FATURA", "VARCHAR8"},      {"NUMDOCORIG", "VARCHAR20"},  {"VALORDOCTO", "NUMERICO"},
              {"DT_EMISSAO", "DATA"},      {"DT_VENDA", "DATA"},         {"DT_VENCIMENTO", "DATA"},
              {"CODMOEDA", "VARCHAR3"},    {"VALORVENDA", "NUMERICO"},   {"VALORDESC", "NUMERICO"},
              {"VALORPAGO", "NUMERICO"},   {"VALORDEVOL", "NUMERICO"},   {"NOSSONUMERO", "VARCHAR20"},
              {"NUMORD", "VARCHAR12"},     {"CODBANCO", "VARCHAR4"},     {"COMISSAO", "NUMERICO"},
              {"CONTACXA", "VARCHAR7"},    {"EMITIUBOLETA", "VARCHAR1"}, {"SITUACAO", "VARCHAR1"},
              {"OBSERVACAO", "VARCHAR50"}, {"CODOPER", "VARCHAR3"}});
    e.indice(QStringLiteral("DOCURECFATURA_CLIENTE"), QStringLiteral("DOCURECFATURA"),
             QStringLiteral("CODCLIENTE, SITUACAO, DT_VENCIMENTO"));
}

// An invoice layout for an 80-column printer, so that a new database invoices and prints at once:
// number and issue date, issuer, recipient and document, 20 item lines (code, description,
// quantity, unit price, total) and the totals. Only where the database has no layout of its own;
// the setting rows stand last, where the pass over the rows stops.
void tabulacaoNotaPadrao(db::Conexao &c)
{
    semeiaTabulacao(c, QStringLiteral("TABULANF"),
                    {
                        {"CAMPOLIVRE1", "", "", "", 0, 0, 0, 0, "NOTA FISCAL Nº", "N", "S"},
                        {"Numero Nota Fiscal", "", "", "", 0, 15, 8, 0, "", "N", "S"},
                        {"CAMPOLIVRE2", "", "", "", 0, 48, 0, 0, "Emissão:", "N", "S"},
                        {"Data de Emissão", "A", "NFSAIDC", "DT_EMISSAO", 0, 57, 10, 0, "", "N", "S"},
                        {"CAMPOLIVRE3", "", "", "", 1, 0, 0, 0, "Emitente:", "N", "S"},
                        {"Nome da Filial", "A", "FILIAIS", "NOMEEMPRESA", 0, 15, 60, 0, "", "N", "S"},
                        {"CAMPOLIVRE4", "", "", "", 1, 0, 0, 0, "Destinatário:", "N", "S"},
                        {"Nome do Cliente", "A", "CLIENTE", "NOME", 0, 15, 60, 0, "", "N", "S"},
                        {"CAMPOLIVRE5", "", "", "", 1, 0, 0, 0, "CNPJ/CPF:", "N", "S"},
                        {"CGC/CPF Formatado", "", "", "", 0, 15, 18, 0, "", "N", "S"},
                        {"CAMPOLIVRE6", "", "", "", 2, 0, 0, 0, "Código", "N", "S"},
                        {"CAMPOLIVRE7", "", "", "", 0, 7, 0, 0, "Descrição", "N", "S"},
                        {"CAMPOLIVRE8", "", "", "", 0, 42, 0, 0, "Quantidade", "N", "S"},
                        {"CAMPOLIVRE9", "", "", "", 0, 56, 0, 0, "Unitário", "N", "S"},
                        {"CAMPOLIVRE10", "", "", "", 0, 73, 0, 0, "Total", "N", "S"},
                        {"Código do Produto", "A", "NFSAIDI", "CODPROD", 1, 0, 6, 0, "", "S", "S"},
                        {"Descrição Avulsa 1", "", "", "", 0, 7, 30, 0, "", "S", "S"},
                        {"Quantidade", "A", "NFSAIDI", "QUANTIDADE", 0, 38, 14, 3, "", "S", "S"},
                        {"Preço Unitário", "A", "NFSAIDI", "PRECOUNIT", 0, 53, 11, 2, "", "S", "S"},
                        {"Total Item", "", "", "", 0, 65, 13, 2, "", "S", "S"},
                        {"CAMPOLIVRE11", "", "", "", 1, 40, 0, 0, "Valor dos produtos:", "N", "S"},
                        {"Valor dos Produtos", "", "", "", 0, 65, 13, 2, "", "N", "S"},
                        {"CAMPOLIVRE12", "", "", "", 1, 40, 0, 0, "Valor total da nota:", "N", "S"},
                        {"Valor Total da Nota", "A", "NFSAIDC", "TOTALNF", 0, 65, 13, 2, "", "N", "S"},
                        {"Qtd. De Itens", "", "", "", 0, 0, 20, 0, "", "N", "N"},
                    });
}

// An order layout for an 80-column printer, so that the invoicing's order print of a new database
// prints instead of stopping the invoicing's remaining steps: number and date, client, 20 item
// lines (code, description, quantity, unit price, total) and the order's total, one copy. Only
// where the database has no layout of its own; the setting rows stand last.
void tabulacaoPedidoPadrao(db::Conexao &c)
{
    semeiaTabulacao(c, QStringLiteral("TABULAPD"),
                    {
                        {"CAMPOLIVRE1", "", "", "", 0, 0, 0, 0, "PEDIDO Nº", "N", "S"},
                        {"Pedido", "A", "PEDIDOC", "CODPEDIDO", 0, 10, 8, 0, "", "N", "S"},
                        {"CAMPOLIVRE2", "", "", "", 0, 48, 0, 0, "Data:", "N", "S"},
                        {"Data Emissao", "", "", "", 0, 55, 10, 0, "", "N", "S"},
                        {"CAMPOLIVRE3", "", "", "", 1, 0, 0, 0, "Cliente:", "N", "S"},
                        {"Cliente", "A", "CLIENTE", "NOME", 0, 10, 60, 0, "", "N", "S"},
                        {"CAMPOLIVRE4", "", "", "", 2, 0, 0, 0, "Código", "N", "S"},
                        {"CAMPOLIVRE5", "", "", "", 0, 7, 0, 0, "Descrição", "N", "S"},
                        {"CAMPOLIVRE6", "", "", "", 0, 42, 0, 0, "Quantidade", "N", "S"},
                        {"CAMPOLIVRE7", "", "", "", 0, 56, 0, 0, "Unitário", "N", "S"},
                        {"CAMPOLIVRE8", "", "", "", 0, 73, 0, 0, "Total", "N", "S"},
                        {"Codigo", "A", "PEDIDOI", "CODPROD", 1, 0, 6, 0, "", "S", "S"},
                        {"DESCRICAO AVULSA", "", "", "", 0, 7, 30, 0, "", "S", "S"},
                        {"Qtde", "A", "PEDIDOI", "QUANTIDADE", 0, 38, 14, 3, "", "S", "S"},
                        {"Valor Unitario", "", "", "", 0, 53, 11, 2, "", "S", "S"},
                        {"Total Item", "", "", "", 0, 65, 13, 2, "", "S", "S"},
                        {"CAMPOLIVRE9", "", "", "", 1, 40, 0, 0, "Total do pedido:", "N", "S"},
                        {"Total Pedido", "", "", "", 0, 65, 13, 2, "", "N", "S"},
                        {"Qtd. De Itens", "", "", "", 0, 0, 20, 0, "", "N", "N"},
                        {"Linhas Entre Pedidos", "", "", "", 0, 0, 2, 0, "", "N", "N"},
                        {"Pular Pagina", "", "", "", 0, 0, 0, 0, "", "N", "N"},
                        {"Numero de Copias", "", "", "", 0, 0, 1, 0, "", "N", "N"},
                    });
}

} // namespace

std::vector<Passo> passosImpressaoFatura()
{
    return {
        {QStringLiteral("ImpressaoFatura_DocumentosFatura"), documentosFatura},
        {QStringLiteral("ImpressaoFatura_TabulacaoNotaPadrao"), [](Esquema &) {}, tabulacaoNotaPadrao},
        {QStringLiteral("ImpressaoFatura_TabulacaoPedidoPadrao"), [](Esquema &) {}, tabulacaoPedidoPadrao},
    };
}

} // namespace dbupdate
