#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

void tabelasEntrega(Esquema &e)
{
    e.tabela(QStringLiteral("ENTREGAC"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, IDENTREGAC INTEIRO NOT NULL, "
                            "CONSTRAINT PK_ENTREGAC PRIMARY KEY (CODEMPRESA, IDENTREGAC)"),
             {{"DOCUMENTO", "VARCHAR8"},
              {"TIPO", "VARCHAR2"},
              {"CODCLIENTE", "VARCHAR8"},
              {"ENDERECO", "VARCHAR60"},
              {"BAIRRO", "VARCHAR30"},
              {"CODCIDADE", "VARCHAR5"},
              {"ESTADO", "VARCHAR2"},
              {"CEP", "VARCHAR8"},
              {"CODROTA", "VARCHAR5"},
              {"FRETETOTAL", "NUMERICO"},
              {"LIBERADOPARAENTREGA", "DATA"},
              {"OBSCOMPRA", "BLOB50"},
              {"DISTRIBUICAOIMPRESSA", "VARCHAR1"}});
    e.indice(QStringLiteral("EMP_DOCUMENTO_IDX"), QStringLiteral("ENTREGAC"),
             QStringLiteral("CODEMPRESA, DOCUMENTO"));
    e.indice(QStringLiteral("EMP_CLIENTE_IDX"), QStringLiteral("ENTREGAC"),
             QStringLiteral("CODEMPRESA, CODCLIENTE"));

    e.tabela(QStringLiteral("ENTREGAI"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, IDENTREGAI INTEIRO NOT NULL, "
                            "CONSTRAINT PK_ENTREGAI PRIMARY KEY (CODEMPRESA, IDENTREGAI)"),
             {{"IDENTREGAC", "INTEIRO"},
              {"CODPROD", "VARCHAR6"},
              {"TIPOENTREGA", "VARCHAR1"},
              {"QUANTIDADE", "NUMERICO"},
              {"DATAPENTREGA", "DATA"},
              {"FILIALRETIRADA", "VARCHAR2"},
              {"OBSERVACAO", "VARCHAR250"},
              {"AUTORIZATIPOL", "VARCHAR1"},
              {"STATUS", "VARCHAR2"},
              {"DATAINICIOSTATUS", "DATA"},
              {"HORAINICIOSTATUS", "VARCHAR5"},
              {"DATAENTREGA", "DATA"},
              {"HORAENTREGA", "VARCHAR5"},
              {"RECEBIDOPOR", "VARCHAR30"},
              {"USUARIO", "VARCHAR10"},
              {"NROVIARELATORIO", "INTEIRO"},
              {"USUARIOEXPEDIDOR", "VARCHAR10"},
              {"DATAEXPEDIDOR", "DATA"},
              {"HORAEXPEDIDOR", "VARCHAR5"},
              {"USUARIOSEPARADOR", "VARCHAR10"},
              {"DATASEPARADOR", "DATA"},
              {"HORASEPARADOR", "VARCHAR5"},
              {"NUMNF", "VARCHAR8"},
              {"IDTRANSPORTEISALDO", "INTEIRO"},
              {"CODEMPRESABAIXA", "VARCHAR2"},
              {"SEQUENCIA", "INTEIRO"}});
    // The product form's step made STATUS one character wide; statuses have two digits.
    const auto largura = e.conexao().consultar(
        QStringLiteral("SELECT F.RDB$FIELD_SOURCE AS DOMINIO FROM RDB$RELATION_FIELDS F "
                       "WHERE F.RDB$RELATION_NAME = 'ENTREGAI' AND F.RDB$FIELD_NAME = 'STATUS'"));
    if (!largura.vazio() && largura.primeira().texto(u"DOMINIO").trimmed() == QLatin1String("VARCHAR1"))
        e.executar(QStringLiteral("ALTER TABLE ENTREGAI ALTER COLUMN STATUS TYPE VARCHAR2"));
    e.indice(QStringLiteral("ENTREGAI_IDENTREGAC"), QStringLiteral("ENTREGAI"),
             QStringLiteral("CODEMPRESA, IDENTREGAC"));

    e.tabela(
        QStringLiteral("STATUSCE"),
        QStringLiteral("CODSTATUSCE VARCHAR2 NOT NULL, CONSTRAINT PK_STATUSCE PRIMARY KEY (CODSTATUSCE)"),
        {{"DESCRICAO", "VARCHAR50"},
         {"EVENTO", "VARCHAR2"},
         {"CORGRID", "VARCHAR20"},
         {"DURACAOM", "INTEIRO"},
         {"INTERVALOATUALIZACAO", "INTEIRO"},
         {"ULTIMOALERTADATA", "DATA"},
         {"ULTIMOALERTAHORA", "VARCHAR5"},
         {"USUARIO", "VARCHAR10"}});
    e.tabela(QStringLiteral("PERFILCE"), QStringLiteral("CODPERFIL VARCHAR4"),
             {{"DESCRICAO", "VARCHAR100"}, {"EVENTOS", "VARCHAR250"}});
    e.tabela(QStringLiteral("EVENTOSCE"),
             QStringLiteral("CODEVENTO INTEIRO NOT NULL, CONSTRAINT PK_EVENTOSCE PRIMARY KEY (CODEVENTO)"),
             {{"PEDESENHA", "VARCHAR1"}, {"FUNCAO", "VARCHAR30"}});
    e.tabela(QStringLiteral("LOGCE"), QStringLiteral("DATA DATA"),
             {{"HORA", "VARCHAR5"},
              {"USUARIO", "VARCHAR10"},
              {"ROTINA", "VARCHAR50"},
              {"DOCUMENTO", "VARCHAR8"},
              {"PRODUTO", "VARCHAR6"},
              {"HISTORICO", "VARCHAR250"},
              {"EVENTO", "VARCHAR2"},
              {"IDTRANSPORTEC", "INTEIRO"},
              {"CODEMPRESA", "VARCHAR2"},
              {"CODEMPRESADOC", "VARCHAR2"}});
    e.tabela(QStringLiteral("PARAMENTREGA"), QStringLiteral("UTILIZATIPOPRODUTO VARCHAR1 DEFAULT 'N'"),
             {{"QTDVIASTIPO_C", "INTEIRO", "0"},
              {"QTDVIASTIPO_D", "INTEIRO", "0"},
              {"QTDVIASTIPO_E", "INTEIRO", "0"},
              {"QTDVIASTIPO_L", "INTEIRO", "0"},
              {"QTDVIASTIPO_R", "INTEIRO", "0"},
              {"QTDVIASTIPO_S", "INTEIRO", "0"},
              {"QTDVIASOBSCOMPRA", "INTEIRO", "0"},
              {"IMPRIMESALDOESTOQUE", "VARCHAR1"},
              {"IMPRIMEFABRICANTE", "VARCHAR1", "'N'"},
              {"IMPRIMEENTREGAFINALPDV", "VARCHAR1", "'0'"},
              {"ENTREGAITENSOUTRAFILIAL", "VARCHAR1", "'N'"},
              {"UNIDADECAMINHAO", "VARCHAR6", "'CM'"},
              {"REMONTADEFINEENTREGA", "VARCHAR1", "'S'"},
              {"INCLUIITEMDETROCA", "VARCHAR1", "'N'"}});
    e.campos(QStringLiteral("CADUSUA"), {{"CODPERFILCE", "VARCHAR4"}});
    e.campos(QStringLiteral("PARAFAT"), {{"UTILIZACONTROLEENTREGA", "VARCHAR1", "'N'"}});
    e.campos(QStringLiteral("PARAPDV"),
             {{"CONTROLEENTREGAPDV", "VARCHAR1", "'N'"}, {"IMPORTAENTREGAORC", "VARCHAR1", "'N'"}});

    e.gerador(QStringLiteral("GEN_ID_ENTREGA_C"));
    e.gerador(QStringLiteral("GEN_ID_ENTREGA_I"));
    e.gerador(QStringLiteral("G_SEQ_ENTREGAI"));
}

// The generators start past the highest id in use (a database that kept plans before them).
void dadosEntrega(db::Conexao &c)
{
    Esquema::semeia(c, QStringLiteral("PARAMENTREGA"), QStringLiteral("UTILIZATIPOPRODUTO"),
                    QStringLiteral("'N'"));
    const struct
    {
        const char *gerador, *tabela, *coluna;
    } ids[] = {{"GEN_ID_ENTREGA_C", "ENTREGAC", "IDENTREGAC"},
               {"GEN_ID_ENTREGA_I", "ENTREGAI", "IDENTREGAI"}};
    for (const auto &id : ids) {
        const auto maior = c.consultar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) AS MAIOR FROM %2")
                                           .arg(QLatin1String(id.coluna), QLatin1String(id.tabela)))
                               .primeira()
                               .inteiro(u"MAIOR");
        const auto atual = c.gerador(QLatin1String(id.gerador), 0);
        if (maior > atual)
            c.gerador(QLatin1String(id.gerador), maior - atual);
    }
}

void tabelasRateio(Esquema &e)
{
    e.tabela(QStringLiteral("RATEIOCXACENTROCUSTO"),
             QStringLiteral(
                 "CODEMPRESA VARCHAR2 NOT NULL, DOCUMENTO VARCHAR15 NOT NULL, TIPODOCTO VARCHAR2 NOT NULL, "
                 "CODAGENTE VARCHAR10 NOT NULL, TIPOORIGEM VARCHAR1 NOT NULL, CENTROCUSTO VARCHAR7 NOT NULL, "
                 "CONTACX VARCHAR7 NOT NULL, CONSTRAINT PK_RATEIOCXACENTROCUSTO PRIMARY KEY (CODEMPRESA, "
                 "DOCUMENTO, TIPODOCTO, CODAGENTE, TIPOORIGEM, CENTROCUSTO, CONTACX)"),
             {{"VALOR", "NUMERICO"}});
    e.campos(QStringLiteral("PARANF"), {{"USARATEIOCXACENTROCUSTO", "VARCHAR1", "'N'"}});
    e.tabela(
        QStringLiteral("CENTROCUSTO"),
        QStringLiteral("CENTROCUSTO VARCHAR10 NOT NULL, CONSTRAINT PK_CENTROCUSTO PRIMARY KEY (CENTROCUSTO)"),
        {{"DESCRICAO", "VARCHAR40"}});
}

// Two workstations saving the first plan of one document could each insert a header: the items of
// every extra header go to the first one (nothing lost) before the key forbids a second.
void juntaCabecalhosDuplicados(db::Conexao &c)
{
    const auto duplicados = c.consultar(QStringLiteral(
        "SELECT CODEMPRESA, DOCUMENTO, TIPO, MIN(IDENTREGAC) AS PRIMEIRO FROM ENTREGAC WHERE DOCUMENTO IS "
        "NOT NULL AND TIPO IS NOT NULL GROUP BY CODEMPRESA, DOCUMENTO, TIPO HAVING COUNT(*) > 1"));
    for (const auto &d : duplicados) {
        const auto passo = [&](const char *sql) {
            c.executar(QString::fromLatin1(sql), {{QStringLiteral("PCODEMPRESA"), d.texto(u"CODEMPRESA")},
                                                  {QStringLiteral("PDOCUMENTO"), d.texto(u"DOCUMENTO")},
                                                  {QStringLiteral("PTIPO"), d.texto(u"TIPO")},
                                                  {QStringLiteral("PPRIMEIRO"), d.inteiro(u"PRIMEIRO")}});
        };
        passo("UPDATE ENTREGAI SET IDENTREGAC = :PPRIMEIRO WHERE CODEMPRESA = :PCODEMPRESA AND IDENTREGAC IN "
              "(SELECT IDENTREGAC FROM ENTREGAC WHERE CODEMPRESA = :PCODEMPRESA AND DOCUMENTO = :PDOCUMENTO "
              "AND TIPO = :PTIPO AND IDENTREGAC <> :PPRIMEIRO)");
        passo("DELETE FROM ENTREGAC WHERE CODEMPRESA = :PCODEMPRESA AND DOCUMENTO = :PDOCUMENTO AND TIPO = "
              ":PTIPO AND IDENTREGAC <> :PPRIMEIRO");
    }
}

void cabecalhoUnico(Esquema &e)
{
    e.indice(QStringLiteral("ENTREGAC_DOCUMENTO_UNICO"), QStringLiteral("ENTREGAC"),
             QStringLiteral("CODEMPRESA, DOCUMENTO, TIPO"), true);
}

// What the order cancellation, the order printout and the invoicing read of the delivery control: the
// orders planned for delivery and their drivers.
void controleEMotoristas(Esquema &e)
{
    e.tabela(QStringLiteral("CONTROLEENTREGA"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CODCONTENTREGA INTEIRO NOT NULL, "
                            "CONSTRAINT PK_CONTROLEENTREGA PRIMARY KEY (CODEMPRESA, CODCONTENTREGA)"),
             {{"TIPOPEDIDO", "VARCHAR2"}, {"CODPEDIDO", "VARCHAR8"}, {"CODMOTORISTA", "VARCHAR5"}});
    e.indice(QStringLiteral("CONTROLEENTREGA_PEDIDO"), QStringLiteral("CONTROLEENTREGA"),
             QStringLiteral("CODEMPRESA, TIPOPEDIDO, CODPEDIDO"));
    e.tabela(
        QStringLiteral("MOTORISTAS"),
        QStringLiteral("CODMOTORISTA VARCHAR5 NOT NULL, CONSTRAINT PK_MOTORISTAS PRIMARY KEY (CODMOTORISTA)"),
        {{"NOMEMOTORISTA", "VARCHAR50"}});
}

} // namespace

// Deliveries and the cost-centre apportionment.
std::vector<Passo> passosEntregas()
{
    return {
        {QStringLiteral("Entregas_Tabelas"), tabelasEntrega, dadosEntrega},
        // The financial area's cost-centre apportionment; the step keeps the name it shipped with.
        {QStringLiteral("Entregas_Rateio"), tabelasRateio},
        {QStringLiteral("Entregas_CabecalhoDuplicado"), {}, juntaCabecalhosDuplicados},
        {QStringLiteral("Entregas_CabecalhoUnico"), cabecalhoUnico},
        {QStringLiteral("Entregas_ControleMotoristas"), controleEMotoristas},
    };
}

} // namespace dbupdate
