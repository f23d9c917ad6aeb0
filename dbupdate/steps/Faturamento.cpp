#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

const QString kChavePedido = QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, TIPOPEDIDO VARCHAR2 NOT NULL, "
                                            "CODPEDIDO VARCHAR8 NOT NULL");

// The order header and items as the order entry writes and invoicing reads them; the counter order
// made the tables, each column is added only where it is missing.
void tabelasPedido(Esquema &e)
{
    e.campos(QStringLiteral("PEDIDOC"),
             {{"DATAPEDIDO", "DATA"},
              {"CODPRAZO", "VARCHAR3"},
              {"FATURADO", "VARCHAR1"},
              {"CODVENDEDOR", "VARCHAR4"},
              {"COMISSAO", "NUMERICO"},
              {"DESCONTOPERC", "NUMERICO"},
              {"CODTRANSPT", "VARCHAR4"},
              {"OBSERVACAO1", "VARCHAR100"},
              {"CODOPER", "VARCHAR3"},
              {"PEDIDOCLIENTE", "VARCHAR8"},
              {"TURNO", "VARCHAR2"},
              {"DATAFATURA", "DATA"},
              {"CODORC", "VARCHAR8"},
              {"FRETE", "NUMERICO"},
              {"DESCONTOVLR", "NUMERICO"},
              {"DATAENTREGA", "DATA"},
              {"HORAENTREGA", "VARCHAR8"},
              {"VLRTICKET", "NUMERICO"},
              {"VLRACRESCIMO", "NUMERICO"},
              {"JUROS", "NUMERICO"},
              {"CODPEDIDOVENDA", "VARCHAR8"},
              {"CODPEDIDOTROCA", "VARCHAR8"},
              {"CODPEDIDOORIGINAL", "VARCHAR8"},
              {"DESCONTOTROCA", "NUMERICO"},
              {"TIPOPEDIDOIMPORTADO", "VARCHAR2"},
              {"CODPEDIDOIMPORTADO", "VARCHAR8"},
              {"CODEMPRESAIMPORTADO", "VARCHAR2"},
              {"CODROTA", "VARCHAR5"},
              {"CODVENDEDOR2", "VARCHAR4"},
              {"COMISSAO2", "NUMERICO"},
              {"OUTRASDESPESAS", "NUMERICO"},
              {"SEGURO", "NUMERICO"},
              {"TIPOFRETE", "VARCHAR1"},
              {"STATUSPEDIDO", "VARCHAR2"},
              // A purchase return names the supplier's invoice here, ten characters.
              {"CODPEDIDODEVOLUCAO", "VARCHAR10"},
              {"TIPOPEDIDODEVOLUCAO", "VARCHAR2"},
              {"TOTALPEDIDO", "NUMERICO"},
              {"CODTVENDA", "VARCHAR4"},
              {"CODEMPRESAORC", "VARCHAR2"},
              {"DESCPERMUTA", "NUMERICO"},
              {"DESCCREDITO", "NUMERICO"},
              {"CODCLIENTE2", "VARCHAR8"},
              {"DATAPOSPAGO", "DATA"},
              {"DESCPERCTROCA", "NUMERICO"},
              {"DESCFINANCEIRO", "NUMERICO"},
              {"USUARIO", "VARCHAR10"},
              {"HORA", "VARCHAR8"},
              {"OBSERVACAO2", "VARCHAR100"},
              {"OBSERVACAO3", "VARCHAR100"},
              {"CODPROJ", "INTEIRO"},
              {"FLAGINTEGRACAO", "VARCHAR1"},
              {"QTDEIMPRESSAO", "INTEIRO", "0"},
              {"VEZESIMPRESSO", "INTEIRO"},
              {"TIPODOCTO", "VARCHAR2"},
              {"CODLOCAL", "VARCHAR3"}});
    // The client joins the key: a copy of it that can never be null, which the next step puts in
    // the old column's place.
    if (!e.existeIndice(QStringLiteral("PEDIDOC_NUMERO")) &&
        !e.existeCampo(QStringLiteral("PEDIDOC"), QStringLiteral("CODCLIENTECHAVE")))
        e.executar(QStringLiteral("ALTER TABLE PEDIDOC ADD CODCLIENTECHAVE VARCHAR8 DEFAULT '' NOT NULL"));

    e.campos(QStringLiteral("PEDIDOI"), {{"ALIQIPI", "NUMERICO"},
                                         {"ALIQICM", "NUMERICO"},
                                         {"ALIQISS", "NUMERICO"},
                                         {"BASEICM", "NUMERICO"},
                                         {"QUANTIDADE", "NUMERICO"},
                                         {"PRECOUNIT", "NUMERICO"},
                                         {"DESCONTOVLR", "NUMERICO"},
                                         {"CODTRIBUT", "VARCHAR3"},
                                         {"UNIDADESAIDA", "VARCHAR6"},
                                         {"QTDEUNIDPADRAO", "NUMERICO"},
                                         {"NUMPECAS", "NUMERICO"},
                                         {"COMPRIMENTO", "NUMERICO"},
                                         {"EXPESSURA", "NUMERICO"},
                                         {"LARGURA", "NUMERICO"},
                                         {"MENSAGEMTRIB", "VARCHAR3"},
                                         {"PRECOTABELA", "NUMERICO"},
                                         {"CFOP", "VARCHAR4"},
                                         {"TOTALITEM", "NUMERICO"},
                                         {"TOTALRATEADO", "NUMERICO"},
                                         {"CODPRODAGRUPADO", "VARCHAR6"},
                                         {"VLRBASEICMSST", "NUMERICO"},
                                         {"CODCSOSN", "VARCHAR3"},
                                         {"VLRICMSST", "NUMERICO"},
                                         {"COMISSAOPERC", "NUMERICO"},
                                         {"QTAUXRECPORCFOP", "NUMERICO"},
                                         {"FLAGINTEGRACAO", "VARCHAR1"},
                                         {"TIPOPRECO", "VARCHAR1"},
                                         {"CODTVENDA", "VARCHAR4"}});

    e.tabela(QStringLiteral("PRDNCAD"),
             kChavePedido + QStringLiteral(", CODPROD VARCHAR6 NOT NULL, CONSTRAINT PK_PRDNCAD PRIMARY KEY "
                                           "(CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD)"),
             {{"LINHA1", "VARCHAR50"},
              {"LINHA2", "VARCHAR50"},
              {"LINHA3", "VARCHAR50"},
              {"DESCLIVRE", "VARCHAR250"},
              {"REFERENCIANOVA", "VARCHAR20"},
              {"PRECOCUSTO", "NUMERICO"}});

    // Every column identifies a row: the same used product may come twice at two values.
    e.tabela(QStringLiteral("CTPERMU"),
             kChavePedido +
                 QStringLiteral(", CODPRODNOVO VARCHAR6 NOT NULL, CODPRODUSADO VARCHAR6 NOT NULL, "
                                "NUMSERIE VARCHAR30 NOT NULL, DATAPEDIDO DATA NOT NULL, VALORUSADO "
                                "NUMERICO NOT NULL, CONSTRAINT PK_CTPERMU PRIMARY KEY (CODEMPRESA, "
                                "TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, NUMSERIE, "
                                "DATAPEDIDO, VALORUSADO)"),
             {});

    e.tabela(QStringLiteral("PARCPEDC"),
             kChavePedido + QStringLiteral(", CONSTRAINT PK_PARCPEDC PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, "
                                           "CODPEDIDO)"),
             {});
    for (int k = 1; k <= 24; ++k) {
        const QString n = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        e.campo(QStringLiteral("PARCPEDC"), QStringLiteral("VLRPARC") + n, QStringLiteral("NUMERICO"));
        e.campo(QStringLiteral("PARCPEDC"), QStringLiteral("VENCPARC") + n, QStringLiteral("DATA"));
    }

    e.tabela(QStringLiteral("COMPPEDIDOC"),
             kChavePedido + QStringLiteral(", CONSTRAINT PK_COMPPEDIDOC PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, "
                                           "CODPEDIDO)"),
             {{"CODCLIENTE", "VARCHAR8"}, {"DATAVALIDADE", "DATA"}});

    e.tabela(QStringLiteral("PROJETOC"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODPROJ INTEIRO NOT NULL, CONSTRAINT PK_PROJETOC "
                            "PRIMARY KEY (CODEMPRESA, CODPROJ)"),
             {{"CODCLIENTE", "VARCHAR8"}, {"NOME", "VARCHAR60"}, {"DATACONCLUSAO", "DATA"}});

    // The components of an order's kits as sold.
    e.tabela(QStringLiteral("BAIXANF"),
             kChavePedido +
                 QStringLiteral(", CODKIT VARCHAR6 NOT NULL, CODPROD VARCHAR6 NOT NULL, CONSTRAINT "
                                "PK_BAIXANF PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, "
                                "CODPROD)"),
             {{"QUANTIDADE", "NUMERICO"},
              {"PRECOVENDA", "NUMERICO"},
              {"PRECOCUSTO", "NUMERICO"},
              {"UNIDADESAIDA", "VARCHAR6"}});

    e.gerador(QStringLiteral("G_CODPEDIDO"));
}

// The invoices an order is issued as, and the boleto layout of each bank.
void tabelasNotaSaida(Esquema &e)
{
    e.tabela(QStringLiteral("NFSAIDC"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, NUMNF VARCHAR8 NOT NULL, SERIE VARCHAR3 NOT NULL, "
                            "CONSTRAINT PK_NFSAIDC PRIMARY KEY (CODEMPRESA, NUMNF, SERIE)"),
             {{"CODPEDIDO", "VARCHAR8"},
              {"TIPOPEDIDO", "VARCHAR2"},
              {"DT_EMISSAO", "DATA"},
              {"CODCLIENTE", "VARCHAR8"},
              {"CODOPER", "VARCHAR3"},
              {"FRETE", "NUMERICO"},
              {"SEGURO", "NUMERICO"},
              {"CODTRANSPT", "VARCHAR4"},
              {"TIPOFRETE", "VARCHAR1"},
              {"CANCELADO", "VARCHAR1"},
              {"CODPRAZO", "VARCHAR3"},
              {"CODVENDEDOR", "VARCHAR4"},
              {"TOTALNF", "NUMERICO"},
              {"TOTALICM", "NUMERICO"},
              {"TOTALIPI", "NUMERICO"},
              {"BASEICM", "NUMERICO"},
              {"TOTALISS", "NUMERICO"},
              {"QTDVOLUMES", "NUMERICO"},
              {"ESPECIE", "VARCHAR20"},
              {"PESOBRUTO", "NUMERICO"},
              {"PESOLIQ", "NUMERICO"},
              {"BASEISS", "NUMERICO"},
              {"ALIQUOTASISS", "NUMERICO"},
              {"FRETEPORCONTA", "VARCHAR1"},
              {"BASESUBSTRIB", "NUMERICO"},
              {"TOTALICMSSUBSTRIB", "NUMERICO"},
              {"OUTRASDESPESAS", "NUMERICO"},
              {"OBSERVACAO", "VARCHAR250"},
              {"DADOSADIC", "BLOB50"},
              {"GERALIVRO", "VARCHAR1"},
              {"GERALIVROIPI", "VARCHAR1"},
              {"NOP", "VARCHAR9"},
              {"OBSLIVROFISCAL", "VARCHAR100"},
              {"BASEIPI", "NUMERICO"},
              {"DESCONTOVLR", "NUMERICO"},
              {"DESCONTOPERC", "NUMERICO"},
              {"TOTALICMLUCRO", "NUMERICO"},
              {"TOTALAVISTA", "NUMERICO"},
              {"TOTALAPRAZO", "NUMERICO"},
              {"ORIGEMNOTA", "VARCHAR2"},
              {"CAMPOLIVRE1", "VARCHAR100"},
              {"CAMPOLIVRE2", "VARCHAR100"},
              {"CAMPOLIVRE3", "VARCHAR100"},
              {"CAMPOLIVRE4", "VARCHAR100"},
              {"ANOTACOES", "BLOB50"},
              {"VLRRETPISCOFINS", "NUMERICO"},
              {"ENCFORANF", "NUMERICO"},
              {"TOTALICMSOPANT", "NUMERICO"},
              {"IRRF", "NUMERICO"},
              {"ALIQIRRF", "NUMERICO"},
              {"DT_CANCELAMENTO", "DATA"},
              {"ICMSDISPENSADO", "NUMERICO"},
              {"VALORISSRETIDO", "NUMERICO"},
              {"DATASAIDA", "DATA"},
              {"HORASAIDA", "VARCHAR8"},
              {"NOP2", "VARCHAR9"},
              {"NUMORDCTB", "VARCHAR12"},
              {"CAMPOLIVRE5", "NUMERICO"},
              {"CAMPOLIVRE6", "NUMERICO"},
              {"CAMPOLIVRE7", "NUMERICO"},
              {"CAMPOLIVRE8", "NUMERICO"},
              {"CAMPOLIVRE9", "DATA"},
              {"ICMSREDUZIDO", "NUMERICO"},
              {"PERCINSSRETIDO", "NUMERICO"},
              {"INSSRETIDO", "NUMERICO"},
              {"NUMERONFSE", "VARCHAR15"}});
    e.indice(QStringLiteral("NFSAIDC_PEDIDO"), QStringLiteral("NFSAIDC"),
             QStringLiteral("CODEMPRESA, TIPOPEDIDO, CODPEDIDO"));

    e.tabela(QStringLiteral("NFSAIDI"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, NUMNF VARCHAR8 NOT NULL, SERIE VARCHAR3 NOT NULL, "
                            "CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 NOT NULL, CONSTRAINT PK_NFSAIDI "
                            "PRIMARY KEY (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE)"),
             {{"QUANTIDADE", "NUMERICO"},
              {"CODTRIBUT", "VARCHAR3"},
              {"PRECOUNIT", "NUMERICO"},
              {"DESCONTOVLR", "NUMERICO"},
              {"ALIQIPI", "NUMERICO"},
              {"ALIQICM", "NUMERICO"},
              {"BASEICM", "NUMERICO"},
              {"ALIQISS", "NUMERICO"},
              {"CODPEDIDO", "VARCHAR8"},
              {"TIPOPEDIDO", "VARCHAR2"},
              {"UNIDADESAIDA", "VARCHAR6"},
              {"QTDEUNIDPADRAO", "NUMERICO"},
              {"PERCICMSSUBSTRIBSAIDA", "NUMERICO"},
              {"PERCBASESUBSTRIBSAIDA", "NUMERICO"},
              {"VALORIPI", "NUMERICO"},
              {"CFOP", "VARCHAR4"},
              {"PAGINA", "INTEIRO"},
              {"NUMFORMULARIO", "VARCHAR10"},
              {"PERCRATEIOITEM", "NUMERICO"},
              {"TOTDESCITEM", "NUMERICO"},
              {"DESCRATEADO", "NUMERICO"},
              {"VLRBASEICMS", "NUMERICO"},
              {"VLRBASEICMSST", "NUMERICO"},
              {"VLRICMS", "NUMERICO"},
              {"VLRICMSST", "NUMERICO"},
              {"TOTALRATEADO", "NUMERICO"},
              {"CODCSOSN", "VARCHAR3"},
              {"VLRIPINDEST", "NUMERICO"},
              {"VLRICMSSTNDEST", "NUMERICO"},
              {"ALIQPIS", "NUMERICO"},
              {"ALIQCOFINS", "NUMERICO"},
              {"VLRPIS", "NUMERICO"},
              {"VLRCOFINS", "NUMERICO"},
              {"CSTPIS", "VARCHAR2"},
              {"CSTCOFINS", "VARCHAR2"}});
    e.indice(QStringLiteral("NFSAIDI_PEDIDO"), QStringLiteral("NFSAIDI"),
             QStringLiteral("CODEMPRESA, TIPOPEDIDO, CODPEDIDO"));

    // Line and column of each printed field of a bank's pre-printed boleto.
    e.tabela(QStringLiteral("CADBOLC"),
             QStringLiteral("CODBANCO VARCHAR4 NOT NULL, CONSTRAINT PK_CADBOLC PRIMARY KEY (CODBANCO)"),
             {{"LOCALDEPAG", "VARCHAR100"},    {"LINLOCPAG", "INTEIRO"},      {"COL1LOCPAG", "INTEIRO"},
              {"LINVENC", "INTEIRO"},          {"COL1VENC", "INTEIRO"},       {"LINEMISSAO", "INTEIRO"},
              {"COL1EMISSAO", "INTEIRO"},      {"LINDOC", "INTEIRO"},         {"COL1DOC", "INTEIRO"},
              {"LINESPDOC", "INTEIRO"},        {"COL1ESPDOC", "INTEIRO"},     {"ESPECIE", "VARCHAR10"},
              {"LINACEITE", "INTEIRO"},        {"COL1ACEITE", "INTEIRO"},     {"ACEITE", "VARCHAR3"},
              {"LINESPMOE", "INTEIRO"},        {"COL1ESPMOE", "INTEIRO"},     {"LINVALORTOTAL", "INTEIRO"},
              {"COL1VALORTOTAL", "INTEIRO"},   {"LINACRES", "INTEIRO"},       {"COL1ACRES", "INTEIRO"},
              {"COL2ACRES", "INTEIRO"},        {"LINSACCODIGO", "INTEIRO"},   {"COL1SACCODIGO", "INTEIRO"},
              {"COL2SACCODIGO", "INTEIRO"},    {"LINSACNOME", "INTEIRO"},     {"COL1SACNOME", "INTEIRO"},
              {"LINSACEND", "INTEIRO"},        {"COL1SACEND", "INTEIRO"},     {"LINSACCIDCPFCGC", "INTEIRO"},
              {"COL1SACCIDCPFCGC", "INTEIRO"}, {"INST1", "VARCHAR100"},       {"INST2", "VARCHAR100"},
              {"INST3", "VARCHAR100"},         {"INST4", "VARCHAR100"},       {"LININST1", "INTEIRO"},
              {"LININST2", "INTEIRO"},         {"LININST3", "INTEIRO"},       {"LININST4", "INTEIRO"},
              {"COL1INST1", "INTEIRO"},        {"COL1INST2", "INTEIRO"},      {"COL1INST3", "INTEIRO"},
              {"COL1INST4", "INTEIRO"},        {"NUMBOLLINHAS", "INTEIRO"},   {"LINENTREBOL", "INTEIRO"},
              {"AGENCIA", "VARCHAR5"},         {"DIGITOAGENCIA", "VARCHAR1"}, {"CONTA", "VARCHAR15"},
              {"DIGITOCONTA", "VARCHAR2"}});
}

// The client in the order's key, as the items have it; the number alone stays unique in a branch and
// type, so that an order finds its invoice and two workstations never store one number twice.
void chavePedidoCliente(Esquema &e)
{
    if (!e.existeCampo(QStringLiteral("PEDIDOC"), QStringLiteral("CODCLIENTECHAVE")))
        return;
    const bool indiceCliente = e.existeIndice(QStringLiteral("PEDIDOC_CLIENTE"));
    if (indiceCliente)
        e.executar(QStringLiteral("DROP INDEX PEDIDOC_CLIENTE"));
    if (e.existeCampo(QStringLiteral("PEDIDOC"), QStringLiteral("CODCLIENTE")))
        e.executar(QStringLiteral("ALTER TABLE PEDIDOC DROP CODCLIENTE"));
    e.executar(QStringLiteral("ALTER TABLE PEDIDOC ALTER CODCLIENTECHAVE TO CODCLIENTE"));
    e.executar(QStringLiteral("ALTER TABLE PEDIDOC ALTER CODCLIENTE POSITION 4"));
    if (e.existeRestricao(QStringLiteral("PK_PEDIDOC")))
        e.executar(QStringLiteral("ALTER TABLE PEDIDOC DROP CONSTRAINT PK_PEDIDOC"));
    e.executar(QStringLiteral("ALTER TABLE PEDIDOC ADD CONSTRAINT PK_PEDIDOC PRIMARY KEY (CODEMPRESA, "
                              "TIPOPEDIDO, CODPEDIDO, CODCLIENTE)"));
    e.indice(QStringLiteral("PEDIDOC_NUMERO"), QStringLiteral("PEDIDOC"),
             QStringLiteral("CODEMPRESA, TIPOPEDIDO, CODPEDIDO"), true);
    if (indiceCliente)
        e.executar(
            QStringLiteral("CREATE DESCENDING INDEX PEDIDOC_CLIENTE ON PEDIDOC (CODCLIENTE, DATAPEDIDO)"));
}

// What the entry reads of the purchase entry: the consignments of a client or supplier with their
// lots and movements, the discount outside an entry invoice and the quantity of its item in the
// product's exit unit (a purchase return in that unit).
void consignacao(Esquema &e)
{
    e.tabela(QStringLiteral("CONSIGNACAO"),
             QStringLiteral(
                 "IDCONSIGNACAO INTEIRO NOT NULL, CONSTRAINT PK_CONSIGNACAO PRIMARY KEY (IDCONSIGNACAO)"),
             {{"CODEMPRESA", "VARCHAR2"},
              {"TIPOAGENTE", "VARCHAR1"},
              {"CODIGOAGENTE", "VARCHAR10"},
              {"DOCUMENTO", "VARCHAR15"},
              {"CODPROD", "VARCHAR6"},
              {"CODGRADE", "VARCHAR4"}});
    e.indice(QStringLiteral("CONSIGNACAO_AGENTE"), QStringLiteral("CONSIGNACAO"),
             QStringLiteral("CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, CODPROD, CODGRADE"));
    e.tabela(QStringLiteral("CONSIGNACAOLOTE"),
             QStringLiteral("IDCONSIGNACAO INTEIRO NOT NULL, CODLOTE VARCHAR20 NOT NULL, CONSTRAINT "
                            "PK_CONSIGNACAOLOTE PRIMARY KEY (IDCONSIGNACAO, CODLOTE)"),
             {{"QUANTIDADE", "NUMERICO"}});
    e.tabela(QStringLiteral("MVCONSIGNACAO"),
             QStringLiteral("IDMVCONSIGNACAO INTEIRO NOT NULL, CONSTRAINT PK_MVCONSIGNACAO PRIMARY KEY "
                            "(IDMVCONSIGNACAO)"),
             {{"IDCONSIGNACAO", "INTEIRO"}, {"TIPOMOV", "VARCHAR2"}, {"QUANTIDADE", "NUMERICO"}});
    e.indice(QStringLiteral("MVCONSIGNACAO_CONSIGNACAO"), QStringLiteral("MVCONSIGNACAO"),
             QStringLiteral("IDCONSIGNACAO"));
    e.tabela(QStringLiteral("MVCONSIGNACAOLOTE"),
             QStringLiteral("IDMVCONSIGNACAO INTEIRO NOT NULL, CODLOTE VARCHAR20 NOT NULL, CONSTRAINT "
                            "PK_MVCONSIGNACAOLOTE PRIMARY KEY (IDMVCONSIGNACAO, CODLOTE)"),
             {{"QUANTIDADE", "NUMERICO"}});
    e.campos(QStringLiteral("NFENTRC"), {{"DESCBOLETA", "NUMERICO"}});
    e.campos(QStringLiteral("NFENTRI"), {{"QTDUNIDSAIDA", "NUMERICO"}});
}

// The quotes paid at the cash desk: an order of such a quote leaves the quote's mark when it goes.
void caixaOrcamento(Esquema &e)
{
    e.tabela(QStringLiteral("CAIXAORC"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODORC VARCHAR8 NOT NULL"),
             {{"CODEMPRESA", "VARCHAR2"}, {"CODORC", "VARCHAR8"}});
    if (!e.existeIndice(QStringLiteral("CAIXAORC_ORCAMENTO")))
        e.indice(QStringLiteral("CAIXAORC_ORCAMENTO"), QStringLiteral("CAIXAORC"),
                 QStringLiteral("CODEMPRESA, CODORC"));
}

// What the sale type register keeps beside the price, discount and surcharge the order screens read:
// the commission, the gift sale with the future-delivery control it goes with, and the seller of
// installations that name one.
void tiposVenda(Esquema &e)
{
    e.campos(QStringLiteral("TIPOVENDA"),
             {{"COMISSAOVLR", "NUMERICO"}, {"BRINDE", "VARCHAR1", "'N'"}, {"CODVENDEDOR", "VARCHAR4"}});
    e.campos(QStringLiteral("PARATLM"), {{"CONTROLEENTREGAFUTURA", "VARCHAR1"}});
}

// The invoices' numbers: the last one issued per branch in each counter (single series, series D,
// service invoices) and the database-wide sequence used instead under PARATLM.USARGENERATORNUMNF.
void numeracaoNotas(Esquema &e)
{
    e.tabela(QStringLiteral("NUMERNF"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CONSTRAINT PK_NUMERNF PRIMARY KEY (CODEMPRESA)"),
             {{"NUMNF", "INTEIRO"}, {"NUMNFD", "INTEIRO"}, {"NUMNFA", "INTEIRO"}});
    e.gerador(QStringLiteral("G_NUMNF"));
}

// The projects' seller and dates, which the project search filters and lists.
void projetos(Esquema &e)
{
    e.campos(QStringLiteral("PROJETOC"),
             {{"CODVENDEDOR", "VARCHAR4"}, {"DATAINICIO", "DATA"}, {"DATAFIM", "DATA"}});
}

} // namespace

std::vector<Passo> passosFaturamento()
{
    return {
        {QStringLiteral("Faturamento_TabelasPedido"), tabelasPedido,
         [](db::Conexao &c) {
             if (Esquema(c).existeCampo(QStringLiteral("PEDIDOC"), QStringLiteral("CODCLIENTECHAVE")))
                 c.executar(QStringLiteral("UPDATE PEDIDOC SET CODCLIENTECHAVE = COALESCE(CODCLIENTE, '')"));
         }},
        {QStringLiteral("Faturamento_TabelasNotaSaida"), tabelasNotaSaida},
        {QStringLiteral("Faturamento_ChavePedidoCliente"), chavePedidoCliente},
        {QStringLiteral("Faturamento_Consignacao"), consignacao},
        {QStringLiteral("Faturamento_CaixaOrcamento"), caixaOrcamento},
        {QStringLiteral("Faturamento_TiposVenda"), tiposVenda},
        {QStringLiteral("Faturamento_NumeracaoNotas"), numeracaoNotas},
        {QStringLiteral("Faturamento_Projetos"), projetos},
    };
}

} // namespace dbupdate
