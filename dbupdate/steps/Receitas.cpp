#include "dbupdate/Passos.h"

#include <QRegularExpression>

namespace dbupdate {

namespace {

// The branches whose code can name a prescription sequence (two digits, as the numbering asks).
QStringList filiaisComReceita(db::Conexao &c)
{
    static const QRegularExpression doisDigitos(QStringLiteral("^[0-9]{2}$"));
    QStringList filiais;
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT CODEMPRESA FROM FILIAIS ORDER BY CODEMPRESA"))) {
        const QString f = l.texto(u"CODEMPRESA").trimmed();
        if (doisDigitos.match(f).hasMatch())
            filiais << f;
    }
    return filiais;
}

// Each branch numbers its prescriptions by a sequence of its own. Made here, so that taking a number
// never makes one (the numbering still does, for a branch registered after the update).
void geradoresReceita(Esquema &e)
{
    for (const QString &f : filiaisComReceita(e.conexao()))
        e.gerador(QStringLiteral("GEN_RECEITA") + f);
}

// A branch that numbered prescriptions before goes on past its highest number.
void numerosReceita(db::Conexao &c)
{
    for (const QString &f : filiaisComReceita(c)) {
        const QString gerador = QStringLiteral("GEN_RECEITA") + f;
        const qint64 maior = c.consultar(QStringLiteral("SELECT COALESCE(MAX(NUMRECEITA), 0) AS MAIOR FROM "
                                                        "CAB_RECEITAOFTALMOLOGICA WHERE CODEMPRESA = :PF"),
                                         {{QStringLiteral("PF"), f}})
                                 .primeira()
                                 .inteiro(u"MAIOR");
        const qint64 atual = c.gerador(gerador, 0);
        if (maior > atual)
            c.gerador(gerador, maior - atual);
    }
}

void tabelasReceitas(Esquema &e)
{
    e.tabela(QStringLiteral("STATUSRECEITA"),
             QStringLiteral("CODIGO VARCHAR2 NOT NULL, CONSTRAINT PK_STATUSRECEITA PRIMARY KEY (CODIGO)"),
             {{"DESCRICAO", "VARCHAR15"}, {"DESABILITADO", "INTEIRO", "0"}});
    e.tabela(QStringLiteral("MEDICO"),
             QStringLiteral("CODIGO VARCHAR8 NOT NULL, CRM VARCHAR5 NOT NULL, NOME VARCHAR60 NOT NULL, "
                            "ENDERECO VARCHAR60 NOT NULL, CEP VARCHAR15 NOT NULL, BAIRRO VARCHAR30 NOT NULL, "
                            "CODCIDADE VARCHAR5 NOT NULL, CODESTADO VARCHAR2 NOT NULL, "
                            "CONSTRAINT PK_MEDICO PRIMARY KEY (CODIGO)"),
             {{"CLINICA", "VARCHAR30"}, {"TELEFONE", "VARCHAR15"}});
    e.tabela(QStringLiteral("CAB_RECEITAOFTALMOLOGICA"),
             QStringLiteral("CODIGO VARCHAR8 NOT NULL, CODEMPRESA CHAR2 NOT NULL, CODPEDIDO CHAR8 NOT NULL, "
                            "TIPOPEDIDO CHAR8 NOT NULL, CODSTATUSRECEITA VARCHAR2 DEFAULT '1' NOT NULL, "
                            "CODCLIENTE VARCHAR8 NOT NULL, NUMRECEITA INTEIRO NOT NULL, "
                            "CONSTRAINT PK_CAB_RECEITAOFTALMOLOGICA PRIMARY KEY (CODIGO, CODEMPRESA)"),
             {{"DATAPROGLABORATORIO", "DATA"},
              {"DATASAIDALABORATORIO", "DATA"},
              {"DATAENTREGARECEITA", "DATA"},
              {"DATARECEITA", "DATA"},
              {"CODMEDICO", "VARCHAR8"},
              {"TRATAMENTO", "VARCHAR60"},
              {"COR", "VARCHAR30"},
              {"OBSERVACAO", "VARCHAR100"},
              {"AGUARDANDORECEITA", "INTEIRO", "0"},
              {"CANCELADA", "INTEIRO", "0"}});
    e.indice(QStringLiteral("CAB_RECEITA_PEDIDO"), QStringLiteral("CAB_RECEITAOFTALMOLOGICA"),
             QStringLiteral("CODEMPRESA, TIPOPEDIDO, CODPEDIDO"));
    e.indice(QStringLiteral("CAB_RECEITA_CLIENTE"), QStringLiteral("CAB_RECEITAOFTALMOLOGICA"),
             QStringLiteral("CODCLIENTE"));
    // A doctor named by a prescription cannot be deleted.
    if (!e.existeRestricao(QStringLiteral("FK_CAB_RECEITA_MEDICO")))
        e.executar(QStringLiteral("ALTER TABLE CAB_RECEITAOFTALMOLOGICA ADD CONSTRAINT FK_CAB_RECEITA_MEDICO "
                                  "FOREIGN KEY (CODMEDICO) REFERENCES MEDICO (CODIGO)"));

    e.tabela(QStringLiteral("RECEITAOFTALMOLOGICA"),
             QStringLiteral("CODIGO VARCHAR8 NOT NULL, CODEMPRESA VARCHAR2 NOT NULL, "
                            "CODCABRECEITAOFT VARCHAR8 NOT NULL, "
                            "CONSTRAINT PK_RECEITAOFTALMOLOGICA PRIMARY KEY (CODIGO, CODEMPRESA)"),
             {{"LOD_CODPROD", "VARCHAR6"},
              {"LOD_CODGRADE", "VARCHAR4"},
              {"LOD_LENTEEQUILIBRIO", "INTEIRO", "0"},
              {"LOD_ESFERICO", "NUMERICO", "99999"},
              {"LOD_CILINDRICO", "NUMERICO", "99999"},
              {"LOD_EIXO", "NUMERICO", "99999"},
              {"LOD_DP", "NUMERICO", "99999"},
              {"LOD_AP", "NUMERICO", "99999"},
              {"LOD_PRISMA", "NUMERICO", "99999"},
              {"LOD_ADICAO", "NUMERICO", "99999"},
              {"LOE_CODPROD", "VARCHAR6"},
              {"LOE_CODGRADE", "VARCHAR4"},
              {"LOE_LENTEEQUILIBRIO", "INTEIRO", "0"},
              {"LOE_ESFERICO", "NUMERICO", "99999"},
              {"LOE_CILINDRICO", "NUMERICO", "99999"},
              {"LOE_EIXO", "NUMERICO", "99999"},
              {"LOE_DP", "NUMERICO", "99999"},
              {"LOE_AP", "NUMERICO", "99999"},
              {"LOE_PRISMA", "NUMERICO", "99999"},
              {"LOE_ADICAO", "NUMERICO", "99999"},
              {"POD_CODPROD", "VARCHAR6"},
              {"POD_CODGRADE", "VARCHAR4"},
              {"POD_LENTEEQUILIBRIO", "INTEIRO", "0"},
              {"POD_ESFERICO", "NUMERICO", "99999"},
              {"POD_CILINDRICO", "NUMERICO", "99999"},
              {"POD_EIXO", "NUMERICO", "99999"},
              {"POD_DP", "NUMERICO", "99999"},
              {"POD_AP", "NUMERICO", "99999"},
              {"POD_PRISMA", "NUMERICO", "99999"},
              {"POE_CODPROD", "VARCHAR6"},
              {"POE_CODGRADE", "VARCHAR4"},
              {"POE_LENTEEQUILIBRIO", "INTEIRO", "0"},
              {"POE_ESFERICO", "NUMERICO", "99999"},
              {"POE_CILINDRICO", "NUMERICO", "99999"},
              {"POE_EIXO", "NUMERICO", "99999"},
              {"POE_DP", "NUMERICO", "99999"},
              {"POE_AP", "NUMERICO", "99999"},
              {"POE_PRISMA", "NUMERICO", "99999"}});
    e.indice(QStringLiteral("RECEITAOFT_CABECALHO"), QStringLiteral("RECEITAOFTALMOLOGICA"),
             QStringLiteral("CODEMPRESA, CODCABRECEITAOFT"));

    e.campos(QStringLiteral("FAMILIA"), {{"RECEITASOBRIGATORIAS", "INTEIRO", "0"}});
    // What the prescriptions read of their order.
    e.campos(QStringLiteral("PEDIDOC"), {{"CODVENDEDOR", "VARCHAR4"}, {"DATAPREVISTAENTREGA", "DATA"}});
    // The number generators of the branches are made on first use by the checked routine of the
    // prescriptions (a fixed prefix and a two-digit branch), so an upgraded database and a new one end
    // with the same schema.
}

void statusReceita(db::Conexao &c)
{
    const struct
    {
        const char *codigo, *descricao;
    } linhas[] = {{"01", "STAND BY"},
                  {"02", "NO LABORATORIO"},
                  {"03", "SERVIÇO PRONTO"},
                  {"04", "ENTREGUE"},
                  {"05", "CANCELADO"}};
    for (const auto &l : linhas) {
        const auto codigo = QString::fromUtf8(l.codigo);
        if (c.consultar(QStringLiteral("SELECT 1 AS X FROM STATUSRECEITA WHERE CODIGO = :PCODIGO"),
                        {{QStringLiteral("PCODIGO"), codigo}})
                .vazio())
            c.executar(QStringLiteral("INSERT INTO STATUSRECEITA (CODIGO, DESCRICAO, DESABILITADO) "
                                      "VALUES (:PCODIGO, :PDESCRICAO, 0)"),
                       {{QStringLiteral("PCODIGO"), codigo},
                        {QStringLiteral("PDESCRICAO"), QString::fromUtf8(l.descricao)}});
    }
}

// The screen heads an order's prescriptions with the order's delivery date.
void dataEntregaPedido(Esquema &e)
{
    e.campo(QStringLiteral("PEDIDOC"), QStringLiteral("DATAENTREGA"), QStringLiteral("DATA"));
}

} // namespace

// Optical prescriptions and doctors.
std::vector<Passo> passosReceitas()
{
    return {
        {QStringLiteral("Receitas_Tabelas"), tabelasReceitas, statusReceita},
        {QStringLiteral("Receitas_DataEntregaPedido"), dataEntregaPedido},
        {QStringLiteral("Receitas_GeradoresPorFilial"), geradoresReceita, numerosReceita},
    };
}

} // namespace dbupdate
