#include "dbupdate/Passos.h"
#include "dbupdate/steps/TabulacaoPadrao.h"

#include <QRegularExpression>

namespace dbupdate {

namespace {

// What the PDV settings add to the shared parameter tables; the columns other areas already
// created are left as they are.
void parametrosPdv(Esquema &e)
{
    // The exchange and proposal passwords are kept only as hashes, never in the clear.
    e.campos(QStringLiteral("PARACAD"),
             {{"SENHATROCAHASH", "VARCHAR200"}, {"SENHAPROPOSTAHASH", "VARCHAR200"}});
    e.campos(QStringLiteral("CADUSUA"), {{"ACESSASOMATORIA", "VARCHAR1"}});
    // 0: no cash opening per shift.
    e.campos(QStringLiteral("PARACXA"), {{"ABERTCXA_TURNO", "INTEIRO", "0"}});

    // Bar-code and scale settings, one row per branch.
    e.tabela(QStringLiteral("PARAMPDV"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CONSTRAINT PK_PARAMPDV PRIMARY KEY (CODEMPRESA)"),
             {{"IDENBALANCACODBARRA", "VARCHAR1"},
              {"DIGSREFCODBARRA", "INTEIRO"},
              {"TIPOCODBARRA", "VARCHAR1"},
              {"DIGSVALORCODBARRA", "INTEIRO"},
              {"DECIMAISCODBARRA", "INTEIRO"},
              {"DIGSPRBALANCA", "INTEIRO"},
              {"TAMCODENVIO", "INTEIRO"},
              {"COMISSAO1", "NUMERIC(15,2)"},
              {"COMISSAO2", "NUMERIC(15,2)"},
              {"COMISSAO3", "NUMERIC(15,2)"},
              {"VALORMINIMOPARCELA", "NUMERIC(15,2)"},
              {"TIPOSENHAAOCANCELAR", "INTEIRO"},
              {"TEXTOREIMPRESSAO", "VARCHAR30"},
              {"PRECOESPECIALCOMGRADE", "VARCHAR1"}});

    e.tabela(QStringLiteral("PARARENTABILIDADE"), QStringLiteral("ATIVARENTABILIDADE VARCHAR1"),
             {{"PERCRENTDESEJADO", "NUMERIC(15,2)"},
              {"CUSTOOPERACIONAL", "NUMERIC(15,2)"},
              {"CUSTOSFINANCEIROS", "NUMERIC(15,2)"},
              {"CUSTOSVENDA", "NUMERIC(15,2)"},
              {"TIPOCOMISSAO", "INTEIRO"},
              {"TIPOCUSTO", "INTEIRO"}});

    // A group is exempt whole ("ZZZ") or by single subgroups, never both.
    e.tabela(QStringLiteral("GRUPOSNAOVALIDAEST"),
             QStringLiteral("CODGRUPO VARCHAR3 NOT NULL, CODSUBGRUPO VARCHAR3 NOT NULL, "
                            "CONSTRAINT PK_GRUPOSNAOVALIDAEST PRIMARY KEY (CODGRUPO, CODSUBGRUPO)"),
             {});

    // The accounting account per number of cheques or instalments of a closed sale.
    for (const char *t : {"COMPCHEQUE", "COMPRECEBER"})
        e.tabela(QLatin1String(t),
                 QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, PARCELA INTEIRO NOT NULL, "
                                "CONSTRAINT PK_%1 PRIMARY KEY (CODEMPRESA, PARCELA)")
                     .arg(QLatin1String(t)),
                 {{"CONTAREDU", "INTEIRO"}});
}

// The counter order: its numbering, the header and item columns the order screen reads and
// writes, the descriptions of products not in the register and the cash checks before an order.
void pedidoBalcao(Esquema &e)
{
    // The last counter order number given out, per branch.
    e.tabela(QStringLiteral("NPDV"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CONSTRAINT PK_NPDV PRIMARY KEY (CODEMPRESA)"),
             {{"NUMEROPDV", "INTEIRO"}});
    // Shared by every branch when PARACAD.USARGENPDV is "S".
    e.gerador(QStringLiteral("G_CODPEDIDO_PDV"));

    e.campos(
        QStringLiteral("PEDIDOC"),
        {{"DATAPOSPAGO", "DATA"},          {"CODTVENDA", "VARCHAR4"},      {"CODSTATUSPEDIDO", "VARCHAR2"},
         {"COMISSAO", "NUMERICO"},         {"OCCLIENTE", "VARCHAR20"},     {"CODLOCAL", "VARCHAR3"},
         {"QTDFRETE", "NUMERICO"},         {"OBSERVACAO1", "VARCHAR100"},  {"OBSERVACAO2", "VARCHAR100"},
         {"OBSERVACAO3", "VARCHAR100"},    {"CODCLIENTE2", "VARCHAR8"},    {"CODTRANSPT", "VARCHAR4"},
         {"CODVENDEDOR2", "VARCHAR4"},     {"COMISSAO2", "NUMERICO"},      {"USUARIO", "VARCHAR10"},
         {"PEDIDOCLIENTE", "VARCHAR8"},    {"CODPEDIDOVENDA", "VARCHAR8"}, {"DATAFATURA", "DATA"},
         {"HORAENTREGA", "VARCHAR8"},      {"HORA", "VARCHAR8"},           {"TIPOFRETE", "VARCHAR1"},
         {"DESCPERCTROCA", "NUMERICO"},    {"DESCONTOTROCA", "NUMERICO"},  {"TIPOENCERRAMENTO", "INTEIRO"},
         {"QTDEIMPRESSAO", "INTEIRO", "0"}});
    e.campos(QStringLiteral("PEDIDOI"), {{"TIPOPRECO", "VARCHAR1"},
                                         {"QTDEUNIDPADRAO", "NUMERICO"},
                                         {"PRECOTABELA", "NUMERICO"},
                                         {"COMISSAOPERC", "NUMERICO"},
                                         {"CODCSOSN", "VARCHAR3"}});

    // The professional of an order, kept beside its header.
    e.tabela(
        QStringLiteral("COMPPEDIDOC"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, TIPOPEDIDO VARCHAR2 NOT NULL, CODPEDIDO VARCHAR8 NOT "
                       "NULL, CONSTRAINT PK_COMPPEDIDOC PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, CODPEDIDO)"),
        {{"CODPROF", "VARCHAR4"},
         {"COMISSAOPROF", "NUMERICO"},
         {"CODCLIENTE", "VARCHAR8"},
         {"PONTOSBONUS", "NUMERICO"}});

    // The typed description of a product that is not in the register, 50 characters a line.
    e.tabela(
        QStringLiteral("PRDNCAD"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, TIPOPEDIDO VARCHAR2 NOT NULL, CODPEDIDO VARCHAR8 NOT "
                       "NULL, CODPROD VARCHAR6 NOT NULL, CONSTRAINT PK_PRDNCAD PRIMARY KEY (CODEMPRESA, "
                       "TIPOPEDIDO, CODPEDIDO, CODPROD)"),
        {{"LINHA1", "VARCHAR50"},
         {"LINHA2", "VARCHAR50"},
         {"LINHA3", "VARCHAR50"},
         {"PRECOCUSTO", "NUMERICO"}});

    e.tabela(
        QStringLiteral("STATUSPEDIDO"),
        QStringLiteral(
            "CODSTATUSPEDIDO VARCHAR2 NOT NULL, CONSTRAINT PK_STATUSPEDIDO PRIMARY KEY (CODSTATUSPEDIDO)"),
        {{"DESCRICAO", "VARCHAR30"}});

    // A user's cash openings; the open one has no closing date. The hour keeps two openings of
    // one day apart (the order screen refuses to work while two are open).
    e.tabela(
        QStringLiteral("ABERTURACAIXA"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, USUARIO VARCHAR10 NOT NULL, DT_ABERTURA DATA NOT NULL, "
                       "HR_ABERTURA VARCHAR8 NOT NULL, CONSTRAINT PK_ABERTURACAIXA PRIMARY KEY (CODEMPRESA, "
                       "USUARIO, DT_ABERTURA, HR_ABERTURA)"),
        {{"DT_FECHA", "DATA"}});

    // A branch's closed checkout days.
    e.tabela(QStringLiteral("FECHAMENTOCHECKOUT"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, DATAFECHAMENTO DATA NOT NULL, CONSTRAINT "
                            "PK_FECHAMENTOCHECKOUT PRIMARY KEY (CODEMPRESA, DATAFECHAMENTO)"),
             {});
}

// What a loaded counter order reads beside its items: the components of its kits as sold, the
// sale an exchange order gave goods back for and the discount of a sale type.
void pedidoBalcaoItens(Esquema &e)
{
    e.tabela(
        QStringLiteral("PEDIDOIKIT"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, TIPOPEDIDO VARCHAR2 NOT NULL, CODPEDIDO VARCHAR8 NOT "
                       "NULL, CODKIT VARCHAR6 NOT NULL, CODPROD VARCHAR6 NOT NULL, CONSTRAINT PK_PEDIDOIKIT "
                       "PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD)"),
        {{"QUANTIDADE", "NUMERICO"}, {"PRECOUNIT", "NUMERICO"}});
    e.campos(QStringLiteral("PEDIDOC"), {{"CODPEDIDOORIGINAL", "VARCHAR8"}});
    e.campos(QStringLiteral("TIPOVENDA"), {{"DESCPERC", "NUMERICO"}});
}

// What the order header checks read: the sale type's prices, cash-only flag, discount and
// surcharge, the terms each sale type allows, and the professionals an order may name.
void cabecalhoPedido(Esquema &e)
{
    e.campos(QStringLiteral("TIPOVENDA"),
             {{"USARPRECO", "INTEIRO"}, {"VENDAAVISTA", "VARCHAR1"}, {"ACRESCIMOPERC", "NUMERICO"}});
    e.tabela(QStringLiteral("PRAZOSTIPOVENDA"),
             QStringLiteral("CODTVENDA VARCHAR4 NOT NULL, CODPRAZO VARCHAR3 NOT NULL, CONSTRAINT "
                            "PK_PRAZOSTIPOVENDA PRIMARY KEY (CODTVENDA, CODPRAZO)"),
             {});
    e.tabela(QStringLiteral("PROFISSIONAL"),
             QStringLiteral("CODPROF VARCHAR5 NOT NULL, CONSTRAINT PK_PROFISSIONAL PRIMARY KEY (CODPROF)"),
             {{"NOME", "VARCHAR50"},
              {"CGCCPF", "VARCHAR18"},
              {"PESSOA_FJ", "VARCHAR1"},
              {"ATIVO", "VARCHAR1"},
              {"COMISSAO", "NUMERICO"}});
}

// A price or discount released for one product of one sale, outside the order screen, which only
// reads it.
void liberacaoPrecoDesconto(Esquema &e)
{
    e.tabela(
        QStringLiteral("LIBERAPRECODESC"),
        QStringLiteral("CODVENDA VARCHAR8 NOT NULL, TIPOVENDA VARCHAR2 NOT NULL, CODPROD VARCHAR6 NOT NULL"),
        {{"DATAAUTORIZACAO", "DATA"}, {"VALIDADE", "DATA"}, {"PRECO", "NUMERICO"}});
    e.indice(QStringLiteral("LIBERAPRECODESC_VENDA"), QStringLiteral("LIBERAPRECODESC"),
             QStringLiteral("CODVENDA, TIPOVENDA, CODPROD"));
}

// What the order screen reads of a reservation it imports and writes back once an order consumed it.
void reservasPdv(Esquema &e)
{
    e.campos(QStringLiteral("RESERVASC"), {{"DATARESERVA", "DATA"},
                                           {"CODEMPRESA", "VARCHAR2"},
                                           {"CODVENDEDOR", "VARCHAR4"},
                                           {"CODCLIENTE", "VARCHAR8"},
                                           {"USUARIO", "VARCHAR10"},
                                           {"CODPEDIDO", "VARCHAR8"}});
    e.campos(QStringLiteral("RESERVASI"), {{"PRECO", "NUMERICO"}, {"BAIXADO", "VARCHAR1"}});
}

// Promotions that grant gifts, their gift items and the gift lines granted in a quote, which the
// order screen reads for an order that came from one.
void promocoes(Esquema &e)
{
    e.tabela(QStringLiteral("PROMOCAO"),
             QStringLiteral(
                 "CODPROMOCAO INTEGER NOT NULL, CODPROD VARCHAR6 NOT NULL, QUANTIDADE NUMERICO NOT NULL, "
                 "CONSTRAINT PK_PROMOCAO PRIMARY KEY (CODPROMOCAO)"),
             {{"CODEMPRESA", "VARCHAR2"}, {"DATAINICIAL", "DATA"}, {"DATAFINAL", "DATA"}});
    e.tabela(
        QStringLiteral("BONUS"),
        QStringLiteral("CODPROMOCAO INTEGER NOT NULL, CODPROD VARCHAR6 NOT NULL, CODITEM INTEGER NOT NULL, "
                       "QUANTIDADE NUMERICO NOT NULL, "
                       "CONSTRAINT PK_BONUS PRIMARY KEY (CODPROMOCAO, CODITEM)"),
        {{"OPERADOR", "VARCHAR1"}, {"SELECIONADO", "INTEIRO"}, {"CODEMPRESA", "VARCHAR2"}});
    e.tabela(QStringLiteral("ORCITEMPROMOCAO"), QStringLiteral("CODEMPRESA VARCHAR2, CODORC VARCHAR8"),
             {{"CODPROD", "VARCHAR6"},
              {"CODPROMOCAO", "INTEIRO"},
              {"QUANTIDADE", "NUMERICO"},
              {"DESCONTOVLR", "NUMERICO"},
              {"PRECOUNIT", "NUMERICO"},
              {"CODVENDEDOR", "VARCHAR4"},
              {"QTDEREFPROD", "NUMERICO"},
              {"CODPRODORIG", "VARCHAR6"}});
    // The order screen reads the gifts of one quote.
    e.indice(QStringLiteral("ORCITEMPROMOCAO_ORC"), QStringLiteral("ORCITEMPROMOCAO"),
             QStringLiteral("CODEMPRESA, CODORC"));
}

// Apart from the tables' creation: the reference is added once they are committed.
void referenciasPromocoes(Esquema &e)
{
    if (!e.existeRestricao(QStringLiteral("FK_ORCITEMPROMOCAO_ORCCABE")))
        e.executar(
            QStringLiteral("ALTER TABLE ORCITEMPROMOCAO ADD CONSTRAINT FK_ORCITEMPROMOCAO_ORCCABE FOREIGN "
                           "KEY (CODEMPRESA, CODORC) REFERENCES ORCCABE (CODEMPRESA, CODORC)"));
}

// The item's taxes as the order screen decided them (the IPI rate of the product, ICMS rate and
// base, ISS rate and tax code of its region), kept with the item for invoicing.
void impostosItemPedido(Esquema &e)
{
    e.campos(QStringLiteral("PEDIDOI"), {{"ALIQIPI", "NUMERICO"},
                                         {"ALIQICM", "NUMERICO"},
                                         {"BASEICM", "NUMERICO"},
                                         {"ALIQISS", "NUMERICO"},
                                         {"CODTRIBUT", "VARCHAR3"}});
}

// The order's bonus points under the name the order writer and printout use, and the validity
// of the printed quote; the first name was never written. The professional's code is as long as
// the register's (five digits), or no professional could be stored.
void complementoPedido(Esquema &e)
{
    e.campos(QStringLiteral("COMPPEDIDOC"), {{"PONTOBONUS", "NUMERICO"}, {"DATAVALIDADE", "DATA"}});
    if (e.existeCampo(QStringLiteral("COMPPEDIDOC"), QStringLiteral("PONTOSBONUS")))
        e.executar(QStringLiteral("ALTER TABLE COMPPEDIDOC DROP PONTOSBONUS"));
    e.executar(QStringLiteral("ALTER TABLE COMPPEDIDOC ALTER COLUMN CODPROF TYPE VARCHAR5"));
}

// The quick billing of F11: the closing record carries the discount, surcharge, financing, term,
// remark and shift it writes; the order, the customer credit used (read back by the final check).
void faturamentoRapido(Esquema &e)
{
    e.campos(QStringLiteral("ENCEFAT"), {{"VLRDESCONTO", "NUMERICO"},
                                         {"VLRACRESCIMO", "NUMERICO"},
                                         {"VLRFINANC", "NUMERICO"},
                                         {"VLRFINLIQ", "NUMERICO"},
                                         {"OBSERVACAO", "VARCHAR100"},
                                         {"CODPRAZO", "VARCHAR3"},
                                         {"TURNO", "VARCHAR2"}});
    e.campos(QStringLiteral("PEDIDOC"), {{"DESCCREDITO", "NUMERICO"}});
}

// A quote that holds a stock reservation of its own, given back when the order made from it is
// cancelled under a code from a generator; the quote's mark as long as the setting that fills it.
void reservaOrcamento(Esquema &e)
{
    e.campos(QStringLiteral("ORCCABE"), {{"GERARESERVA", "VARCHAR1"}});
    e.executar(QStringLiteral("ALTER TABLE ORCCABE ALTER COLUMN CODIGOFEED TYPE VARCHAR5"));
    e.gerador(QStringLiteral("G_CODRESERVA"));
}

// The post-paid sale type is a sale type's code (four characters); one letter could hold none, so
// the contract date of a post-paid sale never showed.
void tipoVendaPosPago(Esquema &e)
{
    e.executar(QStringLiteral("ALTER TABLE PARACAD ALTER COLUMN TIPOVENDAPOSPG TYPE VARCHAR4"));
}

// What the sale closing writes besides the closing record: the delivery log a closed sale starts
// (blind check-out conference), one row per event of the order numbered from a generator, and the
// order's delivery priority.
void encerramentoVenda(Esquema &e)
{
    e.campos(QStringLiteral("PEDIDOC"), {{"PRIORIDADEENTREGA", "VARCHAR1"}});
    e.gerador(QStringLiteral("G_LOGPEDIDOENTREGA"));
    e.tabela(QStringLiteral("LOGPEDIDOENTREGA"),
             QStringLiteral("CODLOG INTEGER NOT NULL, CONSTRAINT PK_LOGPEDIDOENTREGA PRIMARY KEY (CODLOG)"),
             {{"CODEMPRESA", "VARCHAR2"},
              {"CODPEDIDO", "VARCHAR8"},
              {"TIPOPEDIDO", "VARCHAR2"},
              {"CODCLIENTE", "VARCHAR8"},
              {"CODSTATUS", "VARCHAR4"},
              {"DESCSTATUS", "VARCHAR50"},
              {"HISTORICO", "VARCHAR100"},
              {"DATA", "VARCHAR10"},
              {"HORA", "VARCHAR5"},
              {"USUARIO", "VARCHAR10"}});
    e.indice(QStringLiteral("LOGPEDIDOENTREGA_PEDIDO"), QStringLiteral("LOGPEDIDOENTREGA"),
             QStringLiteral("CODEMPRESA, TIPOPEDIDO, CODPEDIDO"));
}

// One row per agreement amount of a closed sale, beside the closing record that keeps only the
// last agreement typed.
void convenioEncerramento(Esquema &e)
{
    e.tabela(
        QStringLiteral("CONVENCEFAT"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, TIPOPEDIDO VARCHAR2 NOT NULL, CODPEDIDO VARCHAR8 NOT "
                       "NULL, CONVENIO VARCHAR4 NOT NULL, MATRICULA VARCHAR12 NOT NULL, CONSTRAINT "
                       "PK_CONVENCEFAT PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA)"),
        {{"CONVENIADO", "VARCHAR50"}, {"VALOR", "NUMERICO"}});
}

// The cheques a closing takes: the columns the closing writes on the received cheques (their later
// life in other areas adds the rest), the reader's account position per bank and whether a
// captured cheque needs its issuer.
void chequesEncerramento(Esquema &e)
{
    e.campos(QStringLiteral("PRETERC"), {{"CODMOEDA", "VARCHAR2"},
                                         {"USUARIO", "VARCHAR10"},
                                         {"CODBANCOCUSTODIA", "VARCHAR4"},
                                         {"CODCARTCUSTODIA", "VARCHAR3"}});
    e.tabela(QStringLiteral("CONFLEITOR"),
             QStringLiteral("BANCO VARCHAR4 NOT NULL, CONSTRAINT PK_CONFLEITOR PRIMARY KEY (BANCO)"),
             {{"NUMDIGCONTA", "INTEIRO"}, {"INICIOCONTA", "INTEIRO"}});
    e.tabela(QStringLiteral("PARABAN"), QStringLiteral("INFDADOSADIC VARCHAR1"), {});
    e.campo(QStringLiteral("PARABAN"), QStringLiteral("INFDADOSADIC"), QStringLiteral("VARCHAR1"));
}

// The closing's bank deposit: its movement row and the account's ledger account.
void depositoBancario(Esquema &e)
{
    e.campos(QStringLiteral("MOVIBAN"), {{"TIPOLANC", "VARCHAR3"},
                                         {"NUMDOC", "VARCHAR20"},
                                         {"LANCAVULSO", "VARCHAR1"},
                                         {"CODMOEDA", "VARCHAR2"},
                                         {"CTCONTAB", "INTEIRO"},
                                         {"HISTORICO", "VARCHAR100"},
                                         {"DATAHORA", "DATAHORA"},
                                         {"NUMDOCORIG", "VARCHAR10"}});
    e.campos(QStringLiteral("CONTAS"), {{"CONTAREDU", "INTEIRO"}});
}

// The accounting of a closed sale: the order's accounting movement number, the deferred entries
// and the journal's history code as long as the register's (five digits).
void contabilidadeEncerramento(Esquema &e)
{
    e.campos(QStringLiteral("PEDIDOC"), {{"NUMORDCTB", "VARCHAR12"}});
    e.tabela(QStringLiteral("CONTABILIZACAOFUTURA"), QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL"),
             {{"ORIGEMLANCAMENTO", "VARCHAR2"},
              {"CHAVE", "VARCHAR50"},
              {"CONTAREDUDEB", "INTEIRO"},
              {"CONTAREDUCRED", "INTEIRO"},
              {"HISTORICO", "VARCHAR250"},
              {"DATALANCAMENTO", "DATA"},
              {"VALORLANCAMENTO", "NUMERICO"},
              {"USUARIO", "VARCHAR10"},
              {"NUMORD", "VARCHAR12"},
              {"SITUACAO", "VARCHAR1"}});
    e.executar(QStringLiteral("ALTER TABLE LANCCTB ALTER COLUMN CODIGOHIS TYPE VARCHAR5"));
}

// The payment form a quote was made for: the closing's payment tabs refuse the other forms.
void formaOrcamento(Esquema &e)
{
    e.campos(QStringLiteral("ORCCABE"), {{"CODFORMA", "VARCHAR2"}});
}

// The finance companies, their plans (34 coefficients: the first instalment 15 days early to 150
// days late, in steps of 5) and the financing of a sale or a quote.
void financiamentoEncerramento(Esquema &e)
{
    e.campos(QStringLiteral("FINANCEIRA"),
             {{"DESCRICAO", "VARCHAR40"}, {"GERACXA", "VARCHAR1"}, {"CODEMPRESACXA", "VARCHAR2"}});
    e.campos(QStringLiteral("PLANOSFINANC"), {{"TAC", "NUMERICO"},
                                              {"TACLOJA", "NUMERICO"},
                                              {"RETENCAOLIMITEALEMMAXIMO", "NUMERICO"},
                                              {"TAXAAM", "NUMERICO"},
                                              {"TAXACOBRADA", "NUMERICO"}});
    for (int dias = -15; dias <= 150; dias += 5) {
        const QString coluna = dias < 0    ? QStringLiteral("COEFICIENTEMENOS%1").arg(-dias)
                               : dias == 0 ? QStringLiteral("COEFICIENTE00")
                                           : QStringLiteral("COEFICIENTEMAIS%1").arg(dias);
        e.campo(QStringLiteral("PLANOSFINANC"), coluna, QStringLiteral("NUMERICO"), QStringLiteral("0"));
    }
    e.tabela(
        QStringLiteral("FINANCIAMENTO"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODVENDA VARCHAR8 NOT NULL, TIPOVENDA VARCHAR2 NOT "
                       "NULL, CONSTRAINT PK_FINANCIAMENTO PRIMARY KEY (CODEMPRESA, CODVENDA, TIPOVENDA)"),
        {{"CODFINANCEIRA", "VARCHAR4"},
         {"CODPLANO", "VARCHAR4"},
         {"VALORFINANCIADO", "NUMERICO"},
         {"VALORENTRADA", "NUMERICO"},
         {"VALORMENSALIDADE", "NUMERICO"},
         {"DATAFINANCIAMENTO", "DATA"},
         {"DATAENTRADA", "DATA"},
         {"SEGUROFINANCIAMENTO", "NUMERICO"},
         {"DESCFORMAPGTO", "VARCHAR20"},
         {"NUMPRESTACOES", "INTEIRO"},
         {"VALORRETENCAO", "NUMERICO"},
         {"VALORRECEBER", "NUMERICO"},
         {"TAC", "NUMERICO"},
         {"TACLOJA", "NUMERICO"}});
}

// What a counter order takes over from a quote: sellers, sale type, carrier, discounts, freight,
// delivery date, remarks, service fee, the instalment plan, and the unit price of a kit's components.
void importacaoOrcamento(Esquema &e)
{
    e.campos(QStringLiteral("ORCCABE"), {{"CODVENDEDOR2", "VARCHAR4"},
                                         {"CODTVENDA", "VARCHAR4"},
                                         {"CODTRANSPT", "VARCHAR4"},
                                         {"DESCONTOPERC", "NUMERICO"},
                                         {"DESCONTOVALOR", "NUMERICO"},
                                         {"DESCPROMOCAO", "NUMERICO"},
                                         {"DESCONTODEVOL", "NUMERICO"},
                                         {"TAXASERVICO", "NUMERICO"},
                                         {"FRETE", "NUMERICO"},
                                         {"CODLOCAL01", "VARCHAR3"},
                                         {"QTDFRETE01", "NUMERICO"},
                                         {"DTENTREGA", "DATA"},
                                         {"OBSERVACAO", "VARCHAR250"}});
    for (int i = 1; i <= 6; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        e.campo(QStringLiteral("ORCCABE"), QStringLiteral("VENCPARC") + n, QStringLiteral("DATA"));
        e.campo(QStringLiteral("ORCCABE"), QStringLiteral("VLRPARC") + n, QStringLiteral("NUMERICO"));
    }
    e.campos(QStringLiteral("ORCITENSKIT"), {{"PRECOUNIT", "NUMERICO"}});
}

// The management cost of a product per branch, grade and date, kept by hand outside the sale.
void custoGerencial(Esquema &e)
{
    e.tabela(
        QStringLiteral("CUSTOGERENCIAL"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, "
                       "DATA DATA NOT NULL, CONSTRAINT PK_CUSTOGERENCIAL PRIMARY KEY "
                       "(CODEMPRESA, CODPROD, CODGRADE, DATA)"),
        {{"PRECOCUSTO", "NUMERICO"}});
}

// Requests for products the shop did not have: one header per request and branch, numbered by
// G_SOL_PROD_IND for every branch at once, so that the items (keyed by number) never mix two requests.
void solicitacoesProdutos(Esquema &e)
{
    e.tabela(
        QStringLiteral("SOL_PROD_IND_C"),
        QStringLiteral("NUM_SOLICITACAO INTEIRO NOT NULL, DATA DATA NOT NULL, CODEMPRESA CHAR2 NOT NULL, "
                       "CODVENDEDOR VARCHAR4 NOT NULL, OBSERVACAO VARCHAR60 NOT NULL, COD_CLIENTE CHAR8 "
                       "NOT NULL, NOME_CLIENTE VARCHAR60 NOT NULL, TEL_CLIENTE VARCHAR15 NOT NULL, "
                       "CEL_CLIENTE VARCHAR20, EMAIL_CLIENTE VARCHAR60, EMAIL_CONTATO VARCHAR60, STATUS "
                       "CHAR1, CONSTRAINT PK_SOL_PROD_INDC PRIMARY KEY (NUM_SOLICITACAO, CODEMPRESA)"));
    e.gerador(QStringLiteral("G_SOL_PROD_IND"));
}

// A database that kept requests before the generator numbers on from the highest.
void numeracaoSolicitacoes(db::Conexao &c)
{
    const auto maior =
        c.consultar(QStringLiteral("SELECT COALESCE(MAX(NUM_SOLICITACAO), 0) AS MAIOR FROM SOL_PROD_IND_C"))
            .primeira()
            .inteiro(u"MAIOR");
    const auto atual = c.gerador(QStringLiteral("G_SOL_PROD_IND"), 0);
    if (maior > atual)
        c.gerador(QStringLiteral("G_SOL_PROD_IND"), maior - atual);
}

void solicitacoesProdutosItens(Esquema &e)
{
    e.tabela(
        QStringLiteral("SOL_PROD_IND_I"),
        QStringLiteral("NUM_SOLICITACAO INTEIRO NOT NULL, CODPROD CHAR6 NOT NULL, DESCRICAO VARCHAR50 NOT "
                       "NULL, CODGRADE VARCHAR4 NOT NULL, QTDE_SOL NUMERICO NOT NULL, PRECO_ATUAL NUMERICO "
                       "NOT NULL, CONSTRAINT PK_SOL_PROD_INDI PRIMARY KEY (NUM_SOLICITACAO, CODPROD, "
                       "CODGRADE)"));
}

// The accounting account of a finance company's plan, per company, for the closed sale's entries.
void contasPlanosFinanc(Esquema &e)
{
    e.tabela(
        QStringLiteral("COMPPLANOSFINANC"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODFINANCEIRA VARCHAR4 NOT NULL, CODFORMAPGTO VARCHAR2 "
                       "NOT NULL, CODPLANO VARCHAR4 NOT NULL, CONSTRAINT PK_COMPPLANOSFINANC PRIMARY KEY "
                       "(CODEMPRESA, CODFINANCEIRA, CODFORMAPGTO, CODPLANO)"),
        {{"CONTAREDU", "INTEIRO"}});
}

// School lists: the counter order imports them; no screen writes them.
void escolas(Esquema &e)
{
    e.tabela(
        QStringLiteral("ESCOLA"),
        QStringLiteral("IDESCOLA INTEIRO NOT NULL, RAZAOSOCIAL VARCHAR50, NOMEFANTASIA VARCHAR50, ENDERECO "
                       "VARCHAR60, BAIRRO VARCHAR30, CODCIDADE VARCHAR5, ESTADO VARCHAR2, CEP VARCHAR8, FONE "
                       "VARCHAR15, FAX VARCHAR15, OBSERVACAO BLOB50, HOMEPAGE VARCHAR30, EMAIL VARCHAR100, "
                       "CONSTRAINT PK_ESCOLA PRIMARY KEY (IDESCOLA)"));
    e.gerador(QStringLiteral("GEN_IDESCOLA"));
}

void turmas(Esquema &e)
{
    e.tabela(QStringLiteral("TURMA"),
             QStringLiteral("IDTURMA INTEIRO NOT NULL, NOMETURMA VARCHAR50, CONSTRAINT "
                            "PK_TURMA PRIMARY KEY (IDTURMA)"));
    e.gerador(QStringLiteral("GEN_IDTURMA"));
}

void tiposListaEscolar(Esquema &e)
{
    e.tabela(QStringLiteral("TIPOLISTAESC"),
             QStringLiteral("IDTIPOLISTA INTEIRO NOT NULL, TIPOLISTA VARCHAR50, "
                            "CONSTRAINT PK_TIPOLISTAESC PRIMARY KEY (IDTIPOLISTA)"));
    e.gerador(QStringLiteral("GEN_IDTIPOLISTAESC"));
}

void listasEscolares(Esquema &e)
{
    e.tabela(
        QStringLiteral("LISTAESCOLARC"),
        QStringLiteral("IDLISTA INTEIRO NOT NULL, IDESCOLA INTEIRO NOT NULL, IDTURMA INTEIRO NOT NULL, "
                       "IDTIPOLISTA INTEIRO NOT NULL, CONSTRAINT PK_LISTAESCOLARC PRIMARY KEY (IDLISTA)"));
    e.gerador(QStringLiteral("GEN_IDLISTAESCOLAR"));
}

void itensListasEscolares(Esquema &e)
{
    e.tabela(
        QStringLiteral("LISTAESCOLARI"),
        QStringLiteral("IDLISTA INTEIRO NOT NULL, CODPRODUTO VARCHAR8 NOT NULL, CODGRADE VARCHAR4 NOT NULL, "
                       "QUANTIDADE NUMERICO, CONSTRAINT PK_LISTAESCOLARI PRIMARY KEY (IDLISTA, CODPRODUTO, "
                       "CODGRADE)"));
}

// The products usually sold with another; kept outside the program's forms.
void sugestoesVenda(Esquema &e)
{
    e.tabela(QStringLiteral("SUGESTVENDAS"),
             QStringLiteral("CODPROD1 VARCHAR6 NOT NULL, CODPROD2 VARCHAR6 NOT NULL, "
                            "CONSTRAINT PK_SUGESTVENDAS PRIMARY KEY (CODPROD1, "
                            "CODPROD2)"));
}

// The orders the counter imports from the sales-force system: the laser printout reads the payment
// form of the one an order came from; the importer adds the rest of its columns.
void pedidosImportadosTafCab(Esquema &e)
{
    e.tabela(QStringLiteral("TAFCAB"), QStringLiteral("NUM_PED_INC VARCHAR8 NOT NULL"),
             {{"NUM_PED_INC", "VARCHAR8"}, {"COD_FORMAPG", "VARCHAR2"}});
}

// The day totals list a sale return by the type of the order it returns; the order entry writes it.
void devolucoesTotaisDia(Esquema &e)
{
    e.campos(QStringLiteral("PEDIDOC"), {{"TIPOPEDIDODEVOLUCAO", "VARCHAR2"}});
}

// A branch that works with pre-sales prints no counter order, and one that shows the import buttons
// gives the clerk the number of each order saved.
void preVendaFilial(Esquema &e)
{
    e.campos(QStringLiteral("PARAMECF"),
             {{"USAPREVENDA", "VARCHAR1"}, {"MOSTRABOTOESIMPORTACAO", "VARCHAR1"}});
}

// Quote releases: written outside the program; the day totals read who released a sale's quote.
void liberacoesOrcamento(Esquema &e)
{
    e.tabela(QStringLiteral("LIBERAORC"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODORC VARCHAR8 NOT NULL, "
                            "CONSTRAINT PK_LIBERAORC PRIMARY KEY (CODEMPRESA, CODORC)"),
             {{"USUARIO", "VARCHAR10"},
              {"POSSUITROCA", "VARCHAR1"},
              {"DESCPERC", "NUMERICO"},
              {"PRAZOMEDIO", "INTEIRO"},
              {"CARTAOCRED", "VARCHAR1"},
              {"DATAREQ", "DATA"},
              {"DADOS", "BLOB50"}});
}

// Headers of the grouped settlements of receivables with cheques: written outside the program; the
// day totals and the cash closing read the amounts received by kind.
void cabecalhosLiquidacaoCheques(Esquema &e)
{
    e.tabela(
        QStringLiteral("LIQRECEBERCHEQUEPRECABEC"),
        QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, ORDEMLIQRECEBER INTEIRO NOT NULL, "
                       "CONSTRAINT PK_LIQRECEBERCHEQUEPRECABEC PRIMARY KEY (CODEMPRESA, ORDEMLIQRECEBER)"),
        {{"DT_MOVIMENTO", "DATA"},
         {"VALORDINHEIRO", "NUMERICO"},
         {"VALORCONVENIO", "NUMERICO"},
         {"VALORCHEQUE", "NUMERICO"},
         {"VALORCREDGERADO", "NUMERICO"},
         {"VALORCREDAPROVT", "NUMERICO"},
         {"VALORTROCO", "NUMERICO", "0"},
         {"OBSERVACAO", "VARCHAR60"}});
}

// A counter order layout for an 80-column matrix printer, so that a new database prints and
// previews orders at once: branch, order, date, client and seller, then one line per item (code,
// description, quantity, unit price, total) and the order's total. Only where the database has no
// layout of its own. The two setting rows stand last: the pass over the rows stops at them.
void tabulacaoPdvPadrao(db::Conexao &c)
{
    semeiaTabulacao(c, QStringLiteral("TABPDV"),
                    {
                        {"Nome da Filial", "A", "FILIAIS", "NOMEEMPRESA", 0, 0, 60, 0, "", "N", "S"},
                        {"Número do Pedido", "A", "PEDIDOC", "CODPEDIDO", 1, 0, 8, 0, "Pedido:", "N", "S"},
                        {"Data do Pedido", "A", "PEDIDOC", "DATAPEDIDO", 0, 30, 10, 0, "Data:", "N", "S"},
                        {"Cliente", "A", "CLIENTE", "NOME", 1, 0, 60, 0, "Cliente:", "N", "S"},
                        {"Vendedor", "A", "VENDEND", "NOME", 1, 0, 40, 0, "Vendedor:", "N", "S"},
                        {"CAMPOLIVRE1", "", "", "", 2, 0, 0, 0, "Código", "N", "S"},
                        {"CAMPOLIVRE2", "", "", "", 0, 7, 0, 0, "Descrição", "N", "S"},
                        {"CAMPOLIVRE3", "", "", "", 0, 42, 0, 0, "Quantidade", "N", "S"},
                        {"CAMPOLIVRE4", "", "", "", 0, 56, 0, 0, "Unitário", "N", "S"},
                        {"CAMPOLIVRE5", "", "", "", 0, 73, 0, 0, "Total", "N", "S"},
                        {"Código do Produto", "A", "PEDIDOI", "CODPROD", 1, 0, 6, 0, "", "S", "S"},
                        {"Descrição do Produto", "A", "PRODUTO", "DESCRICAO", 0, 7, 30, 0, "", "S", "S"},
                        {"Quantidade", "A", "PEDIDOI", "QUANTIDADE", 0, 38, 14, 3, "", "S", "S"},
                        {"Valor Unitario", "", "", "", 0, 53, 11, 2, "", "S", "S"},
                        {"Total Item", "", "", "", 0, 65, 13, 2, "", "S", "S"},
                        {"Total Pedido", "", "", "", 2, 40, 21, 2, "Total do pedido:", "N", "S"},
                        {"Qtd. De Itens", "", "", "", 0, 0, 40, 0, "", "N", "N"},
                        {"Tamanho da Linha", "", "", "", 0, 0, 80, 0, "", "N", "N"},
                        {"Pular Pagina", "", "", "", 0, 0, 0, 0, "", "N", "N"},
                        {"Valor Unitario Desc", "", "", "", 0, 0, 0, 0, "", "N", "N"},
                    },
                    QStringLiteral("SOIMPRIMENAPRIMEIRA, MANTERESPACOS"), QStringLiteral("'N', 'S'"));
}

// The order in which workstations waiting on a branch's NPDV row came, and whose turn holds it
// now: woken together when the holder commits, only the next one takes the row at once.
void filaNumeracao(Esquema &e)
{
    e.gerador(QStringLiteral("G_NPDV_CHEGADA"));
    e.gerador(QStringLiteral("G_NPDV_VEZ"));
}

// The branches whose code can name a pre-sale sequence (GENPDV and the code, two characters).
QStringList filiaisPreVenda(db::Conexao &c)
{
    static const QRegularExpression valido(QStringLiteral("^[0-9A-Z]{1,2}$"));
    QStringList filiais;
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT CODEMPRESA FROM FILIAIS ORDER BY CODEMPRESA"))) {
        const QString f = l.texto(u"CODEMPRESA").trimmed().toUpper();
        if (valido.match(f).hasMatch())
            filiais << f.rightJustified(2, QLatin1Char('0'));
    }
    return filiais;
}

// Each branch numbers its pre-sale orders by a sequence of its own. Made here, so that a sale never
// makes one (the numbering still does, for a branch registered after the update).
void geradoresPreVenda(Esquema &e)
{
    for (const QString &f : filiaisPreVenda(e.conexao()))
        e.gerador(QStringLiteral("GENPDV") + f);
}

// A branch that sold before goes on past its highest pre-sale order.
void numerosPreVenda(db::Conexao &c)
{
    for (const QString &f : filiaisPreVenda(c)) {
        const QString gerador = QStringLiteral("GENPDV") + f;
        const qint64 maior =
            c.consultar(
                 QStringLiteral("SELECT COALESCE(MAX(CAST(CODPEDIDO AS INTEGER)), 0) AS MAIOR FROM PEDIDOC "
                                "WHERE CODEMPRESA = :PF AND TIPOPEDIDO = '55' AND CODPEDIDO SIMILAR TO "
                                "'[0-9]{1,8}'"),
                 {{QStringLiteral("PF"), f}})
                .primeira()
                .inteiro(u"MAIOR");
        const qint64 atual = c.gerador(gerador, 0);
        if (maior > atual)
            c.gerador(gerador, maior - atual);
    }
}

} // namespace

std::vector<Passo> passosPdv()
{
    return {
        {QStringLiteral("Pdv_Parametros"), parametrosPdv,
         [](db::Conexao &c) {
             Esquema::semeia(c, QStringLiteral("PARARENTABILIDADE"),
                             QStringLiteral("ATIVARENTABILIDADE, TIPOCOMISSAO, TIPOCUSTO"),
                             QStringLiteral("'N', 1, 1"));
         }},
        {QStringLiteral("Pdv_PedidoBalcao"), pedidoBalcao},
        {QStringLiteral("Pdv_PedidoBalcaoItens"), pedidoBalcaoItens},
        {QStringLiteral("Pdv_CabecalhoPedido"), cabecalhoPedido},
        {QStringLiteral("Pdv_LiberacaoPrecoDesconto"), liberacaoPrecoDesconto},
        {QStringLiteral("Pdv_ReservasPdv"), reservasPdv},
        {QStringLiteral("Pdv_Promocoes"), promocoes},
        {QStringLiteral("Pdv_PromocoesReferencia"), referenciasPromocoes},
        {QStringLiteral("Pdv_ImpostosItemPedido"), impostosItemPedido},
        {QStringLiteral("Pdv_ComplementoPedido"), complementoPedido},
        {QStringLiteral("Pdv_FaturamentoRapido"), faturamentoRapido},
        {QStringLiteral("Pdv_ReservaOrcamento"), reservaOrcamento},
        {QStringLiteral("Pdv_TipoVendaPosPago"), tipoVendaPosPago},
        {QStringLiteral("Pdv_EncerramentoVenda"), encerramentoVenda},
        {QStringLiteral("Pdv_DepositoBancario"), depositoBancario},
        {QStringLiteral("Pdv_ConvenioEncerramento"), convenioEncerramento},
        {QStringLiteral("Pdv_ChequesEncerramento"), chequesEncerramento},
        {QStringLiteral("Pdv_ContabilidadeEncerramento"), contabilidadeEncerramento},
        {QStringLiteral("Pdv_FormaOrcamento"), formaOrcamento},
        {QStringLiteral("Pdv_FinanciamentoEncerramento"), financiamentoEncerramento},
        {QStringLiteral("Pdv_CustoGerencial"), custoGerencial},
        {QStringLiteral("Pdv_SolProdIndC"), solicitacoesProdutos, numeracaoSolicitacoes},
        {QStringLiteral("Pdv_SolProdIndI"), solicitacoesProdutosItens},
        {QStringLiteral("Pdv_ContasPlanosFinanc"), contasPlanosFinanc},
        {QStringLiteral("Pdv_Escola"), escolas},
        {QStringLiteral("Pdv_Turma"), turmas},
        {QStringLiteral("Pdv_TipoListaEsc"), tiposListaEscolar},
        {QStringLiteral("Pdv_ListaEscolarC"), listasEscolares},
        {QStringLiteral("Pdv_ListaEscolarI"), itensListasEscolares},
        {QStringLiteral("Pdv_SugestVendas"), sugestoesVenda},
        {QStringLiteral("Pdv_ImportacaoOrcamento"), importacaoOrcamento},
        {QStringLiteral("Pdv_PedidosImportadosTafCab"), pedidosImportadosTafCab},
        {QStringLiteral("Pdv_DevolucoesTotaisDia"), devolucoesTotaisDia},
        {QStringLiteral("Pdv_PreVendaFilial"), preVendaFilial},
        {QStringLiteral("Pdv_LiberaOrc"), liberacoesOrcamento},
        {QStringLiteral("Pdv_LiqReceberChequePreCabec"), cabecalhosLiquidacaoCheques},
        {QStringLiteral("Pdv_TabulacaoPadrao"), [](Esquema &) {}, tabulacaoPdvPadrao},
        {QStringLiteral("Pdv_FilaNumeracao"), filaNumeracao},
        {QStringLiteral("Pdv_GeradoresPreVenda"), geradoresPreVenda, numerosPreVenda},
    };
}

} // namespace dbupdate
